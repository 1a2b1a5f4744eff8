#pragma once

#include <QMainWindow>

#include "viewmodel/WindowServices.h"

class QAction;

namespace sorvane::ui {

class MainWindow;

// The application's window: the first-run introduction until it is complete, then the main
// window in its place (the same window switches the moment the introduction stores its flag).
// Its menus: "Velvoro" with "Settings…" (Ctrl+,), which opens the Settings window, a top-level
// window of its own, and "Quit Velvoro"; "Updates" with "Check for Updates" (Ctrl+Shift+U), which
// opens the product's web page. There is no New Window item. The introduction shows at its own
// size with no minimum of the main window's; the main window opens at 1120 × 740 at least and
// can be made no smaller than 960 × 640.
//
// Object names: "window", "menu.settings", "menu.quit", "menu.checkForUpdates".
class AppWindow final : public QMainWindow {
    Q_OBJECT

public:
    // The composition must outlive the window.
    explicit AppWindow(WindowServices& services, QWidget* parent = nullptr);

    // The main window while it shows, else null (the introduction shows).
    MainWindow* mainWindow() const;

    // The product's web page (a setting of the build), which "Check for Updates" opens; an
    // address that does not form a URL opens nothing.
    static void openUpdatesPage(DesktopWorkspace& workspace);

private:
    void buildMenus();
    void showContent();

    WindowServices& services_;
};

}  // namespace sorvane::ui
