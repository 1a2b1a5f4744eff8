#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "ui/design/Appearance.h"
#include "ui/design/FrameRequester.h"
#include "ui/design/Metrics.h"

namespace sorvane::ui {

// How the medal looks: its scale about its centre and its opacity.
struct MedalAppearance {
    qreal scale;
    qreal opacity;
};

// The medal `elapsed` seconds after it came into view (nullopt: not yet): it grows from 0.92 and
// fades in on the smooth spring. Under reduce motion it is at full size at once.
MedalAppearance medalAppearance(std::optional<double> elapsed, bool reduceMotion,
                                const MedalMetrics& m = kMedal);

// A check-mark medal in a tint that pops in when it comes into view: a faint disc, a ring and the
// check mark, `size` units across.
class SuccessMedal : public QWidget {
    Q_OBJECT

public:
    SuccessMedal(const QColor& tint, qreal size, QWidget* parent = nullptr);

    MedalAppearance appearance() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor tint_;
    qreal size_;
    FrameRequester frames_;
    Appearance appearance_;
};

}  // namespace sorvane::ui
