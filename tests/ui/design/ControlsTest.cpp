/*
 * Widget tests for the design-system controls. Most tests put a control in a small window between
 * neighbours, drive it with QTest mouse and key events, and check layout geometry, accessibility,
 * focus order or rendered pixels. Expected colours are built from the design palette
 * (schemeColors, fillOpacity, tinted, withOpacity) and blended over the window colour by alpha,
 * the way the screen composes them. Tests that rely on Tab call show and
 * QApplication::setActiveWindow first, so that keyboard focus moves between the widgets.
 */
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <memory>

#include "ui/design/AmbientBackdrop.h"
#include "ui/design/AnimatedCheckbox.h"
#include "ui/design/BorderedButton.h"
#include "ui/design/CardSurface.h"
#include "ui/design/ChoiceButton.h"
#include "ui/design/DisclosureButton.h"
#include "ui/design/EmptyStateView.h"
#include "ui/design/GlowProminentButton.h"
#include "ui/design/IconButton.h"
#include "ui/design/IconTile.h"
#include "ui/design/LinkButton.h"
#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/PopUpPicker.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/SearchField.h"
#include "ui/design/StatusChip.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/TableHeader.h"
#include "ui/design/Theme.h"
#include "ui/design/ToolButton.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using test::WidgetTest;

