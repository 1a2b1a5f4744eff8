#include "ui/design/LineBreaks.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>

namespace sorvane::ui {
namespace {

// Offers the line breaker a break after a separator, or forbids one between two letters of a
// name it keeps whole, by invisible marks that exist only in the laid-out copy: what is drawn and
// what is read is the text itself.
constexpr QChar kBreakMark(0x200B);
constexpr QChar kJoinMark(0x2060);

}  // namespace

QStringList breakLines(const QString& text, const QFont& font, qreal width, QStringView breaksAfter,
                       int maximumLines) {
    // A name that fits on a line of its own is kept whole there (the line breaker would break
    // it after a slash or a dot); only one wider than a line breaks, after its separators.
    const QFontMetricsF metrics(font);
    QString content;
    content.reserve(text.size());
    for (qsizetype start = 0; start < text.size();) {
        // A run of white space or a word, in turn.
        const bool space = text[start].isSpace();
        qsizetype end = start;
        while (end < text.size() && text[end].isSpace() == space) ++end;
        const QString part = text.mid(start, end - start);
        // A name is a word with separators; other words break as the line breaker has them.
        const bool name = !space && std::any_of(part.begin(), part.end(),
                                                [&](QChar c) { return breaksAfter.contains(c); });
        const bool breaksInside = name && metrics.horizontalAdvance(part) > width;
        for (qsizetype i = 0; i < part.size(); ++i) {
            content += part[i];
            if (breaksInside && breaksAfter.contains(part[i])) {
                content += kBreakMark;
            } else if (name && !breaksInside && i + 1 < part.size()) {
                content += kJoinMark;
            }
        }
        start = end;
    }
    // The layout takes a line break in the text as a paragraph separator.
    content.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(content, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const auto shown = [](QString part) {
        return part.remove(kBreakMark)
            .remove(kJoinMark)
            .replace(QChar::LineSeparator, QLatin1Char(' '))
            .trimmed();
    };
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() + 1 == maximumLines) {
            // The last line allowed takes the rest of the text, cut to fit.
            const QString rest = shown(content.mid(line.textStart())).simplified();
            lines.append(metrics.elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(shown(content.mid(line.textStart(), line.textLength())));
    }
    layout.endLayout();
    return lines;
}

qreal widestWord(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace()) ++end;
        if (end > start)
            widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, end - start)));
        start = end + 1;
    }
    return widest;
}

}  // namespace sorvane::ui
