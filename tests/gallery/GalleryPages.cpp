/*
 * Builds the gallery's pictures: each page function makes a fresh widget tree that shows
 * design-system components in fixed states, and statePages and motionPages list those functions by
 * name and fixed size. Most pages stack rows on an AmbientBackdrop through Page, with captioned
 * placing a small secondary-coloured caption under each sample. Swatch and SymbolSheet paint
 * directly instead of composing widgets. Keyboard-focus pictures go through withKeyboardFocus and
 * pictureOf: the control is shown in a short-lived window, focused as if by Tab, and rendered into
 * a QLabel. Only that label outlives the call, because the window and its control are destroyed on
 * return.
 */
#include "GalleryPages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "ui/design/AmbientBackdrop.h"
#include "ui/design/AnimatedCheckbox.h"
#include "ui/design/BorderedButton.h"
#include "ui/design/CardSurface.h"
#include "ui/design/ChoiceButton.h"
#include "ui/design/ConfettiView.h"
#include "ui/design/CountUpBytes.h"
#include "ui/design/DisclosureButton.h"
#include "ui/design/EmptyStateView.h"
#include "ui/design/GlowProminentButton.h"
#include "ui/design/IconButton.h"
#include "ui/design/IconTile.h"
#include "ui/design/LinkButton.h"
#include "ui/design/Palette.h"
#include "ui/design/PopUpPicker.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/ScanningGauge.h"
#include "ui/design/SearchField.h"
#include "ui/design/SectionHeader.h"
#include "ui/design/Shapes.h"
#include "ui/design/StatusChip.h"
#include "ui/design/StorageDonut.h"
#include "ui/design/SuccessMedal.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/ToolButton.h"
#include "ui/design/Typography.h"

namespace sorvane::ui::gallery {
namespace {

// The colour comes from the label's own palette, so it follows that palette's light or dark role.
// The label has no parent, so it belongs to whichever layout or widget later takes it.
QLabel* caption(const QString& text) {
    auto* label = new QLabel(text);
    label->setFont(textStyleFont(TextStyle::caption));
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, SystemColors::secondaryLabel(colors));
    label->setPalette(colors);
    return label;
}

// A sample with its caption underneath, centred.
QWidget* captioned(QWidget* sample, const QString& text) {
    // The layout reparents `sample` into `box`, so the caller hands over ownership and keeps only
    // the returned box.
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(sample, 0, Qt::AlignHCenter);
    layout->addWidget(caption(text), 0, Qt::AlignHCenter);
    return box;
}

// A page: the ambient backdrop with a padded vertical stack.
struct Page {
    // Declaration order matters: `root` must exist before `layout` is constructed on it. Nothing
    // in Page deletes either one; the tree is returned by done() or by reading `root` directly.
    AmbientBackdrop* root = new AmbientBackdrop;
    QVBoxLayout* layout = new QVBoxLayout(root);

    Page() {
        // The same margins and spacing apply to every page built this way. cardsPage overrides the
        // spacing afterwards.
        layout->setContentsMargins(28, 24, 28, 24);
        layout->setSpacing(14);
    }
    // Each call appends a new horizontal row below the earlier ones, so rows appear in the order
    // they are requested.
    QHBoxLayout* row(int spacing = 16) {
        auto* row = new QHBoxLayout;
        row->setSpacing(spacing);
        layout->addLayout(row);
        return row;
    }
    // The final stretch packs the sections against the top instead of spreading them over the
    // page's fixed height.
    QWidget* done() {
        layout->addStretch(1);
        return root;
    }
};

// A colour swatch: a rounded square in the colour (gradients fill a capsule).
class Swatch : public QWidget {
public:
    // The size is fixed so that swatches line up in their rows: 120×36 for a capsule and 56×56 for
    // a square.
    explicit Swatch(QBrush brush, bool capsuleShape = false)
        : brush_(std::move(brush)), capsule_(capsuleShape) {
        setFixedSize(capsule_ ? QSize(120, 36) : QSize(56, 56));
    }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QBrush brush_;
    bool capsule_;
};

void Swatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    // Squares use a corner radius of 12. Capsules take their rounding from the box itself, through
    // the capsule shape helper.
    painter.fillPath(capsule_ ? capsule(box) : roundedRect(box, 12), brush_);
}

