// Pictures of what the game draws: read back, saved for people to look at (the
// screens' go into the build output), and two measures that tell a drawn screen from
// an empty or unchanged one.
#pragma once

#include <GL/gl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

// FELMORA_OUTPUT_DIR/../screens/<name>/, made when missing and emptied of the pictures
// of an earlier run.
inline std::string ScreenPictureFolder(const std::string& name) {
    const std::string screens = std::string(FELMORA_OUTPUT_DIR) + "/../screens/";
    mkdir(screens.c_str(), 0755);
    const std::string folder = screens + name + "/";
    mkdir(folder.c_str(), 0755);
    std::system(("rm -f '" + folder + "'*.png '" + folder + "'*.ppm").c_str());
    return folder;
}

// How many different colours an RGB picture holds (counting stops at 1000).
inline size_t DistinctColours(const std::vector<unsigned char>& rgb) {
    std::set<unsigned> colours;
    for (size_t i = 0; i + 2 < rgb.size() && colours.size() < 1000; i += 3)
        colours.insert(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
    return colours.size();
}

// The share of pixels that differ between two pictures of one size by more than
// `threshold` summed over the three channels (by default: clearly).
inline double ChangedShare(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b,
                           int threshold = 24) {
    if (a.size() != b.size() || a.empty()) return 1.0;
    size_t changed = 0;
    for (size_t i = 0; i + 2 < a.size(); i += 3) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d += a[i + c] > b[i + c] ? a[i + c] - b[i + c] : b[i + c] - a[i + c];
        if (d > threshold) ++changed;
    }
    return static_cast<double>(changed) / (a.size() / 3);
}

// RGB rows from the bottom up, as GL reads them, into a binary PPM (rows top down).
inline bool WritePpm(const std::string& path, const std::vector<unsigned char>& rgb, int width, int height) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    const size_t row = static_cast<size_t>(width) * 3;
    for (int y = height - 1; y >= 0; --y) std::fwrite(&rgb[static_cast<size_t>(y) * row], 1, row, file);
    return std::fclose(file) == 0;
}

// The back buffer of the current context as RGB rows, bottom row first.
inline std::vector<unsigned char> ReadBackBufferRgb(int width, int height) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// As a PNG through a PPM and ImageMagick, for a person to look at.
inline bool SavePng(const std::string& path, const std::vector<unsigned char>& rgb, int width, int height) {
    const std::string ppm = path + ".ppm";
    if (!WritePpm(ppm, rgb, width, height)) return false;
    const std::string command = "/usr/bin/convert '" + ppm + "' '" + path + "' && rm -f '" + ppm + "'";
    return std::system(command.c_str()) == 0;
}

// Every PPM of the folder turned into a PNG of the same name in one run of the
// converter (each run costs a start-up), the PPMs removed.
inline bool ConvertPpmsToPng(const std::string& folder) {
    const std::string command = "cd '" + folder + "' && /usr/bin/mogrify -format png *.ppm && rm -f *.ppm";
    return std::system(command.c_str()) == 0;
}
