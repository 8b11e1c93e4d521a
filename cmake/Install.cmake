# Installation as a Linux desktop program, and the Debian package built from it.
#
#   cmake --install build --prefix /usr            the program under /usr
#   cd build && cpack -G DEB                       kestrova_<version>_<arch>.deb
#
# The program finds its shipped files in ../share/kestrova beside its executable, so the two
# folders keep these names whatever the prefix. It never writes there: the settings of an
# installed program go to $XDG_CONFIG_HOME/kestrova, the user files to the user's folder.

set(KESTROVA_APP_ID org.kestrova.Kestrova)
set(KESTROVA_HOMEPAGE "https://kestrova.org" CACHE STRING "The project's web site (AppStream, Debian package)")
set(KESTROVA_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence expression of the program")
set(KESTROVA_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(KESTROVA_STAGING_DIR ${CMAKE_BINARY_DIR}/packaging)

# ---- the program and its shipped files ----
install(TARGETS kestrova kestrova-cli RUNTIME DESTINATION bin)
install(FILES ${KESTROVA_PROGRAM_DIR}/FDB.db0 ${KESTROVA_PROGRAM_DIR}/kestrova.conf DESTINATION share/kestrova)
# The help texts, whichever the build placed in the program folder.
install(CODE "
  file(GLOB help_texts \"${KESTROVA_PROGRAM_DIR}/*.khl\")
  if(help_texts)
    file(INSTALL \${help_texts} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/kestrova\")
  endif()")

# The translations of the screens and messages.
install(DIRECTORY ${KESTROVA_PROGRAM_DIR}/translations DESTINATION share/kestrova FILES_MATCHING PATTERN "*.qm")

# The terms and the sources of the data, where Debian keeps every package's.
install(FILES ${KESTROVA_PACKAGING_DIR}/copyright DESTINATION share/doc/kestrova)

# ---- desktop integration ----
install(FILES ${KESTROVA_PACKAGING_DIR}/${KESTROVA_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${KESTROVA_PACKAGING_DIR}/${KESTROVA_APP_ID}.mime.xml
        DESTINATION share/mime/packages RENAME ${KESTROVA_APP_ID}.xml)

# AppStream: the screenshots are pictures of the screen tour kept in packaging/screenshots and
# published on the web site, where software centres fetch them.
set(KESTROVA_SCREENSHOTS
    "console.png|The console of a logged-in user, with the program settings and display preferences"
    "nutrition.png|A food of the food database with the nutrients of a portion"
    "exercise.png|A day of a weekly exercise program"
    "profile.png|The user profile with body mass, targets and the daily energy requirement")
set(KESTROVA_METAINFO_SCREENSHOTS "")
set(kind " type=\"default\"")
foreach(entry ${KESTROVA_SCREENSHOTS})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 picture)
  list(GET entry 1 caption)
  string(APPEND KESTROVA_METAINFO_SCREENSHOTS
         "    <screenshot${kind}>\n"
         "      <caption>${caption}</caption>\n"
         "      <image>${KESTROVA_HOMEPAGE}/screenshots/${picture}</image>\n"
         "    </screenshot>\n")
  set(kind "")
endforeach()
string(STRIP "${KESTROVA_METAINFO_SCREENSHOTS}" KESTROVA_METAINFO_SCREENSHOTS)
set(KESTROVA_METAINFO_SCREENSHOTS "    ${KESTROVA_METAINFO_SCREENSHOTS}")
configure_file(${KESTROVA_PACKAGING_DIR}/${KESTROVA_APP_ID}.metainfo.xml.in
               ${KESTROVA_STAGING_DIR}/${KESTROVA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${KESTROVA_STAGING_DIR}/${KESTROVA_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# Icons of the hicolor theme: the scalable drawing and pictures of it at the usual sizes.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(KESTROVA_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(icons "")
foreach(size ${KESTROVA_ICON_SIZES})
  set(icon ${KESTROVA_STAGING_DIR}/icons/${size}x${size}/${KESTROVA_APP_ID}.png)
  add_custom_command(
      OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${KESTROVA_STAGING_DIR}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --keep-aspect-ratio
              --output ${icon} ${KESTROVA_PACKAGING_DIR}/kestrova.svg
      DEPENDS ${KESTROVA_PACKAGING_DIR}/kestrova.svg
      COMMENT "Drawing the ${size}x${size} icon"
      VERBATIM)
  list(APPEND icons ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${KESTROVA_PACKAGING_DIR}/kestrova.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ${KESTROVA_APP_ID}.svg)

# Manual pages, compressed as Debian keeps them.
set(manuals "")
foreach(page kestrova.1 kestrova-cli.1)
  set(manual ${KESTROVA_STAGING_DIR}/man/${page}.gz)
  add_custom_command(
      OUTPUT ${manual}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${KESTROVA_STAGING_DIR}/man
      COMMAND gzip -9 -n -c ${KESTROVA_PACKAGING_DIR}/${page} > ${manual}
      DEPENDS ${KESTROVA_PACKAGING_DIR}/${page}
      COMMENT "Compressing the manual page ${page}")
  list(APPEND manuals ${manual})
  install(FILES ${manual} DESTINATION share/man/man1)
endforeach()
add_custom_target(kestrova_desktop_files ALL DEPENDS ${icons} ${manuals})

# ---- the Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrova)
set(CPACK_PACKAGE_VENDOR "The Kestrova developers")
set(CPACK_PACKAGE_CONTACT "The Kestrova developers <developers@kestrova.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "nutrition and fitness organizer")
# The long description below the summary; CPack indents it and marks the empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Kestrova keeps the food you eat, the exercise you do and the state of your
body in one place, and shows how they add up over weeks and years. Several
people can share it on one computer, each with an encrypted user file.

It looks up foods with 44 nutrients per portion, keeps food lists, recipes
and daily meal plans, plans and records weekly exercise programs, tracks
weight, body fat, blood values and fitness, and analyses the history on
charts, in printed reports and in text exports.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KESTROVA_HOMEPAGE})
# The runtime dependencies come from the libraries the executables link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds the offscreen and X11 platforms in libqt6gui6; Wayland desktops want its plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The key and update settings are the administrator's to change: an upgrade keeps a local change.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${KESTROVA_PACKAGING_DIR}/conffiles)
include(CPack)

# ---- checks of the installed program and the package ----
add_test(NAME Install.PackagingFilesAreValid
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/validate_packaging.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
add_test(NAME Install.InstalledProgramNeverWritesIntoItsTree
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/installed_program.sh ${CMAKE_BINARY_DIR})
add_test(NAME Install.DebianPackage
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/debian_package.sh ${CMAKE_BINARY_DIR})
add_test(NAME Install.MakeBuildsTheDesktopFiles
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/make_build.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(Install.InstalledProgramNeverWritesIntoItsTree Install.DebianPackage
                     Install.MakeBuildsTheDesktopFiles PROPERTIES TIMEOUT 300)
