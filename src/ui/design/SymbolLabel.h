#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <optional>

#include "ui/design/Symbol.h"
#include "ui/design/TextLabel.h"

namespace sorvane::ui {

// A symbol shown the way a text shows a symbol image: `size` units square, in a label colour that
// follows the appearance or in a fixed tint. Decorative: assistive technology passes over it.
class SymbolLabel : public QWidget {
    Q_OBJECT

public:
    SymbolLabel(Symbol symbol, qreal size, LabelColor color = LabelColor::primary,
                QFont::Weight weight = QFont::DemiBold, QWidget* parent = nullptr);

    void setTint(std::optional<QColor> tint);
    void setSymbolOpacity(qreal opacity);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol symbol_;
    qreal size_;
    LabelColor color_;
    QFont::Weight weight_;
    std::optional<QColor> tint_;
    qreal opacity_ = 1;
};

}  // namespace sorvane::ui
