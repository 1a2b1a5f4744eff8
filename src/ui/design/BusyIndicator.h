#pragma once

#include <QProgressBar>

#include "ui/design/FrameRequester.h"
#include "ui/design/Metrics.h"
#include "ui/design/ShowTime.h"

namespace sorvane::ui {

// Where an indeterminate activity indicator stands `elapsed` seconds after it came into view
// (nullopt: not shown, or reduce motion on): the turn of the spinner's brightest spoke (0…1), and
// the sliding segment's left edge as a fraction of the bar's width from -segmentFraction to 1.
struct ActivityPhase {
    double turn;
    double segmentStart;
};
ActivityPhase activityPhase(std::optional<double> elapsed,
                            const BusyIndicatorMetrics& m = kBusyIndicator);

// An indeterminate progress indicator: a spinner (a ring of spokes whose brightest one turns) or
// a bar (a faint track with a sliding segment), painted on the window's animation clock while it
// is shown; under reduce motion it stands still. It stays a progress bar without a range for
// assistive technology.
class BusyIndicator : public QProgressBar {
    Q_OBJECT

public:
    enum class Kind { spinner, bar };

    explicit BusyIndicator(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    ActivityPhase phase() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    FrameRequester frames_;
    ShowTime showTime_;
};

}  // namespace sorvane::ui
