// Modal message boxes, on SDL2.
//
// Standard output is flushed first, so the console trace written so far stands before
// the box; the caption and the text are also written to standard error. The text is
// taken as code page 1257 and shown as UTF-8. Without a display the box falls back to
// standard error alone.
#pragma once

#include "win_types.h"

#define MB_OK 0x00000000
#define MB_ICONERROR 0x00000010
#define MB_ICONEXCLAMATION 0x00000030
#define MB_ICONWARNING 0x00000030
#define MB_ICONINFORMATION 0x00000040
#define IDOK 1

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// Tests put a recorder in place of the real box (which would block); null removes it.
// The recorder's answer is MessageBoxA's result.
typedef int (*MessageBoxRecorder)(const char* text, const char* caption, UINT type);
void SetMessageBoxRecorder(MessageBoxRecorder recorder);
MessageBoxRecorder GetMessageBoxRecorder();

// A program with a toolkit of its own (the launcher's GTK) shows the boxes with it
// instead of SDL's; the texts come as UTF-8. Null restores SDL's box; a recorder still
// goes first.
typedef int (*MessageBoxPresenter)(const char* utf8Text, const char* utf8Caption, UINT type);
void SetMessageBoxPresenter(MessageBoxPresenter presenter);

// UTF-8 for code page 1257 text (the Baltic code page the game's texts use).
void Cp1257ToUtf8(const char* text, char* out, int outSize);
// The Unicode code point of one code page 1257 byte (0 for the unassigned ones).
unsigned Cp1257ToUnicode(unsigned char byte);
