// The application updates screen's pages.

#include <chrono>

#include "ScreenGallery.h"
#include "support/FakeCaskUpdates.h"
#include "support/RecordingScreenHost.h"
#include "support/WindowTestKit.h"
#include "ui/updates/UpdatesScreen.h"

namespace sorvane::ui::gallery {
namespace {

using namespace std::chrono_literals;

ManagedAppUpdate update(const char* token, std::vector<std::string> installed, const char* current,
                        bool pinned = false) {
    return {token, std::move(installed), current, pinned};
}

std::vector<ManagedAppUpdate> someUpdates() {
    return {
        update("photo-viewer", {"3.2.1"}, "3.3.0"),
        update("web-browser@beta", {"121.0b4", "121.0b5"}, "122.0b1"),
        update("a-very-long-cask-name-for-a-tool-with-many-words", {"1.0.0"}, "2024.11.27-rc.3"),
        update("pinned-editor", {"5.0"}, "6.1", true),
        update("term2", {"3.4"}, "3.5"),
    };
}

std::map<std::string, InstalledCaskPresentation> somePresentations() {
    return {
        {"photo-viewer", {"Photo Viewer", "/Applications/Photo Viewer.app", std::nullopt, true}},
        {"pinned-editor", {"Pinned Editor", std::nullopt, std::nullopt, false}},
    };
}

enum class Stage { missing, firstCheck, checking, list, upgrading, failure, upToDate };

// Builds the updates screen and drives it to the given stage; the stages share one path in order,
// so each later stage first repeats every earlier step and then returns at its own point.
QWidget* updates(GalleryScope& scope, Stage stage) {
    auto& kit = scope.keep(std::make_unique<test::WindowTestKit>());
    auto& host = scope.keep(std::make_unique<test::RecordingScreenHost>());
    auto fake = std::make_shared<test::FakeUpdater>();
    // Only the missing stage reports Homebrew as absent; every other stage has it installed.
    fake->brewInstalled = stage != Stage::missing;
    auto* screen = new UpdatesScreen(
        host, std::make_unique<UpdatesViewModel>(
                  kit.services().appState(), kit.services().context().clock(),
                  kit.services().timers(), kit.desktop.services(), kit.services().outlivingWork(),
                  std::make_unique<test::FakeCaskUpdates>(fake)));
    // The scope holds its own copy of the shared pointer, so the fake stays alive as long as the
    // scope keeps the screen.
    scope.keep(std::make_unique<std::shared_ptr<test::FakeUpdater>>(fake));
    UpdatesViewModel& viewModel = screen->viewModel();
    // Check times are set relative to the kit's clock: the up-to-date page finishes 5 minutes
    // before now, the list 1 minute before.
    const Date now = kit.state.system.clock.now();
    // Missing and first-check differ only in brewInstalled; neither starts a check.
    if (stage == Stage::missing || stage == Stage::firstCheck) return screen;
    viewModel.startUpdateCheck();
    if (stage == Stage::checking) return screen;
    // Finishes the check with no updates, then sets a status message and notifies that field so
    // the view model sees it.
    if (stage == Stage::upToDate) {
        fake->finishCheck({}, now - 5min);
        fake->state.statusMessage = "Homebrew updated the 2 selected apps.";
        fake->changes.notify(ApplicationUpdater::Field::statusMessage);
        return screen;
    }
    // Five updates with presentations for two of them; two entries are then selected, and this
    // selection carries into the upgrade stages.
    fake->finishCheck(someUpdates(), now - 1min, somePresentations());
    viewModel.setSelected("photo-viewer", true);
    viewModel.setSelected("term2", true);
    if (stage == Stage::list) return screen;
    viewModel.requestUpgrade();
    // Answers the desktop alert with choice 1; the upgrading page stops here, with the upgrade not
    // yet finished.
    kit.desktop.alerts.answer(1);
    if (stage == Stage::failure) {
        fake->failUpgrade(
            "Error: Download failed on Cask 'term2' with message: Download failed: "
            "https://example.com/term2-3.5.zip\ncurl: (22) The requested URL returned error: 404");
    }
    return screen;
}

const ScreenPages updatesPages([] {
    // Each page captures its stage by value and builds a fresh screen in whatever scope it is
    // given.
    const auto page = [](const char* name, Stage stage) {
        return ScreenPage{QString::fromLatin1(name),
                          [stage](GalleryScope& scope) { return updates(scope, stage); }};
    };
    return std::vector<ScreenPage>{
        page("updates-homebrew-missing", Stage::missing),
        page("updates-first-check", Stage::firstCheck),
        page("updates-checking", Stage::checking),
        page("updates-list", Stage::list),
        page("updates-upgrading", Stage::upgrading),
        page("updates-failure", Stage::failure),
        page("updates-up-to-date", Stage::upToDate),
    };
});

}  // namespace
}  // namespace sorvane::ui::gallery
