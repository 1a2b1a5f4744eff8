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

SimilarPhoto photo(const std::string& url, int64_t size) {
    SimilarPhoto p;
    p.url = url;
    p.size = size;
    p.pixelWidth = 4032;
    p.pixelHeight = 3024;
    return p;
}

SimilarPhotoScanResult resultWith(std::vector<SimilarPhotoGroup> groups) {
    SimilarPhotoScanResult result;
    result.folder = "/home/me/Pictures";
    result.groups = std::move(groups);
    result.photosAnalyzed = 12;
    return result;
}

std::vector<uint8_t> jpegOf(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return {bytes.begin(), bytes.end()};
}

// --- Texts -------------------------------------------------------------------------------

TEST(SimilarPhotosPresenterTest, AGroupOfTwoPhotosReadsItsNumberSizeAndScore) {
    const SimilarPhotoGroup group{{photo("/p/a.jpg", 1'000'000), photo("/p/b.jpg", 1'000'000)},
                                  1.0};
    EXPECT_EQ(groupTitle(1), QStringLiteral("Group 1"));
    EXPECT_EQ(groupSubtitle(group), QStringLiteral("2 photos \u00B7 2 MB"));
    EXPECT_EQ(visualScore(group.similarity), QStringLiteral("100% visual score"));
    EXPECT_EQ(pixelSizeText(group.photos[0]), QStringLiteral("4032 \u00D7 3024"));
    EXPECT_EQ(revealLabel(group.photos[0]), QStringLiteral("Show a.jpg in Finder"));
}

TEST(SimilarPhotosPresenterTest, TheScoreRoundsHalvesAwayFromZero) {
    for (const auto& [similarity, text] :
         std::vector<std::pair<double, const char*>>{{1.0, "100% visual score"},
                                                     {0.84, "84% visual score"},
                                                     {0.865, "87% visual score"},
                                                     {0.8449, "84% visual score"}}) {
        EXPECT_EQ(visualScore(similarity), QString::fromUtf8(text)) << similarity;
    }
}

TEST(SimilarPhotosPresenterTest, ProgressTitlesSubtitlesAndChipsFollowThePhase) {
    EXPECT_EQ(progressTitle(std::nullopt), QStringLiteral("Finding local photos"));
    EXPECT_EQ(progressSubtitle(std::nullopt), QStringLiteral("Preparing visual comparison"));

    SimilarPhotoScanProgress progress;
    progress.currentURL = "/home/me/Pictures";
    EXPECT_EQ(progressSubtitle(progress), QStringLiteral("Pictures"));
    EXPECT_EQ(progressChips(progress).size(), 2u);  // nothing analysed yet
    progress.phase = SimilarPhotoScanProgress::Phase::analyzing;
    progress.entriesVisited = 40;
    progress.candidatesFound = 12;
    progress.photosAnalyzed = 1;
    EXPECT_EQ(progressTitle(progress), QStringLiteral("Building visual signatures"));
    const auto chips = progressChips(progress);
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_EQ(chips[0].label, QStringLiteral("40 items"));
    EXPECT_EQ(chips[1].label, QStringLiteral("12 photos"));
    EXPECT_EQ(chips[2].label, QStringLiteral("1 compared"));

    progress.phase = SimilarPhotoScanProgress::Phase::comparing;
    progress.currentURL.reset();
    EXPECT_EQ(progressTitle(progress), QStringLiteral("Grouping similar shots"));
    EXPECT_EQ(progressSubtitle(progress), QStringLiteral("Preparing visual comparison"));
}

TEST(SimilarPhotosPresenterTest, TheSummaryCountsGroupsSkippedItemsAndLimits) {
    SimilarPhotoScanResult result = resultWith({});
    EXPECT_EQ(groupNoun(0), QStringLiteral("similar groups"));
    EXPECT_EQ(groupNoun(1), QStringLiteral("similar group"));
    EXPECT_EQ(summarySecondRow(result).size(), 1u);  // no skipped chip
    EXPECT_EQ(summaryStatus(result).label, QStringLiteral("Scan complete"));
    result.skippedItems = 3;
    result.entryLimitReached = true;
    EXPECT_EQ(summarySecondRow(result).back().label, QStringLiteral("3 skipped"));
    EXPECT_EQ(summaryStatus(result).label, QStringLiteral("Sample limit reached"));
    EXPECT_EQ(summaryFirstRow(result).front().label, QStringLiteral("12 analyzed"));
}

