#pragma once

#include <QColor>
#include <QProgressBar>

namespace sorvane::ui {

// The platform's determinate linear progress bar: a thin capsule filled in a tint to the share
// given, over a faint track, taking the width it is given. It stays a progress bar for assistive
// technology (its value is the share in thousandths).
class LinearProgressBar final : public QProgressBar {
    Q_OBJECT

public:
    explicit LinearProgressBar(const QColor& tint, QWidget* parent = nullptr);
    // The fill, 0 to 1 (clamped).
    void setFill(double fill);
    double fill() const { return fill_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor tint_;
    double fill_ = 0;
};

}  // namespace sorvane::ui
