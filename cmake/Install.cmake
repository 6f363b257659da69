# Installation: the two programs, the launcher, icon and AppStream data, the user guide, the
# man page and the shell completions; and a Debian package of the same through CPack.
include(GNUInstallDirs)

install(TARGETS corvane corvane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES packaging/org.corvane.Corvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/org.corvane.Corvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/org.corvane.Corvane.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES docs/corvane-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Shell completions, where each shell's own package looks for those of other packages.
install(FILES ${CORVANE_COMPLETIONS_DIR}/corvane-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${CORVANE_COMPLETIONS_DIR}/_corvane-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES ${CORVANE_COMPLETIONS_DIR}/corvane-cli.fish
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
if(EXISTS ${PROJECT_SOURCE_DIR}/docs/help)
  # The help files live in the program's data folder; the program looks there when its own
  # folder has none (a copy run from the build tree has them beside the binary).
  install(DIRECTORY docs/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/corvane)
endif()

set(CPACK_PACKAGE_NAME corvane)
set(CPACK_PACKAGE_VENDOR "Corvane")
set(CPACK_PACKAGE_CONTACT "Corvane developers <corvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Batch file renamer with MP3 tag support")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
