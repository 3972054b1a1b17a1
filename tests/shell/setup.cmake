# The editor's level is checked by the checker's own program too.
add_dependencies(test_shell tetherlink-levelcheck)
target_compile_definitions(test_shell PRIVATE TETHERLINK_LEVELCHECK="$<TARGET_FILE:tetherlink-levelcheck>")