// Renders into a transparent premultiplied image with the window background and children, so any
// pixel the widget does not paint stays fully transparent.
QImage render(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, {}, {}, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

TEST_F(WidgetTest, ClickingAnywhereOnTheCheckboxRowFlipsIt) {
    AnimatedCheckbox box(QStringLiteral("Select all"), {Palette::brand()});
    box.resize(box.sizeHint());
    box.show();
    const int middle = box.height() / 2;
    // The box, the gap between box and label, and the label text.
    for (int x : {7, 19, box.width() - 5}) {
        // Each click must flip the box from whatever state the previous click left it in. After
        // three flips it ends opposite to its start, and the accessible state is compared with
        // that.
        const bool before = box.isChecked();
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(x, middle));
        EXPECT_NE(box.isChecked(), before) << "x " << x;
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Select all"));
    EXPECT_EQ(accessible->state().checked, box.isChecked());
}

TEST_F(WidgetTest, ACardIsLaidOutByItsVisibleEdgesAndCastsItsShadowOutside) {
    // Three rows: label, card, label. The card's widget is larger than its slot by its shadow.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->setSpacing(10);
    auto* above = new QLabel(QStringLiteral("above"));
    auto* card = new CardSurface({.padding = 16, .elevation = CardElevation::raised},
                                 new QLabel(QStringLiteral("inside")));
    auto* below = new QLabel(QStringLiteral("below"));
    layout->addWidget(above);
    layout->addWidget(card);
    layout->addWidget(below);
    window.resize(320, 300);
    window.show();
    layout->activate();

    // layoutFrame is the card's visible frame in its own coordinates. The 40-point margins in the
    // 320-wide window leave it 240 wide, and the 10-point spacing is measured from its edges, not
    // from the larger widget that holds the shadow.
    const QRect visible = card->layoutFrame().translated(card->pos());
    EXPECT_EQ(visible.left(), 40);
    EXPECT_EQ(visible.width(), 240);
    EXPECT_EQ(visible.top(), above->geometry().bottom() + 1 + 10);
    EXPECT_EQ(below->geometry().top(), visible.bottom() + 1 + 10);
    EXPECT_GT(card->geometry().height(), visible.height());
    EXPECT_EQ(card->content()->geometry().left(), card->layoutFrame().left() + 16);

    // Below the raised card's bottom edge the shadow darkens the window; a flat card has none.
    const QImage raised = render(window);
    // Five points under the visible bottom is inside the raised card's shadow overflow, yet still
    // inside the window.
    const QPoint underneath(160, visible.bottom() + 5);
    const QColor background = SystemColors::windowBackground(window.palette());
    EXPECT_LT(raised.pixelColor(underneath).lightness(), background.lightness());
    card->setSpec({.padding = 16, .elevation = CardElevation::flat});
    layout->activate();
    EXPECT_EQ(card->overflow(), QMargins());
    const QImage flat = render(window);
    // With no overflow the widget is the frame itself, so three points below it the pixel is
    // exactly the window background.
    EXPECT_EQ(flat.pixelColor(160, card->geometry().bottom() + 3).rgb(), background.rgb());

    // A height given to the card is the height of its visible frame.
    card->setSpec({.padding = 16, .elevation = CardElevation::raised});
    // Only the height is fixed here. The following checks show that 120 applies to the visible
    // frame and that the next row follows the frame's bottom, not the taller widget's.
    card->setFixedFrameSize({-1, 120});
    layout->activate();
    EXPECT_EQ(card->layoutFrame().height(), 120);
    EXPECT_EQ(below->geometry().top(), card->y() + card->layoutFrame().bottom() + 1 + 10);
}

TEST_F(WidgetTest, AChosenMarkIsRingedRoundItsFillWithoutTakingRoomInALayout) {
    struct Case {
        const char* name;
        std::function<QAbstractButton*()> make;
    };
    const std::vector<Case> cases{
        {"check box", [] { return new AnimatedCheckbox(QString(), {Palette::brand()}); }},
        {"choice", [] { return new ChoiceButton(QStringLiteral("Strict")); }},
    };
    for (const Case& c : cases) {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(20, 20, 20, 20);
        layout->setSpacing(0);
        auto* before = new QPushButton(QStringLiteral("Before"));
        QAbstractButton* control = c.make();
        auto* after = new QLabel(QStringLiteral("after"));
        control->setChecked(true);
        layout->addWidget(before);
        layout->addWidget(control);
        layout->addWidget(after);
        window.show();
        QApplication::setActiveWindow(&window);
        layout->activate();
        // The layout gives it its frame's width: the ring's room lies beyond, over its
        // neighbours' margins.
        EXPECT_EQ(after->x() - before->geometry().right() - 1,
                  control->sizeHint().width() - 2 * kCheckbox.ringRoom)
            << c.name;
        // A mouse-reason focus keeps the ring off, so rest is the control unfocused with no ring
        // drawn.
        before->setFocus(Qt::MouseFocusReason);
        const QImage rest = control->grab().toImage();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(control->hasFocus()) << c.name;
        const QImage ringed = control->grab().toImage();
        ASSERT_EQ(ringed.size(), rest.size()) << c.name;

        // The ring changes what lies round the mark and leaves the mark's fill as it was.
        const QRgb fill = Palette::brand().rgba();
        int changed = 0;
        int changedFill = 0;
        for (int y = 0; y < rest.height(); ++y) {
            for (int x = 0; x < rest.width(); ++x) {
                if (ringed.pixel(x, y) == rest.pixel(x, y)) continue;
                ++changed;
                if (rest.pixel(x, y) == fill) ++changedFill;
            }
        }
        EXPECT_GT(changed, 0) << c.name << ": no ring";
        EXPECT_EQ(changedFill, 0) << c.name << ": the ring lies on the mark's fill";
    }
}

TEST_F(WidgetTest, ACardReadsAsAGroupNotAsAWindow) {
    CardSurface card({.padding = 8}, new QLabel(QStringLiteral("inside")));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&card);
    ASSERT_NE(accessible, nullptr);
    // The Grouping role makes assistive tools read the card as a group and not as a window.
    EXPECT_EQ(accessible->role(), QAccessible::Grouping);
}

TEST_F(WidgetTest, CardAccentBarSitsAtTheTopCentreWhateverTheWidth) {
    for (int width : {120, 400}) {
        CardSurface card({.accent = Palette::red(), .elevation = CardElevation::flat});
        card.resize(width, 60);
        const QImage image = render(card);
        // Red shows on the bar (36 wide, centred) and not just beside it.
        auto redness = [&](int x) {
            const QColor pixel = image.pixelColor(x, 1);
            return pixel.red() - pixel.green();
        };
        EXPECT_GT(redness(width / 2 - 17), 60) << width;
        EXPECT_GT(redness(width / 2 + 16), 60) << width;
        EXPECT_LT(redness(width / 2 - 20), 30) << width;
        EXPECT_LT(redness(width / 2 + 19), 30) << width;
    }
}

