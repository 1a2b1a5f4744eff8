/*
 * Supplies the pieces the settings tabs are built from: an animated switch, a value stepper, row
 * groups with titled sections, a collapsible panel and a scrolling page. The controls store
 * nothing themselves: the switch reports changes through its toggled callback and the stepper
 * through its step callback. The tab pushes the stored state back with ToggleSwitch::show() and
 * SettingsStepper::showValue(). Rows go into a FormGroup through makeRow(), groups sit inside
 * FormSection, sections go into FormPage, and FormPage::finish() closes the page after the last
 * section.
 */
#include "ui/settings/SettingsForm.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/design/AccessibleInterface.h"
#include "ui/design/AnimationClock.h"
#include "ui/design/BorderedButton.h"
#include "ui/design/Divider.h"
#include "ui/design/FocusRing.h"
#include "ui/design/Metrics.h"
#include "ui/design/Mirroring.h"
#include "ui/design/Palette.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/SymbolView.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/settings/SettingsStyle.h"

namespace sorvane::ui {
namespace {

// One arrow of a stepper: a small bordered button with its chevron in the label colour. The
// stepper, not the arrow, takes the focus.
BorderedButton* stepperArrow(Symbol symbol, const QString& name, const QString& accessibleName) {
    // With an empty title the arrow shows only its symbol, so the accessible name doubles as
    // tooltip.
    auto* button = new BorderedButton(QString(), ControlSize::small);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSymbol(symbol);
    button->setFixedSize(kSettings.stepperButtonSize, kSettings.stepperButtonSize);
    return button;
}

// Presents a SettingsStepper to assistive technology as a spin box whose value, range and step
// come from the stepper. Its changes go through the same step() path as the arrows, so they keep
// the same limits.
class StepperAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit StepperAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        // Without a name of its own, the stepper is announced by its current label text.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return stepper().label();
        if (kind == QAccessible::Value) return QString::number(stepper().value());
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == increaseAction() || name == decreaseAction()) {
            // A disabled stepper refuses both actions; step() also refuses a direction whose arrow
            // is disabled.
            if (widget()->isEnabled()) stepper().step(name == increaseAction() ? 1 : -1);
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == increaseAction()) return {QStringLiteral("Up")};
        if (name == decreaseAction()) return {QStringLiteral("Down")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

    QVariant currentValue() const override { return qlonglong(stepper().value()); }
    void setCurrentValue(const QVariant& value) override {
        // A requested value is reached by stepping, never set directly, so it ends at the last
        // reachable step that does not pass the target.
        if (widget()->isEnabled()) stepper().stepTowards(value.toLongLong());
    }
    QVariant maximumValue() const override { return qlonglong(stepper().range().maximum); }
    QVariant minimumValue() const override { return qlonglong(stepper().range().minimum); }
    QVariant minimumStepSize() const override { return qlonglong(stepper().range().step); }

private:
    // The cast takes the accessible widget to be a SettingsStepper.
    SettingsStepper& stepper() const { return *static_cast<SettingsStepper*>(widget()); }
};

}  // namespace

ToggleSwitch::ToggleSwitch(const QString& title, QWidget* parent)
    : QCheckBox(title, parent), frames_(this, [this](double at) { return knob_.isAnimating(at); }) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ToggleSwitch::show(bool on) {
    // An unchanged value does nothing; otherwise the state is set silently, and checkStateSet()
    // then snaps the knob because clicked_ is false.
    if (on == isChecked()) return;
    const QSignalBlocker quiet(this);
    setChecked(on);
}

void ToggleSwitch::checkStateSet() {
    QCheckBox::checkStateSet();
    // A value set from outside lands at once; a click moves the knob.
    if (knob_.target() != (isChecked() ? 1 : 0)) moveKnob(clicked_);
}

