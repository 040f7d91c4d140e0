#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "datagen/Generator.h"

namespace {

std::map<std::string, GeneratorFn>& Generators() {
    static std::map<std::string, GeneratorFn> generators;
    return generators;
}

} // namespace

bool RegisterGenerator(const char* name, GeneratorFn generate) {
    Generators()[name] = generate;
    return true;
}

void MakeFolder(const std::string& path) {
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') continue;
        const std::string prefix = path.substr(0, i);
        if (mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST)
            throw std::runtime_error("cannot create folder " + prefix);
    }
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: datagen <output folder for duomenys>\n");
        return 2;
    }
    std::string dir = argv[1];
    if (dir.empty() || dir.back() != '/') dir += '/';
    try {
        MakeFolder(dir);
        for (const auto& generator : Generators()) {
            std::printf("datagen: %s\n", generator.first.c_str());
            generator.second(dir);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "datagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
