#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/TempDir.h"

namespace sorvane::test {

// Watching the processes that fake tools start. A fake tool writes its pid (or a child's) as one
// line into a file of the test's folder; the test waits for that line, and afterwards asks
// whether the process has ended.

// The pid written into `path`, waiting for the whole line; after a minute the test fails (and 0
// is returned) rather than hanging until the ctest time-out.
inline pid_t awaitPidFile(const std::string& path) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    std::string text;
    while ((text = readFile(path)).find('\n') == std::string::npos) {
        if (std::chrono::steady_clock::now() > until) {
            ADD_FAILURE() << "no pid was written to " << path;
            return 0;
        }
        std::this_thread::yield();
    }
    return static_cast<pid_t>(std::atol(text.c_str()));
}

// Whether `pid` has ended within `limit`: gone, or a zombie left for whoever inherited it.
inline bool endsWithin(pid_t pid, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    do {
        const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
        const auto close = stat.rfind(')');
        if (close == std::string::npos || stat.compare(close, 4, ") Z ") == 0) return true;
        std::this_thread::yield();
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

// Kills a process the test left running (a fake tool's leftover child) when the test ends,
// whatever it asserted.
struct KillOnExit {
    pid_t pid = 0;
    ~KillOnExit() {
        if (pid > 0) ::kill(pid, SIGKILL);
    }
};

}  // namespace sorvane::test
