# Cross-builds for the phone's 32-bit Arm processor with Debian's armhf compiler and libraries. The programs
# that the build runs, the bakers and the test discovery, run under qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(PKG_CONFIG_EXECUTABLE arm-linux-gnueabihf-pkg-config CACHE FILEPATH "pkg-config for the armhf libraries")

find_program(ZORVANE_QEMU_ARM NAMES qemu-arm qemu-arm-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZORVANE_QEMU_ARM})

# The phone's processor: ARMv7 with VFPv3 and NEON, floats passed in registers.
set(CMAKE_CXX_FLAGS_INIT "-march=armv7-a -mfpu=neon -mfloat-abi=hard")
