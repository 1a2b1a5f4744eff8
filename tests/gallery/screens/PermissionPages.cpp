// The permission sheet and the application drag tile.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QHBoxLayout>

#include "ScreenGallery.h"
#include "support/FakeFullDiskAccess.h"
#include "support/WindowTestKit.h"
#include "ui/permission/AppBundleDragHandle.h"
#include "ui/permission/PermissionSheet.h"

namespace sorvane::ui::gallery {
namespace {

using Context = PermissionCoordinator::PromptContext;

// The defaults give the general prompt with no blocked paths, access missing, and both the help
// and the path list closed. Pages set only the fields that differ, through designated
// initializers, which must appear in declaration order.
struct SheetOptions {
    Context context = Context::general();
    std::vector<std::string> paths;
    bool granted = false;
    bool advanced = false;
    bool pathsOpen = false;
};

// The probe first reports no access, so `requestAccess` has a prompt to raise. For granted pages,
// the probe then reports access and the coordinator is asked to recheck. The view model is built
// only after this, from the kit's sheet services.
QWidget* sheet(GalleryScope& scope, const SheetOptions& options) {
    auto& kit = scope.keep(std::make_unique<test::WindowTestKit>());
    kit.state.accessProbe.answer(false);
    PermissionCoordinator& coordinator = kit.services().appState().permissionCoordinator();
    coordinator.requestAccess(options.context, options.paths, [] {});
    kit.settle();
    if (options.granted) {
        kit.state.accessProbe.answer(true);
        coordinator.refreshAccessState();
        kit.settle();
    }
    auto& viewModel = scope.keep(std::make_unique<PermissionSheetViewModel>(
        kit.permissionSheetServices(), std::make_shared<test::FakeFullDiskAccess>()));
    if (options.advanced) viewModel.toggleAdvancedHelp();
    auto* content = new PermissionSheet(viewModel, "/usr/bin/sorvane");
    // If no button has this object name, the sheet is left as it is. Checking the button opens the
    // list of blocked paths.
    if (options.pathsOpen) {
        if (auto* label = content->findChild<QAbstractButton*>(
                QStringLiteral("permission.sheet.blockedPaths"))) {
            label->setChecked(true);
        }
    }
    return sectionPage(content, Qt::AlignHCenter);
}

// Returns `count` long paths numbered from 1; for example, a count of 2 gives Account-1 and
// Account-2. A count of zero or less gives an empty list.
std::vector<std::string> blockedPaths(int count) {
    std::vector<std::string> paths;
    for (int i = 1; i <= count; ++i) {
        paths.push_back(
            "/Users/me/Library/Containers/com.example.mail/Data/Library/Mail/V10/"
            "Account-" +
            std::to_string(i) + "/INBOX.mbox/Attachments");
    }
    return paths;
}

// Two handles side by side, both built for the same executable path. The second is sent a
// synthetic enter event, with all three positions at (10, 10), so it is in its hovered state
// without a real pointer.
QWidget* dragHandles() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setSpacing(48);
    auto* idle = new AppBundleDragHandle("/usr/bin/sorvane");
    auto* hovered = new AppBundleDragHandle("/usr/bin/sorvane");
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QCoreApplication::sendEvent(hovered, &enter);
    layout->addWidget(idle);
    layout->addWidget(hovered);
    return sectionPage(row, Qt::AlignHCenter);
}

const ScreenPages permissionPages([] {
    return std::vector<ScreenPage>{
        {QStringLiteral("permission-sheet-missing"),
         [](GalleryScope& scope) { return sheet(scope, {}); }},
        {QStringLiteral("permission-sheet-cleanup-paths"),
         [](GalleryScope& scope) {
             // The cleanup context is given 9, the same number as the blocked paths passed with
             // it, and the path list is opened.
             return sheet(
                 scope,
                 {.context = Context::cleanup(9), .paths = blockedPaths(9), .pathsOpen = true});
         }},
        {QStringLiteral("permission-sheet-help"),
         [](GalleryScope& scope) {
             return sheet(scope, {.context = Context::uninstall("Notes", 2),
                                  .paths = blockedPaths(2),
                                  .advanced = true});
         }},
        {QStringLiteral("permission-sheet-granted"),
         [](GalleryScope& scope) {
             // Access is granted after the prompt was raised, so the sheet is built in the granted
             // state.
             return sheet(
                 scope,
                 {.context = Context::cleanup(3), .paths = blockedPaths(3), .granted = true});
         }},
        {QStringLiteral("permission-drag-handle"), [](GalleryScope&) { return dragHandles(); }},
    };
});

}  // namespace
}  // namespace sorvane::ui::gallery
