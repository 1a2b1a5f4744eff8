#include "ui/design/ToneLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "ui/design/LineBreaks.h"
#include "ui/design/Palette.h"
#include "ui/design/PlainToolTip.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {
namespace {

// A label marked as a heading reads as one; its text is its name, as a label's is.
class HeadingAccessible final : public QAccessibleWidget {
public:
    explicit HeadingAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Heading) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

void installHeadingFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& className, QObject* object) -> QAccessibleInterface* {
                if (className != QLatin1String(ToneLabel::staticMetaObject.className())) {
                    return nullptr;
                }
                auto* label = static_cast<ToneLabel*>(object);
                // Any other label is left to the toolkit's own interface.
                return label->isHeading() ? new HeadingAccessible(label) : nullptr;
            });
        return true;
    }();
    (void)installed;
}

}  // namespace

QColor toneColor(LabelTone tone, const QPalette& palette) {
    switch (tone) {
        case LabelTone::primary:
            return schemeColors(colorScheme(palette)).label;
        case LabelTone::secondary:
            return SystemColors::secondaryLabel(palette);
        case LabelTone::tertiary:
            return SystemColors::tertiaryLabel(palette);
    }
    return SystemColors::label(palette);
}

ToneLabel::ToneLabel(LabelTone tone, const QString& text, QWidget* parent)
    : QLabel(parent), tone_(tone) {
    setTextFormat(Qt::PlainText);
    // Drawn in its own colour also inside a button, whose children would take the button text's.
    setForegroundRole(QPalette::WindowText);
    setText(text);
    applyTone();
    leading_ = alignment();
    alignLeading();
}

ToneLabel::ToneLabel(const QString& text, const QFont& font, LabelTone tone, QWidget* parent)
    : ToneLabel(tone, text, parent) {
    setFont(font);
    setContentsMargins(0, 0, 0, 0);
}

void ToneLabel::setText(const QString& text, std::vector<InsertedValue> values) {
    values_ = std::move(values);
    valuesText_ = text;
    // The same text with other values is laid out again.
    forgetLines();
    QLabel::setText(text);
    updateGeometry();
    update();
}

void ToneLabel::setTone(LabelTone tone) {
    tone_ = tone;
    color_.reset();
    applyTone();
}

void ToneLabel::setColor(std::optional<QColor> color) {
    color_ = std::move(color);
    applyTone();
}

void ToneLabel::setElideMode(Qt::TextElideMode mode) {
    elide_ = mode;
    forgetLines();
    if (mode != Qt::ElideNone) {
        maximumLines_ = 0;
        setWordWrap(false);
    }
    updateGeometry();
    update();
}

void ToneLabel::setWrapping(bool wrap) {
    if (wrap) elide_ = Qt::ElideNone;
    forgetLines();
    setWordWrap(wrap);
    updateGeometry();
    update();
}

void ToneLabel::setMaximumLines(int lines) {
    maximumLines_ = std::max(lines, 0);
    setWrapping(true);
}

void ToneLabel::setBreaksAfter(const QString& characters) {
    breaksAfter_ = characters;
    forgetLines();
    updateGeometry();
    update();
}

void ToneLabel::setSelectable(bool selectable) {
    setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                       : Qt::NoTextInteraction);
    setCursor(selectable ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void ToneLabel::setTextOrder(TextOrder order) {
    order_ = order;
    update();
}

void ToneLabel::setHeading(bool heading) {
    installHeadingFactory();
    heading_ = heading;
}

bool ToneLabel::laysOutLines() const {
    return wordWrap() && (maximumLines_ > 0 || !breaksAfter_.isEmpty() || !values().empty() ||
                          breaksByOwnRules(text()));
}

const std::vector<InsertedValue>& ToneLabel::values() const {
    static const std::vector<InsertedValue> none;
    return valuesText_ == text() ? values_ : none;
}

QString ToneLabel::drawnText() const {
    return values().empty() ? text() : drawnWithValues(text(), values());
}

void ToneLabel::forgetLines() const {
    linesAtWidths_.clear();
    oneLineWidth_.reset();
}

void ToneLabel::keepLinesCurrent() const {
    // The text, its font and the wrapping are set on the label from outside (QLabel's own
    // setters): what was laid out under others is forgotten here.
    if (linesText_ == text() && linesFont_ == font() && linesWrapped_ == wordWrap()) return;
    forgetLines();
    linesText_ = text();
    linesFont_ = font();
    linesWrapped_ = wordWrap();
}

QStringList ToneLabel::visibleLines(int width) const {
    QStringList lines = drawnLines(width);
    if (!values().empty()) {
        for (QString& line : lines) line = withoutDrawingMarks(line);
    }
    return lines;
}

QStringList ToneLabel::drawnLines(int width) const {
    if (!wordWrap() && elide_ == Qt::ElideNone) return {drawnText()};
    return linesAt(width).lines;
}

ToneLabel::LinesAtWidth ToneLabel::linesAt(int width) const {
    keepLinesCurrent();
    for (const LinesAtWidth& kept : linesAtWidths_) {
        if (kept.width == width) return kept;
    }
    LinesAtWidth laidOut{
        width,
        wordWrap() ? breakLines(drawnText(), font(), width, breaksAfter_, maximumLines_)
                   : QStringList{QFontMetricsF(font()).elidedText(drawnText(), elide_, width)},
        {}};
    for (const QString& line : std::as_const(laidOut.lines)) {
        laidOut.extents.push_back(lineExtent(withoutDrawingMarks(line), font()));
    }
    // A handful covers a layout's questions (its width, its minimum, a grid's candidates).
    constexpr qsizetype kKeptWidths = 6;
    if (linesAtWidths_.size() == kKeptWidths) linesAtWidths_.removeFirst();
    linesAtWidths_.append(laidOut);
    return laidOut;
}

qreal ToneLabel::linesHeight(const std::vector<LineExtent>& lines) const {
    // Lines follow each other at the font's leading, as the toolkit's own wrapped text does.
    const qreal leading = QFontMetricsF(font()).leading();
    qreal height = lines.empty() ? QFontMetricsF(font()).height() : -leading;
    for (const LineExtent& line : lines) height += leading + line.ascent + line.descent;
    return height;
}

QString ToneLabel::shownText() const {
    return visibleLines(contentsRect().width()).join(QLatin1Char('\n'));
}

namespace {
// `text` without its white space: what lines keep of it (they drop only the spaces at breaks).
QString lettersOf(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (!c.isSpace()) kept += c;
    }
    return kept;
}
}  // namespace

