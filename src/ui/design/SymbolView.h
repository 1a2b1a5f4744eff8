#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <optional>

#include "ui/design/Symbol.h"
#include "ui/design/ToneLabel.h"

namespace sorvane::ui {

// A symbol on its own, `size` units square (the font size it stands in for), in a colour of the
// product palette or, without one, a label tone of the appearance (the secondary one unless
// set). `frameWidth` reserves a wider slot with the symbol centred in it (rows line their texts
// up this way). Decorative: assistive technology passes over it.
class SymbolView : public QWidget {
    Q_OBJECT

public:
    SymbolView(Symbol symbol, qreal size, std::optional<QColor> color = std::nullopt,
               QFont::Weight weight = QFont::Normal, QWidget* parent = nullptr);
    // In a label tone.
    SymbolView(Symbol symbol, qreal size, LabelTone tone, QFont::Weight weight = QFont::Normal,
               QWidget* parent = nullptr);

    void setSymbol(Symbol symbol);
    void setColor(std::optional<QColor> color);
    // The label tone drawn when no colour is set.
    void setTone(LabelTone tone);
    void setSymbolOpacity(qreal opacity);
    void setFrameWidth(int width);
    Symbol symbol() const { return symbol_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol symbol_;
    qreal size_;
    std::optional<QColor> color_;
    LabelTone tone_ = LabelTone::secondary;
    QFont::Weight weight_;
    qreal opacity_ = 1;
    int frameWidth_ = 0;
};

}  // namespace sorvane::ui
