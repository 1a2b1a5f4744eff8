#pragma once

#include <QList>
#include <QString>

class QAction;

namespace sorvane::ui {

// What a screen publishes to the window around it: the title of its destination and its toolbar
// items. The main window implements it; tests use a recording one. A screen sets both when it is
// built and again whenever they change (an action's own enabled state and text are read live).
// Thread affinity: the main thread.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;
    virtual void setTitle(const QString& title) = 0;
    // The items in order. The screen owns the actions; the host shows them until they are
    // replaced or the screen is gone.
    virtual void setToolbar(const QList<QAction*>& actions) = 0;
};

}  // namespace sorvane::ui
