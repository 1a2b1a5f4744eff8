#pragma once

#include <QColor>
#include <QLabel>
#include <optional>

namespace sorvane::ui {

// The platform's label colours, which follow the appearance, as a choice of a text's colour.
enum class TextTone { primary, secondary, tertiary };

// A line or a paragraph of text in a font and a colour that keeps up with the appearance: a tone
// (resolved from the palette whenever it changes) or a fixed colour of the product palette. Text
// is always plain: nothing in it is read as markup, which matters for names and paths from
// outside the program.
//
// With an elide mode, the label stays on one line and cuts what does not fit (at the end, or in
// the middle for paths); text() stays whole, and so do the accessible name and the tooltip.
class TextLabel : public QLabel {
    Q_OBJECT

public:
    TextLabel(const QString& text, const QFont& font, TextTone tone = TextTone::primary,
              QWidget* parent = nullptr);

    void setTone(TextTone tone);
    // A fixed colour in place of the tone; none goes back to the tone.
    void setColor(std::optional<QColor> color);
    // One line, cut with an ellipsis where it does not fit (Qt::ElideNone: the label's own
    // behaviour).
    void setElideMode(Qt::TextElideMode mode);
    // Wraps onto as many lines as it needs.
    void setWrapping(bool wrap) { setWordWrap(wrap); }
    // The mouse and keyboard can select the text (to copy it).
    void setSelectable(bool selectable);

    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColor();

    TextTone tone_;
    std::optional<QColor> color_;
    Qt::TextElideMode elide_ = Qt::ElideNone;
    bool applying_ = false;
};

}  // namespace sorvane::ui
