#pragma once

#include <QWidget>

namespace sorvane::ui {

// The About tab: the application's icon (left out when it has none), "Velvoro", the version and
// its line of description. Object names: "settings.about.icon", ".name", ".version",
// ".description".
class AboutSettingsTab final : public QWidget {
    Q_OBJECT

public:
    explicit AboutSettingsTab(QWidget* parent = nullptr);
};

}  // namespace sorvane::ui
