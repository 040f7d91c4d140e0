// The dialog's three word sets and the choice between them.
#pragma once

#include "platform/language.h"
#include "platform/win_types.h"

namespace launcher {

// Row = kalba; word 0 is the dialog's caption, the others the controls' texts.
extern const char* const kalbZodziai[3][18];

// kalba = 0 for 0x0427 (Lithuanian), 1 for 0x0426 (Latvian), 2 for any other value.
void NustKalba(LANGID language);
// The caption and the 17 control texts from row kalba; list entries keep theirs.
void KeistiKalba(HWND dlg);

} // namespace launcher
