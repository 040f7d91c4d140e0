// Dialogs and their controls in memory, with the behaviour of Windows' dialog manager,
// list and button controls; dialog_gtk.cpp shows them.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_model.h"
#include "platform/painting.h"

// One live dialog. Each entry of `items` points into `layout`'s item array, so the template must
// outlive the record. `ended` and `result` are set only by EndDialog. `paintSurface` is non-null
// only while PaintDialog runs.
struct DialogRecord {
    const DialogTemplate* layout = nullptr;
    DLGPROC procedure = nullptr;
    std::string caption;
    std::vector<DialogItemState> items;
    DialogObserver* observer = nullptr;
    PaintSurface* paintSurface = nullptr;
    bool ended = false;
    INT_PTR result = 0;
};

namespace {

// Owns every live dialog. A handle is the record's address, which stays stable when the vector
// grows because only the `unique_ptr`s move.
std::vector<std::unique_ptr<DialogRecord>> dialogs;
// When set, DialogBoxParamA hands the dialog to this runner instead of showing it on screen.
DialogRunner activeRunner = nullptr;

HWND HandleOf(DialogRecord* record) {
    return reinterpret_cast<HWND>(record);
}

// Never dereferences a handle that is not a live dialog.
DialogRecord* FindDialog(HWND dialog) {
    for (const auto& record : dialogs)
        if (HandleOf(record.get()) == dialog) return record.get();
    return nullptr;
}

// When several items share an id, the first in template order is the one found.
DialogItemState* FindItem(HWND dialog, int id) {
    DialogRecord* record = FindDialog(dialog);
    if (!record) return nullptr;
    for (DialogItemState& item : record->items)
        if (item.item->id == id) return &item;
    return nullptr;
}

// Returns 0 for an unknown handle or a dialog with no procedure.
LRESULT Send(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogRecord* record = FindDialog(dialog);
    return record && record->procedure ? record->procedure(dialog, message, wParam, lParam) : 0;
}

// Tells the view about a model change; only the observer hears it, never the procedure, so changes
// made from code raise no WM_COMMAND.
void Notify(HWND dialog, int id, DialogChange change) {
    DialogRecord* record = FindDialog(dialog);
    if (record && record->observer) record->observer->ItemChanged(id, change);
}

// Only the COMBOBOX class counts as a list; every list message goes through ListMessage.
bool IsList(const DialogItemState& item) {
    return std::strcmp(item.item->className, "COMBOBOX") == 0;
}

bool IsButtonOfType(const DialogItemState& item, DWORD type) {
    return std::strcmp(item.item->className, "BUTTON") == 0 && (item.item->style & BS_TYPEMASK) == type;
}

// Folds ASCII letters only; bytes at or above 0x80 must match exactly.
char FoldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool BeginsWith(const std::string& text, const char* prefix) {
    const size_t length = std::strlen(prefix);
    if (text.size() < length) return false;
    for (size_t i = 0; i < length; ++i)
        if (FoldCase(text[i]) != FoldCase(prefix[i])) return false;
    return true;
}

// Starts just after `after` and wraps round, so every entry is tried once. Example: entries
// "Apple", "Banana", "avocado" with after = 0 and prefix "a" try index 1 and then index 2,
// selecting 2. After = -1, or any value outside the list, starts at 0 and selects "Apple". After =
// 2 starts at 3 % 3 = 0. When no entry matches, the selection is left unchanged.
LRESULT SelectByPrefix(DialogItemState& item, WPARAM after, const char* prefix) {
    const int count = static_cast<int>(item.entries.size());
    if (!prefix || count == 0) return CB_ERR;
    // Going through `intptr_t` turns a WPARAM of -1 back into -1 instead of a huge unsigned value.
    const int start = static_cast<int>(static_cast<intptr_t>(after));
    const int first = (start < 0 || start >= count) ? 0 : start + 1;
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        if (BeginsWith(item.entries[static_cast<size_t>(index)], prefix)) {
            item.selection = index;
            return index;
        }
    }
    return CB_ERR;
}

