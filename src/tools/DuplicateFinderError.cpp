/*
 * Builds an error's shown text from a fixed English prefix chosen by its kind, followed directly
 * by its path.
 */
#include "tools/DuplicateFinderError.h"

namespace sorvane {

std::string DuplicateFinderError::message() const {
    // A kind matching no case leaves this empty, and the message is then the bare path.
    const char* text = "";
    switch (kind_) {
        case Kind::invalidFolder:
            text = "The selected folder cannot be scanned: ";
            break;
        case Kind::invalidSelection:
            text = "The protected copy cannot be moved to Trash: ";
            break;
        case Kind::keeperChanged:
            text = "The copy marked Keep is missing or changed: ";
            break;
        case Kind::fileChanged:
            text = "A selected file is missing or changed: ";
            break;
        case Kind::contentChanged:
            text = "A selected file no longer matches its kept copy: ";
            break;
    }
    return text + path_;
}

}  // namespace sorvane
