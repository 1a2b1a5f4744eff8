#pragma once

#include <QGraphicsEffect>
#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include "ui/design/Easing.h"
#include "ui/design/FrameRequester.h"

namespace sorvane::ui {

// How a widget looks part way through an insertion or removal: its opacity, how far it is moved
// from its place, and its scale about its centre. The plain look is {1, (0, 0), 1}.
struct TransitionLook {
    qreal opacity = 1;
    QPointF offset{};
    qreal scale = 1;
    friend bool operator==(const TransitionLook&, const TransitionLook&) = default;
};

// The look `progress` of the way from `from` to `to` (a spring's progress may pass 1; the opacity
// stays within 0…1).
TransitionLook mixLooks(const TransitionLook& from, const TransitionLook& to, double progress);

// A widget's entrance: it starts looking like `from` and reaches its plain look over `timing`,
// from now on the animation clock; then the effect switches itself off, so the widget paints as
// if it had none. Installed as the widget's graphics effect (replacing any other); it does not
// move the widget, so layouts are unaffected.
class EnterTransition : public QGraphicsEffect {
    Q_OBJECT

public:
    static EnterTransition* play(QWidget* target, const TransitionLook& from, const Timing& timing);

    TransitionLook look() const;

protected:
    void draw(QPainter* painter) override;
    QRectF boundingRectFor(const QRectF& rect) const override;

private:
    EnterTransition(QWidget* target, const TransitionLook& from, const Timing& timing);
    bool isMoving(double now) const;

    TransitionLook from_;
    Timing timing_;
    double start_;
    FrameRequester frames_;
};

// A widget's removal: the widget is drawn once into an image (what it paints, without a window
// background, so what lies beneath shows through) and hidden, and the image goes from the plain
// look to `to` over `timing` in the widget's place, above its siblings, then deletes
// itself. The caller may delete the widget at once. Returns the leaving image.
QWidget* playExit(QWidget* widget, const TransitionLook& to, const Timing& timing);

// Paints `pixmap` into `rect`'s place with `look` (moved, scaled about the centre, faded).
void paintWithLook(QPainter& painter, const QPixmap& pixmap, const QRectF& rect,
                   const TransitionLook& look);

}  // namespace sorvane::ui
