/*
 * Builds the sidebar from sidebarSections(): a title, a scroll area of section titles, rows and
 * collapsible groups, and a footer with the access card, the account row and the appearance menu.
 * The widgets follow the view model's signals for selection, focus, group expansion, badges, the
 * access card and appearance, while clicks, toggles and keys go back to the view model. Rows and
 * group labels are kept in stops_, in layout order and tagged with their group. From that list the
 * sidebar keeps a single Tab stop and walks Up and Down itself, passing other arrow keys on as
 * selection moves.
 */
#include "ui/shell/Sidebar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/account/AccountRow.h"
#include "ui/design/CardSurface.h"
#include "ui/design/Divider.h"
#include "ui/design/Mirroring.h"
#include "ui/design/Motion.h"
#include "ui/design/Palette.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/shell/ShellMotion.h"
#include "ui/shell/ShellStyle.h"
#include "ui/shell/SidebarFooter.h"
#include "ui/shell/SidebarRow.h"

namespace sorvane::ui {
namespace {

SidebarRowLook lookOf(const SidebarRowSpec& spec) {
    // A symbol name that is not found falls back to "sparkles" instead of leaving the tile empty.
    return {Symbol::find(spec.symbol).value_or(Symbol("sparkles")), namedColor(spec.tint),
            spec.label, spec.emphasized};
}

// A widget that paints nothing and shows what lies behind it.
void seeThrough(QWidget* widget) { widget->setAutoFillBackground(false); }

// A row or group label of the list within the list's insets.
QVBoxLayout* listInset(QWidget* item) {
    auto* inset = new QVBoxLayout;
    inset->setContentsMargins(kSidebar.rowInsetHorizontal, kSidebar.rowInsetVertical,
                              kSidebar.rowInsetHorizontal, kSidebar.rowInsetVertical);
    inset->addWidget(item);
    return inset;
}

QLabel* sectionTitle(const QString& title) {
    // The title is upper-cased here, so the spec's text is used as written.
    auto* label = new ToneLabel(LabelTone::tertiary, title.toUpper());
    QFont font = systemFont(kSidebar.sectionTitleSize, QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, kSidebar.sectionTitleTracking);
    label->setFont(font);
    label->setContentsMargins(leadingMargins(kSidebar.sectionTitleInset,
                                             kSidebar.sectionTitleTopMargin, 0,
                                             kSidebar.sectionTitleBottomMargin));
    return label;
}

// The rows of a group: they open and close on the standard spring, growing from the group's label
// (at once under reduce motion); `opened` runs once they are all in view.
class GroupRows final : public QWidget {
public:
    explicit GroupRows(std::function<void()> opened)
        : opened_(std::move(opened)), motion_(this, 0, [this](double open) { apply(open); }) {
        setAutoFillBackground(false);
        hide();
    }
    void setOpen(bool open, bool animated) {
        // Without animation, jumpTo applies the end value at once, which also runs opened_ when
        // opening.
        if (animated) {
            motion_.animateTo(open ? 1 : 0, Timing::springy(Motion::smooth));
        } else {
            motion_.jumpTo(open ? 1 : 0);
        }
    }

private:
    void apply(double open) {
        // While opening, the rows show from the first frame; while closing they stay visible until
        // the value reaches 0, so the collapse can be seen.
        const bool opening = motion_.target() > 0;
        setVisible(opening || open > 0);
        const int natural = layout() ? layout()->sizeHint().height() : 0;
        // The spring may overshoot, so the value is clamped to 0..1 first; with a natural height
        // of 120, a value of 0.5 caps the rows at 60.
        setMaximumHeight(static_cast<int>(std::lround(std::clamp(open, 0.0, 1.0) * natural)));
        // opened_ fires only for an opening motion that has stopped, that is on the final apply
        // once all rows are in view.
        if (opening && !motion_.isMoving() && opened_) opened_();
    }

    std::function<void()> opened_;
    ValueMotion motion_;
};

// The footer's background: the regular material with a divider along its top edge.
class FooterPanel final : public QWidget {
public:
    FooterPanel() { setObjectName(QStringLiteral("sidebar.footer")); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), materialFill(Material::regular, palette()));
        // A 1-pixel divider along the top edge separates the footer from the list.
        paintDivider(painter, QRect(0, 0, width(), 1), palette());
    }
};

}  // namespace

