/*
 * Checks the sidebar's presentation functions as plain values. It covers the fixed sections, their
 * rows and groups with identifiers, and arrow-key movement over the rows that are visible for a
 * given open state of the two collapsible groups. It also covers which groups a section opens,
 * badge text for sizes and counts, and the access card and appearance labels. Each test calls free
 * functions and compares the returned specs or optionals with literal expectations, so no state is
 * shared and no call order matters.
 */
#include "viewmodel/shell/SidebarPresenter.h"

#include <gtest/gtest.h>

#include <set>

namespace sorvane {
namespace {

// Shorthand so the tables below read as category names; it only forwards to AppSection::cleaning.
AppSection cleaning(CleaningCategory category) { return AppSection::cleaning(category); }

// Smart Care is itself a cleaning section (the smart scan category), so the emphasis check
// compares against it and the prefix check below leaves it out.
const AppSection kSmartCareSection = cleaning(CleaningCategory::smartScan);

// Flattens rows to their labels so order and text can be compared with one vector equality;
// destinations, identifiers and emphasis are checked separately.
std::vector<QString> labels(const std::vector<SidebarRowSpec>& rows) {
    std::vector<QString> result;
    for (const SidebarRowSpec& row : rows) result.push_back(row.label);
    return result;
}

TEST(SidebarPresenterTest, SectionsRowsAndGroupsInOrderWithUniqueIdentifiers) {
    const std::vector<SidebarSectionSpec> sections = sidebarSections();
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].title, QStringLiteral("Care"));
    EXPECT_EQ(labels(sections[0].rows),
              (std::vector<QString>{"Smart Care", "Protection", "Performance"}));
    EXPECT_EQ(labels(sections[1].rows),
              (std::vector<QString>{"Uninstaller", "App Updates", "Leftovers"}));
    EXPECT_EQ(labels(sections[2].rows),
              (std::vector<QString>{"Space Explorer", "Duplicate Finder", "Similar Photos"}));
    // Only the third section carries groups, and its direct rows are listed apart from the grouped
    // ones, which is why the counts in the next test are 9 closed and 19 open.
    ASSERT_EQ(sections[2].groups.size(), 2u);
    EXPECT_EQ(sections[2].groups[0].title, QStringLiteral("Cleanup"));
    EXPECT_EQ(labels(sections[2].groups[0].rows),
              (std::vector<QString>{"System Junk", "User Cache", "Mail Files", "Trash Bins",
                                    "Large & Old Files"}));
    EXPECT_EQ(sections[2].groups[1].title, QStringLiteral("Developer Cleanup"));
    EXPECT_EQ(labels(sections[2].groups[1].rows),
              (std::vector<QString>{"AI Apps", "Xcode Junk", "Brew Cache", "Node Cache",
                                    "Docker Cache"}));
    // The secondary colour for the developer group's tile.
    EXPECT_EQ(sections[2].groups[1].tint, "");

    // Only Smart Care is emphasized; identifiers are unique, categories under one prefix.
    std::set<QString> identifiers;
    int rows = 0;
    for (const SidebarSectionSpec& section : sections) {
        // Collects a section's direct rows and then its group rows into one list, so every row the
        // sidebar can show passes the checks below exactly once.
        std::vector<SidebarRowSpec> all = section.rows;
        for (const SidebarGroupSpec& group : section.groups)
            all.insert(all.end(), group.rows.begin(), group.rows.end());
        for (const SidebarRowSpec& row : all) {
            ++rows;
            identifiers.insert(row.identifier);
            // Emphasis must be true for the Smart Care row and false for every other row; the
            // label is streamed so a failure names the row.
            EXPECT_EQ(row.emphasized, row.destination == kSmartCareSection)
                << row.label.toStdString();
            // Every other cleaning row must be the shared prefix followed by its category's raw
            // value; Smart Care's identifier is instead pinned literally at the end.
            if (row.destination.kind() == AppSection::Kind::cleaning &&
                row.destination != kSmartCareSection) {
                EXPECT_EQ(row.identifier, "sidebar.cleaning." + QString::fromStdString(rawValue(
                                                                    row.destination.category())));
            }
        }
    }
    // A set drops duplicates, so its size equals the row count only if no two rows share an
    // identifier.
    EXPECT_EQ(identifiers.size(), static_cast<size_t>(rows));
    EXPECT_EQ(sections[0].rows[0].identifier, QStringLiteral("sidebar.cleaning.Smart Scan"));
    // Rows that are not cleaning categories use their own identifiers, as the Leftovers row shows.
    EXPECT_EQ(sections[1].rows[2].identifier, QStringLiteral("sidebar.leftovers"));
}

