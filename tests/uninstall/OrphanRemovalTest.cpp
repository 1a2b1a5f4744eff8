#include "uninstall/OrphanRemoval.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>

#include "support/TestSystem.h"

namespace sorvane {
namespace {

using Paths = std::vector<std::string>;
using test::exists;

// A home whose cache folder holds the leftovers each test names. The Trash is the real one of
// the test's data folder unless a test refuses moves; the administrator pass is a recorder that
// removes what the test lets it.
class OrphanRemovalTest : public ::testing::Test {
protected:
    std::string cache(const std::string& name) const {
        return system.home() + "/Library/Caches/" + name;
    }
    std::string orphan(const std::string& name) {
        const std::string path = cache(name);
        test::writeFile(path + "/data", "x");
        return path;
    }
    OrphanRemoval removal(OrphanRemoval::MoveToTrash trash = {}) {
        return OrphanRemoval(
            context,
            [this](const Paths& paths) {
                adminRuns.push_back(paths);
                std::set<std::string> removed;
                for (const std::string& path : paths) {
                    if (!adminRemoves) continue;
                    // A survivor is one the pass reports removed although it is still there.
                    if (!keepAfterAdmin.contains(path)) std::filesystem::remove_all(path);
                    removed.insert(path);
                }
                return removed;
            },
            std::move(trash));
    }
    // A Trash that refuses the named paths with `error` and moves nothing else.
    OrphanRemoval::MoveToTrash refusing(std::map<std::string, int> errors) {
        return [errors = std::move(errors)](const std::string& path) {
            auto found = errors.find(path);
            if (found == errors.end()) return Status::success();
            return statusFromErrno(found->second, "Cannot move to the Trash", path);
        };
    }

    test::TestSystem system;
    SystemContext context = system.context();
    std::vector<Paths> adminRuns;
    // false: the administrator pass reports nothing removed (the user cancelled).
    bool adminRemoves = true;
    std::set<std::string> keepAfterAdmin;
};

TEST_F(OrphanRemovalTest, MovesAllowedEntriesToTheTrashAndBlocksTheRestUntouched) {
    const std::string old = orphan("com.old.Editor");
    // A link inside the cache folder: the link goes, its target stays.
    const std::string target = orphan("Target");
    const std::string link = cache("Shortcut");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    // Refused by the rule: outside every leftover root, the root itself, a link out of the roots.
    const std::string preferences = system.home() + "/Library/Preferences/com.old.plist";
    test::writeFile(preferences, "x");
    const std::string outside = system.home() + "/Documents";
    test::makeDirs(outside);
    const std::string escape = cache("Escape");
    ASSERT_EQ(::symlink(outside.c_str(), escape.c_str()), 0);

    const OrphanRemovalResult result =
        removal().removeOrphans({preferences, old, cache(""), link, escape});

    EXPECT_EQ(result.removed, (Paths{old, link}));
    const std::vector<OrphanRemovalFailure> blocked = {
        {preferences, true}, {cache(""), true}, {escape, true}};
    EXPECT_EQ(result.failures, blocked);
    EXPECT_TRUE(adminRuns.empty());
    const std::string trash = system.dir.path() + "/data/Trash";
    EXPECT_TRUE(exists(trash + "/files/com.old.Editor/data"));
    EXPECT_TRUE(exists(trash + "/info/com.old.Editor.trashinfo"));
    EXPECT_FALSE(exists(old));
    EXPECT_FALSE(exists(link));
    EXPECT_TRUE(exists(target + "/data"));
    EXPECT_TRUE(exists(preferences));
    EXPECT_TRUE(exists(escape));
    EXPECT_TRUE(exists(outside));
}

TEST_F(OrphanRemovalTest, EntriesRefusedForLackOfPermissionGoTogetherToOneAdministratorPass) {
    // Names a shell would read as more than one word, or not at all as written.
    const std::string quoted = orphan("it's \"odd\" \\ name\nnext");
    const std::string plain = orphan("com.old.Agent");
    const std::string busy = orphan("Busy");
    const auto trash = refusing({{quoted, EACCES}, {plain, EPERM}, {busy, EBUSY}});

    struct Case {
        const char* name;
        bool adminRemoves;
        std::set<std::string> keep;
        Paths removed;
        Paths failed;
    };
    const Case cases[] = {
        {"cancelled", false, {}, {}, {busy, quoted, plain}},
        {"one survives", true, {plain}, {quoted}, {busy, plain}},
        {"all removed", true, {}, {quoted, plain}, {busy}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& path : {quoted, plain, busy}) test::writeFile(path + "/data", "x");
        adminRuns.clear();
        adminRemoves = c.adminRemoves;
        keepAfterAdmin = c.keep;
        const OrphanRemovalResult result = removal(trash).removeOrphans({quoted, busy, plain});
        ASSERT_EQ(adminRuns.size(), 1u);
        // Exactly the paths that were checked, each one whole.
        EXPECT_EQ(adminRuns[0], (Paths{quoted, plain}));
        EXPECT_EQ(result.removed, c.removed);
        Paths failed;
        for (const OrphanRemovalFailure& failure : result.failures) {
            EXPECT_FALSE(failure.blockedBySafetyPolicy);
            failed.push_back(failure.path);
        }
        EXPECT_EQ(failed, c.failed);
        for (const std::string& path : c.failed) EXPECT_TRUE(exists(path)) << path;
    }
}

TEST_F(OrphanRemovalTest, TheAdministratorPassRunsOnlyWhenTheRuleAllowsEveryPath) {
    const std::string allowed = orphan("com.old.App");
    const std::string refused = cache("com.apple.Safari");
    test::makeDirs(refused);
    const OrphanRemoval run = removal();
    EXPECT_TRUE(run.removeOrphansWithAdministratorPrivileges({allowed, refused}).empty());
    EXPECT_TRUE(run.removeOrphansWithAdministratorPrivileges({}).empty());
    EXPECT_TRUE(adminRuns.empty());
    EXPECT_TRUE(exists(allowed));

    EXPECT_EQ(run.trashOrphan(refused), OrphanRemoveOutcome::failed);
    EXPECT_TRUE(exists(refused));
}

}  // namespace
}  // namespace sorvane
