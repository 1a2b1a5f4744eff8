/*
 * Builds the text a screen shows for a storage explorer error by picking a fixed prefix for its
 * kind and appending the standardized path directly after the prefix's trailing space.
 */
#include "tools/StorageExplorerError.h"

namespace sorvane {

std::string StorageExplorerError::errorDescription() const {
    const char* text = "";
    switch (kind_) {
        case Kind::notDirectory:
            text = "The selected item is not a folder: ";
            break;
        case Kind::symbolicLink:
            text = "Symbolic links cannot be scanned: ";
            break;
        case Kind::package:
            text = "App and document packages are excluded: ";
            break;
        case Kind::cloudOnly:
            text = "The selected folder is stored in the cloud and has not been downloaded: ";
            break;
        case Kind::unavailable:
            text = "The selected folder could not be read: ";
            break;
    }
    // Example: Kind::package with the path /a/b.app gives "App and document packages are excluded:
    // /a/b.app".
    return text + path_;
}

}  // namespace sorvane
