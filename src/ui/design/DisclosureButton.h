#pragma once

#include <QAbstractButton>
#include <QColor>
#include <optional>

#include "ui/design/Metrics.h"
#include "ui/design/Symbol.h"

namespace sorvane::ui {

// The label of a collapsible group, a checkable button that is checked while the group is open:
// a chevron (right when closed, down when open), an optional symbol and the text, which is drawn
// in the primary label colour or a tint (the symbol takes the same colour).
class DisclosureButton final : public QAbstractButton {
    Q_OBJECT

public:
    explicit DisclosureButton(const DisclosureButtonMetrics& style = kDisclosureButton,
                              QWidget* parent = nullptr);

    // A symbol between the chevron and the text; none by default.
    void setSymbol(std::optional<Symbol> symbol);
    // The colour of the text and the symbol in place of the primary label colour.
    void setTint(std::optional<QColor> tint);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal slot() const;

    const DisclosureButtonMetrics& style_;
    std::optional<Symbol> symbol_;
    std::optional<QColor> tint_;
};

}  // namespace sorvane::ui
