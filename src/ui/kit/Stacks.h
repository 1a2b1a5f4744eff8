#pragma once

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace sorvane::ui {

// The stacks a screen's blocks are built of: a layout without margins whose items are `spacing`
// apart, set on `owner` when there is one (else to be added to another layout).
QVBoxLayout* column(int spacing, QWidget* owner = nullptr);
QHBoxLayout* row(int spacing, QWidget* owner = nullptr);

}  // namespace sorvane::ui