// A checkable variant of the tool button, as a bar of tabs uses it.
constexpr ToolButtonMetrics kGalleryTab{.pressedFill = std::nullopt,
                                        .checkedFill = FillRole::selected};

// A tool button as a toolbar shows an action: its symbol beside its title.
ToolButton* galleryToolButton(const ToolButtonMetrics& style = kToolButton) {
    // The icon is sized to the regular bordered button's font size and tinted with the label
    // colour of this button's palette. It is set before the text-beside-icon style, which lays the
    // two side by side.
    auto* button = new ToolButton(style);
    button->setText(QStringLiteral("Refresh"));
    button->setIcon(symbolIcon(Symbol("arrow.clockwise"), kBorderedButton.regular.fontSize,
                               SystemColors::label(button->palette())));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

QWidget* palettePage() {
    Page page;
    page.layout->addWidget(new SectionHeader(QStringLiteral("Palette")));
    auto* colours = page.row(12);
    // Each name is paired with a pointer to the colour that the palette accessor returns. Swatch
    // receives the colour through the dereference in the loop, where it becomes a QBrush.
    const std::pair<const char*, const QColor*> named[] = {
        {"brand", &Palette::brand()},   {"accent", &Palette::accent()},
        {"blue", &Palette::blue()},     {"green", &Palette::green()},
        {"orange", &Palette::orange()}, {"purple", &Palette::purple()},
        {"pink", &Palette::pink()},     {"cyan", &Palette::cyan()},
        {"red", &Palette::red()},       {"yellow", &Palette::yellow()},
    };
    for (const auto& [name, colour] : named) {
        // The caption is the plain Latin-1 name, so each swatch is labelled with the accessor it
        // shows.
        colours->addWidget(captioned(new Swatch(*colour), QString::fromLatin1(name)));
    }
    colours->addStretch(1);
    page.layout->addWidget(new SectionHeader(QStringLiteral("Gradients")));
    auto* gradients = page.row();
    gradients->addWidget(captioned(new Swatch(QBrush(Palette::brandGradient()), true),
                                   QStringLiteral("brandGradient")));
    gradients->addWidget(captioned(new Swatch(QBrush(Palette::destructiveGradient()), true),
                                   QStringLiteral("destructiveGradient")));
    gradients->addStretch(1);
    page.layout->addWidget(new SectionHeader(QStringLiteral("Confetti colours")));
    auto* confetti = page.row(12);
    // Captions count from one: the first confetti colour, at index 0, is labelled "1".
    for (std::size_t i = 0; i < confettiPalette().size(); ++i) {
        confetti->addWidget(
            captioned(new Swatch(confettiPalette()[i]), QString::number(static_cast<int>(i + 1))));
    }
    confetti->addStretch(1);
    return page.done();
}

// Every symbol of the table, in the label colour, with its name.
class SymbolSheet : public QWidget {
public:
    // A minimum of 1×1 keeps the sheet from collapsing in the layout. It has no size hint, so its
    // height comes only from the stretch it is given in symbolsPage.
    SymbolSheet() { setMinimumSize(1, 1); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                               QPainter::TextAntialiasing);
        // Cells are laid out in five columns, each one fifth of the width and 58 high. For
        // example, the symbol at index 7 sits in column 2 of row 1, at x = 2·cellWidth and y = 58.
        const int columns = 5;
        const qreal cellWidth = width() / qreal(columns), cellHeight = 58;
        painter.setFont(systemFont(9));
        for (std::size_t i = 0; i < kSymbolTable.size(); ++i) {
            // Dereferencing the result assumes that Symbol::find locates every name listed in
            // kSymbolTable.
            const Symbol symbol = *Symbol::find(kSymbolTable[i].name);
            const qreal x = (i % columns) * cellWidth, y = (i / columns) * cellHeight;
            // Each symbol is drawn at size 22, centred horizontally in its cell and 16 below the
            // cell's top.
            paintSymbol(painter, symbol, QPointF(x + cellWidth / 2, y + 16), 22,
                        SystemColors::label(palette()));
            painter.setPen(SystemColors::secondaryLabel(palette()));
            // The name is built with its explicit length, so the view it comes from does not need
            // a terminating null.
            const QString name = QString::fromLatin1(symbol.name().data(),
                                                     static_cast<qsizetype>(symbol.name().size()));
            // The name goes into a box 22 high that starts 32 below the cell's top and is inset 2
            // on each side. Long names are shortened in the middle to fit that 4-narrower width.
            painter.drawText(QRectF(x + 2, y + 32, cellWidth - 4, 22),
                             Qt::AlignHCenter | Qt::AlignTop,
                             painter.fontMetrics().elidedText(name, Qt::ElideMiddle,
                                                              static_cast<int>(cellWidth - 4)));
        }
    }
};

