// The inside of a dialog, for what shows it on screen and for tests: a dialog made
// from its template without a window, the things a person does to it (each turned
// into the messages Windows would send), and what it holds now.
#pragma once

#include <string>
#include <vector>

#include "dialog.h"
#include "language.h"

class PaintSurface;

struct DialogItemState {
    const DialogItemTemplate* item;
    std::string text;
    std::vector<std::string> entries; // lists only
    int selection = -1;               // lists only
    UINT check = BST_UNCHECKED;       // check boxes only
};

enum class DialogChange { Text, Entries, Selection, Check };

// Told of every change made to the dialog, from code or by a person.
class DialogObserver {
public:
    virtual ~DialogObserver() = default;
    virtual void CaptionChanged() = 0;
    virtual void ItemChanged(int id, DialogChange change) = 0;
};

// Makes the dialog from the program's template and sends WM_INITDIALOG; null when
// there is no such template.
HWND CreateDialogModel(LPCSTR templateName, DLGPROC procedure, LPARAM param);
// Sends WM_DESTROY and forgets the dialog.
void DestroyDialogModel(HWND dialog);
// True once EndDialog was called; its result then goes to *result.
bool DialogHasEnded(HWND dialog, INT_PTR* result);
void ObserveDialog(HWND dialog, DialogObserver* observer);

const DialogTemplate* TemplateOfDialog(HWND dialog);
// Null for an unknown dialog or id.
const DialogItemState* FindDialogItem(HWND dialog, int id);
std::string DialogCaption(HWND dialog);

// What a person does.
void ActivateDialog(HWND dialog, bool active);
void ChooseDialogEntry(HWND dialog, int id, int index);
// A push button is pressed; an automatic check box toggles and is pressed.
void ClickDialogButton(HWND dialog, int id);
// VK_RETURN or VK_ESCAPE, with no push button focused.
void PressDialogKey(HWND dialog, int virtualKey);
void CloseDialogBox(HWND dialog);
void ChangeKeyboardLayout(HWND dialog, LANGID language);
// Sends WM_PAINT; BeginPaint inside it draws onto the surface.
void PaintDialog(HWND dialog, PaintSurface* surface);
// The surface of the WM_PAINT being handled now, or null.
PaintSurface* DialogPaintSurface(HWND dialog);

// Tests run a modal dialog themselves: DialogBoxParamA then calls the runner with the
// new dialog instead of showing it, and returns once the runner returns (the runner
// must end the dialog). Null shows dialogs again.
typedef void (*DialogRunner)(HWND dialog);
void SetDialogRunner(DialogRunner runner);

// Shows the dialog with GTK until it has ended; false when GTK cannot start (no
// display). dialog_gtk.cpp.
bool RunDialogOnScreen(HWND dialog);
