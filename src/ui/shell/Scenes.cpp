// The introduction, the permission sheet and the Settings window. An area replaces its
// placeholder here with its own builder.

#include "ui/shell/Scenes.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/design/GlowProminentButton.h"
#include "ui/design/Palette.h"
#include "ui/design/Typography.h"
#include "ui/settings/SettingsWindow.h"

namespace sorvane::ui {
namespace {

// A plain page with a title, a line and one button.
QWidget* placeholderPage(const QString& title, const QString& line, QWidget* button) {
    auto* page = new QWidget;
    auto* heading = new QLabel(title);
    QFont font = textStyleFont(TextStyle::largeTitle);
    font.setBold(true);
    heading->setFont(font);
    auto* text = new QLabel(line);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(48, 48, 48, 48);
    layout->setSpacing(16);
    layout->addStretch(1);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return page;
}

}  // namespace

QWidget* buildOnboarding(WindowServices&, std::function<void()> completed) {
    auto* start =
        new GlowProminentButton(QCoreApplication::translate("Onboarding", "Start"),
                                {Palette::brand(), Palette::brandGradient(), true, false});
    QObject::connect(start, &QPushButton::clicked, start,
                     [completed = std::move(completed)] { completed(); });
    QWidget* page = placeholderPage(
        QStringLiteral("Velvoro"),
        QCoreApplication::translate("Onboarding", "The introduction is not available yet."), start);
    page->setObjectName(QStringLiteral("onboarding"));
    return page;
}

QDialog* buildPermissionSheet(WindowServices& services, QWidget* parent) {
    auto* sheet = new QDialog(parent);
    sheet->setObjectName(QStringLiteral("permissionSheet"));
    const QString headline =
        QString::fromStdString(services.appState().permissionCoordinator().promptHeadline());
    sheet->setWindowTitle(headline);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, sheet, &QDialog::reject);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(new QLabel(headline));
    layout->addWidget(buttons);
    return sheet;
}

void openSettingsWindow(WindowServices& services, QWidget* parent) {
    showSettingsWindow(services, parent, {.quit = [] {
                           QMetaObject::invokeMethod(qApp, &QCoreApplication::quit,
                                                     Qt::QueuedConnection);
                       }});
}

}  // namespace sorvane::ui
