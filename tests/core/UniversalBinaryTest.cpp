/*
 * Exercises the parsing of universal (multi-architecture) Mach-O headers and the reader that
 * applies it to single files, application bundles and whole application folders. fatHeader and
 * putBE build headers byte by byte, and parseFatHeader checks them against a chosen host kind and
 * an optional file size, reporting the architectures that are not native and the bytes they hold.
 * Every parse logs into the one shared testLog, so the tests that compare its lines clear it first
 * and read it back through logged. The disk tests lay out temporary trees with writeApp and
 * writeFat, then drive parseFatFile, inspectApp, scanApps and the scan engine's universal-binaries
 * category through readers built by readerFor.
 */
#include "core/UniversalBinary.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/ScanEngine.h"
#include "support/FixtureBundle.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

using test::TempDir;

// The 64-bit types are the 32-bit ones with the 0x01000000 bit added: 7 becomes 0x01000007 and 12
// becomes 0x0100000c.
constexpr uint32_t kI386 = 7, kArm = 12, kX86 = 0x01000007, kArm64 = 0x0100000c;

// One architecture record as fatHeader writes it; only the type, subtype and slice size vary,
// while the offset and alignment are fixed.
struct Record {
    uint32_t cputype;
    uint32_t cpusubtype;
    uint64_t size;
};

// Appends the low `width` bytes of value, most significant first: 0x4000 with width 4 gives shifts
// 24, 16, 8 and 0, so the bytes 00 00 40 00. Higher bytes are dropped, so a size above 32 bits
// survives only in the 8-byte fields of 64-bit records.
void putBE(std::string& out, uint64_t value, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xff));
    }
}

// A universal header written byte by byte: 20-byte records for 0xcafebabe, 32-byte ones for
// 0xcafebabf; `count` overrides the announced number of records.
std::string fatHeader(uint32_t magic, const std::vector<Record>& records,
                      std::optional<uint32_t> count = std::nullopt) {
    std::string out;
    putBE(out, magic, 4);
    // The announced count is written whatever the record list holds, so a header can claim 17
    // records while carrying none, or 0 while carrying some.
    putBE(out, count.value_or(static_cast<uint32_t>(records.size())), 4);
    for (const Record& r : records) {
        putBE(out, r.cputype, 4);
        putBE(out, r.cpusubtype, 4);
        // The 64-bit layout takes 32 bytes per record: type, subtype, an 8-byte offset, an 8-byte
        // size, align and a reserved word.
        if (magic == 0xcafebabf) {
            putBE(out, 0x4000, 8);  // offset, never read
            putBE(out, r.size, 8);
            putBE(out, 14, 4);  // align
            putBE(out, 0, 4);   // reserved
        } else {
            // The 32-bit layout takes 20 bytes: type, subtype, offset, size and align, each 4
            // bytes.
            putBE(out, 0x4000, 4);
            putBE(out, r.size, 4);
            putBE(out, 14, 4);
        }
    }
    return out;
}

// A view over the string's bytes, not a copy. It stays valid only while `text` lives, which holds
// here because each view is used within the full expression or loop body that owns the string.
std::span<const uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// What the readers and header parses of this file log.
test::CapturingLog testLog;

// Keeps only the lines of one level and joins each message with its source as "message @source",
// so expectations pin both the text and the function that logged it. testLog is shared by every
// test in the file, so the result includes whatever has been logged since the last clear.
std::vector<std::string> logged(LogLevel level) {
    std::vector<std::string> lines;
    for (const auto& line : testLog.lines()) {
        if (line.level == level) lines.push_back(line.message + " @" + line.source);
    }
    return lines;
}

// One parseFatHeader case. A fileSize of std::nullopt means no size bound, an empty archs list
// means the parse must return nothing, and bytesExpected is the sum of the removable slices'
// sizes.
struct HeaderCase {
    const char* name;
    std::string bytes;
    bool arm64Host;
    std::optional<int64_t> fileSize;
    std::vector<std::string> archs;  // empty: none expected
    int64_t bytesExpected;
};

