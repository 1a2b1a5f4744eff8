#pragma once

#include <QString>

#include "ui/design/Symbol.h"
#include "ui/kit/Screen.h"

namespace sorvane::ui {

class EmptyStateView;

// A destination that shows the design system's empty state instead of a screen of its own: the
// detail column with nothing selected, and every destination whose screen is not built yet.
// It publishes its title and an empty toolbar.
class PlaceholderScreen final : public Screen {
    Q_OBJECT

public:
    PlaceholderScreen(ScreenHost& host, const QString& title, Symbol symbol,
                      const QString& description, QWidget* parent = nullptr);

    EmptyStateView* emptyState() const { return emptyState_; }

private:
    EmptyStateView* emptyState_;
};

}  // namespace sorvane::ui
