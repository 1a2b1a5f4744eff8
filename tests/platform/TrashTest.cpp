/*
 * Checks Trash, which moves items into a trash folder of files/ entries with matching
 * info/NAME.trashinfo records, and drops the record and size line of an item gone from it. Each
 * test builds a scratch tree in a TempDir and a Trash over dir/data, with a ManualClock fixed at
 * kNow and the current uid, so deletion dates and the home trash path are known in advance. Tests
 * that need mounts run their body through runWithPrivateTmpfs or runInPrivateMountNamespace, whose
 * lambdas return an empty string on success or a message. The ChildOutcome that comes back is
 * turned into pass, failure or skip.
 */
#include "platform/Trash.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "platform/DirectoryWalker.h"
#include "platform/Paths.h"
#include "platform/SafeRemove.h"
#include "support/FileFlags.h"
#include "support/PrivateTmpfs.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using test::exists;
using test::makeDirs;
using test::readFile;
using test::writeFile;

// A fixed clock reading in Unix seconds; infoText formats it in local time, so the expected
// records match whatever time zone the test runs in.
constexpr int64_t kNow = 1'700'000'000;

// Local time without a zone, in the DeletionDate form the records are compared against; the
// 32-byte buffer holds the 19-character result.
std::string localStamp(int64_t seconds) {
    time_t t = static_cast<time_t>(seconds);
    struct tm tm {};
    localtime_r(&t, &tm);
    char text[32];
    strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
    return text;
}

// The exact record expected for one item: the header, Path= with the path as passed, and the
// deletion date of kNow. Callers pass the path as it should appear, so only plain names suit it;
// awkward names are checked on their own.
std::string infoText(const std::string& recordedPath) {
    return "[Trash Info]\nPath=" + recordedPath + "\nDeletionDate=" + localStamp(kNow) + "\n";
}

class TrashTest : public ::testing::Test {
protected:
    std::string data() const { return dir / "data"; }
    std::string homeTrash() const { return dir / "data/Trash"; }
    // A fresh Trash per call works because every input comes from the fixture; its home trash is
    // data()/Trash, which homeTrash() spells out.
    Trash trash() const { return Trash(data(), clock, ::getuid()); }

    test::TempDir dir;
    ManualClock clock{dateFromUnixSeconds(kNow).value()};
};

TEST_F(TrashTest, MovesFilesFoldersAndLinksIntoTheHomeTrash) {
    writeFile(dir / "items/file.txt", "file");
    writeFile(dir / "items/folder/inner.txt", "inner");
    writeFile(dir / "target.txt", "target");
    // The link points at an absolute path outside items/, so moving the link rather than its
    // target shows afterwards.
    ASSERT_EQ(::symlink((dir / "target.txt").c_str(), (dir / "items/link").c_str()), 0);

    struct Case {
        std::string name;
        mode_t type;
    };
    // The three kinds cover the type check: a plain file, a folder with content, and a symbolic
    // link that must not be followed.
    for (const Case& c :
         {Case{"file.txt", S_IFREG}, Case{"folder", S_IFDIR}, Case{"link", S_IFLNK}}) {
        SCOPED_TRACE(c.name);
        const std::string original = dir / ("items/" + c.name);
        std::string trashed;
        Status moved = trash().moveToTrash(original, &trashed);
        ASSERT_TRUE(moved.ok()) << moved.message();
        // The trashed path comes back through the out-parameter, and a free name is kept as it is.
        EXPECT_EQ(trashed, homeTrash() + "/files/" + c.name);
        EXPECT_FALSE(exists(original));
        struct stat st {};
        ASSERT_EQ(::lstat(trashed.c_str(), &st), 0);
        // lstat, not stat, so a link in the trash reports S_IFLNK rather than its target's type.
        EXPECT_EQ(st.st_mode & S_IFMT, c.type);
        EXPECT_EQ(readFile(homeTrash() + "/info/" + c.name + ".trashinfo"), infoText(original));
    }
    // The link went as the link: its target stays where it was.
    EXPECT_EQ(readFile(dir / "target.txt"), "target");
    EXPECT_EQ(readFile(homeTrash() + "/files/folder/inner.txt"), "inner");
}

