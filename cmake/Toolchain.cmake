set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers)

# The same seed must give the same match on every processor, so no fused multiply-adds.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these inside its own standard library once it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-psabi)
endif()

if(ZORVANE_SANITIZE)
    add_compile_options(-fsanitize=${ZORVANE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZORVANE_SANITIZE})
endif()

# The fuzz preset: coverage for libFuzzer in everything; only the fuzz programs link its runtime. Clang 14
# cannot lay out the function-type check beside the coverage counters of a coroutine, so that check is off.
if(ZORVANE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
    add_link_options(-fsanitize=fuzzer-no-link)
endif()