Sidebar::Sidebar(MainWindowViewModel& viewModel, AccountViewModel& account, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), list_(new QScrollArea) {
    setObjectName(QStringLiteral("sidebar"));
    setMinimumWidth(kSidebar.minimumWidth);
    setMaximumWidth(kSidebar.maximumWidth);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTitle());
    layout->addWidget(buildList(), 1);
    layout->addWidget(buildFooter(account));

    // The current state is shown without animation before the signals are connected; later changes
    // animate.
    showSelection(false);
    showGroups(false);
    showBadges();
    accessCard_->present(viewModel_.accessCard());
    appearance_->showMode(viewModel_.appearance());
    connect(&viewModel_, &MainWindowViewModel::selectedSectionChanged, this,
            [this] { showSelection(true); });
    connect(&viewModel_, &MainWindowViewModel::focusedSectionChanged, this, &Sidebar::showFocus);
    connect(&viewModel_, &MainWindowViewModel::cleanupExpandedChanged, this,
            [this] { showGroups(true); });
    connect(&viewModel_, &MainWindowViewModel::advancedToolsExpandedChanged, this,
            [this] { showGroups(true); });
    connect(&viewModel_, &MainWindowViewModel::badgesChanged, this, &Sidebar::showBadges);
    connect(&viewModel_, &MainWindowViewModel::accessCardChanged, this,
            [this] { accessCard_->present(viewModel_.accessCard()); });
    connect(&viewModel_, &MainWindowViewModel::appearanceChanged, this,
            [this] { appearance_->showMode(viewModel_.appearance()); });
}

QWidget* Sidebar::buildTitle() {
    auto* title =
        new ToneLabel(QStringLiteral("Velvoro"), systemFont(kSidebar.titleSize, QFont::DemiBold));
    // The title is as high as the detail column's header, so the two line up across the window.
    title->setFixedHeight(kDetail.headerHeight);
    title->setContentsMargins(
        leadingMargins(kSidebar.sectionTitleInset + kSidebar.rowInsetHorizontal / 2, 0, 0, 0));
    return title;
}

QWidget* Sidebar::buildList() {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("sidebar.list"));
    seeThrough(content);
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, kSidebar.listTopMargin, 0, kSidebar.listBottomMargin);
    rows->setSpacing(0);
    for (const SidebarSectionSpec& section : sidebarSections()) {
        rows->addWidget(sectionTitle(section.title));
        for (const SidebarRowSpec& spec : section.rows) addRow(rows, spec);
        for (const SidebarGroupSpec& group : section.groups) addGroup(rows, group);
    }
    rows->addStretch(1);

    list_->setWidget(content);
    // Set after setWidget(), which makes the widget paint its own background.
    seeThrough(content);
    list_->setWidgetResizable(true);
    list_->setFrameShape(QFrame::NoFrame);
    // The rows are the list's Tab stop, not the scroll area around them.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    seeThrough(list_);
    seeThrough(list_->viewport());
    return list_;
}

void Sidebar::addRow(QVBoxLayout* layout, const SidebarRowSpec& spec) {
    // Clicking a row asks the view model to select its destination, and arrow keys on it go to
    // moved().
    auto* row = new SidebarRow(
        lookOf(spec), [this, section = spec.destination] { viewModel_.selectSection(section); },
        [this](int key) { moved(key); });
    row->setObjectName(spec.identifier);
    rows_.emplace(spec.destination, row);
    // addStop tags the row with currentGroup_, so rows built inside addGroup know their group.
    addStop(row);
    layout->addLayout(listInset(row));
}

void Sidebar::addGroup(QVBoxLayout* layout, const SidebarGroupSpec& group) {
    // Any kind other than cleanup is treated as the advanced-tools group.
    const bool cleanup = group.kind == SidebarGroupSpec::Kind::cleanup;
    SidebarRowLook look{Symbol::find(group.symbol).value_or(Symbol("sparkles")),
                        namedColor(group.tint), group.title, false};
    auto* header = new SidebarGroupHeader(
        look,
        [this, cleanup](bool open) {
            // The toggle only writes the expansion flag; the widgets follow through the view
            // model's change signal and showGroups.
            if (cleanup) {
                viewModel_.setCleanupExpanded(open);
            } else {
                viewModel_.setAdvancedToolsExpanded(open);
            }
        },
        [this](int key) { moved(key); });
    header->setObjectName(cleanup ? QStringLiteral("sidebar.group.cleanup")
                                  : QStringLiteral("sidebar.group.developerCleanup"));
    addStop(header);
    layout->addLayout(listInset(header));
    // Once a group has fully opened, the focused row has its final position and can be scrolled
    // into view.
    auto* groupRows = new GroupRows([this] { keepFocusInView(); });
    // The group's rows are stops inside it.
    currentGroup_ = groupRows;
    auto* groupLayout = new QVBoxLayout(groupRows);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->setSpacing(0);
    for (const SidebarRowSpec& spec : group.rows) addRow(groupLayout, spec);
    layout->addWidget(groupRows);
    (cleanup ? cleanupHeader_ : developerHeader_) = header;
    (cleanup ? cleanupRows_ : developerRows_) = groupRows;
    // The group starts closed without animation; the constructor's showGroups(false) then applies
    // the view model's state.
    groupRows->setOpen(false, false);
    // Resetting this means any stop added later is treated as outside a group.
    currentGroup_ = nullptr;
}

