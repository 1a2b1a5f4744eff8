#include "ui/settings/SettingsWindow.h"

#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/design/AccessibleInterface.h"
#include "ui/design/Divider.h"
#include "ui/design/Metrics.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/ToolButton.h"
#include "ui/kit/AccessibleControl.h"
#include "ui/settings/AboutSettingsTab.h"
#include "ui/settings/CleaningSettingsTab.h"
#include "ui/settings/GeneralSettingsTab.h"
#include "ui/settings/ScheduleSettingsTab.h"
#include "ui/settings/SettingsStyle.h"
#include "viewmodel/WindowServices.h"

namespace sorvane::ui {
namespace {

constexpr const char* kTabNames[] = {"general", "cleaning", "schedule", "about"};

// The tab bar's background and the hairline under it.
class TabBar final : public QWidget {
public:
    TabBar() { setFixedHeight(kSettings.tabBarHeight); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette& colors = palette();
        painter.fillRect(rect(), SystemColors::controlBackground(colors));
        paintDivider(painter, QRect(0, height() - 1, width(), 1), colors);
    }
};

// A tab of the bar: its symbol above its title, on the tool button's fills (kSettingsTab). A page
// tab to assistive technology, selected while its page shows, whose action shows the page as a
// click does. Colours are read at paint time, so the tab follows a change of appearance.
class SettingsTabButton final : public ToolButton, public AccessibleControl {
public:
    explicit SettingsTabButton(std::optional<Symbol> symbol)
        : ToolButton(kSettingsTab), symbol_(symbol) {}

    QAccessible::Role accessibleRole() const override { return QAccessible::PageTab; }
    QString accessibleLabel() const override { return text(); }
    bool isAccessibleSelectable() const override { return true; }
    bool isAccessibleSelected() const override { return isChecked(); }
    void accessiblePress() override { click(); }

    QSize sizeHint() const override {
        const qreal height = 2 * kSettings.tabPadding + kSettings.tabSymbolSize +
                             kSettings.tabTitleSpacing + QFontMetricsF(font()).height();
        // As wide as the title needs, at least the design's width, and at most a fourth of the
        // content's width, where the four tabs still fit side by side.
        const int needed = static_cast<int>(
            std::ceil(QFontMetricsF(font()).horizontalAdvance(text()) + 2 * kSettings.tabPadding));
        const int most = (kSettings.contentSize.width() - 3 * kSettings.tabSpacing) / 4;
        return {std::clamp(needed, kSettings.tabButtonWidth, most),
                static_cast<int>(std::ceil(height))};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintContent(QPainter& painter) override {
        const SchemeColors& colors = schemeColors(colorScheme(palette()));
        const QRectF shape(rect());
        const qreal symbolSize = kSettings.tabSymbolSize;
        if (symbol_) {
            paintSymbol(painter, *symbol_,
                        QPointF(shape.center().x(), kSettings.tabPadding + symbolSize / 2),
                        symbolSize, isChecked() ? colors.label : colors.secondaryLabel);
        }
        const qreal top = kSettings.tabPadding + symbolSize + kSettings.tabTitleSpacing;
        const QRectF title(shape.left() + 2, top, shape.width() - 4, shape.bottom() - top);
        painter.setFont(font());
        painter.setPen(colors.label);
        painter.drawText(title, Qt::AlignHCenter | Qt::AlignTop,
                         QFontMetricsF(font()).elidedText(text(), Qt::ElideRight, title.width()));
    }

private:
    std::optional<Symbol> symbol_;
};

// The window reads as a window of its own, not as a nameless part of another.
class SettingsWindowAccessible final : public QAccessibleWidget {
public:
    explicit SettingsWindowAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Window) {}
};

// Keeps the one Settings window of its owner, and deletes it when the owner goes: the window is
// a top-level window of its own, so nothing else would.
class SettingsWindowKeeper final : public QObject {
public:
    explicit SettingsWindowKeeper(QObject* owner) : QObject(owner) {}
    ~SettingsWindowKeeper() override { delete window; }

    QPointer<SettingsWindow> window;
};

SettingsWindowKeeper& settingsWindowKeeper(QObject& owner) {
    for (QObject* child : owner.children()) {
        if (auto* keeper = dynamic_cast<SettingsWindowKeeper*>(child)) return *keeper;
    }
    return *new SettingsWindowKeeper(&owner);
}

// The desktop's login item and relauncher, which a window made by showSettingsWindow keeps.
struct DesktopSettingsServices {
    explicit DesktopSettingsServices(const SystemContext& context)
        : loginItem(context), relauncher(context) {}

