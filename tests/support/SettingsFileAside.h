// Puts a "nustatymai.cfg" of the build output aside (one left by playing) while a test
// runs and brings it back afterwards; one the test leaves is removed.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

class SettingsFileAside {
public:
    explicit SettingsFileAside(const std::string& folder) : path(folder + "/nustatymai.cfg") {
        std::ifstream file(path, std::ios::binary);
        had = static_cast<bool>(file);
        std::ostringstream text;
        text << file.rdbuf();
        saved = text.str();
        std::remove(path.c_str());
    }
    ~SettingsFileAside() {
        std::remove(path.c_str());
        if (had) std::ofstream(path, std::ios::binary) << saved;
    }
    SettingsFileAside(const SettingsFileAside&) = delete;
    SettingsFileAside& operator=(const SettingsFileAside&) = delete;

    const std::string path;

private:
    bool had = false;
    std::string saved;
};