void ToggleSwitch::nextCheckState() {
    // clicked_ is raised only around the base call, so any checkStateSet() it triggers animates
    // instead of snapping.
    clicked_ = true;
    QCheckBox::nextCheckState();
    clicked_ = false;
    // A click of the mouse or the keyboard changes the state with checkStateSet() held back (Qt
    // calls it only for setChecked() from outside), so the knob is sent on its way here too.
    if (knob_.target() != (isChecked() ? 1 : 0)) moveKnob(true);
}

void ToggleSwitch::moveKnob(bool animated) {
    const double target = isChecked() ? 1 : 0;
    // With reduced motion the knob jumps even for a click.
    if (!animated || ReduceMotion::enabled()) {
        knob_.set(target);
        update();
        return;
    }
    // The spring starts at animationNow(), the clock paintEvent() reads, and frames are requested
    // so the knob is repainted as it moves.
    knob_.animateTo(target, Timing::springy(kSettings.switchSpring), animationNow());
    frames_.request();
}

QSize ToggleSwitch::sizeHint() const {
    const QSize track = kSettings.switchTrack;
    const int text = fontMetrics().horizontalAdvance(this->text());
    // Title, spacing on both sides and the track: a 100-pixel title with spacing 8 and a 40-pixel
    // track asks for 156 pixels.
    return {text + kSettings.rowSpacing * 2 + track.width(),
            std::max(fontMetrics().height(), track.height())};
}

QSize ToggleSwitch::minimumSizeHint() const {
    const QSize track = kSettings.switchTrack;
    // The title is left out here; paintEvent() elides it to whatever width remains.
    return {track.width() + kSettings.rowSpacing * 2,
            std::max(fontMetrics().height(), track.height())};
}

// The whole widget, title included, takes the click, not only the track.
bool ToggleSwitch::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Right to left, the title leads from the right and the switch sits at the left, its knob
    // on when at the left.
    const MirroredPainting mirrored(painter, *this);
    const QPalette& colors = palette();
    const QSizeF track = kSettings.switchTrack;
    // The track sits at the right edge, centred vertically; the title gets the width before it
    // less the row spacing.
    const QRectF trackRect(width() - track.width(), (height() - track.height()) / 2.0,
                           track.width(), track.height());
    const QRect textRect(0, 0, static_cast<int>(trackRect.left()) - kSettings.rowSpacing, height());
    painter.setPen(isEnabled() ? SystemColors::label(colors) : SystemColors::tertiaryLabel(colors));
    drawReadableText(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width()));

    // Clamped because a springy animation can overshoot 0 or 1, which would push the colour and
    // the knob past their ends.
    const double t = std::clamp(knob_.value(animationNow()), 0.0, 1.0);
    const QColor off = tinted(SystemColors::label(colors), FillRole::control, colors);
    QColor fill = off;
    const QColor& on = Palette::brand();
    // Blends each channel linearly from the off tint to the brand colour: at t 0.25 the fill is a
    // quarter of the way to the brand colour.
    fill.setRgbF(off.redF() + (on.redF() - off.redF()) * t,
                 off.greenF() + (on.greenF() - off.greenF()) * t,
                 off.blueF() + (on.blueF() - off.blueF()) * t,
                 off.alphaF() + (on.alphaF() - off.alphaF()) * t);
    if (!isEnabled()) fill = withOpacity(fill, 0.5);
    const qreal radius = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(trackRect, radius, radius);
    // Along the track's edge, under the knob.
    if (showsKeyboardFocus(*this)) strokeFocusRingOnFill(painter, trackRect, radius, colors);
    const qreal inset = kSettings.switchKnobInset;
    const qreal knob = track.height() - inset * 2;
    // With a 40 by 24 track and an inset of 2, the knob is 20 across and travels 16, so at t 0.5
    // it sits 8 past its start.
    const qreal travel = track.width() - inset * 2 - knob;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(
        QRectF(trackRect.left() + inset + travel * t, trackRect.top() + inset, knob, knob));
}

