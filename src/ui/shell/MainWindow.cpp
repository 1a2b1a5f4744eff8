/*
 * Puts the sidebar and the detail column side by side in a splitter and keeps them in step with
 * the window's view model. The selected section becomes a freshly built screen, the banner flag
 * adds or removes the Full Disk Access banner, and the permission-sheet flag opens or closes a
 * window-modal dialog. Each one starts from the view model's current state and then follows its
 * change signals. The sheet waits for the first show event, so a request made before the window
 * appears opens from showEvent.
 */
#include "ui/shell/MainWindow.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QSplitter>

#include "ui/kit/DetailSizes.h"
#include "ui/kit/Screen.h"
#include "ui/shell/DetailColumn.h"
#include "ui/shell/FullDiskAccessBanner.h"
#include "ui/shell/Routing.h"
#include "ui/shell/Scenes.h"
#include "ui/shell/ShellStyle.h"
#include "ui/shell/Sidebar.h"

namespace sorvane::ui {

// Members are built in declaration order, so viewModel_ and account_ exist before the Sidebar that
// takes references to them.
MainWindow::MainWindow(WindowServices& services, QWidget* parent)
    : QWidget(parent),
      services_(services),
      viewModel_(services.appState(), services.theme(), services.desktop().alerts),
      account_([&services](auto ready) { services.requestSignIn(std::move(ready)); }),
      split_(new QSplitter(Qt::Horizontal)),
      sidebar_(new Sidebar(viewModel_, account_)),
      detail_(new DetailColumn) {
    setObjectName(QStringLiteral("mainWindow"));
    setMinimumSize(kWindowMinimumSize);

    split_->setObjectName(QStringLiteral("mainWindow.split"));
    // Only index 0, the sidebar, may collapse; the detail column keeps its minimum width however
    // the handle is dragged.
    split_->setChildrenCollapsible(false);
    split_->setHandleWidth(kSidebarDividerWidth);
    split_->addWidget(sidebar_);
    split_->addWidget(detail_);
    split_->setCollapsible(0, true);
    // With these factors, resizing the window changes only the detail column's width.
    split_->setStretchFactor(0, 0);
    split_->setStretchFactor(1, 1);
    split_->setSizes({kSidebar.defaultWidth, kWindowDefaultSize.width() - kSidebar.defaultWidth});
    // A window narrower than the default takes from the sidebar what the screens need.
    detail_->setMinimumWidth(kDetailMinimumSize.width());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split_);

    showSelectedScreen();
    showBanner();
    connect(&viewModel_, &MainWindowViewModel::selectedSectionChanged, this,
            &MainWindow::showSelectedScreen);
    connect(&viewModel_, &MainWindowViewModel::bannerShownChanged, this, &MainWindow::showBanner);
    connect(&viewModel_, &MainWindowViewModel::permissionSheetShownChanged, this,
            &MainWindow::showPermissionSheet);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) viewModel_.applicationBecameActive();
            });
}

// Members such as viewModel_ are destroyed right after this body and before the QWidget base
// deletes its children, so the splitter is deleted here.
MainWindow::~MainWindow() {
    // The sheet must not report a close by the user on its way out.
    if (permissionSheet_) permissionSheet_->disconnect(this);
    // The widgets go before the view models they show.
    delete split_;
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show counts; showing again after a hide does not report the content again.
    if (contentShown_) return;
    contentShown_ = true;
    viewModel_.contentShown();
    if (viewModel_.permissionSheetShown()) showPermissionSheet();
}

void MainWindow::showSelectedScreen() {
    // The previous screen's toolbar goes with it, even when the new screen publishes none.
    detail_->setToolbar({});
    // A screen gets the detail column as its host and a callback that selects another section
    // through the view model.
    const ScreenContext context{services_, *detail_, [this](const AppSection& section) {
                                    viewModel_.selectSection(section);
                                }};
    detail_->showScreen(buildScreen(viewModel_.selectedSection(), context));
}

void MainWindow::showBanner() {
    if (!viewModel_.bannerShown()) {
        detail_->setBanner(nullptr);
        return;
    }
    // Repeated signals while the banner is up keep the existing banner instead of building a new
    // one.
    if (detail_->banner()) return;
    detail_->setBanner(new FullDiskAccessBanner([this] { viewModel_.requestFullDiskAccess(); },
                                                [this] { viewModel_.dismissBanner(); }));
}

void MainWindow::showPermissionSheet() {
    if (!viewModel_.permissionSheetShown()) {
        if (QDialog* sheet = permissionSheet_) {
            // Closed because the request ended: not a close by the user.
            sheet->disconnect(this);
            sheet->close();
        }
        return;
    }
    // The QPointer goes null once the WA_DeleteOnClose dialog is deleted, so a later request
    // builds a fresh sheet.
    if (permissionSheet_ || !contentShown_) return;
    QDialog* sheet = buildPermissionSheet(services_, window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    connect(sheet, &QDialog::finished, this, [this] { viewModel_.permissionSheetClosedByUser(); });
    permissionSheet_ = sheet;
    sheet->open();
}

}  // namespace sorvane::ui
