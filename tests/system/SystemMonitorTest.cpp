/*
 * These tests check SystemMonitor against a test system whose proc root holds stat and meminfo
 * files the tests write, with a fake timer service and a manual executor. The fixture builds the
 * monitor on first use and records every published Field in order, so tests check both the figures
 * and the sequence of publications. A timer only posts the sampling task, so each tick advances
 * the timers and then drains the executor. Processor figures come from the change in busy and
 * total ticks between two samples.
 */
#include "system/SystemMonitor.h"

#include <gtest/gtest.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/ForwardingFileSystem.h"
#include "support/ManualScheduling.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using Field = SystemMonitor::Field;

// The aggregate line puts `busy` in the first column and `idle` in the fourth, with every other
// column zero, so its total is busy + idle. For example, statWith(100, 900) totals 1000 ticks.
std::string statWith(uint64_t busy, uint64_t idle) {
    return "cpu  " + std::to_string(busy) + " 0 0 " + std::to_string(idle) +
           " 0 0 0 0 0 0\ncpu0 1 1 1 1 0 0 0 0 0 0\n";
}

// A real file system whose volume figures are chosen by the test.
class FixedVolumeFileSystem final : public test::ForwardingFileSystem {
public:
    FixedVolumeFileSystem() : ForwardingFileSystem(posixFileSystem()) {}

    VolumeStatus volume;

    // The path is ignored: every query reports `volume` and succeeds.
    int volumeStatus(const char*, VolumeStatus& out) const override {
        out = volume;
        return 0;
    }
};

class SystemMonitorTest : public ::testing::Test {
protected:
    SystemMonitorTest() {
        // Sets the starting state: 100 busy of 1000 ticks, and 16000 kB of memory with 4000 kB
        // available, so 12000 kB is used.
        system.paths.resources.procRoot = system.root() + "/proc";
        writeStat(statWith(100, 900));
        writeMemInfo(16'000, 4'000);
    }

    void writeStat(const std::string& text) { test::writeFile(procRoot() + "/stat", text); }
    void writeMemInfo(int64_t totalKb, int64_t availableKb) {
        test::writeFile(procRoot() + "/meminfo", "MemTotal: " + std::to_string(totalKb) +
                                                     " kB\nMemFree: 1 kB\nMemAvailable: " +
                                                     std::to_string(availableKb) + " kB\n");
    }
    std::string procRoot() const { return system.paths.resources.procRoot; }

    // The monitor is built on first use, so a test can reset it or prepare files before it exists.
    // The subscription is held beside it so every published field lands in `changes`.
    SystemMonitor& monitor() {
        if (!monitor_) {
            monitor_ = std::make_unique<SystemMonitor>(system.context(), timers, main);
            subscription_ =
                monitor_->changes().subscribe([this](Field field) { changes.push_back(field); });
        }
        return *monitor_;
    }
    // Lets time pass and runs what the ticks posted.
    void tick(std::chrono::milliseconds step) {
        timers.advance(step);
        main.runAll();
    }

    // Members are destroyed in reverse order, so the subscription goes first, then the monitor,
    // and only then the executor and timers the monitor was given.
    test::TestSystem system;
    test::FakeTimerService timers;
    test::ManualExecutor main;
    std::vector<Field> changes;
    std::unique_ptr<SystemMonitor> monitor_;
    ChangeSubscription subscription_;
};