TEST_F(WidgetTest, VividTileIgnoresGlowAndNonVividTilesUseTheirFillOpacity) {
    auto draw = [](bool glow, bool vivid) {
        IconTile tile({"folder", Palette::blue(), 40, 10, glow, vivid});
        tile.resize(40, 40);
        return render(tile);
    };
    // Whole images are compared: a vivid tile draws the same with or without glow, while a
    // non-vivid tile changes. The alphas below are 0.12 without glow and 0.2 with it, and a vivid
    // tile draws a white symbol.
    EXPECT_EQ(draw(true, true), draw(false, true));
    EXPECT_NE(draw(true, false), draw(false, false));
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        EXPECT_EQ(
            iconTileColors({"folder", Palette::blue(), 40, 10, false, false}, scheme).fill.alphaF(),
            withOpacity(Palette::blue(), 0.12).alphaF());
        EXPECT_EQ(
            iconTileColors({"folder", Palette::blue(), 40, 10, true, false}, scheme).fill.alphaF(),
            withOpacity(Palette::blue(), 0.2).alphaF());
        EXPECT_EQ(iconTileColors({"folder", Palette::blue(), 40, 10, true, true}, scheme).symbol,
                  QColor(Qt::white));
    }
}

TEST_F(WidgetTest, BackdropBandFadesOutOver96PointsWithoutAnEdge) {
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        AmbientBackdrop backdrop;
        backdrop.setPalette(designPalette(scheme));
        for (int height : {200, 600}) {
            backdrop.resize(300, height);
            const QImage image = render(backdrop);
            // Rows 0 and 96 are compared at both heights, so the band's 96-point length does not
            // scale with the view. It starts darker than the rest in light and lighter in dark,
            // and from row 96 down every row matches the bottom row.
            const int top = image.pixelColor(10, 0).lightness();
            const int below = image.pixelColor(10, 96).lightness();
            if (scheme == ColorScheme::light) {
                EXPECT_LT(top, below) << height;
            } else {
                EXPECT_GT(top, below) << height;
            }
            EXPECT_EQ(below, image.pixelColor(10, height - 1).lightness());
            // No row stands apart from the one above it: the band has no visible edge.
            for (int y = 1; y < height; ++y) {
                const int step =
                    image.pixelColor(10, y).lightness() - image.pixelColor(10, y - 1).lightness();
                ASSERT_LE(std::abs(step), 1) << "row " << y << ", height " << height;
            }
        }
    }
}

TEST_F(WidgetTest, GlowButtonDimsWhileHeldAndLargeOnlyGrowsIt) {
    GlowProminentButton button(QStringLiteral("Scan"),
                               {Palette::brand(), Palette::brandGradient()});
    button.resize(button.sizeHint());
    button.show();
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::mousePress(&button, Qt::LeftButton);
    // Pressing lowers the drawn opacity to 0.84. Releasing brings it back to 1.0 and emits exactly
    // one click.
    EXPECT_EQ(button.drawnOpacity(), 0.84);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(button.drawnOpacity(), 1.0);
    EXPECT_EQ(clicked.count(), 1);

    GlowProminentButton large(QStringLiteral("Scan"),
                              {Palette::brand(), Palette::brandGradient(), false, true});
    // The fourth spec field only makes the button larger: both dimensions of its size hint grow.
    EXPECT_GT(large.sizeHint().width(), button.sizeHint().width());
    EXPECT_GT(large.sizeHint().height(), button.sizeHint().height());
}

TEST_F(WidgetTest, ChipWithoutSymbolKeepsItsPaddingAndDigitsKeepTheirWidth) {
    const StatusChipSpec plain{QStringLiteral("12 items"), std::nullopt, Palette::green()};
    const StatusChipSpec withSymbol{QStringLiteral("12 items"), Symbol("checkmark"),
                                    Palette::green()};
    // The symbol adds 14 points, 9 for the symbol and 5 for the gap, so the chip's padding is the
    // same with or without it.
    EXPECT_NEAR(statusChipSize(withSymbol).width() - statusChipSize(plain).width(), 9 + 5, 1e-9);
    // Texts of equal length with different digits give equal sizes, so a chip keeps its width as a
    // count changes.
    EXPECT_EQ(statusChipSize({QStringLiteral("11 items"), std::nullopt, Palette::green()}),
              statusChipSize({QStringLiteral("88 items"), std::nullopt, Palette::green()}));
}

