#pragma once

#include <QLabel>
#include <QToolButton>
#include <optional>

#include "ui/design/Symbol.h"

namespace sorvane::ui {

// A one-line label that shortens its text in the middle to the width it is given; the whole
// text is its tooltip and its accessible name.
class ElidedLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    void setFullText(const QString& text);
    const QString& fullText() const { return full_; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();
    QString full_;
};

// A borderless button: a symbol in the secondary label colour, optionally followed by its text,
// faded when disabled. Its text (or, without one, its accessible name) names it.
class SymbolButton final : public QToolButton {
    Q_OBJECT

public:
    SymbolButton(Symbol symbol, const QString& text, qreal symbolSize, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol symbol_;
    qreal symbolSize_;
};

}  // namespace sorvane::ui
