# Runs one drelmoor-script script and compares its output with the expected
# lines; with -DUPDATE=ON it writes the output over the expected lines instead.
get_filename_component(actual_dir ${ACTUAL} DIRECTORY)
file(MAKE_DIRECTORY ${actual_dir})
# Every run starts on a fresh storage directory: a first start of the game.
get_filename_component(name ${SCRIPT} NAME_WE)
set(storage ${actual_dir}/${name}.storage)
file(REMOVE_RECURSE ${storage})
file(MAKE_DIRECTORY ${storage})
execute_process(COMMAND ${DRIVER} --storage ${storage} ${SCRIPT}
  OUTPUT_FILE ${ACTUAL} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "drelmoor-script exited with ${rc}; output in ${ACTUAL}")
endif()
if(UPDATE)
  file(COPY_FILE ${ACTUAL} ${EXPECTED} ONLY_IF_DIFFERENT)
  return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files --ignore-eol ${EXPECTED} ${ACTUAL}
  RESULT_VARIABLE diff)
if(NOT diff EQUAL 0)
  execute_process(COMMAND diff -u ${EXPECTED} ${ACTUAL})
  message(FATAL_ERROR "output differs from ${EXPECTED}; actual in ${ACTUAL}")
endif()
