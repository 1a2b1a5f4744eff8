#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/HangLimit.h"
#include "support/TempDir.h"

namespace sorvane::test {

// Watching the processes that fake tools start. A fake tool writes its pid (or a child's) as one
// line into a file of the test's folder; the test waits for that line, and afterwards asks
// whether the process has ended.

// The pid written into `path`, waiting for the whole line; after the hang limit the test fails
// (and 0 is returned) rather than hanging until the ctest time-out.
inline pid_t awaitPidFile(const std::string& path) {
    const auto until = std::chrono::steady_clock::now() + kHangLimit;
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

// Whether a whole pid line has been written into `path` (without waiting).
inline bool pidFileWritten(const std::string& path) {
    return readFile(path).find('\n') != std::string::npos;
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

// For a run whose time-out must find the tool at a certain point (a shell that already ignores
// SIGTERM, a child already started): `run(timeout)` is repeated with twice the time-out until
// `reached(result)` says the tool got there before its time-out ended it. A short time-out keeps
// the test quick on a quiet machine; on a loaded one the first runs may prove nothing, and are
// not counted. Returns the run that got there; one that never does within the hang limit fails.
template <typename Run, typename Reached>
auto runUntilTheTimeoutFindsTheToolReady(std::chrono::milliseconds timeout, Run&& run,
                                         Reached&& reached) {
    for (;;) {
        auto result = run(timeout);
        if (reached(result)) return result;
        if (timeout > kHangLimit) {
            ADD_FAILURE() << "the tool never got ready within " << timeout.count() << " ms";
            return result;
        }
        timeout *= 2;
    }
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
