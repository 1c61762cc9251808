# The compiler and the settings that every target shares.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles C++20 coroutines without a warning (it destroys "
                        "temporaries of a co_await expression twice), and the game is built on them. "
                        "Use clang 19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)

set(PIPKEEP_SANITIZE "" CACHE STRING
    "Build the game and its tests with sanitizers: address (ASan and UBSan), thread (TSan), or none")
set_property(CACHE PIPKEEP_SANITIZE PROPERTY STRINGS "" address thread)
# OFF is what a build folder from before the choice holds, and means none.
if(PIPKEEP_SANITIZE AND NOT PIPKEEP_SANITIZE MATCHES "^(address|thread)$")
    message(FATAL_ERROR "PIPKEEP_SANITIZE is '${PIPKEEP_SANITIZE}', but it takes address, thread or nothing")
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
                    -Wno-missing-field-initializers)
add_link_options(-fuse-ld=lld)

# Paths are hashed relative to the checkout, so that several checkouts share one cache.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
endif()