    AutostartLoginItem loginItem;
    ExecutableRelauncher relauncher;
};

}  // namespace

SettingsViewModels makeSettingsViewModels(WindowServices& services, LoginItemService& loginItem,
                                          ProgramRelauncher& relauncher, SettingsHooks hooks) {
    const SystemContext& system = services.context();
    AppState& state = services.appState();
    SettingsViewModels viewModels;
    viewModels.general =
        std::make_unique<GeneralSettingsViewModel>(system, loginItem, relauncher, std::move(hooks));
    viewModels.cleaning = std::make_unique<CleaningSettingsViewModel>(
        system, state, services.desktop().folderChooser);
    viewModels.schedule =
        std::make_unique<ScheduleSettingsViewModel>(state.scheduler(), system.clock());
    return viewModels;
}

SettingsWindow::SettingsWindow(SettingsViewModels viewModels, std::shared_ptr<void> owned,
                               QWidget* parent)
    : QWidget(parent, Qt::Window),
      owned_(std::move(owned)),
      pages_(new QStackedWidget),
      tabs_(new QButtonGroup(this)) {
    installAccessibleInterface<SettingsWindow, SettingsWindowAccessible>();
    setObjectName(QStringLiteral("settings.window"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The desktop's convention for a window of settings: Escape or Ctrl+W closes it.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    }
    pages_->addWidget(new GeneralSettingsTab(std::move(viewModels.general)));
    pages_->addWidget(new CleaningSettingsTab(std::move(viewModels.cleaning)));
    pages_->addWidget(new ScheduleSettingsTab(std::move(viewModels.schedule)));
    pages_->addWidget(new AboutSettingsTab);

    auto* bar = new TabBar;
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(kSettings.tabSpacing);
    buttons->addStretch(1);
    const auto tabs = settingsTabs();
    for (size_t i = 0; i < tabs.size(); ++i) {
        auto* button = new SettingsTabButton(Symbol::find(tabs[i].symbol));
        button->setObjectName(QStringLiteral("settings.tab.") + kTabNames[i]);
        button->setText(tabs[i].title);
        button->setCheckable(true);
        // Tab stops at one tab of the bar (the group keeps it on the focused one); the arrow
        // keys then move between the tabs, showing each page.
        button->setFocusPolicy(Qt::TabFocus);
        button->setFixedSize(button->sizeHint());
        tabs_->addButton(button, static_cast<int>(i));
        tabButtons_[i] = button;
        buttons->addWidget(button, 0, Qt::AlignVCenter);
    }
    buttons->addStretch(1);
    connect(tabs_, &QButtonGroup::idClicked, this,
            [this](int id) { showTab(static_cast<Tab>(id)); });

    auto* content = new QWidget;
    content->setFixedSize(kSettings.contentSize);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(pages_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(content, 0, Qt::AlignHCenter);
    setFixedSize(kSettings.contentSize.width(),
                 kSettings.tabBarHeight + kSettings.contentSize.height());
    showTab(Tab::general);
}

void SettingsWindow::showTab(Tab tab) {
    const int index = static_cast<int>(tab);
    QToolButton* button = tabButtons_[static_cast<size_t>(index)];
    // The stacked pages pull the focus into the page that comes in; a tab chosen by a click or
    // by assistive technology would then leave the bar's Tab stop on the tab before, and the
    // bar would come after the page's controls. The focus goes to the chosen tab instead, so
    // that the tabs, drawn at the top, come first.
    const bool hadFocus = focusWidget() != nullptr;
    button->setChecked(true);
    pages_->setCurrentIndex(index);
    if (hadFocus) button->setFocus(Qt::OtherFocusReason);
    setWindowTitle(settingsTabs()[static_cast<size_t>(index)].title);
}

SettingsWindow::Tab SettingsWindow::currentTab() const {
    return static_cast<Tab>(pages_->currentIndex());
}

// The tabs, whose view models use what `owned_` keeps, go first.
SettingsWindow::~SettingsWindow() { delete pages_; }

SettingsWindow* showSettingsWindow(WindowServices& services, QObject& owner, SettingsHooks hooks) {
    SettingsWindowKeeper& keeper = settingsWindowKeeper(owner);
    // A closed window is hidden until it is deleted: it does not count.
    SettingsWindow* window =
        keeper.window && !keeper.window->isHidden() ? keeper.window.data() : nullptr;
    if (!window) {
        auto desktop = std::make_shared<DesktopSettingsServices>(services.context());
        window = new SettingsWindow(makeSettingsViewModels(services, desktop->loginItem,
                                                           desktop->relauncher, std::move(hooks)),
                                    desktop);
        keeper.window = window;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace sorvane::ui
