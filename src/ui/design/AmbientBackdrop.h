#pragma once

#include <QLinearGradient>
#include <QWidget>

#include "ui/design/Metrics.h"

namespace sorvane::ui {

// The band along the top edge: `color` at the top, fading to nothing over the band's height
// with no visible edge.
QLinearGradient backdropBand(const QColor& color, const BackdropMetrics& m = kBackdrop);

// The window's background: the window colour with a faint band along the top edge, darker in
// light appearance and lighter in dark, that fades out downwards. It reads the appearance from
// its palette; screens lay their content on it.
class AmbientBackdrop : public QWidget {
    Q_OBJECT

public:
    explicit AmbientBackdrop(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sorvane::ui
