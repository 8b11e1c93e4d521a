# A translation file is complete and current: no entry is unfinished or left over, and lupdate
# run on the sources into a copy of it finds no text that is not already there.
#   -DLUPDATE=<lupdate> -DTS=<file.ts> -DARGS=<lupdate arguments> -DWORK=<scratch folder>
file(READ ${TS} original)
string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<[^t][^>]*>[^<]*</[^>]*>[^<]*)*<translation type=\"(unfinished|vanished|obsolete)\""
       open_entries "${original}")
if(open_entries)
  list(LENGTH open_entries count)
  list(GET open_entries 0 first)
  message(FATAL_ERROR "${TS}: ${count} entries without a finished translation, the first: ${first}")
endif()
string(REGEX MATCHALL "<translation></translation>|<translation/>" empty_entries "${original}")
if(empty_entries)
  message(FATAL_ERROR "${TS}: an entry has an empty translation")
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
configure_file(${TS} ${WORK}/${name} COPYONLY)
execute_process(COMMAND ${LUPDATE} ${ARGS} -ts ${WORK}/${name} RESULT_VARIABLE failed OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
if(failed)
  message(FATAL_ERROR "lupdate failed:\n${out}")
endif()
file(READ ${WORK}/${name} updated)
if(NOT updated STREQUAL original)
  execute_process(COMMAND diff -u ${TS} ${WORK}/${name} OUTPUT_VARIABLE changes)
  message(FATAL_ERROR "${TS} is not current with the sources (run the target update_gui_translation "
                      "and translate what it adds):\n${changes}")
endif()
message(STATUS "${TS}: complete and current (${out})")
