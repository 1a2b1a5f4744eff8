/*
 * Unit tests for the pure functions behind the uninstaller screens: app search and sort, grouping
 * leftover files by location, size sums and the titles built from them, orphan-list titles and
 * failure summaries, and turning a list change into removed row runs. Each test calls the free
 * functions directly with records and path lists built on the spot. No window kit, fake or shared
 * state is involved, so the tests do not depend on one another. The expected strings fix the exact
 * text the user sees, including how names from outside are escaped.
 */
#include <gtest/gtest.h>

#include "viewmodel/uninstaller/AppFilesPresenter.h"
#include "viewmodel/uninstaller/AppListPresenter.h"
#include "viewmodel/uninstaller/LeftoverGroups.h"
#include "viewmodel/uninstaller/OrphanListPresenter.h"
#include "viewmodel/uninstaller/RowChanges.h"

namespace sorvane {
namespace {

using Paths = std::vector<std::string>;
using Field = AppSortDescriptor::Field;

// Fills only a fresh id, the name, the identifier and the size, leaving the path empty; these
// presenter tests need nothing else from the record.
InstalledApp app(std::string name, std::string bundleIdentifier, int64_t size = 0) {
    InstalledApp record;
    record.id = Uuid::generate();
    record.appName = std::move(name);
    record.bundleIdentifier = std::move(bundleIdentifier);
    record.size = size;
    return record;
}

// Reduces results to names so that one comparison checks both which apps survived and their order.
std::vector<std::string> names(const std::vector<InstalledApp>& apps) {
    std::vector<std::string> out;
    for (const InstalledApp& each : apps) out.push_back(each.appName);
    return out;
}

TEST(AppListPresenterTest, TheSearchMatchesNamesOrIdentifiersWhateverTheCaseTyped) {
    std::vector<InstalledApp> apps;
    // The filler names and identifiers contain no "chrome", so only the two apps added below can
    // match.
    for (int i = 0; i < 55; ++i) {
        apps.push_back(app("Tool " + std::to_string(i), "org.tools.t" + std::to_string(i)));
    }
    apps.push_back(app("Google Chrome", "com.google.Chrome"));
    apps.push_back(app("Browser Helper", "com.example.chrome-helper"));
    ASSERT_EQ(apps.size(), 57u);
    EXPECT_EQ(installedAppsTitle(apps.size()), QStringLiteral("Installed Apps (57)"));

    // "Browser Helper" matches only through its identifier "com.example.chrome-helper", so
    // identifiers are searched as well as names; both rows come back in name order under the
    // initial sort.
    for (const char* search : {"chrome", "CHROME", "ChRoMe"}) {
        EXPECT_EQ(names(filteredApps(apps, QString::fromUtf8(search), kInitialAppSortOrder)),
                  (Paths{"Browser Helper", "Google Chrome"}))
            << search;
    }
    // An empty query filters nothing out: all 57 apps remain.
    EXPECT_EQ(filteredApps(apps, {}, kInitialAppSortOrder).size(), 57u);
    // Not trimmed: two blanks must stand in a row.
    std::vector<InstalledApp> spaced = {app("Two  Blanks", "a"), app("One Blank", "b"),
                                        app("Id", "c  d")};
    // The two-blank query matches "Two  Blanks" by name and "c  d" by identifier but not "One
    // Blank", so the query is matched as a substring with its blanks kept.
    EXPECT_EQ(names(filteredApps(spaced, QStringLiteral("  "), kInitialAppSortOrder)),
              (Paths{"Id", "Two  Blanks"}));
    // Unicode lower-casing, not ASCII only.
    EXPECT_EQ(
        names(filteredApps({app("ÜBERSICHT", "x")}, QStringLiteral("über"), kInitialAppSortOrder)),
        (Paths{"ÜBERSICHT"}));
}

TEST(AppListPresenterTest, NamesSortAsPlainTextAndTheHeaderSortsBySize) {
    const std::vector<InstalledApp> apps = {app("app", "a", 30), app("Über", "b", 10),
                                            app("Zoom", "c", 20), app("Mail", "d", 20)};
    // Uppercase "Mail" and "Zoom" come before lowercase "app", and "Über" comes last, so names are
    // compared without case folding; the sizes play no part under the initial order.
    EXPECT_EQ(names(filteredApps(apps, {}, kInitialAppSortOrder)),
              (Paths{"Mail", "Zoom", "app", "Über"}));
    // A composed and a decomposed Ü are one name.
    EXPECT_EQ(names(filteredApps({app("U\xcc\x88"
                                      "a",
                                      "x"),
                                  app("\xc3\x9c"
                                      "b",
                                      "y")},
                                 {}, kInitialAppSortOrder)),
              (Paths{"U\xcc\x88"
                     "a",
                     "\xc3\x9c"
                     "b"}));

    // sortedBy puts the chosen key first and keeps the previous primary key as the tiebreaker:
    // name ascending plus size descending gives size descending, then name ascending.
    const AppSortOrder bySize = sortedBy(kInitialAppSortOrder, {Field::size, false});
    EXPECT_EQ(bySize, (AppSortOrder{{Field::size, false}, {Field::appName, true}}));
    // Ties in size go to the name.
    EXPECT_EQ(names(filteredApps(apps, {}, bySize)), (Paths{"app", "Mail", "Zoom", "Über"}));
    // Choosing the name again does not keep two name keys: the new name key leads and size drops
    // to second.
    EXPECT_EQ(sortedBy(bySize, {Field::appName, false}),
              (AppSortOrder{{Field::appName, false}, {Field::size, false}}));
    // The uninstall button counts the files passed in: 4 gives "(4 files)".
    EXPECT_EQ(uninstallTitle(4), QStringLiteral("Uninstall (4 files)"));
}

TEST(LeftoverGroupsTest, EachPathFallsInTheGroupOfTheFirstRuleThatHolds) {
    const struct {
        const char* path;
        LeftoverGroup group;
    } cases[] = {
        {"/Applications/Example.app", LeftoverGroup::application},
        {"/Users/u/Library/Application Support/Example/Agent.app", LeftoverGroup::application},
        {"/Users/u/Library/Containers/com.example.editor/Data/Library/Caches/x",
         LeftoverGroup::caches},
        {"/Users/u/Library/Application Support/Example", LeftoverGroup::appSupport},
        {"/Users/u/Library/Preferences/ByHost/com.example.plist", LeftoverGroup::preferences},
        {"/Users/u/Library/Logs/DiagnosticReports/Example.crash", LeftoverGroup::logs},
        {"/Library/DiagnosticReports/x", LeftoverGroup::logs},
        {"/Users/u/Library/Group Containers/group.com.example", LeftoverGroup::containers},
        {"/Library/LaunchDaemons/com.example.daemon.plist", LeftoverGroup::launchAgents},
        {"/Users/u/Library/LaunchAgents/com.example.plist", LeftoverGroup::launchAgents},
        {"/Users/u/Library/Caches", LeftoverGroup::other},
        {"/Applications/Example.APP", LeftoverGroup::other},
        {"/Applications/Example.app/", LeftoverGroup::application},
        {"/Users/u/.example", LeftoverGroup::other},
    };
    // The cases show which rule wins when a path fits several: an .app under Application Support
    // is application, a Caches folder inside a Containers path is caches, and a bare
    // Library/Caches with nothing under it is other. ".APP" in capitals is not an application, but
    // a trailing slash after ".app" still is. LaunchDaemons paths share the launchAgents group.
    for (const auto& c : cases) EXPECT_EQ(leftoverGroup(c.path), c.group) << c.path;

    EXPECT_EQ(leftoverGroupTitle(LeftoverGroup::appSupport), QStringLiteral("Application Support"));
    EXPECT_EQ(leftoverGroupTitle(LeftoverGroup::other), QStringLiteral("Other Files"));
    // The input is deliberately out of group order, and the two log paths are given b before a.
    const Paths files = {"/u/.x", "/u/Library/Logs/b", "/A.app", "/u/Library/Caches/a",
                         "/u/Library/Logs/a"};
    // Groups come out in a fixed order whatever the input order, and groups with no path are left
    // out. Inside a group the input order is kept, which is why "/u/Library/Logs/b" stays before
    // ".../a".
    EXPECT_EQ(groupedFiles(files),
              (std::vector<FileGroup>{
                  {LeftoverGroup::application, {"/A.app"}},
                  {LeftoverGroup::caches, {"/u/Library/Caches/a"}},
                  {LeftoverGroup::logs, {"/u/Library/Logs/b", "/u/Library/Logs/a"}},
                  {LeftoverGroup::other, {"/u/.x"}},
              }));
}

TEST(AppFilesPresenterTest, SumsCountMeasuredFilesOnlyAndAGroupIsCheckedWhenAllOfItIs) {
    // Only "/a" and "/b" have a measured size.
    const FileSizes sizes = {{"/a", 1'500'000}, {"/b", 500'000}};
    // The unmeasured path adds nothing: 1,500,000 + 500,000 = 2,000,000.
    EXPECT_EQ(selectedTotalSize({"/a", "/b", "/unmeasured"}, sizes), 2'000'000);
    // "/c" has no measurement, so only "/b" counts: 500,000.
    EXPECT_EQ(totalSize({"/b", "/c"}, sizes), 500'000);
    // The group is checked only when every one of its files is selected; "/c" is missing here.
    EXPECT_FALSE(allSelected({"/a", "/b", "/c"}, {"/a", "/b"}));
    // Selected paths outside the group, such as "/z", do not stop it from counting as checked.
    EXPECT_TRUE(allSelected({"/a", "/b"}, {"/a", "/b", "/z"}));

    // 2,000,000 bytes is shown as "2 MB".
    EXPECT_EQ(removeFilesTitle(12, 2'000'000), QStringLiteral("Remove 12 files (2 MB)"));
    EXPECT_EQ(relatedFileCountText(12), QStringLiteral("12 files"));
    EXPECT_EQ(checkingLocationsText(37), QStringLiteral("Checking 37 locations..."));
    EXPECT_EQ(confirmRemovalButton(3), QStringLiteral("Remove 3 files"));
    // Names from outside are shown escaped, never interpreted.
    EXPECT_EQ(noRelatedFilesDescription("Evil\nApp"),
              QStringLiteral("No additional files found for Evil\\nApp."));
    // Only the last path component is named. The tab becomes the two characters backslash and t,
    // and the value range {7, 13} starts after "Remove " and spans the 13 characters of
    // "Report\\t1.txt".
    EXPECT_EQ(removeFileTitle("/x/Report\t1.txt"),
              (TextWithValues{QStringLiteral("Remove Report\\t1.txt?"), {{7, 13}}}));
}

TEST(OrphanListPresenterTest, TitlesAndTheSummaryOfWhatWasNotRemoved) {
    EXPECT_EQ(orphanedFilesTitle(3), QStringLiteral("Orphaned Files (3)"));
    EXPECT_EQ(selectAllTitle(true), QStringLiteral("Deselect All"));
    EXPECT_EQ(selectAllTitle(false), QStringLiteral("Select All"));
    EXPECT_EQ(ignoreSelectedTitle(3), QStringLiteral("Ignore Selected (3)"));
    EXPECT_EQ(removeSelectedTitle(3), QStringLiteral("Remove Selected (3)"));
    EXPECT_EQ(removeItemsButton(1), QStringLiteral("Remove 1 items"));

    // Each path is a value, read left to right in a sentence of either direction.
    constexpr TextOrder path = TextOrder::leftToRight;
    // The value range covers the six characters of "/c/Old". The reason text is added only because
    // the second field is true.
    EXPECT_EQ(
        failureLine({"/c/Old", true}),
        (TextWithValues{QStringLiteral("/c/Old (blocked by safety policy)"), {{0, 6, path}}}));
    // The escape byte becomes four visible characters, so the range is 6 + 4 + 3 = 13 characters
    // long.
    EXPECT_EQ(failureLine({"/c/Odd\x1b[2J", false}),
              (TextWithValues{QStringLiteral("/c/Odd\\x1b[2J"), {{0, 13, path}}}));

    std::vector<TextWithValues> five;
    for (const char* name : {"/1", "/2", "/3", "/4", "/5"})
        five.push_back(failureLine({name, false}));
    // Only the first three paths are listed, followed by an ellipsis line. The count "5" gets the
    // range {0, 1}. "5 item(s) failed to delete." is 27 characters and the blank line adds 2, so
    // "/1" starts at 29 and each later line starts 3 further on (32, 35).
    EXPECT_EQ(failureSummary(five),
              (TextWithValues{QStringLiteral("5 item(s) failed to delete.\n\n/1\n/2\n/3\n\u2026"),
                              {{0, 1}, {29, 2, path}, {32, 2, path}, {35, 2, path}}}));
    // With exactly three failures, all of them are listed and no ellipsis is added.
    EXPECT_EQ(failureSummary({five.begin(), five.begin() + 3}).text,
              QStringLiteral("3 item(s) failed to delete.\n\n/1\n/2\n/3"));
}

TEST(RowChangesTest, RowsTakenOutAreRunsLastFirstAndAnythingElseIsNone) {
    using Runs = std::vector<std::pair<int, int>>;
    const std::vector<int> before = {1, 2, 3, 4, 5, 6};
    // Runs are inclusive {first, last} index pairs into before. Keeping {1, 4, 6} drops indices
    // 1–2 (values 2 and 3) and index 4 (value 5), and the runs are listed from the end, so
    // removing them in that order leaves earlier indices valid.
    EXPECT_EQ(removedRuns(before, {1, 4, 6}), (Runs{{4, 4}, {1, 2}}));
    // Nothing was removed, so the list of runs is empty.
    EXPECT_EQ(removedRuns(before, before), Runs{});
    // Everything was removed: one run covering indices 0 through 5.
    EXPECT_EQ(removedRuns(before, {}), (Runs{{0, 5}}));
    // The kept values are out of their old order, so this is not a pure removal and no runs are
    // given.
    EXPECT_EQ(removedRuns(before, {2, 1}), std::nullopt);
    // A value that was not in before (7) also means no runs can describe the change.
    EXPECT_EQ(removedRuns(before, {1, 7}), std::nullopt);
}

}  // namespace
}  // namespace sorvane
