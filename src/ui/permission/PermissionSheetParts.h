#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include "ui/design/FrameRequester.h"
#include "ui/design/ShowTime.h"
#include "ui/design/Symbol.h"
#include "ui/design/ToneLabel.h"

namespace sorvane::ui {

// The pieces the permission sheet is drawn from.

// The pulsing dot's inner disc `elapsed` seconds after the pulse began: it swings between 0.8
// times its size at full opacity and 1.4 times at 40 %, 1.4 s each way, easing in and out. Not
// pulsing (reduce motion), it rests at 0.8 and full opacity.
struct PulseLook {
    qreal scale;
    qreal opacity;
};
PulseLook pulseLook(double elapsed, bool pulsing);

// A 6-point blue dot inside a 10-point ring, pulsing while in view.
class PulsingDot final : public QWidget {
    Q_OBJECT

public:
    explicit PulsingDot(QWidget* parent = nullptr);
    PulseLook look() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FrameRequester frames_;
    ShowTime showTime_;
};

// The header's round badge: blue with a lock while access is missing, green with a check once
// it is granted.
class StateBadge final : public QWidget {
    Q_OBJECT

public:
    explicit StateBadge(QWidget* parent = nullptr);
    void setGranted(bool granted);
    bool granted() const { return granted_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool granted_ = false;
};

// A numbered step: a blue disc with the number in white.
class StepNumber final : public QWidget {
    Q_OBJECT

public:
    explicit StepNumber(int number, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
};

// A tile of the advanced help: an orange icon tile, then a title over a subtitle, each wrapped
// onto as many lines as the tile's width needs; a button.
class HelpTile final : public QAbstractButton {
    Q_OBJECT

public:
    HelpTile(Symbol symbol, const QString& title, const QString& subtitle,
             QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool hovered_ = false;
};

}  // namespace sorvane::ui