LRESULT ListMessage(HWND dialog, DialogItemState& item, UINT message, WPARAM wParam, LPARAM lParam) {
    const int id = item.item->id;
    const int count = static_cast<int>(item.entries.size());
    // Computed once for the messages that take an index in wParam.
    const int index = static_cast<int>(static_cast<intptr_t>(wParam));
    switch (message) {
    case CB_ADDSTRING: {
        const char* text = reinterpret_cast<const char*>(lParam);
        item.entries.push_back(text ? text : "");
        Notify(dialog, id, DialogChange::Entries);
        // The old count is the index of the entry just appended.
        return count;
    }
    case CB_RESETCONTENT:
        item.entries.clear();
        item.selection = -1;
        Notify(dialog, id, DialogChange::Entries);
        return 0;
    case CB_SETCURSEL:
        // An out-of-range index clears the selection and returns CB_ERR, but the observer is still
        // notified so the view shows the cleared list.
        item.selection = (index >= 0 && index < count) ? index : -1;
        Notify(dialog, id, DialogChange::Selection);
        return item.selection >= 0 ? item.selection : CB_ERR;
    case CB_GETCURSEL:
        return item.selection >= 0 ? item.selection : CB_ERR;
    case CB_GETCOUNT:
        return count;
    case CB_SELECTSTRING: {
        const LRESULT found = SelectByPrefix(item, wParam, reinterpret_cast<const char*>(lParam));
        if (found != CB_ERR) Notify(dialog, id, DialogChange::Selection);
        return found;
    }
    case CB_GETLBTEXTLEN:
        return (index >= 0 && index < count) ? static_cast<LRESULT>(item.entries[static_cast<size_t>(index)].size())
                                              : CB_ERR;
    case CB_GETLBTEXT: {
        char* out = reinterpret_cast<char*>(lParam);
        if (index < 0 || index >= count || !out) return CB_ERR;
        const std::string& entry = item.entries[static_cast<size_t>(index)];
        // The caller's buffer must hold the entry plus its terminator; CB_GETLBTEXTLEN gives the
        // length without the terminator.
        entry.copy(out, entry.size());
        out[entry.size()] = '\0';
        return static_cast<LRESULT>(entry.size());
    }
    default:
        return 0;
    }
}

LRESULT ButtonMessage(HWND dialog, DialogItemState& item, UINT message, WPARAM wParam) {
    switch (message) {
    case BM_SETCHECK:
        // Any value other than BST_CHECKED, 2 included, stores BST_UNCHECKED.
        item.check = wParam == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED;
        Notify(dialog, item.item->id, DialogChange::Check);
        return 0;
    case BM_GETCHECK:
        return item.check;
    default:
        return 0;
    }
}

// Truncates to size - 1 bytes and always terminates. Example: "Hello" into a buffer of 4 gives
// "Hel" and a count of 3. A null buffer or a size of 0 or less writes nothing and reports 0.
void CopyOut(const std::string& text, LPSTR out, int size, int* copied) {
    *copied = 0;
    if (!out || size <= 0) return;
    *copied = static_cast<int>(std::min(text.size(), static_cast<size_t>(size - 1)));
    text.copy(out, static_cast<size_t>(*copied));
    out[*copied] = '\0';
}

// Packs the id into the low word and the notification into the high word, as the procedure
// expects.
void Command(HWND dialog, int id, WORD notification) {
    Send(dialog, WM_COMMAND, MAKEWPARAM(id, notification), 0);
}

} // namespace

// The record goes into `dialogs` before WM_INITDIALOG, so calls the procedure makes during
// initialisation, such as filling lists or setting checks, can find the dialog. Each item starts
// with its template text, or an empty string when the template has none.
HWND CreateDialogModel(LPCSTR templateName, DLGPROC procedure, LPARAM param) {
    const DialogTemplate* layout = FindDialogResource(templateName);
    if (!layout) return nullptr;
    auto record = std::make_unique<DialogRecord>();
    record->layout = layout;
    record->procedure = procedure;
    record->caption = layout->caption ? layout->caption : "";
    for (int i = 0; i < layout->itemCount; ++i) {
        DialogItemState item;
        item.item = &layout->items[i];
        item.text = item.item->text ? item.item->text : "";
        record->items.push_back(item);
    }
    HWND dialog = HandleOf(record.get());
    dialogs.push_back(std::move(record));
    Send(dialog, WM_INITDIALOG, 0, param);
    return dialog;
}

