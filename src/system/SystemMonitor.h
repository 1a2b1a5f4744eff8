#pragma once

#include <cstdint>
#include <memory>

#include "platform/ChangeNotifier.h"
#include "platform/Scheduling.h"
#include "platform/SystemContext.h"

namespace sorvane {

// Live figures of the machine for the menu-bar monitor and the performance screen: the share of
// processor time in use, the memory in use against the physical memory, and the space used on the
// volume of the home folder. One repeating timer serves every observer; it runs while at least
// one observer has started the monitor and not yet stopped it. Nothing is written, logged or
// reported as an error: a figure that cannot be read keeps its last value.
//
// Sources: the "cpu" line of <procRoot>/stat, <procRoot>/meminfo, sysconf for the physical
// memory, and the context's file system (statvfs) for the home folder's volume.
//
// Thread safety: not thread-safe. Every call, every timer delivery and every task posted to
// `main` happen on one thread (the window layer's main thread). The context's services, `timers`
// and `main` must outlive the monitor; tasks it left behind do nothing once it is gone.
class SystemMonitor {
public:
    // The published figures, in their order.
    enum class Field { cpuUsage, memoryUsed, memoryTotal, diskUsed, diskTotal };

    SystemMonitor(const SystemContext& context, TimerService& timers, Executor& main);
    ~SystemMonitor();
    SystemMonitor(const SystemMonitor&) = delete;
    SystemMonitor& operator=(const SystemMonitor&) = delete;

    // Names each figure after its every assignment, also when the value did not change.
    const ChangeNotifier<Field>& changes() const { return changes_; }

    // Registers one observer. The first observer (while none is registered) reads the physical
    // memory, samples at once and starts the timer with its `interval` in seconds; later ones
    // only count, and their interval is ignored.
    void startMonitoring(double interval);
    // Deregisters one observer (never below none); the last one stops the timer. The figures and
    // the processor baseline are kept.
    void stopMonitoring();

    // Fraction 0..1 of processor time busy between the last two processor samples.
    double cpuUsage() const { return cpuUsage_; }
    // Bytes.
    int64_t memoryUsed() const { return memoryUsed_; }
    int64_t memoryTotal() const { return memoryTotal_; }
    int64_t diskUsed() const { return diskUsed_; }
    int64_t diskTotal() const { return diskTotal_; }
    // used ÷ total, 0 when the total is 0 or less; not clamped.
    double memoryFraction() const { return usageFraction(memoryUsed_, memoryTotal_); }
    double diskFraction() const { return usageFraction(diskUsed_, diskTotal_); }

    static double usageFraction(int64_t used, int64_t total);

private:
    void sampleAll();
    void sampleCpu();
    void sampleMemory();
    void sampleDisk();
    void publish(Field field) { changes_.notify(field); }

    SystemContext context_;
    TimerService& timers_;
    Executor& main_;
    ChangeNotifier<Field> changes_;
    // Tasks hold this weakly, so a tick that arrives after the monitor is gone does nothing.
    std::shared_ptr<SystemMonitor*> self_;

    double cpuUsage_ = 0;
    int64_t memoryUsed_ = 0;
    int64_t memoryTotal_ = 0;
    int64_t diskUsed_ = 0;
    int64_t diskTotal_ = 0;

    std::unique_ptr<TimerHandle> timer_;  // present exactly while sampling runs
    uint64_t previousBusy_ = 0;
    uint64_t previousTotal_ = 0;  // 0: no processor baseline yet
    int observerCount_ = 0;
};

}  // namespace sorvane
