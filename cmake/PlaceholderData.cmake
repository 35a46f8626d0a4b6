# Placeholder art and sound, generated at build time into a Data folder by
# the host tools artgen and soundgen. Each function adds its generation to
# the `data` target, so call them after data/CMakeLists.txt has made it.
# DATA_DIR (default: the build's Data folder) lets tests generate elsewhere.

find_file(DRELMOOR_LABEL_FONT DejaVuSans-Bold.ttf
  PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu
  REQUIRED
  DOC "the font of the placeholder pictures' labels")

# The words a player reads for the names of the scene data that no player
# would read as they are.
set(DRELMOOR_PLAYER_WORDS ${PROJECT_SOURCE_DIR}/data/scenes/PlayerWords.table
  CACHE FILEPATH "the player words of the placeholder pictures")

# A target of its own for one generated output, hung under `data`.
function(_drelmoor_generated output)
  file(RELATIVE_PATH id ${PROJECT_BINARY_DIR} ${output})
  string(MAKE_C_IDENTIFIER "generate_${id}" target)
  add_custom_target(${target} DEPENDS ${output})
  add_dependencies(data ${target})
endfunction()

function(_drelmoor_picture_package output)
  set(scenes)
  foreach(file IN LISTS ARGN)
    get_filename_component(path ${file} ABSOLUTE)
    list(APPEND scenes ${path})
  endforeach()
  add_custom_command(OUTPUT ${output}
    COMMAND artgen --out ${output} --font ${DRELMOOR_LABEL_FONT} --words ${DRELMOOR_PLAYER_WORDS} ${scenes}
    DEPENDS artgen ${scenes} ${DRELMOOR_PLAYER_WORDS}
    COMMENT "Drawing the placeholder pictures of ${output}"
    VERBATIM)
  _drelmoor_generated(${output})
endfunction()

# drelmoor_room_package(ROOM Room1 SCENES scenes/Room1.scene ... [DATA_DIR dir])
# writes DATA_DIR/Rooms/<ROOM>.zip, the room's resource package.
function(drelmoor_room_package)
  cmake_parse_arguments(ARG "" "ROOM;DATA_DIR" "SCENES" ${ARGN})
  if(NOT ARG_ROOM OR NOT ARG_SCENES)
    message(FATAL_ERROR "drelmoor_room_package needs ROOM and SCENES")
  endif()
  if(NOT ARG_DATA_DIR)
    set(ARG_DATA_DIR ${PROJECT_BINARY_DIR}/Data)
  endif()
  _drelmoor_picture_package(${ARG_DATA_DIR}/Rooms/${ARG_ROOM}.zip ${ARG_SCENES})
endfunction()

# drelmoor_menu_package(SCENES scenes/Screens.scene ... [DATA_DIR dir])
# writes DATA_DIR/Menu.zip, the resource package of the menu screens.
function(drelmoor_menu_package)
  cmake_parse_arguments(ARG "" "DATA_DIR" "SCENES" ${ARGN})
  if(NOT ARG_SCENES)
    message(FATAL_ERROR "drelmoor_menu_package needs SCENES")
  endif()
  if(NOT ARG_DATA_DIR)
    set(ARG_DATA_DIR ${PROJECT_BINARY_DIR}/Data)
  endif()
  _drelmoor_picture_package(${ARG_DATA_DIR}/Menu.zip ${ARG_SCENES})
endfunction()

# drelmoor_sounds(TABLES data/sounds/Common.sounds ... [DATA_DIR dir])
# writes DATA_DIR/Sounds/<id>.wav for every clip id that the tables
# register. The ids are known only when the tool reads the tables, so a
# stamp file stands for the recordings.
function(drelmoor_sounds)
  cmake_parse_arguments(ARG "" "DATA_DIR" "TABLES" ${ARGN})
  if(NOT ARG_TABLES)
    message(FATAL_ERROR "drelmoor_sounds needs TABLES")
  endif()
  if(NOT ARG_DATA_DIR)
    set(ARG_DATA_DIR ${PROJECT_BINARY_DIR}/Data)
  endif()
  set(tables)
  foreach(file IN LISTS ARG_TABLES)
    get_filename_component(path ${file} ABSOLUTE)
    list(APPEND tables ${path})
  endforeach()
  set(stamp ${ARG_DATA_DIR}/Sounds/.generated)
  add_custom_command(OUTPUT ${stamp}
    COMMAND soundgen --out ${ARG_DATA_DIR}/Sounds ${tables}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS soundgen ${tables}
    COMMENT "Generating the placeholder recordings in ${ARG_DATA_DIR}/Sounds"
    VERBATIM)
  _drelmoor_generated(${stamp})
endfunction()
