# The game's one font, as a distance field with its measures.

pkg_check_modules(FONT_LIBRARIES REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
find_file(PIPKEEP_FONT Mplus2-Black.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)

pipkeep_tool(bake_font font PkgConfig::FONT_LIBRARIES)
add_custom_command(OUTPUT ${PIPKEEP_BAKED}/text.font
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${PIPKEEP_BAKED}
                   COMMAND bake_font ${PIPKEEP_FONT} ${PIPKEEP_BAKED}/text.font
                   DEPENDS bake_font ${PIPKEEP_FONT}
                   COMMENT "Baking the font")
pipkeep_bake(font ${PIPKEEP_BAKED}/text.font)
