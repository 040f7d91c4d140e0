// A dialog model shown as a GTK 3 window: every control of the template at its place
// in pixels, kept in step with the model, and what the person does turned into the
// model's actions (and so into the dialog procedure's messages).
#include <gtk/gtk.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "platform/dialog_model.h"
#include "platform/keyboard_layout.h"
#include "platform/painting.h"

namespace {

// Dialog units to pixels with the base units of the templates' 8-point font (6 x 13
// pixels): x * 6 / 4 and y * 13 / 8, rounded as Windows rounds them.
int DluToPixelsX(int x) {
    // Adding 2 rounds half up. Example: 1 DLU gives (6 + 2) / 4 = 2 pixels, and 100 DLU give 602 /
    // 4 = 150.
    return (x * 6 + 2) / 4;
}
int DluToPixelsY(int y) {
    // Example: 10 DLU give (130 + 4) / 8 = 16 pixels, and the 13-DLU list field gives 173 / 8 =
    // 21.
    return (y * 13 + 4) / 8;
}

// A drop-down list's field is one text line high; the rest of its height is the
// dropped list.
const int listFieldHeightDlu = 13;

// Compact controls in the 8-point size the layout was made for.
const char styleSheet[] =
    "* { font-family: \"DejaVu Sans\", sans-serif; font-size: 11px; }"
    "button { min-height: 0; min-width: 0; padding: 1px 4px; }"
    "combobox button { padding: 0 2px 0 5px; }"
    "combobox arrow { min-width: 12px; min-height: 12px; }"
    "checkbutton { padding: 0; }"
    "checkbutton check { min-width: 12px; min-height: 12px; margin: 0 4px 0 0; }"
    "frame > label { margin: 0 2px; }";

// Windows marks a mnemonic with '&' ("&&" is an ampersand), GTK with '_'.
std::string MnemonicText(const std::string& text, bool keepMnemonic) {
    // Traces: "&File" with the mnemonic kept gives "_File", and without it "File". "A&&B" gives
    // "A&B". "a_b" gives "a__b" when kept, so GTK shows a literal underscore. A lone '&' at the
    // very end is kept as it is.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&') {
                if (keepMnemonic) out += '_';
            }
        } else if (text[i] == '_' && keepMnemonic) {
            out += '_';
        }
        out += text[i];
    }
    return out;
}

// GTK takes only valid UTF-8; names from elsewhere may be cut inside a character.
std::string ValidUtf8(const std::string& text) {
    // Invalid byte sequences are replaced rather than rejected. The result is a new GLib string,
    // so it is copied and then freed.
    gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
    std::string out = valid;
    g_free(valid);
    return out;
}

bool IsClass(const DialogItemTemplate& item, const char* className) {
    return std::strcmp(item.className, className) == 0;
}

DWORD ButtonType(const DialogItemTemplate& item) {
    return item.style & BS_TYPEMASK;
}

// Draws images for the dialog procedure's paint calls and caches one cairo surface per image
// resource address; the cached surfaces are freed with the view.
class CairoSurface : public PaintSurface {
public:
    explicit CairoSurface(cairo_t* cairo) : cairo(cairo) {}
    ~CairoSurface() override {
        for (auto& entry : images)
            cairo_surface_destroy(entry.second);
    }

    // GTK passes a fresh cairo context to each draw, so OnDraw retargets the surface before every
    // paint.
    void Use(cairo_t* target) { cairo = target; }

    // Clips to the destination rectangle and offsets the source so that pixel (sourceX, sourceY)
    // lands at (x, y). Example: x = 10 with sourceX = 40 places the image origin at -30.
    void DrawImage(const ImageResource& image, int x, int y, int width, int height, int sourceX,
                   int sourceY) override {
        cairo_save(cairo);
        cairo_rectangle(cairo, x, y, width, height);
        cairo_clip(cairo);
        cairo_set_source_surface(cairo, SurfaceOf(image), x - sourceX, y - sourceY);
        cairo_paint(cairo);
        cairo_restore(cairo);
    }

private:
    cairo_t* cairo;
    std::map<const ImageResource*, cairo_surface_t*> images;

