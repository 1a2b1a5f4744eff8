/*
 * Tests for SimilarPhotoFinder that build a folder of fixture pictures, run a scan, and check the
 * outcome's counts, groups, errors and the exact sequence of progress reports. Pictures come from
 * the PhotoFixtures helpers. Some tests change the filesystem from inside the progress callback,
 * so the scan meets files that differ from what discovery saw. Others call analyzePhoto directly
 * through the fixture's analyze helper to inspect one photo's thumbnail and signature. The fixture
 * creates an empty photos folder before every test, and each scan helper call builds a new finder.
 */
#include "tools/SimilarPhotoFinder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vips/vips.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PhotoFixtures.h"
#include "support/FileFlags.h"
#include "support/TestSystem.h"
#include "tools/PhotoDecoder.h"
#include "tools/VisualSignature.h"

namespace sorvane {
namespace {

using Phase = SimilarPhotoScanProgress::Phase;
using test::encodePicture;
using test::testPicture;
using test::writeBytes;

// Bytes no decoder accepts. Written under a photo extension, the file still counts as a candidate
// in discovery but is skipped in analysis, which lets tests fill counts without real pictures.
constexpr const char* kGarbage = "these bytes are not an image";

// One scan's outcome plus every progress report in the order the callback received it, so tests
// can compare whole report sequences.
struct ScanRun {
    SimilarPhotoScanOutcome outcome;
    std::vector<SimilarPhotoScanProgress> reports;
};

// The size and mean grey of an encoded image.
struct Picture {
    int width = 0;
    int height = 0;
    double mean = 0;
};

// The loader is chosen from the bytes themselves because the option string is empty. A decode
// failure is recorded as a test failure and gives a zeroed Picture. vips_avg averages over all
// bands, so a pure white RGB thumbnail gives 255.
Picture readEncoded(const std::vector<uint8_t>& bytes) {
    Picture picture;
    VipsImage* image = vips_image_new_from_buffer(bytes.data(), bytes.size(), "", nullptr);
    EXPECT_NE(image, nullptr);
    if (image == nullptr) return picture;
    picture.width = image->Xsize;
    picture.height = image->Ysize;
    EXPECT_EQ(vips_avg(image, &picture.mean, nullptr), 0);
    g_object_unref(image);
    return picture;
}

// Keeps the group's own order, so comparing this list checks how the finder ordered the photos as
// well as which ones it grouped.
std::vector<std::string> urlsOf(const SimilarPhotoGroup& group) {
    std::vector<std::string> urls;
    for (const SimilarPhoto& photo : group.photos) urls.push_back(photo.url);
    return urls;
}

class SimilarPhotoFinderTest : public ::testing::Test {
protected:
    // The photos folder exists from the start, so tests that expect an empty folder or that write
    // files into it need no setup of their own.
    SimilarPhotoFinderTest() { test::makeDirs(folder()); }

    std::string folder() const { return system.dir.path() + "/photos"; }
    std::string at(const std::string& name) const { return folder() + "/" + name; }

    // A new finder per call means nothing carries over between scans; tests that need a shared
    // finder build it themselves. Each report is stored before it is forwarded to `during`, so a
    // report whose callback requests a stop or changes files is still recorded.
    ScanRun scan(const std::string& path, int threads = 1, SimilarPhotoScanLimits limits = {},
                 const std::function<void(const SimilarPhotoScanProgress&)>& during = {},
                 std::stop_token stop = {}) {
        SimilarPhotoFinder finder(system.context(), limits, threads);
        std::vector<SimilarPhotoScanProgress> reports;
        auto outcome = finder.scan(
            path,
            [&](const SimilarPhotoScanProgress& report) {
                reports.push_back(report);
                if (during) during(report);
            },
            stop);
        return {std::move(outcome), std::move(reports)};
    }

    // Analyses one file as discovery would have found it.
    std::optional<AnalyzedPhoto> analyze(const std::string& path) {
        // lstat does not follow a link, so the identity (device, inode, size, modification time in
        // seconds and nanoseconds) describes the directory entry itself. The finder uses default
        // limits and one thread.
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        SimilarPhotoFinder::Candidate candidate;
        candidate.url = path;
        candidate.identity = {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec,
                              st.st_mtim.tv_nsec};
        return SimilarPhotoFinder(system.context(), {}, 1).analyzePhoto(candidate);
    }

