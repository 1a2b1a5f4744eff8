#pragma once

#include <functional>
#include <memory>

#include "state/AppState.h"
#include "support/FakeAppFileTrasher.h"
#include "support/FakeCleanupService.h"
#include "support/FakeRelatedFileSearch.h"
#include "support/FakeScanService.h"
#include "support/ManualScheduling.h"
#include "support/RecordingDesktop.h"
#include "support/ScriptedAccessProbe.h"
#include "support/ScriptedInstalledApps.h"
#include "support/TestSystem.h"

namespace sorvane::test {

// Everything a state container or a screen's view model needs, as fakes the test drives: a test
// system (temporary home, in-memory settings with a write counter, manual clock, capturing log),
// a manual main queue and a manual background executor, a fake timer service, engines that hold
// their completions, a scripted access probe and installed-application list, and a recording
// notifier and feedback, the uninstaller's search folders, a Trash step that holds its requests,
// the channel of uninstall requests from outside the window and a recorder of the addresses it
// opens.
// Nothing runs until the test says so; no threads, no sleeps.
//
// A turn of the main thread is mainQueue.runOne(); settle() runs background work and main turns
// until both are empty (held engine requests stay held).
class StateTestKit {
public:
    StateServices services() {
        return StateServices{
            system.context(),
            mainQueue,
            background,
            timers,
            scanner,
            cleaner,
            relatedFiles,
            accessProbe,
            installedApps,
            notifier,
            feedback,
            [this] { return locations(); },
            trasher,
            uninstallRequests,
            [this](const std::string& address) { openedAddresses.push_back(address); }};
    }
    std::unique_ptr<AppState> makeState(bool startServices = false) {
        return std::make_unique<AppState>(services(), startServices);
    }
    void settle() {
        while (background.runAll() + mainQueue.runAll() > 0) {
        }
    }

    TestSystem system;
    ManualExecutor mainQueue;
    ManualExecutor background;
    FakeTimerService timers;
    FakeScanService scanner;
    FakeCleanupService cleaner;
    FakeRelatedFileSearch relatedFiles;
    ScriptedAccessProbe accessProbe;
    ScriptedInstalledApps installedApps;
    RecordingNotifier notifier;
    RecordingFeedback feedback;
    // The search folders the container gets (read at each search): by default those of the
    // test's home; a test points them at fixtures.
    std::function<Locations()> locations = [this] { return Locations(system.context()); };
    FakeAppFileTrasher trasher;
    ExternalUninstallCenter uninstallRequests;
    // The addresses the container handed to the desktop to open.
    std::vector<std::string> openedAddresses;
};

// A scanned item with a fresh id, named after the last component of its path.
inline CleanableItem scannedItem(const std::string& path, int64_t size,
                                 CleaningCategory category = CleaningCategory::userCache,
                                 bool isSelected = true) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return CleanableItem::make(std::move(name), path, size, category, isSelected);
}

}  // namespace sorvane::test
