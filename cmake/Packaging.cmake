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
# The same action in GNOME's Files, an extension for nautilus-python, and in Xfce's Thunar, an entry
# of its "Send To" menu, which Thunar offers on folders alone. Neither place is one that says which
# program opens a kind of file, so the program stays no handler of folders.
install(FILES ${PROJECT_SOURCE_DIR}/resources/example_moravin_quendal.py
        DESTINATION ${CMAKE_INSTALL_DATADIR}/nautilus-python/extensions)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${QUENDAL_APP_ID}.sendto.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/Thunar/sendto RENAME ${QUENDAL_APP_ID}.desktop)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${QUENDAL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Compressed as Debian wants them, with no time stamp, so that a build is the same twice: the
# manual page and the package's changelog, beside its copyright file and the notes for lintian.
function(quendal_gzip source output)
    add_custom_command(OUTPUT ${output} COMMAND gzip -9nc ${source} > ${output} DEPENDS ${source} VERBATIM)
endfunction()
quendal_gzip(${PROJECT_SOURCE_DIR}/docs/quendal.1 ${PROJECT_BINARY_DIR}/quendal.1.gz)
quendal_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_target(compressed_docs ALL DEPENDS ${PROJECT_BINARY_DIR}/quendal.1.gz ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/quendal.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quendal)

# Stripped as Debian strips a program: beyond the symbols, the compiler's notes in .comment and
# .note, which nothing reads at run time.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quendal\"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()")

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
# Qt's own texts in the user's language, and the binding that GNOME's Files loads the extension with.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, python3-nautilus")
include(CPack)
