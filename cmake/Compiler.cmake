# Warnings, sanitizers and the tools that make rebuilds quick.
option(GOOSERIDGE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Contracted multiply-adds would change the game's single-precision results from one processor to the next.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(GOOSERIDGE_VERSION="${PROJECT_VERSION}")

if(GOOSERIDGE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow)
    add_compile_options(${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

option(GOOSERIDGE_FUZZ "Instrument everything for libFuzzer; needs Clang" OFF)
if(GOOSERIDGE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
    set_source_files_properties(cloud/Passwords.cpp PROPERTIES COMPILE_DEFINITIONS FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Clang 19 objects to the insides of libstdc++ 12's stable_sort, and to rapidjson 1.1's unused templates and its sums
# of null pointers.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-Wno-deprecated-declarations)
    set_source_files_properties(src/Platform/Json.cpp PROPERTIES
        COMPILE_OPTIONS "-fdelayed-template-parsing;-Wno-delayed-template-parsing-in-cxx20;-fno-sanitize=pointer-overflow")
endif()
