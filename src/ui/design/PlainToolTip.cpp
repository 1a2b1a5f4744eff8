#include "ui/design/PlainToolTip.h"

#include <QTextDocument>
#include <QWidget>

namespace sorvane::ui {

QString plainToolTip(const QString& text) {
    // One line, as a tooltip of plain text would be.
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap);
}

void setPlainToolTip(QWidget& widget, const QString& text) {
    widget.setToolTip(plainToolTip(text));
    widget.setAccessibleDescription(text);
}

}  // namespace sorvane::ui
