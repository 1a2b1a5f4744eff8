#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include <QWidget>
#include "ui/design/AnimatedValue.h"
#include "ui/design/FrameRequester.h"

namespace sorvane::ui {

// A ring chart of coloured slices drawn clockwise from twelve o'clock on a faint track. It grows
// in when it comes into view and dims every slice but the highlighted one. Labels and amounts are
// carried for the screen's own legend; the ring draws no text. The stroke stays inside the widget
// (a child cannot paint beyond its parent): to match a ring stroked on the circle of a frame F,
// give the widget F plus the line width.
class StorageDonut : public QWidget {
    Q_OBJECT

public:
    struct Segment {
        QString id;
        double value = 0;
        QColor color;
        QString label;
        QString display;
    };

    StorageDonut(std::vector<Segment> segments, qreal lineWidth, double gap,
                 QWidget* parent = nullptr);

    const std::vector<Segment>& segments() const { return segments_; }
    void setSegments(std::vector<Segment> segments);
    void setHighlightedID(std::optional<QString> id);
    const std::optional<QString>& highlightedID() const { return highlightedID_; }

    // The share of the ring drawn now (0…1) and each slice's opacity now.
    double reveal() const;
    std::vector<double> sliceOpacities() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double targetOpacity(const Segment& segment) const;
    void resetOpacities();
    bool isAnimating(double now) const;

    std::vector<Segment> segments_;
    qreal lineWidth_;
    double gap_;
    std::optional<QString> highlightedID_;
    AnimatedValue reveal_;
    std::vector<AnimatedValue> opacities_;
    FrameRequester frames_;
};

}  // namespace sorvane::ui