ToggleSwitch* makeSwitch(const QString& title, const QString& name,
                         std::function<void(bool)> changed) {
    auto* toggle = new ToggleSwitch(title);
    toggle->setObjectName(name);
    // The switch is the connection's context, so the callback ends with the switch; show() blocks
    // the signal, so values it sets never reach the callback.
    QObject::connect(toggle, &QCheckBox::toggled, toggle, std::move(changed));
    return toggle;
}

QWidget* makeSwitchRow(ToggleSwitch* toggle) {
    auto* layout = new QHBoxLayout;
    layout->addWidget(toggle);
    return makeRow(layout);
}

// The labels and symbols below look their colour up again when the appearance changes while the
// window is open.
QLabel* makeCaption(const QString& text, QWidget* parent) {
    auto* label = new ToneLabel(LabelTone::secondary, text, parent);
    label->setWordWrap(true);
    label->setFont(textStyleFont(TextStyle::caption));
    return label;
}

QLabel* makeSecondaryLabel(const QString& text, QWidget* parent) {
    return new ToneLabel(LabelTone::secondary, text, parent);
}

QWidget* makeSymbolLabel(Symbol symbol, qreal size, QWidget* parent) {
    return new SymbolView(symbol, size, LabelTone::secondary, QFont::Normal, parent);
}

SettingsStepper::SettingsStepper(const QString& name, const QString& decrease,
                                 const QString& increase, StepperRange range,
                                 std::function<void(int direction)> step, QWidget* parent)
    : QWidget(parent),
      label_(new QLabel),
      down_(stepperArrow("chevron.down", name + QStringLiteral(".down"), decrease)),
      up_(stepperArrow("chevron.up", name + QStringLiteral(".up"), increase)),
      range_(range),
      step_(std::move(step)) {
    installAccessibleInterface<SettingsStepper, StepperAccessible>();
    // The stepper, not its arrows, takes the focus, so the arrow keys in keyPressEvent() reach it.
    setFocusPolicy(Qt::StrongFocus);
    // The label carries the stepper's name; the arrows carry it with ".down" and ".up".
    label_->setObjectName(name);
    connect(down_, &QAbstractButton::clicked, this, [this] { this->step(-1); });
    connect(up_, &QAbstractButton::clicked, this, [this] { this->step(1); });
    auto* layout = new QHBoxLayout(this);
    // Room for the focus ring around the arrows.
    const int ring = kSettings.stepperFocusRing;
    // No margin on the left, where the label sits; the ring is drawn only around the arrows.
    layout->setContentsMargins(0, ring, ring, ring);
    layout->setSpacing(kSettings.stepperArrowSpacing);
    layout->addWidget(label_);
    layout->addStretch(1);
    layout->addWidget(down_);
    layout->addWidget(up_);
}

void SettingsStepper::showValue(const QString& label, int64_t value, bool canDecrease,
                                bool canIncrease) {
    // Compared before assigning, so accessibility hears only of a real change of label or value.
    const bool renamed = label != label_->text();
    const bool moved = value != value_;
    label_->setText(label);
    value_ = value;
    // The arrows' enabled state is the stepper's only notion of its limits: canStep() reads it
    // back.
    down_->setEnabled(canDecrease);
    up_->setEnabled(canIncrease);
    if (renamed) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (moved) {
        QAccessibleValueChangeEvent event(this, qlonglong(value));
        QAccessible::updateAccessibility(&event);
    }
}

QString SettingsStepper::label() const { return label_->text(); }

bool SettingsStepper::canStep(int direction) const {
    return direction < 0 ? down_->isEnabled() : up_->isEnabled();
}

void SettingsStepper::step(int direction) {
    // Zero is ignored and any other direction is reduced to one step down or up; value_ changes
    // only when the tab calls showValue().
    if (direction != 0 && canStep(direction)) step_(direction < 0 ? -1 : 1);
}

