#pragma once

#include <QPushButton>
#include <optional>

#include "ui/design/Symbol.h"

namespace sorvane::ui {

// The platform's bordered prominent push button: a rounded rectangle in the accent colour (the
// palette's highlight) with a white label, optionally led by a symbol; darker while held down,
// faded when disabled. The large control size has a bigger label and more room around it. Give
// it an expanding horizontal size policy to fill a row; the content stays centred.
class ProminentButton : public QPushButton {
    Q_OBJECT

public:
    explicit ProminentButton(const QString& text, QWidget* parent = nullptr);

    void setSymbol(std::optional<Symbol> symbol);
    void setLarge(bool large);
    bool isLarge() const { return large_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal labelSize() const;
    QFont labelFont() const;
    qreal contentWidth() const;

    std::optional<Symbol> symbol_;
    bool large_ = false;
};

}  // namespace sorvane::ui
