#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QWidget>
#include <functional>

#include "ui/design/AnimatedValue.h"
#include "ui/design/ChoiceButton.h"
#include "ui/design/FrameRequester.h"
#include "ui/design/Symbol.h"
#include "ui/design/ToneLabel.h"
#include "viewmodel/settings/SettingsPresenter.h"

class QHBoxLayout;
class QVBoxLayout;
class QScrollArea;

namespace sorvane::ui {

class BorderedButton;

// The grouped form every tab of the Settings window is: titled sections stacked vertically, each
// a rounded box of rows divided by hairlines.

// A switch row: the title at the leading edge, a capsule switch at the trailing edge; the whole
// row takes the click. It stays a check box for assistive technology, named by its title.
class ToggleSwitch final : public QCheckBox {
    Q_OBJECT

public:
    explicit ToggleSwitch(const QString& title, QWidget* parent = nullptr);
    // Shows a state without announcing a change (a value read back from the view model).
    void show(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
    void checkStateSet() override;
    void nextCheckState() override;

private:
    void moveKnob(bool animated);

    AnimatedValue knob_;
    FrameRequester frames_;
    bool clicked_ = false;
};

// A switch named `name` (its object name) that hands each state the user gives it to `changed`.
ToggleSwitch* makeSwitch(const QString& title, const QString& name,
                         std::function<void(bool)> changed);
// A row of a section holding only `toggle`.
QWidget* makeSwitchRow(ToggleSwitch* toggle);

// A caption: wrapped text in caption size and the secondary label colour.
QLabel* makeCaption(const QString& text, QWidget* parent = nullptr);
// A value or title label in the secondary label colour.
QLabel* makeSecondaryLabel(const QString& text, QWidget* parent = nullptr);
// A symbol drawn in the secondary label colour, as a small fixed-size label.
QWidget* makeSymbolLabel(Symbol symbol, qreal size, QWidget* parent = nullptr);

// A stepper: the value's label, then a down and an up arrow that move the value one step, each
// greyed where the value cannot move that way. It is one Tab stop; with the focus, Up and Down
// move it as the arrows do. To assistive technology it is a spin button named by its label, with
// the value, its range and step, and Increase and Decrease actions; a value set there moves it
// by whole steps, never past the value asked for.
class SettingsStepper final : public QWidget {
    Q_OBJECT

public:
    // `name` is the object name of the label; the arrows are `name` + ".down" and ".up", called
    // `decrease` and `increase` for assistive technology. `step` moves the value (1 up, -1 down)
    // and has the new value shown through showValue().
    SettingsStepper(const QString& name, const QString& decrease, const QString& increase,
                    StepperRange range, std::function<void(int direction)> step,
                    QWidget* parent = nullptr);

    void showValue(const QString& label, int64_t value, bool canDecrease, bool canIncrease);
    QString label() const;
    int64_t value() const { return value_; }
    const StepperRange& range() const { return range_; }
    bool canStep(int direction) const;
    // One step, as a click of its arrow; nothing when the value cannot move that way.
    void step(int direction);
    // Whole steps towards `target` while they do not pass it.
    void stepTowards(int64_t target);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QLabel* label_;
    BorderedButton* down_;
    BorderedButton* up_;
    StepperRange range_;
    std::function<void(int)> step_;
    int64_t value_ = 0;
};

// The rounded box of a section: its rows stacked, with a hairline between two visible rows. An
// unboxed group draws only the hairlines (rows that appear inside a box's row).
class FormGroup final : public QWidget {
    Q_OBJECT

public:
    explicit FormGroup(QWidget* parent = nullptr, bool boxed = true);
    // Adds a row; the box takes ownership.
    void addRow(QWidget* row);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* rows_;
    bool boxed_;
};

// A section: its header text (none when empty) above its box.
class FormSection final : public QWidget {
    Q_OBJECT

public:
    explicit FormSection(const QString& title, QWidget* parent = nullptr);
    FormGroup* group() const { return group_; }
    void addRow(QWidget* row) { group_->addRow(row); }

private:
    FormGroup* group_;
};

// A row's content with the row's padding: the returned layout holds it.
QWidget* makeRow(QLayout* content);

// A line of a list inside a row, named `name`, with `shown` (the path as shown) as its accessible
// description; its items go into the returned layout, `spacing` apart.
QHBoxLayout* makeListLine(QWidget*& line, const QString& name, const QString& shown);

// A part of a row that is shown only while some condition holds. It appears by moving in from
// its top edge while fading in, and leaves the same way, on the reveal spring; under reduce
// motion it appears and leaves at once.
class RevealPanel final : public QWidget {
    Q_OBJECT

public:
    explicit RevealPanel(QWidget* content, QWidget* parent = nullptr);
    void setRevealed(bool revealed);
    bool isRevealed() const { return revealed_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    double progress() const;
    // The content's height at `width`.
    int contentHeight(int width) const;

    QWidget* content_;
    bool revealed_ = false;
    AnimatedValue shown_;
    FrameRequester frames_;
};

// A tab's page: the sections in a vertical scroll area on the window's background.
class FormPage final : public QWidget {
    Q_OBJECT

public:
    explicit FormPage(QWidget* parent = nullptr);
    void addSection(QWidget* section);
    // Ends the form: what follows is empty space.
    void finish();

private:
    QVBoxLayout* sections_;
};

}  // namespace sorvane::ui
