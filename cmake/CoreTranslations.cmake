# The core's message catalogue in Spanish: translations/kestrova_core_es.ts (kept up to date with
# lupdate over src/core/base/MessageCatalogue.h) compiled into the program folder's
# translations/kestrova_core_es.qm at every build.
find_program(KESTROVA_LRELEASE NAMES lrelease lrelease-qt6 HINTS /usr/lib/qt6/bin /usr/lib/qt6/libexec)
set(KESTROVA_CORE_TS ${CMAKE_SOURCE_DIR}/translations/kestrova_core_es.ts)
set(KESTROVA_CORE_QM ${KESTROVA_PROGRAM_DIR}/translations/kestrova_core_es.qm)
if(KESTROVA_LRELEASE)
  add_custom_command(OUTPUT ${KESTROVA_CORE_QM}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${KESTROVA_PROGRAM_DIR}/translations
                     COMMAND ${KESTROVA_LRELEASE} -silent ${KESTROVA_CORE_TS} -qm ${KESTROVA_CORE_QM}
                     DEPENDS ${KESTROVA_CORE_TS} VERBATIM)
  add_custom_target(kestrova_core_translations ALL DEPENDS ${KESTROVA_CORE_QM})
  if(TARGET core_text_test)
    add_dependencies(core_text_test kestrova_core_translations)
  endif()
else()
  message(WARNING "lrelease not found: the Spanish messages are not built")
endif()