TEST(UniversalBinaryTest, HeaderCases) {
    const uint32_t m = 0xcafebabe, m64 = 0xcafebabf;
    // Zero records, 17 records, a thin magic and a header cut to seven bytes are all rejected,
    // while 16 records pass. A result needs at least one removable slice: on an Intel host x86_64
    // is native, on an ARM host arm64 and arm64e are. The ARM case removes subtype 8 as x86_64h
    // and subtype 3 as x86_64, 100 + 150 = 250 bytes. A slice larger than the file, or of size
    // zero, rejects the whole header, not just that slice.
    const HeaderCase cases[] = {
        {"zero records", fatHeader(m, {}, 0), false, 1000, {}, 0},
        {"17 records", fatHeader(m, std::vector<Record>(17, {kI386, 3, 10})), false, 1000, {}, 0},
        {"thin Mach-O", fatHeader(0xfeedfacf, {{kI386, 3, 10}}), false, 1000, {}, 0},
        {"seven bytes", fatHeader(m, {{kI386, 3, 10}}).substr(0, 7), false, 1000, {}, 0},
        {"native only on Intel", fatHeader(m, {{kX86, 3, 100}}), false, 1000, {}, 0},
        {"Intel host drops arm64",
         fatHeader(m, {{kX86, 3, 100}, {kArm64, 0, 200}}),
         false,
         1000,
         {"arm64"},
         200},
        {"ARM host drops both Intel kinds",
         fatHeader(m, {{kX86, 8, 100}, {kX86, 3, 150}, {kArm64, 0, 200}}),
         true,
         1000,
         {"x86_64h", "x86_64"},
         250},
        {"capability bits ignored",
         fatHeader(m64, {{kArm64, 0x80000002, 300}}),
         false,
         1000,
         {"arm64e"},
         300},
        {"arm64e native on ARM", fatHeader(m64, {{kArm64, 0x80000002, 300}}), true, 1000, {}, 0},
        {"unknown type skipped",
         fatHeader(m, {{0x01000012, 0, 50}, {kI386, 3, 60}}),
         true,
         1000,
         {"i386"},
         60},
        {"slice larger than the file",
         fatHeader(m, {{kI386, 3, 60}, {kX86, 3, 2000}}),
         false,
         1000,
         {},
         0},
        {"empty slice", fatHeader(m, {{kI386, 3, 60}, {kX86, 3, 0}}), false, 1000, {}, 0},
        {"repeated name counted twice",
         fatHeader(m64, {{kArm, 9, 70}, {kArm, 11, 80}}),
         false,
         1000,
         {"arm", "arm"},
         150},
        {"16 records", fatHeader(m, std::vector<Record>(16, {kI386, 3, 10})), false, 1000,
         std::vector<std::string>(16, "i386"), 160},
        {"negative 64-bit size",
         fatHeader(m64, {{kI386, 3, ~uint64_t{0}}}),
         false,
         std::nullopt,
         {},
         0},
        {"sum overflows",
         fatHeader(m64, {{kI386, 3, uint64_t{1} << 62}, {kArm, 0, uint64_t{3} << 61}}),
         false,
         std::nullopt,
         {},
         0},
        {"no file size bounds nothing",
         fatHeader(m, {{kI386, 3, 0xffffffff}}),
         false,
         std::nullopt,
         {"i386"},
         0xffffffff},
    };
    // In the last three cases, an all-ones 64-bit size is negative as int64_t and is rejected, and
    // 2^62 + 3·2^61 = 5·2^61 exceeds the int64_t maximum and is rejected. With no file size,
    // 0xffffffff is reclaimed in full. The high capability bits of 0x80000002 are ignored, leaving
    // a subtype named arm64e, and an unknown cputype is skipped while the rest of its header still
    // counts.
    for (const HeaderCase& c : cases) {
        auto fat = parseFatHeader(bytesOf(c.bytes), "/x/bin", c.fileSize, c.arm64Host, testLog);
        if (c.archs.empty()) {
            EXPECT_FALSE(fat) << c.name;
            continue;
        }
        ASSERT_TRUE(fat) << c.name;
        // The path argument is carried into the result unchanged.
        EXPECT_EQ(fat->path, "/x/bin");
        EXPECT_EQ(fat->removableArchs, c.archs) << c.name;
        EXPECT_EQ(fat->reclaimableBytes, c.bytesExpected) << c.name;
    }
}

