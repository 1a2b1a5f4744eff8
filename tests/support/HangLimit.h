#pragma once

#include <chrono>

namespace sorvane::test {

// How long a test waits for something outside its control (a process, a bus, a thread, an event
// loop) to get somewhere before it calls it a hang. No test expects anything to be quicker than
// this: on a loaded machine a shell can take seconds to start. It is a limit for reporting a hang
// with a message, never a measure of speed.
inline constexpr std::chrono::milliseconds kHangLimit = std::chrono::minutes(2);

// The same, for Qt's and poll's millisecond arguments.
inline constexpr int kHangLimitMs = static_cast<int>(kHangLimit.count());

}  // namespace sorvane::test
