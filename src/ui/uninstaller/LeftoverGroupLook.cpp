/*
 * Maps each leftover group to the symbol and accent colour its header tile is drawn with.
 */
#include "ui/uninstaller/LeftoverGroupLook.h"

#include "ui/design/Palette.h"

namespace sorvane::ui {

LeftoverGroupLook leftoverGroupLook(LeftoverGroup group) {
    switch (group) {
        case LeftoverGroup::application:
            return {"app.fill", Palette::blue()};
        case LeftoverGroup::caches:
            return {"internaldrive.fill", Palette::orange()};
        case LeftoverGroup::appSupport:
            return {"shippingbox.fill", Palette::purple()};
        case LeftoverGroup::preferences:
            return {"gearshape.fill", Palette::cyan()};
        case LeftoverGroup::logs:
            return {"doc.text.fill", Palette::yellow()};
        case LeftoverGroup::containers:
            return {"cube.box.fill", Palette::pink()};
        case LeftoverGroup::launchAgents:
            return {"bolt.fill", Palette::red()};
        case LeftoverGroup::other:
            break;
    }
    // `other`, and any value outside the enumeration (such as an int cast in by the delegate),
    // falls out of the switch to the plain document symbol in green.
    return {"doc.fill", Palette::green()};
}

}  // namespace sorvane::ui
