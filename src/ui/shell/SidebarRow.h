#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "ui/design/Symbol.h"
#include "ui/kit/AccessibleControl.h"
#include "ui/shell/ShellMotion.h"

namespace sorvane::ui {

// How a sidebar row looks: its tile, name and badge.
struct SidebarRowLook {
    Symbol symbol;
    // The tile and selection colour; none for the secondary label colour.
    std::optional<QColor> tint;
    QString label;
    // The selected tile is vivid.
    bool emphasized = false;
};

// One navigation row of the sidebar, painted: a tile, the name and an optional badge, a tinted
// background with a bar at the leading edge while selected and a faint one while the pointer is
// over it. A click (or a press through assistive technology) runs `activated`; arrow keys while
// it holds the focus run `moved` with the key. It reads as a selectable list item named by its
// label.
class SidebarRow final : public QWidget, public AccessibleControl {
    Q_OBJECT

public:
    SidebarRow(const SidebarRowLook& look, std::function<void()> activated,
               std::function<void(int key)> moved, QWidget* parent = nullptr);

    // The selection's background and bar move in on a short spring, unless `animated` is false.
    void setSelected(bool selected, bool animated = true);
    bool isSelected() const { return selected_; }
    void setBadge(const std::optional<QString>& badge);
    const std::optional<QString>& badge() const { return badge_; }
    const SidebarRowLook& look() const { return look_; }
    // The label as drawn at the row's width, selected (in its heavier weight) or not: cut with an
    // ellipsis where it does not fit.
    QString shownLabel(bool selected) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QAccessible::Role accessibleRole() const override { return QAccessible::ListItem; }
    QString accessibleLabel() const override { return look_.label; }
    bool isAccessibleSelectable() const override { return true; }
    bool isAccessibleSelected() const override { return selected_; }
    void accessiblePress() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor tint() const;

    SidebarRowLook look_;
    std::function<void()> activated_;
    std::function<void(int)> moved_;
    std::optional<QString> badge_;
    bool selected_ = false;
    bool pressed_ = false;
    // 0 to 1: how far the selection's and the pointer's backgrounds are in.
    ValueMotion selection_;
    ValueMotion hover_;
};

// The label of a collapsible group: a tile, the name and the disclosure indicator. A click, Space
// or Return toggles the group, Right opens and Left closes it; Up and Down while it holds the
// focus run `moved` with the key. It reads as a toggle named by the group, checked while open.
class SidebarGroupHeader final : public QWidget, public AccessibleControl {
    Q_OBJECT

public:
    SidebarGroupHeader(const SidebarRowLook& look, std::function<void(bool open)> toggled,
                       std::function<void(int key)> moved, QWidget* parent = nullptr);

    void setOpen(bool open);
    bool isOpen() const { return open_; }
    // The label as drawn at the header's width: cut with an ellipsis where it does not fit.
    QString shownLabel() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QString accessibleLabel() const override { return look_.label; }
    bool isAccessibleCheckable() const override { return true; }
    bool isAccessibleChecked() const override { return open_; }
    void accessiblePress() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    SidebarRowLook look_;
    std::function<void(bool)> toggled_;
    std::function<void(int)> moved_;
    bool open_ = false;
    bool hovering_ = false;
};

}  // namespace sorvane::ui
