#pragma once

#include <QProxyStyle>

namespace sorvane::ui {

// The window's style: Fusion, plus the layout rule of OverflowFrame, AnimatedCheckbox and
// ChoiceButton (layouts place a design component by its frame, not by the shadow or stroke that
// reaches beyond it), slim scroll bars, menus' destructive entries in the destructive colour, and
// Fusion's toolbar extension icons read when first drawn.
class DesignStyle : public QProxyStyle {
    Q_OBJECT

public:
    DesignStyle();

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;

    // Slim scroll bars: a rounded thumb on a clear track, no arrow buttons.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

    // A menu's destructive entries (DestructiveAction.h) in the destructive label colour.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    // Every menu bar asks for its overflow button's icon when it is made. Reading Fusion's images
    // then would, before the window's first frame, make the toolkit's image reader load every
    // image format plugin it has (it asks each one whether it reads the images' format), for a
    // button that shows only when the menus do not fit: the toolbar extension icons are Fusion's
    // own, read when first drawn or measured.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace sorvane::ui