TEST(UniversalBinaryTest, LogsTruncationAndUnknownTypesButNotPlainRejections) {
    // Cleared first, because every earlier parse in the file logged into the same sink.
    testLog.clear();
    std::string one = fatHeader(0xcafebabe, {{kI386, 3, 10}});
    std::string one64 = fatHeader(0xcafebabf, {{kI386, 3, 10}});
    // Eight bytes hold the magic and a count of one but no record; this is reported as a truncated
    // FAT header.
    EXPECT_FALSE(parseFatHeader(bytesOf(one.substr(0, 8)), "/a", 100, false, testLog));
    // A 32-bit record needs only its first 16 bytes, up to the end of the size field, so 15 is one
    // short.
    EXPECT_FALSE(parseFatHeader(bytesOf(one.substr(0, 8 + 15)), "/b", 100, false, testLog));
    // A 64-bit record needs 24 bytes (type, subtype, 8-byte offset and 8-byte size); 23 fails and
    // the 24 on the next line succeeds.
    EXPECT_FALSE(parseFatHeader(bytesOf(one64.substr(0, 8 + 23)), "/c", 100, false, testLog));
    EXPECT_TRUE(parseFatHeader(bytesOf(one64.substr(0, 8 + 24)), "/d", 100, false, testLog));
    // Neither result is checked. The unknown cputype adds one debug line, and the count of 17 is
    // rejected without any line, as the expectations below show.
    parseFatHeader(bytesOf(fatHeader(0xcafebabe, {{0xabc00, 0, 5}})), "/e", 100, false, testLog);
    parseFatHeader(bytesOf(fatHeader(0xcafebabe, {}, 17)), "/f", 100, false, testLog);
    // Warnings come in call order; the successful /d parse and the rejected count add none.
    EXPECT_EQ(logged(LogLevel::warning),
              (std::vector<std::string>{
                  "Universal binary scan: truncated FAT header in /a @parseFatFile(at:)",
                  "Universal binary scan: truncated fat_arch in /b @parseFatFile(at:)",
                  "Universal binary scan: truncated fat_arch_64 in /c @parseFatFile(at:)"}));
    EXPECT_EQ(logged(LogLevel::debug),
              std::vector<std::string>{
                  "Universal binary scan: unknown cputype 0xabc00 in /e @parseFatFile(at:)"});
}

TEST(UniversalBinaryTest, EveryTruncationAndBitFlipIsHandled) {
    // The header is 8 + 3 × 32 = 104 bytes. On an ARM host, i386 and the x86_64 subtype 8 are
    // removable and arm64 is native.
    std::string header = fatHeader(0xcafebabf, {{kI386, 3, 10}, {kArm64, 2, 20}, {kX86, 8, 30}});
    // Every prefix from empty to whole is parsed; only lengths of 96 or more succeed, which leaves
    // at most the final 8 bytes missing.
    for (size_t n = 0; n <= header.size(); ++n) {
        auto fat = parseFatHeader(bytesOf(header.substr(0, n)), "/t", 1000, true, testLog);
        // The last record's align and reserved fields are never needed.
        EXPECT_EQ(fat.has_value(), n >= header.size() - 8) << n;
    }
    // A single-bit flip may be rejected, but whatever is still accepted must report a positive
    // byte count.
    for (size_t bit = 0; bit < header.size() * 8; ++bit) {
        std::string flipped = header;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
        auto fat = parseFatHeader(bytesOf(flipped), "/t", 1000, true, testLog);
        if (fat) {
            EXPECT_GT(fat->reclaimableBytes, 0);
        }
    }
    // readUInt32BE reads four big-endian bytes at an offset. It returns the magic at 0 and the
    // zero reserved word at the last four bytes. It returns nothing when fewer than four bytes
    // remain, or when the offset is so large that adding four would wrap.
    EXPECT_EQ(readUInt32BE(bytesOf(header), 0), 0xcafebabfu);
    EXPECT_EQ(readUInt32BE(bytesOf(header), header.size() - 4), 0u);
    EXPECT_FALSE(readUInt32BE(bytesOf(header), header.size() - 3));
    EXPECT_FALSE(readUInt32BE(bytesOf(header), SIZE_MAX - 1));
}

