/*
 * Makes the function that applies the desktop's interface settings: motion, font family, icon
 * theme and pointer timings. Each one is touched only when `after` differs from `before`. An empty
 * font family or icon theme restores the value captured when the function was made.
 */
#include "ui/kit/DesignAppearance.h"

#include <QIcon>
#include <QStyleHints>

#include "ui/design/ReduceMotion.h"

namespace sorvane::ui {

std::function<void(const DesktopLook& before, const DesktopLook& after)> desktopInterfaceApplier() {
    // The captured families and icon theme are the fallback for an empty value, which is why the
    // applier must be made before any desktop setting changes them.
    return [startFamilies = QApplication::font().families(), startIcons = QIcon::themeName()](
               const DesktopLook& before, const DesktopLook& after) {
        if (after.reduceMotion != before.reduceMotion)
            ReduceMotion::setDesktopSetting(after.reduceMotion);
        if (after.fontFamily != before.fontFamily) {
            QFont font = QApplication::font();
            font.setFamilies(after.fontFamily.empty()
                                 ? startFamilies
                                 : QStringList{QString::fromStdString(after.fontFamily)});
            // The font family changes on a copy of the application font, so its other attributes
            // are kept.
            QApplication::setFont(font);
        }
        if (after.iconTheme != before.iconTheme) {
            QIcon::setThemeName(after.iconTheme.empty() ? startIcons
                                                        : QString::fromStdString(after.iconTheme));
        }
        // A negative timing is the toolkit's own.
        QStyleHints* hints = QGuiApplication::styleHints();
        if (after.doubleClickInterval != before.doubleClickInterval)
            hints->setMouseDoubleClickInterval(after.doubleClickInterval.value_or(-1));
        if (after.cursorFlashTime != before.cursorFlashTime)
            hints->setCursorFlashTime(after.cursorFlashTime.value_or(-1));
        if (after.dragDistance != before.dragDistance)
            hints->setStartDragDistance(after.dragDistance.value_or(-1));
    };
}

}  // namespace sorvane::ui
