#include "launcher/SoundDeviceList.h"

#include <cstring>

#include "launcher/Resource.h"
#include "platform/dialog.h"
#include "platform/sound_devices.h"

namespace launcher {

char garsIreng[maxSoundDevices][nameSize];
int garsSk = 0;

void ListSoundDevices(HWND dlg) {
    garsSk = 0;
    // Names that begin alike can be kept as the same saved text. A name that is the
    // text whole is taken before longer ones kept as it, whatever the order of the
    // list; between longer ones nothing tells, and the later one wins.
    int saved = -1;
    int savedWhole = -1;
    const char* names = SoundDeviceSpecifiers();
    for (const char* name = names; name && *name && garsSk < maxSoundDevices; name += std::strlen(name) + 1) {
        SendDlgItemMessageA(dlg, IDC_SOUND_DEVICE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        CopyName(garsIreng[garsSk], name);
        if (std::strcmp(name, nustatymai.garsPav) == 0)
            savedWhole = garsSk;
        else if (std::strcmp(garsIreng[garsSk], nustatymai.garsPav) == 0)
            saved = garsSk;
        ++garsSk;
    }
    if (savedWhole >= 0) saved = savedWhole;
    if (saved >= 0) {
        SendDlgItemMessageA(dlg, IDC_SOUND_DEVICE, CB_SETCURSEL, static_cast<WPARAM>(saved), 0);
        return;
    }
    if (const char* defaultName = DefaultSoundDeviceSpecifier())
        SendDlgItemMessageA(dlg, IDC_SOUND_DEVICE, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                            reinterpret_cast<LPARAM>(defaultName));
}

} // namespace launcher
