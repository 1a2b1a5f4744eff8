#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "ui/design/FrameRequester.h"
#include "ui/design/Metrics.h"
#include "ui/design/ShowTime.h"

namespace sorvane::ui {

// How the medal looks: its scale about its centre and its opacity.
struct MedalLook {
    qreal scale;
    qreal opacity;
};

// The medal `elapsed` seconds after it came into view (nullopt: not yet): it grows from 0.92 and
// fades in on the smooth spring. Under reduce motion it is at full size at once.
MedalLook medalLook(std::optional<double> elapsed, bool reduceMotion,
                    const MedalMetrics& m = kMedal);

// A check-mark medal in a tint that pops in when it comes into view: a faint disc, a ring and the
// check mark, `size` units across.
class SuccessMedal : public QWidget {
    Q_OBJECT

public:
    SuccessMedal(const QColor& tint, qreal size, QWidget* parent = nullptr);

    MedalLook look() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor tint_;
    qreal size_;
    FrameRequester frames_;
    ShowTime showTime_;
};

}  // namespace sorvane::ui
