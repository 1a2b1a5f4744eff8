#include "ui/kit/VisibilityHooks.h"

#include <QAction>
#include <QWidget>
#include <string>
#include <vector>

#include "support/RecordingScreenHost.h"
#include "ui/kit/Screen.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using test::WidgetTest;

TEST_F(WidgetTest, VisibilityHooksRunInPairsAsTheWidgetComesAndGoes) {
    QWidget window;
    auto* screen = new QWidget(&window);
    std::vector<std::string> heard;
    installVisibilityHooks(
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
    installVisibilityHooks(visible, [&] { heard.push_back("appeared"); }, {});
    EXPECT_EQ(heard, std::vector<std::string>{"appeared"});

    // Destroyed in view: no disappearance (whatever it would stop may be gone already).
    heard.clear();
    delete visible;
    delete screen;
    EXPECT_TRUE(heard.empty());
}

// A screen that publishes its title and one toolbar item, and counts its appearances.
class CountingScreen final : public Screen {
public:
    explicit CountingScreen(ScreenHost& host) : Screen(host), refresh(QStringLiteral("Refresh")) {
        host.setTitle(QStringLiteral("Performance"));
        host.setToolbar({&refresh});
    }
    int shown = 0;
    QAction refresh;

protected:
    void appeared() override { ++shown; }
    void disappeared() override { --shown; }
};

TEST_F(WidgetTest, AScreenPublishesThroughItsHostAndHearsWhenItShowsAndHides) {
    sorvane::test::RecordingScreenHost host;
    {
        CountingScreen screen(host);
        EXPECT_EQ(host.titles, std::vector<QString>{QStringLiteral("Performance")});
        EXPECT_EQ(host.toolbarAction(QStringLiteral("Refresh")), &screen.refresh);
        screen.show();
        EXPECT_EQ(screen.shown, 1);
        screen.hide();
        EXPECT_EQ(screen.shown, 0);
    }
    // Destroyed as a window in view: it hides first, and still hears nothing.
    {
        CountingScreen screen(host);
        screen.show();
        EXPECT_EQ(screen.shown, 1);
    }
    // The screen owned its actions: the host no longer shows them.
    EXPECT_EQ(host.toolbarAction(QStringLiteral("Refresh")), nullptr);

    // A screen that is a window of its own is hidden by QWidget's destructor, after its own
    // part is gone: it hears nothing then.
    auto* window = new CountingScreen(host);
    window->show();
    delete window;
}

// A screen whose disappearance needs a member of its own, as a view model is for a real screen.
class RecordingScreen final : public Screen {
public:
    RecordingScreen(ScreenHost& host, std::vector<std::string>& heard)
        : Screen(host), heard_(&heard) {}
    ~RecordingScreen() override {
        heard_->push_back("destroyed");
        heard_ = nullptr;
    }

protected:
    void appeared() override { heard_->push_back("appeared"); }
    void disappeared() override { heard_->push_back("disappeared"); }

private:
    std::vector<std::string>* heard_;
};

// Shown as a window of its own (the gallery's, a test's), a screen is hidden by QWidget's
// destructor, after the subclass is gone: it must not hear of that.
TEST_F(WidgetTest, AScreenDestroyedAsAShownWindowHearsNothingAfterItsDestruction) {
    sorvane::test::RecordingScreenHost host;
    std::vector<std::string> heard;
    auto* screen = new RecordingScreen(host, heard);
    screen->resize(200, 100);
    screen->show();
    ASSERT_TRUE(screen->isWindow());
    delete screen;
    EXPECT_EQ(heard, (std::vector<std::string>{"appeared", "destroyed"}));
}

}  // namespace
}  // namespace sorvane::ui
