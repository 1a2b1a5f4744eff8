/*
 * Unit tests for the free functions that present Homebrew cask updates. They cover turning a token
 * into a base name, a match key and a readable name, choosing the name to display, subtitles and
 * count titles, choosing the main card, the confirmation text, and per-row state. An
 * InstalledAppMatcher is built from installed apps and is asked for the app whose key fits a
 * token; when it finds none, the display name falls back to Homebrew's own name and then to the
 * prettified token. Text that comes from outside is expected to appear escaped rather than acted
 * on.
 */
#include "viewmodel/updates/UpdatesPresenter.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// The default path is shared by every app made without one, which is enough for name matching; the
// row tests pass real paths.
InstalledApp updatableApp(const std::string& name,
                          const std::string& path = "/Applications/x.app") {
    InstalledApp installed;
    installed.id = Uuid::generate();
    installed.appName = name;
    installed.path = path;
    return installed;
}

// Brace order is token, installed versions, current version, pinned flag; the defaults describe
// one unpinned upgrade from 1.0 to 2.0.
ManagedAppUpdate caskUpdate(const std::string& token, std::vector<std::string> installed = {"1.0"},
                            const std::string& current = "2.0", bool pinned = false) {
    return {token, std::move(installed), current, pinned};
}

TEST(UpdatesPresenterTest, NamesMadeFromTokens) {
    const struct {
        const char* token;
        const char* base;
        const char* key;
        const char* pretty;
    } cases[] = {
        {"photo-viewer", "photo-viewer", "photoviewer", "Photo Viewer"},
        {"web-browser@beta", "web-browser", "webbrowser", "Web Browser"},
        {"user/tap/foo_bar@2", "foo_bar", "foobar", "Foo Bar"},
        {"term2", "term2", "term2", "Term2"},
        // A digit has no upper case, and only a piece's first character changes.
        {"3d-viewer", "3d-viewer", "3dviewer", "3d Viewer"},
        {"foo--bar", "foo--bar", "foobar", "Foo Bar"},
        {"fooBAR", "fooBAR", "foobar", "FooBAR"},
        // Full case mapping: one character may become two.
        {"\u00DFtrasse", "\u00DFtrasse", "\u00DFtrasse", "SStrasse"},
        // No piece left: the whole token, unchanged.
        {"_", "_", "", "_"},
        {"@foo", "", "", "@foo"},
        {"tap//", "tap", "tap", "Tap"},
    };
    // Each token goes through three steps. caskBaseName drops a tap prefix and an '@' suffix
    // ("user/tap/foo_bar@2" gives "foo_bar"; a leading '@' leaves nothing). normalizedMatchKey
    // lower-cases the base and drops separators ("foo_bar" gives "foobar"). prettifiedCaskName
    // capitalises the first character of each non-empty piece and joins the pieces with single
    // spaces. When no piece is left, it returns the token unchanged.
    for (const auto& c : cases) {
        const QString token = QString::fromUtf8(c.token);
        EXPECT_EQ(caskBaseName(token), QString::fromUtf8(c.base)) << c.token;
        EXPECT_EQ(normalizedMatchKey(caskBaseName(token)), QString::fromUtf8(c.key)) << c.token;
        EXPECT_EQ(prettifiedCaskName(token), QString::fromUtf8(c.pretty)) << c.token;
    }
    // Letters, marks and numbers of any script stay; spaces, punctuation and symbols go.
    EXPECT_EQ(normalizedMatchKey(QString::fromUtf8("Caf\u00E9 \u00DCber-App\u2122 \u2713 2")),
              QString::fromUtf8("caf\u00E9\u00FCberapp2"));
}

TEST(UpdatesPresenterTest, DisplayNamePrefersTheOneMatchingInstalledAppThenHomebrewsName) {
    // "Foo" and "foo" reduce to the same key and make each other ambiguous. "Edi\ntor" reduces to
    // "editor" because the newline is dropped.
    const InstalledAppMatcher apps({updatableApp("Photo Viewer"), updatableApp("Web Browser"),
                                    updatableApp("Foo"), updatableApp("foo"),
                                    updatableApp("Edi\ntor")});
    // Homebrew's names are keyed by the full token, suffix included.
    const std::map<std::string, InstalledCaskPresentation> presentations = {
        {"foo", {"Foo Cask", std::nullopt, std::nullopt, false}},
        {"web-browser@beta", {"Browser Beta", std::nullopt, std::nullopt, false}},
    };
    const struct {
        const char* token;
        const char* name;
    } cases[] = {
        {"photo-viewer", "Photo Viewer"},
        // The installed application wins over Homebrew's name.
        {"web-browser@beta", "Web Browser"},
        // Two applications share the key: neither matches.
        {"foo", "Foo Cask"},
        {"user/tap/foo_bar@2", "Foo Bar"},
        {"_", "_"},
        // Names from outside are shown escaped.
        {"editor", "Edi\\ntor"},
    };
    // The cases show the order of preference: first the single installed app whose key matches,
    // then Homebrew's name for the token, then the prettified token. "user/tap/foo_bar@2" has
    // neither an app nor a name, so it becomes "Foo Bar"; "_" has an empty key, so it falls
    // through to "_".
    for (const auto& c : cases) {
        EXPECT_EQ(updateDisplayName(caskUpdate(c.token), apps, presentations),
                  QString::fromUtf8(c.name))
            << c.token;
    }
    // When no app is found, match returns a null pointer. This query's base name is empty, and its
    // only letters spell the key that two apps share.
    EXPECT_EQ(apps.match(QStringLiteral("@foo")), nullptr);
}

