# `cmake --install` and the Debian package.
#
# The program looks for its data beside its executable (ProgramFolder), so the program, the
# command-line tool, the RAW library and all data of build/bin/ go together into one folder,
# <prefix>/<libdir>/korvani/. bin/ gets links to the two programs; the program resolves the link
# to find its folder. The desktop entry and the icons go where the desktop looks for them.
include(GNUInstallDirs)

set(KORVANI_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/korvani CACHE STRING
    "The installed program folder, relative to the prefix")

install(TARGETS KorvaniXL korvani-cli RUNTIME DESTINATION ${KORVANI_INSTALL_PROGRAM_DIR})
install(TARGETS rawdecode6 LIBRARY DESTINATION ${KORVANI_INSTALL_PROGRAM_DIR})
# Everything else the build put into the program folder is installation data.
install(DIRECTORY ${KORVANI_PROGRAM_DIR}/ DESTINATION ${KORVANI_INSTALL_PROGRAM_DIR}
        PATTERN KorvaniXL EXCLUDE
        PATTERN korvani-cli EXCLUDE
        PATTERN librawdecode6.so EXCLUDE)

file(RELATIVE_PATH korvani_bin_to_program /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${KORVANI_INSTALL_PROGRAM_DIR})
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bin}\")
  foreach(pair korvani:KorvaniXL korvani-cli:korvani-cli)
    string(REPLACE \":\" \";\" pair \"\${pair}\")
    list(GET pair 0 link)
    list(GET pair 1 target)
    message(STATUS \"Installing: \${bin}/\${link} -> ${korvani_bin_to_program}/\${target}\")
    file(CREATE_LINK \"${korvani_bin_to_program}/\${target}\" \"\${bin}/\${link}\" SYMBOLIC)
  endforeach()
")

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korvani RENAME copyright)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/korvani.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# cpack -G DEB in the build folder makes korvani_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME korvani)
set(CPACK_PACKAGE_VENDOR "Korvani")
set(CPACK_PACKAGE_CONTACT "Korvani <korvani@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Photo editor for home users")
set(CPACK_PACKAGE_DESCRIPTION "Open one picture or a folder, improve it, apply effects, retouch, compose, print, lay out calendars, run batch work and import camera RAW files. Interface in German, English, Spanish, Italian and French.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_LICENSE GPL-3.0-or-later)
# The shared libraries come from dpkg-shlibdeps; what is loaded at run time is named here:
# Qt's image plugins (TIFF, WebP), the desktop hand-over and the fonts of the text tools.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-image-formats-plugins, qt6-translations-l10n, xdg-utils, fontconfig, fonts-dejavu-core, fonts-liberation2")
include(CPack)
