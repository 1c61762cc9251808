# Each folder of content/art becomes an atlas: atlases/<name>.sprites lists its sprites, and names its pages beside it.

pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pipkeep_tool(bake_sprites sprites PkgConfig::RSVG fmt::fmt Threads::Threads)

file(GLOB atlases CONFIGURE_DEPENDS RELATIVE ${PIPKEEP_CONTENT}/art ${PIPKEEP_CONTENT}/art/*)
set(lists "")
foreach(atlas IN LISTS atlases)
    file(GLOB sheets CONFIGURE_DEPENDS ${PIPKEEP_CONTENT}/art/${atlas}/*.svg)
    if(NOT sheets)
        continue()
    endif()
    set(list ${PIPKEEP_BAKED}/atlases/${atlas}.sprites)
    set(layout "$<IF:$<STREQUAL:${atlas},backdrop>,backdrops,packed>")
    add_custom_command(OUTPUT ${list}
                       COMMAND bake_sprites ${layout} ${list} ${sheets}
                       DEPENDS bake_sprites ${sheets}
                       COMMENT "Baking the atlas ${atlas}")
    list(APPEND lists ${list})
endforeach()
pipkeep_bake(sprites ${lists})