// This page skips done(). The sheet's stretch factor of 1 takes all the height that the header
// leaves, so there is no trailing stretch.
QWidget* symbolsPage() {
    Page page;
    page.layout->addWidget(new SectionHeader(QStringLiteral("Symbols")));
    page.layout->addWidget(new SymbolSheet, 1);
    return page.root;
}

QWidget* controlsPage() {
    Page page;
    page.layout->addWidget(new SectionHeader(QStringLiteral("Icon tiles")));
    auto* tiles = page.row();
    struct Tile {
        IconTileSpec spec;
        const char* name;
    };
    // Each caption gives the tile's size and the trailing flags its spec sets. Every spec keeps
    // the order symbol, colour, size, corner, then up to two flags.
    const Tile tileSamples[] = {
        {{"trash.fill", Palette::red(), 40, 10}, "40, plain"},
        {{"trash.fill", Palette::red(), 40, 10, true}, "40, glow"},
        {{"trash.fill", Palette::red(), 40, 10, false, true}, "40, vivid"},
        {{"trash.fill", Palette::red(), 40, 10, true, true}, "40, vivid + glow"},
        {{"sparkles", Palette::brand(), 56, 14, false, true}, "56, vivid"},
        {{"storefront.fill", Palette::blue(), 32, 9}, "32, corner 9"},
        {{"internaldrive.fill", Palette::purple(), 28, 8, true}, "28, glow"},
        {{"cpu.fill", Palette::cyan(), 22, 6}, "22"},
    };
    for (const Tile& t : tileSamples) {
        // Bottom alignment makes tiles of different sizes share a baseline, so the sizes can be
        // compared by eye.
        tiles->addWidget(captioned(new IconTile(t.spec), QString::fromLatin1(t.name)), 0,
                         Qt::AlignBottom);
    }
    tiles->addStretch(1);

    page.layout->addWidget(new SectionHeader(QStringLiteral("Status chips")));
    auto* chips = page.row(10);
    // A chip given std::nullopt in place of a symbol shows only its text, as the "1,024 items" and
    // "3.2 GB" chips do.
    chips->addWidget(new StatusChip(
        {QStringLiteral("Safe"), Symbol("checkmark.shield.fill"), Palette::green()}));
    chips->addWidget(
        new StatusChip({QStringLiteral("1,024 items"), std::nullopt, Palette::blue()}));
    chips->addWidget(new StatusChip({QStringLiteral("Needs review"),
                                     Symbol("exclamationmark.triangle.fill"), Palette::orange()}));
    chips->addWidget(new StatusChip({QStringLiteral("3.2 GB"), std::nullopt, Palette::brand()}));
    chips->addWidget(
        new StatusChip({QStringLiteral("Locked"), Symbol("lock.fill"), Palette::red()}));
    chips->addStretch(1);

    page.layout->addWidget(new SectionHeader(QStringLiteral("Glow prominent buttons")));
    auto* buttons = page.row(14);
    // The two extra true flags in this spec are the only difference from the "regular, brand"
    // button beside it.
    buttons->addWidget(
        captioned(new GlowProminentButton(QStringLiteral("Scan this Mac"),
                                          {Palette::brand(), Palette::brandGradient(), true, true}),
                  QStringLiteral("large, brand")));
    buttons->addWidget(
        captioned(new GlowProminentButton(QStringLiteral("Review removal"),
                                          {Palette::brand(), Palette::brandGradient()}),
                  QStringLiteral("regular, brand")));
    buttons->addWidget(
        captioned(new GlowProminentButton(QStringLiteral("Move to Trash"),
                                          {Palette::red(), Palette::destructiveGradient()}),
                  QStringLiteral("regular, destructive")));
    auto* pressed = new GlowProminentButton(QStringLiteral("Clean 2.4 GB"),
                                            {Palette::brand(), Palette::brandGradient()});
    // setDown shows the pressed appearance without any mouse press, so the picture is stable.
    pressed->setDown(true);
    buttons->addWidget(captioned(pressed, QStringLiteral("held down")));
    buttons->addWidget(captioned(new ProminentButton(QStringLiteral("Rescan")),
                                 QStringLiteral("bordered prominent")));
    buttons->addStretch(1);

    page.layout->addWidget(new SectionHeader(QStringLiteral("Tool buttons")));
    auto* tools = page.row(14);
    tools->addWidget(captioned(galleryToolButton(), QStringLiteral("at rest")));
    auto* hovered = galleryToolButton();
    // Setting WA_UnderMouse directly gives the hover state, because the rendering's pointer is not
    // really over the button.
    hovered->setAttribute(Qt::WA_UnderMouse);
    tools->addWidget(captioned(hovered, QStringLiteral("under the pointer")));
    auto* held = galleryToolButton();
    held->setAttribute(Qt::WA_UnderMouse);
    // The held state needs both attributes, under the mouse and down, as a real press would have.
    held->setDown(true);
    tools->addWidget(captioned(held, QStringLiteral("held down")));
    // The tab style differs from kToolButton only in its fills. The button must also be made
    // checkable before setChecked(true) has any effect.
    auto* checked = galleryToolButton(kGalleryTab);
    checked->setCheckable(true);
    checked->setChecked(true);
    tools->addWidget(captioned(checked, QStringLiteral("a bar's tab, checked")));
    tools->addStretch(1);

    page.layout->addWidget(new SectionHeader(QStringLiteral("Check boxes")));
    auto* boxes = page.row(24);
    auto* on = new AnimatedCheckbox(QStringLiteral("Select all"), {Palette::brand()});
    // The box is checked before it is ever shown. With reduce motion on, statePages renders the
    // end state of its animation.
    on->setChecked(true);
    boxes->addWidget(on);
    boxes->addWidget(
        new AnimatedCheckbox(QStringLiteral("Include hidden files"), {Palette::brand()}));
    auto* purple = new AnimatedCheckbox(QStringLiteral("Purple tint"), {Palette::purple()});
    purple->setChecked(true);
    boxes->addWidget(purple);
    boxes->addStretch(1);

    // This header has nothing under it, so it shows itself in the style its own text names.
    page.layout->addWidget(new SectionHeader(QStringLiteral("Section header, 15 semibold")));
    return page.done();
}