// Writes a file whose header is `header` and whose total size is `size` bytes.
void writeFat(const std::string& path, const std::string& header, size_t size = 4096) {
    // The header is padded with zeros up to `size`; a header longer than `size` is kept whole, so
    // the file is never shorter than its header.
    std::string content = header;
    content.resize(std::max(size, header.size()), '\0');
    test::writeFile(path, content);
}

// A reader for a machine of the given kind, the applications below `dir` and the home at
// dir / "home", logging to testLog.
UniversalBinaryReader readerFor(const TempDir& dir, bool arm64Host,
                                std::optional<std::string> own = std::nullopt) {
    // Static, so that one defaults store, clock and process runner serve every reader this helper
    // builds and outlive each of them.
    static MemoryDefaults defaults;
    static ManualClock clock;
    static test::ScriptedProcessRunner processes;
    // Only the applications and system roots are set. The home is dir / "home" and the other four
    // context strings are empty.
    SystemPaths paths;
    paths.applicationRoots.applications = dir / "Applications";
    paths.applicationRoots.system = dir / "System";
    SystemContext::Program program;
    // hostIsArm64 decides which slices are native; bundlePath names the program's own bundle,
    // which the scans skip.
    program.hostIsArm64 = arm64Host;
    program.bundlePath = std::move(own);
    return UniversalBinaryReader(SystemContext({dir / "home", "", "", "", ""}, paths, {"en"},
                                               defaults, clock, testLog, processes,
                                               posixFileSystem(), program));
}

void writeApp(const std::string& app, const std::string& executable, const std::string& name) {
    PlistValue info{PlistDict{}};
    // An empty executable or name leaves that key out of Info.plist, which the tests use to reach
    // the missing-key paths.
    if (!executable.empty()) info.set("CFBundleExecutable", executable);
    if (!name.empty()) info.set("CFBundleName", name);
    test::writeInfoPlist(app, info, true);
}

TEST(UniversalBinaryTest, FilesOnDiskAreBoundedByTheirOwnSize) {
    TempDir dir;
    testLog.clear();
    auto reader = readerFor(dir, false);
    // The single slice is exactly as large as the 1000-byte file, and this passes: only slices
    // larger than the file are rejected.
    writeFat(dir / "fat", fatHeader(0xcafebabe, {{kI386, 3, 1000}}), 1000);
    ASSERT_TRUE(reader.parseFatFile(dir / "fat"));
    EXPECT_EQ(reader.parseFatFile(dir / "fat")->reclaimableBytes, 1000);
    // A link is never opened (its own size could not bound the slices).
    test::makeSymlink(dir / "fat", dir / "link");
    EXPECT_FALSE(reader.parseFatFile(dir / "link"));
    // A fifo neither blocks nor parses.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(reader.parseFatFile(dir / "fifo"));
    // A directory is rejected too, and like the link and the fifo it logs no warning.
    EXPECT_FALSE(reader.parseFatFile(dir.path()));
    EXPECT_TRUE(logged(LogLevel::warning).empty());
    // Only a path that does not exist produces the "cannot open" warning.
    EXPECT_FALSE(reader.parseFatFile(dir / "missing"));
    EXPECT_EQ(logged(LogLevel::warning),
              std::vector<std::string>{"Universal binary scan: cannot open " + (dir / "missing") +
                                       " @parseFatFile(at:)"});
}

