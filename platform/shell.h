// Starting a program, on POSIX.
#pragma once

#include "win_types.h"

#define SE_ERR_FNF 2
#define SE_ERR_NOASSOC 31

// Verb "open" with a program file: starts the native program of that name without a
// ".exe" ending, relative to the current directory when the name has no folder (no
// PATH search, no shell), with no arguments, in the current directory. The program
// runs detached in a session of its own, keeps standard output and error, and is
// never waited on. Returns a value above 32 when it was started, SE_ERR_FNF when there
// is no such executable file, SE_ERR_NOASSOC for any other verb; parameters and a
// working directory are not supported and give SE_ERR_NOASSOC.
HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, int showCommand);

// The path ShellExecuteA runs for a file name: "Felmora.exe" gives "./Felmora".
void NativeProgramPath(LPCSTR file, char* path, int size);

// Tests put a recorder in place of starting the program; null removes it. The
// recorder's answer is ShellExecuteA's result.
typedef intptr_t (*ShellExecuteRecorder)(const char* verb, const char* file, const char* parameters,
                                         const char* directory, int showCommand);
void SetShellExecuteRecorder(ShellExecuteRecorder recorder);