void SettingsStepper::stepTowards(int64_t target) {
    // Moves one step at a time and stops when the arrow that way is disabled, when the next step
    // would pass the target, or when a step left value_ unchanged because no showValue() came
    // back, which keeps the loop from spinning. If stepped() moves by 5, going from 10 towards 22
    // stops at 20, since 25 would pass 22.
    while (value_ != target) {
        const int direction = target > value_ ? 1 : -1;
        const int64_t next = range_.stepped(value_, direction);
        if (!canStep(direction) || (direction > 0 ? next > target : next < target)) return;
        const int64_t before = value_;
        step(direction);
        if (value_ == before) return;
    }
}

void SettingsStepper::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        step(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    QWidget::keyPressEvent(event);
}

void SettingsStepper::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Repaints so the focus ring appears or goes.
    update();
}

void SettingsStepper::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void SettingsStepper::paintEvent(QPaintEvent*) {
    // Paints nothing but the keyboard focus ring; the label and the arrows are child widgets.
    if (!showsKeyboardFocus(*this)) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // In the room left around the arrows.
    const qreal ring = kSettings.stepperFocusRing;
    const QRectF arrows =
        QRectF(down_->geometry().united(up_->geometry())).adjusted(-ring, -ring, ring, ring);
    // The corner radius grows by the ring width so the ring runs parallel to the small buttons'
    // rounded corners.
    strokeFocusRing(painter, arrows, kBorderedButton.small.cornerRadius + ring, ring);
}

FormGroup::FormGroup(QWidget* parent, bool boxed)
    : QWidget(parent), rows_(new QVBoxLayout(this)), boxed_(boxed) {
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
}

void FormGroup::addRow(QWidget* row) { rows_->addWidget(row); }

void FormGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colors = palette();
    const qreal radius = kSettings.groupCornerRadius;
    if (boxed_) {
        // Half a pixel in, so the 1-pixel border falls on whole pixels instead of spreading across
        // two.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(tinted(SystemColors::label(colors), FillRole::hairline, colors), 1));
        painter.setBrush(SystemColors::controlBackground(colors));
        painter.drawRoundedRect(box, radius, radius);
    }
    // A hairline between two visible rows, set in from the leading edge like the row's content.
    const QWidget* previous = nullptr;
    for (int i = 0; i < rows_->count(); ++i) {
        const QWidget* row = rows_->itemAt(i)->widget();
        // Hidden and zero-height rows, such as a closed RevealPanel, get no divider, so two
        // hairlines never meet around a missing row.
        if (!row || row->isHidden() || row->height() == 0) continue;
        if (previous) {
            // Drawn at the top of each visible row after the first, between it and the one before.
            paintDivider(painter,
                         QRectF(kSettings.rowHorizontalPadding, row->y(),
                                width() - 2 * kSettings.rowHorizontalPadding, 1),
                         colors);
        }
        previous = row;
    }
}

FormSection::FormSection(const QString& title, QWidget* parent)
    : QWidget(parent), group_(new FormGroup) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSettings.headerSpacing);
    // An empty title gives a section with no header, only its group.
    if (!title.isEmpty()) {
        auto* header = makeSecondaryLabel(title);
        header->setFont(systemFont(kSettings.headerSize, QFont::DemiBold));
        // The padding goes on the leading side so the header lines up with the rows' content in
        // either direction.
        header->setContentsMargins(leadingMargins(kSettings.rowHorizontalPadding, 0, 0, 0));
        layout->addWidget(header);
    }
    layout->addWidget(group_);
}

QWidget* makeRow(QLayout* content) {
    auto* row = new QWidget;
    // Replaces whatever margins the content had with the row padding; the row takes ownership of
    // the layout.
    content->setContentsMargins(kSettings.rowHorizontalPadding, kSettings.rowVerticalPadding,
                                kSettings.rowHorizontalPadding, kSettings.rowVerticalPadding);
    row->setLayout(content);
    return row;
}

QHBoxLayout* makeListLine(QWidget*& line, const QString& name, const QString& shown) {
    // Sets the out parameter to a new parentless widget carrying the name and the shown text as
    // accessible description, and returns its empty layout for the caller to fill.
    line = new QWidget;
    line->setObjectName(name);
    line->setAccessibleDescription(shown);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSettings.rowSpacing);
    return layout;
}

