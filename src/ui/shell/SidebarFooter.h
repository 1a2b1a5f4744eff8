#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>

#include "state/AppearanceMode.h"
#include "ui/design/ToolButton.h"
#include "viewmodel/shell/SidebarPresenter.h"

class QLabel;

namespace sorvane::ui {

class BorderedButton;

// The Full Disk Access status of the sidebar's footer: a green or orange dot, a title and a line
// below it, and while access is missing the "Set up" button (`setUp` runs on its click).
//
// Object names: "sidebar.access" (the card), ".title", ".subtitle", ".setUp".
class AccessStatusCard final : public QWidget {
    Q_OBJECT

public:
    explicit AccessStatusCard(std::function<void()> setUp, QWidget* parent = nullptr);
    void present(const AccessCardPresentation& card);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool granted_ = false;
    QLabel* title_;
    QLabel* subtitle_;
    BorderedButton* setUp_;
};

// The appearance menu of the sidebar's footer: a tool button (kAppearanceButton) that shows the
// current mode's symbol, "Appearance", the mode's title and an up-down chevron, and opens a menu
// of the three modes. It reads as "Appearance" with the mode's title as its description.
//
// Object names: "sidebar.appearance" (the button), "sidebar.appearance.<raw value>" (the items).
class AppearanceMenuButton final : public ToolButton {
    Q_OBJECT

public:
    explicit AppearanceMenuButton(std::function<void(AppearanceMode)> choose,
                                  QWidget* parent = nullptr);
    void showMode(AppearanceMode mode);
    AppearanceMode mode() const { return mode_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintContent(QPainter& painter) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenu();

    std::function<void(AppearanceMode)> choose_;
    AppearanceMode mode_ = AppearanceMode::system;
};

}  // namespace sorvane::ui
