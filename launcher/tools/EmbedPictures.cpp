// Writes the launcher's banner and icon as C++ arrays of RGBA bytes, for the build to
// compile into FelmoraSettings.
#include <cstdio>
#include <string>

#include "datagen/LauncherPictures.h"

namespace {

// Writes one source line per image row, four decimal bytes per pixel in R, G, B, A order, row by
// row; a 2 x 1 image gives a single line of eight numbers. The trailing comma is legal in a C++
// initializer. The `extern` matters because a namespace-scope const array would otherwise have
// internal linkage and be invisible to other files.
void WriteArray(std::FILE* file, const char* name, const Image& image) {
    std::fprintf(file, "extern const unsigned char %s[] = {", name);
    for (int y = 0; y < image.Height(); ++y) {
        std::fprintf(file, "\n   ");
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba& pixel = image.At(x, y);
            std::fprintf(file, " %u, %u, %u, %u,", pixel.r, pixel.g, pixel.b, pixel.a);
        }
    }
    std::fprintf(file, "\n};\n\n");
}

} // namespace

// Exits with 2 on a wrong argument count and 1 when the output cannot be opened or `fclose` fails,
// since buffered write errors may only show at close.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: embed_launcher_pictures <output .cpp>\n");
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "w");
    if (!file) {
        std::fprintf(stderr, "embed_launcher_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    std::fprintf(file, "// Written by the build from datagen/LauncherPictures.cpp.\n\nnamespace launcher {\n\n");
    WriteArray(file, "bannerRgba", LauncherBanner());
    WriteArray(file, "iconRgba", LauncherIcon());
    std::fprintf(file, "} // namespace launcher\n");
    return std::fclose(file) == 0 ? 0 : 1;
}
