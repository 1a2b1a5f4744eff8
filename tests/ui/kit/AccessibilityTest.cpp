// What assistive technology, and the end-to-end tests that drive the window through it, sees of
// the controls a person operates.

#include <QAccessible>
#include <QWidget>

#include "ui/design/AnimatedCheckbox.h"
#include "ui/design/GlowProminentButton.h"
#include "ui/design/Palette.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/StatusChip.h"
#include "ui/kit/AccessibleControl.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using test::WidgetTest;

// A painted card that acts as a button, or as a toggle when checkable.
class PaintedCard final : public QWidget, public AccessibleControl {
public:
    explicit PaintedCard(bool checkable) : checkable_(checkable) {}

    QString accessibleLabel() const override { return QStringLiteral("Duplicates"); }
    bool isAccessibleCheckable() const override { return checkable_; }
    bool isAccessibleChecked() const override { return checked; }
    void accessiblePress() override {
        ++presses;
        if (checkable_) checked = !checked;
    }

    bool checked = false;
    int presses = 0;

private:
    bool checkable_;
};

TEST_F(WidgetTest, APaintedControlHasARoleANameAndItsPressOrToggleAction) {
    PaintedCard button(false);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Duplicates"));
    ASSERT_NE(accessible->actionInterface(), nullptr);
    EXPECT_EQ(accessible->actionInterface()->actionNames().value(0),
              QAccessibleActionInterface::pressAction());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(button.presses, 1);
    // A name set on the widget wins; a disabled control does not act.
    button.setAccessibleName(QStringLiteral("Open duplicates"));
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Open duplicates"));
    button.setEnabled(false);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(button.presses, 1);

    PaintedCard toggle(true);
    accessible = QAccessible::queryAccessibleInterface(&toggle);
    EXPECT_EQ(accessible->actionInterface()->actionNames().value(0),
              QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(accessible->state().checkable);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(accessible->state().checked);
}

TEST_F(WidgetTest, TheDesignSystemsControlsReadAsWhatTheyAre) {
    AnimatedCheckbox checkbox(QStringLiteral("Select all"), {Palette::brand()});
    GlowProminentButton button(QStringLiteral("Clean"),
                               {Palette::brand(), Palette::brandGradient()});
    StatusChip chip({QStringLiteral("Live"), Symbol("circle.fill"), Palette::green()});
    // A button paints its text as it stands; "&" is no mnemonic to it or to its name.
    ProminentButton ampersand(QStringLiteral("Open Settings & reveal Velvoro"));
    const struct {
        QWidget* widget;
        QAccessible::Role role;
        QString name;
        QString action;  // empty: none expected
    } cases[] = {
        {&checkbox, QAccessible::CheckBox, QStringLiteral("Select all"),
         QAccessibleActionInterface::toggleAction()},
        {&button, QAccessible::Button, QStringLiteral("Clean"),
         QAccessibleActionInterface::pressAction()},
        {&chip, QAccessible::StaticText, QStringLiteral("Live"), QString()},
        {&ampersand, QAccessible::Button, QStringLiteral("Open Settings & reveal Velvoro"),
         QAccessibleActionInterface::pressAction()},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c.widget);
        ASSERT_NE(accessible, nullptr) << c.name.toStdString();
        EXPECT_EQ(accessible->role(), c.role) << c.name.toStdString();
        EXPECT_EQ(accessible->text(QAccessible::Name), c.name);
        if (!c.action.isEmpty()) {
            ASSERT_NE(accessible->actionInterface(), nullptr) << c.name.toStdString();
            EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(c.action))
                << c.name.toStdString();
        }
    }
    // Toggle clicks the check box as a person does.
    QAccessible::queryAccessibleInterface(&checkbox)->actionInterface()->doAction(
        QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(checkbox.isChecked());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&checkbox)->state().checked);
    // A chip given another label reads as the new one.
    chip.setSpec({QStringLiteral("Paused"), std::nullopt, Palette::orange()});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&chip)->text(QAccessible::Name),
              QStringLiteral("Paused"));
}

}  // namespace
}  // namespace sorvane::ui
