#include <QFontMetricsF>
#include <QVBoxLayout>

#include "ui/design/AdaptiveGridLayout.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using test::WidgetTest;

TEST(AdaptiveGridTest, AsManyColumnsAsFitEachWithinItsLimits) {
    const struct {
        qreal width;
        AdaptiveGridGeometry grid;
    } cases[] = {
        {658, {3, 210, 0, 224}},  // exactly three minimums and two gaps
        // One short: two columns, each item at its maximum centred in its half.
        {657, {2, 280, 20.75, 335.5}},
        {802, {3, 258, 0, 272}},
        {1124, {5, 213.6, 0, 227.6}},
        {100, {1, 100, 0, 114}},  // narrower than one column: it takes the width
        {600, {2, 280, 6.5, 307}},
    };
    for (const auto& c : cases) {
        const AdaptiveGridGeometry grid = adaptiveGridGeometry(c.width, 210, 280, 14);
        EXPECT_EQ(grid.columns, c.grid.columns) << c.width;
        EXPECT_DOUBLE_EQ(grid.columnWidth, c.grid.columnWidth) << c.width;
        EXPECT_DOUBLE_EQ(grid.leadingInset, c.grid.leadingInset) << c.width;
        EXPECT_DOUBLE_EQ(grid.step, c.grid.step) << c.width;
    }
}

TEST_F(WidgetTest, AGridLaysSevenItemsInRowsOfThreeThreeAndOne) {
    QWidget window;
    auto* grid = new AdaptiveGridLayout(210, 280, 14, &window);
    std::vector<QWidget*> cards;
    for (int i = 0; i < 7; ++i) {
        auto* card = new QWidget;
        card->setMinimumHeight(60 + i);  // each row as high as its highest
        grid->addWidget(card);
        cards.push_back(card);
    }
    window.resize(802, grid->heightForWidth(802));
    window.show();
    EXPECT_EQ(cards[0]->geometry(), QRect(0, 0, 258, 62));
    EXPECT_EQ(cards[2]->x(), 2 * (258 + 14));
    EXPECT_EQ(cards[3]->geometry().topLeft(), QPoint(0, 62 + 14));
    EXPECT_EQ(cards[6]->geometry().topLeft(), QPoint(0, 62 + 14 + 65 + 14));
    EXPECT_EQ(grid->heightForWidth(802), 62 + 14 + 65 + 14 + 66);
}

TEST_F(WidgetTest, ALineLimitedLabelEndsItsLastLineWithAnEllipsis) {
    ToneLabel label(QStringLiteral("Review built-in privacy and safety checks on every volume"),
                    systemFont(10.5), LabelTone::secondary);
    label.setMaximumLines(2);
    const int width = 120;
    const QStringList lines = label.visibleLines(width);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Review")));
    EXPECT_TRUE(lines[1].endsWith(QChar(0x2026))) << lines[1].toStdString();
    const QFontMetricsF metrics(label.font());
    EXPECT_LE(metrics.horizontalAdvance(lines[1]), width);
    EXPECT_EQ(label.heightForWidth(width),
              static_cast<int>(std::ceil(2 * metrics.lineSpacing() - metrics.leading())));
    // A text that fits keeps one whole line; plain text is never read as markup.
    label.setText(QStringLiteral("<b>Short</b>"));
    EXPECT_EQ(label.visibleLines(width), QStringList{QStringLiteral("<b>Short</b>")});
}

}  // namespace
}  // namespace sorvane::ui
