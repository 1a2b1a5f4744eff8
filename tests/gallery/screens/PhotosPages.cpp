// The similar-photos screen's pages.

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "ScreenGallery.h"
#include "support/FakeSimilarPhotoFinder.h"
#include "support/RecordingScreenHost.h"
#include "support/WindowTestKit.h"
#include "ui/photos/SimilarPhotosScreen.h"

namespace sorvane::ui::gallery {
namespace {

// Kept in the gallery scope, so the kit, the host and the shared fake finder given to the screen
// live as long as the page.
struct Fixture {
    test::WindowTestKit kit;
    std::shared_ptr<test::FakeSimilarPhotoFinder> finder =
        std::make_shared<test::FakeSimilarPhotoFinder>();
    test::RecordingScreenHost host;
};

// A small JPEG of a sky over a field, a little different each time.
std::vector<uint8_t> thumbnail(int variant) {
    QImage image(240, 180, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 240, 110 + variant * 6, QColor(120 + variant * 20, 170, 230));
    painter.fillRect(0, 110 + variant * 6, 240, 80, QColor(90, 150 - variant * 10, 70));
    painter.setBrush(QColor(250, 220, 120));
    painter.drawEllipse(QPoint(60 + variant * 30, 50), 22, 22);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes into `bytes` and must be open for writing before `save`. The encoded bytes
    // are then copied into the returned vector.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return {bytes.begin(), bytes.end()};
}

// The counts are fixed. Without groups, the result has no skipped items and returns at once, which
// gives the empty page. With groups, the first group holds four photos at similarity 0.965 and the
// second holds two at 0.865.
SimilarPhotoScanResult sampleResult(bool withGroups) {
    SimilarPhotoScanResult result;
    result.folder = "/home/alex/Pictures/Holiday 2025";
    result.entriesVisited = 812;
    result.candidatesFound = 240;
    result.photosAnalyzed = 236;
    result.skippedItems = withGroups ? 4 : 0;
    if (!withGroups) return result;
    const char* names[] = {"IMG_2041.jpg", "IMG_2042.jpg", "IMG_2043 (edited and exported).jpg",
                           "IMG_2044.jpg"};
    for (int g = 0; g < 2; ++g) {
        SimilarPhotoGroup group;
        group.similarity = g == 0 ? 0.965 : 0.865;
        // The second group reuses the first two names and thumbnails. Sizes grow by 180,000 per
        // index, so the third photo is 2,400,000 + 360,000 = 2,760,000 bytes.
        for (int i = 0; i < (g == 0 ? 4 : 2); ++i) {
            SimilarPhoto photo;
            photo.url = result.folder + "/" + names[i];
            photo.size = 2'400'000 + i * 180'000;
            photo.pixelWidth = 4032;
            photo.pixelHeight = 3024;
            // The third photo of the first group has a thumbnail that does not decode.
            photo.thumbnailData =
                g == 0 && i == 2 ? std::vector<uint8_t>{0xFF, 0xD8, 0x00} : thumbnail(i);
            group.photos.push_back(photo);
        }
        result.groups.push_back(group);
    }
    return result;
}

// Builds the screen around a fresh fixture and lets `stage` drive the view model and fake finder
// into one state. The fixture is handed to the scope, so it outlives this call.
QWidget* photos(GalleryScope& scope,
                const std::function<void(Fixture&, SimilarPhotosViewModel&)>& stage) {
    auto& fixture = scope.keep(std::make_unique<Fixture>());
    auto* screen = new SimilarPhotosScreen(
        fixture.host,
        std::make_unique<SimilarPhotosViewModel>(fixture.kit.desktop.services(), fixture.finder));
    stage(fixture, screen->viewModel());
    return screen;
}

const ScreenPages photosPages([] {
    return std::vector<ScreenPage>{
        {QStringLiteral("photos-idle"),
         [](GalleryScope& scope) { return photos(scope, [](Fixture&, auto&) {}); }},
        {QStringLiteral("photos-scanning"),
         [](GalleryScope& scope) {
             return photos(scope, [](Fixture& f, SimilarPhotosViewModel& vm) {
                 // The scan is started first, so the progress report has a running scan to
                 // describe: 97 of the 240 candidates analyzed.
                 vm.scan("/home/alex/Pictures/Holiday 2025");
                 SimilarPhotoScanProgress progress;
                 progress.phase = SimilarPhotoScanProgress::Phase::analyzing;
                 progress.entriesVisited = 812;
                 progress.candidatesFound = 240;
                 progress.photosAnalyzed = 97;
                 progress.currentURL = "/home/alex/Pictures/Holiday 2025/IMG_2041.jpg";
                 f.finder->report(0, progress);
             });
         }},
        {QStringLiteral("photos-results"),
         [](GalleryScope& scope) {
             return photos(scope, [](Fixture& f, SimilarPhotosViewModel& vm) {
                 vm.scan("/home/alex/Pictures/Holiday 2025");
                 f.finder->scans.finish(0, sampleResult(true));
             });
         }},
        {QStringLiteral("photos-empty"),
         [](GalleryScope& scope) {
             return photos(scope, [](Fixture& f, SimilarPhotosViewModel& vm) {
                 vm.scan("/home/alex/Pictures/Holiday 2025");
                 f.finder->scans.finish(0, sampleResult(false));
             });
         }},
        {QStringLiteral("photos-stopped"),
         [](GalleryScope& scope) {
             return photos(scope, [](Fixture&, SimilarPhotosViewModel& vm) {
                 // The scan is cancelled straight away, and the fake finder is never asked to
                 // finish it.
                 vm.scan("/home/alex/Pictures/Holiday 2025");
                 vm.cancelScan();
             });
         }},
        {QStringLiteral("photos-failed"),
         [](GalleryScope& scope) {
             return photos(scope, [](Fixture& f, SimilarPhotosViewModel& vm) {
                 vm.scan("/home/alex/Library/Photos.photoslibrary");
                 // Finishing with an error instead of a result gives the failed page.
                 f.finder->scans.finish(0, SimilarPhotoFinderError::invalidFolder(
                                               "/home/alex/Library/Photos.photoslibrary"));
             });
         }},
    };
});

}  // namespace
}  // namespace sorvane::ui::gallery
