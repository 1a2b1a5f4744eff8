/*
 * Tests the duplicate scan on a real temporary folder: which entries the walk reads or skips and
 * why, how equal contents are grouped and ordered, which progress reports the callback gets and
 * when, and how refusal, cancellation, files changed mid-scan and read failures are reported. Most
 * tests go through the fixture's scanned() helper, which turns a failed or cancelled outcome into
 * a test failure. Tests that expect a failure or a cancellation call finder.scan directly. The
 * last tests check the record types' raw values and totals, the chunked SHA-256 hasher, and the
 * loader that refuses a missing or mismatched hashing module.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stop_token>
#include <string>
#include <vector>

#include "DuplicateFixture.h"
#include "platform/Collation.h"
#include "platform/ProgramModule.h"
#include "support/CapturingLog.h"
#include "support/FileFlags.h"
#include "tools/FileChecks.h"
#include "tools/FileDigest.h"

namespace sorvane::test {
namespace {

using Phase = DuplicateScanProgress::Phase;

// Expected hex digests of the two groups built by the first test, compared as text with
// DuplicateGroup::digest.
constexpr const char* kHelloDigest =
    "2cf24dba5fb0a30e26e83b2ac5b9e29e1b161e5c1fa7425e73043362938b9824";
constexpr const char* kEmptyDigest =
    "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

// Lists a group's URLs in the order the finder put them, kept file first, so whole orderings can
// be compared at once.
std::vector<std::string> urlsOf(const DuplicateGroup& group) {
    std::vector<std::string> urls;
    for (const DuplicateFile& file : group.files) urls.push_back(file.url);
    return urls;
}

using DuplicateScanTest = DuplicateFixture;

// Six plain files plus both names of the hard link make filesInspected 8; the FIFO is neither
// counted nor listed as skipped. The 17-byte file is skipped as a hard link. That leaves a.txt,
// b.txt, c.txt and other.bin at 5 bytes, plus two empty files, so 4 × 5 = 20 bytes are hashed.
// other.bin differs in content, so it joins no group.
TEST_F(DuplicateScanTest, GroupsEqualContentAndSkipsWhatItMustNotRead) {
    writeDated(at("a.txt"), "hello", k2020);
    writeDated(at("sub/b.txt"), "hello", k2018);
    writeDated(at(".hidden/c.txt"), "hello", k2019);  // hidden items take part
    writeFile(at("other.bin"), "world");              // same length, other content
    writeDated(at("empty1"), "", k2018);
    writeDated(at(".empty2"), "", k2019);
    writeFile(at("h-unique.dat"), "seventeen bytes!!");
    ASSERT_EQ(::link(at("h-unique.dat").c_str(), at("g-hard.dat").c_str()), 0);
    ASSERT_EQ(::symlink(at("a.txt").c_str(), at("a-link.txt").c_str()), 0);
    ASSERT_EQ(::symlink(at("sub").c_str(), at("d-linkdir").c_str()), 0);
    writeFile(at("E.app/Contents/dup.txt"), "hello");  // a package is never entered
    writeFile(at("f.icloud"), "hello");
    writeFile(at("C.ICLOUD"), "hello");
    writeFile(at("B-dir.icloud/inside.txt"), "hello");
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0644), 0);  // neither inspected nor opened

    DuplicateScanResult result = scanned();

    EXPECT_EQ(result.folder, root());
    // Groups are ordered by saving: "hello" saves 2 × 5 = 10 bytes and the empty group saves 0.
    // Inside a group the oldest file is first: b.txt (2018), then c.txt (2019), then a.txt (2020).
    ASSERT_EQ(result.groups.size(), 2u);
    EXPECT_EQ(result.groups[0].digest, kHelloDigest);
    EXPECT_EQ(urlsOf(result.groups[0]),
              (std::vector<std::string>{at("sub/b.txt"), at(".hidden/c.txt"), at("a.txt")}));
    EXPECT_EQ(result.groups[1].digest, kEmptyDigest);
    EXPECT_EQ(urlsOf(result.groups[1]), (std::vector<std::string>{at("empty1"), at(".empty2")}));
    // The first file of a group is the kept one; its size, date and identity are the values read
    // from disk.
    const DuplicateFile& kept = result.groups[0].files[0];
    EXPECT_EQ(kept.size, 5);
    EXPECT_EQ(kept.modifiedAt, dateFromFileTime(timespec{k2018, 0}));
    EXPECT_EQ(kept.identity, readFileIdentity(posixFileSystem(), at("sub/b.txt")));

    EXPECT_EQ(result.filesInspected, 8);  // both names of the hard link count
    EXPECT_EQ(result.bytesHashed, 20);    // four 5-byte candidates and two empty ones
    // duplicateFileCount counts every file in every group, kept ones included (3 + 2 = 5).
    // reclaimableBytes counts all files but one per group: 2 × 5 + 1 × 0 = 10.
    EXPECT_EQ(result.duplicateFileCount(), 5);
    EXPECT_EQ(result.reclaimableBytes(), 10);

    // Which name of the hard link the walk meets first depends on the listing order.
    ASSERT_EQ(result.skippedFiles.size(), 7u);
    // The hard-link entry comes last, after the other six in case-insensitive name order. Its URL
    // is the name the walk met second, and its detail names the other one.
    const DuplicateSkippedFile& hard = result.skippedFiles.back();
    const bool linkFirst = hard.url == at("h-unique.dat");
    const std::string sharedWith = linkFirst ? "g-hard.dat" : "h-unique.dat";
    using R = DuplicateSkipReason;
    std::vector<DuplicateSkippedFile> expected = {
        {at("a-link.txt"), R::symbolicLink, std::nullopt},
        {at("B-dir.icloud"), R::cloudPlaceholder, std::nullopt},
        {at("C.ICLOUD"), R::cloudPlaceholder, std::nullopt},
        {at("d-linkdir"), R::symbolicLink, std::nullopt},
        {at("E.app"), R::package, std::nullopt},
        {at("f.icloud"), R::cloudPlaceholder, std::nullopt},
        {linkFirst ? at("h-unique.dat") : at("g-hard.dat"), R::hardLink,
         "Shares storage with " + sharedWith},
    };
    EXPECT_EQ(result.skippedFiles, expected);
}

// With no regular file there is no walk report. The single hashing report has zero counts and no
// current URL, and the result holds only the folder.
TEST_F(DuplicateScanTest, AnEmptyFolderGivesOneReportAndNothingElse) {
    makeDirs(root());
    std::vector<DuplicateScanProgress> reports;
    DuplicateScanResult result = scanned([&](const auto& p) { reports.push_back(p); });
    EXPECT_EQ(result, (DuplicateScanResult{root(), {}, {}, 0, 0}));
    EXPECT_EQ(reports, (std::vector<DuplicateScanProgress>{{Phase::hashing, 0, 0, 0, 0, {}}}));
}

// The walk reports its 1st and every 64th regular file; hashing reports once with the number of
// candidates and then after each one, in the numeric path order (f2 before f10).
TEST_F(DuplicateScanTest, ReportsTheWalkSparselyAndEveryCandidateInPathOrder) {
    // Length (i - 1) % 65 + 1 runs from 1 to 65 for i = 1..65 and again for i = 66..130. Each size
    // is therefore shared by exactly two files, all 130 are hashed into 65 pairs, and totalBytes
    // ends at 2 × (1 + … + 65) = 4290.
    int64_t totalBytes = 0;
    for (int i = 1; i <= 130; ++i) {
        const int length = (i - 1) % 65 + 1;  // every length twice: all 130 are candidates
        writeFile(at("f" + std::to_string(i)), std::string(static_cast<size_t>(length), 'x'));
        totalBytes += length;
    }
    std::vector<DuplicateScanProgress> reports;
    DuplicateScanResult result = scanned([&](const auto& p) { reports.push_back(p); });

    // There are three walk reports (files 1, 64 and 128 of 130), one hashing start report, then
    // one report per candidate: 134 in all.
    ASSERT_EQ(reports.size(), 3u + 1u + 130u);
    const int64_t walkReports[] = {1, 64, 128};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(reports[i].phase, Phase::discovering);
        EXPECT_EQ(reports[i].filesInspected, walkReports[i]);
        EXPECT_EQ(reports[i].filesToHash, 0);
        EXPECT_TRUE(reports[i].currentURL);
    }
    // The start report already names the first candidate, f1, with nothing hashed yet.
    EXPECT_EQ(reports[3], (DuplicateScanProgress{Phase::hashing, 130, 130, 0, 0, at("f1")}));
    int64_t previousBytes = 0;
    for (int i = 1; i <= 130; ++i) {
        // Report 3 + i follows the i-th candidate, so f10 comes after f9, not right after f1.
        const DuplicateScanProgress& p = reports[3 + static_cast<size_t>(i)];
        EXPECT_EQ(p.currentURL, at("f" + std::to_string(i)));
        EXPECT_EQ(p.filesHashed, i);
        EXPECT_EQ(p.filesToHash, 130);
        // The byte count must grow at every report, since each candidate is at least one byte
        // long.
        EXPECT_GT(p.bytesHashed, previousBytes);
        previousBytes = p.bytesHashed;
    }
    EXPECT_EQ(previousBytes, totalBytes);
    EXPECT_EQ(result.bytesHashed, totalBytes);
    EXPECT_EQ(result.groups.size(), 65u);
}

// The sort keys of many candidates are made on several threads: the hashing order is still the
// path order, letter case and numbers included, across folders.
TEST_F(DuplicateScanTest, ManyCandidatesAreHashedInPathOrder) {
    // The files go round-robin into three folders, alternate between "File" and "file", and carry
    // numbers that repeat every 1000. The order thus depends on case, digits and folder names
    // together. All hold "x", making one group of 8200.
    std::vector<std::string> paths;
    const char* folders[] = {"Sub", "sub-2", "sub10"};
    for (int i = 0; i < 8200; ++i) {
        paths.push_back(at(std::string(folders[i % 3]) + "/" + (i % 2 ? "File" : "file") +
                           std::to_string(i % 1000) + "_" + std::to_string(i)));
        writeFile(paths.back(), "x");
    }
    std::vector<std::string> hashed;
    DuplicateScanResult result = scanned([&](const DuplicateScanProgress& p) {
        // Only per-candidate reports are kept; the start report has filesHashed 0.
        if (p.phase == Phase::hashing && p.filesHashed > 0) hashed.push_back(*p.currentURL);
    });
    // The expected order uses a collator built from the same context's preferred languages. It
    // compares the part of each path below the root, and byte order breaks ties the collator calls
    // equal.
    const LocalizedStandardCollator collator(system.context().preferredLanguages());
    const size_t below = root().size();
    std::sort(paths.begin(), paths.end(), [&](const std::string& a, const std::string& b) {
        const int order =
            collator.compare(std::string_view(a).substr(below), std::string_view(b).substr(below));
        return order != 0 ? order < 0 : a < b;
    });
    EXPECT_EQ(hashed, paths);
    ASSERT_EQ(result.groups.size(), 1u);
    EXPECT_EQ(result.groups[0].files.size(), paths.size());
}

// Each folder below is refused with the same message and no progress report: a missing path, a
// regular file, a package, a cloud placeholder folder, a symbolic link to the real folder, and a
// relative path.
TEST_F(DuplicateScanTest, RefusesAFolderItCannotScanBeforeAnyReport) {
    writeFile(at("file.txt"), "x");
    makeDirs(at("Thing.app"));
    makeDirs(at("cloud.icloud"));
    ASSERT_EQ(::symlink(root().c_str(), (system.dir / "link-to-folder").c_str()), 0);
    struct Case {
        std::string folder;
        std::string reported;
    };
    for (const Case& c : {
             // "sub" is never created, yet the message reports Thing.app. The "." and ".." parts
             // and the trailing slash are therefore resolved in the text, before the folder is
             // checked.
             Case{at("missing"), at("missing")},
             Case{at("file.txt"), at("file.txt")},
             Case{at("./sub/../Thing.app/"), at("Thing.app")},
             Case{at("cloud.icloud"), at("cloud.icloud")},
             Case{system.dir / "link-to-folder", system.dir / "link-to-folder"},
             Case{"scan", "scan"},
         }) {
        SCOPED_TRACE(c.folder);
        int reports = 0;
        // finder.scan is called directly because scanned() would count the expected failure as a
        // test failure.
        auto outcome = finder.scan(c.folder, [&](const auto&) { ++reports; });
        ASSERT_TRUE(outcome.failed());
        EXPECT_EQ(outcome.error().message(),
                  "The selected folder cannot be scanned: " + c.reported);
        EXPECT_EQ(reports, 0);
    }
}

TEST_F(DuplicateScanTest, KeepsTheOldestFirstAndPutsTheLargestSavingFirst) {
    // Three copies dated 2020, 2018 and none: the undated one is kept.
    writeDated(at("Z/copy1"), "0123456789", k2020);
    // copy3's time lies beyond what a Date holds, so it has no date. The undated copy sorts before
    // both dated ones and is kept.
    writeDated(at("Z/copy2"), "0123456789", k2018);
    writeDated(at("Z/copy3"), "0123456789", kBeyondDates);
    struct stat st {};
    ASSERT_EQ(::stat(at("Z/copy3").c_str(), &st), 0);
    // If the file system cannot store that time, the undated case cannot be built, so the test is
    // skipped rather than failed.
    if (st.st_mtim.tv_sec != kBeyondDates) GTEST_SKIP() << "this file system clamps far dates";
    // Equal dates fall back to the path, digits by value.
    writeDated(at("y/copy10"), std::string(20, 'b'), k2019);
    writeDated(at("y/copy2"), std::string(20, 'b'), k2019);
    writeDated(at("w/one"), std::string(30, 'c'), k2019);
    writeDated(at("w/two"), std::string(30, 'c'), k2019);

    // Savings work out as: w 2 × 30 − 30 = 30; y 2 × 20 − 20 = 20; Z 3 × 10 − 10 = 20.
    DuplicateScanResult result = scanned();
    ASSERT_EQ(result.groups.size(), 3u);
    // Savings 30, 20 and 20; the tie goes to the first file's path ("y" before "Z" ignoring
    // case, although "Z" comes first in bytes).
    EXPECT_EQ(urlsOf(result.groups[0]), (std::vector<std::string>{at("w/one"), at("w/two")}));
    EXPECT_EQ(urlsOf(result.groups[1]), (std::vector<std::string>{at("y/copy2"), at("y/copy10")}));
    EXPECT_EQ(urlsOf(result.groups[2]),
              (std::vector<std::string>{at("Z/copy3"), at("Z/copy2"), at("Z/copy1")}));
    // The kept undated copy carries an empty modifiedAt.
    EXPECT_FALSE(result.groups[2].files[0].modifiedAt);
}

// The scan waits for each report, so a change made in the callback is what the hashing meets:
// grown, replaced, or swapped for a FIFO or a link to an endless device. None of them may hang
// the scan or feed it bytes.
TEST_F(DuplicateScanTest, NoticesFilesChangedFromInsideAProgressReport) {
    // Six equal five-byte files are all candidates. The callback alters four of them once, between
    // the walk and the first read.
    for (const char* name : {"grow", "fifo", "zero", "swapped", "keep1", "keep2"})
        writeFile(at(name), "same!");
    auto change = [&](const DuplicateScanProgress& p) {
        // Walk reports and per-candidate reports return at once, so the changes happen only at the
        // hashing start report.
        if (p.phase != Phase::hashing || p.filesHashed != 0) return;
        // grow keeps its identity but becomes one byte longer than the size the walk recorded.
        writeFile(at("grow"), "same!!");
        ASSERT_EQ(::unlink(at("fifo").c_str()), 0);
        ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0644), 0);
        ASSERT_EQ(::unlink(at("zero").c_str()), 0);
        // zero becomes a symbolic link to /dev/zero, which would never reach an end if it were
        // read.
        ASSERT_EQ(::symlink("/dev/zero", at("zero").c_str()), 0);
        writeFile(system.dir / "replacement", "same!");
        // The rename puts a new file with the same content and size in place, so only its identity
        // differs.
        ASSERT_EQ(::rename((system.dir / "replacement").c_str(), at("swapped").c_str()), 0);
    };
    DuplicateScanResult result = scanned(change);

    ASSERT_EQ(result.groups.size(), 1u);
    EXPECT_EQ(urlsOf(result.groups[0]), (std::vector<std::string>{at("keep1"), at("keep2")}));
    // Only keep1 and keep2 are counted, 5 bytes each; none of the four changed files adds bytes.
    EXPECT_EQ(result.bytesHashed, 10);
    std::vector<DuplicateSkippedFile> expected;
    // The four changed files are listed in name order, without detail.
    for (const char* name : {"fifo", "grow", "swapped", "zero"})
        expected.push_back({at(name), DuplicateSkipReason::changedDuringScan, std::nullopt});
    EXPECT_EQ(result.skippedFiles, expected);
}

// A stop requested in a report ends the scan at its next check, with no further report.
TEST_F(DuplicateScanTest, StopsWhenCancelledFromInsideAReport) {
    // Four equal files make sure the scan reaches hashing and hashes more than one candidate.
    for (int i = 0; i < 4; ++i) writeFile(at("f" + std::to_string(i)), "same");
    struct Case {
        const char* when;
        std::function<bool(const DuplicateScanProgress&)> stopAt;
    };
    for (const Case& c : {
             // The three stop points are: during the walk, at the hashing start report, and after
             // the first candidate is hashed.
             Case{"first walk report", [](const auto& p) { return p.phase == Phase::discovering; }},
             Case{"start of hashing",
                  [](const auto& p) { return p.phase == Phase::hashing && p.filesHashed == 0; }},
             Case{"first candidate", [](const auto& p) { return p.filesHashed == 1; }},
         }) {
        SCOPED_TRACE(c.when);
        std::stop_source source;
        int reportsAfterStop = 0;
        auto outcome = finder.scan(
            root(),
            [&](const DuplicateScanProgress& p) {
                // This is counted before this report can request a stop, so only reports made
                // after a stop count.
                if (source.stop_requested()) ++reportsAfterStop;
                if (c.stopAt(p)) source.request_stop();
            },
            source.get_token());
        // Each stop point must end as cancelled, never as a partial result.
        EXPECT_TRUE(outcome.cancelled());
        EXPECT_EQ(reportsAfterStop, 0);
    }
}

// Each case builds its own TestSystem and finder, so the injected fault touches only that folder.
TEST_F(DuplicateScanTest, RecordsCandidatesThatCannotBeOpenedOrRead) {
    struct Case {
        FaultInjectingFileSystem::Operation operation;
        int error;
        std::string detail;
    };
    for (const Case& c :
         {Case{FaultInjectingFileSystem::Operation::openForReading, EACCES, "Permission denied"},
          Case{FaultInjectingFileSystem::Operation::read, EIO, "Input/output error"}}) {
        SCOPED_TRACE(c.detail);
        TestSystem local;
        DuplicateFinder localFinder(local.context(), [](const auto&) { return Status(); });
        const std::string folder = local.dir / "scan";
        for (const char* name : {"one", "two", "three"}) writeFile(folder + "/" + name, "same");
        // Only "two" fails, either when opened or when read, with the given errno.
        local.files.fail(c.operation, folder + "/two", c.error);

        auto outcome = localFinder.scan(folder, {});
        ASSERT_TRUE(outcome.ok());
        const DuplicateScanResult& result = outcome.value();
        // The detail is the system's text for that errno.
        EXPECT_EQ(result.skippedFiles,
                  (std::vector<DuplicateSkippedFile>{
                      {folder + "/two", DuplicateSkipReason::unreadable, c.detail}}));
        ASSERT_EQ(result.groups.size(), 1u);
        EXPECT_EQ(result.groups[0].files.size(), 2u);
        // bytesHashed is 8 (one and three, four bytes each): the failed file adds nothing, even
        // when the fault hits only its read.
        EXPECT_EQ(result.bytesHashed, 8);
    }
}

// Run as an unprivileged user, so that a folder really cannot be opened.
TEST_F(DuplicateScanTest, RecordsAFolderTheWalkCannotOpenAndGoesOn) {
    // "locked" holds a file the other user cannot reach; "open" holds two equal files.
    writeFile(at("locked/secret.txt"), "same");
    writeFile(at("open/one.txt"), "same");
    writeFile(at("open/two.txt"), "same");
    // Mode 0755 lets the unprivileged user pass through the temporary folder, the root and "open".
    // Mode 0700 on "locked" shuts that user out.
    for (const std::string& folder : {system.dir.path(), root(), at("open")})
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(at("locked").c_str(), 0700), 0);

    // The check runs as another user and returns a code instead of asserting: 0 means success, and
    // 1, 2 or 3 tells which expectation failed. A result of -1 means the switch of user failed.
    int verdict = runAsNobody([&] {
        auto outcome = finder.scan(root(), {});
        if (!outcome.ok()) return 1;
        const DuplicateScanResult& result = outcome.value();
        std::vector<DuplicateSkippedFile> expected = {
            {at("locked"), DuplicateSkipReason::inaccessible, "Permission denied"}};
        if (result.skippedFiles != expected) return 2;
        // Only the two files in "open" were inspected; secret.txt was never reached.
        if (result.groups.size() != 1 || result.filesInspected != 2) return 3;
        return 0;
    });
    ASSERT_NE(verdict, -1) << "cannot run as nobody";
    EXPECT_EQ(verdict, 0);
}

// Every reason round-trips through its raw text.
TEST(DuplicateRecordsTest, RawValuesAndTotals) {
    for (auto reason : {DuplicateSkipReason::symbolicLink, DuplicateSkipReason::package,
                        DuplicateSkipReason::cloudPlaceholder, DuplicateSkipReason::hardLink,
                        DuplicateSkipReason::inaccessible, DuplicateSkipReason::changedDuringScan,
                        DuplicateSkipReason::unreadable}) {
        EXPECT_EQ(duplicateSkipReasonFromRawValue(rawValue(reason)), reason);
    }
    EXPECT_EQ(rawValue(DuplicateSkipReason::changedDuringScan), "changedDuringScan");
    // Raw values are case-sensitive, so "Unreadable" is refused; an unknown phase name is refused
    // too.
    EXPECT_FALSE(duplicateSkipReasonFromRawValue("Unreadable"));
    EXPECT_EQ(duplicateScanPhaseFromRawValue("hashing"), DuplicateScanProgress::Phase::hashing);
    EXPECT_FALSE(duplicateScanPhaseFromRawValue("done"));
    // A skipped file's id joins its reason's raw value and its URL with a colon.
    EXPECT_EQ((DuplicateSkippedFile{"/tmp/a.txt", DuplicateSkipReason::unreadable, "x"}.id()),
              "unreadable:/tmp/a.txt");

    DuplicateScanResult result;
    result.groups = {
        {"d1", {{"/a", 10, {}, "d1", {}}, {"/b", 10, {}, "d1", {}}, {"/c", 10, {}, "d1", {}}}},
        {"d2", {{"/d", 0, {}, "d2", {}}, {"/e", 0, {}, "d2", {}}}}};
    // 5 counts every file of both groups. The 20 bytes are d1's two extra ten-byte copies; d2's
    // empty copy saves nothing.
    EXPECT_EQ(result.duplicateFileCount(), 5);
    EXPECT_EQ(result.reclaimableBytes(), 20);
}

TEST(Sha256FileHasherTest, DigestsWholeFilesAcrossChunksAndStopsWhenAsked) {
    TempDir dir;
    // Three full chunks plus 123 bytes make the hasher cross chunk boundaries and end on a partial
    // chunk.
    std::string big(3 * Sha256FileHasher::kChunkBytes + 123, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 7 + i / 4096) & 0xFF);
    writeFile(dir / "big", big);
    writeFile(dir / "abc", "abc");
    const ProgramModule<Sha256Module> sha256(kSha256ModuleFile, kSha256ModuleEntry);
    Sha256FileHasher hasher(posixFileSystem(), sha256);
    // Hashes a file against the identity read just before, so the identity check is expected to
    // pass.
    auto digestOf = [&](const std::string& path, std::stop_token stop = {}) {
        auto identity = readFileIdentity(posixFileSystem(), path);
        return hasher.sha256FileDigest(path, {identity->device, identity->inode}, stop);
    };
    using Outcome = Sha256FileHasher::Result::Outcome;
    EXPECT_EQ(hexDigestString(digestOf(dir / "abc").digest),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(hexDigestString(digestOf(dir / "big").digest),
              "cba43ae58a8ec68e5029ceb255b44d4e344c3ea1c04962c75da63f60988baa0f");

    std::stop_source stopped;
    stopped.request_stop();
    // A token stopped before the call yields cancelled.
    EXPECT_EQ(digestOf(dir / "big", stopped.get_token()).outcome, Outcome::cancelled);
    // Another file than the one expected is never read.
    auto abc = readFileIdentity(posixFileSystem(), dir / "abc");
    // Big's path with abc's device and inode must yield changed.
    EXPECT_EQ(hasher.sha256FileDigest(dir / "big", {abc->device, abc->inode}, {}).outcome,
              Outcome::changed);
}

// Without its hashing module (a broken install) no file is compared, and each says why instead of
// passing for unreadable or crashing.
TEST(Sha256FileHasherTest, WithoutItsModuleEveryFileSaysTheLibraryIsMissing) {
    TempDir dir;
    writeFile(dir / "abc", "abc");
    auto identity = readFileIdentity(posixFileSystem(), dir / "abc");
    // A module file that cannot be loaded leaves the hasher without a table. Every file then comes
    // back unreadable with ELIBACC.
    const ProgramModule<Sha256Module> missing("sorvane-no-such-module.so", kSha256ModuleEntry);
    Sha256FileHasher hasher(posixFileSystem(), missing);
    auto result = hasher.sha256FileDigest(dir / "abc", {identity->device, identity->inode}, {});
    EXPECT_EQ(result.outcome, Sha256FileHasher::Result::Outcome::unreadable);
    EXPECT_EQ(result.error, ELIBACC);
}

// The same module as another build of the program would expect it.
struct OtherBuildSha256Module {
    // One more than the version the hashing module is built with, so the loader refuses its table.
    static constexpr int kVersion = Sha256Module::kVersion + 1;
    int version;
};

// A missing module, a missing entry or a table of another build is refused with the reason, which
// the handle keeps and logs once however often it is asked; a module that loads logs nothing.
TEST(ProgramModuleTest, RefusesAMissingModuleOrATableOfAnotherBuildAndLogsWhyOnce) {
    CapturingLog log;
    // Each refusal starts from a cleared log. table() asked twice is null both times, and exactly
    // one error line contains the failure text.
    auto expectRefused = [&](const auto& module, const std::string& why) {
        log.clear();
        EXPECT_EQ(module.table(), nullptr);
        EXPECT_EQ(module.table(), nullptr);
        EXPECT_NE(module.failure().find(why), std::string::npos) << module.failure();
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].message.find(module.failure()), std::string::npos);
        EXPECT_EQ(log.lines()[0].level, LogLevel::error);
    };
    expectRefused(
        ProgramModule<Sha256Module>("sorvane-no-such-module.so", kSha256ModuleEntry, &log),
        "sorvane-no-such-module.so");
    expectRefused(ProgramModule<Sha256Module>(kSha256ModuleFile, "no_such_entry", &log),
                  "no_such_entry");
    expectRefused(
        ProgramModule<OtherBuildSha256Module>(kSha256ModuleFile, kSha256ModuleEntry, &log),
        "belongs to another build");

    // A module that loads gives a table, an empty failure and no log line.
    log.clear();
    const ProgramModule<Sha256Module> sha256(kSha256ModuleFile, kSha256ModuleEntry, &log);
    EXPECT_NE(sha256.table(), nullptr);
    EXPECT_EQ(sha256.failure(), "");
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace sorvane::test
