#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "ui/design/AnimatedValue.h"
#include "ui/design/FrameRequester.h"
#include "viewmodel/onboarding/FullDiskAccessDemo.h"

namespace sorvane::ui {

// The animated picture of the Full Disk Access list: a settings window with three applications,
// where the application's own row lights up, its switch turns on and a green check appears, in a
// loop while the picture is in view (resting on its last frame under reduce motion); and a
// caption naming where the list lives. It owns its loop's model: each showing of the page makes
// a new picture.
//
// Object name: "onboarding.demo".
class FullDiskAccessDemoView : public QWidget {
    Q_OBJECT

public:
    explicit FullDiskAccessDemoView(std::unique_ptr<FullDiskAccessDemo> model,
                                    QWidget* parent = nullptr);
    ~FullDiskAccessDemoView() override;

    const FullDiskAccessDemo& model() const { return *model_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(bool animate);
    QRectF cardRect() const;

    std::unique_ptr<FullDiskAccessDemo> model_;
    struct Row {
        AnimatedValue highlight;
        AnimatedValue check;
        AnimatedValue switchOn;
    };
    std::array<Row, 3> rows_;
    FrameRequester frames_;
};

}  // namespace sorvane::ui
