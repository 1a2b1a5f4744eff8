#pragma once

#include <QAbstractButton>

#include "viewmodel/dashboard/DashboardPresenter.h"

namespace sorvane::ui {

class CardSurface;

// One card of the dashboard's tools grid: an icon tile, the whole title (wrapped where the column
// is narrow) over a short explanation of at most two lines, and a disclosure chevron on a flat
// card that takes the tool's tint while the pointer is over it. The whole card is one button
// (read as the tool's title).
//
// Object names, for tests: "dashboard.tool.<identifier>" with ".title" and ".detail".
class DashboardToolCard final : public QAbstractButton {
    Q_OBJECT

public:
    explicit DashboardToolCard(const ToolCardSpec& spec, QWidget* parent = nullptr);

    bool isHovering() const { return hovering_; }

protected:
    bool hitButton(const QPoint& pos) const override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setHovering(bool hovering);

    QColor tint_;
    CardSurface* card_;
    bool hovering_ = false;
};

}  // namespace sorvane::ui
