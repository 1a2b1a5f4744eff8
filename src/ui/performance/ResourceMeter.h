#pragma once

#include <QColor>
#include <QProgressBar>
#include <QWidget>

#include "viewmodel/performance/LiveResourcesPresenter.h"

class QLabel;

namespace sorvane::ui {

// A thin capsule bar filled in a tint to the share given, over a faint track. It stays a
// progress bar for assistive technology (its value is the share in thousandths).
class MeterBar final : public QProgressBar {
    Q_OBJECT

public:
    MeterBar(const QColor& tint, QWidget* parent = nullptr);
    // The fill, 0 to 1.
    void setFill(double fill);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor tint_;
    double fill_ = 0;
};

// One meter: the title and the figure's text on a line, the bar below, taking all the width it
// is given. The tint is fixed; the rest comes from the meter's presentation.
class ResourceMeter final : public QWidget {
    Q_OBJECT

public:
    // `name` prefixes the object names of the parts (name + ".title", ".detail", ".bar").
    ResourceMeter(const QString& name, const QColor& tint, QWidget* parent = nullptr);
    void setMeter(const MeterPresentation& meter);

private:
    QLabel* title_;
    QLabel* detail_;
    MeterBar* bar_;
};

}  // namespace sorvane::ui
