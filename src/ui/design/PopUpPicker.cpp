#include "ui/design/PopUpPicker.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <cmath>

#include "ui/design/BorderedButton.h"
#include "ui/design/FocusRing.h"
#include "ui/design/Metrics.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"

namespace sorvane::ui {
namespace {

const BorderedButtonSize& pickerSize() { return kBorderedButton.regular; }

// The chevron's side and the room it takes at the trailing edge.
qreal chevronSide(const QFont& font) { return QFontMetricsF(font).height() * 0.8; }

}  // namespace

PopUpPicker::PopUpPicker(QWidget* parent) : QComboBox(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize PopUpPicker::sizeHint() const {
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (int index = 0; index < count(); ++index) {
        widest = std::max(widest, metrics.horizontalAdvance(itemText(index)));
    }
    const BorderedButtonSize& m = pickerSize();
    const qreal width =
        widest + chevronSide(font()) + kBorderedButton.symbolSpacing + 2 * m.horizontalPadding;
    return {static_cast<int>(std::ceil(width)),
            static_cast<int>(std::ceil(metrics.height() + 2 * m.verticalPadding))};
}

QSize PopUpPicker::minimumSizeHint() const {
    // Room for a few letters: the chosen entry is cut with an ellipsis below that.
    const QFontMetricsF metrics(font());
    const BorderedButtonSize& m = pickerSize();
    const qreal width = metrics.horizontalAdvance(QStringLiteral("Wwww")) + chevronSide(font()) +
                        kBorderedButton.symbolSpacing + 2 * m.horizontalPadding;
    return {static_cast<int>(std::ceil(width)), sizeHint().height()};
}

void PopUpPicker::paintEvent(QPaintEvent*) {
    const BorderedButtonSize& m = pickerSize();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    if (!isEnabled()) painter.setOpacity(kBorderedButton.disabledOpacity);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRectF shape(rect());
    paintBorderedBezel(painter, shape, m.cornerRadius, palette(), view()->isVisible(),
                       isEnabled() && showsKeyboardFocus(option));

    const qreal chevron = chevronSide(font());
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const qreal chevronX = mirrored ? shape.left() + m.horizontalPadding + chevron / 2
                                    : shape.right() - m.horizontalPadding - chevron / 2;
    paintSymbol(painter, Symbol("chevron.up.chevron.down"), QPointF(chevronX, shape.center().y()),
                chevron, toneColor(LabelTone::secondary, palette()), QFont::DemiBold);
    QRectF textArea = shape.adjusted(m.horizontalPadding, 0, -m.horizontalPadding, 0);
    if (mirrored) {
        textArea.setLeft(textArea.left() + chevron + kBorderedButton.symbolSpacing);
    } else {
        textArea.setRight(textArea.right() - chevron - kBorderedButton.symbolSpacing);
    }
    painter.setFont(font());
    painter.setPen(toneColor(LabelTone::primary, palette()));
    const QString shown =
        QFontMetricsF(font()).elidedText(currentText(), Qt::ElideRight, textArea.width());
    painter.drawText(textArea, Qt::AlignVCenter | (mirrored ? Qt::AlignRight : Qt::AlignLeft),
                     shown);
}

}  // namespace sorvane::ui