TEST_F(WidgetTest, EmptyStateShowsAButtonOnlyWithBothActionAndLabel) {
    int runs = 0;
    EmptyStateView both(
        QStringLiteral("Nothing here"), "magnifyingglass", QStringLiteral("Scan."),
        [&runs] { ++runs; }, QStringLiteral("Scan"));
    EmptyStateView labelOnly(QStringLiteral("Nothing here"), "magnifyingglass",
                             QStringLiteral("Scan."), {}, QStringLiteral("Scan"));
    EmptyStateView actionOnly(QStringLiteral("Nothing here"), "magnifyingglass",
                              QStringLiteral("Scan."), [&runs] { ++runs; });
    // An empty function in labelOnly and a missing label in actionOnly each leave out the button.
    // Only both together create it, and clicking it runs the action exactly once.
    EXPECT_FALSE(labelOnly.actionButton());
    EXPECT_FALSE(actionOnly.actionButton());
    ASSERT_TRUE(both.actionButton());
    both.resize(500, 400);
    both.show();
    QTest::mouseClick(both.actionButton(), Qt::LeftButton);
    EXPECT_EQ(runs, 1);
}

TEST_F(WidgetTest, EveryControlIsRingedWhenTheKeyboardReachesItAndNotAfterAClick) {
    struct Case {
        const char* name;
        std::function<QWidget*()> make;
    };
    const std::vector<Case> cases{
        {"glow prominent button",
         [] {
             return new GlowProminentButton(QStringLiteral("Scan this Mac"),
                                            {Palette::brand(), Palette::brandGradient()});
         }},
        {"prominent button", [] { return new ProminentButton(QStringLiteral("Set up")); }},
        {"icon button",
         [] { return new IconButton(Symbol("arrow.clockwise"), QStringLiteral("Refresh"), 13); }},
        {"close button",
         [] {
             return new IconButton(Symbol("xmark"), QStringLiteral("Dismiss"), 11, kCloseButton);
         }},
        {"check box, off",
         [] { return new AnimatedCheckbox(QStringLiteral("Select"), {Palette::brand()}); }},
        {"check box, on",
         [] {
             auto* box = new AnimatedCheckbox(QString(), {Palette::brand()});
             box->setChecked(true);
             return box;
         }},
        {"choice, chosen",
         [] {
             auto* choice = new ChoiceButton(QStringLiteral("Strict"));
             choice->setChecked(true);
             return choice;
         }},
        {"link button", [] { return new LinkButton(QStringLiteral("Clear selection")); }},
        {"disclosure button",
         [] {
             auto* label = new DisclosureButton;
             label->setText(QStringLiteral("3 blocked paths"));
             return label;
         }},
        {"tinted bordered button",
         [] {
             auto* button = new BorderedButton(QStringLiteral("Set up"), ControlSize::small);
             button->setTint(Palette::orange());
             return button;
         }},
    };
    // Each case is built in its own fresh window, so no focus or hover state carries over from the
    // case before.
    for (const Case& c : cases) {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* before = new QPushButton(QStringLiteral("Before"));
        QWidget* control = c.make();
        layout->addWidget(before);
        layout->addWidget(control);
        window.show();
        QApplication::setActiveWindow(&window);
        before->setFocus(Qt::MouseFocusReason);
        const QImage rest = control->grab().toImage();

        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(control->hasFocus()) << c.name;
        // Tab gives the control keyboard focus, so its image must differ from rest, which was
        // taken while the focus sat on the neighbour.
        EXPECT_NE(control->grab().toImage(), rest) << c.name << ": no ring by keyboard";

        // A press of the mouse elsewhere, and the focus comes back without the ring.
        QTest::mouseClick(before, Qt::LeftButton);
        // The click leaves the pointer on the neighbour, not the control, so no hover fill can
        // differ from rest. Focus by mouse reason must then look exactly like rest.
        control->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(control->hasFocus()) << c.name;
        EXPECT_EQ(control->grab().toImage(), rest) << c.name << ": a ring after a click";
    }
}

