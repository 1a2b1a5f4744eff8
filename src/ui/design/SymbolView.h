#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <optional>

#include "ui/design/Symbol.h"

namespace sorvane::ui {

// A symbol on its own, `size` units square (the font size it stands in for), in a colour of the
// product palette or, without one, the secondary label colour of the appearance. `frameWidth`
// reserves a wider slot with the symbol centred in it (rows line their texts up this way).
class SymbolView : public QWidget {
    Q_OBJECT

public:
    SymbolView(Symbol symbol, qreal size, std::optional<QColor> color = std::nullopt,
               QFont::Weight weight = QFont::Normal, QWidget* parent = nullptr);

    void setSymbol(Symbol symbol);
    void setColor(std::optional<QColor> color);
    void setFrameWidth(int width);
    Symbol symbol() const { return symbol_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol symbol_;
    qreal size_;
    std::optional<QColor> color_;
    QFont::Weight weight_;
    int frameWidth_ = 0;
};

// A hairline in the separator colour: across the width (with an optional leading inset, so a
// list's rules can start at its text column), or down the height.
class Divider : public QWidget {
    Q_OBJECT

public:
    explicit Divider(Qt::Orientation orientation = Qt::Horizontal, int leadingInset = 0,
                     QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation orientation_;
    int inset_;
};

}  // namespace sorvane::ui
