#include "ui/kit/ScrollingPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/design/Theme.h"

namespace sorvane::ui {

ScrollingPage::ScrollingPage(int maxWidth, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);

    auto* canvas = new QWidget;
    canvas->setBackgroundRole(QPalette::Window);
    auto* centring = new QHBoxLayout(canvas);
    centring->setContentsMargins(0, 0, 0, 0);
    centring->setSpacing(0);
    auto* columnWidget = new QWidget;
    columnWidget->setMaximumWidth(maxWidth);
    column_ = new QVBoxLayout(columnWidget);
    column_->setContentsMargins(kPage.margin, kPage.margin, kPage.margin, kPage.margin);
    column_->setSpacing(kPage.spacing);
    column_->addStretch(1);
    centring->addStretch(0);
    centring->addWidget(columnWidget, 1);
    centring->addStretch(0);
    setWidget(canvas);
}

void ScrollingPage::addBlock(QWidget* block) { column_->insertWidget(column_->count() - 1, block); }

void ScrollingPage::insertBlock(int index, QWidget* block) { column_->insertWidget(index, block); }

}  // namespace sorvane::ui
