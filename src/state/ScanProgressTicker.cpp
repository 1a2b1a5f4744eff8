/*
 * Stores the scan's current path and signals each assignment.
 */
#include "state/ScanProgressTicker.h"

namespace sorvane {

void ScanProgressTicker::setPath(std::string path) {
    path_ = std::move(path);
    emit pathChanged();
}

}  // namespace sorvane
