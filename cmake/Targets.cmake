# The kinds of target that the project is made of.

# What everything that runs game code is compiled with. The content tools go without, so that baking stays quick.
add_library(pipkeep_options INTERFACE)
target_include_directories(pipkeep_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(PIPKEEP_SANITIZE STREQUAL "address")
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_definitions(pipkeep_options INTERFACE _GLIBCXX_ASSERTIONS)
elseif(PIPKEEP_SANITIZE STREQUAL "thread")
    set(sanitizers -fsanitize=thread -fno-omit-frame-pointer)
endif()
if(PIPKEEP_SANITIZE)
    target_compile_options(pipkeep_options INTERFACE ${sanitizers})
    target_link_options(pipkeep_options INTERFACE ${sanitizers})
    target_sources(pipkeep_options INTERFACE
                   $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp>)
endif()

# One library from every source under a folder, linking the libraries that follow.
function(pipkeep_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE pipkeep_options ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC pipkeep_options ${ARGN})
endfunction()

# The test program of one folder of tests/, linking the libraries that follow.
function(pipkeep_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE pipkeep_test_support GTest::gtest_main ${ARGN})
    add_dependencies(${folder}_tests content)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
