/*
 * Turns the cask updater's state into the updates screen's texts and flags. Names come through
 * InstalledAppMatcher, which maps the normalized key of each installed application's name to its
 * index. updateDisplayName tries that match, then Homebrew's presentation for the token, then a
 * name made from the token. The rows and the confirmation message both name entries through that
 * function, and the rows take icons from the same match. presentUpdates and presentUpdateRows
 * depend only on their arguments, so callers can rebuild them on any change and compare the
 * results with the defaulted ==.
 */
#include "viewmodel/updates/UpdatesPresenter.h"

#include <QRegularExpression>
#include <QStringList>

#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Letters, marks and numbers are kept by their Unicode category; spaces, punctuation, symbols and
// separators fall to default and are left out of keys.
bool isMatchKeyCharacter(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
            return true;
        default:
            return false;
    }
}

// Each installed version goes through displayText before the join, so an update with no installed
// versions gives an empty string.
QString versionsText(const ManagedAppUpdate& update) {
    QStringList versions;
    for (const std::string& version : update.installedVersions) versions << displayText(version);
    return versions.join(QStringLiteral(", "));
}

}  // namespace

// Example: "homebrew/cask/foo@beta" splits into three pieces, the last is "foo@beta", and the cut
// before "@" gives "foo". A token made only of slashes has no pieces, so the whole token is used.
// "@beta" gives an empty name.
QString caskBaseName(const QString& token) {
    const QStringList pieces = token.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString last = pieces.isEmpty() ? token : pieces.last();
    const qsizetype at = last.indexOf(QLatin1Char('@'));
    return at < 0 ? last : last.left(at);
}

// Works on code points from toUcs4, so a character outside the Basic Multilingual Plane is kept or
// dropped whole. Example: "Visual Studio Code" lowers to "visual studio code" and loses its
// spaces, giving "visualstudiocode", the same key as the token "visual-studio-code".
QString normalizedMatchKey(const QString& text) {
    QString key;
    for (char32_t c : text.toLower().toUcs4()) {
        if (isMatchKeyCharacter(c)) key += QString::fromUcs4(&c, 1);
    }
    return key;
}

QString prettifiedCaskName(const QString& token) {
    // Static, so the pattern is built once and reused on every call.
    static const QRegularExpression separators(QStringLiteral("[-_]"));
    const QStringList pieces = caskBaseName(token).split(separators, Qt::SkipEmptyParts);
    // Reached when the base name is empty or only separators, as with "--" or "@beta".
    if (pieces.isEmpty()) return token;
    QStringList words;
    for (const QString& piece : pieces) {
        // The first character, which may be a surrogate pair, in upper case; the rest unchanged.
        const qsizetype first = piece.at(0).isHighSurrogate() && piece.size() > 1 ? 2 : 1;
        // Every piece has at least one character because of SkipEmptyParts, so at(0) always has an
        // element. Example: "visual-studio_code" gives "Visual", "Studio" and "Code", joined as
        // "Visual Studio Code".
        words << piece.left(first).toUpper() + piece.mid(first);
    }
    return words.join(QLatin1Char(' '));
}

// The apps are stored in the matcher's own apps_, and match returns pointers into that vector, so
// a pointer lives no longer than this matcher.
InstalledAppMatcher::InstalledAppMatcher(const std::vector<InstalledApp>& apps) : apps_(apps) {
    for (qsizetype i = 0; i < static_cast<qsizetype>(apps_.size()); ++i) {
        const QString key = normalizedMatchKey(fromUtf8(apps_[static_cast<size_t>(i)].appName));
        const auto found = byKey_.constFind(key);
        // The first app with a key stores its index, and any later app with the same key
        // overwrites it with -1, which later duplicates keep. Example: "Foo" at index 0 and "FOO"
        // at index 3 both give key "foo", so the entry becomes -1 and neither app is matched.
        byKey_.insert(key, found == byKey_.constEnd() ? i : -1);
    }
}

const InstalledApp* InstalledAppMatcher::match(const QString& token) const {
    const QString key = normalizedMatchKey(caskBaseName(token));
    // Without this, an empty key would find an app whose name has no letters, marks or numbers,
    // since such a name also keys to "".
    if (key.isEmpty()) return nullptr;
    // A missing key and an ambiguous key both read as -1 and give nullptr.
    const qsizetype index = byKey_.value(key, -1);
    return index < 0 ? nullptr : &apps_[static_cast<size_t>(index)];
}

QString updateDisplayName(const ManagedAppUpdate& update, const InstalledAppMatcher& apps,
                          const std::map<std::string, InstalledCaskPresentation>& presentations) {
    const QString token = fromUtf8(update.token);
    if (const InstalledApp* app = apps.match(token)) return displayText(app->appName);
    if (const auto found = presentations.find(update.token); found != presentations.end())
        return displayText(found->second.displayName);
    // The prettified name goes back through std::string, so it passes through displayText like the
    // other two names.
    return displayText(prettifiedCaskName(token).toStdString());
}

