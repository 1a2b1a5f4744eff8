#pragma once

#include <QWidget>

namespace sorvane::ui {

// A hairline in the separator colour, one pixel wide and `height` high, between blocks of a row.
class VerticalRule final : public QWidget {
    Q_OBJECT

public:
    explicit VerticalRule(int height, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sorvane::ui