TEST_F(WidgetTest, APickerIsPaintedInTheDesignsLookAndStillWorksByKeyboard) {
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* before = new QLabel(QStringLiteral("Size"));
    before->setFocusPolicy(Qt::StrongFocus);
    auto* picker = new PopUpPicker;
    picker->addItems(
        {QStringLiteral("Any size"), QStringLiteral("Over 100 MB"), QStringLiteral("Over 10 GB")});
    picker->setAccessibleName(QStringLiteral("Size"));
    layout->addWidget(before);
    layout->addWidget(picker);
    window.show();
    QApplication::setActiveWindow(&window);
    before->setFocus();

    // Every entry fits.
    const QFontMetricsF metrics(picker->font());
    // The hint must be wider than the entry's text alone, leaving room for the bezel and arrow.
    EXPECT_GT(picker->sizeHint().width(), metrics.horizontalAdvance(QStringLiteral("Over 100 MB")));
    // Its bezel is the design's in both appearances, not the style's slab.
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        picker->setPalette(designPalette(scheme));
        const QImage image = picker->grab().toImage();
        const QColor middle = image.pixelColor(image.width() / 2, 2);
        const QColor fill = schemeColors(scheme).controlFill;
        const QColor under = designPalette(scheme).color(QPalette::Window);
        // The fill is blended over the window colour by its alpha. Only the red channel is
        // compared, within 6, at row 2 of the picker's middle.
        const QColor expected =
            QColor::fromRgbF(fill.redF() * fill.alphaF() + under.redF() * (1 - fill.alphaF()),
                             fill.greenF() * fill.alphaF() + under.greenF() * (1 - fill.alphaF()),
                             fill.blueF() * fill.alphaF() + under.blueF() * (1 - fill.alphaF()));
        EXPECT_NEAR(middle.red(), expected.red(), 6) << static_cast<int>(scheme);
    }

    // Tab reaches it, the arrows step through the entries, Space opens the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), picker);
    QTest::keyClick(picker, Qt::Key_Down);
    // Down moves from the first entry to index 1. Space then opens the list, and hidePopup closes
    // it again so that no popup stays open after the test.
    EXPECT_EQ(picker->currentIndex(), 1);
    QTest::keyClick(picker, Qt::Key_Space);
    EXPECT_TRUE(picker->view()->isVisible());
    picker->hidePopup();
}

TEST_F(WidgetTest, ATableHeaderIsThemedAndAClickStillSorts) {
    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("Application"), QStringLiteral("Size")});
    QTableView table;
    auto* header = new TableHeader(&table);
    table.setHorizontalHeader(header);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(0, Qt::AscendingOrder);
    table.setModel(&model);
    table.resize(300, 120);
    table.show();
    // On the table's own background in both appearances, never the style's grey bar.
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        table.setPalette(designPalette(scheme));
        const QImage image = header->grab().toImage();
        // The pixel two points into section 1, on row 3, must exactly equal the scheme's control
        // background.
        EXPECT_EQ(image.pixelColor(header->sectionViewportPosition(1) + 2, 3),
                  schemeColors(scheme).controlBackground)
            << static_cast<int>(scheme);
    }
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 20, header->height() / 2));
    // The indicator was set ascending on column 0, so one click on that section turns it to
    // descending.
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(WidgetTest, AnActionsSymbolFollowsTheAppearance) {
    QWidget screen;
    QAction action;
    screen.setPalette(designPalette(ColorScheme::light));
    // The icon is set once. The palette change further down is not followed by another call, so
    // the icon itself must follow the appearance.
    setLabelSymbolIcon(action, "circle.fill", 16, screen);
    // The darkest pixel of the icon: the symbol's ink.
    const auto ink = [&] {
        const QImage image = action.icon().pixmap(32, 32).toImage();
        int darkest = 255;
        int lightest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Pixels under half alpha are skipped, so antialiased edges and the transparent
                // ground cannot pull the darkest or lightest value.
                if (c.alpha() < 128) continue;
                darkest = std::min(darkest, c.lightness());
                lightest = std::max(lightest, c.lightness());
            }
        }
        return std::pair{darkest, lightest};
    };
    EXPECT_LT(ink().first, 80);  // dark ink on the light appearance
    screen.setPalette(designPalette(ColorScheme::dark));
    EXPECT_GT(ink().second, 180);  // light ink on the dark one
}

