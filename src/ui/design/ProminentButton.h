#pragma once

#include <QPushButton>

namespace sorvane::ui {

// The platform's bordered prominent push button: a rounded rectangle in the accent colour (the
// palette's highlight) with a white label; darker while held down, faded when disabled.
class ProminentButton : public QPushButton {
    Q_OBJECT

public:
    explicit ProminentButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sorvane::ui
