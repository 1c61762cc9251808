# content/sound becomes Ogg files: each score (.abc) a loop of music, each recipe an effect with its variants.

find_file(PIPKEEP_SOUND_BANK TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)

# Runs a script of tools/sound on each matching source; what follows are files that the script takes as well. Only the
# source knows how many clips it makes, so a stamp stands for them.
function(pipkeep_sounds kind pattern)
    set(tools ${PROJECT_SOURCE_DIR}/tools/sound)
    file(GLOB sources CONFIGURE_DEPENDS ${PIPKEEP_CONTENT}/sound/${pattern})
    foreach(source IN LISTS sources)
        cmake_path(GET source FILENAME name)
        set(stamp ${PROJECT_BINARY_DIR}/stamps/sound/${name})
        add_custom_command(OUTPUT ${stamp}
                           COMMAND ${tools}/bake-${kind} ${source} ${PIPKEEP_BAKED}/sound ${ARGN}
                           COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                           DEPENDS ${source} ${tools}/bake-${kind} ${tools}/common.sh ${ARGN}
                           COMMENT "Baking sound/${name}")
        list(APPEND stamps ${stamp})
    endforeach()
    pipkeep_bake(sound_${kind} ${stamps})
endfunction()

pipkeep_sounds(music *.abc ${PIPKEEP_SOUND_BANK})
pipkeep_sounds(effect *.recipe)
