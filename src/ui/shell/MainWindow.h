#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/kit/ScreenContext.h"
#include "viewmodel/account/AccountViewModel.h"
#include "viewmodel/shell/MainWindowViewModel.h"

#include <QDialog>
class QSplitter;

namespace sorvane::ui {

class DetailColumn;
class Sidebar;

// The content of the window once the introduction is done: the sidebar and the detail column
// side by side (the user may drag the sidebar narrower down to its minimum, or away), the
// selected destination's screen built afresh on every visit, the Full Disk Access banner, the
// permission sheet while access is requested, and the alert of a failed cleanup. Its minimum
// size is 960 × 640.
//
// Object names: "mainWindow", "mainWindow.split", and those of Sidebar and DetailColumn.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    // The composition must outlive the window's content. Makes the state container.
    explicit MainWindow(WindowServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    MainWindowViewModel& viewModel() { return viewModel_; }
    Sidebar* sidebar() const { return sidebar_; }
    DetailColumn* detail() const { return detail_; }
    // The permission sheet while it is open, or null.
    QDialog* permissionSheet() const { return permissionSheet_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showSelectedScreen();
    void showBanner();
    void showPermissionSheet();

    WindowServices& services_;
    MainWindowViewModel viewModel_;
    AccountViewModel account_;
    QSplitter* split_;
    Sidebar* sidebar_;
    DetailColumn* detail_;
    QPointer<QDialog> permissionSheet_;
    bool contentShown_ = false;
};

}  // namespace sorvane::ui
