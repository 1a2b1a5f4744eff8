#pragma once

#include <QProxyStyle>

namespace sorvane::ui {

// The window's style: Fusion, plus the layout rule of OverflowFrame (layouts place a design
// component by its frame, not by the shadow or stroke that reaches beyond it).
class DesignStyle : public QProxyStyle {
    Q_OBJECT

public:
    DesignStyle();

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
};

}  // namespace sorvane::ui
