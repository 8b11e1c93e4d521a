# The rules of the layer test itself: files that break one rule each are planted beside the
# real sources, and the check must name each of them with its rule; a file that keeps to the
# rules must pass. Run by CTest with the same -DLAYERS and -DSOURCE as the check, and
# -DCHECK=<check_layers.cmake> -DWORK=<scratch folder>.

cmake_minimum_required(VERSION 3.25)

# Each case: where the file is planted | its one line | a piece of the message it must get.
set(cases
  "src/gui/nutrition/PlantedAngle.cpp|#include <store/UserFile.h>|never see the store"
  "src/app/PlantedQuoted.cpp|#include \"store/Database.h\"|never see the store"
  "src/gui/history/PlantedUsing.cpp|using namespace kestrova::store<semi>|never open the store's namespace"
  "src/gui/users/PlantedAlias.cpp|namespace st = ::kestrova::store<semi>|never open the store's namespace"
  "src/gui/exercise/PlantedNamed.cpp|store::Database* db = nullptr<semi>|never use the store"
  "src/gui/nutrition/PlantedDoorHeader.cpp|#include <session/UserFileAccess.h>|through the user's services"
  "src/gui/nutrition/PlantedDoorCall.cpp|auto& db = userDatabase(u)<semi> db.execute(\"DELETE FROM UserIntakeTracking\")<semi>|through the user's services"
  "src/app/PlantedKey.cpp|session::UserFileKey key<semi>|through the user's services"
  "src/core/nutrition/PlantedQt.cpp|#include <QString>|never includes Qt"
  "src/core/history/PlantedQtModule.cpp|#include \"QtCore/qstring.h\"|never includes Qt"
  "src/core/base/PlantedQtLower.cpp|#include <qglobal.h>|never includes Qt"
  "src/core/users/PlantedEngine.cpp|#include <sqlcipher/sqlite3.h>|only the store includes the database engine"
  "src/core/nutrition/PlantedUp.cpp|#include <history/Status.h>|nutrition does not link history"
  "src/core/base/PlantedClimb.cpp|#include \"../store/Database.h\"|climbs out of its folder"
)
# What stays allowed: Qt in a screen, the standard library in core, other namespaces opened,
# names that merely contain the fenced words.
set(allowed_lines
  "#include <QString>"
  "#include <vector>"
  "#include \"session/LoggedInUser.h\""
  "using namespace utilities_pages<semi>"
  "bool restore = true<semi>"
  "int userDatabases = 0<semi>")

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(planted "")
set(n 0)
foreach(c ${cases})
  string(REPLACE "|" ";" fields "${c}")
  list(GET fields 0 where)
  list(GET fields 1 line)
  string(REPLACE "<semi>" ";" line "${line}")
  math(EXPR n "${n} + 1")
  file(WRITE ${WORK}/case${n}.cpp "${line}\n")
  list(APPEND planted "${WORK}/case${n}.cpp=${where}")
endforeach()
string(JOIN "\n" allowed ${allowed_lines})
string(REPLACE "<semi>" ";" allowed "${allowed}")
file(WRITE ${WORK}/allowed.cpp "${allowed}\n")
list(APPEND planted "${WORK}/allowed.cpp=src/gui/nutrition/PlantedAllowed.cpp")
file(WRITE ${WORK}/allowed_core.cpp "#include <vector>\n#include <store/Database.h>\n")
list(APPEND planted "${WORK}/allowed_core.cpp=src/core/history/PlantedAllowed.cpp")

execute_process(COMMAND ${CMAKE_COMMAND} "-DLAYERS=${LAYERS}" -DSOURCE=${SOURCE} "-DPLANTED=${planted}" -P ${CHECK}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
set(out "${out}${err}")
set(failures "")
if(rc EQUAL 0)
  list(APPEND failures "the check passed with the planted files")
endif()
foreach(c ${cases})
  string(REPLACE "|" ";" fields "${c}")
  list(GET fields 0 where)
  list(GET fields 2 expected)
  set(found FALSE)
  string(REGEX MATCHALL "${where}[^\n]*" said "${out}")
  foreach(s ${said})
    string(FIND "${s}" "${expected}" at)
    if(NOT at EQUAL -1)
      set(found TRUE)
    endif()
  endforeach()
  if(NOT found)
    list(APPEND failures "${where} was not refused with \"${expected}\"")
  endif()
endforeach()
foreach(where src/gui/nutrition/PlantedAllowed.cpp src/core/history/PlantedAllowed.cpp)
  string(FIND "${out}" "${where}" at)
  if(NOT at EQUAL -1)
    list(APPEND failures "${where} keeps to the rules but was refused")
  endif()
endforeach()
if(failures)
  message(NOTICE "${out}")
  foreach(f ${failures})
    message(NOTICE "${f}")
  endforeach()
  message(FATAL_ERROR "the layer test let a planted breach pass or refused a sound file")
endif()
list(LENGTH cases n)
message(STATUS "${n} planted breaches refused, one sound file of each kind passed")
