#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>

#include "ui/design/AdaptiveGridLayout.h"
#include "ui/design/LineBreaks.h"
#include "ui/design/PlainToolTip.h"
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
        // One short: two columns at their maximum, still 14 apart, the pair centred.
        {657, {2, 280, 41.5, 294}},
        {802, {3, 258, 0, 272}},
        {1124, {5, 213.6, 0, 227.6}},
        {100, {1, 100, 0, 114}},  // narrower than one column: it takes the width
        {600, {2, 280, 13, 294}},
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

TEST_F(WidgetTest, ALabelLaysOutAgainWhateverChangesItsLines) {
    // The lines are kept per width between a layout's questions; each change that shapes them
    // must show in the next answer at the same width.
    const QString text =
        QStringLiteral("Review built-in privacy and safety checks on every volume");
    ToneLabel label(text, systemFont(13), LabelTone::secondary);
    label.setMaximumLines(2);
    const int width = static_cast<int>(QFontMetricsF(label.font()).horizontalAdvance(text) / 3);
    const auto linesAt = [&] { return label.visibleLines(width); };
    const QStringList two = linesAt();
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(linesAt(), two);
    const int twoLinesHigh = label.heightForWidth(width);

    label.setMaximumLines(3);
    EXPECT_EQ(linesAt().size(), 3);
    label.setText(QStringLiteral("Short"));
    EXPECT_EQ(linesAt(), QStringList{QStringLiteral("Short")});
    EXPECT_LT(label.heightForWidth(width), twoLinesHigh);
    EXPECT_LT(label.sizeHint().width(), width);
    label.setText(text);
    label.setFont(systemFont(26));
    EXPECT_EQ(linesAt().size(), 3);
    EXPECT_TRUE(linesAt().last().endsWith(QChar(0x2026)));
    label.setFont(systemFont(13));
    label.setMaximumLines(2);
    EXPECT_EQ(linesAt(), two);
    label.setWordWrap(false);  // QLabel's own setter: one line as it stands
    EXPECT_EQ(linesAt(), QStringList{text});
    label.setElideMode(Qt::ElideRight);
    EXPECT_EQ(linesAt().size(), 1);
    EXPECT_TRUE(linesAt().front().endsWith(QChar(0x2026)));
    label.setElideMode(Qt::ElideMiddle);
    EXPECT_TRUE(linesAt().front().contains(QChar(0x2026)));
    EXPECT_FALSE(linesAt().front().endsWith(QChar(0x2026)));
}

TEST_F(WidgetTest, ANarrowWrappedLabelCentredInAWideColumnShowsEveryLine) {
    // A column asks its items for their height at its own width; a label held narrower must
    // answer for the width it will have, or it gets one line and the rest is cut.
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    auto* label = new ToneLabel(
        QStringLiteral("Select any folder to see which files and subfolders occupy the most disk "
                       "space."),
        systemFont(13));
    label->setWrapping(true);
    label->setFixedWidth(200);
    layout->addWidget(label, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    column.resize(900, 400);
    column.show();
    layout->activate();
    EXPECT_GE(label->height(), label->heightForWidth(200));
    EXPECT_GT(label->height(), 2 * QFontMetricsF(label->font()).lineSpacing());
}

// True when every line but the last ends where `text` may break: before a space (or a line break)
// or after one of `separators`; and the lines hold the whole text, in order.
bool breaksAtBoundaries(const QStringList& lines, const QString& text, QStringView separators) {
    qsizetype at = 0;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        while (at < text.size() && text[at].isSpace()) ++at;
        if (!QStringView(text).mid(at).startsWith(lines[index])) return false;
        at += lines[index].size();
        const bool last = index + 1 == lines.size();
        if (!last && !(at < text.size() && text[at].isSpace()) &&
            !separators.contains(lines[index].back())) {
            return false;
        }
    }
    return at == text.size();
}

TEST_F(WidgetTest, NamesAndPathsBreakAfterTheirSeparatorsNeverInsideAPart) {
    const QFont font = systemFont(13);
    const QFontMetricsF metrics(font);
    struct Case {
        QString text;
        QString narrowAs;  // the lines are as wide as this text
    };
    const Case cases[] = {
        {QStringLiteral("Delete com.apple.TimeMachine.2024-05-01-123456.local from disk?"),
         QStringLiteral("com.apple.TimeMachine.2")},
        {QStringLiteral("/Users/someone/Library/Application Support/Tally/Caches/blob_store"),
         QStringLiteral("Application Support/Ta")},
        {QStringLiteral("first line\nsecond-line-is-long"), QStringLiteral("second-line-")},
    };
    for (const Case& c : cases) {
        const qreal width = metrics.horizontalAdvance(c.narrowAs);
        const QStringList lines = breakLines(c.text, font, width, kNameSeparators);
        EXPECT_GT(lines.size(), 1) << c.text.toStdString();
        EXPECT_TRUE(breaksAtBoundaries(lines, c.text, kNameSeparators))
            << lines.join(QLatin1Char('|')).toStdString();
        for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), width);
    }
}

