# The checker's reading and checking library, and the program for its exit codes.
add_dependencies(test_levelcheck tetherlink-levelcheck)
target_link_libraries(test_levelcheck PRIVATE tetherlink_levelcheck)
target_compile_definitions(test_levelcheck PRIVATE TETHERLINK_LEVELCHECK="$<TARGET_FILE:tetherlink-levelcheck>")
