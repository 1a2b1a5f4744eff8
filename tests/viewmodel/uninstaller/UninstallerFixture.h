#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/FakeFileSizes.h"
#include "support/WindowTestKit.h"

namespace sorvane::test {

inline InstalledApp installedApp(std::string name, std::string bundleIdentifier,
                                 std::string path = {}, int64_t size = 0) {
    InstalledApp app;
    app.id = Uuid::generate();
    app.appName = std::move(name);
    app.bundleIdentifier = std::move(bundleIdentifier);
    app.path = path.empty() ? "/Applications/" + app.appName + ".app" : std::move(path);
    app.size = size;
    return app;
}

// The window kit with its state container made, and file sizes the test hands out.
struct UninstallerFixture {
    UninstallerFixture() { kit.state.accessProbe.answer(true); }

    AppState& state() { return kit.services().appState(); }
    RecordingAlerts& alerts() { return kit.desktop.alerts; }
    // The installed applications, loaded.
    void install(std::vector<InstalledApp> apps) {
        kit.state.installedApps.setApps(std::move(apps));
        state().loadInstalledApps();
        kit.settle();
    }
    // The newest related-file search ends with `found`.
    void finishSearch(std::set<std::string> found) {
        kit.state.relatedFiles.searches.finish(kit.state.relatedFiles.searches.last(),
                                               std::move(found));
        kit.settle();
    }
    // The newest Trash step ends.
    void finishTrash(AppFileTrashResult result) {
        kit.state.trasher.requests.finish(kit.state.trasher.requests.last(), std::move(result));
        kit.settle();
    }

    WindowTestKit kit;
    std::shared_ptr<FakeFileSizes> sizes = std::make_shared<FakeFileSizes>();
};

}  // namespace sorvane::test