    // Cairo keeps premultiplied ARGB in native 32-bit words.
    cairo_surface_t* SurfaceOf(const ImageResource& image) {
        // The first lookup for an image inserts a null entry, which is then filled once.
        cairo_surface_t*& surface = images[&image];
        if (surface) return surface;
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
        // Cairo requires a flush before its pixel data is written directly, and `mark_dirty`
        // after.
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int row = 0; row < image.height; ++row) {
            uint32_t* out = reinterpret_cast<uint32_t*>(data + row * stride);
            const unsigned char* in = image.rgba + static_cast<size_t>(row) * image.width * 4;
            for (int column = 0; column < image.width; ++column, in += 4) {
                const uint32_t alpha = in[3];
                // Premultiplies each channel by alpha. Example: RGBA (200, 100, 0, 128) becomes
                // 200 * 128 / 255 = 100, 50 and 0, giving the word 0x80643200. Writing whole words
                // puts alpha in the high byte on any byte order.
                out[column] = (alpha << 24) | ((in[0] * alpha / 255) << 16) | ((in[1] * alpha / 255) << 8) |
                              (in[2] * alpha / 255);
            }
        }
        cairo_surface_mark_dirty(surface);
        return surface;
    }
};

// Shows one dialog model and is its observer. Build must come before Run, and Destroy must follow
// Run. Signal handlers reach the model through `Control::view` or the view pointer.
class GtkDialogView : public DialogObserver {
public:
    explicit GtkDialogView(HWND dialog) : dialog(dialog), surface(nullptr) {}

    void Build() {
        // RunDialogOnScreen has already checked that the template exists.
        const DialogTemplate& layout = *TemplateOfDialog(dialog);
        window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
        if (layout.style & DS_CENTER) gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
        ApplyStyle();
        SetIcon();
        fixed = gtk_fixed_new();
        gtk_widget_set_size_request(fixed, DluToPixelsX(layout.cx), DluToPixelsY(layout.cy));
        gtk_container_add(GTK_CONTAINER(window), fixed);
        // Before the controls draw themselves, so the dialog paints its background.
        g_signal_connect(fixed, "draw", G_CALLBACK(OnDraw), this);
        for (int i = 0; i < layout.itemCount; ++i)
            AddControl(layout.items[i]);
        g_signal_connect(window, "map", G_CALLBACK(OnMap), this);
        g_signal_connect(window, "focus-in-event", G_CALLBACK(OnFocusIn), this);
        g_signal_connect(window, "focus-out-event", G_CALLBACK(OnFocusOut), this);
        g_signal_connect(window, "delete-event", G_CALLBACK(OnDelete), this);
        g_signal_connect(window, "key-press-event", G_CALLBACK(OnKeyPress), this);
        // Sets the first title directly, because the observer is registered only afterwards.
        CaptionChanged();
        ObserveDialog(dialog, this);
        layoutWatch = WatchKeyboardLayout(OnLayoutChanged, this);
    }

    // Showing the window maps it, which triggers the first WM_ACTIVATE. The loop then runs GTK
    // events until EndDialog marks the model ended.
    void Run() {
        gtk_widget_show_all(window);
        while (!DialogHasEnded(dialog, nullptr))
            gtk_main_iteration();
    }

    // Stops watching the layout and stops observing the model before destroying the widgets, so no
    // notification reaches a destroyed widget. Pending events are then drained so the window
    // really disappears before the call returns.
    void Destroy() {
        StopWatchingKeyboardLayout(layoutWatch);
        ObserveDialog(dialog, nullptr);
        gtk_widget_destroy(window);
        while (gtk_events_pending())
            gtk_main_iteration();
    }

    void CaptionChanged() override {
        gtk_window_set_title(GTK_WINDOW(window), ValidUtf8(MnemonicText(DialogCaption(dialog), false)).c_str());
    }

