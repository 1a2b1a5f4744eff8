#pragma once

#include <QColor>
#include <QProgressBar>
#include <optional>

#include "ui/design/FrameRequester.h"
#include "ui/design/Metrics.h"
#include "ui/design/ShowTime.h"

namespace sorvane::ui {

// Where the sliding segment's left edge stands, as a fraction of the bar's width from
// -segmentFraction to 1, `elapsed` seconds after the bar came into view (nullopt: not shown, or
// reduce motion on, where it rests in the middle).
double indeterminateSegmentStart(std::optional<double> elapsed,
                                 const IndeterminateBarMetrics& m = kIndeterminateBar);

// The indeterminate linear progress bar, for work whose total is unknown: a faint track with a
// segment in a tint sliding across it on the window's animation clock while it is shown, never a
// full bar that would read as done. Under reduce motion it stands still. It stays a progress bar
// without a range for assistive technology. (The spinner is ActivityIndicator.)
class IndeterminateBar : public QProgressBar {
    Q_OBJECT

public:
    // The segment is in `tint`, or in the secondary label colour when none is given.
    explicit IndeterminateBar(std::optional<QColor> tint = std::nullopt, QWidget* parent = nullptr);

    double segmentStart() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> tint_;
    FrameRequester frames_;
    ShowTime showTime_;
};

}  // namespace sorvane::ui
