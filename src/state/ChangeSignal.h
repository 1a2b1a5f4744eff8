#pragma once

#include <QObject>
#include <QThread>

#include "platform/ChangeNotifier.h"

namespace sorvane {

// A Qt signal for an engine that publishes through a ChangeNotifier (the resource monitor, the
// cask updater, the sign-in identity): changed() carries the field just assigned, as the integer
// of its enumeration, after every assignment. Connect to it with the receiver as context, and
// the connection ends with whichever goes first.
//
// Thread affinity: the main thread, which is where those engines publish. The engine and this
// object may go in either order.
class ChangeSignal final : public QObject {
    Q_OBJECT

public:
    template <class Field>
    explicit ChangeSignal(const ChangeNotifier<Field>& notifier, QObject* parent = nullptr)
        : QObject(parent), subscription_(notifier.subscribe([this](Field field) {
              Q_ASSERT(QThread::currentThread() == thread());
              emit changed(static_cast<int>(field));
          })) {}

signals:
    void changed(int field);

private:
    ChangeSubscription subscription_;
};

}  // namespace sorvane
