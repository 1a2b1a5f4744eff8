/*
 * Tests presentCleanupRow and cleanupRowMenu, which turn one cleanable item and the home folder
 * path into the text, icon and labels a review row shows and the entries of its context menu. The
 * cases cover how paths are shortened or replaced, how outside names are escaped, when the review
 * badge and date appear, and how the menu changes while work runs.
 */
#include "viewmodel/review/CleanupRowPresenter.h"

#include <gtest/gtest.h>

#include "support/QtPrinting.h"

#include "platform/DateText.h"
#include "support/StateTestKit.h"

namespace sorvane {
namespace {

constexpr const char* kHome = "/home/alice";

// Every item weighs 1,500,000 bytes so one size check holds in all cases; it is selected unless
// told otherwise.
CleanableItem item(std::string name, std::string path, bool isSelected = true) {
    return CleanableItem::make(std::move(name), std::move(path), 1'500'000,
                               CleaningCategory::xcodeJunk, isSelected);
}

TEST(CleanupRowPresenterTest, EachKindOfItemShowsItsOwnPathLineIconAndActions) {
    struct Case {
        const char* label;
        CleanableItem item;
        QString pathLine;
        QString pathToolTip;
        bool managed;
    };
    // Only a path under the home folder followed by a slash is shortened to ~; a sibling folder
    // whose name merely starts with the home folder's name stays in full. An empty path or one
    // like simctl-runtime:ABC-123 is a managed action: gear icon, no menu and no reveal label,
    // though the tooltip still shows the raw path.
    const Case cases[] = {
        {"a file of the home folder", item("x.log", "/home/alice/Library/Logs/x.log"),
         "~/Library/Logs/x.log", "/home/alice/Library/Logs/x.log", false},
        {"a home whose name is a prefix", item("x", "/home/alice2/x"), "/home/alice2/x",
         "/home/alice2/x", false},
        {"a system file", item("c", "/Library/Caches/c"), "/Library/Caches/c", "/Library/Caches/c",
         false},
        {"an action without a file", item("Docker build cache", ""), "Managed cleanup action", "",
         true},
        {"a simulator runtime", item("iOS 17.2", "simctl-runtime:ABC-123"),
         "Managed cleanup action", "simctl-runtime:ABC-123", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const CleanupRowPresentation row = presentCleanupRow(c.item, kHome);
        EXPECT_EQ(row.pathLine, c.pathLine);
        EXPECT_EQ(row.pathToolTip, c.pathToolTip);
        EXPECT_EQ(row.isManagedAction, c.managed);
        EXPECT_EQ(row.symbol, c.managed ? "gearshape.2" : "doc");
        // 1,500,000 bytes divided by 1,000,000 gives 1.5, so sizes use decimal megabytes.
        EXPECT_EQ(row.size, QStringLiteral("1.5 MB"));
        EXPECT_EQ(cleanupRowMenu(c.item, false).empty(), c.managed);
        EXPECT_EQ(row.selectLabel, QStringLiteral("Select ") + row.name);
        EXPECT_EQ(row.revealLabel,
                  c.managed ? QString() : QStringLiteral("Reveal %1 in Finder").arg(row.name));
    }
}

TEST(CleanupRowPresenterTest, OutsideTextIsEscapedNeverInterpreted) {
    // A newline and an escape character in both name and path must come out as visible backslash
    // sequences in every text the row shows.
    const CleanableItem forged =
        item("two\nlines\x1b[31m", "/home/alice/two\nlines\x1b[31m", false);
    const CleanupRowPresentation row = presentCleanupRow(forged, kHome);
    EXPECT_EQ(row.name, QStringLiteral("two\\nlines\\x1b[31m"));
    // Escaping leaves the home prefix intact, so the path is still shortened.
    EXPECT_EQ(row.pathLine, QStringLiteral("~/two\\nlines\\x1b[31m"));
    EXPECT_EQ(row.pathToolTip, QStringLiteral("/home/alice/two\\nlines\\x1b[31m"));
    EXPECT_FALSE(row.name.contains(QLatin1Char('\n')));
}

TEST(CleanupRowPresenterTest, TheBadgeFollowsTheScannersChoiceAndTheDateIsOptional) {
    // A scanner-selected item gets no badge while an unselected one is flagged for review; the
    // date appears only when lastModified is set and uses the abbreviated date format.
    CleanableItem chosen = item("a", "/a");
    CleanableItem optional = item("b", "/b", false);
    optional.lastModified = dateFromUnixSeconds(1'700'000'000);
    EXPECT_FALSE(presentCleanupRow(chosen, kHome).showsReviewBadge);
    EXPECT_FALSE(presentCleanupRow(chosen, kHome).date.has_value());
    EXPECT_TRUE(presentCleanupRow(optional, kHome).showsReviewBadge);
    EXPECT_EQ(presentCleanupRow(optional, kHome).date,
              QString::fromStdString(*formatAbbreviatedDate(*optional.lastModified)));
}

TEST(CleanupRowPresenterTest, TheMenuOffersExclusionOnlyWhileNothingRuns) {
    using Action = CleanupRowMenuEntry::Action;
    const CleanableItem file = item("a", "/home/alice/a");
    EXPECT_EQ(cleanupRowMenu(file, false),
              (std::vector<CleanupRowMenuEntry>{
                  {Action::reveal, "Reveal in Finder"},
                  {Action::copyPath, "Copy path"},
                  {Action::exclude, "Always exclude from cleanup", true, true},
              }));
    // With the second argument true only the exclusion entry is disabled; reveal stays available.
    EXPECT_FALSE(cleanupRowMenu(file, true)[2].enabled);
    EXPECT_TRUE(cleanupRowMenu(file, true)[0].enabled);
}

}  // namespace
}  // namespace sorvane
