#pragma once

#include <QColor>
#include <QLabel>
#include <optional>

namespace sorvane::ui {

// Which of the system's label colours a text is drawn in.
enum class TextTone { primary, secondary, tertiary };

// A plain-text label in the interface font at `size` (design units) and `weight`, drawn in a
// system label colour that it follows when the appearance changes, or in a fixed ink (a palette
// colour). Text is never read as markup.
class TextLabel : public QLabel {
    Q_OBJECT

public:
    TextLabel(const QString& text, qreal size, QFont::Weight weight = QFont::Normal,
              TextTone tone = TextTone::primary, QWidget* parent = nullptr);

    void setTone(TextTone tone);
    // A fixed colour instead of the tone's; nullopt returns to the tone.
    void setInk(std::optional<QColor> ink);
    // The colour the text is drawn in now.
    QColor inkColor() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void recolor();

    TextTone tone_;
    std::optional<QColor> ink_;
};

}  // namespace sorvane::ui
