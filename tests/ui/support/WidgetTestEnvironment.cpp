/*
 * Registers a gtest global environment that creates the binary's one QApplication on the offscreen
 * platform before any test runs, sets the fixed font, the design style and the light appearance,
 * and deletes it once every test is done.
 */
#include "ui/support/WidgetTestEnvironment.h"

#include <QApplication>
#include <QFont>

#include "ui/design/Theme.h"

namespace sorvane::ui::test {
namespace {
class WidgetTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Widget tests never reach a real display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // These are static because the application keeps argc and argv by reference for its whole
        // life, so locals would dangle once SetUp returns.
        static int argc = 1;
        static char name[] = "widget-tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
        installDesignSystem(*app_);
        applyAppearance(*app_, ColorScheme::light);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};

// Registered during static start-up; gtest owns the environment from then on.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new WidgetTestEnvironment);
}  // namespace
}  // namespace sorvane::ui::test
