/*
 * Tests the directory-based scan categories of ScanEngine: system junk, user caches, AI app data,
 * mail attachments and trash. Each test writes files of known sizes under the fixture's temporary
 * root and home, runs one category through a fresh engine, and checks item names, paths,
 * selection, order and totals. A cancelled scan must still return an empty result that carries its
 * category.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/ScanEngineFixture.h"
#include "support/FileTimes.h"

namespace sorvane {
namespace {

using test::makeDirs;
using test::writeFile;
using test::writeFileOfSize;

class DirectoryScannersTest : public test::ScanEngineTest {
protected:
    // A new engine is built from the current context, so fixture changes such as the clock apply
    // to it.
    ScanEngine makeEngine() { return ScanEngine(system.context()); }
    // The link's parent folder is created first because symlink fails when it is missing.
    void link(const std::string& target, const std::string& at) {
        makeDirs(at.substr(0, at.rfind('/')));
        ASSERT_EQ(::symlink(target.c_str(), at.c_str()), 0) << at;
    }
};

// (name, path, selected) of each item, for comparisons that ignore listing order.
using Row = std::tuple<std::string, std::string, bool>;
// A multiset compares the rows regardless of listing order while still counting repeats.
std::multiset<Row> rows(const CategoryResult& result) {
    std::multiset<Row> out;
    for (const auto& item : result.items) out.emplace(item.name, item.path, item.isSelected);
    return out;
}

// Returns the item names in listing order, for tests where the order matters.
std::vector<std::string> names(const CategoryResult& result) {
    std::vector<std::string> out;
    for (const auto& item : result.items) out.push_back(item.name);
    return out;
}

TEST_F(DirectoryScannersTest, SystemJunkFollowsTheFolderOrderUnsorted) {
    writeFileOfSize(root + "/Library/Caches/a", 2048);
    writeFileOfSize(root + "/Library/Logs/b", 8192);
    writeFileOfSize(root + "/private/var/log/c", 4096);
    writeFileOfSize(home + "/Library/Logs/d", 16384);
    writeFileOfSize(root + "/tmp/e", 3000);
    writeFileOfSize(root + "/private/var/tmp/f", 12288);
    // Temporary entries count once idle for a month, no process holding them: the clock stands a
    // year after they were made (their change time cannot be set back).
    system.clock.set(test::fileSystemNow(root + "/tmp") + std::chrono::hours(24 * 365));
    for (const char* entry : {"/tmp/e", "/private/var/tmp/f"}) {
        test::setTreeTimes(root + entry, system.clock.now() - std::chrono::hours(24 * 31));
    }
    // The proc root exists but is empty, so no process is seen holding the temporary entries.
    makeDirs(system.paths.resources.procRoot);
    CategoryResult result = makeEngine().scan(CleaningCategory::systemJunk);
    EXPECT_EQ(result.category, CleaningCategory::systemJunk);
    // Items follow the folder order (system caches, system logs, /private/var/log, user logs, then
    // the two temporary folders) and are not sorted by size.
    EXPECT_EQ(names(result), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    // The total is the sum of all six sizes, 46008 bytes.
    EXPECT_EQ(result.totalSize, 2048 + 8192 + 4096 + 16384 + 3000 + 12288);
    for (const auto& item : result.items) {
        EXPECT_TRUE(item.isSelected);
        EXPECT_EQ(item.category, CleaningCategory::systemJunk);
    }
}

TEST_F(DirectoryScannersTest, UserCacheRules) {
    const std::string caches = home + "/Library/Caches";
    // None of these cache folders appears in the user cache result, as the expected rows show.
    for (const char* other :
         {"Homebrew", "ollama", "com.electron.ollama", "npm", "Yarn", "dev.kdrag0n.MacVirt",
          "CloudKit", "com.apple.bird", "com.apple.FileProvider"}) {
        writeFileOfSize(caches + "/" + other + "/data", 8192);
    }
    writeFileOfSize(caches + "/com.example.app/data", 8192);
    writeFileOfSize(caches + "/pip/wheel", 8192);
    writeFileOfSize(home + "/.cache/pip/wheel", 8192);

    const std::string containers = home + "/Library/Containers";
    // Sandbox caches count only when larger than 1048576 bytes: com.exact, at exactly that size,
    // is left out, while com.above, 4096 bytes larger, is kept.
    writeFileOfSize(containers + "/com.exact/Data/Library/Caches/x", 1048576);
    writeFileOfSize(containers + "/com.above/Data/Library/Caches/x", 1048576 + 4096);
    // Without the Data level this container's cache is not found.
    writeFileOfSize(containers + "/com.wrongLevel/Library/Caches/x", 1048576 + 4096);
    writeFileOfSize(root + "/elsewhere/x", 1048576 + 4096);
    // com.linked's Caches is a link to a folder outside, so it is not listed.
    link(root + "/elsewhere", containers + "/com.linked/Data/Library/Caches");
    const std::string groups = home + "/Library/Group Containers";
    writeFileOfSize(groups + "/group.one/Library/Caches/x", 1048576 + 4096);
    // Group containers are read without the Data level, so group.two is skipped.
    writeFileOfSize(groups + "/group.two/Data/Library/Caches/x", 1048576 + 4096);
    // HTTP storage is listed but not preselected.
    writeFileOfSize(home + "/Library/HTTPStorages/com.example.app/x", 8192);

    CategoryResult result = makeEngine().scan(CleaningCategory::userCache);
    EXPECT_EQ(
        rows(result),
        (std::multiset<Row>{
            {"com.example.app", caches + "/com.example.app", true},
            {"pip", caches + "/pip", true},
            {"pip", home + "/.cache/pip", true},
            {"com.above (sandbox cache)", containers + "/com.above/Data/Library/Caches", true},
            {"group.one (sandbox cache)", groups + "/group.one/Library/Caches", true},
            {"com.example.app", home + "/Library/HTTPStorages/com.example.app", false},
        }));
    // The Caches listing comes first and the HTTP storage last.
    EXPECT_EQ(result.items.back().path, home + "/Library/HTTPStorages/com.example.app");
    // Index 2 traced: the two Caches entries come first, then ~/.cache/pip.
    EXPECT_EQ(result.items[2].path, home + "/.cache/pip");
    EXPECT_EQ(result.totalSize, totalSizeOf(result.items));
}

TEST_F(DirectoryScannersTest, SandboxCachesSurviveAHomeReachedThroughALink) {
    const std::string real = root + "/realHome";
    const std::string linked = root + "/linkedHome";
    writeFileOfSize(real + "/Library/Containers/com.above/Data/Library/Caches/x", 1048576 + 4096);
    link(real, linked);
    // The home is given through the link. Items keep the linked path, and the sandbox cache is not
    // refused even though the home is a link.
    CategoryResult result =
        ScanEngine(system.context().withHome(linked)).scan(CleaningCategory::userCache);
    ASSERT_EQ(result.items.size(), 1u);
    EXPECT_EQ(result.items[0].path, linked + "/Library/Containers/com.above/Data/Library/Caches");
}

TEST_F(DirectoryScannersTest, AIAppsByTargetLargestFirst) {
    writeFileOfSize(home + "/.ollama/logs", 1024);  // not more than its minimum
    writeFileOfSize(home + "/Library/Caches/ollama/blob", 8192);
    writeFileOfSize(home + "/Library/Caches/com.electron.ollama/blob", 8192);
    writeFileOfSize(home + "/.ollama/history", 1);
    writeFileOfSize(home + "/.lmstudio/server-logs", 1025);
    writeFileOfSize(home + "/.lmstudio/conversations/c.json", 4096);
    makeDirs(home + "/Library/WebKit/com.electron.ollama");  // empty: 0 bytes

    // Items are ordered by size, largest first: the two 8192-byte caches, the 4096-byte
    // conversations, the 1025-byte server logs and the 1-byte history. The 1024-byte logs and the
    // empty WebKit folder are left out.
    CategoryResult result = makeEngine().scan(CleaningCategory::aiApps);
    EXPECT_EQ(names(result),
              (std::vector<std::string>{
                  "Ollama Cache", "Ollama Electron Cache", "LM Studio Conversations (Optional)",
                  "LM Studio Server Logs", "Ollama CLI Prompt History (Optional)"}));
    std::vector<bool> selected;
    for (const auto& item : result.items) selected.push_back(item.isSelected);
    // Items marked (Optional) are not preselected.
    EXPECT_EQ(selected, (std::vector<bool>{true, true, false, true, false}));
    EXPECT_EQ(result.items[3].size, 1025);
    EXPECT_EQ(result.items[4].path, home + "/.ollama/history");
    // The total of 21506 bytes counts only the listed items.
    EXPECT_EQ(result.totalSize, 8192 + 8192 + 4096 + 1025 + 1);
}

TEST_F(DirectoryScannersTest, MailAttachmentsInFolderOrder) {
    writeFileOfSize(home + "/Library/Mail Downloads/small.pdf", 2000);
    writeFileOfSize(home + "/Library/Containers/com.apple.mail/Data/Library/Mail Downloads/big.zip",
                    90000);
    CategoryResult result = makeEngine().scan(CleaningCategory::mailAttachments);
    // The home Mail Downloads folder comes before the sandboxed one, whatever their sizes.
    EXPECT_EQ(names(result), (std::vector<std::string>{"small.pdf", "big.zip"}));
    EXPECT_TRUE(result.items[0].isSelected && result.items[1].isSelected);
}

TEST_F(DirectoryScannersTest, TrashOffersItsTopLevelButNoLinks) {
    ScanEngine engine = makeEngine();
    CategoryResult empty = engine.scan(CleaningCategory::trashBins);
    EXPECT_TRUE(empty.items.empty());
    EXPECT_EQ(empty.totalSize, 0);

    writeFileOfSize(home + "/.Trash/old.dmg", 40960);
    writeFileOfSize(home + "/.Trash/folder/inner", 8192);
    writeFileOfSize(root + "/large/x", 409600);
    // The link points at a large folder, yet it is neither listed nor counted.
    link(root + "/large", home + "/.Trash/link");
    // The desktop's home Trash: its trashed items, never its records, its size cache or a link.
    const std::string homeTrash = system.dir / "data/Trash";
    writeFileOfSize(homeTrash + "/files/report.pdf", 20480);
    writeFileOfSize(homeTrash + "/files/photos/a.jpg", 12288);
    writeFileOfSize(homeTrash + "/info/report.pdf.trashinfo", 4096);
    writeFileOfSize(homeTrash + "/directorysizes", 4096);
    link(root + "/large", homeTrash + "/files/link");
    CategoryResult result = engine.scan(CleaningCategory::trashBins);
    EXPECT_EQ(rows(result),
              (std::multiset<Row>{{"old.dmg", home + "/.Trash/old.dmg", true},
                                  {"folder", home + "/.Trash/folder", true},
                                  {"report.pdf", homeTrash + "/files/report.pdf", true},
                                  {"photos", homeTrash + "/files/photos", true}}));
    // 40960 + 8192 + 20480 + 12288 = 81920 bytes, with no info record, size cache or link target
    // included.
    EXPECT_EQ(result.totalSize, 40960 + 8192 + 20480 + 12288);
    // rfind with position 0 checks that the first item's path starts with homeTrash.
    EXPECT_EQ(result.items[0].path.rfind(homeTrash, 0), 0u) << "the home Trash comes first";
}

TEST_F(DirectoryScannersTest, ACancelledScanEndsEarlyWithAnOrdinaryResult) {
    writeFileOfSize(home + "/.Trash/old.dmg", 40960);
    writeFileOfSize(home + "/Library/Caches/x/y", 8192);
    std::stop_source source;
    // The stop is requested before any scan, so each category returns at once.
    source.request_stop();
    ScanEngine engine = makeEngine();
    for (CleaningCategory category :
         {CleaningCategory::trashBins, CleaningCategory::userCache, CleaningCategory::aiApps}) {
        CategoryResult result = engine.scan(category, nullptr, source.get_token());
        EXPECT_TRUE(result.items.empty()) << rawValue(category);
        // Even when cancelled, the result carries its category.
        EXPECT_EQ(result.category, category);
    }
}

}  // namespace
}  // namespace sorvane