bool ToneLabel::isCut() const {
    if (elide_ == Qt::ElideNone && maximumLines_ == 0) return false;
    // Anything else missing from the lines was cut, at the end, in the middle or at the start.
    return lettersOf(visibleLines(contentsRect().width()).join(QString())) != lettersOf(text());
}

Qt::LayoutDirection ToneLabel::paragraphDirection(QStringView paragraph, qsizetype start) const {
    Qt::LayoutDirection otherwise = layoutDirection();
    if (order_ == TextOrder::leftToRight) otherwise = Qt::LeftToRight;
    if (order_ == TextOrder::firstStrong)
        otherwise = paragraph.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    if (values().empty()) return otherwise;
    // The values inside this paragraph, counted from its start.
    std::vector<InsertedValue> inside;
    const auto end = static_cast<size_t>(start + paragraph.size());
    for (const InsertedValue& value : values()) {
        const size_t from = std::max(value.start, static_cast<size_t>(start));
        const size_t to = std::min(value.start + value.length, end);
        if (from < to)
            inside.push_back({from - static_cast<size_t>(start), to - from, value.order});
    }
    return ownDirection(paragraph, inside, otherwise);
}

std::vector<Qt::LayoutDirection> ToneLabel::paragraphDirections(const QStringList& lines) const {
    // Each line belongs to the paragraph its first letter comes from, counted through the text.
    std::vector<qsizetype> ends;
    std::vector<Qt::LayoutDirection> directions;
    qsizetype letters = 0;
    qsizetype start = 0;
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        letters += lettersOf(paragraph).size();
        ends.push_back(letters);
        directions.push_back(paragraphDirection(paragraph, start));
        start += paragraph.size() + 1;
    }
    std::vector<Qt::LayoutDirection> result;
    result.reserve(static_cast<size_t>(lines.size()));
    qsizetype seen = 0;
    size_t paragraph = 0;
    for (const QString& line : lines) {
        while (paragraph + 1 < ends.size() && seen >= ends[paragraph]) ++paragraph;
        result.push_back(directions[paragraph]);
        seen += lettersOf(withoutDrawingMarks(line)).size();
    }
    return result;
}

bool ToneLabel::hasHeightForWidth() const { return laysOutLines() || QLabel::hasHeightForWidth(); }

int ToneLabel::heightForWidth(int width) const {
    // A layout asks at the width it could give; a label held narrower wraps at its own width.
    width = std::clamp(width, minimumWidth(), maximumWidth());
    if (!laysOutLines()) return QLabel::heightForWidth(width);
    const QMargins margins = contentsMargins();
    const LinesAtWidth laidOut = linesAt(width - margins.left() - margins.right());
    return static_cast<int>(std::ceil(linesHeight(laidOut.extents))) + margins.top() +
           margins.bottom();
}

