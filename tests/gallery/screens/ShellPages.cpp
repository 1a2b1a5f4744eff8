// The main window at the window's default and minimum size, with each destination selected once
// (placeholders where a screen is not built yet), with the Full Disk Access banner and badges,
// and the account sheet.

#include <QApplication>
#include <QTimer>

#include "ScreenGallery.h"
#include "support/WindowTestKit.h"
#include "ui/account/AccountSheet.h"
#include "ui/kit/DetailSizes.h"
#include "ui/shell/MainWindow.h"
#include "viewmodel/shell/SidebarPresenter.h"

namespace sorvane::ui::gallery {
namespace {

// Builds the gallery's main window pages: one for each sidebar destination in navigation order, a
// keyboard focus page, a page with a finished scan and the disk access banner, and three account
// sheet pages. Each window builder keeps a window test kit in the gallery scope and writes a
// signed-in identity into the kit's fake secret store. It then builds the window, runs an optional
// preparation, selects the section and settles. The destination and banner pages are drawn at both
// sizes listed here, the default first and then the minimum.
const std::vector<QSize> kWindowSizes = {kWindowDefaultSize, kWindowMinimumSize};

// A page name from a destination: "shell-section-space-explorer", "shell-section-system-junk".
QString slug(const QString& label) {
    // Lowercases the label, keeps letters and digits, and turns each run of other characters into
    // a single hyphen, so "System Junk" becomes "system-junk"; a leading or trailing non-letter
    // still gives a leading or trailing hyphen.
    QString slug;
    for (QChar c : label.toLower()) {
        if (c.isLetterOrNumber()) {
            slug += c;
        } else if (!slug.endsWith(QLatin1Char('-'))) {
            slug += QLatin1Char('-');
        }
    }
    return slug;
}

void signIn(sorvane::test::WindowTestKit& kit) {
    // Fills the fake secret store with a user ID, a name and an email under the sign-in service's
    // key.
    kit.secrets.items[{AppleSignIn::kService, "userID"}] = "001234.abcd";
    kit.secrets.items[{AppleSignIn::kService, "name"}] = "Ada Lovelace";
    kit.secrets.items[{AppleSignIn::kService, "email"}] = "ada.lovelace@example.com";
}

// A 38-character name and a 90-character address.
void signInWithALongIdentity(sorvane::test::WindowTestKit& kit) {
    kit.secrets.items[{AppleSignIn::kService, "userID"}] = "001234.abcd";
    // The name has 38 characters and the address 90, as the comment above says.
    kit.secrets.items[{AppleSignIn::kService, "name"}] = "Maximiliana Theodora Featherstonehaugh";
    kit.secrets.items[{AppleSignIn::kService, "email"}] =
        "maximiliana.theodora.featherstonehaugh@research-and-development.departments.example.org."
        "uk";
}

// The main window over fakes, signed in, with `section` selected.
MainWindow* mainWindow(GalleryScope& scope, const AppSection& section,
                       const std::function<void(sorvane::test::WindowTestKit&)>& prepare = {}) {
    auto& kit = scope.keep(std::make_unique<sorvane::test::WindowTestKit>());
    signIn(kit);
    // The window is built before prepare runs, so preparation changes land on a live window and
    // reach it through the settle below.
    auto* window = new MainWindow(kit.services());
    if (prepare) prepare(kit);
    window->viewModel().selectSection(section);
    kit.settle();
    return window;
}

// A finished scan of the default categories, each finding what `bytes` gives it.
void scanned(sorvane::test::WindowTestKit& kit) {
    AppState& state = kit.services().appState();
    // Starts a scan of the default categories on the kit's app state; the fake scanner leaves each
    // category pending until it is finished below.
    state.startScan(defaultScanCategories(), true);
    int64_t bytes = 1'250'000;
    // Up to 40 rounds: each one settles, then finishes the first pending category scan, and the
    // loop ends early once nothing is pending.
    for (int step = 0; step < 40; ++step) {
        kit.settle();
        const std::vector<size_t> pending = kit.state.scanner.scans.pending();
        if (pending.empty()) break;
        const CleaningCategory category = kit.state.scanner.scans[pending[0]].category;
        std::vector<CleanableItem> items;
        // The xcodeJunk category finishes with no items; every other category gets one item at the
        // current size.
        if (category != CleaningCategory::xcodeJunk) {
            items.push_back(sorvane::test::scannedItem("/Users/me/item", bytes, category));
        }
        // Each step grows the size: 1,250,000, then 3,757,000, then 11,278,000 bytes; it also
        // grows on the xcodeJunk step, whose item is skipped.
        bytes = bytes * 3 + 7'000;
        kit.state.scanner.finishScan(pending[0], std::move(items));
    }
    InstalledApp app;
    app.appName = "Editor";
    // Forty-eight copies of one app are loaded into the state, and two orphaned paths are set, so
    // the state has counts to show.
    kit.state.installedApps.setApps(std::vector<InstalledApp>(48, app));
    state.loadInstalledApps();
    state.setOrphanedFiles({"/Users/me/Library/Caches/com.gone.app",
                            "/Users/me/Library/Preferences/com.gone.app.plist"});
    kit.settle();
}

std::vector<ScreenPage> pages() {
    std::vector<ScreenPage> pages;
    std::vector<AppSection> sections = sidebarNavigationOrder(true, true);
    for (const AppSection& section : sections) {
        pages.push_back({QStringLiteral("shell-section-") + slug(sidebarRow(section).label),
                         [section](GalleryScope& scope) { return mainWindow(scope, section); },
                         kWindowSizes});
    }
    // The selected row as Tab leaves the keyboard's focus on it: the ring clear of the row's bar.
    pages.push_back({QStringLiteral("shell-sidebar-focus"),
                     [](GalleryScope& scope) {
                         // The window opens on the Smart Scan section, whose sidebar row is
                         // focused below.
                         MainWindow* window =
                             mainWindow(scope, AppSection::cleaning(CleaningCategory::smartScan));
                         // Once shown: only a shown window takes the focus.
                         QTimer::singleShot(0, window, [window] {
                             // Activating the window and setting the keyboard-focus-change flag
                             // make the row draw its focus as it does after Tab; the zero timer
                             // runs this from the event loop.
                             QApplication::setActiveWindow(window);
                             window->setAttribute(Qt::WA_KeyboardFocusChange);
                             // The row is found by object name; if no child matches, the page
                             // shows no focus.
                             if (auto* row = window->findChild<QWidget*>(
                                     QStringLiteral("sidebar.cleaning.Smart Scan")))
                                 row->setFocus(Qt::TabFocusReason);
                         });
                         return window;
                     },
                     {kWindowDefaultSize}});
    pages.push_back({QStringLiteral("shell-banner-and-badges"),
                     [](GalleryScope& scope) {
                         return mainWindow(scope,
                                           AppSection::cleaning(CleaningCategory::systemJunk),
                                           [](sorvane::test::WindowTestKit& kit) {
                                               scanned(kit);
                                               // The access probe answers false, and the refresh
                                               // then makes the app state see Full Disk Access as
                                               // missing, so the banner is shown.
                                               kit.state.accessProbe.answer(false);
                                               kit.services().appState().refreshFullDiskAccess();
                                               kit.settle();
                                           });
                     },
                     kWindowSizes});
    enum class Identity { signedIn, longIdentity, signedOut };
    // Three account pages, each over its own kit: signed in, signed in with a long name and
    // address, and signed out with no identity stored.
    for (Identity identity : {Identity::signedIn, Identity::longIdentity, Identity::signedOut}) {
        // The three page names map one to one onto the identities, in the same order.
        const QString name = identity == Identity::signedIn       ? "account-sheet-signed-in"
                             : identity == Identity::longIdentity ? "account-sheet-long-identity"
                                                                  : "account-sheet-signed-out";
        // The long identity gets a taller page, 300 pixels against 240, while all three share a
        // width of 440.
        pages.push_back({name,
                         [identity](GalleryScope& scope) -> QWidget* {
                             auto& kit =
                                 scope.keep(std::make_unique<sorvane::test::WindowTestKit>());
                             if (identity == Identity::signedIn) signIn(kit);
                             if (identity == Identity::longIdentity) signInWithALongIdentity(kit);
                             // Every identity gets the same authorization error, passed with its
                             // domain, code and message as given.
                             kit.services().requestSignIn([](AppleSignIn& identity) {
                                 // A failed sign-in of an earlier run stays on show.
                                 identity.handleAuthorizationError(
                                     {"com.apple.AuthenticationServices.AuthorizationError", 1000,
                                      "The operation couldn’t be completed."});
                             });
                             kit.settle();
                             // The view model is kept in the scope so that it outlives the sheet
                             // built over it.
                             auto& viewModel = scope.keep(
                                 std::make_unique<AccountViewModel>(kit.requestSignIn()));
                             // The sheet at its own size, on the window's background.
                             auto* page = new QWidget;
                             // The background fill makes the page paint its palette's window
                             // colour behind the sheet.
                             page->setAutoFillBackground(true);
                             auto* sheet = new AccountSheet(viewModel, page);
                             // Clearing the window flags makes the sheet a plain child drawn
                             // inside the page instead of a window of its own, and it is placed at
                             // the page's top-left.
                             sheet->setWindowFlags(Qt::Widget);
                             sheet->move(0, 0);
                             return page;
                         },
                         {QSize(440, identity == Identity::longIdentity ? 300 : 240)}});
    }
    return pages;
}

// Passing pages itself lets the page list be built by that function.
const ScreenPages shellPages(pages);

}  // namespace
}  // namespace sorvane::ui::gallery
