// The main of every test program: gtest's own, with a fresh start after each test.
#include <gtest/gtest.h>

#include "tests/support/fresh_start.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
