#pragma once

#include <QLabel>
#include <cstdint>

#include "ui/design/AnimatedValue.h"
#include "ui/design/FrameRequester.h"

namespace sorvane::ui {

// A byte count that rolls to its value: from zero when it comes into view, and from whatever it
// shows to the new value whenever the value changes, over 0.55 s with ease-out (at once under
// reduce motion). Font and colour are the surroundings'; it is as large as its text.
class CountUpBytes : public QLabel {
    Q_OBJECT

public:
    explicit CountUpBytes(int64_t bytes, QWidget* parent = nullptr);

    int64_t bytes() const { return bytes_; }
    void setBytes(int64_t bytes);
    // The value on screen now.
    double shown() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showValue();

    int64_t bytes_;
    AnimatedValue shown_;
    FrameRequester frames_;
};

}  // namespace sorvane::ui
