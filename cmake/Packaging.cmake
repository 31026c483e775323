# The Debian package (cpack -G DEB, or the package target) and the documentation files that the
# package and an install from the build tree carry: copyright, changelog, manual page and the
# README as the user's guide.
include(GNUInstallDirs)

# The release date as a Debian changelog writes it, "Wed, 30 Dec 2026 12:00:00 +0000", from the
# YYYY-MM-DD form; the weekday is counted from the date itself.
function(tambrit_changelog_date iso out)
    if(NOT iso MATCHES "^([0-9][0-9][0-9][0-9])-([01][0-9])-([0-3][0-9])$")
        message(FATAL_ERROR "TAMBRIT_RELEASE_DATE is not a date YYYY-MM-DD: '${iso}'")
    endif()
    set(year ${CMAKE_MATCH_1})
    math(EXPR month "${CMAKE_MATCH_2} + 0")
    math(EXPR day "${CMAKE_MATCH_3} + 0")
    set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET month_names ${index} month_name)
    list(GET month_offsets ${index} offset)
    # January and February count as months of the year before, whose leap day they follow.
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
    list(GET weekday_names ${weekday} weekday_name)
    set(${out} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()
tambrit_changelog_date(${TAMBRIT_RELEASE_DATE} TAMBRIT_RELEASE_DATE_CHANGELOG)

find_program(TAMBRIT_GZIP gzip REQUIRED)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
# The changelog and the manual page carry the version and the release date of CMakeLists.txt.
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${packaging_out}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/PTambrit.1.in ${packaging_out}/PTambrit.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/README.md ${packaging_out}/README.md COPYONLY)
# Compressed without a name or time stamp in the header, so that a rebuild gives the same bytes.
foreach(doc changelog PTambrit.1 README.md)
    add_custom_command(OUTPUT ${packaging_out}/${doc}.gz
        COMMAND ${TAMBRIT_GZIP} -9nkf ${packaging_out}/${doc}
        DEPENDS ${packaging_out}/${doc}
        VERBATIM)
endforeach()
add_custom_target(packaging_docs ALL DEPENDS
    ${packaging_out}/changelog.gz ${packaging_out}/PTambrit.1.gz ${packaging_out}/README.md.gz)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${packaging_out}/changelog.gz
              ${packaging_out}/README.md.gz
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
