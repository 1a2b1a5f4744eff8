// The introduction, the permission sheet and the Settings window. An area replaces its
// placeholder here with its own builder.

#include "ui/shell/Scenes.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMetaObject>

#include "ui/onboarding/OnboardingFlow.h"
#include "ui/permission/PermissionSheetWindow.h"
#include "ui/settings/SettingsWindow.h"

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
    showSettingsWindow(services, parent, {.quit = [] {
                           QMetaObject::invokeMethod(qApp, &QCoreApplication::quit,
                                                     Qt::QueuedConnection);
                       }});
}

}  // namespace sorvane::ui
