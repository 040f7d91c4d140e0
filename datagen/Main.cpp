/*
 * Takes one output folder, adds a trailing '/', runs every generator into it, and exits with 2 on
 * bad usage or 1 when a generator throws.
 */
#include <cstdio>
#include <stdexcept>
#include <string>

#include "datagen/Generator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: datagen <output folder for duomenys>\n");
        return 2;
    }
    std::string dir = argv[1];
    if (dir.empty() || dir.back() != '/') dir += '/';
    try {
        RunAllGenerators(dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "datagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
