#include "ui/design/LineBreaks.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace sorvane::ui {
namespace {

// Offers the line breaker a break after a separator by an invisible mark that exists only in the
// laid-out copy: what is drawn and what is read is the text itself.
constexpr QChar kBreakMark(0x200B);

}  // namespace

QStringList breakLines(const QString& text, const QFont& font, qreal width, QStringView breaksAfter,
                       int maximumLines) {
    QString content;
    content.reserve(text.size());
    for (QChar c : text) {
        content += c;
        if (breaksAfter.contains(c)) content += kBreakMark;
    }
    // The layout takes a line break in the text as a paragraph separator.
    content.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(content, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const auto shown = [](QString part) {
        return part.remove(kBreakMark).replace(QChar::LineSeparator, QLatin1Char(' ')).trimmed();
    };
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() + 1 == maximumLines) {
            // The last line allowed takes the rest of the text, cut to fit.
            const QString rest = shown(content.mid(line.textStart())).simplified();
            lines.append(QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(shown(content.mid(line.textStart(), line.textLength())));
    }
    layout.endLayout();
    return lines;
}

}  // namespace sorvane::ui