TEST_F(TrashTest, TakenNamesGetANumberAndNothingInTheTrashIsReplaced) {
    for (const char* folder : {"a", "b", "c"})
        writeFile(dir / (std::string(folder) + "/x.txt"), folder);
    // A leftover without its info file still holds its name.
    writeFile(homeTrash() + "/files/notes", "leftover");
    // The info folder exists but holds no notes.trashinfo, so the name is taken only through
    // files/.
    makeDirs(homeTrash() + "/info");
    writeFile(dir / "d/notes", "new");
    // A name so long that NAME.trashinfo would not be a valid file name.
    const std::string longName = std::string(250, 'n') + ".txt";
    writeFile(dir / ("e/" + longName), "long");

    std::vector<std::string> trashed;
    // Three items named x.txt in turn: the number goes before the extension, giving x.txt,
    // x.2.txt, x.3.txt; notes has no extension, so it becomes notes.2.
    for (const char* item : {"a/x.txt", "b/x.txt", "c/x.txt", "d/notes"}) {
        std::string where;
        Status moved = trash().moveToTrash(dir / item, &where);
        ASSERT_TRUE(moved.ok()) << moved.message();
        trashed.push_back(lastPathComponent(where));
    }
    EXPECT_EQ(trashed, (std::vector<std::string>{"x.txt", "x.2.txt", "x.3.txt", "notes.2"}));
    // The third copy holds the third folder's content, so no earlier entry was overwritten.
    EXPECT_EQ(readFile(homeTrash() + "/files/x.3.txt"), "c");
    EXPECT_EQ(readFile(homeTrash() + "/info/x.2.txt.trashinfo"), infoText(dir / "b/x.txt"));
    EXPECT_EQ(readFile(homeTrash() + "/files/notes"), "leftover");
    // No record is made for the leftover the new item stepped around.
    EXPECT_FALSE(exists(homeTrash() + "/info/notes.trashinfo"));

    std::string where;
    Status moved = trash().moveToTrash(dir / ("e/" + longName), &where);
    ASSERT_TRUE(moved.ok()) << moved.message();
    const std::string entry = lastPathComponent(where);
    // 250 n plus .txt is 254 bytes; the entry keeps 241 n and .txt, 245 bytes, so with .trashinfo
    // the record's name is 255 bytes.
    EXPECT_EQ(entry, std::string(241, 'n') + ".txt");
    EXPECT_EQ(readFile(homeTrash() + "/info/" + entry + ".trashinfo"),
              infoText(dir / ("e/" + longName)));
}

