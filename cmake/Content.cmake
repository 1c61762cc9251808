# The content bake. The target `content` turns content/ into build/<preset>/content/, redoing only what has changed.
# A kind of content adds custom commands that write under ${PIPKEEP_BAKED}, and hands their outputs to pipkeep_bake.

set(PIPKEEP_CONTENT ${PROJECT_SOURCE_DIR}/content)
set(PIPKEEP_BAKED ${PROJECT_BINARY_DIR}/content)

add_custom_target(content ALL)

# Makes the files that follow a part of the content.
function(pipkeep_bake name)
    add_custom_target(content_${name} DEPENDS ${ARGN})
    add_dependencies(content content_${name})
endfunction()

# A baking program from every source of tools/<folder>, linking the libraries that follow. It is optimised and free of
# sanitizers in every preset.
function(pipkeep_tool name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE -O2)
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
endfunction()

# The files of content/<folder> that match the pattern, as they are.
function(pipkeep_copy folder pattern)
    file(GLOB names CONFIGURE_DEPENDS RELATIVE ${PIPKEEP_CONTENT} ${PIPKEEP_CONTENT}/${folder}/${pattern})
    foreach(name IN LISTS names)
        add_custom_command(OUTPUT ${PIPKEEP_BAKED}/${name}
                           COMMAND ${CMAKE_COMMAND} -E copy ${PIPKEEP_CONTENT}/${name} ${PIPKEEP_BAKED}/${name}
                           DEPENDS ${PIPKEEP_CONTENT}/${name}
                           COMMENT "Copying ${name}")
    endforeach()
    list(TRANSFORM names PREPEND ${PIPKEEP_BAKED}/)
    pipkeep_bake(${folder} ${names})
endfunction()

pipkeep_copy(data *.json)
pipkeep_copy(shaders *)

# Each file of cmake/bake is the recipe of one kind of content.
file(GLOB recipes CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/bake/*.cmake)
foreach(recipe IN LISTS recipes)
    include(${recipe})
endforeach()