TEST(SimilarPhotosPresenterTest, ThumbnailsDecodeOnlyWhenTheyAreSmallJpegs) {
    EXPECT_EQ(decodeThumbnail(jpegOf({64, 48})).size(), QSize(64, 48));
    EXPECT_TRUE(decodeThumbnail({}).isNull());
    EXPECT_TRUE(decodeThumbnail({0xFF, 0xD8, 0xFF, 0x00, 0x12}).isNull());  // corrupt
    EXPECT_TRUE(decodeThumbnail(jpegOf({kMaxThumbnailSide + 1, 8})).isNull());
}

// --- The state machine -------------------------------------------------------------------

class SimilarPhotosViewModelTest : public ::testing::Test {
protected:
    test::WindowTestKit kit;
    std::shared_ptr<test::FakeSimilarPhotoFinder> finder =
        std::make_shared<test::FakeSimilarPhotoFinder>();
    std::unique_ptr<SimilarPhotosViewModel> model =
        std::make_unique<SimilarPhotosViewModel>(kit.desktop.services(), finder);
};

TEST_F(SimilarPhotosViewModelTest, AChosenFolderScansToALoadedResult) {
    EXPECT_EQ(model->block(), Block::explainer);
    EXPECT_EQ(model->headerButtonText(), QStringLiteral("Choose Folder"));
    model->chooseFolder();
    ASSERT_EQ(kit.desktop.folderChooser.requests.size(), 1u);
    EXPECT_EQ(kit.desktop.folderChooser.requests[0].request.prompt, QStringLiteral("Scan Photos"));
    kit.desktop.folderChooser.answer({"/home/me/Pictures"});

    EXPECT_EQ(model->phase(), Phase::scanning);
    ASSERT_TRUE(model->progress().has_value());
    EXPECT_EQ(model->progress()->entriesVisited, 0);
    EXPECT_EQ(model->progress()->currentURL, "/home/me/Pictures");
    EXPECT_EQ(model->headerButtonText(), QStringLiteral("Choose Another Folder"));

    SimilarPhotoScanProgress progress;
    progress.entriesVisited = 7;
    finder->report(0, progress);
    EXPECT_EQ(model->progress()->entriesVisited, 7);
    finder->scans.finish(0, resultWith({}));
    EXPECT_EQ(model->block(), Block::results);
    EXPECT_FALSE(model->progress().has_value());
}

TEST_F(SimilarPhotosViewModelTest, StopIsImmediateAndALateResultIsDropped) {
    model->scan("/A");
    model->cancelScan();
    EXPECT_TRUE(finder->scans[0].job->cancelled);
    EXPECT_EQ(model->phase(), Phase::cancelled);
    finder->report(0, SimilarPhotoScanProgress{});
    finder->scans.finish(0, resultWith({}));
    EXPECT_EQ(model->phase(), Phase::cancelled);
    EXPECT_FALSE(model->result().has_value());
    EXPECT_FALSE(model->progress().has_value());
    EXPECT_EQ(model->folder(), "/A");

    // Stop does nothing outside a scan.
    model->cancelScan();
    EXPECT_EQ(model->phase(), Phase::cancelled);
}

TEST_F(SimilarPhotosViewModelTest, OnlyTheLatestRunChangesTheState) {
    model->scan("/A");
    model->scan("/B");
    EXPECT_TRUE(finder->scans[0].job->cancelled);
    SimilarPhotoScanProgress late;
    late.entriesVisited = 99;
    finder->report(0, late);
    finder->scans.finish(0, SimilarPhotoFinderError::invalidFolder("/A"));
    EXPECT_EQ(model->phase(), Phase::scanning);
    EXPECT_EQ(model->progress()->entriesVisited, 0);
    finder->scans.finish(1, SimilarPhotoFinderError::invalidFolder("/B"));
    EXPECT_EQ(model->block(), Block::failed);
    EXPECT_EQ(model->failureMessage(), QStringLiteral("The selected folder cannot be scanned: /B"));
    EXPECT_EQ(model->folder(), "/B");

    model->rescan();
    ASSERT_EQ(finder->scans.count(), 3u);
    EXPECT_EQ(finder->scans[2].folder, "/B");
}

TEST_F(SimilarPhotosViewModelTest, ACancelledChooserChangesNothing) {
    model->scan("/A");
    finder->scans.finish(0, resultWith({}));
    model->chooseFolder();
    kit.desktop.folderChooser.answer({});
    EXPECT_EQ(model->phase(), Phase::loaded);
    EXPECT_TRUE(model->result().has_value());
    EXPECT_EQ(finder->scans.count(), 1u);
}

TEST_F(SimilarPhotosViewModelTest, AViewModelGoneMidScanIsNeverTouched) {
    model->scan("/A");
    auto job = finder->scans[0].job;
    model.reset();
    EXPECT_TRUE(job->cancelled);
    finder->scans.finish(0, resultWith({}));  // would crash if delivered
}

}  // namespace
}  // namespace sorvane
