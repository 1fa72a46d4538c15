// Waiting for the window manager's turn (see window_manager_turn.h).
#include "gui/window_manager_turn.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace desktop {

namespace {
bool supported(Display* display, Atom wanted)
{
    const Atom supported_list = XInternAtom(display, "_NET_SUPPORTED", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported_list, 0, 4096, False,
                           XA_ATOM, &type, &format, &count, &left, &data) != Success ||
        data == nullptr)
        return false;
    bool found = false;
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && !found; ++i)
        found = atoms[i] == wanted;
    XFree(data);
    return found;
}
} // namespace

// A connection of its own, so the answer is not mixed with the toolkit's events.
struct WindowManagerTurn::Asked {
    Display* display;
    Window window;
    Atom extents;
};

WindowManagerTurn::WindowManagerTurn()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    if (!supported(display, request)) {
        XCloseDisplay(display);
        return;
    }
    const Window root = DefaultRootWindow(display);
    m_asked = std::make_unique<Asked>(Asked{display,
                                            XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0),
                                            XInternAtom(display, "_NET_FRAME_EXTENTS", False)});
    XSelectInput(display, m_asked->window, PropertyChangeMask);
    XEvent question{};
    question.xclient.type = ClientMessage;
    question.xclient.window = m_asked->window;
    question.xclient.message_type = request;
    question.xclient.format = 32;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &question);
    XFlush(display);
}

WindowManagerTurn::~WindowManagerTurn()
{
    if (m_asked == nullptr)
        return;
    XDestroyWindow(m_asked->display, m_asked->window);
    XCloseDisplay(m_asked->display);
}

bool WindowManagerTurn::answered()
{
    if (m_asked == nullptr)
        return true;
    while (XPending(m_asked->display) > 0) {
        XEvent event;
        XNextEvent(m_asked->display, &event);
        if (event.type == PropertyNotify && event.xproperty.atom == m_asked->extents &&
            event.xproperty.state == PropertyNewValue)
            return true;
    }
    return false;
}

} // namespace desktop
