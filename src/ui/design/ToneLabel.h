#pragma once

#include <QColor>
#include <QLabel>
#include <optional>
#include <vector>

#include "ui/design/LineBreaks.h"
#include "ui/design/Mirroring.h"

namespace sorvane::ui {

// The label colours, which differ between light and dark appearance.
enum class LabelTone { primary, secondary, tertiary };
// The colour of a label tone in `palette`.
QColor toneColor(LabelTone tone, const QPalette& palette);

// The window's one text label: a line or a paragraph in a font and a label colour that follows
// the appearance, or in a fixed colour of the product palette. Text is always plain: nothing in
// it is read as markup, which matters for names and paths from outside the program.
//
// How it gives up width is a mode: by default it behaves as a plain label (one line, or wrapped
// with setWrapping); with an elide mode it stays on one line and cuts what does not fit (at the
// end, or in the middle for paths); with a line limit it wraps onto at most that many lines and
// cuts the last one. text() stays whole, and the tooltip shows it whenever it is cut. To
// assistive technology it is a label whose text is its name (or a heading, when marked so).
//
// It stands at the leading edge of its layout's direction, whatever the direction of its own
// text: a Latin name in a right-to-left window starts at the right, as the Arabic texts around
// it do (a plain label would put it at the left). An alignment set on it replaces this.
class ToneLabel : public QLabel {
    Q_OBJECT

public:
    explicit ToneLabel(LabelTone tone, const QString& text = {}, QWidget* parent = nullptr);
    ToneLabel(const QString& text, const QFont& font, LabelTone tone = LabelTone::primary,
              QWidget* parent = nullptr);

    using QLabel::setText;
    // `text` with the places of the values inserted into it (a size, a count, a path, a name):
    // each paragraph then reads in the direction of its own words, every value whole in its own
    // order; where it is drawn only, so the text copied and read aloud stays `text`. Another
    // text set later has none.
    void setText(const QString& text, std::vector<InsertedValue> values);

    void setTone(LabelTone tone);
    // A fixed colour in place of the tone; none goes back to the tone.
    void setColor(std::optional<QColor> color);
    // One line, cut with an ellipsis where it does not fit (Qt::ElideNone: the label's own
    // behaviour).
    void setElideMode(Qt::TextElideMode mode);
    Qt::TextElideMode elideMode() const { return elide_; }
    // Wraps onto as many lines as it needs.
    void setWrapping(bool wrap);
    // Wraps onto at most `lines` lines, the last one cut with an ellipsis (0: no limit).
    void setMaximumLines(int lines);
    int maximumLines() const { return maximumLines_; }
    // A wrapped text written without spaces (an e-mail address, a path) may also break after
    // each of these characters; the text itself, which assistive technology reads, stays as it
    // is.
    void setBreaksAfter(const QString& characters);
    // The mouse and keyboard can select the text (to copy it).
    void setSelectable(bool selectable);
    // How the text keeps its reading order in a line of the other direction (a path left to
    // right, a name in its own direction); applied only where it is drawn.
    void setTextOrder(TextOrder order);
    // Read as a heading by assistive technology.
    void setHeading(bool heading);
    bool isHeading() const { return heading_; }

    // The text as drawn at `width`: one line cut by the elide mode, or the wrapped lines with
    // the last allowed one cut.
    QStringList visibleLines(int width) const;
    // The text as drawn at the current width, its lines joined by line breaks.
    QString shownText() const;
    // Whether the text is drawn cut (an elide mode or a line limit left part of it out) at the
    // current width.
    bool isCut() const;

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The lines of the text laid out at a width.
    struct LinesAtWidth {
        int width;
        QStringList lines;
        // How far each line reaches, with the fonts that stand in for letters the label's font
        // lacks.
        std::vector<LineExtent> extents;
    };

    void applyTone();
    // Aligns it to the leading edge of its direction, unless an alignment was set on it since.
    void alignLeading();
    // Lines laid out by the label itself (a line limit, extra break places, inserted values or
    // text whose lines break by rules of their own), not by QLabel.
    bool laysOutLines() const;
    // The values inserted into the current text (none once another text was set).
    const std::vector<InsertedValue>& values() const;
    // The text as laid out and drawn: with its values isolated in their order.
    QString drawnText() const;
    // The lines drawn at `width`, with the values' marks.
    QStringList drawnLines(int width) const;
    // Those lines with how far each reaches (wrapped or elided only).
    LinesAtWidth linesAt(int width) const;
    // The height `lines` take, from the first line's top to the last one's bottom.
    qreal linesHeight(const std::vector<LineExtent>& lines) const;
    // The direction of a paragraph of this text that starts at `start`: with inserted values that
    // of its own words, else by the text order (a first-strong text's from its first letter).
    Qt::LayoutDirection paragraphDirection(QStringView paragraph, qsizetype start) const;
    // The direction each of `lines` (this text's drawn lines) is read in: that of the paragraph
    // it belongs to.
    std::vector<Qt::LayoutDirection> paragraphDirections(const QStringList& lines) const;
    void updateToolTip();
    // Forgets the laid-out lines (a mode that shapes them changed).
    void forgetLines() const;
    void keepLinesCurrent() const;

    LabelTone tone_;
    std::optional<QColor> color_;
    Qt::TextElideMode elide_ = Qt::ElideNone;
    int maximumLines_ = 0;
    QString breaksAfter_;
    bool heading_ = false;
    TextOrder order_ = TextOrder::natural;
    // The values inserted into valuesText_, which apply while it is the label's text.
    std::vector<InsertedValue> values_;
    QString valuesText_;
    // The tooltip this label set itself (the whole of a cut text), so that one a screen set is
    // never taken away.
    QString ownToolTip_;
    // The alignment alignLeading() set last, so that one set from outside is kept.
    Qt::Alignment leading_;
    // Laying the text out is the costly part of a label, and layouts ask for the same few widths
    // again and again: the lines of the last widths asked for, kept while the text, the font and
    // the wrapping they were laid out with stay the same.
    mutable QList<LinesAtWidth> linesAtWidths_;
    mutable QString linesText_;
    mutable QFont linesFont_;
    mutable bool linesWrapped_ = false;
    mutable std::optional<qreal> oneLineWidth_;
};

// A plain-text label in the interface font at `size` (design units) and `weight`, in a tone's
// colour.
ToneLabel* textLabel(const QString& text, qreal size, QFont::Weight weight = QFont::Normal,
                     LabelTone tone = LabelTone::primary);

}  // namespace sorvane::ui
