/*
 * Tests the settings stores: an in-memory store and a property-list file store, both read through
 * typed getters whose results keep absent, wrong-type and present values apart. File tests write
 * through one PlistFileDefaults and read through a fresh one on the same path, so each value has
 * to reach the file and not only the writer's memory. The remaining tests cover two stores writing
 * one file from several threads, corrupt files moved to path + ".corrupt" with a single report
 * through the constructor's callback, and a value the format cannot hold being refused while the
 * file stays byte for byte as it was.
 */
#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/BinaryPropertyList.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

TEST(UserDefaultsTest, AbsentWrongTypeAndPresentAreDistinct) {
    MemoryDefaults defaults;
    defaults.set("n", PlistValue(int64_t{12}));
    defaults.set("s", PlistValue("100"));
    defaults.set("list", PlistValue::stringList({"/a", "/b"}));
    PlistArray mixed{PlistValue("/a"), PlistValue(int64_t{1})};
    defaults.set("mixed", PlistValue(mixed));

    EXPECT_TRUE(defaults.integer("missing").absent());
    // A string holding digits is not converted: the getter reports the type, not a parsed number.
    EXPECT_TRUE(defaults.integer("s").wrongType());
    EXPECT_EQ(defaults.integer("n").valueOr(1), 12);
    // An integer is not coerced to a boolean or a real either.
    EXPECT_TRUE(defaults.boolean("n").wrongType());
    EXPECT_TRUE(defaults.real("n").wrongType());
    EXPECT_EQ(defaults.stringList("list").value, (std::vector<std::string>{"/a", "/b"}));
    // One non-string element makes the whole list the wrong type rather than being skipped.
    EXPECT_TRUE(defaults.stringList("mixed").wrongType());
    defaults.remove("n");
    EXPECT_TRUE(defaults.integer("n").absent());
}

TEST(UserDefaultsTest, FileStoreRoundTripsEveryType) {
    test::TempDir dir;
    // The nested directories do not exist in the fresh temporary directory, and the test expects
    // no write error, so the store creates them.
    std::string path = dir / "config/sorvane/com.sorvane.app.plist";
    {
        PlistFileDefaults defaults(path);
        defaults.set("b", PlistValue(false));
        defaults.set("i", PlistValue(int64_t{-5}));
        defaults.set("r", PlistValue(2.5));
        defaults.set("s", PlistValue("caf\xc3\xa9"));
        defaults.set("l", PlistValue::stringList({"x", "y"}));
        defaults.set("d", PlistValue(PlistData{0, 1, 255}));
        defaults.set("t", PlistValue(*dateFromReferenceSeconds(1000)));
        // Checked inside the block so that the writer is destroyed before the second store reads
        // the file.
        EXPECT_EQ(defaults.lastWriteError(), "");
    }
    PlistFileDefaults reread(path);
    EXPECT_EQ(reread.boolean("b").valueOr(true), false);
    EXPECT_EQ(reread.integer("i").valueOr(0), -5);
    EXPECT_EQ(reread.real("r").valueOr(0), 2.5);
    EXPECT_EQ(reread.string("s").valueOr(""), "caf\xc3\xa9");
    EXPECT_EQ(reread.stringList("l").value, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(reread.data("d").value, (PlistData{0, 1, 255}));
    EXPECT_EQ(reread.date("t").value, *dateFromReferenceSeconds(1000));
}

TEST(UserDefaultsTest, TwoStoresOnOneFileKeepEachOthersWrites) {
    test::TempDir dir;
    std::string path = dir / "prefs.plist";
    // Two objects over one path: threads with odd t write through a, even t through b, forty
    // distinct keys in all.
    PlistFileDefaults a(path), b(path);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 10; ++i)
                (t % 2 ? a : b)
                    .set("k" + std::to_string(t) + "_" + std::to_string(i), PlistValue(int64_t{i}));
        });
    }
    for (auto& th : threads) th.join();
    // The check passes only if no write by one store drops keys the other store had already
    // written to the file.
    PlistFileDefaults check(path);
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(check.integer("k" + std::to_string(t) + "_" + std::to_string(i)).present());
}

TEST(UserDefaultsTest, CorruptFileIsReportedOnceAndKeptAside) {
    test::TempDir dir;
    std::string path = dir / "prefs.plist";
    test::writeFile(path, "this is not a property list");
    int reports = 0;
    PlistFileDefaults defaults(path, [&](const std::string&) { ++reports; });
    EXPECT_TRUE(defaults.boolean("x").absent());
    EXPECT_TRUE(defaults.boolean("y").absent());
    // Two lookups, one report: the corruption is reported once, not on each read.
    EXPECT_EQ(reports, 1);
    defaults.set("x", PlistValue(true));
    // By the time the set returns, the unreadable bytes are kept unchanged beside the new file.
    EXPECT_EQ(test::readFile(path + ".corrupt"), "this is not a property list");
    EXPECT_TRUE(defaults.boolean("x").valueOr(false));
}

TEST(UserDefaultsTest, FilesWithUnreadableValuesAreSetAsideLikeAnyCorruptFile) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded NUL; a plain literal would end the string there. The second
    // file holds a key "d" whose date is 1e300 seconds.
    const std::string files[] = {
        "<plist><dict><key>s</key><string>\0</string></dict></plist>"s,
        test::binaryPropertyList(
            {test::oneEntryDictObject(1, 2), test::asciiObject("d"), test::dateObject(1e300)}),
    };
    for (const std::string& contents : files) {
        test::TempDir dir;
        std::string path = dir / "prefs.plist";
        test::writeFile(path, contents);
        int reports = 0;
        PlistFileDefaults defaults(path, [&](const std::string&) { ++reports; });
        // The value that could not be read is not handed out.
        EXPECT_TRUE(defaults.date("d").absent());
        defaults.set("x", PlistValue(true));
        // Still one report after both the read and the write.
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(test::readFile(path + ".corrupt"), contents);
        EXPECT_TRUE(defaults.boolean("x").valueOr(false));
        EXPECT_EQ(defaults.lastWriteError(), "");
    }
}

TEST(UserDefaultsTest, ValueThatCannotBeStoredIsRefusedAndTheFileKept) {
    test::TempDir dir;
    std::string path = dir / "prefs.plist";
    std::vector<std::string> reports;
    PlistFileDefaults defaults(path, [&](const std::string& m) { reports.push_back(m); });
    // Written first so that the file exists and its bytes can be compared after the refused write.
    defaults.set("keep", PlistValue(int64_t{1}));
    const std::string before = test::readFile(path);
    // 2100 lies beyond the 32-bit seconds of the format library: it would come back as 1932.
    defaults.set("far", PlistValue(*dateFromReferenceSeconds(3.2e9)));
    EXPECT_EQ(defaults.lastWriteError(), "The value for far cannot be stored");
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "Settings could not be saved: The value for far cannot be stored"}));
    // The refused write leaves the file as it was, so the earlier key survives on disk.
    EXPECT_EQ(test::readFile(path), before);
    // The refused value is not kept in memory either.
    EXPECT_TRUE(defaults.date("far").absent());
    EXPECT_EQ(defaults.integer("keep").valueOr(0), 1);
}

}  // namespace
}  // namespace sorvane
