#include "ui/design/FocusRing.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QScrollArea>
#include <QStyleOption>
#include <QWidget>

#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"

namespace sorvane::ui {
namespace {

bool movesFocus(int key) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

class KeyboardFocusTracker final : public QObject {
public:
    explicit KeyboardFocusTracker(QApplication& app) : QObject(&app) {
        connect(&app, &QApplication::focusChanged, this, &KeyboardFocusTracker::keepInView);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                byKeyboard_ = true;
                if (movesFocus(static_cast<QKeyEvent*>(event)->key())) steer(watched, true);
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                byKeyboard_ = false;
                steer(watched, false);
                break;
            case QEvent::WindowActivate:
                // A window, sheet or dialog that a key opened (or brought back) places its focus
                // without a key that moves it: the ring shows where it landed at once.
                if (byKeyboard_) steer(watched, true);
                break;
            default:
                break;
        }
        return false;
    }

private:
    // A control the keyboard moved to is scrolled into view: Tab into a scrolled page from
    // outside it would otherwise ring a control out of sight.
    static void keepInView(QWidget*, QWidget* now) {
        if (!now || !now->window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
        for (QWidget* above = now->parentWidget(); above; above = above->parentWidget()) {
            auto* area = qobject_cast<QScrollArea*>(above);
            if (area && area->widget() && area->widget()->isAncestorOf(now)) {
                area->ensureWidgetVisible(now);
            }
        }
    }

    static void steer(QObject* watched, bool byKeyboard) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return;
        QWidget* window = widget->window();
        if (window->testAttribute(Qt::WA_KeyboardFocusChange) == byKeyboard) return;
        window->setAttribute(Qt::WA_KeyboardFocusChange, byKeyboard);
        QWidget* focus = window->focusWidget();
        if (!focus) return;
        focus->update();
        // A list draws its ring in its viewport.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(focus)) area->viewport()->update();
    }

    // Whether the last input of the application came from the keyboard rather than the mouse.
    bool byKeyboard_ = false;
};

}  // namespace

bool showsKeyboardFocus(const QStyleOption& option) {
    return (option.state & QStyle::State_HasFocus) &&
           (option.state & QStyle::State_KeyboardFocusChange);
}

bool showsKeyboardFocus(const QWidget& widget) {
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void strokeFocusRing(QPainter& painter, const QRectF& shape, qreal cornerRadius, qreal width) {
    strokeInnerBorder(painter, insetRoundedRect(shape, cornerRadius, width / 2), width,
                      Palette::accent());
}

void strokeFocusRing(QPainter& painter, const QPainterPath& insetShape, qreal width) {
    strokeInnerBorder(painter, insetShape, width, Palette::accent());
}

void strokeFocusRingOnFill(QPainter& painter, const QRectF& shape, qreal cornerRadius,
                           const QPalette& palette, qreal width, qreal gap) {
    strokeFocusRing(painter, shape, cornerRadius, width);
    strokeInnerBorder(painter, insetRoundedRect(shape, cornerRadius, width + gap / 2), gap,
                      palette.color(QPalette::Window));
}

void trackKeyboardFocus(QApplication& app) {
    static QPointer<KeyboardFocusTracker> tracker;
    if (tracker) return;
    tracker = new KeyboardFocusTracker(app);
    app.installEventFilter(tracker);
}

}  // namespace sorvane::ui