// WM_DESTROY is sent while the record still exists, so the procedure can still read its controls.
void DestroyDialogModel(HWND dialog) {
    if (!FindDialog(dialog)) return;
    Send(dialog, WM_DESTROY, 0, 0);
    dialogs.erase(std::remove_if(dialogs.begin(), dialogs.end(),
                                 [dialog](const std::unique_ptr<DialogRecord>& r) { return HandleOf(r.get()) == dialog; }),
                  dialogs.end());
}

bool DialogHasEnded(HWND dialog, INT_PTR* result) {
    DialogRecord* record = FindDialog(dialog);
    if (!record || !record->ended) return false;
    if (result) *result = record->result;
    return true;
}

void ObserveDialog(HWND dialog, DialogObserver* observer) {
    if (DialogRecord* record = FindDialog(dialog)) record->observer = observer;
}

const DialogTemplate* TemplateOfDialog(HWND dialog) {
    DialogRecord* record = FindDialog(dialog);
    return record ? record->layout : nullptr;
}

const DialogItemState* FindDialogItem(HWND dialog, int id) {
    return FindItem(dialog, id);
}

std::string DialogCaption(HWND dialog) {
    DialogRecord* record = FindDialog(dialog);
    return record ? record->caption : std::string();
}

void ActivateDialog(HWND dialog, bool active) {
    Send(dialog, WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0);
}

// Picks an entry as the person would: the model and view update first, then CBN_SELCHANGE goes
// out, so the procedure reads the new selection. Non-lists and out-of-range indexes are ignored.
void ChooseDialogEntry(HWND dialog, int id, int index) {
    DialogItemState* item = FindItem(dialog, id);
    if (!item || !IsList(*item) || index < 0 || index >= static_cast<int>(item->entries.size())) return;
    item->selection = index;
    Notify(dialog, id, DialogChange::Selection);
    Command(dialog, id, CBN_SELCHANGE);
}

// Group boxes and non-buttons are ignored. An automatic check box toggles before BN_CLICKED, so
// the procedure sees the new state.
void ClickDialogButton(HWND dialog, int id) {
    DialogItemState* item = FindItem(dialog, id);
    if (!item || std::strcmp(item->item->className, "BUTTON") != 0 || IsButtonOfType(*item, BS_GROUPBOX)) return;
    if (IsButtonOfType(*item, BS_AUTOCHECKBOX)) {
        item->check = item->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        Notify(dialog, id, DialogChange::Check);
    }
    Command(dialog, id, BN_CLICKED);
}

// Keys other than Enter and Escape are ignored.
void PressDialogKey(HWND dialog, int virtualKey) {
    if (virtualKey == VK_RETURN) Command(dialog, IDOK, BN_CLICKED);
    if (virtualKey == VK_ESCAPE) Command(dialog, IDCANCEL, BN_CLICKED);
}

void CloseDialogBox(HWND dialog) {
    Send(dialog, WM_CLOSE, 0, 0);
}

// The layout handle of a standard layout carries the language id in both halves.
void ChangeKeyboardLayout(HWND dialog, LANGID language) {
    // Example: language 0x0409 gives an lParam of 0x04090409.
    Send(dialog, WM_INPUTLANGCHANGE, 0, static_cast<LPARAM>(MAKELONG(language, language)));
}

// The surface is reachable through BeginPaint only for the length of WM_PAINT. The procedure may
// remove the dialog while painting, so the record is looked up again before the surface is
// cleared.
void PaintDialog(HWND dialog, PaintSurface* surface) {
    DialogRecord* record = FindDialog(dialog);
    if (!record) return;
    record->paintSurface = surface;
    Send(dialog, WM_PAINT, 0, 0);
    if ((record = FindDialog(dialog))) record->paintSurface = nullptr;
}

