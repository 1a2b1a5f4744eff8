#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

#include "ui/design/Metrics.h"
#include "ui/design/Symbol.h"

namespace sorvane::ui {

// A small capsule label in a tint: an optional symbol, then the text, on a faint tinted capsule
// with a hairline border. The label is shown as given, never translated.
struct StatusChipSpec {
    QString label;
    std::optional<Symbol> systemImage;
    QColor tint;
};

// The chip's size for `spec`.
QSizeF statusChipSize(const StatusChipSpec& spec, const StatusChipMetrics& m = kStatusChip);
// Paints the chip with its top-left corner at `origin`. Also used by list delegates.
void paintStatusChip(QPainter& painter, QPointF origin, const StatusChipSpec& spec,
                     const StatusChipMetrics& m = kStatusChip);

class StatusChip : public QWidget {
    Q_OBJECT

public:
    explicit StatusChip(const StatusChipSpec& spec, QWidget* parent = nullptr);

    const StatusChipSpec& spec() const { return spec_; }
    void setSpec(const StatusChipSpec& spec);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StatusChipSpec spec_;
};

}  // namespace sorvane::ui
