#include "ui/design/FocusRing.h"

#include <QStyleOption>

#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"

namespace sorvane::ui {

bool showsKeyboardFocus(const QStyleOption& option) {
    return (option.state & QStyle::State_HasFocus) &&
           (option.state & QStyle::State_KeyboardFocusChange);
}

void strokeFocusRing(QPainter& painter, const QRectF& shape, qreal cornerRadius, qreal width) {
    strokeInnerBorder(painter, insetRoundedRect(shape, cornerRadius, width / 2), width,
                      Palette::accent());
}

}  // namespace sorvane::ui