QString installedVersionsSubtitle(const ManagedAppUpdate& update) {
    const QString installed = QStringLiteral("Installed ") + versionsText(update);
    // Example: token "foo" with version 1.0 gives "Installed 1.0"; "foo@beta" with 1.0 and 1.1
    // gives "foo@beta  ·  Installed 1.0, 1.1".
    if (update.token.find_first_of("@/") == std::string::npos) return installed;
    return displayText(update.token) + QStringLiteral("  \u00B7  ") + installed;
}

QString availableUpdatesTitle(size_t count) {
    // Only 1 takes the singular, so 0 reads "0 updates available".
    if (count == 1) return QStringLiteral("1 update available");
    return QString::number(count) + QStringLiteral(" updates available");
}

QString checkButtonTitle(bool hasChecked) {
    return hasChecked ? areaText("Updates", "Check Again")
                      : areaText("Updates", "Check for Updates");
}

QString upgradeButtonTitle(int64_t count) {
    if (count == 1) return QStringLiteral("Upgrade 1 App");
    return QStringLiteral("Upgrade ") + QString::number(count) + QStringLiteral(" Apps");
}

QString selectionSummary(size_t count) {
    if (count == 0) return QStringLiteral("Select apps to update");
    if (count == 1) return QStringLiteral("1 app selected");
    return QString::number(count) + QStringLiteral(" apps selected");
}

// The order decides which card wins. A missing Homebrew hides everything, a running check hides an
// earlier error, and an error hides any listed updates. Example: isChecking with an errorMessage
// left from before shows checking.
UpdatesCard updatesCard(const CaskUpdatesState& state) {
    if (!state.isHomebrewAvailable) return UpdatesCard::homebrewMissing;
    if (state.isChecking) return UpdatesCard::checking;
    if (state.errorMessage) return UpdatesCard::failure;
    if (!state.updates.empty()) return UpdatesCard::list;
    // Reached only with no updates and no error: before any completed check it asks for the first
    // one, after one it reports up to date.
    if (!state.hasChecked) return UpdatesCard::firstCheck;
    return UpdatesCard::upToDate;
}

QString upgradeConfirmationMessage(
    const std::vector<ManagedAppUpdate>& selection, const InstalledAppMatcher& apps,
    const std::map<std::string, InstalledCaskPresentation>& presentations) {
    // Example: seven entries give the first five names, then ", and 2 more".
    constexpr qsizetype kNamed = 5;
    QStringList parts;
    for (const ManagedAppUpdate& update : selection) {
        // Example entry: "Foo 1.0, 1.1 to 1.2", from the display name, the installed versions and
        // currentVersion.
        parts << updateDisplayName(update, apps, presentations) + QLatin1Char(' ') +
                     versionsText(update) + QStringLiteral(" to ") +
                     displayText(update.currentVersion);
    }
    QString list;
    if (parts.size() > kNamed) {
        list = parts.mid(0, kNamed).join(QStringLiteral(", ")) + QStringLiteral(", and ") +
               QString::number(parts.size() - kNamed) + QStringLiteral(" more");
    } else {
        // With five or fewer entries every one is named, joined by ", " with no "and".
        list = parts.join(QStringLiteral(", "));
    }
    return QStringLiteral("Homebrew will upgrade ") + list +
           QStringLiteral(
               ". It may quit running apps and remove superseded cask versions as part "
               "of its normal upgrade process.");
}

AlertRequest upgradeConfirmation(
    const std::vector<ManagedAppUpdate>& selection, const InstalledAppMatcher& apps,
    const std::map<std::string, InstalledCaskPresentation>& presentations) {
    // Cancel is the first button and the upgrade the second, matching kConfirmUpgradeButton = 1,
    // which the view model compares the answer with.
    return {
        areaText("Updates", "Upgrade selected apps?"),
        upgradeConfirmationMessage(selection, apps, presentations),
        {{areaText("Updates", "Cancel"), AlertButton::Role::cancel},
         {upgradeButtonTitle(static_cast<int64_t>(selection.size())), AlertButton::Role::normal}}};
}

std::vector<UpdateRowPresentation> presentUpdateRows(const CaskUpdatesState& state,
                                                     const InstalledAppMatcher& apps) {
    // While either operation runs, no row's check box can be changed.
    const bool busy = state.isChecking || state.isUpgrading;
    std::vector<UpdateRowPresentation> rows;
    rows.reserve(state.updates.size());
    for (const ManagedAppUpdate& update : state.updates) {
        UpdateRowPresentation row;
        row.token = update.token;
        row.name = updateDisplayName(update, apps, state.caskPresentations);
        row.checkName = areaText("Updates", "Select %1").arg(row.name);
        row.subtitle = installedVersionsSubtitle(update);
        row.currentVersion = displayText(update.currentVersion);
        // One lookup serves both the icon fallback and the missing-bundle flag below.
        const auto presentation = state.caskPresentations.find(update.token);
        const bool presented = presentation != state.caskPresentations.end();
        // The installed application's path wins over the presentation's icon path; with neither,
        // iconPath stays empty.
        if (const InstalledApp* app = apps.match(fromUtf8(update.token))) {
            row.iconPath = app->path;
        } else if (presented) {
            row.iconPath = presentation->second.iconPath;
        }
        row.isPinned = update.isPinned;
        row.isSelected = state.selectedTokens.contains(update.token);
        // Pinned updates are never checkable here, and requestUpgrade leaves pinned updates out
        // again even if their tokens are selected.
        row.isCheckable = !update.isPinned && !busy;
        // Without a presentation for the token, the bundle is never reported missing.
        row.isBundleMissing = presented && presentation->second.isBundleMissing;
        rows.push_back(std::move(row));
    }
    return rows;
}

