// The floor for the start-up benchmark: the least an X11 program can do to show a window of
// the game's size and paint it once.
#include <X11/Xlib.h>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 324, 297, 0,
                            BlackPixel(display, screen), BlackPixel(display, screen));
    XStoreName(display, window, "Floor");
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    const GC gc = DefaultGC(display, screen);
    XSetForeground(display, gc, WhitePixel(display, screen));
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose) {
            XFillRectangle(display, window, gc, 0, 0, 324, 297);
            XFlush(display);
        }
    }
}
