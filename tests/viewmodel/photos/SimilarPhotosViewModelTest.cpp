/*
 * Tests the similar-photos screen at two levels: free presenter functions that turn finder data
 * into display texts, and the view model that drives a scan through a fake finder. The fixture
 * builds the view model over the test kit's desktop services and a shared fake finder, whose scans
 * are addressed by index in start order. A test reports progress or finishes a scan by that index,
 * so it can deliver to a run that is no longer current and check that the delivery is ignored. One
 * engine test swaps in the real finder, run through the kit's pool and main queue, and waits with
 * settle.
 */
#include "viewmodel/photos/SimilarPhotosViewModel.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "support/FakeSimilarPhotoFinder.h"
#include "support/WindowTestKit.h"

namespace sorvane {
namespace {

using Phase = SimilarPhotosViewModel::Phase;
using Block = SimilarPhotosViewModel::Block;

// Fixes every photo at 4032 × 3024 so the tile info texts are predictable; only the URL and byte
// size vary.
SimilarPhoto photo(const std::string& url, int64_t size) {
    SimilarPhoto p;
    p.url = url;
    p.size = size;
    p.pixelWidth = 4032;
    p.pixelHeight = 3024;
    return p;
}

// The folder and the count of 12 analysed photos are fixed here, so the summary test can expect
// "12 analyzed" and the state test can expect the folder text.
SimilarPhotoScanResult resultWith(std::vector<SimilarPhotoGroup> groups) {
    SimilarPhotoScanResult result;
    result.folder = "/home/me/Pictures";
    result.groups = std::move(groups);
    result.photosAnalyzed = 12;
    return result;
}

// Encodes a solid image of the given size as JPEG bytes in memory through a QBuffer, giving
// decodeThumbnail real input without touching disk.
QByteArray jpegOf(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// --- Texts -------------------------------------------------------------------------------

// What a group card shows, in the presenter's rows: the card's three texts and each tile's
// name, path, sizes, reveal label and thumbnail bytes as the finder gave them.
TEST(SimilarPhotosPresenterTest, AGroupCardsRowCarriesEveryTextOfTheCardAndItsTiles) {
    SimilarPhoto first = photo("/p/a.jpg", 1'000'000);
    first.thumbnailData = {0xFF, 0xD8, 0x01};
    // The name holds a 0xFF byte and a newline; the tile texts must show both escaped while the
    // raw path is kept for revealing.
    SimilarPhoto odd = photo(std::string("/p/b\xFF\n.jpg"), 1'500'000);
    odd.pixelWidth = 640;
    odd.pixelHeight = 480;
    const PhotoGroupRow row = presentPhotoGroup(3, SimilarPhotoGroup{{first, odd}, 1.0});
    EXPECT_EQ(row.title, QStringLiteral("Group 3"));
    // The subtitle sums the sizes in decimal units: 1,000,000 + 1,500,000 bytes = 2.5 MB.
    EXPECT_EQ(row.subtitle, QStringLiteral("2 photos \u00B7 2.5 MB"));
    EXPECT_EQ(row.score, QStringLiteral("100% visual score"));
    ASSERT_EQ(row.tiles.size(), 2u);
    // The first tile's name is the last path component, its info joins the pixel size with
    // 1,000,000 bytes shown as 1 MB, and the thumbnail bytes pass through unchanged.
    EXPECT_EQ(row.tiles[0], (PhotoTileRow{QStringLiteral("a.jpg"), QStringLiteral("/p/a.jpg"),
                                          QStringLiteral("4032 \u00D7 3024  \u00B7  1 MB"),
                                          QStringLiteral("Show a.jpg in Finder"), "/p/a.jpg",
                                          QByteArray("\xFF\xD8\x01")}));
    // Outside text is escaped, so a control character or a bad byte never forges a line.
    EXPECT_EQ(row.tiles[1].name, QStringLiteral("b\\xff\\n.jpg"));
    EXPECT_EQ(row.tiles[1].pathToolTip, QStringLiteral("/p/b\\xff\\n.jpg"));
    EXPECT_EQ(row.tiles[1].info, QStringLiteral("640 \u00D7 480  \u00B7  1.5 MB"));
    EXPECT_EQ(row.tiles[1].revealLabel, QStringLiteral("Show b\\xff\\n.jpg in Finder"));
    // Only the display texts are escaped; the path used for the reveal action stays the finder's
    // raw URL.
    EXPECT_EQ(row.tiles[1].path, odd.url);
}

TEST(SimilarPhotosPresenterTest, TheScoreRoundsHalvesAwayFromZero) {
    // 0.865 is expected as 87 and 0.8449 as 84, so the score is a percentage rounded to a whole
    // number rather than truncated.
    for (const auto& [similarity, text] :
         std::vector<std::pair<double, const char*>>{{1.0, "100% visual score"},
                                                     {0.84, "84% visual score"},
                                                     {0.865, "87% visual score"},
                                                     {0.8449, "84% visual score"}}) {
        EXPECT_EQ(visualScore(similarity), QString::fromUtf8(text)) << similarity;
    }
}

TEST(SimilarPhotosPresenterTest, ProgressTitlesSubtitlesAndChipsFollowThePhase) {
    // With no progress yet, the card shows fixed start texts.
    const PhotoProgressPresentation start = presentPhotoProgress(std::nullopt);
    EXPECT_EQ(start.title, QStringLiteral("Finding local photos"));
    EXPECT_EQ(start.subtitle, QStringLiteral("Preparing visual comparison"));

    SimilarPhotoScanProgress progress;
    progress.currentURL = "/home/me/Pictures";
    // The subtitle shows only the last component of the current URL.
    EXPECT_EQ(presentPhotoProgress(progress).subtitle, QStringLiteral("Pictures"));
    EXPECT_EQ(presentPhotoProgress(progress).chips.size(), 2u);  // nothing analysed yet
    progress.phase = SimilarPhotoScanProgress::Phase::analyzing;
    progress.entriesVisited = 40;
    progress.candidatesFound = 12;
    progress.photosAnalyzed = 1;
    // Once a photo is analysed a third chip appears; the chips follow the counts of items, photos
    // and compared photos in that order.
    const PhotoProgressPresentation analyzing = presentPhotoProgress(progress);
    EXPECT_EQ(analyzing.title, QStringLiteral("Building visual signatures"));
    ASSERT_EQ(analyzing.chips.size(), 3u);
    EXPECT_EQ(analyzing.chips[0].label, QStringLiteral("40 items"));
    EXPECT_EQ(analyzing.chips[1].label, QStringLiteral("12 photos"));
    EXPECT_EQ(analyzing.chips[2].label, QStringLiteral("1 compared"));

    progress.phase = SimilarPhotoScanProgress::Phase::comparing;
    progress.currentURL.reset();
    // Without a current URL the subtitle falls back to the start text, whatever the phase.
    EXPECT_EQ(presentPhotoProgress(progress).title, QStringLiteral("Grouping similar shots"));
    EXPECT_EQ(presentPhotoProgress(progress).subtitle,
              QStringLiteral("Preparing visual comparison"));
}

TEST(SimilarPhotosPresenterTest, TheSummaryCountsGroupsSkippedItemsAndLimits) {
    // An empty result still gives a summary: the count is "0" with the plural noun, and the second
    // row holds a single chip.
    SimilarPhotoScanResult result = resultWith({});
    PhotoResultsPresentation shown = presentPhotoResults(result);
    EXPECT_EQ(shown.groupCount, QStringLiteral("0"));
    EXPECT_EQ(shown.groupNoun, QStringLiteral("similar groups"));
    EXPECT_TRUE(shown.groups.empty());
    EXPECT_EQ(shown.secondRow.size(), 1u);  // no skipped chip
    EXPECT_EQ(shown.status.label, QStringLiteral("Scan complete"));
    // Skipped items add a chip at the end of the second row, and the entry limit replaces the
    // complete status.
    result.skippedItems = 3;
    result.entryLimitReached = true;
    result.groups = {SimilarPhotoGroup{{photo("/p/a.jpg", 1), photo("/p/b.jpg", 1)}, 0.9}};
    shown = presentPhotoResults(result);
    EXPECT_EQ(shown.groupCount, QStringLiteral("1"));
    // The noun turns singular for exactly one group.
    EXPECT_EQ(shown.groupNoun, QStringLiteral("similar group"));
    EXPECT_EQ(shown.secondRow.back().label, QStringLiteral("3 skipped"));
    EXPECT_EQ(shown.status.label, QStringLiteral("Sample limit reached"));
    // Comes from the 12 analysed photos that resultWith sets.
    EXPECT_EQ(shown.firstRow.front().label, QStringLiteral("12 analyzed"));
    ASSERT_EQ(shown.groups.size(), 1u);
    EXPECT_EQ(shown.groups[0].title, QStringLiteral("Group 1"));
}

TEST(SimilarPhotosPresenterTest, ThumbnailsDecodeOnlyWhenTheyAreSmallJpegs) {
    // The decoded image keeps the encoded size.
    EXPECT_EQ(decodeThumbnail(jpegOf({64, 48})).size(), QSize(64, 48));
    EXPECT_TRUE(decodeThumbnail({}).isNull());
    EXPECT_TRUE(decodeThumbnail(QByteArray("\xFF\xD8\xFF\x00\x12", 5)).isNull());  // corrupt
    // One pixel wider than kMaxThumbnailSide is refused even though the JPEG itself is valid.
    EXPECT_TRUE(decodeThumbnail(jpegOf({kMaxThumbnailSide + 1, 8})).isNull());
}

// --- The state machine -------------------------------------------------------------------

class SimilarPhotosViewModelTest : public ::testing::Test {
protected:
    // Declared before model because members are built in declaration order and the model's
    // initializer reads kit.desktop.services().
    test::WindowTestKit kit;
    std::shared_ptr<test::FakeSimilarPhotoFinder> finder =
        std::make_shared<test::FakeSimilarPhotoFinder>();
    // Destroyed before finder and kit by reverse declaration order; a test may also reset it early
    // to make the screen go away mid-scan.
    std::unique_ptr<SimilarPhotosViewModel> model =
        std::make_unique<SimilarPhotosViewModel>(kit.desktop.services(), finder);
};

TEST_F(SimilarPhotosViewModelTest, AChosenFolderScansToALoadedResult) {
    // Before any folder is chosen, the explainer block is shown.
    EXPECT_EQ(model->block(), Block::explainer);
    EXPECT_EQ(model->headerButtonText(), QStringLiteral("Choose Folder"));
    model->chooseFolder();
    ASSERT_EQ(kit.desktop.folderChooser.requests.size(), 1u);
    EXPECT_EQ(kit.desktop.folderChooser.requests[0].request.prompt, QStringLiteral("Scan Photos"));
    // Answering the chooser starts the scan right away, with no further call.
    kit.desktop.folderChooser.answer({"/home/me/Pictures"});

    EXPECT_EQ(model->phase(), Phase::scanning);
    ASSERT_TRUE(model->progress().has_value());
    // Progress is seeded at once with zero entries and the chosen folder as the current URL, so
    // the card has something to show before the finder reports.
    EXPECT_EQ(model->progress()->entriesVisited, 0);
    EXPECT_EQ(model->progress()->currentURL, "/home/me/Pictures");
    EXPECT_EQ(model->headerButtonText(), QStringLiteral("Choose Another Folder"));

    SimilarPhotoScanProgress progress;
    progress.entriesVisited = 7;
    // Progress reported for scan 0 replaces the stored progress and feeds the first chip.
    finder->report(0, progress);
    EXPECT_EQ(model->progress()->entriesVisited, 7);
    EXPECT_EQ(model->progressPresentation().chips[0].label, QStringLiteral("7 items"));
    const SimilarPhotoScanResult result =
        resultWith({SimilarPhotoGroup{{photo("/p/a.jpg", 1), photo("/p/b.jpg", 1)}, 0.9}});
    // Finishing moves to the results block and drops the progress; the presentation must equal
    // presentPhotoResults of the same result.
    finder->scans.finish(0, result);
    EXPECT_EQ(model->block(), Block::results);
    EXPECT_FALSE(model->progress().has_value());
    EXPECT_EQ(model->resultsPresentation(), presentPhotoResults(result));
    EXPECT_EQ(model->folderText(), QStringLiteral("/home/me/Pictures"));

    // A new scan drops the shown results with the result.
    model->rescan();
    EXPECT_FALSE(model->resultsPresentation().has_value());
}

TEST_F(SimilarPhotosViewModelTest, StopIsImmediateAndALateResultIsDropped) {
    model->scan("/A");
    model->cancelScan();
    // Stopping cancels the finder job and changes the phase at once, without waiting for the
    // finder to answer.
    EXPECT_TRUE(finder->scans[0].job->cancelled);
    EXPECT_EQ(model->phase(), Phase::cancelled);
    // Progress and a result delivered for the stopped run are both ignored.
    finder->report(0, SimilarPhotoScanProgress{});
    finder->scans.finish(0, resultWith({}));
    EXPECT_EQ(model->phase(), Phase::cancelled);
    EXPECT_FALSE(model->result().has_value());
    EXPECT_FALSE(model->resultsPresentation().has_value());
    EXPECT_FALSE(model->progress().has_value());
    // The folder survives a stop, and the message is the fixed stopped text.
    EXPECT_EQ(model->folder(), "/A");
    EXPECT_EQ(model->message(), stoppedScanMessage());

    // Stop does nothing outside a scan.
    model->cancelScan();
    EXPECT_EQ(model->phase(), Phase::cancelled);
}

TEST_F(SimilarPhotosViewModelTest, OnlyTheLatestRunChangesTheState) {
    model->scan("/A");
    // Starting a second scan cancels the job of the first.
    model->scan("/B");
    EXPECT_TRUE(finder->scans[0].job->cancelled);
    SimilarPhotoScanProgress late;
    late.entriesVisited = 99;
    // Progress and a failure from run 0 arrive after run 1 has begun; the state must stay at run
    // 1's fresh start.
    finder->report(0, late);
    finder->scans.finish(0, SimilarPhotoFinderError::invalidFolder("/A"));
    EXPECT_EQ(model->phase(), Phase::scanning);
    EXPECT_EQ(model->progress()->entriesVisited, 0);
    // A failure of the current run shows the failed block, with the error's folder in the body.
    finder->scans.finish(1, SimilarPhotoFinderError::invalidFolder("/B"));
    EXPECT_EQ(model->block(), Block::failed);
    EXPECT_EQ(model->message(),
              (PhotoMessage{QStringLiteral("Photos could not be compared"),
                            QStringLiteral("The selected folder cannot be scanned: /B")}));
    EXPECT_EQ(model->folder(), "/B");

    // Rescan repeats the last folder, here /B, as a third scan.
    model->rescan();
    ASSERT_EQ(finder->scans.count(), 3u);
    EXPECT_EQ(finder->scans[2].folder, "/B");
}

// Over the real finder: photos that cannot be decoded because the decoders' module is missing
// fail the run, and the card shows the loader's reason unchanged.
TEST(SimilarPhotosEngineTest, AMissingDecoderModuleFailsTheRunWithTheLoadersReason) {
    // A module name that cannot be loaded, so no photo can be decoded.
    const std::string missing = "sorvane-no-such-codec.so";
    test::WindowTestKit kit;
    const std::string folder = kit.state.system.root() + "/Pictures";
    test::makeDirs(folder);
    // One file with a photo extension, so the finder has something to decode.
    test::writeFile(folder + "/a.jpg", "a photo");
    // The missing module name is passed as the finder's last argument.
    auto finder = std::make_shared<SimilarPhotoFinder>(kit.services().context(),
                                                       SimilarPhotoScanLimits{}, 1, missing);
    SimilarPhotosViewModel model(kit.desktop.services(),
                                 std::make_shared<EngineSimilarPhotoFinder>(
                                     finder, kit.services().pool(), kit.services().mainQueue()));
    model.scan(folder);
    // settle lets the pool run the scan and the main queue deliver its outcome.
    kit.settle();
    EXPECT_EQ(model.phase(), Phase::failed);
    // Loads the same missing module directly to get the loader's own failure text for comparison.
    const ProgramModule<PhotoCodec> reference(missing, kPhotoCodecModuleEntry);
    // Guards the comparison below: the loader's reason must name the missing module.
    EXPECT_NE(reference.failure().find(missing), std::string::npos) << reference.failure();
    EXPECT_EQ(model.message(), (PhotoMessage{QStringLiteral("Photos could not be compared"),
                                             QString::fromStdString(reference.failure())}));
}

TEST_F(SimilarPhotosViewModelTest, ACancelledChooserChangesNothing) {
    model->scan("/A");
    finder->scans.finish(0, resultWith({}));
    model->chooseFolder();
    // An empty answer means the chooser was dismissed.
    kit.desktop.folderChooser.answer({});
    EXPECT_EQ(model->phase(), Phase::loaded);
    EXPECT_TRUE(model->result().has_value());
    // The dismissed chooser started no scan.
    EXPECT_EQ(finder->scans.count(), 1u);
}

TEST_F(SimilarPhotosViewModelTest, AViewModelGoneMidScanIsNeverTouched) {
    model->scan("/A");
    auto job = finder->scans[0].job;
    // Destroying the view model cancels its running job.
    model.reset();
    EXPECT_TRUE(job->cancelled);
    finder->scans.finish(0, resultWith({}));  // would crash if delivered
}

}  // namespace
}  // namespace sorvane
