#include "ui/kit/AppearanceHooks.h"

#include <QWidget>
#include <string>
#include <vector>

#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using test::WidgetTest;

TEST_F(WidgetTest, AppearanceHooksRunInPairsAsTheWidgetComesAndGoes) {
    QWidget window;
    auto* screen = new QWidget(&window);
    std::vector<std::string> heard;
    installAppearanceHooks(
        screen, [&] { heard.push_back("appeared"); }, [&] { heard.push_back("disappeared"); });

    window.show();
    screen->show();  // already shown with its window: no second appearance
    window.hide();   // leaves with its window
    window.show();
    screen->hide();
    screen->hide();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"appeared", "disappeared", "appeared", "disappeared"}));

    // Hooks installed on a widget in view start with an appearance.
    screen->show();
    heard.clear();
    auto* visible = new QWidget(&window);
    visible->show();
    installAppearanceHooks(visible, [&] { heard.push_back("appeared"); }, {});
    EXPECT_EQ(heard, std::vector<std::string>{"appeared"});

    // Destroyed in view: no disappearance (whatever it would stop may be gone already).
    heard.clear();
    delete visible;
    delete screen;
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace sorvane::ui