// Used both by the card grid and by the confetti page.
QWidget* cardContent(const QString& title, const QString& text) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* heading = new QLabel(title);
    heading->setFont(systemFont(14, QFont::DemiBold));
    layout->addWidget(heading);
    // The body goes through caption() to get the secondary text colour. Its font is then replaced
    // with the callout style, and word wrap lets long texts fill the card's width.
    auto* body = caption(text);
    body->setFont(textStyleFont(TextStyle::callout));
    body->setWordWrap(true);
    layout->addWidget(body);
    layout->addStretch(1);
    return box;
}

QWidget* cardsPage() {
    Page page;
    // Cards get wider gaps than the default of 14 that Page sets.
    page.layout->setSpacing(20);
    page.layout->addWidget(new SectionHeader(QStringLiteral("Cards")));
    auto* grid = new QGridLayout;
    grid->setSpacing(20);
    // Three columns with equal stretch give the cards the same width whatever their text.
    for (int column = 0; column < 3; ++column) grid->setColumnStretch(column, 1);
    page.layout->addLayout(grid);
    struct Card {
        CardSpec spec;
        const char* title;
        const char* text;
    };
    const Card cards[] = {
        {{.padding = 16, .elevation = CardElevation::flat}, "flat", "No shadow."},
        {{.padding = 16, .elevation = CardElevation::standard},
         "standard",
         "Shadow 0.035, blur 6, 2 down."},
        {{.padding = 16, .elevation = CardElevation::raised},
         "raised",
         "Shadow 0.07, blur 16, 7 down."},
        {{.padding = 16, .accent = Palette::brand(), .elevation = CardElevation::standard},
         "accent",
         "A 36 × 2 bar at the top centre."},
        {{.padding = 16, .elevation = CardElevation::standard, .tint = Palette::brand()},
         "tint",
         "A 0.035 wash of the brand colour."},
        {{.padding = 16,
          .accent = Palette::orange(),
          .elevation = CardElevation::raised,
          .tint = Palette::orange()},
         "accent + tint, raised",
         "Both at once."},
        {{.padding = 16, .elevation = CardElevation::standard, .material = Material::regular},
         "material",
         "The window colour, slightly see-through."},
        {{.padding = 16, .elevation = CardElevation::flat, .tint = Palette::purple()},
         "flat, tint",
         "Header cards of the screens."},
        {{.padding = 0, .elevation = CardElevation::flat}, "padding 0", "Content to the edge."},
    };
    // The loop bound of 9 matches the nine entries of `cards`. Index i goes to row i / 3 and
    // column i % 3, so card 4 lands in the centre cell (1, 1) and card 8 in the bottom-right cell
    // (2, 2).
    for (int i = 0; i < 9; ++i) {
        auto* card = new CardSurface(cards[i].spec, cardContent(QString::fromUtf8(cards[i].title),
                                                                QString::fromUtf8(cards[i].text)));
        // A minimum height of 96 keeps the short texts from making some cards smaller than their
        // neighbours.
        card->setMinimumFrameSize({0, 96});
        grid->addWidget(card, i / 3, i % 3);
    }
    return page.done();
}

