#pragma once

#include <QIcon>
#include <QImage>
#include <optional>

#include "ui/design/AnimatedValue.h"
#include "ui/design/FrameRequester.h"
#include "ui/design/Metrics.h"
#include "ui/design/OverflowFrame.h"

namespace sorvane::ui {

// An application's icon in a square frame, optionally casting a shadow (which reaches beyond the
// frame without taking space), grown about its centre while the pointer is over it (on the snappy
// spring; never under reduce motion).
class ApplicationIcon final : public OverflowFrame {
    Q_OBJECT

public:
    ApplicationIcon(qreal side, qreal hoverScale, std::optional<ShadowMetrics> shadow,
                    QWidget* parent = nullptr);

    void setIcon(const QIcon& icon);
    // The scale it is drawn at now.
    double scale() const;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void hover(bool hovering);

    qreal side_;
    qreal hoverScale_;
    std::optional<ShadowMetrics> shadow_;
    QIcon icon_;
    QImage image_;
    QSize imagePixels_;
    AnimatedValue scale_{1};
    FrameRequester frames_;
};

}  // namespace sorvane::ui
