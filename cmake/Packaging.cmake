# The Debian package (cpack -G DEB, or the package target) and the documentation files that the
# package and an install from the build tree carry: copyright, changelog and manual page.
include(GNUInstallDirs)

find_program(TAMBRIT_GZIP gzip REQUIRED)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
# Compressed without a name or time stamp in the header, so that a rebuild gives the same bytes.
foreach(doc changelog PTambrit.1)
    add_custom_command(OUTPUT ${packaging_out}/${doc}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/${doc} ${packaging_out}/${doc}
        COMMAND ${TAMBRIT_GZIP} -9nf ${packaging_out}/${doc}
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${doc}
        VERBATIM)
endforeach()
add_custom_target(packaging_docs ALL DEPENDS ${packaging_out}/changelog.gz ${packaging_out}/PTambrit.1.gz)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${packaging_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tambrit)
install(FILES ${packaging_out}/PTambrit.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tambrit)
set(CPACK_PACKAGE_VENDOR "The Tambrit developers")
set(CPACK_PACKAGE_CONTACT "The Tambrit developers <${TAMBRIT_CONTACT_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for hours, rates, fuel and distances")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop calculator that works in durations written as hours and minutes\n"
    "(1.30 is one hour thirty minutes) and in the quantities that go with them:\n"
    "sums, hourly rates, fuel, fuel consumption, speeds and distances. The unit\n"
    "of a result follows from the operation, and results are exact to the\n"
    "hundredth. The window is in Russian.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps, and with them the X11 platform plugin, which Qt's GUI
# library package holds. The window also needs the typeface it is laid out for: Liberation 2,
# which Debian 12 has in fonts-liberation2 (its fonts-liberation is the older 1.07) and Debian 13
# in fonts-liberation. The Wayland plugin is for Wayland sessions only.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation (>= 1:2) | fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
