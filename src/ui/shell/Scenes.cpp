// The introduction, the permission sheet and the Settings window. An area replaces its
// placeholder here with its own builder.

#include "ui/shell/Scenes.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMetaObject>

#include "ui/onboarding/OnboardingFlow.h"
#include "ui/permission/PermissionSheetWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/shell/ApplicationDelegate.h"

namespace sorvane::ui {

QWidget* buildOnboarding(WindowServices& services, std::function<void()> completed) {
    OnboardingFlow* flow = makeOnboardingFlow(services);
    QObject::connect(flow, &OnboardingFlow::completed, flow, std::move(completed));
    return flow;
}

QDialog* buildPermissionSheet(WindowServices& services, QWidget* parent) {
    return makePermissionSheet(services, parent);
}

namespace {

// A hook that runs `step` on the running application's delegate, if there is one then.
std::function<void()> onDelegate(void (ApplicationDelegate::*step)()) {
    return [step] {
        if (ApplicationDelegate* delegate = ApplicationDelegate::instance()) (delegate->*step)();
    };
}

}  // namespace

void openSettingsWindow(WindowServices& services, QObject& owner) {
    // The delegate holds the single-instance socket and the menu-bar monitor; without one (a test
    // window) the hooks stay empty.
    SettingsHooks hooks{.quit = [] {
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }};
    if (ApplicationDelegate::instance() != nullptr) {
        hooks.menuBarMonitorChanged = onDelegate(&ApplicationDelegate::syncMenuBarMonitor);
        hooks.releaseSingleInstance = onDelegate(&ApplicationDelegate::releaseSingleInstance);
        hooks.reclaimSingleInstance = onDelegate(&ApplicationDelegate::reclaimSingleInstance);
    }
    showSettingsWindow(services, owner, std::move(hooks));
}

}  // namespace sorvane::ui
