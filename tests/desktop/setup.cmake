# The game itself, in a window, under a real window manager on a virtual screen.
add_dependencies(test_desktop tetherlink)
target_compile_definitions(test_desktop PRIVATE TETHERLINK_GAME="$<TARGET_FILE:tetherlink>")
# Twenty runs of the game, one after another.
set(proofs "GameOnDesktop.QuittingFromFullscreenAlwaysEndsCleanly")