RevealPanel::RevealPanel(QWidget* content, QWidget* parent)
    : QWidget(parent),
      content_(content),
      frames_(
          this, [this](double at) { return shown_.isAnimating(at); },
          [this] {
              // Each animation frame has the layout ask for the new height and moves the content.
              updateGeometry();
              place();
          }) {
    // The content becomes a child of the panel and stays hidden until fully open; the fixed
    // vertical policy makes layouts use the height the panel computes.
    content_->setParent(this);
    content_->hide();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

double RevealPanel::progress() const { return std::clamp(shown_.value(animationNow()), 0.0, 1.0); }

void RevealPanel::setRevealed(bool revealed) {
    // Repeating the same state does nothing, so an animation in flight is not restarted.
    if (revealed == revealed_) return;
    revealed_ = revealed;
    // Reduced motion or a panel not on screen jumps straight to the end state, so a tab shown
    // later plays no animation.
    if (ReduceMotion::enabled() || !isVisible()) {
        shown_.set(revealed ? 1 : 0);
    } else {
        shown_.animateTo(revealed ? 1 : 0, Timing::springy(kSettings.revealSpring), animationNow());
        frames_.request();
    }
    // updateGeometry() makes the enclosing layout ask heightForWidth() again.
    updateGeometry();
    place();
}

int RevealPanel::contentHeight(int width) const {
    const int forWidth = content_->heightForWidth(width);
    // heightForWidth() gives -1 for content whose height does not depend on width; the size hint's
    // height is used then.
    return forWidth >= 0 ? forWidth : content_->sizeHint().height();
}

int RevealPanel::heightForWidth(int width) const {
    // The full content height scaled by progress: 120 pixels at 0.25 gives 30.
    return static_cast<int>(std::lround(contentHeight(width) * progress()));
}

QSize RevealPanel::sizeHint() const {
    const int width = content_->sizeHint().width();
    return {width, heightForWidth(width)};
}

// Zero height, so the layout can close the panel entirely.
QSize RevealPanel::minimumSizeHint() const { return {content_->minimumSizeHint().width(), 0}; }

void RevealPanel::resizeEvent(QResizeEvent*) { place(); }

void RevealPanel::place() {
    const double shown = progress();
    const int height = contentHeight(width());
    // It slides down from above its top edge; while it moves, it is painted faded from a picture.
    content_->setGeometry(0, static_cast<int>(std::lround(-(1 - shown) * height)), width(), height);
    // The live content is shown only when fully open, so its controls can't be reached during the
    // animation.
    content_->setVisible(shown >= 1);
    update();
}

void RevealPanel::paintEvent(QPaintEvent*) {
    const double shown = progress();
    // At either end there is nothing to fade: closed shows nothing and open shows the live
    // content.
    if (shown <= 0 || shown >= 1) return;
    QPainter painter(this);
    painter.setOpacity(shown);
    // Each frame grabs the content afresh and draws it at its current place with the progress as
    // opacity.
    painter.drawPixmap(content_->pos(), content_->grab());
}

FormPage::FormPage(QWidget* parent) : QWidget(parent) {
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Resizable so the content follows the viewport's width; with horizontal scrolling off, rows
    // wrap instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No Tab stop of its own: the keyboard reaches the form's controls directly.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    sections_ = new QVBoxLayout(content);
    sections_->setContentsMargins(kSettings.formMargin, kSettings.formMargin, kSettings.formMargin,
                                  kSettings.formMargin);
    sections_->setSpacing(kSettings.sectionSpacing);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void FormPage::addSection(QWidget* section) { sections_->addWidget(section); }

// The stretch keeps the sections at the top of a taller page; a section added after it would land
// below the stretch.
void FormPage::finish() { sections_->addStretch(1); }

}  // namespace sorvane::ui
