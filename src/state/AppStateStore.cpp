#include "state/AppStateStore.h"

namespace sorvane {

void AppStateStore::published(Field field) {
    if (batchDepth_ > 0) {
        pendingFields_.set(static_cast<size_t>(field));
        pendingChange_ = true;
        return;
    }
    if (!publisher_) return;
    publisher_->publishField(field);
    publisher_->publishChange();
}

void AppStateStore::notifyChanged() {
    if (batchDepth_ > 0) {
        pendingChange_ = true;
        return;
    }
    if (publisher_) publisher_->publishChange();
}

void AppStateStore::flush() {
    // Taken first: an observer may change the container again while it is told.
    const std::bitset<kAppStateFieldCount> fields = pendingFields_;
    const bool change = pendingChange_;
    pendingFields_.reset();
    pendingChange_ = false;
    if (!publisher_) return;
    for (size_t i = 0; i < kAppStateFieldCount; ++i) {
        if (fields.test(i)) publisher_->publishField(static_cast<Field>(i));
    }
    if (change) publisher_->publishChange();
}

}  // namespace sorvane
