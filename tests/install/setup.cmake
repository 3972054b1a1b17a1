# The install test installs this very build into a temporary prefix and runs what it installed.
add_dependencies(test_install tetherlink tetherlink-levelcheck tetherlink-replay)
target_compile_definitions(test_install PRIVATE
  TETHERLINK_BUILD_DIR="${CMAKE_BINARY_DIR}"
  TETHERLINK_CMAKE="${CMAKE_COMMAND}"
  TETHERLINK_INSTALL_DATADIR="${CMAKE_INSTALL_DATADIR}")

# The desktop entry and the AppStream file as the desktop tools and software centres read them.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
add_test(NAME Install.DesktopEntryValidates
         COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/dist/${TETHERLINK_APP_ID}.desktop)
set(VALIDATE_METAINFO ${CMAKE_CURRENT_LIST_DIR}/validate_metainfo.sh)
add_test(NAME Install.MetainfoValidates
         COMMAND sh ${VALIDATE_METAINFO} ${APPSTREAMCLI} ${CMAKE_SOURCE_DIR}/dist/${TETHERLINK_APP_ID}.metainfo.xml)
# The install test runs the same checks on the installed copies.
target_compile_definitions(test_install PRIVATE
  DESKTOP_FILE_VALIDATE="${DESKTOP_FILE_VALIDATE}" APPSTREAMCLI="${APPSTREAMCLI}" VALIDATE_METAINFO="${VALIDATE_METAINFO}")
# desktop-file-validate exits 0 on hints; anything it prints is a finding.
set_tests_properties(Install.DesktopEntryValidates PROPERTIES FAIL_REGULAR_EXPRESSION ": (error|warning|hint): ")
