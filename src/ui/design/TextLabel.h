#pragma once

#include <QColor>
#include <QLabel>
#include <optional>

namespace sorvane::ui {

// Which of the platform's label colours a text is drawn in.
enum class LabelColor { primary, secondary, tertiary };
// The colour of a label level in `palette`.
QColor labelColor(LabelColor color, const QPalette& palette);

// A line or paragraph of plain text (never read as markup) in a font and a label colour that
// follows the appearance, or in a fixed tint. With a line limit it wraps and, when the text needs
// more lines, ends the last one with an ellipsis; without one it behaves as a plain label.
// To assistive technology it is a label whose text is its name, as QLabel is.
class TextLabel : public QLabel {
    Q_OBJECT

public:
    TextLabel(const QString& text, const QFont& font, LabelColor color = LabelColor::primary,
              QWidget* parent = nullptr);

    void setLabelColor(LabelColor color);
    // A fixed colour in place of the label colour; none returns to it.
    void setTint(std::optional<QColor> tint);
    // Draws the text at this opacity of its colour (1 by default).
    void setTextOpacity(qreal opacity);
    // Wraps the text onto at most `lines` lines (0: one unwrapped line, the label's default).
    void setMaximumLines(int lines);
    int maximumLines() const { return maximumLines_; }
    // A wrapped text written without spaces (an e-mail address) may also break after each of
    // these characters; the text itself, which assistive technology reads, stays as it is.
    void setBreaksAfter(const QString& characters);

    // The text as drawn at `width`: at most the line limit, the last line cut with "…".
    QStringList visibleLines(int width) const;

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColor();

    LabelColor color_;
    std::optional<QColor> tint_;
    qreal opacity_ = 1;
    int maximumLines_ = 0;
    QString breaksAfter_;
};

// A title that assistive technology reads as a heading (its text is its name).
class HeadingLabel final : public TextLabel {
    Q_OBJECT

public:
    HeadingLabel(const QString& text, const QFont& font, QWidget* parent = nullptr);
};

}  // namespace sorvane::ui
