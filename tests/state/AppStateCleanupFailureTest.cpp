/*
 * Tests how a cleanup run's failures become the error text, the Full Disk Access fix flag and the
 * list of items kept for a retry. This is checked both through CleanupFailure directly and through
 * the state's access-checked start and retry paths. The kit's access probe decides whether access
 * is present and counts how often it is asked. Retried cleans are queued to the main queue rather
 * than started in the caller's turn, so tests run kit.mainQueue or settle before looking for the
 * cleaner's requests.
 */
#include <gtest/gtest.h>

#include "state/AppState.h"
#include "state/CleanupFailure.h"
#include "support/StateTestKit.h"

namespace sorvane {
namespace {

using test::scannedItem;
using Context = PermissionCoordinator::PromptContext;

// Makes one scanned item per path, each of size 1 and of the given category.
std::vector<CleanableItem> itemsAt(std::initializer_list<const char*> paths,
                                   CleaningCategory category = CleaningCategory::userCache) {
    std::vector<CleanableItem> items;
    for (const char* path : paths) items.push_back(scannedItem(path, 1, category));
    return items;
}

// Reduces items to their paths, so item vectors can be compared by path alone.
std::vector<std::string> pathsOf(const std::vector<CleanableItem>& items) {
    std::vector<std::string> paths;
    for (const CleanableItem& item : items) paths.push_back(item.path);
    return paths;
}

class AppStateCleanupFailureTest : public ::testing::Test {
protected:
    void SetUp() override { state = kit.makeState(); }