TEST(UpdatesPresenterTest, SubtitlesTitlesAndSummaries) {
    // Several installed versions are joined with ", ".
    EXPECT_EQ(installedVersionsSubtitle(caskUpdate("editor", {"1.2", "1.3"})),
              QStringLiteral("Installed 1.2, 1.3"));
    // With no versions, the subtitle keeps its trailing space and adds nothing after it.
    EXPECT_EQ(installedVersionsSubtitle(caskUpdate("editor", {})), QStringLiteral("Installed "));
    // Tokens with an '@' suffix or a tap path are shown in full before the versions, separated by
    // a spaced middle dot; a plain token like "editor" is not shown.
    EXPECT_EQ(installedVersionsSubtitle(caskUpdate("web-browser@beta")),
              QString::fromUtf8("web-browser@beta  \u00B7  Installed 1.0"));
    EXPECT_EQ(installedVersionsSubtitle(caskUpdate("user/tap/foo")),
              QString::fromUtf8("user/tap/foo  \u00B7  Installed 1.0"));

    const struct {
        int n;
        const char* available;
        const char* upgrade;
        const char* summary;
    } counts[] = {
        {0, "0 updates available", "Upgrade 0 Apps", "Select apps to update"},
        {1, "1 update available", "Upgrade 1 App", "1 app selected"},
        {3, "3 updates available", "Upgrade 3 Apps", "3 apps selected"},
        {12, "12 updates available", "Upgrade 12 Apps", "12 apps selected"},
    };
    // The rows show that only 1 takes the singular, while 0 uses the plural and asks for a
    // selection instead.
    for (const auto& c : counts) {
        EXPECT_EQ(availableUpdatesTitle(static_cast<size_t>(c.n)), QString::fromUtf8(c.available));
        EXPECT_EQ(upgradeButtonTitle(c.n), QString::fromUtf8(c.upgrade));
        EXPECT_EQ(selectionSummary(static_cast<size_t>(c.n)), QString::fromUtf8(c.summary));
    }
    EXPECT_EQ(checkButtonTitle(false), QStringLiteral("Check for Updates"));
    EXPECT_EQ(checkButtonTitle(true), QStringLiteral("Check Again"));
}

TEST(UpdatesPresenterTest, TheMainCardIsTheFirstStateThatApplies) {
    CaskUpdatesState none;
    CaskUpdatesState brew;
    brew.isHomebrewAvailable = true;
    // Built from brew, so Homebrew is available. This state carries an old error while checking,
    // which shows that checking comes before failure.
    CaskUpdatesState checking = brew;
    checking.isChecking = true;
    checking.errorMessage = "old";
    CaskUpdatesState failed = brew;
    failed.errorMessage = "Homebrew exited with status 1.";
    failed.updates = {caskUpdate("a")};
    CaskUpdatesState listed = brew;
    listed.updates = {caskUpdate("a")};
    CaskUpdatesState upToDate = brew;
    upToDate.hasChecked = true;
    const struct {
        CaskUpdatesState state;
        UpdatesCard card;
    } cases[] = {
        {none, UpdatesCard::homebrewMissing}, {brew, UpdatesCard::firstCheck},
        {checking, UpdatesCard::checking},    {failed, UpdatesCard::failure},
        {listed, UpdatesCard::list},          {upToDate, UpdatesCard::upToDate},
    };
    // The states were built so that each later one just misses the earlier rules. A failure with
    // updates still shows failure, an empty list counts as up to date only after a check, and no
    // check yet with Homebrew present gives firstCheck.
    for (const auto& c : cases) EXPECT_EQ(updatesCard(c.state), c.card);

    // Homebrew's error text may carry terminal escapes and direction marks: shown, never obeyed.
    failed.errorMessage = "Error: \x1b[31mfailed\x1b[0m \u202Eevil";
    EXPECT_EQ(presentUpdates(failed, std::nullopt).errorMessage,
              QStringLiteral("Error: \\x1b[31mfailed\\x1b[0m \\u202eevil"));
    // It is written in lines, and shown in them.
    failed.errorMessage = "Error: Download failed: term2-3.5.zip\ncurl: (22) 404\r";
    // The newline stays a real line break, while the carriage return is escaped.
    EXPECT_EQ(presentUpdates(failed, std::nullopt).errorMessage,
              QStringLiteral("Error: Download failed: term2-3.5.zip\ncurl: (22) 404\\r"));
}

