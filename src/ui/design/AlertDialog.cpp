#include "ui/design/AlertDialog.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/design/AccessibleInterface.h"
#include "ui/design/BorderedButton.h"
#include "ui/design/LineBreaks.h"
#include "ui/design/Metrics.h"
#include "ui/design/SymbolView.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {
namespace {

class AlertAccessible final : public QAccessibleWidget {
public:
    explicit AlertAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<AlertDialog*>(widget())->title();
        return QAccessibleWidget::text(kind);
    }
};

ToneLabel* alertText(const AlertDialog::Text& text, const QFont& font, const QString& objectName,
                     int width) {
    auto* label = new ToneLabel({}, font);
    label->setText(text.text, text.values);
    label->setObjectName(objectName);
    label->setWrapping(true);
    label->setBreaksAfter(kNameSeparators.toString());
    // Alerts carry paths, names and texts kept as they stand: each paragraph is read in the
    // direction of its own first letter ("/tmp/…", "And 3 more." stay so in a right-to-left
    // window, which would move their slash and full stop to the other end), or where values
    // were inserted into it, of its own words.
    label->setTextOrder(TextOrder::firstStrong);
    label->setFixedWidth(width);
    return label;
}

}  // namespace

AlertDialog::AlertDialog(Role role, const Text& title, const Text& message,
                         const std::vector<Button>& buttons, int defaultButton, QWidget* parent)
    : QDialog(parent), title_(title.text) {
    installAccessibleInterface<AlertDialog, AlertAccessible>();
    setWindowTitle(title.text);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(kAlert.margin, kAlert.margin, kAlert.margin, kAlert.margin);
    outer->setSpacing(kAlert.symbolSpacing);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* symbol = new SymbolView(role.symbol, kAlert.symbolSize, role.color);
    outer->addWidget(symbol, 0, Qt::AlignTop);

    // A name wider than the usual column widens the texts, up to a limit, so that it stays whole
    // on a line of its own; a longer one breaks after its separators.
    const QFont titleFont = systemFont(kAlert.titleSize, QFont::Bold);
    const QFont messageFont = systemFont(kAlert.messageSize);
    const qreal widest =
        std::max(widestWord(title.text, titleFont), widestWord(message.text, messageFont));
    const int width =
        std::clamp(static_cast<int>(std::ceil(widest)), kAlert.textWidth, kAlert.maximumTextWidth);
    auto* column = new QVBoxLayout;
    column->setSpacing(kAlert.textSpacing);
    column->addWidget(alertText(title, titleFont, QStringLiteral("alert.title"), width));
    if (!message.text.isEmpty()) {
        column->addWidget(alertText(message, messageFont, QStringLiteral("alert.message"), width));
    }
    column->addSpacing(kAlert.buttonsSpacing - kAlert.textSpacing);
    auto* row = new QHBoxLayout;
    row->setSpacing(kAlert.buttonSpacing);
    row->addStretch(1);
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        auto* button = new BorderedButton(buttons[index].title);
        button->setDestructive(buttons[index].kind == ButtonKind::destructive);
        // Return presses the default button, or the one the keyboard has reached; never another.
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, [this, index] {
            chosen_ = static_cast<int>(index);
            accept();
        });
        row->addWidget(button);
        buttons_.push_back(button);
    }
    column->addLayout(row);
    outer->addLayout(column);

    if (defaultButton >= 0 && defaultButton < static_cast<int>(buttons_.size())) {
        default_ = buttons_[static_cast<std::size_t>(defaultButton)];
        default_->setDefault(true);
    }
}

void AlertDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (default_) default_->setFocus(Qt::OtherFocusReason);
}

}  // namespace sorvane::ui
