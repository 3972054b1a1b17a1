# The music tests make their Ogg files with the same encoder as the music generator.
target_link_libraries(test_audio PRIVATE tetherlink_vorbis_encoder)
