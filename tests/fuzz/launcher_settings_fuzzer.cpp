// The launcher's settings file as the dialog's first activation reads it: the defaults,
// then "nustatymai.cfg" from the current directory, on a made-up machine so that the
// defaults need no display. What the dialog then shows must be sound: every name slot
// ends within its 64 characters and the language is one of the three.
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "fuzz/FuzzSupport.h"
#include "launcher/Settings.h"
#include "launcher/SettingsValues.h"
#include "support/FakeMachine.h"

namespace {

void RequireEnded(const char* slot) {
    if (!std::memchr(slot, '\0', launcher::nameSize)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FakeMachine machine;
    static const bool inFolder = chdir(FuzzFolder().c_str()) == 0;
    if (!inFolder) std::abort();
    WriteFuzzInput(launcher::nustFailas, data, size);
    launcher::PradReiksmes();
    launcher::Uzkrauti();
    const launcher::KLauncherSettings& values = launcher::nustatymai;
    RequireEnded(values.gpuPav);
    RequireEnded(values.gpuStr);
    RequireEnded(values.garsPav);
    RequireEnded(values.formStr);
    if (values.kalba < 0 || values.kalba > 2) std::abort();
    return 0;
}