TEST_F(WidgetTest, ASearchFieldIsClearedByItsButtonAndEscapeAndReachedByTab) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLabel(QStringLiteral("Apps"));
    before->setFocusPolicy(Qt::StrongFocus);
    auto* field = new SearchField(QStringLiteral("Search"), QStringLiteral("Search apps"));
    auto* after = new QLabel(QStringLiteral("List"));
    after->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(before);
    layout->addWidget(field);
    layout->addWidget(after);
    QSignalSpy changes(field, &QLineEdit::textChanged);
    window.show();
    QApplication::setActiveWindow(&window);
    before->setFocus();

    // Both symbols are named buttons; the clear button shows only while there is text.
    EXPECT_EQ(field->glassButton()->accessibleName(), QStringLiteral("Search apps"));
    EXPECT_EQ(field->clearButton()->accessibleName(), QStringLiteral("Clear search"));
    // The clear button is hidden while the field is empty and appears once text is typed.
    EXPECT_FALSE(field->clearButton()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), field);
    QTest::keyClicks(field, QStringLiteral("mail"));
    ASSERT_TRUE(field->clearButton()->isVisible());
    // Tab goes on to the clear button, then past the field.
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), field->clearButton());
    QTest::keyClick(field->clearButton(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);

    // A click on the clear button empties the field and leaves the typing in it.
    QTest::mouseClick(field->clearButton(), Qt::LeftButton);
    EXPECT_EQ(field->text(), QString());
    // The last textChanged carries an empty string, so listeners see the clearing as well as the
    // field.
    EXPECT_EQ(changes.last().first().toString(), QString());
    EXPECT_FALSE(field->clearButton()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), field);

    // Escape empties it too; the glass leads back into it.
    QTest::keyClicks(field, QStringLiteral("x"));
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(field->text(), QString());
    after->setFocus();
    // The focus is moved away first, so the field's focus afterwards comes from the glass click.
    QTest::mouseClick(field->glassButton(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), field);
}

TEST_F(WidgetTest, ASearchFieldsFocusIsARoundedAccentRingInBothAppearances) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new SearchField(QStringLiteral("Search"), QStringLiteral("Search apps"));
    layout->addWidget(field);
    window.resize(240, 80);
    window.show();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    // A tolerance of 4 per channel allows for antialiasing on the ring and for rounding in the
    // blend.
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4 &&
               std::abs(a.blue() - b.blue()) <= 4;
    };
    // Grabs the window again on each call, unlike at, which reads the one image taken per
    // appearance.
    const auto pixel = [&](QPoint point) {
        return window.grab().toImage().pixelColor(field->mapTo(&window, point));
    };
    const QPoint leftEdge(0, field->height() / 2);
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        // Set on the window, as a change of appearance does: the field follows it.
        window.setPalette(designPalette(scheme));
        const QColor under = designPalette(scheme).color(QPalette::Window);
        const QImage image = window.grab().toImage();
        const auto at = [&](QPoint point) {
            return image.pixelColor(field->mapTo(&window, point));
        };
        // The ring runs along the edges in the accent colour...
        for (const QPoint& edge : {leftEdge, QPoint(field->width() / 2, 0)}) {
            EXPECT_TRUE(near(at(edge), Palette::accent())) << static_cast<int>(scheme);
        }
        // ...but leaves the corners to the window: rounded, not a square frame.
        EXPECT_TRUE(near(at(QPoint(0, 0)), under)) << static_cast<int>(scheme);
        EXPECT_TRUE(near(at(QPoint(field->width() - 1, field->height() - 1)), under));
        // Inside, the faint fill of the appearance's label colour, not the style's base.
        const QColor fill = withOpacity(schemeColors(scheme).label, kSearchField.fillOpacity);
        const double a = fill.alphaF();
        const QColor expected =
            QColor::fromRgbF(static_cast<float>(fill.redF() * a + under.redF() * (1 - a)),
                             static_cast<float>(fill.greenF() * a + under.greenF() * (1 - a)),
                             static_cast<float>(fill.blueF() * a + under.blueF() * (1 - a)));
        // Eight points above the centre is inside the fill but clear of the text line, where the
        // blended label tint is expected.
        EXPECT_TRUE(near(at(QPoint(field->width() / 2, field->height() / 2 - 8)), expected))
            << static_cast<int>(scheme);
    }
    // Without the focus there is no ring.
    field->clearFocus();
    // Read from a fresh grab taken after clearFocus, in the dark appearance that was set last.
    EXPECT_FALSE(near(pixel(leftEdge), Palette::accent()));
}

