// The state container over the real engines, a real thread pool and the Qt event loop: a whole
// scan of the default categories gives what the command-line mode of the real executable reports
// for the same home.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QEventLoop>
#include <QTimer>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "cleanup/CleaningEngine.h"
#include "core/AppInfoFetcher.h"
#include "core/FullDiskAccessManager.h"
#include "core/ScanEngine.h"
#include "state/AppState.h"
#include "state/DefaultAppFileTrasher.h"
#include "state/EngineAccessProbe.h"
#include "state/EngineCleanupService.h"
#include "state/EngineInstalledApps.h"
#include "state/EngineScanService.h"
#include "state/MainThreadExecutor.h"
#include "state/QtTimerService.h"
#include "state/ThreadPoolExecutor.h"
#include "support/FakeRelatedFileSearch.h"
#include "support/FileTimes.h"
#include "support/ProcessEnvironment.h"
#include "support/QtApplication.h"
#include "support/RecordingDesktop.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

struct Row {
    int64_t items = 0;
    int64_t bytes = 0;
    friend bool operator==(const Row&, const Row&) = default;
};
using Rows = std::map<std::string, Row>;

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.items << " items, " << row.bytes << " bytes";
}

// The fixture's view of the machine: "<tmp>/systmp" stands for the system's /tmp, and the home
// and settings lie inside it, so that the command line, run with that folder mounted on /tmp,
// sees the same tree at "/tmp/h/...".
struct Fixture {
    Fixture() {
        test::makeDirs(home());
        test::makeDirs(systemTmp() + "/h/config");
        test::makeDirs(systemTmp() + "/h/data");
    }
    std::string systemTmp() const { return dir.path() + "/systmp"; }
    std::string home() const { return systemTmp() + "/h/home"; }
    // A path where no tool exists, for every tool the scans might start.
    std::string missing(const std::string& name) const { return dir.path() + "/none/" + name; }

    void populate() const {
        const std::string h = home();
        test::writeFileOfSize(h + "/Library/Logs/helper.log", 3000);
        test::writeFileOfSize(h + "/Library/Caches/com.example.browser/data", 200000);
        test::writeFileOfSize(h + "/.cache/pip/wheels/w.whl", 6000);
        test::writeFileOfSize(h + "/Library/HTTPStorages/com.example.browser/storage", 4000);
        test::writeFileOfSize(h + "/.ollama/logs/server.log", 3000);
        test::writeFileOfSize(h + "/Library/Mail Downloads/ABC-123/invoice.pdf", 300000);
        test::writeFileOfSize(h + "/.Trash/old.zip", 120000);
        test::writeFileOfSize(h + "/.Trash/Old Project/a.txt", 5000);
        test::writeFileOfSize(h + "/Library/Developer/Xcode/DerivedData/App-abc/x.o", 50000);
        test::writeFileOfSize(h + "/Library/Caches/Homebrew/downloads/pkg.tar.gz", 50000);
        test::writeFileOfSize(h + "/.npm/_cacache/content-v2/blob", 40000);
        test::writeFileOfSize(h + "/.docker/buildx/cache/layer.tar", 25000);
        // Old times on a file made a moment ago (as a copy keeps them): it is not idle.
        test::writeFileOfSize(systemTmp() + "/leftover.bin", 9000);
        test::setTreeTimes(systemTmp() + "/leftover.bin", dateFromUnixSeconds(1577836800).value());
        // Large by its length, while it occupies nothing.
        test::writeFile(h + "/Downloads/big.iso", "");
        std::filesystem::resize_file(h + "/Downloads/big.iso", 150'000'000);
    }

    test::TempDir dir;
};

bool mountNamespacesPermitted() {
    ProcessRequest probe;
    probe.executable = "/usr/bin/unshare";
    probe.arguments = {"--mount", "--propagation", "private", "/bin/true"};
    return ::geteuid() == 0 && test::realProcessRunner().run(probe).exitedWith(0);
}

// Runs `sorvane scan --json` in a private mount namespace where the fixture's folder is /tmp and
// the machine's own tool folders are hidden.
ProcessResult runCommandLineScan(const Fixture& fixture) {
    ProcessRequest request;
    request.executable = "/usr/bin/unshare";
    request.arguments = {"--mount",
                         "--propagation",
                         "private",
                         "/bin/sh",
                         "-c",
                         "set -e\n"
                         // Opened first: the mount may hide the executable's own folder.
                         "exec 3< \"$2\"\n"
                         "mount --bind \"$1\" /tmp\n"
                         "for dir in /usr/local/bin /opt/homebrew; do\n"
                         "  if [ -d \"$dir\" ]; then\n"
                         "    mount -t tmpfs -o ro,mode=0755 sorvane-hidden \"$dir\"\n"
                         "  fi\n"
                         "done\n"
                         "exec /proc/self/fd/3 scan --json\n",
                         "sh",
                         fixture.systemTmp(),
                         SORVANE_EXECUTABLE};
    request.inheritEnvironment = false;
    request.environment = {{"PATH", "/usr/bin:/bin:/usr/sbin:/sbin"},
                           {"HOME", "/tmp/h/home"},
                           {"XDG_CONFIG_HOME", "/tmp/h/config"},
                           {"XDG_DATA_HOME", "/tmp/h/data"},
                           {"LANG", "C.UTF-8"}};
    request.timeout = std::chrono::minutes(3);
    return test::realProcessRunner().run(request);
}

