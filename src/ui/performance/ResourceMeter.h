#pragma once

#include <QColor>
#include <QWidget>

#include "viewmodel/performance/LiveResourcesPresenter.h"

namespace sorvane::ui {

class LinearProgressBar;
class ToneLabel;

// One meter: the title and the figure's text on a line, the bar below, taking all the width it
// is given. The tint is fixed; the rest comes from the meter's presentation.
class ResourceMeter final : public QWidget {
    Q_OBJECT

public:
    // `name` prefixes the object names of the parts (name + ".title", ".detail", ".bar").
    ResourceMeter(const QString& name, const QColor& tint, QWidget* parent = nullptr);
    void setMeter(const MeterPresentation& meter);

private:
    ToneLabel* title_;
    ToneLabel* detail_;
    LinearProgressBar* bar_;
};

}  // namespace sorvane::ui
