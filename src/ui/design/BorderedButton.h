#pragma once

#include <QPointer>
#include <QPushButton>
#include <optional>

class QPainter;

#include "ui/design/ActivityIndicator.h"
#include "ui/design/Symbol.h"

namespace sorvane::ui {

// The bordered push button at a control size: a rounded, padded rectangle in the control fill
// with a hairline border, its label in the primary label colour, optionally led by a symbol in
// the same colour. A destructive button draws its label in the destructive label colour. A tinted
// button takes its fill, border and label from its tint instead. The default button, and one
// reached with the keyboard, is ringed in the accent colour. Darker while held down, faded when
// disabled. While busy, an activity indicator takes the place of the symbol and the label; the
// button keeps its size and its accessible name.
// The bezel of a bordered control in `rect`: the control fill with a hairline border, darker while
// `down`, ringed in the accent colour when `ringed` (the default button, or keyboard focus).
void paintBorderedBezel(QPainter& painter, const QRectF& rect, qreal cornerRadius,
                        const QPalette& palette, bool down, bool ringed);

class BorderedButton : public QPushButton {
    Q_OBJECT

public:
    explicit BorderedButton(const QString& text, ControlSize size = ControlSize::regular,
                            QWidget* parent = nullptr);

    void setSymbol(std::optional<Symbol> symbol);
    void setDestructive(bool destructive);
    bool isDestructive() const { return destructive_; }
    // A colour that fills, borders and labels the button faintly (a small "Set up" in orange);
    // none returns to the plain look.
    void setTint(std::optional<QColor> tint);
    void setBusy(bool busy);
    bool isBusy() const { return busy_; }
    // The colour the label is drawn in.
    QColor inkColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    qreal symbolSide() const;

    ControlSize size_;
    std::optional<Symbol> symbol_;
    bool destructive_ = false;
    std::optional<QColor> tint_;
    bool busy_ = false;
    QPointer<ActivityIndicator> indicator_;
};

}  // namespace sorvane::ui
