// Modal dialogs from a dialog template, their controls and their messages: the model
// of the controls here, shown on screen with GTK 3.
//
// What a dialog procedure relies on and this layer provides:
// - WM_INITDIALOG before the dialog is shown; WM_ACTIVATE when it is shown (before its
//   first paint) and whenever it gains or loses the focus; WM_PAINT whenever it is
//   drawn; WM_CLOSE for the close box; WM_DESTROY once the dialog has ended.
// - WM_COMMAND with the control id in the low word of wParam and the notification in
//   the high word: CBN_SELCHANGE when the person picks a list entry, BN_CLICKED when
//   they press a button or tick a check box (automatic check boxes toggle first).
//   Changing a selection, a check or a text from code raises no notification.
// - Enter gives WM_COMMAND IDOK unless a push button has the focus (then it presses
//   that button); Escape gives WM_COMMAND IDCANCEL. Neither ends the dialog by itself.
// - A keyboard layout change gives WM_INPUTLANGCHANGE once, with the layout handle
//   (language id in both words) in lParam.
// - Lists (drop-down lists): entries in the order added, -1 when nothing is selected,
//   a selection outside the list clears it, CB_SELECTSTRING selects the first entry
//   after wParam (-1: from the top, wrapping round) that begins with the text, letter
//   case ignored, and leaves the selection as it was when none does.
// Texts are UTF-8; '&' before a letter of a control's text marks its mnemonic.
#pragma once

#include "boxes.h"
#include "messages.h"
#include "resources.h"
#include "win_types.h"

typedef intptr_t INT_PTR;
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

#define WM_PAINT 0x000F
#define WM_INPUTLANGCHANGEREQUEST 0x0050
#define WM_INPUTLANGCHANGE 0x0051
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111

#define IDCANCEL 2

#define BN_CLICKED 0
#define CBN_SELCHANGE 1

#define CB_ERR (-1)
#define CB_ADDSTRING 0x0143
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_RESETCONTENT 0x014B
#define CB_SELECTSTRING 0x014D
#define CB_SETCURSEL 0x014E

#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BST_UNCHECKED 0
#define BST_CHECKED 1

// Dialog and control styles that templates use.
#define WS_VISIBLE 0x10000000u
#define WS_VSCROLL 0x00200000u
#define WS_GROUP 0x00020000u
#define WS_TABSTOP 0x00010000u
#define DS_MODALFRAME 0x0080u
#define DS_CENTER 0x0800u
#define BS_PUSHBUTTON 0x0000u
#define BS_AUTOCHECKBOX 0x0003u
#define BS_GROUPBOX 0x0007u
#define BS_TYPEMASK 0x000Fu
#define SS_LEFT 0x0000u
#define SS_CENTER 0x0001u
#define SS_RIGHT 0x0002u
#define SS_TYPEMASK 0x001Fu
#define CBS_DROPDOWNLIST 0x0003u
#define CBS_AUTOHSCROLL 0x0040u

// Runs the dialog of the program's resource table modally and returns EndDialog's
// result once it has ended and been destroyed; -1 when there is no such template or no
// screen to show it on.
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure, LPARAM param);
// Marks the dialog ended; its modal loop returns after the current message.
BOOL EndDialog(HWND dialog, INT_PTR result);

// List (CB_*) and button (BM_*) messages to one control; 0 for an unknown control or
// message.
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int size);
// The caption of a dialog (the game's windows take their title when created).
BOOL SetWindowTextA(HWND dialog, LPCSTR text);
int GetWindowTextA(HWND dialog, LPSTR text, int size);
