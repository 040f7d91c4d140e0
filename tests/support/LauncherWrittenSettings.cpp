/*
 * Builds the settings-file text the launcher would write for a test, filling a fixed 800 x 600
 * windowed mode and the chosen options, then passing them to the launcher's own writer.
 */
#include "support/LauncherWrittenSettings.h"

#include "launcher/SettingsFile.h"

std::string LauncherWrittenSettings(const GameOptions& options) {
    launcher::KLauncherSettings values{};
    // Unlisted names stay empty from the value initialisation above.
    if (options.namesListed) {
        launcher::CopyName(values.gpuPav, "screen");
        launcher::CopyName(values.gpuStr, "\\\\.\\DISPLAY1");
        launcher::CopyName(values.garsPav, "OpenAL Soft");
    }
    values.formatas.dmPelsWidth = 800;
    values.formatas.dmPelsHeight = 600;
    values.formatas.dmDisplayFrequency = 60;
    values.formatas.dmBitsPerPel = 32;
    values.zBuf = 1; // 24 bits
    values.fullScr = false;
    values.vSync = options.vSync;
    values.seseliai = options.shadows;
    values.motionBlur = options.motionBlur;
    values.kitiNust = options.bestQuality;
    values.garsIj = options.sound;
    // With no match among the three entries, kalba keeps its zero-initialised value.
    for (int index = 0; index < 3; ++index)
        if (std::string(launcher::kalbStr[index]) == options.language) values.kalba = index;
    return launcher::SettingsFileText(values);
}
