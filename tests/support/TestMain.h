// The test entry shared by the test programs: quiet logs unless CLIENT_TEST_LOG asks for more,
// then every test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace testsupport {

inline int runTests(int argc, char** argv, void (*before)() = nullptr) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::LogLevel level = engine::LogLevel::Warn;
    if (const char* env = std::getenv("CLIENT_TEST_LOG")) engine::parseLogLevel(env, level);
    engine::setLogLevel(level);
    if (before) before();
    return RUN_ALL_TESTS();
}

}  // namespace testsupport
