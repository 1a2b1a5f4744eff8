#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sorvane {

// Readers of the kernel's processor and memory counters (/proc/stat, /proc/meminfo), taking the
// files' bytes. Numbers are parsed strictly: a field that is not a plain decimal, or a figure
// that does not fit, makes the whole answer none.

// Processor tick sums over all processors, folded into busy and total: user, nice, and system
// time with interrupt, soft-interrupt and stolen time count as busy; idle and I/O-wait time as
// idle. Guest time is already part of user and nice time and is not added again.
struct ProcessorTicks {
    uint64_t busy = 0;
    uint64_t total = 0;  // busy + idle
};

// The "cpu" line of /proc/stat (at least its user, nice, system and idle fields; absent later
// fields count 0). Sums wrap as unsigned 64-bit numbers.
std::optional<ProcessorTicks> parseProcessorTicks(std::string_view procStat);

// Bytes of memory in use according to /proc/meminfo: MemTotal minus MemAvailable (both in kB).
std::optional<int64_t> parseMemoryInUse(std::string_view memInfo);

}  // namespace sorvane