QWidget* emptyStatePage() {
    // This page builds its own layout instead of using Page. It is horizontal, with two flat cards
    // that share the width equally.
    auto* root = new AmbientBackdrop;
    auto* layout = new QHBoxLayout(root);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(20);
    // The empty-state view is given a no-op action together with a button title and a tint, so the
    // button is drawn but does nothing when clicked.
    auto* withButton =
        new CardSurface({.padding = 0, .elevation = CardElevation::flat},
                        new EmptyStateView(
                            QStringLiteral("No Scan Results"), "magnifyingglass",
                            QStringLiteral("Run a scan to find caches, logs and other files "
                                           "you can safely remove from this Mac."),
                            [] {}, QStringLiteral("Scan Now"), Palette::brand()));
    // An empty action and two std::nullopt values leave this empty-state view with no button at
    // all.
    auto* plain = new CardSurface({.padding = 0, .elevation = CardElevation::flat},
                                  new EmptyStateView(QStringLiteral("No Selection"), "app.dashed",
                                                     QStringLiteral("Choose an application."), {},
                                                     std::nullopt, std::nullopt));
    layout->addWidget(withButton, 1);
    layout->addWidget(plain, 1);
    return root;
}

QWidget* progressPage() {
    Page page;
    page.layout->addWidget(new SectionHeader(QStringLiteral("Storage donut")));
    auto* donuts = page.row(36);
    // The five segments add up to 258.5e9, of which "tiny" is about 0.2%. That slice tests how the
    // donut draws a very small share beside its gaps.
    const std::vector<StorageDonut::Segment> disk = {
        {QStringLiteral("apps"), 120e9, Palette::blue(), QStringLiteral("Apps"), {}},
        {QStringLiteral("system"), 40e9, Palette::purple(), QStringLiteral("System"), {}},
        {QStringLiteral("junk"), 18e9, Palette::orange(), QStringLiteral("Junk"), {}},
        {QStringLiteral("tiny"), 0.5e9, Palette::pink(), QStringLiteral("Tiny"), {}},
        {QStringLiteral("free"), 80e9, Palette::green(), QStringLiteral("Free"), {}},
    };
    // Segments are taken by value, so each donut owns its own copy of `disk`, or of a slice of it,
    // as the later calls pass.
    auto addDonut = [&](std::vector<StorageDonut::Segment> segments, const QString& text,
                        std::optional<QString> highlighted = std::nullopt) {
        auto* donut = new StorageDonut(std::move(segments), 13, 0.008);
        donut->setFixedSize(133, 133);  // a 120 frame plus the line width
        if (highlighted) donut->setHighlightedID(*highlighted);
        donuts->addWidget(captioned(donut, text));
    };
    addDonut(disk, QStringLiteral("five slices, gap 0.008"));
    addDonut(disk, QStringLiteral("\"junk\" highlighted"), QStringLiteral("junk"));
    addDonut({disk[0]}, QStringLiteral("one slice"));
    // A single segment of value 0 shows how the donut draws when there is nothing at all to
    // divide.
    addDonut({{QStringLiteral("a"), 0, Palette::blue(), {}, {}}}, QStringLiteral("all zero"));
    donuts->addStretch(1);

    page.layout->addWidget(new SectionHeader(QStringLiteral("Scanning gauge")));
    auto* gauges = page.row(36);
    // The progress values cover empty, a barely started 0.005, a middle value and full.
    for (double progress : {0.0, 0.005, 0.42, 1.0}) {
        auto* gauge = new ScanningGauge(progress, Palette::brand(), QStringLiteral("SCANNING"));
        gauge->setFixedSize(160, 160);  // a 150 frame plus the line width
        // QString::arg prints the double as it stands, so the captions read "progress 0",
        // "progress 0.005", "progress 0.42" and "progress 1".
        gauges->addWidget(captioned(gauge, QStringLiteral("progress %1").arg(progress)));
    }
    gauges->addStretch(1);

    page.layout->addWidget(new SectionHeader(QStringLiteral("Count-up bytes and medal")));
    auto* values = page.row(36);
    // The digit separators make this 2,417,000,000 bytes, the same figure as its caption.
    auto* count = new CountUpBytes(2'417'000'000);
    count->setFont(systemFont(34, QFont::Bold));
    values->addWidget(captioned(count, QStringLiteral("2 417 000 000 bytes")), 0, Qt::AlignVCenter);
    values->addWidget(
        captioned(new SuccessMedal(Palette::green(), 88), QStringLiteral("medal 88")));
    values->addWidget(
        captioned(new SuccessMedal(Palette::brand(), 56), QStringLiteral("medal 56")));
    values->addStretch(1);
    return page.done();
}

// What `widget` paints, at twice the density, on a clear background.
QLabel* pictureOf(QWidget& widget) {
    constexpr qreal ratio = 2;
    // The image is twice the widget's size in device pixels, and its device pixel ratio of 2 lets
    // the painter keep logical coordinates. For example, a 100×30 widget is drawn into a 200×60
    // image.
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // Drawn in the widget's own direction, as on screen: an image's painter would otherwise
        // hand its own to every widget drawn through it.
        painter.setLayoutDirection(widget.layoutDirection());
        // Only DrawChildren is passed, leaving out the window background. Anything the widget does
        // not paint therefore stays transparent from the fill above.
        widget.render(&painter, {}, {}, QWidget::DrawChildren);
    }
    // The painter's scope has closed by this point, so the image is complete before it is turned
    // into a pixmap.
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(image));
    return label;
}

