#include "ui/design/DesignStyle.h"

#include <QStyleFactory>
#include <QStyleOption>

#include "ui/design/OverflowFrame.h"

namespace sorvane::ui {

DesignStyle::DesignStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QRect DesignStyle::subElementRect(SubElement element, const QStyleOption* option,
                                  const QWidget* widget) const {
    if (element == SE_FrameLayoutItem) {
        if (const auto* frame = qobject_cast<const OverflowFrame*>(widget)) {
            return option->rect.marginsRemoved(frame->overflow());
        }
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

}  // namespace sorvane::ui
