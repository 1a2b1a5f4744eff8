#include "ui/design/LineBreaks.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace sorvane::ui {
namespace {

// Offers the line breaker a break after a separator, or forbids one between two letters of a
// name it keeps whole, by invisible marks that exist only in the laid-out copy: what is drawn and
// what is read is the text itself.
constexpr QChar kBreakMark(0x200B);
constexpr QChar kJoinMark(0x2060);

// A letter of Japanese or Chinese writing (kanji and hanzi, kana, bopomofo).
bool isIdeographic(char32_t c) {
    switch (QChar::script(c)) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Bopomofo:
            return true;
        default:
            return false;
    }
}

// The code point that starts at `i` of `text` (a kanji beyond the basic plane takes two units).
char32_t codePointAt(QStringView text, qsizetype i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    return text[i].unicode();
}

// Where each line of `content` starts when it is broken at `width` in `font`.
std::vector<qsizetype> lineStarts(const QString& content, const QFont& font, qreal width) {
    QTextLayout layout(content, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<qsizetype> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        starts.push_back(line.textStart());
    }
    layout.endLayout();
    return starts;
}

qsizetype lineEnd(const QString& content, const std::vector<qsizetype>& starts, size_t line) {
    return line + 1 < starts.size() ? starts[line + 1] : content.size();
}

// Whether `line` holds a single letter of Japanese or Chinese writing, with no more than the
// punctuation and marks that follow it ("ト", "い。").
bool isLoneLetter(QStringView line) {
    QString letters;
    for (QChar c : line) {
        if (!c.isSpace() && !c.isPunct() && c.category() != QChar::Other_Format) letters += c;
    }
    if (letters.isEmpty() || !isIdeographic(codePointAt(letters, 0))) return false;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, letters);
    return graphemes.toNextBoundary() == letters.size();
}

// Japanese and Chinese: the last line of a paragraph is never a letter alone ("アプリのアップデー /
// ト"); the break before it moves back to the one before, where that takes no line more.
void keepLastLettersTogether(QString& content, std::vector<qsizetype>& starts, const QFont& font,
                             qreal width) {
    for (size_t i = 1; i < starts.size(); ++i) {
        const qsizetype start = starts[i];
        const qsizetype end = lineEnd(content, starts, i);
        const bool endsParagraph =
            end == content.size() || content[end - 1] == QChar::LineSeparator;
        if (!endsParagraph || content[start - 1] == QChar::LineSeparator ||
            !isLoneLetter(QStringView(content).mid(start, end - start)))
            continue;
        QString joined = content;
        joined.insert(start, kJoinMark);
        std::vector<qsizetype> again = lineStarts(joined, font, width);
        if (again.size() != starts.size()) continue;
        content = std::move(joined);
        starts = std::move(again);
    }
}

}  // namespace

bool breaksByOwnRules(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isIdeographic(codePointAt(text, i))) return true;
    }
    return false;
}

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
    std::vector<qsizetype> starts = lineStarts(content, font, width);
    keepLastLettersTogether(content, starts, font, width);
    const auto shown = [](QString part) {
        return part.remove(kBreakMark)
            .remove(kJoinMark)
            .replace(QChar::LineSeparator, QLatin1Char(' '))
            .trimmed();
    };
    QStringList lines;
    for (size_t i = 0; i < starts.size(); ++i) {
        if (static_cast<int>(i) + 1 == maximumLines) {
            // The last line allowed takes the rest of the text, cut to fit.
            const QString rest = shown(content.mid(starts[i])).simplified();
            lines.append(metrics.elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(shown(content.mid(starts[i], lineEnd(content, starts, i) - starts[i])));
    }
    return lines;
}

LineExtent lineExtent(const QString& line, const QFont& font) {
    // The layout measures with the fonts the line is drawn in (the font's own metrics answer for
    // the font alone).
    QTextLayout layout(line, font);
    layout.beginLayout();
    const QTextLine laidOut = layout.createLine();
    layout.endLayout();
    const QFontMetricsF metrics(font);
    return {std::max(metrics.ascent(), laidOut.ascent()),
            std::max(metrics.descent(), laidOut.descent())};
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
