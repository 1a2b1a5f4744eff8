#pragma once

#include <gtest/gtest.h>

#include "platform/Subprocess.h"

namespace sorvane::test {

// Tests that start fake tools need a working process runner.
inline bool subprocessRunnerWorks() {
    return runSubprocess("/bin/true", {}).outcome == SubprocessResult::Outcome::exited;
}

}  // namespace sorvane::test

#define SKIP_WITHOUT_SUBPROCESS_RUNNER()                                           \
    do {                                                                           \
        if (!::sorvane::test::subprocessRunnerWorks())                             \
            GTEST_SKIP() << "the process runner cannot start tools in this build"; \
    } while (0)
