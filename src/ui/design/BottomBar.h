#pragma once

#include <QWidget>

namespace sorvane::ui {

// The surface of a bar along the bottom edge of a screen or pane (a selection's summary and its
// action): the bar material with a hairline along its top edge. The bar lays out what it holds
// with a layout of its own.
class BottomBar : public QWidget {
    Q_OBJECT

public:
    explicit BottomBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sorvane::ui
