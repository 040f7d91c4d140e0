/*
 * Registers the launcher's resources, then runs WinMain for the current module with an empty
 * command line.
 */
#include "launcher/Resources.h"
#include "launcher/WinMain.h"
#include "platform/messages.h"

int main() {
    SetModuleResources(&launcher::launcherResources);
    char noArguments[] = "";
    return launcher::WinMain(GetModuleHandleA(nullptr), nullptr, noArguments, SW_SHOW);
}