TEST_F(WidgetTest, ANameThatFitsALineOfItsOwnStaysWholeThere) {
    const QFont font = systemFont(11);
    const QFontMetricsF metrics(font);
    struct Case {
        QString text;
        QString name;
    };
    const Case cases[] = {
        {QStringLiteral("This permanently removes com.apple.TimeMachine.2024-03-04-050607.local. "
                        "Its size is unknown, and the action cannot be undone."),
         QStringLiteral("com.apple.TimeMachine.2024-03-04-050607.local.")},
        {QStringLiteral("Move /Users/someone/Library/Caches/com.example.blob to the Trash?"),
         QStringLiteral("/Users/someone/Library/Caches/com.example.blob")},
    };
    for (const Case& c : cases) {
        // Room for the name and a little more: never for what comes before it as well.
        const qreal width = metrics.horizontalAdvance(c.name + QStringLiteral(" to"));
        const QStringList lines = breakLines(c.text, font, width, kNameSeparators);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            return line.contains(c.name);
        })) << lines.join(QLatin1Char('|')).toStdString();
        for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), width);
    }
}

TEST_F(WidgetTest, JapaneseAndChineseLinesKeepTheirLastLettersTogether) {
    const QFont font = systemFont(13);
    const QFontMetricsF metrics(font);
    struct Case {
        QString text;
        QString firstLine;  // the line is as wide as this: the rest would be one letter alone
        QStringList expected;
    };
    const Case cases[] = {
        // A prolonged sound mark never starts a line, so the break moves back two letters.
        {QStringLiteral("アプリのアップデート"),
         QStringLiteral("アプリのアップデー"),
         {QStringLiteral("アプリのアップ"), QStringLiteral("デート")}},
        {QStringLiteral("見た目が似ている写真を比較"),
         QStringLiteral("見た目が似ている写真を比"),
         {QStringLiteral("見た目が似ている写真を"), QStringLiteral("比較")}},
        // A full stop goes with the letter before it; that letter is not alone either.
        {QStringLiteral("左のアイコンをリストに直接ドラッグしてください。"),
         QStringLiteral("左のアイコンをリストに直接ドラッグしてくださ"),
         {QStringLiteral("左のアイコンをリストに直接ドラッグしてくだ"), QStringLiteral("さい。")}},
        // The last line of each paragraph.
        {QStringLiteral("比較\n写真を比較"),
         QStringLiteral("写真を比"),
         {QStringLiteral("比較"), QStringLiteral("写真を"), QStringLiteral("比較")}},
        // Latin words break at spaces only: a lone letter there has no break before it to take.
        {QStringLiteral("Scan a"),
         QStringLiteral("Scan"),
         {QStringLiteral("Scan"), QStringLiteral("a")}},
    };
    for (const Case& c : cases) {
        const qreal width = metrics.horizontalAdvance(c.firstLine) + 0.5;
        EXPECT_EQ(breakLines(c.text, font, width), c.expected) << c.text.toStdString();
    }
}

TEST_F(WidgetTest, JapaneseAndChineseLinesFollowTheirPunctuationRules) {
    const QFont font = systemFont(13);
    const QFontMetricsF metrics(font);
    // Each text at widths that put a forbidden place at the end of a line, one after another.
    const QString texts[] = {
        QStringLiteral("あいうえおかきくけっこさしすせそ"),  // a small kana
        QStringLiteral("あいうえおかきくけャこさしすせそ"),
        QStringLiteral("あいうえおかきくけーこさしすせそ"),  // a prolonged sound mark
        QStringLiteral("あいうえおかきくけ。こさしすせそ"),  // closing punctuation
        QStringLiteral("あいうえおかきくけ、こさしすせそ"),
        QStringLiteral("あいうえおかきくけ」こさしすせそ"),
        QStringLiteral("这是一个很长的句子，用来测试换行。"),
        QStringLiteral("あいうえおかきく「けこさしすせそ"),  // opening punctuation
        QStringLiteral("这是一个很长的（句子）用来测试"),
    };
    const QString neverFirst =
        QStringLiteral("ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー。、」）！？，");
    const QString neverLast = QStringLiteral("「（『【");
    const qreal letter = metrics.horizontalAdvance(QStringLiteral("あ"));
    for (const QString& text : texts) {
        for (int letters = 4; letters <= 12; ++letters) {
            const QStringList lines = breakLines(text, font, letter * letters + 0.5);
            ASSERT_EQ(lines.join(QString()), text);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0) {
                    EXPECT_FALSE(neverFirst.contains(lines[i].front()))
                        << lines.join(QLatin1Char('|')).toStdString();
                }
                if (i + 1 < lines.size()) {
                    EXPECT_FALSE(neverLast.contains(lines[i].back()))
                        << lines.join(QLatin1Char('|')).toStdString();
                }
            }
        }
    }
}

