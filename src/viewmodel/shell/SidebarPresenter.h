#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ScanModels.h"
#include "state/AppSection.h"
#include "state/AppearanceMode.h"

namespace sorvane {

// The sidebar of the main window as data: its sections, rows and groups in order, the walk of
// the arrow keys, the badges, the access card and the appearance menu's label. Pure functions;
// texts arrive translated.

// One navigation row. `tint` is a named colour of the design system ("accent", "green", …, as
// the cleaning categories name theirs); `identifier` is the row's stable accessibility
// identifier, which the widget uses as its object name.
struct SidebarRowSpec {
    AppSection destination;
    QString label;
    std::string symbol;
    std::string tint;
    QString identifier;
    // The selected tile is drawn vivid (Smart Care only).
    bool emphasized = false;
};

// One of the two collapsible groups at the end of "Tools". An empty tint means the secondary
// label colour.
struct SidebarGroupSpec {
    enum class Kind { cleanup, developerCleanup };
    Kind kind;
    QString title;
    std::string symbol;
    std::string tint;
    std::vector<SidebarRowSpec> rows;
};

// A titled section: its fixed rows, then its groups.
struct SidebarSectionSpec {
    QString title;
    std::vector<SidebarRowSpec> rows;
    std::vector<SidebarGroupSpec> groups;
};

// "Care", "Applications" and "Tools", with every row of the sidebar.
std::vector<SidebarSectionSpec> sidebarSections();

// The five categories of "Cleanup", in order.
const std::vector<CleaningCategory>& cleanupGroupCategories();
// The categories of "Developer Cleanup": of AI Apps, Xcode, Homebrew, Node and Docker those that
// a default scan covers, in that order; computed once.
const std::vector<CleaningCategory>& developerCleanupCategories();

// The row of a category, as the groups list it.
SidebarRowSpec categoryRow(CleaningCategory category);

// The row of a destination (for a category the sidebar does not list, the row it would have).
SidebarRowSpec sidebarRow(const AppSection& section);

// The rows the arrow keys walk, in the order they are shown: the nine fixed destinations, then
// the rows of each open group.
std::vector<AppSection> sidebarNavigationOrder(bool cleanupExpanded, bool advancedToolsExpanded);

enum class MoveDirection { up, down, left, right };

// Where an arrow key moves the selection from `current` (the focused row, else the selected one):
// one row up or down, staying at the ends; from no row, or one that is not listed (a category of
// a closed group), Up goes to the last row and Down to the first. Left and Right, and an empty
// order, move nothing.
std::optional<AppSection> sidebarMoveTarget(const std::vector<AppSection>& order,
                                            const std::optional<AppSection>& current,
                                            MoveDirection direction);

// Which groups must be open to show the destination (both false for any other destination).
struct GroupsToOpen {
    bool cleanup = false;
    bool developerCleanup = false;
};
GroupsToOpen groupsContaining(const std::optional<AppSection>& section);

// Byte count of the last scan's total, when positive.
std::optional<QString> smartCareBadge(int64_t totalJunkSize);
// Byte count of the category's stored result, when there is one with a positive total.
std::optional<QString> categoryBadge(const std::map<CleaningCategory, CategoryResult>& results,
                                     CleaningCategory category);
// A count in plain digits, when not zero.
std::optional<QString> countBadge(int64_t count);

// The access card of the sidebar's footer.
struct AccessCardPresentation {
    bool granted = false;
    QString title;
    QString subtitle;
    // The "Set up" button shows while access is missing.
    bool offersSetUp = false;

    friend bool operator==(const AccessCardPresentation&, const AccessCardPresentation&) = default;
};
AccessCardPresentation presentAccessCard(bool hasFullDiskAccess);

// The appearance menu: each mode's title and symbol.
QString appearanceTitle(AppearanceMode mode);
std::string appearanceSymbol(AppearanceMode mode);

}  // namespace sorvane
