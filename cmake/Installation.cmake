# What `cmake --install` puts on a desktop system, by the freedesktop conventions, and the
# Debian package that `make package` builds from it.
#
# The desktop entry, the icons and the AppStream metadata are all named by OCTETS_ID.

include(GNUInstallDirs)
set(OCTETS_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/octets)

# The version lives in project() alone; its release date comes from the matching heading of
# CHANGELOG.md, so that a new version cannot be built before its changelog entry is written.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md OCTETS_TITRE_VERSION ENCODING UTF-8
     REGEX "^## ${PROJECT_VERSION} — [0-9]+-[0-9]+-[0-9]+$")
if(NOT OCTETS_TITRE_VERSION)
  message(FATAL_ERROR "CHANGELOG.md has no heading \"## ${PROJECT_VERSION} — YYYY-MM-DD\"")
endif()
string(REGEX REPLACE "^.* " "" OCTETS_DATE_VERSION "${OCTETS_TITRE_VERSION}")

set(OCTETS_GENERES ${PROJECT_BINARY_DIR}/installation)
configure_file(data/${OCTETS_ID}.metainfo.xml.in ${OCTETS_GENERES}/${OCTETS_ID}.metainfo.xml @ONLY)
configure_file(man/octets.1.in ${OCTETS_GENERES}/man/octets.1 @ONLY)
configure_file(man/octets.fr.1.in ${OCTETS_GENERES}/man/fr/octets.1 @ONLY)

# Writes what the command prints to the destination, compressed as Debian keeps manual pages and
# changelogs: gzip -9, with -n leaving out the file's name and time so that the same sources
# give the same package.
#   octets_compresse(<destination> <command>...)
function(octets_compresse destination)
  execute_process(COMMAND ${ARGN} COMMAND gzip -9n OUTPUT_FILE ${destination} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
octets_compresse(${OCTETS_GENERES}/man/octets.1.gz cat ${OCTETS_GENERES}/man/octets.1)
octets_compresse(${OCTETS_GENERES}/man/fr/octets.1.gz cat ${OCTETS_GENERES}/man/fr/octets.1)

# The window draws its icon from the same designs; the bitmaps are rendered from them at build
# time, so that there is only one picture to change per design: the 16-pixel one is drawn on
# whole pixels for that size, the others are the scalable design. Only the installed tree needs
# them, so rsvg-convert (librsvg2-bin) is called by name when they are built rather than looked
# for here: the program alone (make run) is configured and built without it.
set(OCTETS_ICONE_SVG ${PROJECT_SOURCE_DIR}/cadre/octets.svg)
set(OCTETS_ICONES_PNG)
foreach(taille ${OCTETS_TAILLES_ICONE})
  set(dossier ${OCTETS_GENERES}/icones/${taille}x${taille}/apps)
  set(png ${dossier}/${OCTETS_ID}.png)
  set(svg ${OCTETS_ICONE_SVG})
  if(taille EQUAL 16)
    set(svg ${PROJECT_SOURCE_DIR}/cadre/octets-16.svg)
  endif()
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dossier}
    COMMAND rsvg-convert --width=${taille} --height=${taille} --output=${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Icon at ${taille}x${taille}")
  list(APPEND OCTETS_ICONES_PNG ${png})
endforeach()
add_custom_target(octets_icones ALL DEPENDS ${OCTETS_ICONES_PNG})

install(FILES data/${OCTETS_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${OCTETS_GENERES}/${OCTETS_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${OCTETS_ICONE_SVG} RENAME ${OCTETS_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${OCTETS_GENERES}/icones/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
install(FILES ${OCTETS_GENERES}/man/octets.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${OCTETS_GENERES}/man/fr/octets.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
install(FILES ${OCTETS_GENERES}/copyright ${OCTETS_GENERES}/changelog.gz DESTINATION ${OCTETS_DOCDIR})
# The guide the program shows from its "Aide" menu, to be read in a browser as well.
install(DIRECTORY aide/guide/ DESTINATION ${OCTETS_DOCDIR}/guide)

# The installed tree, checked as a desktop and a software centre would read it.
if(BUILD_TESTING)
  add_test(NAME installation
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/verifie-installation.sh ${PROJECT_BINARY_DIR} ${OCTETS_ID})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME octets)
set(CPACK_PACKAGE_VENDOR "Les développeurs d'Octets")
set(CPACK_PACKAGE_CONTACT "Les développeurs d'Octets <octets@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "représentation de données numériques, octet par octet")
# Debian shows the description as it is written, each line indented by one space: a line here
# is at most 79 characters.
set(CPACK_PACKAGE_DESCRIPTION
  "Octets montre comment un nombre est rangé en mémoire : une valeur de un à dix
octets vue à la fois comme entier non signé et signé (8, 16, 32 bits) ou comme
réel (simple et double précision IEEE, réel sur 6 octets, réel étendu sur
80 bits), en hexadécimal et en binaire. Modifier une vue met toutes les autres
à jour. Interface en français.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/octets/octets)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own French texts (dialog buttons) come from this package; without it they are English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

# The copyright file in Debian's machine-readable format, its licence text taken from LICENSE.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE OCTETS_LICENCE ENCODING UTF-8)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" _ "${OCTETS_LICENCE}")
set(OCTETS_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*\n\n(Permission)" "\\1" OCTETS_LICENCE "${OCTETS_LICENCE}")
# Each line of a field's continuation starts with a space, and an empty line is written " .".
string(STRIP "${OCTETS_LICENCE}" OCTETS_LICENCE)
string(REPLACE "\n\n" "\n.\n" OCTETS_LICENCE "${OCTETS_LICENCE}")
string(REPLACE "\n" "\n " OCTETS_LICENCE " ${OCTETS_LICENCE}")
configure_file(data/copyright.in ${OCTETS_GENERES}/copyright @ONLY)

# The package is Debian's own (native): its changelog is CHANGELOG.md in Debian's format.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog-debian.awk)
octets_compresse(${OCTETS_GENERES}/changelog.gz
  awk -v paquet=${CPACK_PACKAGE_NAME} -v "responsable=${CPACK_PACKAGE_CONTACT}"
      -f ${CMAKE_CURRENT_LIST_DIR}/changelog-debian.awk ${PROJECT_SOURCE_DIR}/CHANGELOG.md)

include(CPack)
