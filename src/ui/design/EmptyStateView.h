#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "ui/design/FrameRequester.h"
#include "ui/design/Metrics.h"
#include "ui/design/ShowTime.h"
#include "ui/design/Symbol.h"

class QLabel;

namespace sorvane::ui {

class StaggeredReveal;

// How the badge looks: its scale about its centre and its vertical offset (negative is up).
struct BadgeLook {
    qreal scale;
    qreal offsetY;
};

// The badge `elapsed` seconds after the view came into view (nullopt: not yet): it pops from 0.8
// to full size on a bouncy spring and floats between 5 below and 5 above its place, one way every
// 2.4 s. Under reduce motion it rests at full size in its place.
BadgeLook emptyStateBadge(std::optional<double> elapsed, bool reduceMotion,
                          const EmptyStateMetrics& m = kEmptyState);

// The placeholder of a screen with nothing to show: a symbol in a tinted circle, a title, a short
// explanation and, when the screen gives both an action and its label, one prominent button. It
// fills the space it is given and centres its content; texts arrive translated.
class EmptyStateView : public QWidget {
    Q_OBJECT

public:
    // `tint` absent: the secondary label colour.
    EmptyStateView(const QString& title, Symbol systemImage, const QString& description,
                   std::function<void()> action = {},
                   std::optional<QString> actionLabel = std::nullopt,
                   std::optional<QColor> tint = std::nullopt, QWidget* parent = nullptr);

    // New texts or tint redraw the view without replaying its animation.
    void setTitle(const QString& title);
    void setDescription(const QString& description);
    void setTint(std::optional<QColor> tint);

    BadgeLook badgeLook() const;
    // The action button, or null when the view has none.
    QWidget* actionButton() const { return button_; }
    QList<StaggeredReveal*> reveals() const { return reveals_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QColor badgeColor() const;
    void colorDescription();

    Symbol systemImage_;
    std::optional<QColor> tint_;
    QWidget* badgePlace_;
    QLabel* title_;
    QLabel* description_;
    QWidget* button_ = nullptr;
    QList<StaggeredReveal*> reveals_;
    FrameRequester frames_;
    ShowTime showTime_;
};

}  // namespace sorvane::ui
