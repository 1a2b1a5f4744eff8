#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "support/TempDir.h"

namespace sorvane::test {

// The kernel's counter files that the resource monitor reads ("stat" and "meminfo"), written in
// a folder of the test's own, to be its SystemPaths::resources.procRoot. The physical memory the
// monitor reports is the machine's; the memory in use is the fixture's.
class ProcFixture {
public:
    // An idle machine with nothing in use.
    explicit ProcFixture(std::string folder) : folder_(std::move(folder)) {
        makeDirs(folder_);
        write(0);
    }
    const std::string& folder() const { return folder_; }

    // The figures the monitor's next sample finds: `cpuUsage` (0 to 1, in thousandths) of the
    // processor time since its last sample, and `memoryUsed` bytes in use (whole kilobytes).
    void nextSample(double cpuUsage, int64_t memoryUsed) {
        const auto busy = static_cast<uint64_t>(std::lround(cpuUsage * 1000));
        busy_ += busy;
        idle_ += 1000 - busy;
        write(memoryUsed / 1024);
    }

private:
    void write(int64_t usedKb) {
        writeFile(folder_ + "/stat", "cpu  " + std::to_string(busy_) + " 0 0 " +
                                         std::to_string(idle_) + " 0 0 0 0 0 0\n");
        writeFile(folder_ + "/meminfo",
                  "MemTotal: " + std::to_string(kTotalKb) +
                      " kB\nMemAvailable: " + std::to_string(kTotalKb - usedKb) + " kB\n");
    }

    static constexpr int64_t kTotalKb = int64_t{1} << 40;
    std::string folder_;
    uint64_t busy_ = 1;
    uint64_t idle_ = 1;
};

}  // namespace sorvane::test