TEST(UniversalBinaryTest, InspectsTheMainExecutableAndTheFrameworksLayout) {
    TempDir dir;
    const std::string app = dir / "Applications/Example.app";
    writeApp(app, "Example", "Example Name");
    // The main executable holds 100 bytes of x86_64 and 40 of i386.
    writeFat(app + "/Contents/MacOS/Example",
             fatHeader(0xcafebabe, {{kX86, 3, 100}, {kI386, 3, 40}}));
    const std::string fw = app + "/Contents/Frameworks";
    // Of the files below, only libOne.dylib and Versions/A/Kit are counted, as the three fat
    // binaries show. The linked dylib, the Current link, the nested Deeper/Hidden, the flat
    // Flat.framework/Flat and notes.txt add nothing.
    writeFat(fw + "/libOne.dylib", fatHeader(0xcafebabe, {{kArm, 0, 7}}));
    test::makeSymlink("libOne.dylib", fw + "/libLink.dylib");
    writeFat(fw + "/Kit.framework/Versions/A/Kit", fatHeader(0xcafebabf, {{kI386, 3, 11}}));
    test::makeSymlink("A", fw + "/Kit.framework/Versions/Current");
    writeFat(fw + "/Kit.framework/Versions/A/Deeper/Hidden",
             fatHeader(0xcafebabe, {{kI386, 3, 9}}));
    writeFat(fw + "/Flat.framework/Flat", fatHeader(0xcafebabe, {{kI386, 3, 13}}));
    writeFat(fw + "/notes.txt", fatHeader(0xcafebabe, {{kI386, 3, 17}}));
    // The receipt folder is what makes appStore true; Gone.app in the next test has none and
    // reports false.
    test::writeFile(app + "/Contents/_MASReceipt/receipt", "r");

    for (bool arm : {false, true}) {
        auto finding = readerFor(dir, arm).inspectApp(app);
        ASSERT_TRUE(finding) << arm;
        EXPECT_EQ(finding->appPath, app);
        EXPECT_EQ(finding->appName, "Example Name");
        EXPECT_EQ(finding->executablePath, app + "/Contents/MacOS/Example");
        EXPECT_EQ(finding->nativeArch, arm ? "arm64" : "x86_64");
        EXPECT_TRUE(finding->appStore);
        ASSERT_EQ(finding->fatBinaries.size(), 3u);
        EXPECT_EQ(finding->fatBinaries[0].path, app + "/Contents/MacOS/Example");
        // On an Intel host x86_64 is native, so 40 + 7 + 11 = 58; on an ARM host it is 100 + 40 +
        // 7 + 11 = 158. Architecture names are merged across binaries, sorted and listed once, so
        // i386 from two binaries appears a single time.
        EXPECT_EQ(finding->reclaimableBytes, (arm ? 140 : 40) + 7 + 11);
        EXPECT_EQ(finding->removableArchs, arm ? (std::vector<std::string>{"arm", "i386", "x86_64"})
                                               : (std::vector<std::string>{"arm", "i386"}));
    }
}

TEST(UniversalBinaryTest, ApplicationsWithoutExecutableNameOrRemovableSlices) {
    TempDir dir;
    testLog.clear();
    auto reader = readerFor(dir, true);
    writeApp(dir / "NoExec.app", "", "X");
    test::makeDirs(dir / "NoPlist.app");
    EXPECT_FALSE(reader.inspectApp(dir / "NoExec.app"));
    EXPECT_FALSE(reader.inspectApp(dir / "NoPlist.app"));
    // An Info.plist without CFBundleExecutable gets the same "unreadable" warning as a missing
    // one, and neither bundle yields a finding.
    EXPECT_EQ(logged(LogLevel::warning),
              (std::vector<std::string>{
                  "Universal binary scan: unreadable Info.plist at " + (dir / "NoExec.app") +
                      "/Contents/Info.plist @inspectApp(at:)",
                  "Universal binary scan: unreadable Info.plist at " + (dir / "NoPlist.app") +
                      "/Contents/Info.plist @inspectApp(at:)"}));

    // A missing main executable is logged; the embedded files still count.
    writeApp(dir / "Gone.app", "Gone", "");
    writeFat(dir / "Gone.app/Contents/Frameworks/libX.dylib",
             fatHeader(0xcafebabe, {{kI386, 3, 5}}));
    // The 5 i386 bytes of the embedded dylib still make a finding although the main executable is
    // missing. With no CFBundleName, the name comes out as "Gone".
    auto gone = reader.inspectApp(dir / "Gone.app");
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->appName, "Gone");
    EXPECT_EQ(gone->reclaimableBytes, 5);
    EXPECT_FALSE(gone->appStore);

    // Native only: nothing to reclaim.
    writeApp(dir / "Native.app", "Native", "");
    writeFat(dir / "Native.app/Contents/MacOS/Native", fatHeader(0xcafebabe, {{kArm64, 0, 50}}));
    // A bundle whose only slice is the native arm64 has nothing to remove and yields no finding.
    EXPECT_FALSE(reader.inspectApp(dir / "Native.app"));
}

