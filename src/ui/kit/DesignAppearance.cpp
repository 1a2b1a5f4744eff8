#include "ui/kit/DesignAppearance.h"

#include <QIcon>
#include <QStyleHints>

#include "ui/design/ReduceMotion.h"

namespace sorvane::ui {

void applyDesktopInterface(const DesktopLook& before, const DesktopLook& after) {
    if (after.reduceMotion != before.reduceMotion)
        ReduceMotion::setDesktopSetting(after.reduceMotion);
    if (!after.fontFamily.empty() && after.fontFamily != before.fontFamily) {
        QFont font = QApplication::font();
        font.setFamily(QString::fromStdString(after.fontFamily));
        QApplication::setFont(font);
    }
    if (!after.iconTheme.empty() && after.iconTheme != before.iconTheme)
        QIcon::setThemeName(QString::fromStdString(after.iconTheme));
    QStyleHints* hints = QGuiApplication::styleHints();
    if (after.doubleClickInterval && after.doubleClickInterval != before.doubleClickInterval)
        hints->setMouseDoubleClickInterval(*after.doubleClickInterval);
    if (after.cursorFlashTime && after.cursorFlashTime != before.cursorFlashTime)
        hints->setCursorFlashTime(*after.cursorFlashTime);
    if (after.dragDistance && after.dragDistance != before.dragDistance)
        hints->setStartDragDistance(*after.dragDistance);
}

}  // namespace sorvane::ui
