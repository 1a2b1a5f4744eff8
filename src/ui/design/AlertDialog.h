#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "platform/TextOrder.h"
#include "ui/design/Symbol.h"

class QPushButton;

namespace sorvane::ui {

class BorderedButton;

// An alert or confirmation in the design's look: a role symbol, a bold title, its message and a
// row of bordered buttons in the order given, a destructive one with its label in the destructive
// colour. Title and message are plain text (never markup) and wrap at spaces: a name (an
// identifier, a path) stays whole on its line, the dialog widening for it up to a limit, and one
// longer than that breaks after its separators, never inside a part. Pressing a button accepts the
// dialog and makes its index chosen(); Escape or closing the window rejects it (chosen() stays -1).
// Each paragraph reads in the direction of its own first letter, or with inserted values in that
// of its own words.
// One button may be the default: it answers Return and has the focus when the dialog opens. To
// assistive technology it is an alert.
class AlertDialog : public QDialog {
    Q_OBJECT

public:
    enum class ButtonKind { normal, destructive };
    struct Button {
        QString title;
        ButtonKind kind = ButtonKind::normal;
    };
    struct Role {
        Symbol symbol;
        QColor color;
    };
    // A title or message, with the places of the values inserted into it (ToneLabel::setText).
    struct Text {
        QString text;
        std::vector<InsertedValue> values = {};
    };

    // `defaultButton` is an index into `buttons`, or -1 for none.
    AlertDialog(Role role, const Text& title, const Text& message,
                const std::vector<Button>& buttons, int defaultButton, QWidget* parent = nullptr);

    const std::vector<BorderedButton*>& buttons() const { return buttons_; }
    QString title() const { return title_; }
    int chosen() const { return chosen_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString title_;
    std::vector<BorderedButton*> buttons_;
    QPushButton* default_ = nullptr;
    int chosen_ = -1;
};

}  // namespace sorvane::ui
