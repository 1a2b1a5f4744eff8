// The introduction, the permission sheet and the Settings window. An area replaces its
// placeholder here with its own builder.

#include "ui/shell/Scenes.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "ui/onboarding/OnboardingFlow.h"
#include "ui/permission/PermissionSheetWindow.h"

namespace sorvane::ui {

QWidget* buildOnboarding(WindowServices& services, std::function<void()> completed) {
    OnboardingFlow* flow = makeOnboardingFlow(services);
    QObject::connect(flow, &OnboardingFlow::completed, flow, std::move(completed));
    return flow;
}

QDialog* buildPermissionSheet(WindowServices& services, QWidget* parent) {
    return makePermissionSheet(services, parent);
}

void openSettingsWindow(WindowServices&, QWidget* parent) {
    static QPointer<QDialog> open;
    if (open) {
        open->raise();
        open->activateWindow();
        return;
    }
    open = new QDialog(parent);
    open->setObjectName(QStringLiteral("settings"));
    open->setAttribute(Qt::WA_DeleteOnClose);
    open->setWindowTitle(QCoreApplication::translate("Settings", "Settings"));
    auto* layout = new QVBoxLayout(open);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(
        new QLabel(QCoreApplication::translate("Settings", "Settings are not available yet.")));
    open->show();
}

}  // namespace sorvane::ui
