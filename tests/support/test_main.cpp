// Test entry: quiet logs unless asked, then run every test.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::LogLevel level = engine::LogLevel::Warn;
    if (const char* env = std::getenv("CLIENT_TEST_LOG")) engine::parseLogLevel(env, level);
    engine::setLogLevel(level);
    return RUN_ALL_TESTS();
}