TEST_F(WidgetTest, AWrappedJapaneseLabelDrawsTheLinesThatKeepItsLastLettersTogether) {
    // A label the toolkit would wrap itself (no line limit, no extra break places) draws the same
    // lines as one that lays out its own.
    const QString text = QStringLiteral("アプリのアップデート");
    const QFont font = systemFont(13);
    const int width = static_cast<int>(
        std::ceil(QFontMetricsF(font).horizontalAdvance(QStringLiteral("アプリのアップデー"))));
    ToneLabel wrapped(text, font);
    wrapped.setWordWrap(true);
    ToneLabel limited(text, font);
    limited.setMaximumLines(3);
    for (ToneLabel* label : {&wrapped, &limited}) {
        label->resize(width, label->heightForWidth(width));
        EXPECT_EQ(label->shownText(), QStringLiteral("アプリのアップ\nデート"));
    }
    EXPECT_EQ(wrapped.height(), limited.height());
    EXPECT_EQ(wrapped.grab().toImage(), limited.grab().toImage());
}

// The lines of the tooltip the toolkit shows for `text` over `anchor`, and its label.
QStringList shownToolTipLines(QWidget& anchor, const QString& text, QWidget** label) {
    QToolTip::showText(anchor.mapToGlobal(QPoint()), plainToolTip(text, anchor.screen()), &anchor);
    *label = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible()) *label = top;
    }
    if (!*label) return {};
    QTextDocument shown;
    shown.setHtml(static_cast<QLabel*>(*label)->text());
    return shown.toPlainText()
        .replace(QChar::LineSeparator, QLatin1Char('\n'))
        .split(QLatin1Char('\n'));
}

TEST_F(WidgetTest, AToolTipKeepsItsLinesAPathOnOneWhileItFitsTheScreen) {
    QWidget anchor;
    anchor.show();
    const int screenWidth = anchor.screen()->availableGeometry().width();
    const QFontMetricsF metrics(QToolTip::font());
    QString wide = QStringLiteral("/Users/someone");
    while (metrics.horizontalAdvance(wide) < 2.5 * screenWidth) {
        wide += QStringLiteral("/Library/Containers/com.example.tally.helper/Data");
    }
    const QString sentence = QStringLiteral(
        "Personal data or an optional cleanup action. Left unselected by default, like others.");
    struct Case {
        QString text;
        QStringView breaksAfter;
        int minimumLines;
        int maximumLines;
    } const cases[] = {
        // Some sixty letters: the toolkit once wrapped it into a column a dozen letters wide.
        {QStringLiteral("/Users/tester/Desktop/Holiday Videos/2019/old-video-final.mov"), {}, 1, 1},
        {QStringLiteral("~/Library/Application Support/Tally/Caches/com.example.tally.blob"),
         {},
         1,
         1},
        {wide, u"/", 3, 4},
        // Markup stays text, on its one line.
        {QStringLiteral("Tally <b>Helper"), {}, 1, 1},
        // A sentence reads as lines of about fifty letters.
        {sentence, {}, 2, 2},
    };
    for (const Case& c : cases) {
        QWidget* label = nullptr;
        const QStringList lines = shownToolTipLines(anchor, c.text, &label);
        ASSERT_NE(label, nullptr) << c.text.toStdString();
        EXPECT_GE(lines.size(), c.minimumLines) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_LE(lines.size(), c.maximumLines) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(breaksAtBoundaries(lines, c.text, c.breaksAfter))
            << lines.join(QLatin1Char('|')).toStdString();
        // The toolkit keeps these lines: no wider than the screen, and as tall as their number.
        EXPECT_LE(label->width(), screenWidth) << c.text.toStdString();
        const qreal lineHeight = QFontMetricsF(label->font()).lineSpacing();
        EXPECT_NEAR(label->height(), lines.size() * lineHeight, lineHeight / 2 + 6)
            << c.text.toStdString();
    }
    QToolTip::hideText();
}

}  // namespace
}  // namespace sorvane::ui