QWidget* Sidebar::buildFooter(AccountViewModel& account) {
    // The access card asks for Full Disk Access and the appearance menu sets the mode; both go
    // through the view model.
    accessCard_ = new AccessStatusCard([this] { viewModel_.requestFullDiskAccess(); });
    appearance_ =
        new AppearanceMenuButton([this](AppearanceMode mode) { viewModel_.setAppearance(mode); });
    auto* footer = new FooterPanel;
    auto* footerLayout = new QVBoxLayout(footer);
    footerLayout->setContentsMargins(kSidebar.footerMargin, kSidebar.footerMargin,
                                     kSidebar.footerMargin, kSidebar.footerMargin);
    footerLayout->setSpacing(kSidebar.footerSpacing);
    footerLayout->addWidget(accessCard_);
    footerLayout->addWidget(new AccountRow(account));
    footerLayout->addWidget(appearance_);
    return footer;
}

SidebarRow* Sidebar::row(const AppSection& section) const {
    auto found = rows_.find(section);
    // Returns null for a section that has no row.
    return found == rows_.end() ? nullptr : found->second;
}

void Sidebar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool dark = colorScheme(palette()) == ColorScheme::dark;
    // A dark scheme paints the under-page background and a light one the window background; a
    // hairline follows along the trailing edge.
    painter.fillRect(rect(), dark ? SystemColors::underPageBackground(palette())
                                  : SystemColors::windowBackground(palette()));
    painter.fillRect(QRectF(width() - kSidebar.edgeWidth, 0, kSidebar.edgeWidth, height()),
                     withOpacity(SystemColors::label(palette()), kSidebar.edgeOpacity));
}

void Sidebar::showSelection(bool animated) {
    for (auto& [section, row] : rows_) {
        // Every row is compared with the selected section, so the previous selection is cleared in
        // the same pass.
        row->setSelected(viewModel_.selectedSection() == section, animated);
    }
    // The selected row is the Tab-stop fallback, so the stop is worked out again.
    updateTabStop();
}

void Sidebar::showFocus() {
    const std::optional<AppSection>& focused = viewModel_.focusedSection();
    SidebarRow* target = focused ? row(*focused) : nullptr;
    // A focused section without a row does nothing.
    if (!target) return;
    // A group opened by the same change must be opening before its row can take the focus.
    showGroups(true);
    target->setFocus(Qt::OtherFocusReason);
    keepFocusInView();
}

void Sidebar::keepFocusInView() {
    const std::optional<AppSection>& focused = viewModel_.focusedSection();
    SidebarRow* target = focused ? row(*focused) : nullptr;
    // A row inside a closed group is not visible and is skipped; it is scrolled to later through
    // the group's opened callback.
    if (!target || !target->isVisible()) return;
    // The layout is activated first, so the row's geometry is current when the scroll area
    // measures it.
    list_->widget()->layout()->activate();
    list_->ensureWidgetVisible(target, 0, kSidebar.rowInsetVertical);
}

void Sidebar::showGroups(bool animated) {
    cleanupHeader_->setOpen(viewModel_.cleanupExpanded());
    // cleanupRows_ holds the GroupRows built in addGroup, which is what the cast relies on.
    static_cast<GroupRows*>(cleanupRows_)->setOpen(viewModel_.cleanupExpanded(), animated);
    developerHeader_->setOpen(viewModel_.advancedToolsExpanded());
    static_cast<GroupRows*>(developerRows_)->setOpen(viewModel_.advancedToolsExpanded(), animated);
    updateTabStop();
}

