/*
 * Turns a widget's non-spontaneous Show and Hide events into paired calls of two hooks, through an
 * event filter that is the widget's child and remembers whether it last reported shown.
 */
#include "ui/kit/VisibilityHooks.h"

#include <QEvent>
#include <QWidget>

namespace sorvane::ui {
namespace {

class VisibilityFilter final : public QObject {
public:
    VisibilityFilter(QWidget* widget, std::function<void()> appeared,
                     std::function<void()> disappeared)
        : QObject(widget), appeared_(std::move(appeared)), disappeared_(std::move(disappeared)) {
        widget->installEventFilter(this);
        // Reported from the constructor, so `appeared` runs inside installVisibilityHooks itself.
        if (widget->isVisible()) setShown(true);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!event->spontaneous()) {
            if (event->type() == QEvent::Show) setShown(true);
            if (event->type() == QEvent::Hide) setShown(false);
        }
        // Never consumes the event, so the widget still shows and hides as usual.
        return false;
    }

private:
    void setShown(bool shown) {
        // A repeated Show or Hide is ignored, which keeps the two hooks' calls paired.
        if (shown == shown_) return;
        shown_ = shown;
        const std::function<void()>& hook = shown ? appeared_ : disappeared_;
        if (hook) hook();
    }

    std::function<void()> appeared_;
    std::function<void()> disappeared_;
    bool shown_ = false;
};

}  // namespace

QObject* installVisibilityHooks(QWidget* widget, std::function<void()> appeared,
                                std::function<void()> disappeared) {
    return new VisibilityFilter(widget, std::move(appeared), std::move(disappeared));
}

}  // namespace sorvane::ui