QSize ToneLabel::sizeHint() const {
    if (!laysOutLines()) return QLabel::sizeHint();
    // As wide as the text on one line; a layout gives less and asks for the height.
    const QMargins margins = contentsMargins();
    keepLinesCurrent();
    if (!oneLineWidth_) oneLineWidth_ = QFontMetricsF(font()).horizontalAdvance(text());
    const int width =
        static_cast<int>(std::ceil(*oneLineWidth_)) + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

QSize ToneLabel::minimumSizeHint() const {
    if (elide_ == Qt::ElideNone && !laysOutLines()) return QLabel::minimumSizeHint();
    // A few letters' room: whatever is narrower is cut.
    const QFontMetricsF metrics(font());
    const QMargins margins = contentsMargins();
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(QChar(0x2026)) * 3)) +
                margins.left() + margins.right(),
            static_cast<int>(std::ceil(metrics.height())) + margins.top() + margins.bottom()};
}

void ToneLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A new appearance arrives as a new palette: the tone's colour is looked up again.
    if (event->type() == QEvent::PaletteChange) applyTone();
    if (event->type() == QEvent::FontChange) updateToolTip();
    if (event->type() == QEvent::LayoutDirectionChange) alignLeading();
}

void ToneLabel::alignLeading() {
    if (alignment() != leading_) return;
    // Absolute, or the label would align the text by the direction of its first letter.
    leading_ = leadingAlignment(layoutDirection()) | (alignment() & Qt::AlignVertical_Mask);
    setAlignment(leading_);
}

void ToneLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    updateToolTip();
}

void ToneLabel::updateToolTip() {
    if (elide_ == Qt::ElideNone && maximumLines_ == 0) return;
    // Whatever was cut stays reachable; a tooltip set from outside is kept.
    if (!toolTip().isEmpty() && toolTip() != ownToolTip_) return;
    const bool cut = isCut();
    // Outside text (a path, a name) is shown as it is, never read as markup.
    ownToolTip_ = plainToolTip(cut ? text() : QString(), screen());
    if (toolTip() != ownToolTip_) setPlainToolTip(*this, cut ? text() : QString());
}

void ToneLabel::paintEvent(QPaintEvent* event) {
    if (elide_ == Qt::ElideNone && !laysOutLines() && order_ == TextOrder::natural &&
        values().empty()) {
        QLabel::paintEvent(event);
        return;
    }
    updateToolTip();
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect area = contentsRect();
    if (!wordWrap()) {
        const QString line = drawnLines(area.width()).front();
        style()->drawItemText(&painter, area, static_cast<int>(alignment()) | Qt::TextSingleLine,
                              palette(), isEnabled(),
                              values().empty()
                                  ? drawnInOrder(line, order_)
                                  : drawnInDirection(line, paragraphDirection(text(), 0)),
                              foregroundRole());
        return;
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    const LinesAtWidth laidOut = linesAt(area.width());
    // A value wrapped onto the next line keeps its order there.
    const QStringList lines = values().empty() ? laidOut.lines : continuedIsolates(laidOut.lines);
    // The lines' top. A label with a line limit or extra break places draws them from its top,
    // beside what it belongs with (a card's title over its detail); any other, in a label taller
    // than they are, where its alignment puts them, by whole pixels, as the toolkit's own label.
    qreal top = area.top();
    const int room = area.height() - static_cast<int>(std::ceil(linesHeight(laidOut.extents)));
    if (room > 0 && maximumLines_ == 0 && breaksAfter_.isEmpty()) {
        if (alignment() & Qt::AlignVCenter) top += room / 2;
        if (alignment() & Qt::AlignBottom) top += room;
    }
    // In its own direction, a paragraph's every line keeps the direction of its first letter,
    // also a line it wrapped onto that begins with a letter of the other direction; one with
    // inserted values, that of its own words.
    const std::vector<Qt::LayoutDirection> directions =
        order_ == TextOrder::firstStrong || !values().empty() ? paragraphDirections(lines)
                                                              : std::vector<Qt::LayoutDirection>();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const LineExtent& extent = laidOut.extents[static_cast<size_t>(i)];
        qreal x = area.left();
        if (horizontal & Qt::AlignHCenter) {
            x += (area.width() - metrics.horizontalAdvance(line)) / 2;
        } else if (horizontal & Qt::AlignRight) {
            x += area.width() - metrics.horizontalAdvance(line);
        }
        painter.drawText(QPointF(x, top + extent.ascent),
                         directions.empty()
                             ? drawnInOrder(line, order_)
                             : drawnInDirection(line, directions[static_cast<size_t>(i)]));
        top += extent.ascent + extent.descent + metrics.leading();
    }
}

void ToneLabel::applyTone() {
    QPalette colors = palette();
    const QColor color = color_ ? *color_ : toneColor(tone_, colors);
    // Setting the colour is itself a palette change: stop once it is right.
    if (colors.color(QPalette::Active, QPalette::WindowText) == color &&
        colors.color(QPalette::Inactive, QPalette::WindowText) == color)
        return;
    colors.setColor(QPalette::Active, QPalette::WindowText, color);
    colors.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(colors);
}

ToneLabel* textLabel(const QString& text, qreal size, QFont::Weight weight, LabelTone tone) {
    return new ToneLabel(text, systemFont(size, weight), tone);
}

}  // namespace sorvane::ui
