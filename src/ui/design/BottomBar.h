#pragma once

#include <QWidget>

namespace sorvane::ui {

// How a bottom bar is drawn: on the bar material, or clear over what lies behind it.
struct BottomBarStyle {
    bool material = true;
};
inline constexpr BottomBarStyle kBottomBar{};
// A bar that lets the page behind it show through (the introduction's page dots and buttons).
inline constexpr BottomBarStyle kClearBottomBar{.material = false};

// The surface of a bar along the bottom edge of a screen or pane (a selection's summary and its
// action): the bar material (unless clear) with a hairline along its top edge. The bar lays out
// what it holds with a layout of its own.
class BottomBar : public QWidget {
    Q_OBJECT

public:
    explicit BottomBar(const BottomBarStyle& style = kBottomBar, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const BottomBarStyle& style_;
};

}  // namespace sorvane::ui
