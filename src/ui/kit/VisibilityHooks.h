#pragma once

#include <functional>

class QObject;
class QWidget;

namespace sorvane::ui {

// Calls `appeared` each time the widget comes into view and `disappeared` each time it leaves
// it, always in pairs, the way a screen's appear and disappear actions run. Showing and hiding by
// the window system (minimising and restoring the window) does not count. A widget already
// visible when the hooks are installed counts as appearing then. The hooks go with the widget;
// destroying a visible widget calls no `disappeared` (its view model's destructor ends what it
// started). The returned object is the hooks' holder: deleting it removes them earlier (a class
// whose hooks reach its own members does so in its destructor, since a window that is destroyed
// while shown still hides first).
QObject* installVisibilityHooks(QWidget* widget, std::function<void()> appeared,
                                std::function<void()> disappeared);

}  // namespace sorvane::ui