    test::TestSystem system;
};

// b.jpg is oldest and goes first. "a copy.jpg" and c.jpg share a timestamp, so the expected order
// means ties follow the URL. other.png, from a different seed, is analysed but joins no group.
TEST_F(SimilarPhotoFinderTest, ByteIdenticalCopiesFormOneGroupWithTheOldestFirst) {
    const auto jpeg = encodePicture(testPicture(320, 240, 1), ".jpg[Q=90]");
    writeBytes(at("b.jpg"), jpeg);
    writeBytes(at("a copy.jpg"), jpeg);
    writeBytes(at("c.jpg"), jpeg);
    writeBytes(at("other.png"), encodePicture(testPicture(320, 240, 2), ".png"));
    test::setModified(at("b.jpg"), 1'000'000'000);
    test::setModified(at("a copy.jpg"), 1'500'000'000);
    test::setModified(at("c.jpg"), 1'500'000'000);

    const ScanRun run = scan(folder());
    ASSERT_TRUE(run.outcome.ok());
    const SimilarPhotoScanResult& result = run.outcome.value();
    ASSERT_EQ(result.groups.size(), 1u);
    const SimilarPhotoGroup& group = result.groups[0];
    EXPECT_EQ(urlsOf(group),
              (std::vector<std::string>{at("b.jpg"), at("a copy.jpg"), at("c.jpg")}));
    EXPECT_EQ(group.similarity, 1.0);
    EXPECT_EQ(result.photosAnalyzed, 4);
    EXPECT_EQ(result.skippedItems, 0);
    EXPECT_EQ(result.groupedPhotoCount(), 3);
    // Only the three grouped copies count toward the bytes, never other.png.
    EXPECT_EQ(result.groupedBytes(), 3 * static_cast<int64_t>(jpeg.size()));

    const SimilarPhoto& first = group.photos[0];
    EXPECT_EQ(first.size, static_cast<int64_t>(jpeg.size()));
    EXPECT_EQ(first.modifiedAt, dateFromUnixSeconds(1'000'000'000));
    EXPECT_EQ(first.pixelWidth, 320);
    EXPECT_EQ(first.pixelHeight, 240);
    const Picture thumbnail = readEncoded(first.thumbnailData);
    // A 320 x 240 photo is scaled to a 256-pixel width, so the height is 240 × 256 / 320 = 192.
    EXPECT_EQ(thumbnail.width, 256);
    EXPECT_EQ(thumbnail.height, 192);
}

// The same 160 x 120 picture is saved in eight encodings, and all eight must form one group that
// keeps the stored pixel size.
TEST_F(SimilarPhotoFinderTest, TheSamePictureMatchesAcrossEveryFormat) {
    const RgbaImage picture = testPicture(160, 120, 3);
    // The fastest encoder settings: HEVC and AV1 encoders are slow to start.
    const std::vector<std::pair<std::string, std::string>> files{
        {"p.jpg", ".jpg[Q=90]"},
        {"p.png", ".png"},
        {"p.webp", ".webp[Q=90]"},
        {"p.tiff", ".tif"},
        {"p.heic", ".heif[Q=90,effort=0]"},
        {"p.avif", ".avif[Q=90,effort=0]"},
        {"p.gif", ".gif"},
    };
    std::vector<std::string> expected;
    for (const auto& [name, format] : files) {
        writeBytes(at(name), encodePicture(picture, format.c_str()));
        expected.push_back(at(name));
    }
    writeBytes(at("p.bmp"), test::encodeBmp24(picture));
    expected.push_back(at("p.bmp"));
    // Equal modification times leave the URL as the only ordering key, which is why the expected
    // list is sorted by path.
    for (const std::string& path : expected) test::setModified(path, 1'000'000'000);
    std::sort(expected.begin(), expected.end());

    const ScanRun run = scan(folder());
    ASSERT_TRUE(run.outcome.ok());
    const SimilarPhotoScanResult& result = run.outcome.value();
    EXPECT_EQ(result.photosAnalyzed, 8);
    ASSERT_EQ(result.groups.size(), 1u);
    EXPECT_EQ(urlsOf(result.groups[0]), expected);
    for (const SimilarPhoto& photo : result.groups[0].photos) {
        EXPECT_EQ(photo.pixelWidth, 160) << photo.url;
        EXPECT_EQ(photo.pixelHeight, 120) << photo.url;
    }
}

// A bitmap of every kind that programs write is analysed, none skipped, and a copy of a 4-bit one
// is grouped with it.
TEST_F(SimilarPhotoFinderTest, BitmapsOfEveryKindAreAnalysedAndCopiesGrouped) {
    int kinds = 0;
    // SORVANE_BMP_FIXTURES names a folder of bitmap files. Each .bmp file in it is copied into the
    // scanned folder.
    for (const auto& entry : std::filesystem::directory_iterator(SORVANE_BMP_FIXTURES)) {
        if (entry.path().extension() != ".bmp") continue;
        std::filesystem::copy_file(entry.path(), at(entry.path().filename()));
        ++kinds;
    }
    // Stops the test if the fixture folder is empty or wrong, since zero kinds would otherwise
    // pass the count checks trivially.
    ASSERT_GT(kinds, 20);
    std::filesystem::copy_file(at("pal4.bmp"), at("pal4 copy.bmp"));

    const ScanRun run = scan(folder());
    ASSERT_TRUE(run.outcome.ok());
    const SimilarPhotoScanResult& result = run.outcome.value();
    // kinds + 1 counts the extra copy of pal4.bmp.
    EXPECT_EQ(result.candidatesFound, kinds + 1);
    EXPECT_EQ(result.photosAnalyzed, kinds + 1);
    EXPECT_EQ(result.skippedItems, 0);
    const auto group =
        std::find_if(result.groups.begin(), result.groups.end(), [&](const SimilarPhotoGroup& g) {
            const std::vector<std::string> urls = urlsOf(g);
            return std::find(urls.begin(), urls.end(), at("pal4.bmp")) != urls.end();
        });
    ASSERT_NE(group, result.groups.end());
    const std::vector<std::string> urls = urlsOf(*group);
    EXPECT_NE(std::find(urls.begin(), urls.end(), at("pal4 copy.bmp")), urls.end());
}

// The picture is 400 x 300. The copy stores 300 x 400 pixels with orientation 8, so only its
// metadata turns it back upright.
TEST_F(SimilarPhotoFinderTest, AQuarterTurnedCopyNeverMatchesAlthoughItsThumbnailIsUpright) {
    // The copy stores the pixels turned clockwise (300 x 400) and an orientation that turns them
    // back, so both thumbnails show the same upright picture.
    const RgbaImage picture = testPicture(400, 300, 4);
    writeBytes(at("upright.jpg"), encodePicture(picture, ".jpg[Q=90]"));
    writeBytes(at("turned.jpg"),
               encodePicture(test::turnedClockwise(picture), ".jpg[Q=90]", false, 8));

    const ScanRun run = scan(folder());
    ASSERT_TRUE(run.outcome.ok());
    EXPECT_EQ(run.outcome.value().photosAnalyzed, 2);
    EXPECT_TRUE(run.outcome.value().groups.empty());

    const auto upright = analyze(at("upright.jpg"));
    const auto turned = analyze(at("turned.jpg"));
    ASSERT_TRUE(upright && turned);
    // The reported pixel size is the stored one, not the displayed one.
    EXPECT_EQ(turned->photo.pixelWidth, 300);
    EXPECT_EQ(turned->photo.pixelHeight, 400);
    const Picture thumbnail = readEncoded(turned->photo.thumbnailData);
    // The thumbnail is upright: 400 x 300 displayed, scaled to width 256, gives 256 x 192, the
    // same as the unturned photo.
    EXPECT_EQ(thumbnail.width, 256);
    EXPECT_EQ(thumbnail.height, 192);
    // Only the stored proportions keep them apart.
    EXPECT_FALSE(matchScore(upright->signature, turned->signature));
    // Copying only the aspect ratio makes the signatures match, so the remaining signature fields
    // already agree for the two files.
    SimilarPhotoSignature sameShape = turned->signature;
    sameShape.aspectRatio = upright->signature.aspectRatio;
    EXPECT_TRUE(matchScore(upright->signature, sameShape));
}

TEST_F(SimilarPhotoFinderTest, ThumbnailsAreNeverEnlargedAndTransparencyTurnsWhite) {
    // Alpha 0 everywhere with keepAlpha, so every pixel is fully transparent. At 100 x 40 the
    // picture is below the 256 width, so the thumbnail keeps its size.
    writeBytes(at("clear.png"), encodePicture(testPicture(100, 40, 5, 0), ".png", true));
    writeBytes(at("wide.png"), encodePicture(testPicture(1000, 500, 6), ".png"));

    const auto clear = analyze(at("clear.png"));
    ASSERT_TRUE(clear);
    const Picture small = readEncoded(clear->photo.thumbnailData);
    EXPECT_EQ(small.width, 100);
    EXPECT_EQ(small.height, 40);
    // A mean above 254 means the thumbnail is almost pure white. A red value of 1.0 in the
    // signature shows the colour is measured after the transparency is made white.
    EXPECT_GT(small.mean, 254.0);
    EXPECT_EQ(clear->signature.red, 1.0);

    const auto wide = analyze(at("wide.png"));
    ASSERT_TRUE(wide);
    const Picture shrunk = readEncoded(wide->photo.thumbnailData);
    EXPECT_EQ(shrunk.width, 256);
    // 1000 x 500 scaled to width 256 gives a height of 500 × 256 / 1000 = 128.
    EXPECT_EQ(shrunk.height, 128);
}

TEST_F(SimilarPhotoFinderTest, FilesThatAreNotDecodablePhotosAreSkipped) {
    std::vector<uint8_t> huge = encodePicture(testPicture(64, 48, 7), ".jpg");
    // Claim 20000 x 20000 pixels in the frame header: past the decoder's pixel limit.
    for (size_t i = 0; i + 8 < huge.size(); ++i) {
        // FF C0 starts a baseline frame header. After the two marker bytes come the 2-byte length
        // and 1-byte precision, then height at i+5..i+6 and width at i+7..i+8, both big-endian.
        // The loop bound keeps i+8 inside the buffer.
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            // 20000 × 20000 = 400,000,000 pixels, above 2^28 = 268,435,456.
            huge[i + 5] = huge[i + 7] = 20000 >> 8;
            huge[i + 6] = huge[i + 8] = 20000 & 0xFF;
            break;
        }
    }
    writeBytes(at("huge.jpg"), huge);
    test::writeFile(at("garbage.jpg"), kGarbage);
    // An empty file under a photo extension is still a candidate and is counted as skipped.
    test::writeFile(at("empty.png"), "");
    // Formats libvips knows but the finder never decodes: a text matrix and a portable pixmap.
    test::writeFile(at("matrix.png"), "2 2\n1 2\n3 4\n");
    test::writeFile(at("pixmap.jpg"), std::string("P6\n2 1\n255\n") + std::string(6, '\x7f'));
    // A bitmap signature followed by two bytes, too short to hold its headers.
    test::writeFile(at("truncated.bmp"), "BM\x10\x00");

    const ScanRun run = scan(folder());
    ASSERT_TRUE(run.outcome.ok());
    const SimilarPhotoScanResult& result = run.outcome.value();
    // Six files, all with photo extensions, so each is a candidate and each is skipped.
    EXPECT_EQ(result.candidatesFound, 6);
    EXPECT_EQ(result.photosAnalyzed, 0);
    EXPECT_EQ(result.skippedItems, 6);

    // The limit is a pixel count of 2^28, inclusive, not a limit on either side.
    EXPECT_TRUE(withinPixelLimit(16384, 16384));  // 2^28 exactly
    EXPECT_FALSE(withinPixelLimit(16384, 16385));
    EXPECT_TRUE(withinPixelLimit(1, int64_t{1} << 28));
    // The product 2^80 is beyond the int64 range, and the call still answers false.
    EXPECT_FALSE(withinPixelLimit(int64_t{1} << 40, int64_t{1} << 40));
}

TEST_F(SimilarPhotoFinderTest, MixedFolderReportsEachPhaseAtItsPoints) {
    for (int i = 1; i <= 15; ++i) test::writeFile(at(fmt::format("bad{:02}.jpg", i)), kGarbage);
    for (int i = 1; i <= 10; ++i) {
        writeBytes(at(fmt::format("good{:02}.png", i)),
                   encodePicture(testPicture(48, 32, 100 + i), ".png"));
    }
    // The photo is in a subfolder and has an uppercase extension, and it is still a candidate.
    writeBytes(at("sub/good11.JPG"), encodePicture(testPicture(48, 32, 111), ".jpg"));
    test::writeFile(at("notes.txt"), "text");
    // Neither the hidden file nor anything in the hidden folder appears among the 32 entries.
    test::writeFile(at(".hidden.jpg"), kGarbage);
    test::writeFile(at(".cache/inner.jpg"), kGarbage);
    test::writeFile(at("Album.app/inside.jpg"), kGarbage);
    test::writeFile(at("cloud.jpg.icloud"), "");
    // The link points at a real photo, yet it ends up among the skipped items and not among the 26
    // candidates.
    ASSERT_EQ(::symlink("good01.png", at("link.jpg").c_str()), 0);
    // The pipe is counted as an entry but is neither a candidate nor skipped.
    ASSERT_EQ(::mkfifo(at("pipe.jpg").c_str(), 0600), 0);
    // Entries: 15 + 10 files, notes, sub and its photo, the package, the placeholder, the link
    // and the pipe.
    constexpr int64_t kEntries = 32;

    // Analysing reports come in URL order with the candidate total 26 and the photos analysed so
    // far. The same list must come back with 4 threads as with 1.
    std::vector<SimilarPhotoScanProgress> expectedLater;
    for (int i = 1; i <= 15; ++i) {
        expectedLater.push_back(
            {Phase::analyzing, kEntries, 26, 0, at(fmt::format("bad{:02}.jpg", i))});
    }
    expectedLater.push_back({Phase::analyzing, kEntries, 26, 1, at("good01.png")});
    expectedLater.push_back({Phase::analyzing, kEntries, 26, 10, at("good10.png")});
    expectedLater.push_back({Phase::analyzing, kEntries, 26, 11, at("sub/good11.JPG")});
    expectedLater.push_back({Phase::comparing, kEntries, 26, 11, std::nullopt});

    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        const ScanRun run = scan(folder(), threads);
        ASSERT_TRUE(run.outcome.ok());
        const SimilarPhotoScanResult& result = run.outcome.value();
        EXPECT_EQ(result.folder, folder());
        EXPECT_EQ(result.entriesVisited, kEntries);
        EXPECT_EQ(result.candidatesFound, 26);
        EXPECT_EQ(result.photosAnalyzed, 11);
        // 15 bad files + 1 package + 1 placeholder + 1 link = 18. The pipe is not among them.
        EXPECT_EQ(result.skippedItems, 15 + 3);  // the bad files, the package, placeholder, link
        EXPECT_FALSE(result.photoLimitReached || result.entryLimitReached);

        // Discovery reports the 1st and the 20th candidate, in the walk's own order.
        ASSERT_EQ(run.reports.size(), 2 + expectedLater.size());
        for (size_t i = 0; i < 2; ++i) {
            const SimilarPhotoScanProgress& report = run.reports[i];
            EXPECT_EQ(report.phase, Phase::discovering);
            // Discovery reports only the 1st and 20th candidates. Their entry counts depend on
            // where the walk found them, so only their bounds are checked.
            EXPECT_EQ(report.candidatesFound, i == 0 ? 1 : 20);
            EXPECT_GE(report.entriesVisited, report.candidatesFound);
            EXPECT_LE(report.entriesVisited, kEntries);
            EXPECT_EQ(report.photosAnalyzed, 0);
            EXPECT_TRUE(report.currentURL);
        }
        EXPECT_EQ(std::vector(run.reports.begin() + 2, run.reports.end()), expectedLater);
    }
}

TEST_F(SimilarPhotoFinderTest, LimitsStopDiscoveryJustPastTheirValues) {
    struct Case {
        std::string name;
        SimilarPhotoScanLimits limits;
        std::string extension;
        int files;
        int64_t entriesVisited;
        int64_t candidatesFound;
        bool photoLimitReached;
        bool entryLimitReached;
    };
    const Case cases[] = {
        {"exactly the photo limit", {20, 10000}, "jpg", 20, 20, 20, false, false},
        {"one photo past it", {20, 10000}, "jpg", 21, 21, 20, true, false},
        {"two photos past the limit", {3, 10000}, "jpg", 5, 4, 3, true, false},
        {"exactly the entry limit", {500, 6}, "txt", 6, 6, 0, false, false},
        {"one entry past it", {500, 6}, "txt", 7, 6, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        for (int i = 0; i < c.files; ++i) {
            test::writeFile(dir / fmt::format("f{:03}.{}", i, c.extension), kGarbage);
        }
        const ScanRun run = scan(dir.path(), 1, c.limits);
        ASSERT_TRUE(run.outcome.ok());
        const SimilarPhotoScanResult& result = run.outcome.value();
        EXPECT_EQ(result.entriesVisited, c.entriesVisited);
        EXPECT_EQ(result.candidatesFound, c.candidatesFound);
        EXPECT_EQ(result.photoLimitReached, c.photoLimitReached);
        EXPECT_EQ(result.entryLimitReached, c.entryLimitReached);
        // With nothing but photos in the folder, the 20th report counts its own entry as the
        // 20th.
        for (const SimilarPhotoScanProgress& report : run.reports) {
            if (report.phase == Phase::discovering) {
                EXPECT_EQ(report.entriesVisited, report.candidatesFound);
            }
        }
    }
}

// a.jpg is garbage. b–f are identical JPEGs that would form one group if they stayed unchanged.
TEST_F(SimilarPhotoFinderTest, FilesReplacedOrChangedAfterDiscoveryAreSkipped) {
    const auto jpeg = encodePicture(testPicture(160, 120, 8), ".jpg");
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        test::TempDir dir;
        test::writeFile(dir / "a.jpg", kGarbage);
        for (const char* name : {"b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"}) {
            writeBytes(dir / name, jpeg);
        }
        // Once the first candidate is analysed, the others change under the scan: a pipe and a
        // link take the place of two (the link points at an identical copy), one is retimed
        // and one removed.
        bool changed = false;
        const ScanRun run =
            scan(dir.path(), threads, {}, [&](const SimilarPhotoScanProgress& report) {
                // The `changed` flag makes the filesystem changes happen once, on the first
                // analysing report, while the other candidates still wait.
                if (report.phase != Phase::analyzing || changed) return;
                changed = true;
                ASSERT_EQ(::unlink((dir / "b.jpg").c_str()), 0);
                ASSERT_EQ(::mkfifo((dir / "b.jpg").c_str(), 0600), 0);
                ASSERT_EQ(::unlink((dir / "c.jpg").c_str()), 0);
                // c.jpg now links to e.jpg, an identical copy. It is still skipped, so the two
                // never group.
                ASSERT_EQ(::symlink("e.jpg", (dir / "c.jpg").c_str()), 0);
                test::setModified(dir / "d.jpg", 1'234'567'890);
                ASSERT_EQ(::unlink((dir / "f.jpg").c_str()), 0);
            });
        ASSERT_TRUE(run.outcome.ok());
        const SimilarPhotoScanResult& result = run.outcome.value();
        EXPECT_EQ(result.candidatesFound, 6);
        // Only the untouched e.jpg is analysed. The five skips are a.jpg plus the pipe, the link,
        // the retimed and the removed file.
        EXPECT_EQ(result.photosAnalyzed, 1);
        EXPECT_EQ(result.skippedItems, 5);
        EXPECT_TRUE(result.groups.empty());
    }
}

TEST_F(SimilarPhotoFinderTest, FoldersThatCannotBeScannedFailBeforeAnyReport) {
    test::makeDirs(at("real"));
    test::makeDirs(at("Photos.app"));
    test::makeDirs(at("Drive.icloud"));
    test::writeFile(at("file.jpg"), kGarbage);
    ASSERT_EQ(::symlink("real", at("link").c_str()), 0);
    // Each pair is a path to scan and the standardized form the error must show. Refused are a
    // link to a folder, a .app package, an .icloud folder, a path that resolves to a file, a
    // missing path and a relative path.
    const std::pair<std::string, std::string> cases[] = {
        {at("link"), at("link")},
        {at("Photos.app"), at("Photos.app")},
        {at("Drive.icloud"), at("Drive.icloud")},
        {at("real/../file.jpg/."), at("file.jpg")},
        {at("missing"), at("missing")},
        {"photos", "photos"},
    };
    for (const auto& [path, standardized] : cases) {
        const ScanRun run = scan(path);
        ASSERT_TRUE(run.outcome.failed()) << path;
        EXPECT_EQ(run.outcome.error().message(),
                  "The selected folder cannot be scanned: " + standardized);
        // The folder is refused before discovery starts, so the callback is never called.
        EXPECT_TRUE(run.reports.empty());
    }
}

// Without its image decoders (a broken install) a scan that found photos, bitmaps among them,
// fails with the loader's reason instead of counting every photo as skipped; the reason is logged
// once however many scans fail, and a folder without photos needs no decoder.
TEST_F(SimilarPhotoFinderTest, WithoutItsDecodersAScanOfPhotosFailsWithTheLoadersReason) {
    const std::string missing = "sorvane-no-such-codec.so";
    // The last argument names a decoder library that cannot be loaded.
    SimilarPhotoFinder finder(system.context(), {}, 1, missing);
    // The folder is still empty, so the scan succeeds without a decoder.
    EXPECT_TRUE(finder.scan(folder(), {}).ok());
    writeBytes(at("a.jpg"), encodePicture(testPicture(64, 48, 1), ".jpg"));
    writeBytes(at("b.bmp"), test::encodeBmp24(testPicture(64, 48, 2)));
    // The same finder runs twice, so the single log line below covers two failures of one finder.
    for (int run = 0; run < 2; ++run) {
        const SimilarPhotoScanOutcome outcome = finder.scan(folder(), {});
        ASSERT_TRUE(outcome.failed());
        EXPECT_EQ(outcome.error().kind(), SimilarPhotoFinderError::Kind::decoderUnavailable);
        // The failure message includes the missing library's name.
        EXPECT_NE(outcome.error().message().find(missing), std::string::npos)
            << outcome.error().message();
    }
    const std::vector<std::string> lines = system.log.messages();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [&](const std::string& line) { return line.find(missing) != std::string::npos; }),
              1);
}

TEST_F(SimilarPhotoFinderTest, AnEmptyFolderReportsOnlyTheComparison) {
    // The trailing "/./" is removed: the result's folder equals folder(), and every other field
    // keeps its default value.
    const ScanRun run = scan(folder() + "/./");
    ASSERT_TRUE(run.outcome.ok());
    SimilarPhotoScanResult expected;
    expected.folder = folder();
    EXPECT_EQ(run.outcome.value(), expected);
    EXPECT_EQ(run.reports,
              (std::vector<SimilarPhotoScanProgress>{{Phase::comparing, 0, 0, 0, std::nullopt}}));
}

TEST_F(SimilarPhotoFinderTest, UnreadableFoldersAreCountedAndAnUnreadableRootIsRefused) {
    // Both parents get 0755 so an unprivileged user can reach the photos folder. The two
    // subfolders get mode 0 so that user cannot read them.
    ASSERT_EQ(::chmod(system.dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder().c_str(), 0755), 0);
    test::makeDirs(at("locked"));
    test::makeDirs(at("shut"));
    ASSERT_EQ(::chmod(at("locked").c_str(), 0), 0);
    ASSERT_EQ(::chmod(at("shut").c_str(), 0), 0);
    SimilarPhotoFinder finder(system.context(), {}, 1);
    // The child reports 10 × the skipped count plus 1 when the locked folder is refused as root.
    const int code = test::runAsNobody([&] {
        auto below = finder.scan(folder(), {});
        auto root = finder.scan(at("locked"), {});
        if (!below.ok()) return 99;
        return static_cast<int>(10 * below.value().skippedItems + (root.failed() ? 1 : 0));
    });
    EXPECT_EQ(code, 21);
}

TEST_F(SimilarPhotoFinderTest, CancellationEndsTheScanWithoutAResultOrFurtherReports) {
    const auto jpeg = encodePicture(testPicture(64, 48, 9), ".jpg");
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) writeBytes(at(name), jpeg);
    // For each phase and thread count, a stop is requested from inside that phase's first report.
    for (Phase phase : {Phase::discovering, Phase::analyzing, Phase::comparing}) {
        for (int threads : {1, 4}) {
            std::stop_source stop;
            const ScanRun run = scan(
                folder(), threads, {},
                [&](const SimilarPhotoScanProgress& report) {
                    if (report.phase == phase) stop.request_stop();
                },
                stop.get_token());
            EXPECT_TRUE(run.outcome.cancelled()) << static_cast<int>(phase) << " " << threads;
            ASSERT_FALSE(run.reports.empty());
            // That report is the last one and the only one of its phase, so no report follows a
            // stop. Stopping during comparing also leaves no result.
            EXPECT_EQ(run.reports.back().phase, phase);
            EXPECT_EQ(std::count_if(run.reports.begin(), run.reports.end(),
                                    [&](const auto& r) { return r.phase == phase; }),
                      1);
        }
    }
}

}  // namespace
}  // namespace sorvane
