/*
 * Follows the owners of named X selections on the toolkit's xcb connection, and can read a
 * byte-string property from each owner's window. ofApplication finds the connection and the root
 * of DISPLAY's screen. The constructor listens to the root's structure events and installs a
 * native event filter. follow() registers a selection and takes its owner at once. After that, the
 * filter turns MANAGER announcements, the owner window's destruction and changes to its property
 * into queued takeOwner and readProperty calls, which emit ownerChanged and propertyRead. Every
 * request waits for its reply.
 */
#include "ui/kit/X11Selections.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>

namespace sorvane::ui {
namespace {

// A settings table or a property of a desktop service is a few kilobytes; a larger one is not
// read at all.
constexpr uint32_t kLargestPropertyWords = 64 * 1024;

// As numbers: xcb names them in enumerations.
constexpr xcb_atom_t kNoAtom = XCB_ATOM_NONE;
constexpr xcb_window_t kNoWindow = XCB_WINDOW_NONE;

// Replies and errors of xcb are the caller's to free.
template <class T>
struct FreedByC {
    void operator()(T* pointer) const { std::free(pointer); }
};
template <class T>
using XcbReply = std::unique_ptr<T, FreedByC<T>>;

// The screen of the display the toolkit connected to, as DISPLAY names it (":0.1" is screen 1).
int displayScreen() {
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    // With no name given, xcb_parse_display reads DISPLAY; a missing or malformed value gives
    // screen 0.
    const bool parsed = xcb_parse_display(nullptr, &host, &display, &screen) != 0;
    std::free(host);
    return parsed ? screen : 0;
}

xcb_window_t rootOf(xcb_connection_t* connection, int screen) {
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Walks the setup's screens in order, so on a two-screen display screen 2 finds no root and
    // gives kNoWindow.
    for (int i = 0; roots.rem > 0; ++i, xcb_screen_next(&roots)) {
        if (i == screen) return roots.data->root;
    }
    return kNoWindow;
}

}  // namespace

std::unique_ptr<X11Selections> X11Selections::ofApplication() {
    // Null without an application, off X11 (no native interface) or without a matching root.
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return nullptr;
    const int screen = displayScreen();
    const xcb_window_t root = rootOf(connection, screen);
    if (root == kNoWindow) return nullptr;
    return std::unique_ptr<X11Selections>(new X11Selections(connection, screen, root));
}

X11Selections::X11Selections(xcb_connection_t* connection, int screen, uint32_t root)
    : connection_(connection), screen_(screen), root_(root), manager_(atom("MANAGER")) {
    // A new owner announces itself to the root window's structure listeners.
    addEventMask(root_, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11Selections::~X11Selections() {
    // The application may already be gone when this object is destroyed, so it is checked first.
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

QByteArray X11Selections::ofScreen(const char* prefix) const {
    // For example, the prefix "_NET_SYSTEM_TRAY_S" on screen 0 gives "_NET_SYSTEM_TRAY_S0".
    return QByteArray(prefix) + QByteArray::number(screen_);
}

void X11Selections::follow(const QByteArray& selection, const QByteArray& property) {
    Followed followed;
    followed.name = selection;
    followed.selection = atom(selection);
    followed.property = property.isEmpty() ? kNoAtom : atom(property);
    followed_.push_back(followed);
    // The current owner is taken at once, so ownerChanged and propertyRead can be emitted inside
    // this call.
    takeOwner(followed_.back());
}

bool X11Selections::hasOwner(const QByteArray& selection) const {
    for (const Followed& followed : followed_) {
        // The first entry with that name answers, and a selection never followed has no owner.
        if (followed.name == selection) return followed.owner != kNoWindow;
    }
    return false;
}

bool X11Selections::nativeEventFilter(const QByteArray& eventType, void* message,
                                      qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    for (size_t i = 0; i < followed_.size(); ++i) {
        const Followed& followed = followed_[i];
        // Masking with 0x7f drops the bit that marks an event sent by another client, so a sent
        // MANAGER announcement counts as well.
        switch (event->response_type & 0x7f) {
            case XCB_CLIENT_MESSAGE: {
                const auto* announced = reinterpret_cast<const xcb_client_message_event_t*>(event);
                // In a MANAGER message the second 32-bit item is the selection that was taken.
                if (announced->window == root_ && announced->type == manager_ &&
                    announced->format == 32 && announced->data.data32[1] == followed.selection)
                    later(i, &Followed::ownerQueued, &X11Selections::takeOwner);
                break;
            }
            case XCB_DESTROY_NOTIFY: {
                const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
                // Once the owner's window is destroyed, the selection has a new owner or none, so
                // the owner is read again.
                if (followed.owner != kNoWindow && destroyed->window == followed.owner)
                    later(i, &Followed::ownerQueued, &X11Selections::takeOwner);
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto* replaced = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                if (followed.property != kNoAtom && followed.owner != kNoWindow &&
                    replaced->window == followed.owner && replaced->atom == followed.property)
                    later(i, &Followed::readQueued, &X11Selections::readProperty);
                break;
            }
            default:
                return false;
        }
    }
    // The toolkit handles every event as it would without this filter.
    return false;
}

uint32_t X11Selections::atom(const QByteArray& name) const {
    // only_if_exists is 0, so a name the server does not know yet is created rather than answered
    // with no atom.
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<uint16_t>(name.size()), name.constData()),
        nullptr));
    return reply ? reply->atom : kNoAtom;
}

bool X11Selections::addEventMask(uint32_t window, uint32_t mask) const {
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    if (!attributes) return false;
    if ((attributes->your_event_mask & mask) == mask) return true;
    // The new mask is ORed into this client's current one, because setting the event mask replaces
    // everything this client selected on that window, including what the toolkit asked for.
    const uint32_t wanted = attributes->your_event_mask | mask;
    // Checked: a window that went meanwhile is this call's error, not a warning of the toolkit's.
    const XcbReply<xcb_generic_error_t> error(xcb_request_check(
        connection_,
        xcb_change_window_attributes_checked(connection_, window, XCB_CW_EVENT_MASK, &wanted)));
    return !error;
}

void X11Selections::takeOwner(Followed& followed) {
    const XcbReply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, followed.selection), nullptr));
    xcb_window_t owner = reply ? reply->owner : kNoWindow;
    // Its end (the window destroyed) and its replaced property are heard from its window.
    if (owner != kNoWindow &&
        !addEventMask(owner, XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE))
        owner = kNoWindow;
    // An unchanged owner, none staying none included, emits nothing.
    if (owner == followed.owner) return;
    followed.owner = owner;
    // The name is copied before the signal, since a slot that calls follow() may leave `followed`
    // invalid.
    const QByteArray name = followed.name;
    emit ownerChanged(name);
    // The signal may have followed another selection: look this one up again.
    for (Followed& again : followed_) {
        // Every entry with that name, a duplicate follow() included, has its property read for the
        // new owner.
        if (again.name == name && again.owner != kNoWindow && again.property != kNoAtom)
            readProperty(again);
    }
}

