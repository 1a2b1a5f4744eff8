#pragma once

#include <QProxyStyle>

namespace sorvane::ui {

// The window's style: Fusion, plus the layout rule of OverflowFrame (layouts place a design
// component by its frame, not by the shadow or stroke that reaches beyond it) and slim scroll
// bars.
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
};

}  // namespace sorvane::ui