    void ItemChanged(int id, DialogChange change) override {
        auto found = controls.find(id);
        const DialogItemState* state = FindDialogItem(dialog, id);
        if (found == controls.end() || !state) return;
        Control& control = found->second;
        // Raising `updating` makes the GTK signals these setters fire return early, so changes
        // from code never come back as WM_COMMAND. A selection of -1 clears the GTK list.
        ++updating;
        switch (change) {
        case DialogChange::Text:
            ShowText(control, *state);
            break;
        case DialogChange::Entries:
            ShowEntries(control, *state);
            break;
        case DialogChange::Selection:
            gtk_combo_box_set_active(GTK_COMBO_BOX(control.widget), state->selection);
            break;
        case DialogChange::Check:
            gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(control.widget), state->check == BST_CHECKED);
            break;
        }
        --updating;
    }

private:
    struct Control {
        const DialogItemTemplate* item;
        GtkWidget* widget;
        // Counts the entries already appended to the GTK list, so ShowEntries adds only the new
        // ones.
        size_t shownEntries;
        // Back-pointer for the static signal handlers, which receive only the Control.
        GtkDialogView* view;
    };

    HWND dialog;
    GtkWidget* window = nullptr;
    GtkWidget* fixed = nullptr;
    std::map<int, Control> controls;
    // Starts without a cairo context; OnDraw supplies one for each draw.
    CairoSurface surface;
    // A nesting count of model-driven updates, not a flag, so nested updates stay muted.
    int updating = 0;
    // Focus-in events before the window is mapped send nothing, so the first WM_ACTIVATE always
    // comes from OnMap.
    bool activated = false;
    KeyboardLayoutWatch* layoutWatch = nullptr;

    void ApplyStyle() {
        // The provider is added for the whole screen, so it also styles the message boxes from
        // ShowGtkBox. The screen keeps its own reference, so this one is dropped.
        GtkCssProvider* provider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(provider, styleSheet, -1, nullptr);
        gtk_style_context_add_provider_for_screen(gtk_widget_get_screen(window), GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        g_object_unref(provider);
    }

    void SetIcon() {
        const ImageResource* icon = ProgramIconResource();
        if (!icon) return;
        // Wraps the resource's RGBA bytes (4 per pixel, with alpha) without copying them and with
        // no destroy function, so the icon data must outlive the pixbuf. The window takes its own
        // reference.
        GdkPixbuf* pixbuf = gdk_pixbuf_new_from_data(icon->rgba, GDK_COLORSPACE_RGB, TRUE, 8, icon->width,
                                                     icon->height, icon->width * 4, nullptr, nullptr);
        gtk_window_set_icon(GTK_WINDOW(window), pixbuf);
        g_object_unref(pixbuf);
    }

    GtkWidget* MakeWidget(const DialogItemTemplate& item) {
        if (IsClass(item, "STATIC")) {
            GtkWidget* label = gtk_label_new(nullptr);
            const DWORD alignment = item.style & SS_TYPEMASK;
            // SS_RIGHT aligns right, SS_CENTER centres, and every other static style aligns left;
            // the text sits at the top of its box.
            gtk_label_set_xalign(GTK_LABEL(label), alignment == SS_RIGHT ? 1.0f : alignment == SS_CENTER ? 0.5f : 0.0f);
            gtk_label_set_yalign(GTK_LABEL(label), 0.0f);
            return label;
        }
        if (IsClass(item, "COMBOBOX")) {
            GtkWidget* list = gtk_combo_box_text_new();
            // Passes a pointer into `controls`. A map node does not move when other entries are
            // added later, so the pointer stays valid.
            g_signal_connect(list, "changed", G_CALLBACK(OnListChanged), &controls[item.id]);
            return list;
        }
        // Any class other than STATIC or COMBOBOX is built as a button: a group box becomes a
        // frame, an automatic check box a check button reporting "toggled", and anything else a
        // push button reporting "clicked".
        if (ButtonType(item) == BS_GROUPBOX) return gtk_frame_new(nullptr);
        GtkWidget* button =
            ButtonType(item) == BS_AUTOCHECKBOX ? gtk_check_button_new_with_label("") : gtk_button_new_with_label("");
        gtk_button_set_use_underline(GTK_BUTTON(button), TRUE);
        g_signal_connect(button, ButtonType(item) == BS_AUTOCHECKBOX ? "toggled" : "clicked",
                         G_CALLBACK(OnButton), &controls[item.id]);
        return button;
    }

    void AddControl(const DialogItemTemplate& item) {
        Control& control = controls[item.id];
        control.item = &item;
        control.view = this;
        control.shownEntries = 0;
        control.widget = MakeWidget(item);
        // A list's template height includes its dropped part, so only the 13-DLU field is sized.
        const int height = IsClass(item, "COMBOBOX") ? listFieldHeightDlu : item.cy;
        gtk_widget_set_size_request(control.widget, DluToPixelsX(item.cx), DluToPixelsY(height));
        // A list takes the focus with the button inside it; making the list itself
        // focusable would keep Tab from leaving it.
        if (!IsClass(item, "COMBOBOX")) gtk_widget_set_can_focus(control.widget, (item.style & WS_TABSTOP) != 0);
        gtk_fixed_put(GTK_FIXED(fixed), control.widget, DluToPixelsX(item.x), DluToPixelsY(item.y));
        // Setting the first text must not fire signals that would reach the model.
        ++updating;
        ShowText(control, *FindDialogItem(dialog, item.id));
        --updating;
    }

    void ShowText(Control& control, const DialogItemState& state) {
        const std::string withMnemonic = ValidUtf8(MnemonicText(state.text, true));
        GtkWidget* widget = control.widget;
        // Labels and buttons show the mnemonic; frames take a plain label. List controls match
        // none of these branches and get no text.
        if (GTK_IS_LABEL(widget))
            gtk_label_set_text_with_mnemonic(GTK_LABEL(widget), withMnemonic.c_str());
        else if (GTK_IS_FRAME(widget))
            gtk_frame_set_label(GTK_FRAME(widget), ValidUtf8(MnemonicText(state.text, false)).c_str());
        else if (GTK_IS_BUTTON(widget))
            gtk_button_set_label(GTK_BUTTON(widget), withMnemonic.c_str());
    }

    void ShowEntries(Control& control, const DialogItemState& state) {
        GtkComboBoxText* list = GTK_COMBO_BOX_TEXT(control.widget);
        // The model only appends or clears entries, so a shorter model list means a reset.
        // Example: 3 shown and 5 in the model appends entries 3 and 4; 0 in the model after 3
        // shown removes all.
        if (state.entries.size() < control.shownEntries) {
            gtk_combo_box_text_remove_all(list);
            control.shownEntries = 0;
        }
        for (; control.shownEntries < state.entries.size(); ++control.shownEntries)
            gtk_combo_box_text_append_text(list, ValidUtf8(state.entries[control.shownEntries]).c_str());
        gtk_combo_box_set_active(GTK_COMBO_BOX(list), state.selection);
    }

    static void OnListChanged(GtkComboBox* list, Control* control) {
        if (control->view->updating) return;
        const int index = gtk_combo_box_get_active(list);
        // A cleared list (-1) sends nothing to the model.
        if (index >= 0) ChooseDialogEntry(control->view->dialog, control->item->id, index);
    }

    static void OnButton(GtkButton*, Control* control) {
        // For a check button, GTK has already toggled. ClickDialogButton toggles the model to
        // match, and the Check notification that follows sets the widget to the state it already
        // has.
        if (!control->view->updating) ClickDialogButton(control->view->dialog, control->item->id);
    }

    // The first activation comes as the window is mapped, before its first paint.
    static void OnMap(GtkWidget*, GtkDialogView* view) {
        view->activated = true;
        ActivateDialog(view->dialog, true);
        // Redraws, so the first paint reflects the activation the procedure just received.
        gtk_widget_queue_draw(view->window);
    }

    static gboolean OnFocusIn(GtkWidget*, GdkEvent*, GtkDialogView* view) {
        if (view->activated) ActivateDialog(view->dialog, true);
        return FALSE;
    }

    static gboolean OnFocusOut(GtkWidget*, GdkEvent*, GtkDialogView* view) {
        ActivateDialog(view->dialog, false);
        return FALSE;
    }

    static gboolean OnDelete(GtkWidget*, GdkEvent*, GtkDialogView* view) {
        CloseDialogBox(view->dialog);
        // Returning TRUE keeps GTK from destroying the window. The procedure's reply to WM_CLOSE
        // decides whether the dialog ends.
        return TRUE;
    }

    // Whether the focus is on a push button (or inside one).
    bool PushButtonHasFocus() const {
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window));
        for (const auto& entry : controls) {
            const Control& control = entry.second;
            // The first control containing the focus decides. A focused check button or list
            // yields false, so Enter then gives IDOK.
            if (focus && (control.widget == focus || gtk_widget_is_ancestor(focus, control.widget)))
                return IsClass(*control.item, "BUTTON") && ButtonType(*control.item) == BS_PUSHBUTTON;
        }
        return false;
    }

    // As in a Windows dialog, before the focused control sees them: Enter presses a
    // focused push button and is the dialog's IDOK anywhere else (it opens no list);
    // Escape is IDCANCEL.
    static gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, GtkDialogView* view) {
        if (event->keyval == GDK_KEY_Escape) {
            PressDialogKey(view->dialog, VK_ESCAPE);
            return TRUE;
        }
        const bool enter = event->keyval == GDK_KEY_Return || event->keyval == GDK_KEY_KP_Enter;
        if (enter && !view->PushButtonHasFocus()) {
            PressDialogKey(view->dialog, VK_RETURN);
            return TRUE;
        }
        // Other keys, and Enter on a push button, go on to the focused widget.
        return FALSE;
    }

    static gboolean OnDraw(GtkWidget*, cairo_t* cairo, GtkDialogView* view) {
        view->surface.Use(cairo);
        PaintDialog(view->dialog, &view->surface);
        // Returning FALSE lets the controls draw over what the procedure painted.
        return FALSE;
    }

    static void OnLayoutChanged(LANGID language, void* context) {
        // The context is the view passed to WatchKeyboardLayout in Build.
        ChangeKeyboardLayout(static_cast<GtkDialogView*>(context)->dialog, language);
    }
};

