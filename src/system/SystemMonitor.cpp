#include "system/SystemMonitor.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "system/ProcStatistics.h"

namespace sorvane {
namespace {

// The kernel's counter files are a few kilobytes; anything far larger is not them.
constexpr size_t kProcFileLimit = 1 << 20;

// The timer's period: at least a millisecond, so an interval of 0, a negative one or NaN cannot
// make the timer spin; an absurdly long one is capped at a day.
std::chrono::milliseconds timerPeriod(double seconds) {
    const double ms = std::round(seconds * 1000.0);
    if (!(ms >= 1)) return std::chrono::milliseconds(1);
    return std::chrono::milliseconds(static_cast<int64_t>(std::min(ms, 86'400'000.0)));
}

int64_t physicalMemoryBytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    int64_t bytes = 0;
    if (__builtin_mul_overflow(static_cast<int64_t>(pages), static_cast<int64_t>(pageSize), &bytes))
        return 0;
    return bytes;
}

// blocks × fragment size in bytes; none when it does not fit.
std::optional<int64_t> volumeBytes(uint64_t blocks, uint64_t fragmentSize) {
    uint64_t bytes = 0;
    if (__builtin_mul_overflow(blocks, fragmentSize, &bytes) ||
        bytes > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return std::nullopt;
    return static_cast<int64_t>(bytes);
}

}  // namespace

SystemMonitor::SystemMonitor(const SystemContext& context, TimerService& timers, Executor& main)
    : context_(context),
      timers_(timers),
      main_(main),
      self_(std::make_shared<SystemMonitor*>(this)) {}

SystemMonitor::~SystemMonitor() {
    timer_.reset();
    self_.reset();
}

double SystemMonitor::usageFraction(int64_t used, int64_t total) {
    if (total <= 0) return 0;
    return static_cast<double>(used) / static_cast<double>(total);
}

void SystemMonitor::startMonitoring(double interval) {
    ++observerCount_;
    if (timer_) return;

    memoryTotal_ = physicalMemoryBytes();
    publish(Field::memoryTotal);
    sampleAll();

    std::weak_ptr<SystemMonitor*> weak = self_;
    Executor& main = main_;
    timer_ = timers_.scheduleRepeating(timerPeriod(interval), [weak, &main] {
        main.post([weak] {
            if (auto self = weak.lock()) (*self)->sampleAll();
        });
    });
}

void SystemMonitor::stopMonitoring() {
    observerCount_ = std::max(observerCount_ - 1, 0);
    if (observerCount_ == 0) timer_.reset();
}

void SystemMonitor::sampleAll() {
    sampleCpu();
    sampleMemory();
    sampleDisk();
}

void SystemMonitor::sampleCpu() {
    std::optional<std::string> stat = readFileContents(
        context_.files(), context_.paths().resources.procRoot + "/stat", kProcFileLimit);
    if (!stat) return;
    std::optional<ProcessorTicks> ticks = parseProcessorTicks(*stat);
    if (!ticks) return;

    if (previousTotal_ != 0 && ticks->total > previousTotal_) {
        // The busy difference wraps instead of failing; a busy sum that went backwards then
        // gives a huge value, which the clamp turns into 1.
        const uint64_t busy = ticks->busy - previousBusy_;
        const double usage =
            static_cast<double>(busy) / static_cast<double>(ticks->total - previousTotal_);
        cpuUsage_ = std::clamp(usage, 0.0, 1.0);
        publish(Field::cpuUsage);
    }
    previousBusy_ = ticks->busy;
    previousTotal_ = ticks->total;
}

void SystemMonitor::sampleMemory() {
    std::optional<std::string> memInfo = readFileContents(
        context_.files(), context_.paths().resources.procRoot + "/meminfo", kProcFileLimit);
    if (!memInfo) return;
    std::optional<int64_t> used = parseMemoryInUse(*memInfo);
    if (!used) return;
    memoryUsed_ = *used;
    publish(Field::memoryUsed);
}

void SystemMonitor::sampleDisk() {
    VolumeStatus volume;
    if (context_.files().volumeStatus(context_.home().c_str(), volume) != 0) return;
    if (std::optional<int64_t> total = volumeBytes(volume.totalBlocks, volume.fragmentSize)) {
        diskTotal_ = *total;
        publish(Field::diskTotal);
    }
    if (std::optional<int64_t> available =
            volumeBytes(volume.availableBlocks, volume.fragmentSize)) {
        diskUsed_ = std::max<int64_t>(0, diskTotal_ - *available);
        publish(Field::diskUsed);
    }
}

}  // namespace sorvane
