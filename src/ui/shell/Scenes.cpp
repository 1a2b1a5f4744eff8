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

void openSettingsWindow(WindowServices& services, QWidget* parent) {
    // The delegate holds the single-instance socket and the menu-bar monitor; without one (a test
    // window) the hooks stay empty.
    SettingsHooks hooks{.quit = [] {
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }};
    if (ApplicationDelegate::instance() != nullptr) {
        hooks.menuBarMonitorChanged = [] {
            if (ApplicationDelegate* delegate = ApplicationDelegate::instance())
                delegate->syncMenuBarMonitor();
        };
        hooks.releaseSingleInstance = [] {
            if (ApplicationDelegate* delegate = ApplicationDelegate::instance())
                delegate->releaseSingleInstance();
        };
        hooks.reclaimSingleInstance = [] {
            if (ApplicationDelegate* delegate = ApplicationDelegate::instance())
                delegate->reclaimSingleInstance();
        };
    }
    showSettingsWindow(services, parent, std::move(hooks));
}

}  // namespace sorvane::ui