Rows rowsOfJson(const std::string& text) {
    Rows rows;
    for (const nlohmann::json& row : nlohmann::json::parse(text)) {
        rows[row.at("category").get<std::string>()] =
            Row{row.at("items").get<int64_t>(), row.at("bytes").get<int64_t>()};
    }
    return rows;
}

TEST(StateIntegrationTest, AWholeScanEqualsTheCommandLineScanOfTheSameHome) {
    if (!mountNamespacesPermitted()) GTEST_SKIP() << "mount namespaces are not permitted here";
    test::coreApplication();
    Fixture fixture;
    fixture.populate();

    MemoryDefaults defaults;
    test::CapturingLog log;
    test::ScriptedProcessRunner noTools;  // starts nothing; every request is recorded

    SystemPaths paths;
    paths.directoryRoots.tmp = fixture.systemTmp();
    paths.cacheTools.brewExecutables = {fixture.missing("brew")};
    paths.cacheTools.nodeToolFolders = {fixture.missing("bin")};
    paths.cacheTools.dockerExecutables = {fixture.missing("docker")};
    paths.developerTools = {fixture.missing("xcode-select"), fixture.missing("xcrun"),
                            fixture.missing("tmutil"), fixture.missing("diskutil")};
    const SystemContext system(
        SystemContext::Folders{fixture.home(), fixture.systemTmp() + "/h/config",
                               fixture.systemTmp(), fixture.systemTmp() + "/h/data", ""},
        paths, {"en"}, defaults, systemClock(), log, noTools, posixFileSystem());

    ScanEngine scanEngine(system);
    CleaningEngine cleaningEngine(system);
    FullDiskAccessManager accessManager(system);
    AppInfoFetcher appFetcher(system);

    MainThreadExecutor mainQueue;
    ThreadPoolExecutor pool(4);
    QtTimerService timers;
    EngineScanService scanner(scanEngine, pool, mainQueue);
    EngineCleanupService cleaner(cleaningEngine, pool, mainQueue);
    EngineAccessProbe accessProbe(accessManager);
    EngineInstalledApps installedApps(appFetcher);
    test::FakeRelatedFileSearch relatedFiles;
    test::RecordingNotifier notifier;
    test::RecordingFeedback feedback;
    ExternalUninstallCenter uninstallRequests;

    {
        DefaultAppFileTrasher trasher(system, accessProbe, pool);
        AppState state(StateServices{system, mainQueue, pool, timers, scanner, cleaner,
                                     relatedFiles, accessProbe, installedApps, notifier, feedback,
                                     [&system] { return Locations(system); }, trasher,
                                     uninstallRequests, [](const std::string&) {}},
                       false);
        QEventLoop loop;
        bool timedOut = false;
        QObject::connect(&state, &AppState::scanStateChanged, &loop, [&] {
            if (std::holds_alternative<ScanStateCompleted>(state.scanState())) loop.quit();
        });
        QTimer::singleShot(std::chrono::minutes(3), &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        state.startScan(defaultScanCategories(), true);
        loop.exec();
        ASSERT_FALSE(timedOut);

        Rows inProcess;
        for (CleaningCategory category : defaultScanCategories()) {
            const CategoryResult& result = state.categoryResults().at(category);
            inProcess[displayName(category)] =
                Row{static_cast<int64_t>(result.items.size()), result.totalSize};
        }
        // Tools are asked for only at the missing paths; the scripted runner starts nothing.
        for (const ProcessRequest& request : noTools.requests()) {
            EXPECT_TRUE(request.executable.starts_with(fixture.missing(""))) << request.executable;
        }
        EXPECT_GT(state.totalJunkSize(), 0);
        // The user's log alone: the leftover of /tmp was just made and the folder holding the fresh
        // home is in use.
        EXPECT_EQ(inProcess.at("System Junk").items, 1);

        const ProcessResult commandLine = runCommandLineScan(fixture);
        ASSERT_TRUE(commandLine.exitedWith(0)) << commandLine.standardError;
        EXPECT_EQ(commandLine.standardError, "");
        EXPECT_EQ(rowsOfJson(commandLine.standardOutput), inProcess);
    }
}

}  // namespace
}  // namespace sorvane
