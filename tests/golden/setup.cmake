# The golden replays share the end-to-end runner.
target_sources(test_golden PRIVATE ${CMAKE_SOURCE_DIR}/tests/e2e/replay_runner.cpp)
