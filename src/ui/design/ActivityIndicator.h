#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "ui/design/FrameRequester.h"
#include "ui/design/Metrics.h"
#include "ui/design/ShowTime.h"

namespace sorvane::ui {

// The platform's control sizes (an indicator is as large at the large size as at the regular one).
enum class ControlSize { small, regular, large };

// The spoke that is brightest `elapsed` seconds after the indicator appeared (0 when it has not,
// or when it stands still), one of m.spokes, turning clockwise once per period.
int activitySpoke(std::optional<double> elapsed,
                  const ActivityIndicatorMetrics& m = kActivityIndicator);

// Paints the indicator centred in `rect` (as large as its shorter side): spokes in `color`,
// fading behind the brightest one.
void paintActivityIndicator(QPainter& painter, const QRectF& rect, const QColor& color,
                            int brightestSpoke,
                            const ActivityIndicatorMetrics& m = kActivityIndicator);

// The platform's indeterminate progress indicator: it turns while shown, and stands still under
// reduce motion. The colour is the secondary label colour unless one is given. To assistive
// technology it is a busy progress bar named by its accessible name.
class ActivityIndicator : public QWidget {
    Q_OBJECT

public:
    explicit ActivityIndicator(ControlSize size = ControlSize::small,
                               std::optional<QColor> color = std::nullopt,
                               QWidget* parent = nullptr);

    void setColor(std::optional<QColor> color);
    int brightestSpoke() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ControlSize size_;
    std::optional<QColor> color_;
    FrameRequester frames_;
    ShowTime showTime_;
};

}  // namespace sorvane::ui
