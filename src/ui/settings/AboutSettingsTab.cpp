/*
 * Builds the About tab once at construction from presentAbout(kVersion): the application's window
 * icon when one is set, beside a column with the name, version and description, all in one
 * untitled form section. Nothing in it updates afterwards.
 */
#include "ui/settings/AboutSettingsTab.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "sorvane/Version.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/settings/SettingsForm.h"
#include "ui/settings/SettingsStyle.h"
#include "viewmodel/settings/SettingsPresenter.h"

namespace sorvane::ui {

AboutSettingsTab::AboutSettingsTab(QWidget* parent) : QWidget(parent) {
    const AboutPresentation about = presentAbout(kVersion);
    auto* page = new FormPage;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    auto* row = new QHBoxLayout;
    row->setSpacing(kSettings.aboutSpacing);
    const QIcon icon = QApplication::windowIcon();
    // Without a window icon the row starts with the text column.
    if (!icon.isNull()) {
        auto* image = new QLabel;
        image->setObjectName(QStringLiteral("settings.about.icon"));
        const QSize side(kSettings.aboutIconSize, kSettings.aboutIconSize);
        // The pixmap is requested at the label's device pixel ratio, and the label is fixed to the
        // icon's side.
        image->setPixmap(icon.pixmap(side, image->devicePixelRatioF()));
        image->setFixedSize(side);
        row->addWidget(image, 0, Qt::AlignVCenter);
    }
    auto* column = new QVBoxLayout;
    column->setSpacing(kSettings.aboutLineSpacing);
    QFont title = textStyleFont(TextStyle::title2);
    title.setBold(true);
    // A name in Latin letters, at the leading edge as the lines below it.
    auto* name = new ToneLabel(about.name, title);
    name->setObjectName(QStringLiteral("settings.about.name"));
    auto* version = makeSecondaryLabel(about.version);
    version->setObjectName(QStringLiteral("settings.about.version"));
    auto* description = makeCaption(about.description);
    description->setObjectName(QStringLiteral("settings.about.description"));
    column->addWidget(name);
    column->addWidget(version);
    column->addWidget(description);
    // Stretch 1 gives the text column all the width the icon leaves.
    row->addLayout(column, 1);

    auto* section = new FormSection(QString());
    section->addRow(makeRow(row));
    page->addSection(section);
    page->finish();
}

}  // namespace sorvane::ui
