# The data test runs the generators and reads the glyph table they draw from.
add_dependencies(test_data tetherlink-artgen tetherlink-soundgen tetherlink-musicgen)
target_sources(test_data PRIVATE ${CMAKE_SOURCE_DIR}/tools/artgen/glyph_table.cpp)
target_include_directories(test_data PRIVATE ${CMAKE_SOURCE_DIR}/tools/artgen)
target_compile_definitions(test_data PRIVATE
  TETHERLINK_ARTGEN="$<TARGET_FILE:tetherlink-artgen>"
  TETHERLINK_SOUNDGEN="$<TARGET_FILE:tetherlink-soundgen>"
  TETHERLINK_MUSICGEN="$<TARGET_FILE:tetherlink-musicgen>")
