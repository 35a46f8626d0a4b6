# drelmoor_scene_documents(TARGET target FILES data.scene ...)
# Generates the scene-document classes of each data file at build time and
# adds them to the target, under an include root of the target's own
# (generated/TARGET/quorvel/scenes), which the libraries above it see too.
# The classes are found by the "doc" lines of the files, so editing a file
# re-runs the configuration. Beside them goes generated/layout/NAME.layout:
# the pictures of NAME.scene and their sizes, for the placeholder art.
function(drelmoor_scene_documents)
  cmake_parse_arguments(ARG "" "TARGET" "FILES" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/generated/${ARG_TARGET})
  set(out_dir ${root}/quorvel/scenes)
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(data ${file} ABSOLUTE)
    get_filename_component(stem ${file} NAME_WE)
    set(layout ${PROJECT_BINARY_DIR}/generated/layout/${stem}.layout)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${data})
    file(STRINGS ${data} doc_lines REGEX "^[ \t]*doc[ \t]+[A-Za-z_][A-Za-z0-9_]*")
    set(outputs ${layout})
    foreach(line IN LISTS doc_lines)
      string(REGEX REPLACE "^[ \t]*doc[ \t]+([A-Za-z_][A-Za-z0-9_]*).*" "\\1" class "${line}")
      list(APPEND outputs ${out_dir}/${class}.h ${out_dir}/${class}.cpp)
    endforeach()
    add_custom_command(OUTPUT ${outputs}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated/layout
      COMMAND scenegen --out ${out_dir} --layout ${layout} ${data}
      DEPENDS scenegen ${data}
      COMMENT "Generating the scene documents of ${file}"
      VERBATIM)
    target_sources(${ARG_TARGET} PRIVATE ${outputs})
  endforeach()
  target_include_directories(${ARG_TARGET} PUBLIC ${root})
endfunction()

# drelmoor_sound_tables(TARGET target FILES data/sounds/NAME.sounds ...)
# Generates the class of each sound table (quorvel::sounds::SoundsNAME) at
# build time and adds it to the target, under the target's include root.
function(drelmoor_sound_tables)
  cmake_parse_arguments(ARG "" "TARGET" "FILES" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/generated/${ARG_TARGET})
  set(out_dir ${root}/quorvel/sounds)
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(data ${file} ABSOLUTE)
    get_filename_component(stem ${file} NAME_WE)
    set(outputs ${out_dir}/Sounds${stem}.h ${out_dir}/Sounds${stem}.cpp)
    add_custom_command(OUTPUT ${outputs}
      COMMAND soundgen --code ${out_dir} ${data}
      DEPENDS soundgen ${data}
      COMMENT "Generating the sound table of ${file}"
      VERBATIM)
    target_sources(${ARG_TARGET} PRIVATE ${outputs})
  endforeach()
  target_include_directories(${ARG_TARGET} PUBLIC ${root})
endfunction()
