// The duplicate finder screen's pages.

#include "ScreenGallery.h"
#include "support/FakeDuplicateFinder.h"
#include "support/RecordingScreenHost.h"
#include "support/WindowTestKit.h"
#include "ui/duplicates/DuplicateFinderScreen.h"

namespace sorvane::ui::gallery {
namespace {

struct Fixture {
    test::WindowTestKit kit;
    std::shared_ptr<test::FakeDuplicateFinder> finder =
        std::make_shared<test::FakeDuplicateFinder>();
    test::RecordingScreenHost host;
};

// Builds one duplicate entry at `url` with the given byte size; when `dated` is false,
// `modifiedAt` is left at its default, so the page can show a file without a modification time.
DuplicateFile file(const std::string& url, int64_t size, bool dated) {
    DuplicateFile f;
    f.url = url;
    f.size = size;
    if (dated) f.modifiedAt = dateFromUnixSeconds(1'760'000'000);
    return f;
}

// Builds a scan of `groups` groups over 12,480 inspected files; `groups` of 0 gives a result with
// no groups at all. Group g reuses name g % 5 and gives every copy the size (g + 1) * 1,450,000,
// so group 2 holds copies of 4,350,000 bytes each.
DuplicateScanResult sampleResult(int groups, bool skipped) {
    DuplicateScanResult result;
    result.folder = "/home/alex/Documents";
    result.filesInspected = 12'480;
    const char* names[] = {"Quarterly report final final version for review.pdf", "IMG_2041.HEIC",
                           "presentation.key", "notes.txt", "song.m4a"};
    for (int g = 0; g < groups; ++g) {
        DuplicateGroup group{"digest" + std::to_string(g), {}};
        // Group 0 always has four copies; later groups have three when g is odd and two when it is
        // even: g = 1 gives 2 + 1 = 3, g = 2 gives 2 + 0 = 2.
        const int count = g == 0 ? 4 : 2 + g % 2;
        for (int i = 0; i < count; ++i) {
            // The first copy sits in the scanned folder and each later one in a numbered backup
            // folder, so rows get paths of very different lengths.
            const std::string folder =
                i == 0 ? "/home/alex/Documents"
                       : "/home/alex/Documents/Backups/Old copies " + std::to_string(i);
            // `i != 1` leaves the second copy of each group undated, so every group mixes dated
            // and undated files.
            group.files.push_back(file(folder + "/" + names[g % 5], (g + 1) * 1'450'000, i != 1));
        }
        result.groups.push_back(group);
    }
    // One skipped entry carries a message and the other `std::nullopt`, so the skipped list shows
    // both forms.
    if (skipped) {
        result.skippedFiles = {
            {"/home/alex/Documents/private", DuplicateSkipReason::inaccessible,
             std::string("Permission denied")},
            {"/home/alex/Documents/link", DuplicateSkipReason::symbolicLink, std::nullopt}};
    }
    return result;
}

// Builds the screen around a fresh fixture, then lets `stage` drive the view model and fake finder
// into one state before the widget is returned. The fixture is handed to the scope, so it stays
// alive as long as the page.
QWidget* duplicates(GalleryScope& scope,
                    const std::function<void(Fixture&, DuplicateFinderViewModel&)>& stage) {
    auto& fixture = scope.keep(std::make_unique<Fixture>());
    auto* screen = new DuplicateFinderScreen(
        fixture.host,
        std::make_unique<DuplicateFinderViewModel>(fixture.kit.desktop.services(), fixture.finder));
    // The view model was moved into the screen, so staging reaches it through
    // `screen->viewModel()`.
    stage(fixture, screen->viewModel());
    return screen;
}

const ScreenPages duplicatesPages([] {
    return std::vector<ScreenPage>{
        {QStringLiteral("duplicates-idle"),
         [](GalleryScope& scope) { return duplicates(scope, [](Fixture&, auto&) {}); }},
        {QStringLiteral("duplicates-scanning"),
         [](GalleryScope& scope) {
             return duplicates(scope, [](Fixture& f, DuplicateFinderViewModel& vm) {
                 // A scan is started first, so the progress report has a running scan to describe:
                 // the hashing phase, with 424 of 1,210 files hashed.
                 vm.startScan("/home/alex/Documents");
                 DuplicateScanProgress progress;
                 progress.phase = DuplicateScanProgress::Phase::hashing;
                 progress.filesInspected = 12'480;
                 progress.filesToHash = 1'210;
                 progress.filesHashed = 424;
                 progress.bytesHashed = 1'830'000'000;
                 progress.currentURL =
                     "/home/alex/Documents/Projects/2024/Design review/"
                     "mockups-final-approved-v7.sketch";
                 f.finder->report(0, progress);
             });
         }},
        {QStringLiteral("duplicates-failed"),
         [](GalleryScope& scope) {
             return duplicates(scope, [](Fixture& f, DuplicateFinderViewModel& vm) {
                 vm.startScan("/home/alex/Applications/Editor.app");
                 // Finishing the scan with an error instead of a result gives the failed page.
                 f.finder->scans.finish(
                     0, DuplicateFinderError::invalidFolder("/home/alex/Applications/Editor.app"));
             });
         }},
        {QStringLiteral("duplicates-empty"),
         [](GalleryScope& scope) {
             return duplicates(scope, [](Fixture& f, DuplicateFinderViewModel& vm) {
                 vm.startScan("/home/alex/Documents");
                 DuplicateScanResult result = sampleResult(0, false);
                 // The result has no groups but still has a non-zero count of inspected files, so
                 // the empty page has a number to report.
                 result.filesInspected = 1234;
                 f.finder->scans.finish(0, result);
             });
         }},
        {QStringLiteral("duplicates-results"),
         [](GalleryScope& scope) {
             return duplicates(scope, [](Fixture& f, DuplicateFinderViewModel& vm) {
                 vm.startScan("/home/alex/Documents");
                 f.finder->scans.finish(0, sampleResult(5, true));
                 // The selections are made after `finish`, once the result they refer to has
                 // arrived.
                 vm.setFileSelected(0, 1, true);
                 vm.setFileSelected(0, 2, true);
             });
         }},
        {QStringLiteral("duplicates-results-nothing-selected"),
         [](GalleryScope& scope) {
             return duplicates(scope, [](Fixture& f, DuplicateFinderViewModel& vm) {
                 vm.startScan("/home/alex/Documents");
                 f.finder->scans.finish(0, sampleResult(2, true));
                 // Called once, after a result built with skipped files, so there is a skipped
                 // list to expand.
                 vm.toggleSkippedExpansion();
             });
         }},
    };
});

}  // namespace
}  // namespace sorvane::ui::gallery