PaintSurface* DialogPaintSurface(HWND dialog) {
    DialogRecord* record = FindDialog(dialog);
    return record ? record->paintSurface : nullptr;
}

void SetDialogRunner(DialogRunner runner) {
    activeRunner = runner;
}

// Returns -1 when the template is missing, the dialog was not shown, or it never reached
// EndDialog. A runner always counts as shown. The dialog is destroyed before returning in every
// case where it was created.
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure, LPARAM param) {
    // The dialog's loop reads no SDL events, so SDL (which the display lists start)
    // must not turn Ctrl+C and SIGTERM into quit events nobody takes.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    HWND dialog = CreateDialogModel(templateName, procedure, param);
    if (!dialog) return -1;
    bool shown = true;
    if (activeRunner)
        activeRunner(dialog);
    else
        shown = RunDialogOnScreen(dialog);
    INT_PTR result = -1;
    if (!DialogHasEnded(dialog, &result) || !shown) result = -1;
    DestroyDialogModel(dialog);
    return result;
}

// Only marks the record; the screen loop or runner notices this through DialogHasEnded.
BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogRecord* record = FindDialog(dialog);
    if (!record) return FALSE;
    record->ended = true;
    record->result = result;
    return TRUE;
}

// Control classes other than lists and buttons answer 0 to every message.
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogItemState* item = FindItem(dialog, id);
    if (!item) return 0;
    if (IsList(*item)) return ListMessage(dialog, *item, message, wParam, lParam);
    if (std::strcmp(item->item->className, "BUTTON") == 0) return ButtonMessage(dialog, *item, message, wParam);
    return 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    DialogItemState* item = FindItem(dialog, id);
    if (!item || std::strcmp(item->item->className, "BUTTON") != 0) return FALSE;
    // Goes through BM_SETCHECK, so any value other than BST_CHECKED unchecks.
    ButtonMessage(dialog, *item, BM_SETCHECK, check);
    return TRUE;
}

// Reports BST_UNCHECKED for an unknown id.
UINT IsDlgButtonChecked(HWND dialog, int id) {
    DialogItemState* item = FindItem(dialog, id);
    return item ? item->check : BST_UNCHECKED;
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    DialogItemState* item = FindItem(dialog, id);
    if (!item) return FALSE;
    item->text = text ? text : "";
    Notify(dialog, id, DialogChange::Text);
    return TRUE;
}

// An unknown id yields an empty string, so the buffer is still terminated when it has room.
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int size) {
    int copied = 0;
    const DialogItemState* item = FindItem(dialog, id);
    CopyOut(item ? item->text : std::string(), text, size, &copied);
    return static_cast<UINT>(copied);
}

// Changes only the model's caption; the observer updates the window title.
BOOL SetWindowTextA(HWND dialog, LPCSTR text) {
    DialogRecord* record = FindDialog(dialog);
    if (!record) return FALSE;
    record->caption = text ? text : "";
    if (record->observer) record->observer->CaptionChanged();
    return TRUE;
}

int GetWindowTextA(HWND dialog, LPSTR text, int size) {
    int copied = 0;
    CopyOut(DialogCaption(dialog), text, size, &copied);
    return copied;
}

// The paint context draws on the surface PaintDialog installed; outside WM_PAINT that surface is
// null.
HDC BeginPaint(HWND dialog, PAINTSTRUCT* paint) {
    DialogRecord* record = FindDialog(dialog);
    if (!record || !paint) return nullptr;
    std::memset(paint, 0, sizeof *paint);
    paint->hdc = CreatePaintContext(record->paintSurface);
    return paint->hdc;
}

// FALSE for an unknown dialog or a null `paint`; otherwise the result of deleting the context
// BeginPaint made.
BOOL EndPaint(HWND dialog, const PAINTSTRUCT* paint) {
    return FindDialog(dialog) && paint ? DeleteDC(paint->hdc) : FALSE;
}
