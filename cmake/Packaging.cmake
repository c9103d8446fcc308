# What `cmake --install` puts in place besides the program, under GNUInstallDirs' folders, and the
# Debian package that CPack makes of it (scripts/package). The program itself is installed beside
# its target in app/.

set(QUENDAL_APP_ID example.moravin.Quendal)

# Qt's project set-up gives the program a run path to a lib/ beside bin/; installed, it finds Qt
# where the system keeps its libraries.
set_target_properties(quendal PROPERTIES INSTALL_RPATH "")

install(FILES ${PROJECT_SOURCE_DIR}/resources/${QUENDAL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The file manager's action on folders (KDE's service menus). It names folders only here: the
# desktop entry has no MimeType, so the program never becomes a way folders open.
install(FILES ${PROJECT_SOURCE_DIR}/resources/${QUENDAL_APP_ID}.servicemenu.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kio/servicemenus)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${QUENDAL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_SOURCE_DIR}/docs/quendal.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quendal)
set(CPACK_PACKAGE_VENDOR Moravin)
set(CPACK_PACKAGE_CONTACT "Moravin Support <support@moravin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Empty a folder, one file at a time")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.moravin.example/)
# The long description, under the summary above; a line of one "." separates paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A small desktop program that lists the files of one folder and deletes them
one after the other, while a progress bar and a count of the files left
follow the run; Alt+A stops it. Once the folder is empty it can remove the
folder itself.
.
Files are deleted outright, not moved to a trash. Hidden, read-only and
special files are never deleted.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries that dpkg-shlibdeps finds: Qt's platform plugins for X11 and Wayland, which
# the program loads at start rather than links, and the font that stands in for the windows' own.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
