#include "ui/design/PlainToolTip.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QWidget>

#include "ui/design/LineBreaks.h"

namespace sorvane::ui {
namespace {

// About fifty letters: a sentence reads as a short paragraph.
constexpr qreal kToolTipLetters = 50;

bool isToolTipPath(const QString& text) {
    return text.startsWith(QLatin1Char('/')) || text.startsWith(QLatin1String("~/"));
}

// The widest line a tooltip on `screen` shows whole: the screen's width less the tooltip's
// margins, and a letter to spare.
qreal toolTipLineLimit(const QScreen* screen, const QFontMetricsF& metrics) {
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return metrics.averageCharWidth() * kToolTipLetters;
    const int margin = 1 + QApplication::style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth);
    return screen->availableGeometry().width() - 2 * margin - metrics.averageCharWidth();
}

// `path` in lines no wider than `width`: as many whole parts, each with its "/", on a line as fit;
// only a part wider than a line on its own is broken inside.
QStringList toolTipPathLines(const QString& path, const QFont& font, qreal width) {
    const QFontMetricsF metrics(font);
    QStringList lines;
    QString line;
    for (qsizetype start = 0; start < path.size();) {
        const qsizetype slash = path.indexOf(QLatin1Char('/'), start);
        const qsizetype end = slash < 0 ? path.size() : slash + 1;
        const QString part = path.mid(start, end - start);
        start = end;
        if (metrics.horizontalAdvance(line + part) <= width) {
            line += part;
            continue;
        }
        if (!line.isEmpty()) lines.append(line);
        line = part;
        if (metrics.horizontalAdvance(part) > width) {
            QStringList pieces = breakLines(part, font, width);
            if (pieces.isEmpty()) continue;
            line = pieces.takeLast();
            lines.append(pieces);
        }
    }
    if (!line.isEmpty()) lines.append(line);
    return lines;
}

}  // namespace

QString plainToolTip(const QString& text, const QScreen* screen) {
    if (text.isEmpty()) return {};
    const QFont font = QToolTip::font();
    const QFontMetricsF metrics(font);
    const QStringList lines =
        isToolTipPath(text)
            ? toolTipPathLines(text, font, toolTipLineLimit(screen, metrics))
            : breakLines(text, font, metrics.averageCharWidth() * kToolTipLetters, kNameSeparators);
    // Preformatted, so the toolkit keeps these lines: it wraps a tooltip it reads as markup again
    // itself, into a column it balances against the height, as narrow as a dozen letters, and cuts
    // a path anywhere.
    return QStringLiteral("<p style=\"white-space:pre\">") +
           lines.join(QLatin1Char('\n')).toHtmlEscaped() + QStringLiteral("</p>");
}

void setPlainToolTip(QWidget& widget, const QString& text) {
    widget.setToolTip(plainToolTip(text, widget.screen()));
    widget.setAccessibleDescription(text);
}

}  // namespace sorvane::ui