// `control` in a window of its own that the keyboard has just moved the focus into; `act` runs
// with it shown and focused, before it goes.
void withKeyboardFocus(QWidget* control, const std::function<void(QWidget&)>& act) {
    // `control` is reparented into this local window through its layout. It is destroyed with the
    // window when the function returns, so `act` must copy out whatever it needs.
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    // Room for what a control draws beyond its layout frame (a check box's ring).
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(control);
    window.show();
    // The window is made active so the focus can be taken. WA_KeyboardFocusChange makes controls
    // draw their focus as after a keyboard move rather than a click.
    QApplication::setActiveWindow(&window);
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    control->setFocus(Qt::TabFocusReason);
    // Processing events delivers the show, activation and focus events before `act` runs. Without
    // this step, the control could still look unfocused.
    QCoreApplication::processEvents();
    act(*control);
}

// A picture of `control` while the keyboard focus is on it.
QWidget* focused(QWidget* control, const QString& text) {
    QLabel* picture = nullptr;
    // The picture has to be taken inside the callback, while the control still exists. Afterwards
    // only the label survives, and it belongs to the caption box.
    withKeyboardFocus(control, [&](QWidget& shown) { picture = pictureOf(shown); });
    return captioned(picture, text);
}

// Every focusable control of the design system, each as the keyboard leaves it: ringed in the
// accent along its own shape.
QWidget* focusPage() {
    Page page;
    page.layout->addWidget(new SectionHeader(QStringLiteral("Keyboard focus")));
    auto* buttons = page.row(18);
    buttons->addWidget(
        focused(new GlowProminentButton(QStringLiteral("Scan this Mac"),
                                        {Palette::brand(), Palette::brandGradient(), false, true}),
                QStringLiteral("glow prominent")));
    buttons->addWidget(
        focused(new ProminentButton(QStringLiteral("Set up")), QStringLiteral("prominent")));
    buttons->addWidget(
        focused(new BorderedButton(QStringLiteral("Add Folder…")), QStringLiteral("bordered")));
    // A small-size bordered button given an orange tint, to show that the focus ring stays in the
    // accent whatever the tint.
    auto* tinted = new BorderedButton(QStringLiteral("Set up"), ControlSize::small);
    tinted->setTint(Palette::orange());
    buttons->addWidget(focused(tinted, QStringLiteral("tinted")));
    buttons->addStretch(1);

    auto* small = page.row(18);
    auto* refresh = new IconButton(Symbol("arrow.clockwise"), QStringLiteral("Refresh"), 13);
    refresh->setFrameSide(24);
    small->addWidget(focused(refresh, QStringLiteral("icon")));
    auto* close = new IconButton(Symbol("xmark"), QStringLiteral("Dismiss"), 11, kCloseButton);
    close->setFrameSide(22);
    close->setWeight(QFont::DemiBold);
    small->addWidget(focused(close, QStringLiteral("close")));
    small->addWidget(
        focused(new AnimatedCheckbox(QStringLiteral("Include hidden files"), {Palette::brand()}),
                QStringLiteral("check box, off")));
    // A check box with empty text, so the ring around the box alone can be seen.
    auto* on = new AnimatedCheckbox(QString(), {Palette::brand()});
    on->setChecked(true);
    small->addWidget(focused(on, QStringLiteral("check box, on")));
    small->addWidget(
        focused(new LinkButton(QStringLiteral("Clear selection")), QStringLiteral("link")));
    // Without the pointer's fill: the pointer of the offscreen screen may rest on it.
    QLabel* tool = nullptr;
    withKeyboardFocus(galleryToolButton(), [&](QWidget& shown) {
        // The attribute is cleared after events have been processed, just before the picture is
        // taken, so nothing can set it again in between.
        shown.setAttribute(Qt::WA_UnderMouse, false);
        tool = pictureOf(shown);
    });
    small->addWidget(captioned(tool, QStringLiteral("tool")));
    auto* disclosure = new DisclosureButton;
    disclosure->setText(QStringLiteral("3 blocked paths"));
    small->addWidget(focused(disclosure, QStringLiteral("disclosure")));
    small->addStretch(1);

    auto* fields = page.row(18);
    auto* picker = new PopUpPicker;
    // Two entries are enough to show the closed picker with its current item.
    picker->addItems({QStringLiteral("Largest first"), QStringLiteral("Oldest first")});
    fields->addWidget(focused(picker, QStringLiteral("pop-up picker")));
    auto* search = new SearchField(QStringLiteral("Search apps"), QStringLiteral("Search apps"));
    // A fixed width of 220 gives the field room for its placeholder, instead of the narrow width
    // it would otherwise get.
    search->setFixedWidth(220);
    fields->addWidget(focused(search, QStringLiteral("search field")));
    auto* chosen = new ChoiceButton(QStringLiteral("Strict"));
    chosen->setChecked(true);
    fields->addWidget(focused(chosen, QStringLiteral("choice, chosen")));
    fields->addStretch(1);
    return page.done();
}

