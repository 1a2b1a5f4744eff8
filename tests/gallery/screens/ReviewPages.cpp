// The category review screen's pages.

#include <QApplication>
#include <QDebug>
#include <QGridLayout>
#include <QHelpEvent>
#include <chrono>
#include <functional>

#include "ScreenGallery.h"
#include "support/RecordingScreenHost.h"
#include "support/WindowTestKit.h"
#include "ui/kit/DetailSizes.h"
#include "ui/review/CategoryReviewScreen.h"
#include "ui/review/CleanupItemList.h"

namespace sorvane::ui::gallery {
namespace {

using namespace std::chrono_literals;

// A review screen over a test kit, with `items` stored as the category's scan result.
struct Review {
    test::WindowTestKit& kit;
    CategoryReviewScreen* screen;
};

Review review(
    GalleryScope& scope, CleaningCategory category,
    std::function<std::optional<std::vector<CleanableItem>>(test::WindowTestKit&)> scanned) {
    auto& kit = scope.keep(std::make_unique<test::WindowTestKit>());
    std::optional<std::vector<CleanableItem>> items = scanned(kit);
    auto& host = scope.keep(std::make_unique<test::RecordingScreenHost>());
    if (items) {
        kit.services().appState().rescanCategory(category);
        kit.settle();
        kit.state.scanner.finishScan(kit.state.scanner.scans.last(), std::move(*items));
        kit.settle();
    }
    return {kit, static_cast<CategoryReviewScreen*>(
                     makeCategoryReviewScreen(category, {kit.services(), host, {}}))};
}

// Xcode's leftovers of every kind a row shows: folders with dates, one left unselected for
// review, an undated old file, a long path, a simulator runtime and an action without a file.
std::optional<std::vector<CleanableItem>> everyKind(test::WindowTestKit& kit) {
    const std::string home = kit.state.system.home();
    const Date now = kit.state.system.clock.now();
    const std::string developer = home + "/Library/Developer";
    const auto make = [](std::string name, std::string path, int64_t size, bool isSelected,
                         std::optional<Date> modified) {
        return CleanableItem::make(std::move(name), std::move(path), size,
                                   CleaningCategory::xcodeJunk, isSelected, modified);
    };
    return std::vector<CleanableItem>{
        make("DerivedData", developer + "/Xcode/DerivedData", 18'734'000'000, true, now - 3h),
        make("Archives", developer + "/Xcode/Archives", 6'120'000'000, false, now - 90 * 24h),
        make("iOS 17.2 Simulator", "simctl-runtime:com.apple.CoreSimulator.SimRuntime.iOS-17-2",
             7'340'000'000, false, std::nullopt),
        make("iPhone15,2 17.1 (21B80) arm64e",
             developer + "/Xcode/iOS DeviceSupport/iPhone15,2 17.1 (21B80) arm64e/Symbols/System/"
                         "Library/Caches/com.apple.dyld",
             4'210'000'000, true, now - 200 * 24h),
        make("Unavailable simulators", "", 0, true, std::nullopt),
        make("Old build log.xcactivitylog",
             developer + "/Xcode/DerivedData/Logs/Build/Old build log.xcactivitylog", 12'400'000,
             true, std::nullopt),
        make("Line\nbreak.log", "/Library/Logs/DiagnosticReports/Line\nbreak.log", 88'000, true,
             now - 40 * 24h),
        make("CoreSimulator caches", developer + "/CoreSimulator/Caches", 912'000'000, true,
             now - 12 * 24h),
    };
}

QWidget* itemsOfEveryKind(GalleryScope& scope) {
    Review shown = review(scope, CleaningCategory::xcodeJunk, everyKind);
    return screenPage(shown.screen);
}

// A query that leaves selected items out of view: the footer counts them.
QWidget* filtered(GalleryScope& scope) {
    Review shown = review(scope, CleaningCategory::xcodeJunk, everyKind);
    shown.screen->viewModel().setQuery(QStringLiteral("xcode"));
    shown.screen->viewModel().setOrder(CleanupSortOrder::name);
    return screenPage(shown.screen);
}

QWidget* noMatches(GalleryScope& scope) {
    Review shown = review(scope, CleaningCategory::xcodeJunk, everyKind);
    shown.screen->viewModel().setSizeFilter(CleanupSizeFilter::gigabytes10);
    shown.screen->viewModel().setAgeFilter(CleanupAgeFilter::year);
    return screenPage(shown.screen);
}

// The confirmation as the desktop's alert shows it, laid over the screen like a sheet.
QWidget* confirmation(GalleryScope& scope) {
    Review shown = review(scope, CleaningCategory::xcodeJunk, everyKind);
    shown.screen->viewModel().toggleVisibleSelection();
    shown.screen->viewModel().reviewRemoval();
    QWidget* page = screenPage(shown.screen);
    QWidget* sheet = alertSheet(shown.kit.desktop.alerts.latestOpen()->request, page);
    static_cast<QGridLayout*>(page->layout())
        ->addWidget(sheet, 0, 0, Qt::AlignHCenter | Qt::AlignTop);
    return page;
}

QWidget* scanningAnother(GalleryScope& scope) {
    Review shown = review(scope, CleaningCategory::xcodeJunk, everyKind);
    shown.kit.services().appState().rescanCategory(CleaningCategory::userCache);
    shown.kit.settle();
    return screenPage(shown.screen);
}

QWidget* nothingFound(GalleryScope& scope) {
    Review shown = review(scope, CleaningCategory::mailAttachments,
                          [](test::WindowTestKit&) { return std::vector<CleanableItem>{}; });
    shown.kit.state.accessProbe.answer(false);
    shown.kit.services().appState().refreshFullDiskAccess();
    shown.kit.settle();
    return screenPage(shown.screen);
}

QWidget* invitation(GalleryScope& scope) {
    return screenPage(review(scope, CleaningCategory::brewCache, [](test::WindowTestKit&) {
                          return std::optional<std::vector<CleanableItem>>();
                      }).screen);
}

// The tooltip of the path of the row named `name`, as the pointer resting on it brings it up.
QWidget* pathToolTipPage(GalleryScope& scope, const std::string& name) {
    Review shown = review(scope, CleaningCategory::xcodeJunk, everyKind);
    QWidget* page = screenPage(shown.screen);
    showPopup(page, [screen = shown.screen, name]() -> QWidget* {
        auto* list = screen->findChild<CleanupItemList*>(QStringLiteral("review.list"));
        for (int row = 0; row < list->itemModel().rowCount(); ++row) {
            if (list->itemModel().item(row).name != name) continue;
            const QPoint at = list->rowGeometry(row).path.center().toPoint();
            QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(list->viewport(), &event);
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible()) {
                return top;
            }
        }
        return nullptr;
    });
    return page;
}

const ScreenPages reviewPages([] {
    return std::vector<ScreenPage>{
        {QStringLiteral("review-items"), itemsOfEveryKind},
        {QStringLiteral("review-filtered"), filtered},
        {QStringLiteral("review-no-matches"), noMatches},
        {QStringLiteral("review-confirmation"), confirmation},
        {QStringLiteral("review-scanning-another"), scanningAnother},
        {QStringLiteral("review-nothing-found"), nothingFound},
        {QStringLiteral("review-invitation"), invitation},
        // A path of some sixty letters, on one line.
        {QStringLiteral("review-tooltip-path"),
         [](GalleryScope& scope) { return pathToolTipPage(scope, "Archives"); }},
        // A path wider than the screen, broken after its slashes; drawn where the page is as
        // wide as the screen the gallery draws on, which the tooltip fills.
        {QStringLiteral("review-tooltip-long-path"),
         [](GalleryScope& scope) {
             return pathToolTipPage(scope, "iPhone15,2 17.1 (21B80) arm64e");
         },
         {kDetailDefaultSize}},
    };
});

}  // namespace
}  // namespace sorvane::ui::gallery
