#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/ScanEngine.h"
#include "platform/DirectoryWalker.h"
#include "platform/SafeRemove.h"
#include "platform/Trash.h"
#include "support/CleaningEngineFixture.h"
#include "support/TempDir.h"
#include "tools/DuplicateFinder.h"

namespace sorvane {
namespace {

using test::exists;
using test::readFile;
using test::writeFile;

// Trash Bins over the Trash this desktop uses: the home Trash of the test system's data folder,
// filled by the application's own Trash moves, then cleaned by the cleanup engine.
class TrashBinsTest : public ::testing::Test, protected test::CleaningEngineFixture {
protected:
    std::string homeTrash() const { return system.dir / "data/Trash"; }
    std::string trashed(const std::string& name) const { return homeTrash() + "/files/" + name; }

    CategoryResult scanTrashBins() {
        return ScanEngine(system.context()).scan(CleaningCategory::trashBins);
    }
    void moveToTrash(const std::string& path) {
        Status moved = Trash(system.context()).moveToTrash(path);
        ASSERT_TRUE(moved.ok()) << moved.message();
    }
    std::set<std::string> namesIn(const std::string& folder) const {
        auto names = listFolderNames(posixFileSystem(), folder);
        return names ? std::set<std::string>(names->begin(), names->end())
                     : std::set<std::string>{};
    }
    // Every trashed item has its record and every record its item.
    void expectConsistent() const {
        std::set<std::string> records;
        for (const std::string& name : namesIn(homeTrash() + "/info")) {
            EXPECT_TRUE(name.ends_with(".trashinfo")) << name;
            records.insert(name.substr(0, name.size() - 10));
        }
        EXPECT_EQ(namesIn(homeTrash() + "/files"), records);
    }
};

TEST_F(TrashBinsTest, WhatTheDuplicateFinderTrashedIsListedAndCleanedWithItsRecords) {
    const std::string folder = home() + "/Dupes";
    const std::string content(5000, 'd');
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) writeFile(folder + "/" + name, content);
    DuplicateFinder finder(system.context());
    auto scanned = finder.scan(folder, {});
    ASSERT_TRUE(scanned.ok() && scanned.value().groups.size() == 1);
    const DuplicateGroup& group = scanned.value().groups[0];
    std::set<std::string> copies;
    for (size_t i = 1; i < group.files.size(); ++i) copies.insert(group.files[i].url);
    ASSERT_TRUE(finder.moveSelectedCopiesToTrash(group, copies).ok());
    // A folder another Trash client put there, with its size cached.
    writeFile(home() + "/Old/notes/a.txt", std::string(3000, 'n'));
    moveToTrash(home() + "/Old/notes");
    writeFile(homeTrash() + "/directorysizes", "4096 1700000000 notes\n");

    const CategoryResult listed = scanTrashBins();
    using Row = std::tuple<std::string, std::string, int64_t>;
    std::set<Row> rows;
    for (const CleanableItem& item : listed.items) rows.emplace(item.name, item.path, item.size);
    std::set<Row> expected = {
        {"notes", trashed("notes"), test::allocatedBytesOf(trashed("notes/a.txt"))}};
    for (const std::string& copy : copies) {
        const std::string name = lastPathComponent(copy);
        expected.emplace(name, trashed(name), 5000);
    }
    EXPECT_EQ(rows, expected);

