#pragma once

#include <QLabel>
#include <optional>

namespace sorvane::ui {

// The label colours below the primary one, which differ between light and dark appearance.
enum class LabelTone { secondary, tertiary };

// A text label in the secondary or tertiary label colour, kept right when the appearance changes.
class ToneLabel : public QLabel {
    Q_OBJECT

public:
    explicit ToneLabel(LabelTone tone, const QString& text = {}, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyTone();

    LabelTone tone_;
};

// A plain-text label in the interface font at `size` (design units) and `weight`: in the primary
// label colour, or with a tone a ToneLabel in that tone's colour.
QLabel* textLabel(const QString& text, qreal size, QFont::Weight weight = QFont::Normal,
                  std::optional<LabelTone> tone = std::nullopt);

}  // namespace sorvane::ui