    test::StateTestKit kit;
    std::unique_ptr<AppState> state;
};

TEST_F(AppStateCleanupFailureTest, TheFailureStateOfARun) {
    // Each case gives the run's messages and surviving items, the probe's answer, and whether a
    // probe is expected. It also gives the expected error text and fix flag.
    struct Case {
        const char* name;
        std::vector<std::string> messages;
        std::vector<CleanableItem> survivors;
        bool access;
        bool probes;
        std::optional<std::string> text;
        bool fixable;
    };
    const auto languageFile = itemsAt({"/L/fr.lproj"}, CleaningCategory::languageFiles);
    const auto binary = itemsAt({"/L/Tool"}, CleaningCategory::universalBinaries);
    std::vector<CleanableItem> mixed = itemsAt({"/a/x", "/a/y"});
    // The language file goes in the middle, so the mixed run holds two user-cache items and one
    // exempt item. Without access only the two count, which gives the text's "2 item(s)".
    mixed.insert(mixed.begin() + 1, languageFile[0]);
    // Language files and universal binaries are exempt. Without access they still get the plain
    // could-not-remove text, not the access prompt.
    std::vector<CleanableItem> exempt = languageFile;
    exempt.push_back(binary[0]);
    // Survivors are named by their last path component with any trailing slash dropped, so /b/two/
    // gives "two". After two names the rest are counted, so five survivors give "1, 2 and 3 more".
    // With only messages, the first message is the text.
    const std::vector<Case> cases = {
        {"nothing failed", {}, {}, false, false, std::nullopt, false},
        {"only messages", {"first", "second"}, {}, false, true, "first", false},
        {"one survivor",
         {"m"},
         itemsAt({"/a/b/cache.db"}),
         true,
         true,
         "Couldn't remove cache.db. They may be in use or protected by the system.",
         false},
        {"two survivors",
         {},
         itemsAt({"/a/one", "/b/two/"}),
         true,
         true,
         "Couldn't remove one, two. They may be in use or protected by the system.",
         false},
        {"five survivors",
         {},
         itemsAt({"/1", "/2", "/3", "/4", "/5"}),
         true,
         true,
         "Couldn't remove 1, 2 and 3 more. They may be in use or protected by the system.",
         false},
        {"exempt categories without access",
         {},
         exempt,
         false,
         true,
         "Couldn't remove fr.lproj, Tool. They may be in use or protected by the system.",
         false},
        {"fixable without access",
         {"m"},
         mixed,
         false,
         true,
         "2 item(s) need Full Disk Access to remove. Tap Grant Access to fix in one step.",
         true},
    };
    // CleanupFailure writes into a standalone store here, so its fields can be read without a full
    // state.
    AppStateStore store;
    CleanupFailure failure(store, kit.accessProbe);
    const AppStateFields& fields = store.fields();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit.accessProbe.answer(c.access);
        const int probes = kit.accessProbe.probes();
        failure.update(c.messages, c.survivors);
        // A probe runs only when something failed, so the "nothing failed" case must not ask.
        EXPECT_EQ(kit.accessProbe.probes() - probes, c.probes ? 1 : 0);
        EXPECT_EQ(fields.lastCleanupHadFailures, !c.messages.empty() || !c.survivors.empty());
        EXPECT_EQ(fields.cleanError, c.text);
        EXPECT_EQ(fields.cleanErrorIsFDAFixable, c.fixable);
        // Every survivor waits for a retry, fixable or not.
        EXPECT_EQ(pathsOf(fields.pendingPermissionRetryItems), pathsOf(c.survivors));
    }
}

TEST_F(AppStateCleanupFailureTest, WithAccessPresentTheRetryStartsInTheNextTurn) {
    const auto items = itemsAt({"/r/1", "/r/2", "/r/3"});
    kit.accessProbe.answer(true);
    // With access present, the coordinator opens no request; it records the paths as failed and
    // keeps the items pending while the clean is deferred.
    state->startCleanWithAccessCheck(items, Context::cleanup(3));
    EXPECT_FALSE(state->permissionCoordinator().isRequesting());
    EXPECT_EQ(state->permissionCoordinator().failedItemPaths(), pathsOf(items));
    EXPECT_EQ(pathsOf(state->pendingPermissionRetryItems()), pathsOf(items));
    EXPECT_EQ(kit.cleaner.cleans.count(), 0u);  // not in this turn

    // Running the main queue starts the deferred retry, which consumes the pending items and
    // enters the cleaning state at progress 0.
    kit.mainQueue.runAll();
    ASSERT_EQ(kit.cleaner.cleans.count(), 1u);
    EXPECT_EQ(pathsOf(kit.cleaner.cleans[0].items), pathsOf(items));
    EXPECT_TRUE(state->pendingPermissionRetryItems().empty());
    EXPECT_EQ(state->scanState(), ScanState{ScanStateCleaning{0}});

    CleanupOutcome outcome;
    outcome.removedPaths = {"/r/1", "/r/2", "/r/3"};
    outcome.cleanedCount = 3;
    // All three paths are removed and the count matches, which leaves no failure.
    kit.cleaner.cleans.finish(0, outcome);
    EXPECT_FALSE(state->lastCleanupHadFailures());
    EXPECT_TRUE(kit.feedback.events.empty());  // a retry plays nothing
}

TEST_F(AppStateCleanupFailureTest, WithoutAccessTheRequestStaysOpenAndTheItemsWait) {
    const auto items = itemsAt({"/w/1", "/w/2"});
    kit.accessProbe.answer(false);
    state->startCleanWithAccessCheck(items, Context::cleanup(2));
    // Without access, the request stays open with the given prompt context, and no clean starts
    // even after settle.
    EXPECT_TRUE(state->permissionCoordinator().isRequesting());
    EXPECT_EQ(state->permissionCoordinator().context(), Context::cleanup(2));
    EXPECT_EQ(pathsOf(state->pendingPermissionRetryItems()), pathsOf(items));
    kit.settle();
    EXPECT_EQ(kit.cleaner.cleans.count(), 0u);
}

TEST_F(AppStateCleanupFailureTest, RetriesOfRelatedFilesOrOfNothingStartNoCleanup) {
    // Runs the same checks for a retry whose items all lie inside an application bundle and for an
    // empty retry.
    for (const auto& items : {itemsAt({"/Applications/App.app/x"}), std::vector<CleanableItem>{}}) {
        // A run that left /f behind without access.
        kit.accessProbe.answer(false);
        // Finishing the newest clean with an empty outcome leaves /f as a survivor; without
        // access, that makes the error fixable.
        state->clean(itemsAt({"/f"}));
        kit.cleaner.cleans.finish(kit.cleaner.cleans.last(), CleanupOutcome{});
        ASSERT_TRUE(state->cleanErrorIsFDAFixable());
        const size_t cleans = kit.cleaner.cleans.count();
        bool done = false;
        // Neither kind of retry starts a clean, yet both call the completion at once and clear the
        // pending items, the error and the fix flag.
        state->retryPendingCleanup(items, Context::uninstall("App", 1), [&] { done = true; });
        EXPECT_TRUE(done);
        EXPECT_TRUE(state->pendingPermissionRetryItems().empty());
        EXPECT_FALSE(state->cleanError().has_value());
        EXPECT_FALSE(state->cleanErrorIsFDAFixable());
        kit.settle();
        EXPECT_EQ(kit.cleaner.cleans.count(), cleans);
    }
}

TEST_F(AppStateCleanupFailureTest, AGrantAfterTheContainerIsGoneDoesNothing) {
    kit.accessProbe.answer(true);
    state->startCleanWithAccessCheck(itemsAt({"/g"}), Context::cleanup(1));
    // Destroying the state before settle must keep the deferred retry from reaching the cleaner.
    state.reset();
    kit.settle();
    EXPECT_EQ(kit.cleaner.cleans.count(), 0u);
}

}  // namespace
}  // namespace sorvane
