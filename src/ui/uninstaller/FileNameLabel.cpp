/*
 * Paints a QLabel's text elided at the right to fit its contents rect, and lets the label shrink
 * to four ellipsis widths, or to its usual minimum if that is smaller.
 */
#include "ui/uninstaller/FileNameLabel.h"

#include <QPainter>
#include <QStyle>

namespace sorvane::ui {

QSize FileNameLabel::minimumSizeHint() const {
    QSize size = QLabel::minimumSizeHint();
    size.setWidth(std::min(size.width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) * 4));
    return size;
}

void FileNameLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                          shown, foregroundRole());
}

}  // namespace sorvane::ui
