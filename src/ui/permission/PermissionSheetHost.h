#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <memory>

#include "viewmodel/WindowServices.h"

namespace sorvane::ui {

// Shows the permission sheet over a window exactly while the application's Full Disk Access
// request is open: a window-modal dialog, built afresh (with its view model) every time the
// request opens and closed as soon as it ends. Closing it by hand (Escape, the window's close
// button) ends the request without running the waiting operation.
//
// The main window makes one with presentPermissionSheetWhileRequesting(); it lives as long as
// the window. Thread affinity: the main thread; the composition must outlive the window.
class PermissionSheetHost final : public QObject {
    Q_OBJECT

public:
    PermissionSheetHost(QWidget* window, WindowServices& services);
    ~PermissionSheetHost() override;

    // The open sheet, or null.
    QDialog* sheet() const { return dialog_; }

private:
    void follow();
    void open();
    void close();

    QWidget* window_;
    WindowServices& services_;
    QPointer<QDialog> dialog_;
};

// Makes the host for `window` (owned by the window).
PermissionSheetHost* presentPermissionSheetWhileRequesting(QWidget* window,
                                                           WindowServices& services);

}  // namespace sorvane::ui
