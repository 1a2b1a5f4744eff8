#pragma once

#include <QDialog>

namespace sorvane {
class WindowServices;
}

namespace sorvane::ui {

// The permission sheet as the dialog the main window presents while the application's Full Disk
// Access request is open: built afresh (with its own view model, so its help panel starts
// closed) each time the window opens it, sized to its content. The window opens it window-modal
// and closes it when the request ends; a close by the user is the window's to report.
// Object name: "permission.sheetWindow"; its content is "permission.sheet".
QDialog* makePermissionSheet(WindowServices& services, QWidget* parent);

}  // namespace sorvane::ui
