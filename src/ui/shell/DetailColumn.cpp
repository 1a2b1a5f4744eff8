#include "ui/shell/DetailColumn.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/design/Typography.h"
#include "ui/kit/Screen.h"
#include "ui/shell/ShellStyle.h"

namespace sorvane::ui {

DetailColumn::DetailColumn(QWidget* parent)
    : AmbientBackdrop(parent),
      title_(new QLabel),
      toolbar_(new QHBoxLayout),
      toolbarArea_(new QWidget),
      body_(new QVBoxLayout) {
    setObjectName(QStringLiteral("detail"));
    const DetailStyle& st = kDetail;

    auto* header = new QWidget;
    header->setFixedHeight(st.headerHeight);
    title_->setObjectName(QStringLiteral("detail.header.title"));
    title_->setFont(systemFont(st.titleSize, QFont::DemiBold));
    toolbarArea_->setObjectName(QStringLiteral("detail.toolbar"));
    toolbar_->setParent(nullptr);
    toolbarArea_->setLayout(toolbar_);
    toolbar_->setContentsMargins(0, 0, 0, 0);
    toolbar_->setSpacing(st.toolbarSpacing);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(st.headerMarginHorizontal, 0, st.headerMarginHorizontal, 0);
    headerLayout->addWidget(title_, 1);
    headerLayout->addWidget(toolbarArea_);

    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addLayout(body_, 1);
}

void DetailColumn::setBanner(QWidget* banner) {
    // The banner, when there is one, is the body's first item; the screen the last.
    if (body_->count() > 0 && body_->itemAt(0)->widget() != screen_) {
        QWidget* old = body_->itemAt(0)->widget();
        body_->removeWidget(old);
        old->deleteLater();
    }
    if (banner) {
        body_->insertWidget(0, banner);
        banner->show();
    }
}

void DetailColumn::showScreen(Screen* screen) {
    if (Screen* old = screen_) {
        body_->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    screen_ = screen;
    if (!screen) return;
    screen->setObjectName(screen->objectName().isEmpty() ? QStringLiteral("detail.screen")
                                                         : screen->objectName());
    body_->addWidget(screen, 1);
    screen->show();
}

void DetailColumn::setTitle(const QString& title) { title_->setText(title); }

void DetailColumn::setToolbar(const QList<QAction*>& actions) {
    while (QLayoutItem* item = toolbar_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (QAction* action : actions) {
        auto* button = new QToolButton;
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        // A screen's action goes with the screen; so does its button.
        connect(action, &QObject::destroyed, button, &QObject::deleteLater);
        toolbar_->addWidget(button);
    }
}

}  // namespace sorvane::ui
