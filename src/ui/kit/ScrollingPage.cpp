#include "ui/kit/ScrollingPage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/design/Theme.h"

namespace sorvane::ui {

ScrollingPage::ScrollingPage(int maxWidth, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // The page is no Tab stop of its own: the keyboard reaches its controls, and the page keys
    // still scroll it from them.
    setFocusPolicy(Qt::NoFocus);
    // The content's height is worked out here (fitContent): the toolkit's own resizing does not
    // follow a height that depends on the width.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);

    canvas_ = new QWidget;
    canvas_->setBackgroundRole(QPalette::Window);
    auto* centring = new QHBoxLayout(canvas_);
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
    setWidget(canvas_);
    canvas_->installEventFilter(this);
}

bool ScrollingPage::eventFilter(QObject* watched, QEvent* event) {
    const bool relayout = watched == canvas_ && event->type() == QEvent::LayoutRequest;
    const bool handled = QScrollArea::eventFilter(watched, event);
    if (relayout) fitContent();
    return handled;
}

void ScrollingPage::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    fitContent();
}

void ScrollingPage::fitContent() {
    const int width = viewport()->width();
    const int needed = canvas_->hasHeightForWidth() ? canvas_->heightForWidth(width)
                                                    : canvas_->sizeHint().height();
    canvas_->resize(width, std::max(needed, viewport()->height()));
}

void ScrollingPage::addBlock(QWidget* block) { column_->insertWidget(column_->count() - 1, block); }

}  // namespace sorvane::ui
