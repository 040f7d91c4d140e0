#include <cstdio>

#include "game/app/WinMain.h"
#include "platform/messages.h"

int main() {
    // The console trace is written as it happens, as on a console, so a reader of a
    // pipe sees each loading step when it is reached.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    char noArguments[] = "";
    return WinMain(GetModuleHandleA(nullptr), nullptr, noArguments, SW_SHOW);
}