TEST(UniversalBinaryTest, ScanFindsAppsOneLevelDownSkipsSystemAndOwnBundleAndSortsBySize) {
    TempDir dir;
    // Each app's main executable has one i386 slice of `size` bytes, so on this Intel reader that
    // size is all it can reclaim.
    auto add = [&](const std::string& app, int64_t size) {
        writeApp(app, "Bin", "");
        writeFat(app + "/Contents/MacOS/Bin",
                 fatHeader(0xcafebabe, {{kI386, 3, static_cast<uint64_t>(size)}}));
    };
    add(dir / "Applications/Small.app", 10);
    add(dir / "Applications/Utilities/Big.app", 300);
    // Two folders below the root, too deep to be found although it is the largest.
    add(dir / "Applications/Deep/Er/Lost.app", 900);
    add(dir / "home/Applications/Mine.app", 50);
    add(dir / "Applications/Own.app", 800);
    add(dir / "System/Applications/Sys.app", 700);
    // The system app is linked into Applications and the own bundle into the home; the scan finds
    // neither through these links.
    test::makeSymlink(dir / "System/Applications/Sys.app", dir / "Applications/Sys.app");
    test::makeSymlink(dir / "Applications/Own.app", dir / "home/Applications/OwnLink.app");

    auto reader = readerFor(dir, false, dir / "Applications/Own.app");
    std::vector<std::string> found;
    for (const auto& finding : reader.scanApps({dir / "Applications", dir / "home/Applications"})) {
        found.push_back(lastPathComponent(finding.appPath));
    }
    // Sorted by reclaimable size, largest first: Big 300, Mine 50, Small 10. Own (800), Sys (700)
    // and Lost (900) are absent.
    EXPECT_EQ(found, (std::vector<std::string>{"Big.app", "Mine.app", "Small.app"}));
    // inspectAppIfAllowed applies the same exclusions to a single path, including paths that reach
    // the own bundle or the system folder through links.
    EXPECT_FALSE(reader.inspectAppIfAllowed(dir / "home/Applications/OwnLink.app"));
    EXPECT_FALSE(reader.inspectAppIfAllowed(dir / "Applications/Sys.app"));
    EXPECT_TRUE(reader.inspectAppIfAllowed(dir / "Applications/Small.app"));
}

TEST(UniversalBinaryTest, EngineTurnsFindingsIntoUnselectedItems) {
    test::TestSystem system;
    const TempDir& dir = system.dir;
    system.paths.applicationRoots.applications = dir / "Applications";
    system.paths.applicationRoots.system = dir / "System";
    ScanEngine engine(system.context());
    // A fresh system with no applications gives an empty category.
    EXPECT_TRUE(engine.scan(CleaningCategory::universalBinaries).items.empty());

    writeApp(dir / "home/Applications/Example.app", "Ex", "Example");
    writeFat(dir / "home/Applications/Example.app/Contents/MacOS/Ex",
             fatHeader(0xcafebabe, {{kI386, 3, 30}, {kArm, 0, 12}}));
    CategoryResult result = engine.scan(CleaningCategory::universalBinaries);
    ASSERT_EQ(result.items.size(), 1u);
    const CleanableItem& item = result.items[0];
    EXPECT_EQ(item.name, "Example (arm, i386)");
    EXPECT_EQ(item.path, dir / "home/Applications/Example.app");
    EXPECT_EQ(item.size, 42);
    EXPECT_EQ(item.category, CleaningCategory::universalBinaries);
    // Findings are offered unselected, yet the category total still counts them.
    EXPECT_FALSE(item.isSelected);
    EXPECT_EQ(result.totalSize, 42);
}

}  // namespace
}  // namespace sorvane