int ShowGtkBox(const char* utf8Text, const char* utf8Caption, UINT type) {
    // Uses the same icon bits as the SDL box; MB_ICONEXCLAMATION shares the warning value.
    const GtkMessageType kind = (type & 0xF0) == MB_ICONERROR     ? GTK_MESSAGE_ERROR
                                : (type & 0xF0) == MB_ICONWARNING ? GTK_MESSAGE_WARNING
                                                                  : GTK_MESSAGE_INFO;
    GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, kind, GTK_BUTTONS_OK, "%s",
                                            ValidUtf8(utf8Text).c_str());
    gtk_window_set_title(GTK_WINDOW(box), ValidUtf8(utf8Caption).c_str());
    gtk_window_set_position(GTK_WINDOW(box), GTK_WIN_POS_CENTER);
    // Runs its own modal loop and always returns IDOK, whatever way the box was closed.
    gtk_dialog_run(GTK_DIALOG(box));
    gtk_widget_destroy(box);
    return IDOK;
}

} // namespace

bool RunDialogOnScreen(HWND dialog) {
    if (!TemplateOfDialog(dialog)) return false;
    // This fails when there is no display; the caller then gets -1 from DialogBoxParamA.
    if (!gtk_init_check(nullptr, nullptr)) {
        std::fprintf(stderr, "The dialog cannot be shown: there is no display.\n");
        return false;
    }
    // For as long as the dialog runs, MessageBoxA calls made by its procedure show as GTK boxes;
    // afterwards SDL's box is used again.
    SetMessageBoxPresenter(ShowGtkBox);
    GtkDialogView view(dialog);
    view.Build();
    view.Run();
    view.Destroy();
    SetMessageBoxPresenter(nullptr);
    return true;
}
