#include "ui/dashboard/DashboardScreen.h"

#include <QDebug>

#include "support/RecordingScreenHost.h"
#include "support/ScanDriver.h"
#include "support/WindowTestKit.h"
#include "ui/design/CardSurface.h"
#include "ui/kit/DetailSizes.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

class DashboardScreenTest : public test::WidgetTest {
protected:
    sorvane::test::WindowTestKit kit;
    sorvane::test::RecordingScreenHost host;
    std::vector<AppSection> navigated;
};

TEST_F(DashboardScreenTest, Debug) {
    DashboardScreen screen(host, kit.services(), [this](const AppSection& s) { navigated.push_back(s); });
    screen.resize(kDetailDefaultSize);
    screen.show();
    QCoreApplication::processEvents();
    for (auto* card : screen.findChildren<CardSurface*>()) {
        if (card->content()) {
            qDebug() << "content" << card->objectName() << card->content()->heightForWidth(card->content()->width()) << card->content()->geometry() << card->content()->minimumSizeHint() << card->content()->sizeHint();
            for (auto* child : card->content()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) qDebug() << "   " << child->metaObject()->className() << child->geometry() << child->sizeHint() << child->minimumSizeHint() << (child->hasHeightForWidth() ? child->heightForWidth(child->width()) : -1);
        }
        qDebug() << card->objectName() << card->geometry() << card->layoutFrame() << card->mapTo(&screen, QPoint(0,0)) << card->parentWidget()->objectName() << card->parentWidget()->geometry();
    }
}

}  // namespace
}  // namespace sorvane::ui
#include <QVBoxLayout>
#include <QLabel>
namespace sorvane::ui {
TEST(DebugMargins, Margins) {
    for (int margin : {0, 5, 40}) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(margin, margin, margin, margin);
        auto* card = new CardSurface({.padding = 16, .elevation = CardElevation::standard}, new QLabel("x"));
        layout->addWidget(card);
        window.resize(300, 200);
        window.show();
        layout->activate();
        qDebug() << margin << card->geometry() << card->overflow();
    }
}
}
