#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include <QWidget>
#include "ui/design/FrameRequester.h"
#include "ui/design/ShowTime.h"

namespace sorvane::ui {

// A ring that shows scan progress: a faint track, an arc in the tint as long as the progress that
// spins once every 5 s while the gauge is shown (still under reduce motion), and the whole percent
// over a small caption in the middle. To assistive technologies it is one element: the caption as
// its name, "N percent" as its value. The stroke stays inside the widget: to match a ring stroked
// on the circle of a frame F, give the widget F plus the line width (10).
class ScanningGauge : public QWidget {
    Q_OBJECT

public:
    ScanningGauge(double progress, const QColor& tint, const QString& label,
                  QWidget* parent = nullptr);

    double progress() const { return progress_; }
    // The new value shows at once; a screen that wants it animated animates its own input.
    void setProgress(double progress);
    void setTint(const QColor& tint);
    const QString& label() const { return label_; }

    // The spin of the arc now, in degrees.
    double rotation() const;
    QString percentText() const;
    QString accessibleValue() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double progress_;
    QColor tint_;
    QString label_;
    FrameRequester frames_;
    ShowTime showTime_;
};

}  // namespace sorvane::ui