    const CleanupOutcome outcome = engine().cleanItems(listed.items, {});
    EXPECT_EQ(outcome.cleanedCount, 3);
    EXPECT_TRUE(outcome.messages.empty()) << outcome.messages.front();
    EXPECT_TRUE(namesIn(homeTrash() + "/files").empty());
    expectConsistent();
    EXPECT_EQ(readFile(homeTrash() + "/directorysizes"), "");
    EXPECT_EQ(readFile(group.files[0].url), content);
}

// The removal follows the item's path and the record's name, never what a record says: names with
// a newline or "..", records that are links, a record naming another user's file, a path that
// climbs out of the Trash and another user's Trash itself all leave everything outside the home
// Trash as it was. A record whose item is already gone goes too.
TEST_F(TrashBinsTest, CleaningNeverReachesOutsideTheHomeTrash) {
    const std::string other = system.dir / "other";
    const std::string theirTrash = other + "/.local/share/Trash";
    writeFile(other + "/secret.txt", "secret");
    writeFile(theirTrash + "/files/theirs.txt", "theirs");
    writeFile(theirTrash + "/info/theirs.txt.trashinfo", "[Trash Info]\nPath=/theirs.txt\n");
    ASSERT_EQ(::chown(other.c_str(), 65534, 65534), 0);
    for (const char* path : {"/secret.txt", "/.local/share/Trash/files/theirs.txt"}) {
        ASSERT_EQ(::chown((other + path).c_str(), 65534, 65534), 0);
    }

    const std::string big(4000, 'x');
    for (const char* name : {"line\nbreak", "..dots", "theirs.txt", "secret.txt", "gone.bin"}) {
        writeFile(home() + "/Junk/" + name, big);
        moveToTrash(home() + "/Junk/" + name);
    }
    writeFile(homeTrash() + "/directorysizes", "1 1 line%0Abreak\n2 2 kept\n");
    // Our record of theirs.txt is a link to their record; our record of secret.txt names their
    // secret as the original.
    const std::string ourRecord = homeTrash() + "/info/theirs.txt.trashinfo";
    ASSERT_EQ(::unlink(ourRecord.c_str()), 0);
    ASSERT_EQ(::symlink((theirTrash + "/info/theirs.txt.trashinfo").c_str(), ourRecord.c_str()), 0);
    writeFile(homeTrash() + "/info/secret.txt.trashinfo",
              "[Trash Info]\nPath=" + other + "/secret.txt\nDeletionDate=2024-01-01T00:00:00\n");

    std::vector<CleanableItem> items = scanTrashBins().items;
    ASSERT_EQ(items.size(), 5u);
    ASSERT_EQ(::unlink(trashed("gone.bin").c_str()), 0);
    for (const std::string& path :
         {trashed("../../../other/secret.txt"), theirTrash + "/files/theirs.txt"}) {
        items.push_back(CleanableItem::make("hostile", path, 1, CleaningCategory::trashBins, true));
    }

    const CleanupOutcome outcome = engine().cleanItems(items, {});
    EXPECT_EQ(outcome.cleanedCount, 4);
    EXPECT_TRUE(outcome.removedPaths.contains(trashed("gone.bin")));
    ASSERT_EQ(outcome.messages.size(), 2u);
    for (const std::string& message : outcome.messages) {
        EXPECT_TRUE(message.starts_with("Skipped symlink or unsafe path: ")) << message;
    }
    EXPECT_TRUE(namesIn(homeTrash() + "/files").empty());
    expectConsistent();
    EXPECT_EQ(readFile(homeTrash() + "/directorysizes"), "2 2 kept\n");
    EXPECT_EQ(readFile(other + "/secret.txt"), "secret");
    EXPECT_EQ(readFile(theirTrash + "/files/theirs.txt"), "theirs");
    EXPECT_EQ(readFile(theirTrash + "/info/theirs.txt.trashinfo"),
              "[Trash Info]\nPath=/theirs.txt\n");
}

// A Trash folder reached through a link holds whatever the link leads to (the user's documents),
// not trashed items: whichever level is the link (the home Trash, its files/ or info/, or
// ~/.Trash), Trash Bins lists nothing of it, quietly, as for a missing folder, and the removal
// removes nothing of it; the other Trash folder is read and emptied as usual.
TEST_F(TrashBinsTest, ATrashFolderReachedThroughALinkListsAndRemovesNothing) {
    const std::string documents = home() + "/Documents";
    const std::string otherTrash = home() + "/.Trash";
    const struct {
        std::string link;     // made a link to `documents`
        std::string refused;  // an item in the linked folder, as a list would name it
        std::string kept;     // a real trashed item in the other Trash folder
    } cases[] = {
        {homeTrash() + "/files", trashed("report.pdf"), otherTrash + "/kept.bin"},
        // files/ holds what was trashed, but its records are elsewhere.
        {homeTrash() + "/info", trashed("old.bin"), otherTrash + "/kept.bin"},
        {homeTrash(), homeTrash() + "/files/report.pdf", otherTrash + "/kept.bin"},
        {otherTrash, otherTrash + "/report.pdf", trashed("kept.bin")},
    };
    const std::string document(2000, 'd');
    for (const auto& c : cases) {
        // The last case's link goes as a link, the folders with what they hold.
        for (const std::string& path : {homeTrash(), otherTrash, documents}) {
            if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
                ASSERT_TRUE(removeItemNoFollow(path).ok()) << path;
            }
        }
        writeFile(documents + "/report.pdf", document);
        writeFile(documents + "/files/report.pdf", document);
        test::makeDirs(deletingLastPathComponent(c.link));
        ASSERT_EQ(::symlink(documents.c_str(), c.link.c_str()), 0) << c.link;
        writeFile(c.kept, document);
        if (!exists(c.refused)) writeFile(c.refused, document);
        system.log.clear();

        const CategoryResult listed = scanTrashBins();
        ASSERT_EQ(listed.items.size(), 1u) << c.link;
        EXPECT_EQ(listed.items[0].path, c.kept);
        EXPECT_EQ(logLines(), std::vector<std::string>{}) << c.link;

        std::vector<CleanableItem> items = listed.items;
        items.push_back(
            CleanableItem::make("report.pdf", c.refused, 2000, CleaningCategory::trashBins, true));
        const CleanupOutcome outcome = engine().cleanItems(items, {});
        EXPECT_EQ(outcome.cleanedCount, 1) << c.link;
        EXPECT_EQ(outcome.messages,
                  std::vector<std::string>{"Skipped symlink or unsafe path: " + c.refused});
        EXPECT_EQ(readFile(c.refused), document) << c.link;
        EXPECT_FALSE(exists(c.kept)) << c.link;
    }
}

// An item only the administrator pass could remove loses its record the same way.
TEST_F(TrashBinsTest, TheAdministratorPassTakesTheRecordAlong) {
    writeFile(home() + "/Junk/locked/inner", std::string(4000, 'l'));
    moveToTrash(home() + "/Junk/locked");
    onPrivilegedRun([&](const std::string&, const std::string& staging) {
        EXPECT_EQ(readFile(staging), trashed("locked"));
        EXPECT_TRUE(removeItemNoFollow(trashed("locked")).ok());
        return test::ScriptedProcessRunner::exited(0);
    });
    const CleanupOutcome outcome = engine().cleanWithAdminPrivileges(scanTrashBins().items);
    EXPECT_EQ(outcome.cleanedCount, 1);
    EXPECT_FALSE(exists(homeTrash() + "/info/locked.trashinfo"));
    expectConsistent();
}

}  // namespace
}  // namespace sorvane
