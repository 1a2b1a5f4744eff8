/*
 * Drives LiveResourcesCard through a test kit whose fake proc files supply CPU and memory samples
 * and whose fake timers decide when the monitor reads them. The fixture places the card in a
 * margined window at the default detail size. Tests call nextSample before advance so the next
 * timer tick picks that sample up, and they show or hide the window to start and stop observation.
 * Card parts are found by object name.
 */
#include "ui/performance/LiveResourcesCard.h"

#include <QAccessible>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <chrono>

#include "support/WindowTestKit.h"
#include "ui/design/SectionHeader.h"
#include "ui/design/StatusChip.h"
#include "ui/kit/DetailSizes.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using namespace std::chrono_literals;
// Two to the thirtieth, 1,073,741,824 bytes, so 5 * kGiB is five gibibytes of memory in use.
constexpr int64_t kGiB = int64_t{1} << 30;

class LiveResourcesCardTest : public test::WidgetTest {
protected:
    LiveResourcesCardTest() {
        // The layout reparents card to window, so window deletes it. Members are destroyed in
        // reverse order, so the window and card go before the viewModel and kit the card reads
        // from.
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(24, 24, 24, 24);
        layout->addWidget(card);
        layout->addStretch(1);
        window.resize(kDetailDefaultSize);
    }
    // Finds a descendant of the card by object name, records a test failure naming it when it is
    // absent, and returns whatever findChild gave.
    template <class T = QWidget>
    T* part(const char* name) {
        T* found = card->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char* name) { return part<QLabel>(name)->text(); }
    // The timers move first so that due ticks fire, then settle runs the work those ticks queued
    // before the test reads any labels.
    void advance(std::chrono::milliseconds step) {
        kit.state.timers.advance(step);
        kit.settle();
    }
    SystemMonitor& monitor() { return kit.services().systemMonitor(); }

    sorvane::test::WindowTestKit kit;
    // Declared after kit because it needs kit's monitor, and members initialize in declaration
    // order.
    LiveResourcesViewModel viewModel{kit.services().systemMonitor()};
    QWidget window;
    LiveResourcesCard* card = new LiveResourcesCard(viewModel);
};

TEST_F(LiveResourcesCardTest, ShowsTheMonitorsFiguresFromWhenItIsFirstShown) {
    // The sample is set before showing so the first figures come from the moment the card becomes
    // visible.
    kit.procFiles.nextSample(0, 5 * kGiB);
    window.show();
    EXPECT_EQ(card->objectName(), QStringLiteral("performance.liveResources"));
    EXPECT_EQ(card->findChild<SectionHeader*>()->text(), QStringLiteral("Live resources"));
    EXPECT_EQ(card->findChild<StatusChip*>()->spec().label, QStringLiteral("Live"));
    EXPECT_EQ(text("performance.liveResources.cpu.title"), QStringLiteral("CPU"));
    EXPECT_EQ(text("performance.liveResources.cpu.detail"), QStringLiteral("0%"));
    EXPECT_EQ(text("performance.liveResources.memory.title"),
              QStringLiteral("Memory pressure use"));
    EXPECT_EQ(text("performance.liveResources.memory.detail"),
              memoryText(5 * kGiB, monitor().memoryTotal()).text);

    // A CPU share of 0.125 shows as 13% in the label, since 12.5 rounds up, and as 125 on the bar,
    // which holds the share in thousandths. Advancing 1.5 seconds lets the monitor take this
    // sample.
    kit.procFiles.nextSample(0.125, 6 * kGiB);
    advance(1500ms);
    EXPECT_EQ(text("performance.liveResources.cpu.detail"), QStringLiteral("13%"));
    EXPECT_EQ(part<QProgressBar>("performance.liveResources.cpu.bar")->value(), 125);
    // The bar reads as its meter, with the share as its value.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(
        part<QProgressBar>("performance.liveResources.cpu.bar"));
    EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("CPU"));

    // Out of view, the card stops observing; back in view, it observes again.
    window.hide();
    // This 0.5 sample arrives while the card is hidden and is never read, so the label keeps 13%
    // after three seconds. Once the card is shown again, the next tick reads 0.75.
    kit.procFiles.nextSample(0.5, 6 * kGiB);
    advance(3s);
    EXPECT_EQ(text("performance.liveResources.cpu.detail"), QStringLiteral("13%"));
    window.show();
    kit.procFiles.nextSample(0.75, 6 * kGiB);
    advance(1500ms);
    EXPECT_EQ(text("performance.liveResources.cpu.detail"), QStringLiteral("75%"));
}

TEST_F(LiveResourcesCardTest, TheMetersStayEquallyWideAtBothDetailWidths) {
    window.show();
    // Both the default and minimum detail sizes are checked. processEvents lets each resize run
    // through the layout before widths are read.
    for (QSize size : {kDetailDefaultSize, kDetailMinimumSize}) {
        window.resize(size);
        QCoreApplication::processEvents();
        const QWidget* cpu = part("performance.liveResources.cpu");
        const QWidget* memory = part("performance.liveResources.memory");
        // The widths may differ by one pixel from rounding, and each must stay over 100 so neither
        // meter collapses. In the gap check below, cpu->x() + cpu->width() is one past the CPU
        // meter's right edge, so the gap is 53 pixels.
        EXPECT_NEAR(cpu->width(), memory->width(), 1) << size.width();
        EXPECT_GT(cpu->width(), 100) << size.width();
        // 26 points each side of the one-point rule.
        EXPECT_EQ(memory->x() - (cpu->x() + cpu->width()), 26 + 1 + 26) << size.width();
    }
}

}  // namespace
}  // namespace sorvane::ui
