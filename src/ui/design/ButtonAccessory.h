#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRectF>
#include <optional>

#include "ui/design/Metrics.h"
#include "ui/design/Symbol.h"

class QPainter;
class QWidget;

namespace sorvane::ui {

class ActivityIndicator;

// What a painted button shows before its label: nothing, a symbol, or (while busy) an activity
// indicator, with a small gap; the button centres the accessory and the label together. The
// indicator is a child widget of the button, made when first needed, so that it turns by itself.
class ButtonAccessory {
public:
    explicit ButtonAccessory(QWidget* button) : button_(button) {}

    void setSymbol(std::optional<Symbol> symbol) { symbol_ = symbol; }
    // `color` tints the indicator.
    void setBusy(bool busy, const QColor& color);
    bool isBusy() const { return busy_; }
    bool isEmpty() const { return !busy_ && !symbol_; }

    // The accessory's side for a label in `font`, and the width it adds with its gap.
    qreal side(const QFont& font, const ButtonAccessoryMetrics& m = kButtonAccessory) const;
    qreal width(const QFont& font, const ButtonAccessoryMetrics& m = kButtonAccessory) const;

    // Draws the label `text` in `font` and `color` with the accessory before it, the two centred
    // together in `area`.
    void paintWithLabel(QPainter& painter, const QRectF& area, const QString& text,
                        const QFont& font, const QColor& color,
                        const ButtonAccessoryMetrics& m = kButtonAccessory);

private:
    QWidget* button_;
    std::optional<Symbol> symbol_;
    bool busy_ = false;
    QPointer<ActivityIndicator> indicator_;
};

}  // namespace sorvane::ui