// A tool button's fill, by a person's pointer and button: none at rest, the regular hover step
// under the pointer, the control role while held down and, on a tab, the selected role while
// checked, whatever the pointer does.
TEST_F(WidgetTest, AToolButtonFillsAtTheDesignsStrengthsForPointerPressAndCheck) {
    // With no pressed fill, a held tab shows the hover fill. Once checked, it shows the selected
    // role instead.
    constexpr ToolButtonMetrics tab{.pressedFill = std::nullopt, .checkedFill = FillRole::selected};
    QWidget window;
    window.setPalette(designPalette(ColorScheme::light));
    auto* layout = new QHBoxLayout(&window);
    auto* tool = new ToolButton;
    auto* tabButton = new ToolButton(tab);
    for (ToolButton* button : {tool, tabButton}) {
        button->setText(QStringLiteral("Refresh"));
        button->setFixedSize(120, 28);
        layout->addWidget(button);
    }
    tabButton->setCheckable(true);
    window.show();
    const QColor under = window.palette().color(QPalette::Window);
    const QColor label = SystemColors::label(window.palette());
    // `fill` over the window colour, as the screen shows it.
    const auto over = [&](const QColor& fill) {
        const double a = fill.alphaF();
        return QColor::fromRgbF(static_cast<float>(fill.redF() * a + under.redF() * (1 - a)),
                                static_cast<float>(fill.greenF() * a + under.greenF() * (1 - a)),
                                static_cast<float>(fill.blueF() * a + under.blueF() * (1 - a)));
    };
    // Beside the title, inside the rounded shape.
    const auto shown = [&](ToolButton* button) {
        // The point at 110 by 14 lies past the title text but inside the 120 by 28 rounded shape.
        return window.grab().toImage().pixelColor(button->mapTo(&window, QPoint(110, 14)));
    };
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1 &&
               std::abs(a.blue() - b.blue()) <= 1;
    };

    // At rest with no pointer, the button shows the window colour within 1 per channel, meaning no
    // fill at all.
    EXPECT_TRUE(near(shown(tool), under));
    QTest::mouseMove(tool, QPoint(60, 14));
    ASSERT_TRUE(tool->underMouse());
    EXPECT_TRUE(near(shown(tool), over(hoverFill(window.palette(), HoverStep::regular))));
    QTest::mousePress(tool, Qt::LeftButton, {}, QPoint(60, 14));
    // While held down, the tool button shows the label colour tinted at the control role, stronger
    // than its hover fill.
    EXPECT_TRUE(near(shown(tool), over(tinted(label, FillRole::control, window.palette()))));
    QTest::mouseRelease(tool, Qt::LeftButton, {}, QPoint(60, 14));

    // A tab held down shows the pointer's fill; once checked, the selected one even under it.
    QTest::mouseMove(tabButton, QPoint(60, 14));
    QTest::mousePress(tabButton, Qt::LeftButton, {}, QPoint(60, 14));
    EXPECT_TRUE(near(shown(tabButton), over(hoverFill(window.palette(), HoverStep::regular))));
    QTest::mouseRelease(tabButton, Qt::LeftButton, {}, QPoint(60, 14));
    ASSERT_TRUE(tabButton->isChecked());
    // The release checks the tab. The pointer is still over it, yet the selected fill replaces the
    // hover fill.
    EXPECT_TRUE(near(shown(tabButton), over(tinted(label, FillRole::selected, window.palette()))));
}

}  // namespace
}  // namespace sorvane::ui
