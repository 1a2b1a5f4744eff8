// The space explorer screen in each of its states.

#include "ScreenGallery.h"
#include "support/FakeStorageMeasurement.h"
#include "support/RecordingScreenHost.h"
#include "support/WindowTestKit.h"
#include "ui/design/AnimationClock.h"
#include "ui/explorer/SpaceExplorerScreen.h"

namespace sorvane::ui::gallery {
namespace {

using Kind = StorageEntry::Kind;

// Kept in the gallery scope, so the kit, the host and the fake engine handed to the screen and its
// view model live as long as the page.
struct Explorer {
    test::WindowTestKit kit;
    test::RecordingScreenHost host;
    std::shared_ptr<test::FakeStorageMeasurement> engine =
        std::make_shared<test::FakeStorageMeasurement>();
};

constexpr const char* kFolder = "/Users/tester/Projects";
// A long path used only by the deep-path page, with the same entries as `kFolder`.
constexpr const char* kDeepFolder =
    "/Users/tester/Library/Application Support/Example Studio/Projects/Client Archive 2024/"
    "Quarterly Reports/Final Versions/Exports/High Resolution";

// Seven sample entries under `root`. The complete page removes "Locked" and zeroes the skipped
// count of "Design Assets". Those two entries are the only difference between the complete page
// and the partial page.
std::vector<StorageEntry> entries(const std::string& root) {
    return {
        {root + "/Videos", Kind::directory, 18'400'000'000, 212, 14, 0, 0},
        {root + "/Design Assets", Kind::directory, 6'250'000'000, 4821, 310, 0, 3},
        {root + "/Tool.app", Kind::package, 812'000'000, 1402, 96, 0, 0},
        {root + "/backup-2024-11-30-with-a-rather-long-name-that-will-not-fit-on-one-line.tar",
         Kind::file, 420'000'000, 1, 0, 0, 0},
        {root + "/Locked", Kind::directory, 4096, 0, 1, 1, 0},
        {root + "/Empty", Kind::directory, 4096, 0, 1, 0, 0},
        {root + "/notes.txt", Kind::file, 8192, 1, 0, 0, 0},
    };
}

// Sums the totals from the entries, so the header always agrees with the rows. For the full list,
// the allocated total is 25,882,000,000 + 4,096 + 4,096 + 8,192 = 25,882,016,384 bytes, and the
// file count is 212 + 4,821 + 1,402 + 1 + 1 = 6,437.
StorageScanResult result(const std::string& root, std::vector<StorageEntry> items) {
    // Every total starts at zero before the loop adds each entry to it; an empty list leaves all
    // of them at zero.
    StorageScanResult r{root, std::move(items), 0, 0, 0, 0, 0};
    for (const StorageEntry& e : r.entries) {
        r.totalAllocatedSize += e.allocatedSize;
        r.fileCount += e.fileCount;
        r.directoryCount += e.directoryCount;
        r.inaccessibleCount += e.inaccessibleCount;
        r.skippedCount += e.skippedCount;
    }
    return r;
}

// The screen after `folder` was chosen and `then` ran on the fake explorer.
QWidget* explorer(GalleryScope& scope, const char* folder,
                  const std::function<void(test::FakeStorageMeasurement&)>& then) {
    auto& e = scope.keep(std::make_unique<Explorer>());
    auto* screen = new SpaceExplorerScreen(
        e.host, std::make_unique<SpaceExplorerViewModel>(e.engine, e.kit.desktop.services(),
                                                         e.kit.state.system.home()));
    // A null folder leaves the screen idle. No folder is chosen and `then` is never called, which
    // is why the idle page can pass an empty function.
    if (folder) {
        screen->viewModel().chooseFolder();
        // The chooser's answer is given after `chooseFolder` asked for it, and `then` runs only
        // after that, so the fake engine has a measurement to report on.
        e.kit.desktop.folderChooser.answer({folder});
        then(*e.engine);
    }
    return screen;
}

const ScreenPages explorerPages([] {
    return std::vector<ScreenPage>{
        {QStringLiteral("explorer-idle"),
         [](GalleryScope& scope) { return explorer(scope, nullptr, {}); }},
        {QStringLiteral("explorer-measuring"),
         [](GalleryScope& scope) {
             return explorer(scope, kFolder, [](test::FakeStorageMeasurement& engine) {
                 engine.report(0, {kFolder, std::string(kFolder) + "/Videos/2023/holiday.mov",
                                   2'340'000'000, 1408, 2, 1});
                 // The card takes the report at the next frame.
                 AnimationClock::shared().advance(0);
             });
         }},
        {QStringLiteral("explorer-complete"),
         [](GalleryScope& scope) {
             return explorer(scope, kFolder, [](test::FakeStorageMeasurement& engine) {
                 std::vector<StorageEntry> clean = entries(kFolder);
                 // Index 4 is "Locked", the only entry with an inaccessible item. Together with
                 // clearing the skipped count of "Design Assets" (index 1), this leaves nothing
                 // unmeasured.
                 clean.erase(clean.begin() + 4);
                 clean[1].skippedCount = 0;
                 engine.finish(0, result(kFolder, clean));
             });
         }},
        {QStringLiteral("explorer-partial"),
         [](GalleryScope& scope) {
             return explorer(scope, kFolder, [](test::FakeStorageMeasurement& engine) {
                 // The list is left unmodified, so the inaccessible and skipped entries remain.
                 engine.finish(0, result(kFolder, entries(kFolder)));
             });
         }},
        {QStringLiteral("explorer-empty"),
         [](GalleryScope& scope) {
             return explorer(scope, kFolder, [](test::FakeStorageMeasurement& engine) {
                 // An empty entry list gives a result whose totals are all zero.
                 engine.finish(0, result(kFolder, {}));
             });
         }},
        {QStringLiteral("explorer-stopped"),
         [](GalleryScope& scope) {
             // Nothing is reported or finished, so the cancel below meets a measurement that is
             // still running.
             auto* page = explorer(scope, kFolder, [](test::FakeStorageMeasurement&) {});
             // The cast holds because `explorer` always returns a `SpaceExplorerScreen`.
             static_cast<SpaceExplorerScreen*>(page)->viewModel().cancelScan();
             return page;
         }},
        {QStringLiteral("explorer-failed"),
         [](GalleryScope& scope) {
             return explorer(scope, kFolder, [](test::FakeStorageMeasurement& engine) {
                 engine.finish(
                     0, StorageExplorerError(StorageExplorerError::Kind::unavailable, kFolder));
             });
         }},
        {QStringLiteral("explorer-deep-path"),
         [](GalleryScope& scope) {
             return explorer(scope, kDeepFolder, [](test::FakeStorageMeasurement& engine) {
                 // The same seven entries, rebuilt under the long path so that every row path is
                 // long too.
                 engine.finish(0, result(kDeepFolder, entries(kDeepFolder)));
             });
         }},
    };
});

}  // namespace
}  // namespace sorvane::ui::gallery