TEST(UpdatesPresenterTest, ConfirmationNamesAtMostFiveAndCountsTheRest) {
    // The matcher is empty, so names come from the prettified tokens: "a" becomes "A".
    const InstalledAppMatcher apps;
    std::vector<ManagedAppUpdate> seven;
    for (const char* token : {"a", "b", "c", "d", "e", "f", "g"})
        seven.push_back(caskUpdate(token));
    const QString tail = QStringLiteral(
        ". It may quit running apps and remove superseded cask versions as part of its normal "
        "upgrade process.");
    // Copies the first n updates so that each call gets its own vector.
    const auto first = [&](size_t n) { return std::vector(seven.begin(), seven.begin() + n); };
    EXPECT_EQ(upgradeConfirmationMessage(first(1), apps, {}),
              QStringLiteral("Homebrew will upgrade A 1.0 to 2.0") + tail);
    EXPECT_EQ(upgradeConfirmationMessage(first(5), apps, {}),
              QStringLiteral("Homebrew will upgrade A 1.0 to 2.0, B 1.0 to 2.0, C 1.0 to 2.0, "
                             "D 1.0 to 2.0, E 1.0 to 2.0") +
                  tail);
    // At most five entries are named and the remainder is counted: 7 − 5 gives "and 2 more".
    EXPECT_EQ(upgradeConfirmationMessage(seven, apps, {}),
              QStringLiteral("Homebrew will upgrade A 1.0 to 2.0, B 1.0 to 2.0, C 1.0 to 2.0, "
                             "D 1.0 to 2.0, E 1.0 to 2.0, and 2 more") +
                  tail);
    // The same ", " separates versions and entries.
    EXPECT_EQ(upgradeConfirmationMessage({caskUpdate("foo", {"1.0", "1.1"})}, apps, {}),
              QStringLiteral("Homebrew will upgrade Foo 1.0, 1.1 to 2.0") + tail);
}

TEST(UpdatesPresenterTest, RowsMirrorTheSelectionAndLockPinnedAndBusyRows) {
    const InstalledAppMatcher apps({updatableApp("Editor", "/Applications/Editor.app")});
    CaskUpdatesState state;
    state.isHomebrewAvailable = true;
    state.updates = {caskUpdate("editor"), caskUpdate("pinned", {"1"}, "2", true),
                     caskUpdate("viewer")};
    state.selectedTokens = {"editor"};
    // The editor's Homebrew bundle path is not the installed app's path, and its last field is
    // true; the viewer has no installed app, so its own path must serve as the icon.
    state.caskPresentations = {
        {"editor", {"Editor", "/Applications/Gone.app", std::nullopt, true}},
        {"viewer", {"Viewer", "/Applications/Viewer.app", "/Applications/Viewer.app", false}},
    };
    auto rows = presentUpdateRows(state, apps);
    ASSERT_EQ(rows.size(), 3u);
    // Only "editor" is in selectedTokens, so only the first row is selected; it is also checkable.
    EXPECT_TRUE(rows[0].isSelected && rows[0].isCheckable);
    // The missing bundle shows even beside a matching installed application, whose icon is used.
    EXPECT_TRUE(rows[0].isBundleMissing);
    // The icon comes from the matching installed app, not from the presentation's path.
    EXPECT_EQ(rows[0].iconPath, "/Applications/Editor.app");
    EXPECT_TRUE(rows[1].isPinned);
    // A pinned row can be neither checked nor selected, even though selection is attempted nowhere
    // else in this test.
    EXPECT_FALSE(rows[1].isCheckable || rows[1].isSelected);
    // The pinned row has no installed app and no presentation, so it has no icon.
    EXPECT_EQ(rows[1].iconPath, std::nullopt);
    EXPECT_EQ(rows[2].iconPath, "/Applications/Viewer.app");
    EXPECT_EQ(rows[2].currentVersion, QStringLiteral("2.0"));
    EXPECT_EQ(rows[2].checkName, QStringLiteral("Select Viewer"));
    // The upgrade title counts the one selected token.
    EXPECT_EQ(presentUpdates(state, std::nullopt).upgradeTitle, QStringLiteral("Upgrade 1 App"));

    // While the upgrade runs its button says so, whatever is selected.
    state.isUpgrading = true;
    // During an upgrade no row can be checked, including the selected one.
    for (const auto& row : presentUpdateRows(state, apps)) EXPECT_FALSE(row.isCheckable);
    EXPECT_EQ(presentUpdates(state, std::nullopt).upgradeTitle, QStringLiteral("Updating…"));
}

}  // namespace
}  // namespace sorvane
