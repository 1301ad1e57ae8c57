# The stages: tilesets, maps with their entities, scripts, backgrounds and character sheets,
# compiled into build/game/data/ (stage/, Npc/ and the data folder itself).
set(MW_STAGES ${CMAKE_CURRENT_SOURCE_DIR}/stages)

# Tilesets: tilesets/NAME.sheet is the picture stage/PrtNAME.bmp, tilesets/NAME.tsx gives the
# attributes stage/NAME.pxa.
file(GLOB tileset_sources CONFIGURE_DEPENDS ${MW_STAGES}/tilesets/*.tsx)
foreach(tsx ${tileset_sources})
  get_filename_component(name ${tsx} NAME_WE)
  mw_picture(stages/tilesets/${name}.sheet ${MW_DATA_DIR}/stage/Prt${name}.bmp)
  add_custom_command(OUTPUT ${MW_DATA_DIR}/stage/${name}.pxa
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MW_DATA_DIR}/stage
    COMMAND mwmap tileset ${tsx} ${MW_DATA_DIR}/stage/${name}.pxa
    DEPENDS mwmap ${tsx}
    COMMENT "Tileset ${name}" VERBATIM)
  list(APPEND MW_CONTENT_OUTPUTS ${MW_DATA_DIR}/stage/${name}.pxa)
endforeach()

# Maps: maps/NAME.tmx is stage/NAME.pxm with its entities stage/NAME.pxe.
file(GLOB map_sources CONFIGURE_DEPENDS ${MW_STAGES}/maps/*.tmx)
file(GLOB all_tilesets CONFIGURE_DEPENDS ${MW_STAGES}/tilesets/*.tsx)
foreach(tmx ${map_sources})
  get_filename_component(name ${tmx} NAME_WE)
  set(out ${MW_DATA_DIR}/stage/${name})
  add_custom_command(OUTPUT ${out}.pxm ${out}.pxe
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MW_DATA_DIR}/stage
    COMMAND mwmap compile ${tmx} ${out}.pxm ${out}.pxe
    DEPENDS mwmap ${tmx} ${all_tilesets}
    COMMENT "Map ${name}" VERBATIM)
  list(APPEND MW_CONTENT_OUTPUTS ${out}.pxm ${out}.pxe)
endforeach()

# Scripts: scripts/Head.txt is Head.tsc; the scripts loaded alone (MW_SCRIPTS_ALONE, and the
# credits) are NAME.tsc in the data folder; every other scripts/NAME.txt is the stage script
# stage/NAME.tsc, checked against the events of Head.txt.
set(head_source ${MW_STAGES}/scripts/Head.txt)
add_custom_command(OUTPUT ${MW_DATA_DIR}/Head.tsc
  COMMAND mwscript compile ${head_source} ${MW_DATA_DIR}/Head.tsc
  DEPENDS mwscript ${head_source}
  COMMENT "Script Head" VERBATIM)
list(APPEND MW_CONTENT_OUTPUTS ${MW_DATA_DIR}/Head.tsc)
# The scripts loaded alone, each into the data folder: the inventory's (ArmsItem), the stage
# select's (StageSelect), and the credits (credit, in the credits' own commands).
set(MW_SCRIPTS_ALONE ArmsItem StageSelect)
foreach(name ${MW_SCRIPTS_ALONE})
  add_custom_command(OUTPUT ${MW_DATA_DIR}/${name}.tsc
    COMMAND mwscript compile ${MW_STAGES}/scripts/${name}.txt ${MW_DATA_DIR}/${name}.tsc
    DEPENDS mwscript ${MW_STAGES}/scripts/${name}.txt
    COMMENT "Script ${name}" VERBATIM)
  list(APPEND MW_CONTENT_OUTPUTS ${MW_DATA_DIR}/${name}.tsc)
endforeach()
add_custom_command(OUTPUT ${MW_DATA_DIR}/credit.tsc
  COMMAND mwscript credits ${MW_STAGES}/scripts/credit.txt ${MW_DATA_DIR}/credit.tsc
  DEPENDS mwscript ${MW_STAGES}/scripts/credit.txt
  COMMENT "Credits" VERBATIM)
list(APPEND MW_CONTENT_OUTPUTS ${MW_DATA_DIR}/credit.tsc)

file(GLOB script_sources CONFIGURE_DEPENDS ${MW_STAGES}/scripts/*.txt)
foreach(src ${script_sources})
  get_filename_component(name ${src} NAME_WE)
  if(name STREQUAL "Head" OR name STREQUAL "credit" OR name IN_LIST MW_SCRIPTS_ALONE)
    continue()
  endif()
  add_custom_command(OUTPUT ${MW_DATA_DIR}/stage/${name}.tsc
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MW_DATA_DIR}/stage
    COMMAND mwscript compile ${src} ${MW_DATA_DIR}/stage/${name}.tsc --head ${head_source}
    DEPENDS mwscript ${src} ${head_source}
    COMMENT "Script ${name}" VERBATIM)
  list(APPEND MW_CONTENT_OUTPUTS ${MW_DATA_DIR}/stage/${name}.tsc)
endforeach()

# Backgrounds: backgrounds/NAME.sheet is the picture NAME.bmp in the data folder.
file(GLOB background_sources CONFIGURE_DEPENDS ${MW_STAGES}/backgrounds/*.sheet)
foreach(src ${background_sources})
  get_filename_component(name ${src} NAME_WE)
  mw_picture(stages/backgrounds/${name}.sheet ${MW_DATA_DIR}/${name}.bmp)
endforeach()

# Stage character sheets: the stage table names them; each names a manifest in npc/, whose
# frames npc/layout.txt gives. The sheets without a manifest of their own are npc/stage.sheet;
# the bosses' arenas load their boss's sheet second (Maw, Toad, Roller, Core1, Gill, Twins,
# Core2, Press, Seer, Seal).
set(MW_STAGE_NPC_SHEETS
  "0 stage"
  "Brute brute"
  "Core1 Core1"
  "Core2 core2"
  "Crown stage"
  "Crypt crypt"
  "Dune dune"
  "Ember ember"
  "Field Field"
  "Folk Folk"
  "Gill gill"
  "Grave grave"
  "Hatch1 hatch1"
  "Hatch2 hatch2"
  "Maw maw"
  "Press press"
  "Prowl prowl"
  "Pup pup"
  "Roller roller"
  "Scout scout"
  "Seal seal"
  "Seer seer"
  "Toad toad"
  "Twins twins"
  "Warden warden"
  "Witch witch"
  "Moss Moss"
  "Warren Warren"
  "Gloom Gloom"
  "Current Current"
  "Shade Shade"
  "Moon Moon"
  "Orchard Orchard"
  "Copter Copter"
  "Isle Isle"
)
foreach(entry ${MW_STAGE_NPC_SHEETS})
  separate_arguments(parts UNIX_COMMAND "${entry}")
  list(GET parts 0 sheet)
  list(GET parts 1 manifest)
  mw_picture(stages/npc/${manifest}.sheet ${MW_DATA_DIR}/Npc/Npc${sheet}.bmp)
endforeach()