TEST_F(SystemMonitorTest, StartSamplesAtOnceAndTicksPublishEveryFigure) {
    monitor().startMonitoring(2.0);

    // No processor baseline yet: no processor figure on the first sample.
    EXPECT_EQ(changes, (std::vector<Field>{Field::memoryTotal, Field::memoryUsed, Field::diskTotal,
                                           Field::diskUsed}));
    EXPECT_EQ(monitor().cpuUsage(), 0.0);
    // The total memory comes from the machine's page count, not from MemTotal. The used figure is
    // MemTotal minus MemAvailable, here (16000 − 4000) × 1024.
    EXPECT_EQ(monitor().memoryTotal(),
              static_cast<int64_t>(::sysconf(_SC_PHYS_PAGES)) * ::sysconf(_SC_PAGESIZE));
    EXPECT_EQ(monitor().memoryUsed(), 12'000 * 1024);

    struct statvfs vfs {};
    ASSERT_EQ(::statvfs(system.home().c_str(), &vfs), 0);
    EXPECT_EQ(monitor().diskTotal(), static_cast<int64_t>(vfs.f_blocks * vfs.f_frsize));
    EXPECT_GT(monitor().diskUsed(), 0);
    EXPECT_LT(monitor().diskUsed(), monitor().diskTotal());

    changes.clear();
    // Busy goes 100 → 400 and the total goes 1000 → 2000, so usage is 300 / 1000 = 0.3. Used
    // memory becomes 16000 − 8000 = 8000 kB.
    writeStat(statWith(400, 1'600));  // +300 busy of +1000 ticks
    writeMemInfo(16'000, 8'000);
    // With an interval of 2.0 seconds, nothing fires at 1999 ms, and the tick comes with the last
    // millisecond.
    tick(1999ms);
    EXPECT_TRUE(changes.empty());
    tick(1ms);
    // Every assignment is published, also of an unchanged figure (the disk).
    EXPECT_EQ(changes, (std::vector<Field>{Field::cpuUsage, Field::memoryUsed, Field::diskTotal,
                                           Field::diskUsed}));
    EXPECT_DOUBLE_EQ(monitor().cpuUsage(), 0.3);
    EXPECT_EQ(monitor().memoryUsed(), 8'000 * 1024);
}

TEST_F(SystemMonitorTest, ProcessorSamplesFollowTheBaselineRules) {
    struct Sample {
        uint64_t busy;
        uint64_t idle;
        std::optional<double> published;  // none: no processor figure published
    };
    // Every case starts from a baseline of 100 busy of 1000. 150/850 leaves the total at 1000.
    // 50/50 drops it to 100, and the next 100/100 gives +50 of +100. 50/1100 grows the total by
    // 150 while busy falls. 100/1900 adds no busy ticks, and 1100/900 adds only busy ticks.
    const struct {
        const char* name;
        std::vector<Sample> samples;  // after the first one, taken at start
    } cases[] = {
        {"equal totals publish nothing", {{150, 850, std::nullopt}}},
        {"a shrinking total publishes nothing but becomes the baseline",
         {{50, 50, std::nullopt}, {100, 100, 0.5}}},
        {"a busy sum going backwards while the total grew is clamped to 1", {{50, 1'100, 1.0}}},
        {"an idle machine", {{100, 1'900, 0.0}}},
        {"a fully busy machine", {{1'100, 900, 1.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new monitor per case takes its baseline from the stat written just before the start.
        monitor_.reset();
        writeStat(statWith(100, 900));
        monitor().startMonitoring(1.0);
        for (const Sample& sample : c.samples) {
            changes.clear();
            writeStat(statWith(sample.busy, sample.idle));
            tick(1s);
            // When the processor figure is published, it comes first, so only the front is
            // checked.
            const bool published = !changes.empty() && changes.front() == Field::cpuUsage;
            EXPECT_EQ(published, sample.published.has_value());
            if (sample.published) {
                EXPECT_DOUBLE_EQ(monitor().cpuUsage(), *sample.published);
            }
        }
    }
}

TEST_F(SystemMonitorTest, OneTimerServesEveryObserver) {
    monitor().startMonitoring(2.0);
    // Starts are counted, but the timer is created only on the first start, with 2.0 s. That is
    // why there is no tick at 1500 ms and one at 2000 ms.
    monitor().startMonitoring(1.5);  // counts, but the running timer keeps its interval
    EXPECT_EQ(timers.activeTimers(), 1u);
    changes.clear();
    tick(1500ms);
    EXPECT_TRUE(changes.empty());
    tick(500ms);
    EXPECT_FALSE(changes.empty());

    // One stop per start: the first leaves one observer and the timer, the second removes both.
    monitor().stopMonitoring();
    EXPECT_EQ(timers.activeTimers(), 1u);
    monitor().stopMonitoring();
    EXPECT_EQ(timers.activeTimers(), 0u);

    // The figures hold; further stops never count below none.
    const double cpu = monitor().cpuUsage();
    // The extra stop leaves the count at zero, so two starts and one stop leave one observer. The
    // start's immediate sample sees an unchanged stat and publishes no processor figure.
    monitor().stopMonitoring();
    monitor().startMonitoring(1.0);
    monitor().startMonitoring(1.0);
    monitor().stopMonitoring();
    EXPECT_EQ(timers.activeTimers(), 1u);
    EXPECT_EQ(monitor().cpuUsage(), cpu);
}

TEST_F(SystemMonitorTest, ARestartMeasuresAgainstTheBaselineLeftAtTheStop) {
    monitor().startMonitoring(2.0);
    monitor().stopMonitoring();

    // The baseline is still the 100 busy of 1000 from the first start. The restart samples at once
    // and republishes the memory total first.
    writeStat(statWith(600, 1'400));  // +500 busy of +1000 since the stop
    changes.clear();
    monitor().startMonitoring(1.0);
    EXPECT_EQ(changes.front(), Field::memoryTotal);  // read again
    EXPECT_DOUBLE_EQ(monitor().cpuUsage(), 0.5);

    changes.clear();
    // 600/2100 adds 0 busy of 100 ticks. The tick at 1 s shows that the restart made a new timer
    // with 1.0 s.
    writeStat(statWith(600, 1'500));
    tick(1s);  // the new timer has the new interval
    EXPECT_DOUBLE_EQ(monitor().cpuUsage(), 0.0);
}

TEST_F(SystemMonitorTest, UnreadableSourcesLeaveTheirFiguresUnchanged) {
    monitor().startMonitoring(1.0);
    writeStat(statWith(300, 1'700));
    tick(1s);
    const double cpu = monitor().cpuUsage();
    const int64_t disk = monitor().diskTotal();

    // An unreadable stat and a failing home volume are skipped. Only memory is published: 16000 −
    // 1000 = 15000 kB used.
    system.files.fail(FaultInjectingFileSystem::Operation::openForReading, procRoot() + "/stat",
                      EACCES);
    system.files.fail(FaultInjectingFileSystem::Operation::volumeStatus, system.home(), EIO);
    writeMemInfo(16'000, 1'000);
    changes.clear();
    tick(1s);
    EXPECT_EQ(changes, (std::vector<Field>{Field::memoryUsed}));
    EXPECT_EQ(monitor().cpuUsage(), cpu);
    EXPECT_EQ(monitor().diskTotal(), disk);

    // An unparsable meminfo publishes nothing and keeps the last used figure.
    test::writeFile(procRoot() + "/meminfo", "MemTotal: many kB\n");
    changes.clear();
    tick(1s);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(monitor().memoryUsed(), 15'000 * 1024);
}

TEST_F(SystemMonitorTest, DiskFiguresComeFromTheHomeVolume) {
    FixedVolumeFileSystem files;
    // Worked figures: 4096 × 1000 gives 4,096,000 total, and used is 4096 × (1000 − 400), so the
    // fourth figure is subtracted. In the second case available exceeds blocks and used is 0. In
    // the third case 2^20 × 2^50 overflows, so the total stays 4,096,000 and used is that total
    // minus 2^20 × 1.
    const struct {
        VolumeStatus volume;
        int64_t total;
        int64_t used;
    } cases[] = {
        {{4096, 1000, 500, 400}, 4'096'000, 2'457'600},  // available blocks, not free ones
        {{4096, 1000, 2000, 2000}, 4'096'000, 0},        // more available than total
        // A total that does not fit is not reported; the used space is still formed from the
        // last total.
        {{1u << 20, uint64_t{1} << 50, 0, 1}, 4'096'000, 4'096'000 - (1 << 20)},
    };
    monitor_ = std::make_unique<SystemMonitor>(system.context().withFiles(files), timers, main);
    for (const auto& c : cases) {
        files.volume = c.volume;
        // Each start samples at once and the stop only releases the timer, so each case is a
        // single sample.
        monitor_->startMonitoring(1.0);
        monitor_->stopMonitoring();
        EXPECT_EQ(monitor_->diskTotal(), c.total);
        EXPECT_EQ(monitor_->diskUsed(), c.used);
    }
}

TEST(SystemMonitorFractionTest, FractionsAreUsedOverTotalAndNotClamped) {
    const struct {
        int64_t used, total;
        double fraction;
    } cases[] = {{1, 4, 0.25}, {5, 0, 0.0}, {5, -1, 0.0}, {6, 4, 1.5}, {0, 4, 0.0}};
    // Used over total, 0 when the total is zero or negative, and no cap above 1 (6/4 = 1.5).
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SystemMonitor::usageFraction(c.used, c.total), c.fraction)
            << c.used << "/" << c.total;
}

TEST_F(SystemMonitorTest, ATickDeliveredAfterTheMonitorIsGoneDoesNothing) {
    monitor().startMonitoring(1.0);
    // Advancing only posts the sampling task. Destroying the monitor cancels its timer, and the
    // task that runs afterwards must not touch it.
    timers.advance(1s);  // the tick's sampling task is posted, not yet run
    ASSERT_EQ(main.pending(), 1u);
    monitor_.reset();
    EXPECT_EQ(timers.activeTimers(), 0u);
    main.runAll();
}

}  // namespace
}  // namespace sorvane
