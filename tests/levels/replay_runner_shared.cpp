// The end-to-end tests' harness runner, built into this program too rather than written twice.
#include "tests/e2e/replay_runner.cpp"