void Sidebar::addStop(QWidget* item) {
    stops_.push_back({item, currentGroup_});
    // Filtering each stop lets FocusIn on rows and labels update the Tab stop.
    item->installEventFilter(this);
}

bool Sidebar::isShown(const Stop& stop) const {
    if (!stop.group) return true;
    // A stop outside a group is always shown. Inside a group it follows the view model's expansion
    // flag, not the animation, so a closing group's rows count as hidden at once.
    return stop.group == cleanupRows_ ? viewModel_.cleanupExpanded()
                                      : viewModel_.advancedToolsExpanded();
}

void Sidebar::updateTabStop() {
    // The row or group label that last had the focus keeps the Tab stop while it is shown; else
    // the selected row, or the label of its group while that is closed.
    QWidget* stop = nullptr;
    for (const Stop& candidate : stops_) {
        if (candidate.item == lastFocused_ && isShown(candidate)) stop = candidate.item;
    }
    if (!stop) {
        const std::optional<AppSection>& selected = viewModel_.selectedSection();
        SidebarRow* row = selected ? this->row(*selected) : nullptr;
        for (const Stop& candidate : stops_) {
            if (candidate.item != row) continue;
            if (isShown(candidate)) {
                stop = row;
            } else {
                stop = candidate.group == cleanupRows_ ? static_cast<QWidget*>(cleanupHeader_)
                                                       : developerHeader_;
            }
        }
    }
    // With neither a focused nor a selected stop, the first stop in the list takes it.
    if (!stop && !stops_.empty()) stop = stops_.front().item;
    for (const Stop& candidate : stops_) {
        // Exactly one stop gets StrongFocus; the others keep ClickFocus, so Tab skips them but a
        // click still focuses them.
        candidate.item->setFocusPolicy(candidate.item == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool Sidebar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // The watched object is always a stop, since addStop is the only place the filter is
        // installed.
        lastFocused_ = static_cast<QWidget*>(watched);
        updateTabStop();
    }
    // The base result is returned, so the focus event still reaches the widget.
    return QWidget::eventFilter(watched, event);
}

void Sidebar::showBadges() {
    const auto& badges = viewModel_.badges();
    for (auto& [section, row] : rows_) {
        auto found = badges.find(section);
        // A section missing from the badge map gets nullopt, which clears any earlier badge.
        row->setBadge(found == badges.end() ? std::nullopt : std::optional(found->second));
    }
}

void Sidebar::moved(int key) {
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        // Up and Down walk the shown rows and group labels in the order they stand; a group's
        // label takes the focus and leaves the selection where it is.
        std::vector<QWidget*> shown;
        for (const Stop& stop : stops_) {
            if (isShown(stop)) shown.push_back(stop.item);
        }
        // The local walk applies only when the focus is on a shown stop; otherwise the key falls
        // through to the view model.
        QWidget* from = QApplication::focusWidget();
        auto at = std::find(shown.begin(), shown.end(), from);
        if (at != shown.end()) {
            const bool down = key == Qt::Key_Down;
            // At the first or last shown stop the key is used up without any move and without
            // wrapping.
            if (down ? at + 1 == shown.end() : at == shown.begin()) return;
            QWidget* to = *(down ? at + 1 : at - 1);
            // Example: with the focus on the last row above the cleanup label, Down focuses the
            // label and leaves the selection unchanged.
            if (to == cleanupHeader_ || to == developerHeader_) {
                to->setFocus(Qt::OtherFocusReason);
                list_->ensureWidgetVisible(to, 0, kSidebar.rowInsetVertical);
                return;
            }
            // From a group label to a row, the row's section is selected through the view model.
            if (from == cleanupHeader_ || from == developerHeader_) {
                for (auto& [section, row] : rows_) {
                    if (row == to) viewModel_.selectSection(section);
                }
                return;
            }
        }
    }
    // Any remaining case, including Up and Down between two rows, becomes a selection move in the
    // view model.
    switch (key) {
        case Qt::Key_Up:
            viewModel_.moveSelection(MoveDirection::up);
            break;
        case Qt::Key_Down:
            viewModel_.moveSelection(MoveDirection::down);
            break;
        case Qt::Key_Left:
            viewModel_.moveSelection(MoveDirection::left);
            break;
        // Any key other than Up, Down or Left counts as Right.
        default:
            viewModel_.moveSelection(MoveDirection::right);
            break;
    }
}

}  // namespace sorvane::ui
