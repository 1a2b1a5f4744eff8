#include "state/MainThreadExecutor.h"

namespace sorvane {

void MainThreadExecutor::post(Task task) {
    QMetaObject::invokeMethod(&receiver_, std::move(task), Qt::QueuedConnection);
}

}  // namespace sorvane
