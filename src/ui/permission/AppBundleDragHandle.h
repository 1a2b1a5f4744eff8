#pragma once

#include <QWidget>
#include <string>

#include "ui/design/AnimatedValue.h"
#include "ui/design/FrameRequester.h"
#include "ui/design/Metrics.h"

class QLabel;
class QMimeData;

namespace sorvane::ui {

// How the tile looks `progress` of the way from resting (0) to hovered (1): the faint fill grows,
// the dashed hairline border gives way to a solid blue one, the icon grows and its shadow deepens.
struct DragTileLook {
    qreal fillOpacity;
    // The dashed border fades out as the solid one fades in.
    qreal dashedBorderOpacity;
    qreal solidBorderOpacity;
    qreal solidBorderWidth;
    qreal iconScale;
    ShadowMetrics iconShadow;
};
DragTileLook dragTileLook(double progress);

// The application's own tile, which a person drags onto a list of applications (a settings
// list, a file manager): the application icon on a rounded tile over "Velvoro.app" and a hint.
// Hovering anywhere over it, margin included, lights the tile up; a drag carries the file URL of
// the running application's location, and nothing else.
//
// Object names: "permission.dragHandle", with ".tile", ".name" and ".hint".
class AppBundleDragHandle : public QWidget {
    Q_OBJECT

public:
    // `applicationPath`: where the running application lies (bytes).
    explicit AppBundleDragHandle(std::string applicationPath, QWidget* parent = nullptr);

    bool hovering() const { return hovering_; }
    // Between 0 (resting) and 1 (hovered) now.
    double hoverProgress() const;
    // What a drag carries; the caller owns it.
    QMimeData* dragPayload() const;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setHovering(bool hovering);

    std::string applicationPath_;
    bool hovering_ = false;
    AnimatedValue hover_;
    QWidget* tile_;
    FrameRequester frames_;
    QPoint pressedAt_;
    bool pressed_ = false;
};

}  // namespace sorvane::ui
