#pragma once

#include <QString>

#include "ui/design/Symbol.h"
#include "ui/kit/Screen.h"

namespace sorvane::ui {

// The design system's empty state in place of a screen: the detail column with nothing selected.
// It publishes its title and an empty toolbar.
class PlaceholderScreen final : public Screen {
    Q_OBJECT

public:
    PlaceholderScreen(ScreenHost& host, const QString& title, Symbol symbol,
                      const QString& description, QWidget* parent = nullptr);
};

}  // namespace sorvane::ui
