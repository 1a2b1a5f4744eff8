#pragma once

#include <QColor>
#include <QLabel>
#include <optional>

namespace sorvane::ui {

// The label colours, which differ between light and dark appearance.
enum class LabelTone { primary, secondary, tertiary };

// A line or a paragraph of text in a label colour, kept right when the appearance changes, or in a
// fixed colour of the product palette. Text is always plain: nothing in it is read as markup,
// which matters for names and paths from outside the program.
//
// With an elide mode, the label stays on one line and cuts what does not fit (at the end, or in
// the middle for paths); text() stays whole, and the tooltip shows it when it is cut.
class ToneLabel : public QLabel {
    Q_OBJECT

public:
    explicit ToneLabel(LabelTone tone, const QString& text = {}, QWidget* parent = nullptr);
    ToneLabel(const QString& text, const QFont& font, LabelTone tone = LabelTone::primary,
              QWidget* parent = nullptr);

    void setTone(LabelTone tone);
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
    void applyTone();

    LabelTone tone_;
    std::optional<QColor> color_;
    Qt::TextElideMode elide_ = Qt::ElideNone;
};

// A plain-text label in the interface font at `size` (design units) and `weight`: in the primary
// label colour, or with a tone a ToneLabel in that tone's colour.
QLabel* textLabel(const QString& text, qreal size, QFont::Weight weight = QFont::Normal,
                  std::optional<LabelTone> tone = std::nullopt);

}  // namespace sorvane::ui
