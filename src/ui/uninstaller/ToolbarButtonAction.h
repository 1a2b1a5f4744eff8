#pragma once

#include <QColor>
#include <QWidgetAction>

#include "ui/design/AnimatedValue.h"

namespace sorvane::ui {

// A toolbar item drawn as the platform's bordered prominent button in a tint (the red removal
// buttons of the uninstaller's screens). Its buttons follow the action's text and enabled state
// and trigger it. Hidden with setShown(false), a button keeps its place in the toolbar but fades
// out and takes no clicks; it fades back when shown (a spring of 0.35 s, at once under reduce
// motion).
class ToolbarButtonAction : public QWidgetAction {
    Q_OBJECT

public:
    ToolbarButtonAction(const QString& text, const QColor& tint, QObject* parent = nullptr);

    void setShown(bool shown);
    bool isShown() const { return shown_; }

signals:
    void shownChanged(bool animated);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    QColor tint_;
    bool shown_ = true;
};

}  // namespace sorvane::ui
