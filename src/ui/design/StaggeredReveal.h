#pragma once

#include <QGraphicsEffect>

#include "ui/design/FrameRequester.h"
#include "ui/design/Metrics.h"
#include "ui/design/ShowTime.h"

namespace sorvane::ui {

// How a revealed element looks: its opacity and how far it sits below its place.
struct RevealLook {
    qreal opacity;
    qreal offset;
};

// The element at `index` of a group, `elapsed` seconds after it came into view: hidden and 6 units
// low until index × baseDelay, then fading in and rising over 0.28 s with ease-out. Under reduce
// motion it is in place and opaque from the start.
RevealLook revealLook(int index, double baseDelay, double elapsed, bool reduceMotion,
                      const RevealMetrics& m = kReveal);

// Fades a widget in and lets it rise into place each time it comes into view, after a delay set
// by its position in a group. Installed as the widget's graphics effect (the widget owns it); it
// does not move the widget, so layouts are unaffected, and it switches itself off once the
// element is in place.
class StaggeredReveal : public QGraphicsEffect {
    Q_OBJECT

public:
    // `m` gives the rise and the duration (a screen entering the window moves faster than the
    // elements of a group).
    static StaggeredReveal* apply(QWidget* target, int index, double baseDelay,
                                  const RevealMetrics& m = kReveal);

    // How the element looks now (hidden until it first comes into view).
    RevealLook look() const;

protected:
    void draw(QPainter* painter) override;
    QRectF boundingRectFor(const QRectF& rect) const override;

private:
    StaggeredReveal(QWidget* target, int index, double baseDelay, const RevealMetrics& m);
    bool isMoving() const;

    int index_;
    double baseDelay_;
    RevealMetrics metrics_;
    FrameRequester frames_;
    ShowTime showTime_;
};

}  // namespace sorvane::ui
