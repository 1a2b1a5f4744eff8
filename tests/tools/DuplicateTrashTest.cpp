/*
 * Tests moving the selected copies of a scanned group to the trash. A selection holding the kept
 * file or a stranger is refused. Any change since the scan, found before the first move, fails the
 * whole call. A failure or change found during the moves is recorded per file while the others go
 * on. The fixture's trash handler records paths instead of moving files, and its pre-trash hook
 * calls the test's preTrash before each move. Only the last test uses the finder's own handler and
 * checks the trash folder on disk.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

#include "DuplicateFixture.h"
#include "platform/DirectoryWalker.h"
#include "support/FileFlags.h"
#include "tools/FileChecks.h"

namespace sorvane::test {
namespace {

// This is 17 bytes, the same length as "different content" written below, so only the content
// tells them apart.
constexpr std::string_view kContent = "duplicate content";

class DuplicateTrashTest : public DuplicateFixture {
protected:
    // Writes the kept copy and three copies (oldest first) into `folder` and scans them into one
    // group: keep.txt, copy1.txt, copy2.txt, copy3.txt.
    DuplicateGroup scannedGroup(const std::string& folder) {
        // The dates run oldest first, so keep.txt is the kept file and the group lists keep,
        // copy1, copy2, copy3 in the order the tests index.
        writeDated(folder + "/keep.txt", kContent, k2018);
        writeDated(folder + "/copy1.txt", kContent, k2019);
        writeDated(folder + "/copy2.txt", kContent, k2020);
        writeDated(folder + "/copy3.txt", kContent, k2020 + 1);
        auto outcome = finder.scan(folder, {});
        if (!outcome.ok() || outcome.value().groups.size() != 1) {
            ADD_FAILURE() << "the fixture did not scan into one group";
            return {};
        }
        return outcome.value().groups[0];
    }

    // Builds the URL set of copyN.txt for the given numbers.
    std::set<std::string> copies(const std::string& folder, std::initializer_list<int> numbers) {
        std::set<std::string> urls;
        for (int n : numbers) urls.insert(folder + "/copy" + std::to_string(n) + ".txt");
        return urls;
    }

    // Initialised after the base fixture, so root() can be called.
    std::string folder = root();
};

TEST_F(DuplicateTrashTest, AnEmptySelectionReadsNothing) {
    DuplicateGroup group = scannedGroup(folder);
    // Reading or checking keep.txt would hit these faults. failureCounts of {0, 0} shows an empty
    // selection does neither.
    system.files.fail(FaultInjectingFileSystem::Operation::openForReading, folder + "/keep.txt",
                      EACCES);
    system.files.fail(FaultInjectingFileSystem::Operation::status, folder + "/keep.txt", EACCES);
    auto outcome = finder.moveSelectedCopiesToTrash(group, {});
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.value(), DuplicateTrashResult{});
    EXPECT_EQ(system.files.failureCounts(), (std::vector<int>{0, 0}));
}

TEST_F(DuplicateTrashTest, RefusesASelectionWithTheKeptCopyOrAStranger) {
    DuplicateGroup group = scannedGroup(folder);
    DuplicateGroup listedTwice = group;
    // copy1 is listed twice here, so the group cannot be trusted. The message names "Unknown file"
    // instead of a path.
    listedTwice.files.push_back(group.files[1]);
    struct Case {
        const DuplicateGroup& group;
        std::set<std::string> selection;
        std::string named;
    };
    for (const Case& c : {
             Case{group, {folder + "/keep.txt", folder + "/copy1.txt"}, folder + "/keep.txt"},
             Case{group, {folder + "/copy1.txt", "/elsewhere/copy.txt"}, "/elsewhere/copy.txt"},
             Case{listedTwice, {folder + "/copy1.txt"}, "Unknown file"},
         }) {
        SCOPED_TRACE(c.named);
        auto outcome = finder.moveSelectedCopiesToTrash(c.group, c.selection);
        ASSERT_TRUE(outcome.failed());
        EXPECT_EQ(outcome.error().message(),
                  "The protected copy cannot be moved to Trash: " + c.named);
    }
    EXPECT_TRUE(trashCalls.empty());
}

// Any doubt before the first move fails the whole call and moves nothing.
TEST_F(DuplicateTrashTest, RefusesToMoveAnythingWhenAFileChangedSinceTheScan) {
    struct Case {
        const char* name;
        std::function<void(const std::string& folder, DuplicateGroup& group)> change;
        std::string message;  // followed by the folder and the file name
    };
    // Each case uses its own folder, so earlier changes cannot leak into later ones. The selection
    // is always copy1 and copy2.
    const std::vector<Case> cases = {
        {"kept copy grew",
         [](const auto& f, auto&) { writeFile(f + "/keep.txt", "longer content!!!!"); },
         "The copy marked Keep is missing or changed: /keep.txt"},
        {"kept copy touched", [](const auto& f, auto&) { setModified(f + "/keep.txt", k2018, 1); },
         "The copy marked Keep is missing or changed: /keep.txt"},
        {"kept copy replaced",
         [](const auto& f, auto&) {
             // Same content and time, but a new file in place of keep.txt.
             writeDated(f + "/new.txt", kContent, k2018);
             ASSERT_EQ(::rename((f + "/new.txt").c_str(), (f + "/keep.txt").c_str()), 0);
         },
         "The copy marked Keep is missing or changed: /keep.txt"},
        {"copy rewritten with its time restored",
         [](const auto& f, auto&) { writeDated(f + "/copy2.txt", "different content", k2020); },
         "A selected file no longer matches its kept copy: /copy2.txt"},
        {"copy removed", [](const auto& f, auto&) { ::unlink((f + "/copy2.txt").c_str()); },
         "A selected file is missing or changed: /copy2.txt"},
        {"copy is a hard link of the kept copy",
         [](const auto& f, DuplicateGroup& group) {
             // Two names of one file, recorded as a group: moving one would lose both.
             ASSERT_EQ(::unlink((f + "/copy2.txt").c_str()), 0);
             // The recorded identity is updated to the new link, so that check passes. What
             // refuses the file is its shared storage with keep.txt.
             ASSERT_EQ(::link((f + "/keep.txt").c_str(), (f + "/copy2.txt").c_str()), 0);
             group.files[2].identity = *readFileIdentity(posixFileSystem(), f + "/copy2.txt");
         },
         "A selected file is missing or changed: /copy2.txt"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string caseFolder = system.dir / ("case" + std::to_string(index++));
        DuplicateGroup group = scannedGroup(caseFolder);
        c.change(caseFolder, group);
        auto outcome = finder.moveSelectedCopiesToTrash(group, copies(caseFolder, {1, 2}));
        ASSERT_TRUE(outcome.failed());
        // The message is split after ": " so the case folder can go before the file name.
        const size_t colon = c.message.find(": ") + 2;
        EXPECT_EQ(outcome.error().message(),
                  c.message.substr(0, colon) + caseFolder + c.message.substr(colon));
        // No move happened, not even copy1's, though copy1 was unchanged.
        EXPECT_TRUE(trashCalls.empty());
    }
}

TEST_F(DuplicateTrashTest, AChangedFlagOfTheKeptCopyCountsAsAChange) {
    DuplicateGroup group = scannedGroup(folder);
    // Sets the immutable flag on keep.txt; where that is not possible, the test is skipped.
    ImmutableGuard immutable(folder + "/keep.txt");
    if (immutable.error() != 0) GTEST_SKIP() << "no immutable attribute here";
    auto outcome = finder.moveSelectedCopiesToTrash(group, copies(folder, {1}));
    ASSERT_TRUE(outcome.failed());
    EXPECT_EQ(outcome.error(), DuplicateFinderError::keeperChanged(folder + "/keep.txt"));
    EXPECT_TRUE(trashCalls.empty());
}

TEST_F(DuplicateTrashTest, AFailedMoveIsRecordedAndTheOthersGoOn) {
    DuplicateGroup group = scannedGroup(folder);
    failingTrashPath = folder + "/copy2.txt";
    // The selection order 3, 2, 1 is ignored: moves follow the group's order, copy1 to copy3.
    auto outcome = finder.moveSelectedCopiesToTrash(group, copies(folder, {3, 2, 1}));
    ASSERT_TRUE(outcome.ok());
    // copy2's failure keeps it out of trashed while copy3 still moves. The handler's message
    // becomes the failure text.
    EXPECT_EQ(outcome.value().trashed,
              (std::vector<DuplicateFile>{group.files[1], group.files[3]}));
    EXPECT_EQ(outcome.value().failures,
              (std::vector<DuplicateTrashFailure>{{folder + "/copy2.txt", "The disk is on fire"}}));
    EXPECT_EQ(trashCalls, (std::vector<std::string>{folder + "/copy1.txt", folder + "/copy2.txt",
                                                    folder + "/copy3.txt"}));
}

TEST_F(DuplicateTrashTest, ACopyChangedByThePreTrashHookStaysAndTheOthersMove) {
    DuplicateGroup group = scannedGroup(folder);
    preTrash = [&](const std::string& path) {
        // The hook runs before its copy is checked and moved, so copy2's new time is found and
        // only copy2 stays.
        if (path == folder + "/copy2.txt") setModified(path, k2020 + 100);
        return Status::success();
    };
    auto outcome = finder.moveSelectedCopiesToTrash(group, copies(folder, {1, 2, 3}));
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.value().trashed.size(), 2u);
    EXPECT_EQ(outcome.value().failures,
              (std::vector<DuplicateTrashFailure>{
                  {folder + "/copy2.txt",
                   "A selected file is missing or changed: " + folder + "/copy2.txt"}}));
    EXPECT_EQ(trashCalls, (std::vector<std::string>{folder + "/copy1.txt", folder + "/copy3.txt"}));
}

TEST_F(DuplicateTrashTest, AKeptCopyDeletedByTheHookStopsEveryMove) {
    DuplicateGroup group = scannedGroup(folder);
    // Removing keep.txt at the first hook call, before copy1 moves, fails the whole call.
    preTrash = [&](const std::string&) {
        ::unlink((folder + "/keep.txt").c_str());
        return Status::success();
    };
    auto outcome = finder.moveSelectedCopiesToTrash(group, copies(folder, {1, 2}));
    ASSERT_TRUE(outcome.failed());
    EXPECT_EQ(outcome.error().message(),
              "The copy marked Keep is missing or changed: " + folder + "/keep.txt");
    EXPECT_TRUE(trashCalls.empty());
    EXPECT_TRUE(exists(folder + "/copy1.txt") && exists(folder + "/copy2.txt"));
}

// A stop requested during one move is noticed at the next digest; what moved stays moved.
TEST_F(DuplicateTrashTest, CancellingEndsTheCallAtTheNextDigest) {
    DuplicateGroup group = scannedGroup(folder);
    std::stop_source source;
    preTrash = [&](const std::string& path) {
        // The stop comes in copy2's hook, so copy2's digest sees it and only copy1 was moved.
        if (path == folder + "/copy2.txt") source.request_stop();
        return Status::success();
    };
    auto outcome =
        finder.moveSelectedCopiesToTrash(group, copies(folder, {1, 2, 3}), source.get_token());
    EXPECT_TRUE(outcome.cancelled());
    EXPECT_EQ(trashCalls, (std::vector<std::string>{folder + "/copy1.txt"}));
}

TEST_F(DuplicateTrashTest, TheApplicationsHandlerMovesCopiesIntoTheTrash) {
    DuplicateGroup group = scannedGroup(folder);
    // Built from the context alone, this finder uses its own trash handler, which really moves the
    // files.
    DuplicateFinder appFinder(system.context());
    auto outcome = appFinder.moveSelectedCopiesToTrash(group, copies(folder, {1, 3}));
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.value().trashed.size(), 2u);
    EXPECT_TRUE(outcome.value().failures.empty());
    // Each moved file lands under files/, with a .trashinfo record under info/, inside the test
    // system's data folder.
    const std::string trash = system.dir / "data/Trash";
    auto trashed = listFolderNames(posixFileSystem(), trash + "/files");
    ASSERT_TRUE(trashed);
    EXPECT_EQ(std::set<std::string>(trashed->begin(), trashed->end()),
              (std::set<std::string>{"copy1.txt", "copy3.txt"}));
    EXPECT_TRUE(exists(trash + "/info/copy1.txt.trashinfo"));
    EXPECT_FALSE(exists(folder + "/copy1.txt"));
    EXPECT_TRUE(exists(folder + "/keep.txt") && exists(folder + "/copy2.txt"));
}

}  // namespace
}  // namespace sorvane::test
