#pragma once

#include <QAction>
#include <QList>
#include <QPointer>
#include <QString>
#include <vector>

#include "ui/kit/ScreenHost.h"

namespace sorvane::test {

// Keeps what a screen published: every title in order, and the latest toolbar (held weakly, as
// the screen owns its actions).
class RecordingScreenHost final : public ui::ScreenHost {
public:
    void setTitle(const QString& title) override { titles.push_back(title); }
    void setToolbar(const QList<QAction*>& actions) override {
        toolbar.clear();
        for (QAction* action : actions) toolbar.push_back(action);
    }
    // The toolbar action whose text is `text`; null when there is none.
    QAction* toolbarAction(const QString& text) const {
        for (const QPointer<QAction>& action : toolbar) {
            if (action && action->text() == text) return action;
        }
        return nullptr;
    }

    std::vector<QString> titles;
    std::vector<QPointer<QAction>> toolbar;
};

}  // namespace sorvane::test
