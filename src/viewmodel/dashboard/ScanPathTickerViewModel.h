#pragma once

#include <QObject>
#include <QString>

#include "state/ScanProgressTicker.h"
#include "viewmodel/ViewModel.h"

namespace sorvane {

// The line under the scan progress that shows the path the scan is visiting. It listens to the
// state container's path ticker and to nothing else, so that the up to ten paths a second of a
// running scan redraw this one line and never the dashboard around it.
//
// Built and published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread;
// the ticker must outlive the view model.
class ScanPathTickerViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Field { path };

    explicit ScanPathTickerViewModel(const ScanProgressTicker& ticker, QObject* parent = nullptr);

    // The line to show, before it is fitted to its width: the path, or "Preparing the next
    // area…" between areas.
    const QString& text() const { return text_; }
    // What assistive technology reads as the line's value: the path itself, also when empty.
    const QString& accessibleValue() const { return accessibleValue_; }

signals:
    void pathChanged();
    void changed();

private:
    void present();

    const ScanProgressTicker& ticker_;
    FieldPublisher<ScanPathTickerViewModel, Field, 1> publisher_{
        *this, {&ScanPathTickerViewModel::pathChanged}, &ScanPathTickerViewModel::changed};
    QString text_;
    QString accessibleValue_;
};

}  // namespace sorvane
