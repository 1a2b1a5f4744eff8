#include "ui/design/PlainToolTip.h"

#include <QFontMetricsF>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include "ui/design/LineBreaks.h"

namespace sorvane::ui {
namespace {

// About fifty letters: a sentence reads as a short paragraph, and a path as a few whole parts.
constexpr qreal kToolTipLetters = 50;

}  // namespace

QString plainToolTip(const QString& text) {
    if (text.isEmpty()) return {};
    // Broken here, at spaces and after a name's separators, so that the toolkit never breaks it
    // itself: its own wrapping of a tooltip makes a narrow column and cuts a path anywhere.
    const QFont font = QToolTip::font();
    const QStringList lines = breakLines(
        text, font, QFontMetricsF(font).averageCharWidth() * kToolTipLetters, kNameSeparators);
    return Qt::convertFromPlainText(lines.join(QLatin1Char('\n')), Qt::WhiteSpaceNoWrap);
}

void setPlainToolTip(QWidget& widget, const QString& text) {
    widget.setToolTip(plainToolTip(text));
    widget.setAccessibleDescription(text);
}

}  // namespace sorvane::ui
