/*
 * A plain-text label whose colour comes from a label level or a fixed tint. The colour is worked
 * out again on every palette change and written into the label's own WindowText entry. With a line
 * limit, sizing and painting replace QLabel's: visibleLines lays out the text with optional extra
 * break points and elides the last line, and heightForWidth, sizeHint and paintEvent all rely on
 * it. Without a limit each override defers to QLabel. HeadingLabel adds an accessible interface
 * with the heading role.
 */
#include "ui/design/TextLabel.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

#include "ui/design/AccessibleInterface.h"
#include "ui/design/Palette.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {
namespace {

class HeadingAccessible final : public QAccessibleWidget {
public:
    explicit HeadingAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Heading) {}

    QString text(QAccessible::Text kind) const override {
        // With no accessible name set, the name falls back to the label's text; the cast holds
        // because the widget is a QLabel.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

}  // namespace

QColor labelColor(LabelColor color, const QPalette& palette) {
    switch (color) {
        case LabelColor::primary:
            // Primary comes from the scheme table rather than WindowText. applyColor writes its
            // result into WindowText, so reading it back would compound the opacity on each call.
            return schemeColors(colorScheme(palette)).label;
        case LabelColor::secondary:
            return SystemColors::secondaryLabel(palette);
        case LabelColor::tertiary:
            return SystemColors::tertiaryLabel(palette);
    }
    // Reached only for a value outside the enum.
    return SystemColors::label(palette);
}

TextLabel::TextLabel(const QString& text, const QFont& font, LabelColor color, QWidget* parent)
    : QLabel(parent), color_(color) {
    setTextFormat(Qt::PlainText);
    // Drawn in its own colour also inside a button, whose children would take the button text's.
    setForegroundRole(QPalette::WindowText);
    setFont(font);
    setText(text);
    applyColor();
}

void TextLabel::setLabelColor(LabelColor color) {
    color_ = color;
    applyColor();
}

void TextLabel::setTint(std::optional<QColor> tint) {
    tint_ = std::move(tint);
    applyColor();
}

void TextLabel::setTextOpacity(qreal opacity) {
    opacity_ = opacity;
    applyColor();
}

void TextLabel::setMaximumLines(int lines) {
    // A negative limit becomes 0. QLabel's own word wrap is on only when there is a limit.
    maximumLines_ = std::max(lines, 0);
    setWordWrap(maximumLines_ > 0);
    updateGeometry();
    update();
}

void TextLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A new appearance arrives as a new palette: the label colours are looked up again.
    if (event->type() == QEvent::PaletteChange) applyColor();
}

void TextLabel::applyColor() {
    QColor color = tint_ ? *tint_ : labelColor(color_, palette());
    color = withOpacity(color, opacity_);
    QPalette colors = palette();
    // This return stops a loop: setPalette raises a PaletteChange, which calls applyColor again
    // through changeEvent, and the second pass finds the colour already set.
    if (colors.color(QPalette::WindowText) == color) return;
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

void TextLabel::setBreaksAfter(const QString& characters) {
    breaksAfter_ = characters;
    updateGeometry();
    update();
}

QStringList TextLabel::visibleLines(int width) const {
    // The line breaker is offered a break after each of those characters by an invisible mark
    // that exists only here: what is drawn and what is read is the text itself.
    constexpr QChar kBreak(0x200B);
    QString content;
    for (QChar c : text()) {
        content += c;
        if (breaksAfter_.contains(c)) content += kBreak;
    }
    // Without a limit the whole text is one line, with the break marks removed.
    if (maximumLines_ == 0) return {content.remove(kBreak)};
    QTextLayout layout(content, font());
    QTextOption option;
    // Breaks at word boundaries, or anywhere when a single word is wider than the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Reached on the last allowed line; with a limit of 2 and one line already taken, this
        // line ends the layout.
        if (lines.size() + 1 == maximumLines_) {
            // The last line allowed takes the rest of the text, cut to fit.
            const QString rest = content.mid(line.textStart()).remove(kBreak).simplified();
            lines.append(QFontMetricsF(font()).elidedText(rest, Qt::ElideRight, width));
            break;
        }
        // Trimming drops the spaces left at a break, so they do not show at either end of a line.
        lines.append(content.mid(line.textStart(), line.textLength()).remove(kBreak).trimmed());
    }
    layout.endLayout();
    return lines;
}

bool TextLabel::hasHeightForWidth() const {
    return maximumLines_ > 0 || QLabel::hasHeightForWidth();
}

int TextLabel::heightForWidth(int width) const {
    if (maximumLines_ == 0) return QLabel::heightForWidth(width);
    const QFontMetricsF metrics(font());
    // At least one line, so an empty text still gets one line's height.
    const qsizetype lines = std::max<qsizetype>(visibleLines(width).size(), 1);
    // n lines take n line spacings minus the last leading: 2 lines at spacing 17 with leading 1
    // give 33.
    return static_cast<int>(std::ceil(lines * metrics.lineSpacing() - metrics.leading()));
}

QSize TextLabel::sizeHint() const {
    if (maximumLines_ == 0) return QLabel::sizeHint();
    // As wide as the text on one line; a layout gives less and asks for the height.
    const QFontMetricsF metrics(font());
    const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(text())));
    return {width, heightForWidth(width)};
}

QSize TextLabel::minimumSizeHint() const {
    if (maximumLines_ == 0) return QLabel::minimumSizeHint();
    const QFontMetricsF metrics(font());
    // Room for four ellipsis widths across and one line high.
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(QChar(0x2026)) * 4)),
            static_cast<int>(std::ceil(metrics.height()))};
}

void TextLabel::paintEvent(QPaintEvent* event) {
    if (maximumLines_ == 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    const QRect area = contentsRect();
    // The first baseline sits one ascent below the top of the contents.
    qreal y = area.top() + metrics.ascent();
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    for (const QString& line : visibleLines(area.width())) {
        qreal x = area.left();
        // Centre and right alignment shift each line by its own width; any other horizontal flag
        // leaves it at the left edge.
        if (horizontal & Qt::AlignHCenter)
            x += (area.width() - metrics.horizontalAdvance(line)) / 2;
        if (horizontal & Qt::AlignRight) x += area.width() - metrics.horizontalAdvance(line);
        painter.drawText(QPointF(x, y), line);
        y += metrics.lineSpacing();
    }
}

HeadingLabel::HeadingLabel(const QString& text, const QFont& font, QWidget* parent)
    : TextLabel(text, font, LabelColor::primary, parent) {
    installAccessibleInterface<HeadingLabel, HeadingAccessible>();
}

}  // namespace sorvane::ui
