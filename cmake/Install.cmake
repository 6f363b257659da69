# Installation: the two programs, the launcher, icon and AppStream data, the file managers'
# actions, the user guide, the man page and the shell completions; and a Debian package of the
# same through CPack.
include(GNUInstallDirs)

install(TARGETS corvane corvane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES packaging/org.corvane.Corvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/org.corvane.Corvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/org.corvane.Corvane.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The recipe files' type, so that a file manager opens them with the window.
install(FILES packaging/org.corvane.Corvane.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME org.corvane.Corvane.xml)
# "Rename with Corvane 2005" on files and folders in Dolphin (a service menu) and Nemo (an action).
install(FILES packaging/org.corvane.Corvane.servicemenu.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kio/servicemenus RENAME org.corvane.Corvane.desktop)
install(FILES packaging/org.corvane.Corvane.nemo_action DESTINATION ${CMAKE_INSTALL_DATADIR}/nemo/actions)

# Man pages and the changelog are installed compressed, as Debian keeps them; -n leaves the
# name and time out of the archive, so the same sources give the same package.
find_program(CORVANE_GZIP gzip REQUIRED)
set(corvane_compressed)
foreach(pair IN ITEMS "docs/corvane.1|corvane.1.gz" "docs/corvane-cli.1|corvane-cli.1.gz"
                      "packaging/changelog|changelog.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/compressed/${target}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/compressed
    COMMAND ${CORVANE_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/${source} > ${CMAKE_BINARY_DIR}/compressed/${target}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source}
    VERBATIM)
  list(APPEND corvane_compressed ${CMAKE_BINARY_DIR}/compressed/${target})
endforeach()
add_custom_target(corvane_compressed_docs ALL DEPENDS ${corvane_compressed})
install(FILES ${CMAKE_BINARY_DIR}/compressed/corvane.1.gz ${CMAKE_BINARY_DIR}/compressed/corvane-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/compressed/changelog.gz packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/corvane)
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
set(CPACK_PACKAGE_CONTACT "Corvane developers <maintainers@corvane.example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Corvane developers <maintainers@corvane.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Batch file renamer with MP3 tag support")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Corvane 2005 lists the files or subfolders of a folder, optionally the whole
subtree filtered by wildcard patterns, and renames the ticked rows with one of
seven methods: numeric or alphabetic sequences, inserting or deleting
characters, replacing text, prefixes and suffixes, date sequences, case and
extension changes, and names built from ID3 tags.
.
Every rename is previewed first and applied with a result per row and a
rename log; the last apply can be undone. An existing file is never
overwritten. The ID3v1 and ID3v2 tags of many MP3 files can be set at once.
The package holds the desktop window (corvane) and its command-line twin
(corvane-cli), which runs the same engine from scripts.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://corvane.example.org/")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations (standard buttons, the file dialogs) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
