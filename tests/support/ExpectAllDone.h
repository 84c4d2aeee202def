// The end of a person's session in a test: every message box expected and
// every modal handler given was used, and each failure the person met is
// reported as a failure of the test.
#pragma once

#include "platform/simuser/SimulatedUser.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

inline void ExpectAllDone(simuser::SimulatedUser& user) {
    EXPECT_TRUE(user.VerifyAllDone());
    for (const std::string& failure : user.Failures()) {
        ADD_FAILURE() << failure;
    }
}

} // namespace testsupport
