#pragma once

#include <QToolButton>

#include "ui/design/Metrics.h"

class QPainter;

namespace sorvane::ui {

// A borderless tool button: its content on the surface it sits on, the fills of
// ToolButtonMetrics under it, and the accent ring along its rounded shape when the keyboard
// reaches it. By default the content is what the toolkit lays out for a tool button (the action's
// symbol beside its title); a button with content of its own paints it in paintContent().
//
// Declared without Q_OBJECT on purpose: it reads to assistive technology as the toolkit's tool
// button (its text, its menu), as do its subclasses unless they declare their own.
class ToolButton : public QToolButton {
public:
    // The style must outlive the button (a constant of the design system or a screen's style).
    explicit ToolButton(const ToolButtonMetrics& style = kToolButton, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) final;
    // Draws the content over the fill and the ring, in the painter paintEvent() set up.
    virtual void paintContent(QPainter& painter);

private:
    const ToolButtonMetrics& style_;
};

}  // namespace sorvane::ui
