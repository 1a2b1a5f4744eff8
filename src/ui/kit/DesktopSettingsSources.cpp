#include "ui/kit/DesktopSettingsSources.h"

#include <span>

#include "platform/FileIO.h"
#include "platform/GtkSettingsFile.h"
#include "platform/XSettings.h"
#include "ui/kit/X11Selections.h"

namespace sorvane::ui {
namespace {

// A settings file is a few hundred bytes; a larger one is not read.
constexpr size_t kLargestGtkSettingsFile = 64 * 1024;

}  // namespace

DesktopSettingsSources::DesktopSettingsSources(DesktopSettingsFollower& follower, DesktopKind kind,
                                               QDBusConnection bus, X11Selections* x11,
                                               const std::vector<std::string>& gtkFiles)
    : portal_(std::move(bus), portalNamespaces()) {
    using Source = DesktopSettingsFollower::Source;
    // An answer is the portal's whole table; a portal that ends keeps its last one in force (the
    // desktop's preference did not change), which its restart reads again.
    const auto fromPortal = [&follower](const PortalSettings& settings) {
        follower.publish(Source::portal, desktopSettingsFromPortal(settings));
    };
    connect(&portal_, &SettingsPortal::answered, this, fromPortal);
    connect(&portal_, &SettingsPortal::changed, this, [&follower](const PortalSettings& setting) {
        follower.change(Source::portal, desktopSettingsFromPortal(setting));
    });
    if (const std::optional<PortalSettings> answer = portal_.readNow(kPortalWait))
        fromPortal(*answer);
    if (kind == DesktopKind::kde) return;

    follower.publish(Source::gtkFiles, readGtkSettings(gtkFiles, [](const std::string& path) {
                         return readWholeFile(path, kLargestGtkSettingsFile);
                     }));
    if (!x11) return;
    const QByteArray selection = x11->ofScreen("_XSETTINGS_S");
    // A manager that ends takes its table with it; a new one's is read as it takes over.
    connect(x11, &X11Selections::ownerChanged, this,
            [&follower, x11, selection](const QByteArray& changed) {
                if (changed == selection && !x11->hasOwner(selection))
                    follower.publish(Source::xsettings, {});
            });
    connect(x11, &X11Selections::propertyRead, this,
            [&follower, selection](const QByteArray& owner, const QByteArray& bytes) {
                if (owner != selection) return;
                const std::span<const uint8_t> table(
                    reinterpret_cast<const uint8_t*>(bytes.constData()),
                    static_cast<size_t>(bytes.size()));
                // A malformed table leaves the last one in force.
                if (const std::optional<XSettingsTable> read = parseXSettings(table))
                    follower.publish(Source::xsettings, desktopSettingsFrom(*read));
            });
    x11->follow(selection, "_XSETTINGS_SETTINGS");
}

}  // namespace sorvane::ui
