#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPushButton>
#include <optional>

#include "ui/design/ButtonAccessory.h"
#include "ui/design/Metrics.h"

namespace sorvane::ui {

// The look of a prominent button: a capsule filled with a top-to-bottom gradient, white label.
// `tint` and `breathes` belong to the look's value but do not change the drawing.
struct GlowProminentButtonStyle {
    QColor tint;
    QLinearGradient gradient;
    bool breathes = false;
    bool large = false;
};

// A push button drawn in the glow prominent look, its label optionally led by a symbol or, while
// busy, by an activity indicator. It keeps the platform button's behaviour and
// accessibility; it dims while held down and does not draw its enabled state.
class GlowProminentButton : public QPushButton {
    Q_OBJECT

public:
    GlowProminentButton(const QString& text, const GlowProminentButtonStyle& style,
                        QWidget* parent = nullptr);

    void setLeadingSymbol(std::optional<Symbol> symbol);
    // While busy a white activity indicator leads the label.
    void setBusy(bool busy);
    bool isBusy() const { return accessory_.isBusy(); }

    // The opacity the whole button is drawn at.
    qreal drawnOpacity() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;
    QSizeF padding() const;

    GlowProminentButtonStyle style_;
    ButtonAccessory accessory_{this};
};

}  // namespace sorvane::ui