UpdatesPresentation presentUpdates(const CaskUpdatesState& state,
                                   std::optional<QString> lastChecked) {
    UpdatesPresentation p;
    p.card = updatesCard(state);
    // The caller's text is dropped when the state holds no time, so a text cannot show without a
    // check time behind it.
    p.lastChecked = state.lastCheckedAt ? std::move(lastChecked) : std::nullopt;
    // The status text is passed on as is, without displayText.
    if (state.statusMessage) p.statusMessage = fromUtf8(*state.statusMessage);
    // Homebrew's own error text reaches the screen here: shown by the one rule for outside text,
    // in the lines the tool wrote.
    p.errorMessage = displayText(state.errorMessage.value_or(std::string()), LineBreaks::kept);
    // Counts every update in the state, pinned ones included.
    p.listTitle = availableUpdatesTitle(state.updates.size());
    p.isBusy = state.isChecking || state.isUpgrading;
    p.checkTitle = checkButtonTitle(state.hasChecked);
    // A check can start only with Homebrew found and neither a check nor an upgrade running.
    p.checkEnabled = !p.isBusy && state.isHomebrewAvailable;
    // Depends only on the list being non-empty, not on which card is shown.
    p.showsBottomBar = !state.updates.empty();
    p.selectionSummary = selectionSummary(state.selectedTokens.size());
    p.summaryIsPrimary = !state.selectedTokens.empty();
    // While an upgrade runs the title ignores the selection count.
    p.upgradeTitle = state.isUpgrading
                         ? areaText("Updates", "Updating…")
                         : upgradeButtonTitle(static_cast<int64_t>(state.selectedTokens.size()));
    // The upgrade button needs at least one selected token and no running operation; the count
    // includes any selected token, pinned or not.
    p.upgradeEnabled = !state.selectedTokens.empty() && !p.isBusy;
    p.isUpgrading = state.isUpgrading;
    return p;
}

namespace UpdatesTexts {
// All texts here go through areaText under "Updates" except homebrewMissingTitle, homebrewMissing,
// upToDateTitle, upToDate and pinned, which are built directly as literals.
QString title() { return areaText("Updates", "App Updates"); }
QString subtitle() {
    return areaText("Updates", "Review and update apps installed as Homebrew casks.");
}
QString lastChecked() { return areaText("Updates", "Last checked"); }
QString homebrewInfoTitle() { return areaText("Updates", "Updates from Homebrew"); }
QString homebrewInfo() {
    return areaText("Updates",
                    "Checking asks Homebrew to refresh its package data as needed and contacts "
                    "Homebrew's configured sources. Velvoro only lists cask apps managed by this "
                    "Homebrew installation.");
}
QString storeTitle() { return areaText("Updates", "Apps outside Homebrew"); }
QString storeInfo() {
    return areaText("Updates",
                    "Open the App Store updates page. Direct-download apps may provide their own "
                    "updater.");
}
QString openStore() { return areaText("Updates", "Open App Store Updates"); }
QString homebrewMissingTitle() { return QStringLiteral("Homebrew not found"); }
QString homebrewMissing() {
    return QStringLiteral(
        "Install Homebrew to check cask apps here. Apps from the App Store and direct downloads "
        "use their own update channels.");
}
QString checkingTitle() { return areaText("Updates", "Checking Homebrew casks"); }
QString checking() {
    return areaText("Updates", "Refreshing package data and comparing installed versions.");
}
QString failureTitle() { return areaText("Updates", "Couldn't check for updates"); }
QString tryAgain() { return areaText("Updates", "Try Again"); }
QString firstCheckTitle() { return areaText("Updates", "Check installed cask apps"); }
QString firstCheck() {
    return areaText("Updates",
                    "Velvoro will ask Homebrew for available versions when you start the check.");
}
QString upToDateTitle() { return QStringLiteral("Homebrew apps are up to date"); }
QString upToDate() {
    return QStringLiteral("No updates are currently available for the cask apps Homebrew manages.");
}
QString listHint() { return areaText("Updates", "Select the apps Homebrew should upgrade."); }
QString pinned() { return QStringLiteral("Pinned"); }
QString bundleMissing() { return areaText("Updates", "App bundle missing"); }
QString available() { return areaText("Updates", "Available"); }
}  // namespace UpdatesTexts

}  // namespace sorvane