void X11Selections::readProperty(Followed& followed) {
    if (followed.owner == kNoWindow || followed.property == kNoAtom) return;
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, followed.owner, followed.property,
                         XCB_GET_PROPERTY_TYPE_ANY, 0, kLargestPropertyWords),
        nullptr));
    // The length counts 32-bit units, so 65536 of them allow 262144 bytes; a longer value leaves
    // bytes_after above zero and is dropped, as is any format other than 8-bit data.
    if (!reply || reply->format != 8 || reply->bytes_after != 0) return;
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    emit propertyRead(followed.name, QByteArray(bytes, xcb_get_property_value_length(reply.get())));
}

void X11Selections::later(size_t index, bool Followed::*queued,
                          void (X11Selections::*step)(Followed&)) {
    // Only one call per entry and step is queued at a time, so several events before it runs come
    // to one step.
    if (followed_[index].*queued) return;
    followed_[index].*queued = true;
    // Queued, the step's blocking requests and signals run after the native filter returns; it
    // captures the index, which stays valid as entries are appended.
    QMetaObject::invokeMethod(
        this,
        [this, index, queued, step] {
            // The flag is cleared first, so events that come once the step has started queue a
            // fresh one.
            followed_[index].*queued = false;
            (this->*step)(followed_[index]);
        },
        Qt::QueuedConnection);
}

}  // namespace sorvane::ui
