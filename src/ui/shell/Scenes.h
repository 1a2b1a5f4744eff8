#pragma once

#include <functional>

#include "viewmodel/WindowServices.h"

class QDialog;
class QObject;
class QWidget;

namespace sorvane::ui {

// The pieces of the application around the main window that other areas build: each is one
// function here, a placeholder until its area lands.

// The first-run introduction, shown in the window until it completes; `completed` runs once the
// introduction has stored its completion (the window then shows the main window in its place).
// It never makes the state container.
QWidget* buildOnboarding(WindowServices& services, std::function<void()> completed);

// The permission sheet over the main window, shown while the permission coordinator requests
// access: a dialog the window opens (window-modal, open()) and closes when the request ends.
// When the user closes it (finished() without the request having ended), the window drops the
// request without its callback.
QDialog* buildPermissionSheet(WindowServices& services, QWidget* parent);

// Opens the Settings window of `owner`, or brings it forward when it is open: a top-level window
// of its own, deleted with `owner` at the latest.
void openSettingsWindow(WindowServices& services, QObject& owner);

}  // namespace sorvane::ui
