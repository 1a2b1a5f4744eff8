#include "ui/shell/AppWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QUrl>

#include "platform/Settings.h"
#include "ui/kit/DetailSizes.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Scenes.h"
#include "viewmodel/shell/ShellTexts.h"

namespace sorvane::ui {

AppWindow::AppWindow(WindowServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services) {
    setObjectName(QStringLiteral("window"));
    setWindowTitle(QStringLiteral("Velvoro"));
    buildMenus();
    showContent();
}

MainWindow* AppWindow::mainWindow() const { return qobject_cast<MainWindow*>(centralWidget()); }

void AppWindow::openUpdatesPage(DesktopWorkspace& workspace) {
    const QUrl page(QStringLiteral(SORVANE_PRODUCT_PAGE), QUrl::StrictMode);
    if (!page.isValid() || page.scheme().isEmpty()) return;
    workspace.openUrl(page);
}

void AppWindow::buildMenus() {
    QMenu* application = menuBar()->addMenu(QStringLiteral("Velvoro"));
    QAction* settings = application->addAction(ShellTexts::settingsMenuItem());
    settings->setObjectName(QStringLiteral("menu.settings"));
    // The platform's Preferences keys are none on this desktop: Ctrl+, as elsewhere.
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    settings->setMenuRole(QAction::PreferencesRole);
    connect(settings, &QAction::triggered, this, [this] { openSettingsWindow(services_, *this); });
    application->addSeparator();
    QAction* quit = application->addAction(ShellTexts::quitMenuItem());
    quit->setObjectName(QStringLiteral("menu.quit"));
    quit->setShortcut(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, qApp, &QApplication::quit, Qt::QueuedConnection);

    QMenu* updates = menuBar()->addMenu(ShellTexts::updatesMenu());
    QAction* check = updates->addAction(ShellTexts::checkForUpdatesMenuItem());
    check->setObjectName(QStringLiteral("menu.checkForUpdates"));
    check->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
    connect(check, &QAction::triggered, this,
            [this] { openUpdatesPage(services_.desktop().workspace); });
}

void AppWindow::showContent() {
    // Each content gets its size; the menu bar comes on top of it.
    const QSize menus(0, menuBar()->sizeHint().height());
    if (settings::onboardingComplete.read(services_.context().defaults())) {
        // The main window's own minimum size holds the window's. A window that showed the
        // introduction grows to the main window's default size.
        setCentralWidget(new MainWindow(services_));
        // A widget put into a window that is already shown stays hidden until told.
        centralWidget()->show();
        resize(size().expandedTo(kWindowDefaultSize + menus));
        return;
    }
    setCentralWidget(buildOnboarding(services_, [this] {
        // The introduction stored its flag. Switched in a later turn: the introduction's own
        // handler is still running.
        QMetaObject::invokeMethod(this, &AppWindow::showContent, Qt::QueuedConnection);
    }));
    centralWidget()->show();
    resize(centralWidget()->sizeHint() + menus);
}

}  // namespace sorvane::ui
