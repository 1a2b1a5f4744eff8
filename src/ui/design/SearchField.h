#pragma once

#include <QLineEdit>

namespace sorvane::ui {

class IconButton;

// The search field: a rounded faint fill with a magnifying glass at the leading edge, the text and
// its placeholder, and a clear button at the trailing edge while there is text. Keyboard focus
// shows as a rounded accent ring inside the fill. Both symbols are buttons to assistive technology:
// the glass (named like the field) moves the focus into the field, the clear button empties it, as
// Escape does while there is text. Colours are read at paint time, so the field follows a change
// of appearance.
class SearchField : public QLineEdit {
    Q_OBJECT

public:
    SearchField(const QString& placeholder, const QString& accessibleName,
                QWidget* parent = nullptr);

    IconButton* glassButton() const { return glass_; }
    IconButton* clearButton() const { return clear_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeButtons();

    IconButton* glass_;
    IconButton* clear_;
};

}  // namespace sorvane::ui