// The bytes of a Path= value, %XX escapes decoded, as a file manager reads them to restore.
std::string percentDecoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A % needs two characters after it, otherwise it is copied as it stands; for "sp%20ace"
        // the three characters %20 become one space.
        if (text[i] == '%' && i + 2 < text.size()) {
            // stoi with base 16 turns the two hex digits into the byte value.
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A 255-byte name is shortened in the trash so that NAME.trashinfo stays a valid name: a UTF-8
// name never inside a character, a name that is not UTF-8 as its bytes stand. Either way the info
// file records the exact original path, and the item can be put back there.
TEST_F(TrashTest, LongNamesAreShortenedAndPutBackByTheirRecordedPath) {
    std::string utf8;
    // 127 two-byte characters make 254 bytes; the name adds "x" for 255.
    for (int i = 0; i < 127; ++i) utf8 += "\xC3\xA9";
    const struct {
        const char* what;
        std::string name;
        std::string entry;
    } cases[] = {
        {"latin-1", std::string(255, '\xA7'), std::string(245, '\xA7')},
        {"utf-8", utf8 + "x", utf8.substr(0, 244)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.name.size(), 255u);
        const std::string original = dir / ("items/" + c.name);
        writeFile(original, c.what);
        std::string trashed;
        Status moved = trash().moveToTrash(original, &trashed);
        ASSERT_TRUE(moved.ok()) << moved.message();
        EXPECT_EQ(trashed, homeTrash() + "/files/" + c.entry);
        EXPECT_FALSE(exists(original));

        const std::string info = readFile(homeTrash() + "/info/" + c.entry + ".trashinfo");
        // The Path= value runs from just after its five characters to the next newline.
        const size_t start = info.find("Path=") + 5;
        const std::string recorded =
            percentDecoded(info.substr(start, info.find('\n', start) - start));
        EXPECT_EQ(recorded, original);
        // Renaming the entry to the decoded path puts the item back, which works only if the
        // record kept every byte of the original name.
        ASSERT_EQ(::rename(trashed.c_str(), recorded.c_str()), 0);
        EXPECT_EQ(readFile(original), c.what);
    }
}

TEST_F(TrashTest, RecordsAnAwkwardNamePercentEncoded) {
    // The name mixes a space, a literal %25, # and ?, a UTF-8 character, a control byte, a byte
    // that is not UTF-8, and brackets.
    const std::string name = "sp ace%25#?\xC3\xBC\x01\xFF[x].txt";
    writeFile(dir / ("items/" + name), "x");
    ASSERT_TRUE(trash().moveToTrash(dir / ("items/" + name)).ok());
    const std::string info = readFile(homeTrash() + "/info/" + name + ".trashinfo");
    // Each such byte is written as %XX in upper-case hex, the % itself as %25, the UTF-8 character
    // byte by byte; letters, digits, dots and slashes stay as they are.
    EXPECT_NE(info.find("/items/sp%20ace%2525%23%3F%C3%BC%01%FF%5Bx%5D.txt\n"), std::string::npos)
        << info;
    // rfind from position 0 serves as a prefix test: the record starts with its header and an
    // absolute Path=.
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=/", 0), 0u) << info;
}

TEST_F(TrashTest, FailuresSayWhyAndLeaveEverythingInPlace) {
    writeFile(dir / "locked/kept.txt", "kept");
    // The guard makes the folder immutable, so moving out of it fails with EPERM; where the
    // attribute cannot be set the test is skipped.
    test::ImmutableGuard guard(dir / "locked");
    if (guard.error() != 0) GTEST_SKIP() << "no immutable attribute here: " << guard.error();

    struct Case {
        std::string path;
        StatusCode code;
        int error;
    };
    // A missing item or a missing parent gives notFound, a relative path or the root gives
    // invalid, and the locked item gives permission, each with its errno and the path in the
    // message.
    for (const Case& c :
         {Case{dir / "missing.txt", StatusCode::notFound, ENOENT},
          Case{dir / "nofolder/missing.txt", StatusCode::notFound, ENOENT},
          Case{"relative.txt", StatusCode::invalid, EINVAL}, Case{"/", StatusCode::invalid, EINVAL},
          Case{dir / "locked/kept.txt", StatusCode::permission, EPERM}}) {
        SCOPED_TRACE(c.path);
        Status moved = trash().moveToTrash(c.path);
        EXPECT_EQ(moved.code(), c.code) << moved.message();
        EXPECT_EQ(moved.sysErrno(), c.error);
        EXPECT_NE(moved.message().find(c.path), std::string::npos) << moved.message();
    }
    // After all the failures the locked file keeps its content and info/ holds no record.
    EXPECT_EQ(readFile(dir / "locked/kept.txt"), "kept");
    // The info folder may never have been made, and listFolderNames then returns nothing, which
    // counts as empty too.
    auto infos = listFolderNames(posixFileSystem(), homeTrash() + "/info");
    EXPECT_TRUE(!infos || infos->empty());
}

// Items on another file system go to that file system's own trash, named after its top folder;
// the home trash is never used for them, and nothing is ever copied across.
TEST_F(TrashTest, ItemsOnAnotherFileSystemUseThatFileSystemsTrash) {
    const std::string mount = dir / "volume";
    makeDirs(mount);
    const std::string uid = std::to_string(::getuid());
    // The tmpfs at volume is a separate file system from dir/data, so every item placed there is
    // on another device than the home trash.
    test::ChildOutcome outcome = test::runWithPrivateTmpfs(mount, [&]() -> std::string {
        struct Case {
            const char* name;
            // What the top folder holds before the move.
            std::function<void()> prepare;
            // The trash expected, relative to the top folder; empty when the move must fail.
            std::string trashFolder;
        };
        // The shared trash is the top folder's .Trash, used through its UID subfolder; the
        // per-user one is .Trash-UID.
        const std::string shared = mount + "/.Trash";
        // A shared .Trash with the sticky bit is used; without the sticky bit, or absent,
        // .Trash-UID is made instead; a plain file at .Trash-UID leaves no trash, so the move must
        // fail.
        std::vector<Case> cases = {
            {"no shared trash", [] {}, ".Trash-" + uid},
            {"shared trash with the sticky bit",
             [&] {
                 ::mkdir(shared.c_str(), 0777);
                 ::chmod(shared.c_str(), 01777);
             },
             ".Trash/" + uid},
            {"shared trash without the sticky bit",
             [&] {
                 ::mkdir(shared.c_str(), 0777);
                 ::chmod(shared.c_str(), 0777);
             },
             ".Trash-" + uid},
            {"no trash can be made", [&] { writeFile(mount + "/.Trash-" + uid, "not a folder"); },
             ""},
        };
        for (const Case& c : cases) {
            // Every case starts from a bare volume: both trashes and docs are removed, and an
            // entry already absent is fine.
            for (const char* entry : {"/.Trash", "/.Trash-", "/docs"}) {
                // Only the .Trash- entry gets the uid appended, making .Trash-UID.
                std::string path = mount + entry + (entry == std::string("/.Trash-") ? uid : "");
                Status cleared = removeItemNoFollow(path);
                if (!cleared.ok() && cleared.code() != StatusCode::notFound)
                    return "cannot reset the volume: " + cleared.message();
            }
            c.prepare();
            writeFile(mount + "/docs/report.txt", "report");
            std::string trashed;
            Status moved = trash().moveToTrash(mount + "/docs/report.txt", &trashed);
            const std::string label = std::string(c.name) + ": ";
            // An empty trashFolder means failure: the item must stay with its content, and the
            // home trash must not appear as a fallback.
            if (c.trashFolder.empty()) {
                if (moved.ok()) return label + "moved although no trash could be made";
                if (readFile(mount + "/docs/report.txt") != "report") return label + "item lost";
                if (exists(homeTrash())) return label + "the home trash was used";
                continue;
            }
            if (!moved.ok()) return label + moved.message();
            const std::string folder = mount + "/" + c.trashFolder;
            if (trashed != folder + "/files/report.txt") return label + "trashed to " + trashed;
            if (readFile(trashed) != "report" || exists(mount + "/docs/report.txt"))
                return label + "the item was not moved";
            // Relative to the top folder, so the entry survives another mount point.
            std::string info = readFile(folder + "/info/report.txt.trashinfo");
            // infoText gets the path relative to the volume top, docs/report.txt, with no leading
            // slash.
            if (info != infoText("docs/report.txt")) return label + "info file: " + info;
            if (exists(homeTrash())) return label + "the home trash was used";
        }
        return "";
    });
    // Where the child cannot mount its tmpfs it reports a skip, not a failure.
    if (outcome.kind == test::ChildOutcome::Kind::skipped) GTEST_SKIP() << outcome.message;
    EXPECT_EQ(outcome.kind, test::ChildOutcome::Kind::passed) << outcome.message;
}

// On overlayfs a file of a lower layer reports that layer's device, not its folder's: such files
// and links are no mount points and go to the Trash (and back) like any other. Whatever is really
// mounted at the item's place stays where it is.
TEST_F(TrashTest, LowerLayerItemsOfAnOverlayGoToTheTrashAndBack) {
    const std::string lower = dir / "lower";
    const std::string upper = dir / "upper";
    const std::string merged = dir / "merged";
    for (const std::string& folder : {lower, upper, merged, dir / "outside"}) makeDirs(folder);
    writeFile(dir / "outside/kept.txt", "outside");
    test::ChildOutcome outcome = test::runInPrivateMountNamespace(
        [&]() -> std::string {
            // The layers on two file systems of their own, as container images and their
            // writable layer usually are.
            for (const std::string& layer : {lower, upper}) {
                // Each layer gets a tmpfs of its own, so the lower and upper layers are separate
                // devices.
                if (std::string refused = test::mountTmpfs(layer); !refused.empty()) return refused;
            }
            writeFile(lower + "/docs/report.txt", "report");
            if (::symlink("report.txt", (lower + "/docs/link").c_str()) != 0) return "no link";
            makeDirs(lower + "/docs/volume");
            writeFile(lower + "/docs/bound.txt", "bound");
            makeDirs(upper + "/upper");
            makeDirs(upper + "/work");
            // The upper folder and the work folder share the upper tmpfs, as overlayfs needs them
            // on one file system.
            const std::string options = "lowerdir=" + lower + ",upperdir=" + upper +
                                        "/upper,workdir=" + upper + "/work,xino=off";
            if (::mount("overlay", merged.c_str(), "overlay", 0, options.c_str()) != 0) {
                return std::string("cannot mount an overlay: ") + std::strerror(errno);
            }
            struct stat file {};
            struct stat folder {};
            // An overlay that reports the same device for a lower-layer file and its folder cannot
            // show the case under test, so setup stops with a message.
            if (::lstat((merged + "/docs/report.txt").c_str(), &file) != 0 ||
                ::stat((merged + "/docs").c_str(), &folder) != 0 || file.st_dev == folder.st_dev) {
                return "this overlay reports its folders' device for lower-layer files";
            }
            // A tmpfs on docs/volume and a bind of outside/kept.txt onto docs/bound.txt give two
            // real mount points beside the lower-layer items.
            if (std::string refused = test::mountTmpfs(merged + "/docs/volume"); !refused.empty())
                return refused;
            return test::bindMount(dir / "outside/kept.txt", merged + "/docs/bound.txt");
        },
        [&]() -> std::string {
            // The Trash's data folder lies inside the merged tree, so items and trash share the
            // overlay mount.
            const Trash onOverlay(merged + "/home/.local/share", clock, ::getuid());
            const std::string files = merged + "/home/.local/share/Trash/files/";
            for (const std::string name : {"report.txt", "link"}) {
                const std::string original = merged + "/docs/" + name;
                std::string trashed;
                Status moved = onOverlay.moveToTrash(original, &trashed);
                if (!moved.ok()) return name + ": " + moved.message();
                if (trashed != files + name) return name + " went to " + trashed;
                if (exists(original)) return name + " is still in its folder";
                if (!exists(merged + "/home/.local/share/Trash/info/" + name + ".trashinfo"))
                    return name + " has no record";
                // Renaming back shows that an entry can be restored within the overlay as well.
                if (::rename(trashed.c_str(), original.c_str()) != 0) return name + " not put back";
            }
            // Reading through the restored link reaches report.txt again, so the link moved as a
            // link with its relative target kept.
            if (readFile(merged + "/docs/link") != "report") return "the link came back changed";
            for (const std::string name : {"volume", "bound.txt"}) {
                Status moved = onOverlay.moveToTrash(merged + "/docs/" + name);
                // Both real mount points must be refused with EBUSY and left where they are.
                if (moved.sysErrno() != EBUSY) return name + " (a mount point): " + moved.message();
            }
            if (readFile(merged + "/docs/bound.txt") != "outside") return "the bound file moved";
            return {};
        });
    if (outcome.kind == test::ChildOutcome::Kind::skipped) GTEST_SKIP() << outcome.message;
    EXPECT_EQ(outcome.kind, test::ChildOutcome::Kind::passed) << outcome.message;
    // The bind source outside the namespace keeps its content after the child ends.
    EXPECT_EQ(readFile(dir / "outside/kept.txt"), "outside");
}

// Once a trashed item is gone, its record and its directorysizes line go; everything else in the
// Trash stays exactly as it was, and nothing outside the Trash is reached, whatever its names and
// links say.
TEST_F(TrashTest, AGoneItemTakesItsRecordAndSizeLineAlong) {
    // A name with a newline checks that directorysizes lines are matched by their percent-encoded
    // name.
    const std::string newline = "two\nlines";
    for (const std::string& name : std::vector<std::string>{"docs", "kept", newline}) {
        writeFile(dir / ("items/" + name + "/inner"), name);
        ASSERT_TRUE(trash().moveToTrash(dir / ("items/" + name)).ok()) << name;
    }
    const std::string sizes = homeTrash() + "/directorysizes";
    // Each line is size, time and percent-encoded name: docs and %64ocs both name docs,
    // two%0Alines the newline name; docs%2 has a broken escape and "not a line" lacks the shape.
    writeFile(sizes,
              "4096 1700000000 docs\n16 1700000001 kept\nnot a line\n8 1 two%0Alines\n"
              "9 1 docs%2\n10 2 %64ocs");
    // While files/docs still exists, forgetRemovedEntry refuses with EEXIST and keeps the record.
    EXPECT_EQ(trash().forgetRemovedEntry("docs").sysErrno(), EEXIST) << "the item is still there";
    EXPECT_TRUE(exists(homeTrash() + "/info/docs.trashinfo"));

    for (const std::string& name : std::vector<std::string>{"docs", newline}) {
        ASSERT_TRUE(removeItemNoFollow(homeTrash() + "/files/" + name).ok());
        Status forgotten = trash().forgetRemovedEntry(name);
        EXPECT_TRUE(forgotten.ok()) << forgotten.message();
        EXPECT_FALSE(exists(homeTrash() + "/info/" + name + ".trashinfo"));
    }
    // "%64ocs" spells "docs" too; a line that is no line, or has a broken escape, stays.
    EXPECT_EQ(readFile(sizes), "16 1700000001 kept\nnot a line\n9 1 docs%2\n");
    EXPECT_TRUE(exists(homeTrash() + "/info/kept.trashinfo"));
    // A name never trashed has nothing to forget and still succeeds.
    EXPECT_TRUE(trash().forgetRemovedEntry("never-trashed").ok());
    for (const std::string& name :
         std::vector<std::string>{"", ".", "..", "docs/inner", std::string("do\0cs", 5)}) {
        // An empty name, the dot names, and names with a slash or a NUL byte are each refused with
        // EINVAL.
        EXPECT_EQ(trash().forgetRemovedEntry(name).sysErrno(), EINVAL) << name;
    }

    // Records reached through links: the link goes, never what it points at.
    writeFile(dir / "outside/victim.trashinfo", "victim");
    writeFile(dir / "outside/directorysizes", "1 1 linked\n");
    ASSERT_EQ(::symlink((dir / "outside/victim.trashinfo").c_str(),
                        (homeTrash() + "/info/linked.trashinfo").c_str()),
              0);
    ASSERT_EQ(::unlink(sizes.c_str()), 0);
    // The real size cache is replaced by a link to a file outside the trash.
    ASSERT_EQ(::symlink((dir / "outside/directorysizes").c_str(), sizes.c_str()), 0);
    // With directorysizes a link the call fails, yet the linked record in info/ is still removed
    // as a link; its target is checked at the end.
    EXPECT_FALSE(trash().forgetRemovedEntry("linked").ok()) << "a linked size cache is refused";
    EXPECT_FALSE(exists(homeTrash() + "/info/linked.trashinfo"));
    // An info folder that is a link to someone else's records is not entered.
    ASSERT_EQ(::rename((homeTrash() + "/info").c_str(), (dir / "own-info").c_str()), 0);
    writeFile(dir / "outside/info/kept.trashinfo", "theirs");
    ASSERT_EQ(::symlink((dir / "outside/info").c_str(), (homeTrash() + "/info").c_str()), 0);
    ASSERT_TRUE(removeItemNoFollow(homeTrash() + "/files/kept").ok());
    // With info/ a link to another folder the call fails, and the record found there keeps its
    // content.
    EXPECT_FALSE(trash().forgetRemovedEntry("kept").ok());
    EXPECT_EQ(readFile(dir / "outside/info/kept.trashinfo"), "theirs");
    EXPECT_EQ(readFile(dir / "outside/victim.trashinfo"), "victim");
    // The outside size cache reached through the link is unchanged too.
    EXPECT_EQ(readFile(dir / "outside/directorysizes"), "1 1 linked\n");
}

}  // namespace
}  // namespace sorvane