TEST(SidebarPresenterTest, ArrowKeysWalkTheVisibleRows) {
    const AppSection similarPhotos = AppSection::similarPhotos();
    const AppSection systemJunk = cleaning(CleaningCategory::systemJunk);
    const AppSection aiApps = cleaning(CleaningCategory::aiApps);
    const AppSection docker = cleaning(CleaningCategory::dockerCache);
    using enum MoveDirection;
    // Each case fixes which groups are open, the current row or none, a direction, and the
    // expected destination, where nullopt means no move.
    const struct {
        bool cleanupOpen;
        bool developerOpen;
        std::optional<AppSection> current;
        MoveDirection direction;
        std::optional<AppSection> target;
    } cases[] = {
        {false, false, kSmartCareSection, up, kSmartCareSection},  // stays at the top
        {false, false, kSmartCareSection, down, AppSection::protection()},
        {false, false, similarPhotos, down, similarPhotos},  // stays at the bottom
        {true, false, similarPhotos, down, systemJunk},
        {false, true, similarPhotos, down, aiApps},
        {true, true, docker, down, docker},
        // No row, or one that is not visible: Up goes to the last row, Down to the first.
        {false, false, std::nullopt, up, similarPhotos},
        {false, false, std::nullopt, down, kSmartCareSection},
        {false, false, systemJunk, up, similarPhotos},
        {false, false, systemJunk, down, kSmartCareSection},
        {true, true, std::nullopt, up, docker},
        // Left and right never move.
        {true, true, kSmartCareSection, left, std::nullopt},
        {true, true, kSmartCareSection, right, std::nullopt},
    };
    // The visible order is rebuilt from the open flags for each case, so a row inside a closed
    // group behaves like no current row: Up goes to the last row (Similar Photos with both groups
    // closed) and Down to the first (Smart Care), while at the ends Up and Down stay put instead
    // of wrapping.
    for (const auto& c : cases) {
        EXPECT_EQ(sidebarMoveTarget(sidebarNavigationOrder(c.cleanupOpen, c.developerOpen),
                                    c.current, c.direction),
                  c.target)
            << c.cleanupOpen << c.developerOpen << static_cast<int>(c.direction);
    }
    // With both groups closed the three sections give 3 + 3 + 3 = 9 direct rows; opening both adds
    // the five rows of each group, giving 19.
    EXPECT_EQ(sidebarNavigationOrder(false, false).size(), 9u);
    EXPECT_EQ(sidebarNavigationOrder(true, true).size(), 19u);
    // An empty order yields no target even for Down, so a caller must handle nullopt.
    EXPECT_EQ(sidebarMoveTarget({}, kSmartCareSection, down), std::nullopt);
}

TEST(SidebarPresenterTest, OnlyACategoryOfAGroupOpensIt) {
    // Trash Bins belongs only to Cleanup and Brew Cache only to Developer Cleanup, so each opens
    // just its own group.
    EXPECT_TRUE(groupsContaining(cleaning(CleaningCategory::trashBins)).cleanup);
    EXPECT_FALSE(groupsContaining(cleaning(CleaningCategory::trashBins)).developerCleanup);
    EXPECT_TRUE(groupsContaining(cleaning(CleaningCategory::brewCache)).developerCleanup);
    // Smart Care, a section that is not a cleaning category, a cleaning category outside both
    // groups, and no section at all each open neither group.
    for (const std::optional<AppSection>& other :
         {std::optional(kSmartCareSection), std::optional(AppSection::apps()),
          std::optional(cleaning(CleaningCategory::purgeableSpace)), std::optional<AppSection>()}) {
        const GroupsToOpen open = groupsContaining(other);
        EXPECT_FALSE(open.cleanup || open.developerCleanup);
    }
}

TEST(SidebarPresenterTest, BadgesShowPositiveFiguresOnly) {
    // Zero and negative totals give no badge rather than a zero figure.
    EXPECT_EQ(smartCareBadge(0), std::nullopt);
    EXPECT_EQ(smartCareBadge(-5), std::nullopt);
    // 1,500,000 bytes reads "1.5 MB" and 12,000 below reads "12 KB", so sizes are shown in units
    // of 1,000.
    EXPECT_EQ(smartCareBadge(1500000), QStringLiteral("1.5 MB"));

    // One category has a size, one is made from no items, and Trash Bins is left out of the map,
    // covering found, found nothing and never scanned.
    std::map<CleaningCategory, CategoryResult> results;
    results[CleaningCategory::userCache] = CategoryResult::make(CleaningCategory::userCache, {});
    CategoryResult logs = CategoryResult::make(CleaningCategory::systemJunk, {});
    logs.totalSize = 12000;
    results[CleaningCategory::systemJunk] = logs;
    EXPECT_EQ(categoryBadge(results, CleaningCategory::systemJunk), QStringLiteral("12 KB"));
    EXPECT_EQ(categoryBadge(results, CleaningCategory::userCache), std::nullopt);  // found nothing
    EXPECT_EQ(categoryBadge(results, CleaningCategory::trashBins), std::nullopt);  // never scanned

    EXPECT_EQ(countBadge(0), std::nullopt);
    EXPECT_EQ(countBadge(1234), QStringLiteral("1234"));  // no grouping
}

TEST(SidebarPresenterTest, AccessCardAndAppearanceLabel) {
    // The card compares as a whole: a flag, a title, a subtitle, and a last flag that is set only
    // when access is limited.
    EXPECT_EQ(
        presentAccessCard(true),
        (AccessCardPresentation{true, "Full access", "Ready for protected locations", false}));
    EXPECT_EQ(
        presentAccessCard(false),
        (AccessCardPresentation{false, "Limited access", "Some locations are unavailable", true}));
    EXPECT_EQ(appearanceTitle(AppearanceMode::system), QStringLiteral("System"));
    EXPECT_EQ(appearanceSymbol(AppearanceMode::dark), "moon.fill");
}

}  // namespace
}  // namespace sorvane
