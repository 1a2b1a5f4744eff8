#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <optional>

#include "ui/design/Metrics.h"
#include "ui/design/Symbol.h"

namespace sorvane::ui {

// A borderless button that shows a symbol alone: in the secondary label colour or a tint,
// centred in a square frame (the hit area). Its name is both its tooltip and what assistive
// technology reads. Fainter while held down and when disabled (or, in the close button's style,
// on a capsule that answers the pointer); a row may show it faint (or not at all) until the
// pointer is over the row. Ringed while the keyboard focus is on it.
class IconButton : public QAbstractButton {
    Q_OBJECT

public:
    // `symbolSize` is the size of the font the symbol stands in for; the frame is a little larger
    // unless set.
    IconButton(Symbol symbol, const QString& name, qreal symbolSize,
               const IconButtonMetrics& style = kIconButton, QWidget* parent = nullptr);

    void setSymbol(Symbol symbol);
    Symbol symbol() const { return symbol_; }
    // The button's tooltip and accessible name.
    void setName(const QString& name);
    // A fixed colour in place of the secondary label colour; none returns to it.
    void setTint(std::optional<QColor> tint);
    void setWeight(QFont::Weight weight);
    void setFrameSide(int side);
    // The opacity the symbol is drawn at (1 by default).
    void setSymbolOpacity(qreal opacity);
    // The colour the symbol is drawn in now.
    QColor inkColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const IconButtonMetrics& style_;
    Symbol symbol_;
    qreal symbolSize_;
    int frameSide_ = 0;
    std::optional<QColor> tint_;
    QFont::Weight weight_ = QFont::Normal;
    qreal opacity_ = 1;
};

}  // namespace sorvane::ui
