#pragma once

#include <array>
#include <optional>
#include "ui/design/OverflowFrame.h"

#include "ui/design/FrameRequester.h"
#include "ui/design/ShowTime.h"
#include "ui/uninstaller/UninstallerStyle.h"

namespace sorvane::ui {

// One of the pulse's two rings: its scale about the centre and its opacity.
struct PulseRing {
    double scale;
    double opacity;
};

// The rings `elapsed` seconds after the pulse came into view (nullopt: not yet, both at rest):
// each grows from 1 to 1.8 while it fades from 0.7 to 0 on an ease-out of 1.4 s, over and over,
// the second one starting 0.7 s after the first.
std::array<PulseRing, 2> searchPulseRings(std::optional<double> elapsed,
                                          const SearchPulseMetrics& m = kSearchPulse);

// A magnifying glass on a faint blue disc with two rings pulsing out of it, shown while the
// related-file search runs. The pane shows a plain progress indicator in its place under reduce
// motion, so the pulse itself never stands still. Its layout frame is 56 points square; the grown
// rings reach beyond it without taking space.
class SearchPulse : public OverflowFrame {
    Q_OBJECT

public:
    explicit SearchPulse(QWidget* parent = nullptr);

    std::array<PulseRing, 2> rings() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FrameRequester frames_;
    ShowTime showTime_;
};

}  // namespace sorvane::ui
