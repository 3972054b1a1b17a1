# Probes compiled exactly as game code is: each one is its own target, built by its test, and the
# two that reach past the game's include path must fail for that reason and no other.
foreach(probe public_header internal_header sdl_header)
  add_library(probe_${probe} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/probes/${probe}.cpp)
  target_link_libraries(probe_${probe} PRIVATE tetherlink_game)
  tetherlink_warnings(probe_${probe})
  add_test(NAME repo.Probe.GameCode_${probe}
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target probe_${probe})
  # Builds of the one build folder must not run side by side.
  set_tests_properties(repo.Probe.GameCode_${probe} PROPERTIES RESOURCE_LOCK build_folder)
endforeach()
set_tests_properties(repo.Probe.GameCode_internal_header PROPERTIES
  PASS_REGULAR_EXPRESSION "platform/d3d8/device\\.h: No such file or directory")
set_tests_properties(repo.Probe.GameCode_sdl_header PROPERTIES
  PASS_REGULAR_EXPRESSION "SDL\\.h: No such file or directory")
