#include "state/AppStateStore.h"

namespace sorvane {

namespace {

// Without a publisher the changes are kept and told to nobody.
auto fieldTeller(AppStateStore::Publisher* publisher) {
    return [publisher](size_t index) {
        if (publisher) publisher->publishField(static_cast<AppStateField>(index));
    };
}
auto changeTeller(AppStateStore::Publisher* publisher) {
    return [publisher] {
        if (publisher) publisher->publishChange();
    };
}

}  // namespace

void AppStateStore::published(Field field) {
    pending_.field(static_cast<size_t>(field), fieldTeller(publisher_), changeTeller(publisher_));
}

void AppStateStore::flush() { pending_.flush(fieldTeller(publisher_), changeTeller(publisher_)); }

}  // namespace sorvane
