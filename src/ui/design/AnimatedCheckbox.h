#pragma once

#include <QCheckBox>
#include <QColor>
#include <QMargins>

#include "ui/design/Metrics.h"

namespace sorvane::ui {

// The look of list check boxes: `tint` is the colour of the box when on.
struct AnimatedCheckboxStyle {
    QColor tint;
};

// Paints the 15-unit box (on: filled with the tint and a white check mark; off: a nearly empty
// box with a faint border) into `box`, with `label` the palette's primary label colour. Also used
// by list delegates.
void paintCheckboxBox(QPainter& painter, const QRectF& box, bool on, const QColor& tint,
                      const QColor& label, const CheckboxMetrics& m = kCheckbox);

// A check box drawn as the box followed by its label. The whole row, the gap between box and
// label included, takes the click; it remains a platform check box for assistive technologies.
// Its widget reaches `kCheckbox.ringRoom` beyond its layout frame on every side, room for the
// focus ring round the box: under the design style, layouts place the frame only (as
// OverflowFrame's).
class AnimatedCheckbox : public QCheckBox {
    Q_OBJECT

public:
    AnimatedCheckbox(const QString& text, const AnimatedCheckboxStyle& style,
                     QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    AnimatedCheckboxStyle style_;
};

}  // namespace sorvane::ui
