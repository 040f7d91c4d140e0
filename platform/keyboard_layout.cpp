// Keyboard group changes from the X server's XKB state events, as GDK receives them.
#include "platform/keyboard_layout.h"

#include <X11/XKBlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

// Made by WatchKeyboardLayout and freed by StopWatchingKeyboardLayout. The group field is the last
// group seen, and pendingSource is the id of a queued idle report, or 0 when none is queued.
struct KeyboardLayoutWatch {
    KeyboardLayoutHandler handler;
    void* context;
    Display* display;
    int xkbEventBase;
    int group;
    guint pendingSource;
};

namespace {

int CurrentGroup(Display* display) {
    XkbStateRec state{};
    // A failed query counts as group 0.
    return XkbGetState(display, XkbUseCoreKbd, &state) == Success ? state.group : 0;
}

// Any failure along the way leaves English: no keyboard description, no names, a group out of
// range, or a group without a name atom.
LANGID LanguageOfGroup(Display* display, int group) {
    LANGID language = LANG_ID_ENGLISH_US;
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (!keyboard) return language;
    if (XkbGetNames(display, XkbGroupNamesMask, keyboard) == Success && keyboard->names && group >= 0 &&
        group < XkbNumKbdGroups && keyboard->names->groups[group] != None) {
        char* name = XGetAtomName(display, keyboard->names->groups[group]);
        language = LanguageOfLayoutName(name);
        if (name) XFree(name);
    }
    XkbFreeKeyboard(keyboard, 0, True);
    return language;
}

// Out of the event filter, so a box the handler shows does not run inside it.
gboolean ReportSwitch(gpointer data) {
    KeyboardLayoutWatch* watch = static_cast<KeyboardLayoutWatch*>(data);
    // Cleared first so that a switch arriving while the handler runs queues a fresh report.
    watch->pendingSource = 0;
    // The group is read when the report runs, so several switches before the idle callback give
    // one call with the latest group.
    watch->handler(LanguageOfGroup(watch->display, watch->group), watch->context);
    return G_SOURCE_REMOVE;
}

GdkFilterReturn FilterXkbEvents(GdkXEvent* native, GdkEvent*, gpointer data) {
    KeyboardLayoutWatch* watch = static_cast<KeyboardLayoutWatch*>(data);
    const XkbEvent* event = static_cast<const XkbEvent*>(native);
    // All XKB events share the extension's event base, and the xkb_type picks out state changes.
    // Every event is passed on to GDK.
    if (event->type != watch->xkbEventBase || event->any.xkb_type != XkbStateNotify) return GDK_FILTER_CONTINUE;
    if (event->state.group == watch->group) return GDK_FILTER_CONTINUE;
    watch->group = event->state.group;
    // Only one idle report is queued at a time.
    if (!watch->pendingSource) watch->pendingSource = g_idle_add(ReportSwitch, watch);
    return GDK_FILTER_CONTINUE;
}

} // namespace

KeyboardLayoutWatch* WatchKeyboardLayout(KeyboardLayoutHandler handler, void* context) {
    GdkDisplay* gdkDisplay = gdk_display_get_default();
    if (!gdkDisplay || !GDK_IS_X11_DISPLAY(gdkDisplay)) return nullptr;
    Display* display = gdk_x11_display_get_xdisplay(gdkDisplay);
    int opcode = 0, eventBase = 0, errorBase = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) return nullptr;
    // Asks the server only for state notifications in which the group changed.
    XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask, XkbGroupStateMask);
    KeyboardLayoutWatch* watch =
        new KeyboardLayoutWatch{handler, context, display, eventBase, CurrentGroup(display), 0};
    // A null window installs the filter for events of all windows.
    gdk_window_add_filter(nullptr, FilterXkbEvents, watch);
    return watch;
}

void StopWatchingKeyboardLayout(KeyboardLayoutWatch* watch) {
    if (!watch) return;
    gdk_window_remove_filter(nullptr, FilterXkbEvents, watch);
    // Removes a queued report so that ReportSwitch cannot run on the freed watch.
    if (watch->pendingSource) g_source_remove(watch->pendingSource);
    delete watch;
}
