# The Debian package: the installation tree as the build laid it out (less
# what runs leave in it) and the Installer under /opt/orvane2, with a menu
# entry for the Installer. `cpack -G DEB` in the build folder makes it.
set(ORVANE_PACKAGE_ROOT opt/orvane2)
install(TARGETS installer RUNTIME DESTINATION ${ORVANE_PACKAGE_ROOT} COMPONENT orvane2)
# What runs leave in the tree: the exchange folder's contents and the root
# file the Installer writes.
install(DIRECTORY ${ORVANE_TREE} DESTINATION ${ORVANE_PACKAGE_ROOT} COMPONENT orvane2
  USE_SOURCE_PERMISSIONS
  REGEX "/[Ll][Ww]_[Tt][Mm][Pp]/." EXCLUDE
  REGEX "/[Cc][Hh][Ee][Mm][Ii][Nn]\\.[Tt][Xx][Tt]$" EXCLUDE)
install(FILES packaging/orvane2-installer.desktop DESTINATION usr/share/applications COMPONENT orvane2)
install(FILES orvane2.svg DESTINATION usr/share/icons/hicolor/scalable/apps COMPONENT orvane2)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane2)
set(CPACK_PACKAGE_VERSION 2.0.0)
set(CPACK_PACKAGE_CONTACT "Équipe Orvane 2 + <orvane2@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Environnement d'apprentissage du langage algorithmique W")
set(CPACK_PACKAGE_DESCRIPTION
  "Orvane 2 + : éditeur d'algorithmes W (pseudo-code à mots-clés français), exécution, simulation pas à pas et traduction en Pascal et en C. Le programme d'installation copie l'arborescence dans un dossier personnel.")
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};orvane2;/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The shared libraries come from the programs themselves (dpkg-shlibdeps);
# the compilers the generated programs need are recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fpc, qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)

# The build folder as an installation medium, then the package: built and
# checked (a fixture), installed as root.
set(ORVANE_INSTALLER_TESTS ${CMAKE_CURRENT_SOURCE_DIR}/tests)
set(ORVANE_EXAMPLES ${CMAKE_SOURCE_DIR}/tests/corpus/examples)
set(ORVANE_PACKAGE_DIR ${CMAKE_CURRENT_BINARY_DIR}/package)
add_test(NAME installer_from_build
  COMMAND sh ${ORVANE_INSTALLER_TESTS}/installer_binary_test.sh $<TARGET_FILE:installer> ${ORVANE_EXAMPLES})
add_test(NAME installer_package
  COMMAND sh ${ORVANE_INSTALLER_TESTS}/package_test.sh ${CMAKE_BINARY_DIR} ${ORVANE_PACKAGE_DIR})
add_test(NAME installer_package_install
  COMMAND sh ${ORVANE_INSTALLER_TESTS}/package_install_test.sh ${ORVANE_PACKAGE_DIR} ${ORVANE_EXAMPLES})
set_tests_properties(installer_package PROPERTIES FIXTURES_SETUP orvane2_deb TIMEOUT 600)
set_tests_properties(installer_package_install PROPERTIES
  FIXTURES_REQUIRED orvane2_deb SKIP_RETURN_CODE 77 TIMEOUT 900)