// A pop-up picker with its list open, the chosen entry checked and the arrow keys on another.
QWidget* popUpListPage() {
    Page page;
    page.layout->addWidget(new SectionHeader(QStringLiteral("Pop-up list")));
    auto* stage = new QWidget;
    auto* picker = new PopUpPicker;
    picker->addItems({QStringLiteral("System Default"), QStringLiteral("English"),
                      QStringLiteral("Français"), QStringLiteral("Español"),
                      QStringLiteral("日本語"), QStringLiteral("العربية")});
    // Index 2 is "Français", the checked entry. Row 4 below is "日本語", where the keyboard highlight
    // rests, so the two marks fall on different rows.
    picker->setCurrentIndex(2);
    withKeyboardFocus(picker, [&](QWidget&) {
        picker->showPopup();
        QCoreApplication::processEvents();
        picker->view()->setCurrentIndex(picker->model()->index(4, 0));
        // The picture is taken of the list's parent widget, the popup container, so its frame is
        // included and not just the entries.
        QWidget* list = picker->view()->parentWidget();
        QLabel* closed = pictureOf(*picker);
        QLabel* open = pictureOf(*list);
        // The labels move to `stage` so they outlive the picker, which is destroyed with the focus
        // window once this callback returns.
        closed->setParent(stage);
        open->setParent(stage);
        // Where the list opened, beside where the picker stands.
        const QPoint offset = list->mapToGlobal(QPoint()) - picker->mapToGlobal(QPoint());
        // `origin` moves both pictures so that neither ends up at a negative coordinate. For
        // example, a list that opened 40 above the picker gives an offset of (0, −40), so the
        // closed picture goes to (0, 40) and the open list to (0, 0).
        const QPoint origin(std::max(0, -offset.x()), std::max(0, -offset.y()));
        closed->move(origin);
        open->move(origin + offset);
        stage->setFixedSize(closed->geometry().united(open->geometry()).size() +
                            QSize(origin.x(), origin.y()));
        // The popup is closed before the window that holds the picker is destroyed.
        picker->hidePopup();
    });
    page.layout->addWidget(stage);
    return page.done();
}

