#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/InstalledApp.h"
#include "viewmodel/DesktopAlerts.h"
#include "viewmodel/updates/CaskUpdates.h"

namespace sorvane {

// The texts and rules of the application updates screen: the names shown for casks, the list's
// rows, the main card's state, the buttons, the selection summary and the confirmation.

// A token's base name: the last non-empty piece between "/", cut before its first "@".
QString caskBaseName(const QString& token);
// Lower-cased (Unicode default mapping), then only letters, marks and numbers kept.
QString normalizedMatchKey(const QString& text);
// A name made from a token: its base name split at "-" and "_", each piece's first character in
// upper case, joined by spaces; the whole token when no piece is left.
QString prettifiedCaskName(const QString& token);

// The installed applications by match key, to find the one a token names.
class InstalledAppMatcher {
public:
    InstalledAppMatcher() = default;
    explicit InstalledAppMatcher(const std::vector<InstalledApp>& apps);
    // The one application whose name has the token's key; none when none or several do, or the
    // key is empty.
    const InstalledApp* match(const QString& token) const;

private:
    // Key → index into apps_, or -1 when two or more share it.
    QHash<QString, qsizetype> byKey_;
    std::vector<InstalledApp> apps_;
};

// The name shown for an update: the matching installed application's, else Homebrew's name of
// the cask, else the prettified token. Escaped for display.
QString updateDisplayName(const ManagedAppUpdate& update, const InstalledAppMatcher& apps,
                          const std::map<std::string, InstalledCaskPresentation>& presentations);
// "Installed " + the versions joined by ", ", after the token and "  ·  " when the token holds
// "@" or "/".
QString installedVersionsSubtitle(const ManagedAppUpdate& update);
// "1 update available", "N updates available".
QString availableUpdatesTitle(size_t count);
// "Check Again" once a check has completed, else "Check for Updates".
QString checkButtonTitle(bool hasChecked);
// "Upgrade 1 App", "Upgrade N Apps" (also for 0).
QString upgradeButtonTitle(int64_t count);
// "Select apps to update", "1 app selected", "N apps selected".
QString selectionSummary(size_t count);

// What the main card shows, the first that applies.
enum class UpdatesCard { homebrewMissing, checking, failure, list, firstCheck, upToDate };
UpdatesCard updatesCard(const CaskUpdatesState& state);

// The confirmation of an upgrade: each entry as its name, " ", its installed versions joined by
// ", ", " to ", its current version; at most five named, the rest counted.
QString upgradeConfirmationMessage(
    const std::vector<ManagedAppUpdate>& selection, const InstalledAppMatcher& apps,
    const std::map<std::string, InstalledCaskPresentation>& presentations);

// "Upgrade selected apps?" with that message, "Cancel" and the upgrade button's title for the
// selection (kConfirmUpgradeButton).
AlertRequest upgradeConfirmation(
    const std::vector<ManagedAppUpdate>& selection, const InstalledAppMatcher& apps,
    const std::map<std::string, InstalledCaskPresentation>& presentations);
inline constexpr int kConfirmUpgradeButton = 1;

// One row of the list.
struct UpdateRowPresentation {
    std::string token;
    QString name;
    // The check box's accessible name: "Select <name>".
    QString checkName;
    QString subtitle;
    QString currentVersion;
    // The file whose icon the row shows: the matching application's bundle, else the cask's
    // bundle; none: a tile.
    std::optional<std::string> iconPath;
    bool isPinned = false;
    bool isSelected = false;
    bool isCheckable = false;
    bool isBundleMissing = false;

    friend bool operator==(const UpdateRowPresentation&, const UpdateRowPresentation&) = default;
};

std::vector<UpdateRowPresentation> presentUpdateRows(const CaskUpdatesState& state,
                                                     const InstalledAppMatcher& apps);

// Everything of the screen but its rows.
struct UpdatesPresentation {
    UpdatesCard card = UpdatesCard::firstCheck;
    // The header's "Last checked" time, when there is one.
    std::optional<QString> lastChecked;
    std::optional<QString> statusMessage;
    QString errorMessage;
    QString listTitle;
    bool isBusy = false;
    // The toolbar's check button.
    QString checkTitle;
    bool checkEnabled = false;
    // The bottom bar, shown while there are updates.
    bool showsBottomBar = false;
    QString selectionSummary;
    bool summaryIsPrimary = false;
    // The upgrade button's title for the selection, "Updating…" while an upgrade runs.
    QString upgradeTitle;
    bool upgradeEnabled = false;
    bool isUpgrading = false;

    friend bool operator==(const UpdatesPresentation&, const UpdatesPresentation&) = default;
};

// `lastChecked` is the header's text for the state's time, made by the caller (it moves on).
UpdatesPresentation presentUpdates(const CaskUpdatesState& state,
                                   std::optional<QString> lastChecked);

// The fixed texts of the screen. Those about Homebrew's absence, the up-to-date state and the
// pinned chip are shown as they stand.
namespace UpdatesTexts {
QString title();
QString subtitle();
QString lastChecked();
QString homebrewInfoTitle();
QString homebrewInfo();
QString storeTitle();
QString storeInfo();
QString openStore();
QString homebrewMissingTitle();
QString homebrewMissing();
QString checkingTitle();
QString checking();
QString failureTitle();
QString tryAgain();
QString firstCheckTitle();
QString firstCheck();
QString upToDateTitle();
QString upToDate();
QString listHint();
QString pinned();
QString bundleMissing();
QString available();
}  // namespace UpdatesTexts

}  // namespace sorvane
