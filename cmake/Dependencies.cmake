option(ZORVANE_DESKTOP "Build the desktop platform, and the programs and tests that need it" ON)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(utf8proc REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)

if(ZORVANE_DESKTOP)
    pkg_check_modules(desktop REQUIRED IMPORTED_TARGET sdl2 glesv2 egl)
    # Only their headers, which lie beside SDL's and on the default path: the game loads the libraries
    # itself, when it first opens the audio device or has something to send.
    pkg_check_modules(mixer REQUIRED SDL2_mixer>=2.6)
    pkg_check_modules(curl REQUIRED libcurl>=7.87)
endif()
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)

# glm, nlohmann/json and CLI11 are headers on the default include path.