// Confetti laid over a card, seeded so every run draws the same picture.
QWidget* confettiPage(ConfettiMode mode) {
    auto* root = new AmbientBackdrop;
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(40, 40, 40, 40);
    // The confetti card is the only one with 24 padding, which keeps its text well clear of the
    // falling pieces.
    auto* card = new CardSurface(
        {.padding = 24, .elevation = CardElevation::standard, .tint = Palette::brand()},
        cardContent(QStringLiteral("All clean"), QStringLiteral("2.4 GB reclaimed.")));
    layout->addWidget(card);
    // The confetti view is a child of `root` but not part of its layout, so it lies over the card.
    // A random source with the fixed seed 2024 makes every run draw the same pieces.
    auto* confetti =
        new ConfettiView(false, mode, 2.6, root, std::make_unique<StandardRandomSource>(2024));
    // The object name lets the confetti view be looked up by name in the built tree.
    confetti->setObjectName(QStringLiteral("confetti"));
    return root;
}

}  // namespace

// Each entry pairs a name with the fixed size its picture is rendered at and the function that
// builds its tree. The symbols page is 1480 high to make room for its rows of 58-high cells.
std::vector<GalleryPage> statePages() {
    return {
        {QStringLiteral("palette"), {760, 370}, palettePage},
        {QStringLiteral("symbols"), {760, 1480}, symbolsPage},
        {QStringLiteral("controls"), {760, 560}, controlsPage},
        {QStringLiteral("cards"), {760, 470}, cardsPage},
        {QStringLiteral("empty-state"), {760, 420}, emptyStatePage},
        {QStringLiteral("progress"), {820, 620}, progressPage},
        {QStringLiteral("focus"), {760, 300}, focusPage},
        {QStringLiteral("pop-up-list"), {460, 380}, popUpListPage},
    };
}

// The empty-state and progress pages reappear here with the same sizes. The two confetti entries
// wrap confettiPage in lambdas, because a builder takes no arguments and the mode must be fixed
// inside it.
std::vector<GalleryPage> motionPages() {
    return {
        {QStringLiteral("empty-state"), {760, 420}, emptyStatePage},
        {QStringLiteral("progress"), {820, 620}, progressPage},
        {QStringLiteral("confetti-rain"),
         {480, 360},
         [] { return confettiPage(ConfettiMode::rain()); }},
        {QStringLiteral("confetti-burst"),
         {480, 360},
         [] {
             return confettiPage(ConfettiMode::burst({0.5, 0.45}));
         }},
    };
}

}  // namespace sorvane::ui::gallery
