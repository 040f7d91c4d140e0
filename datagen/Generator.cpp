/*
 * Keeps a name-sorted table of generator functions, filled during static start-up, and runs each
 * in turn; MakeFolder creates a path one level at a time.
 */
#include "datagen/Generator.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

// A function-local static is built on first use, so registrations from other files' static
// initialisers find it ready.
std::map<std::string, GeneratorFn>& Generators() {
    static std::map<std::string, GeneratorFn> generators;
    return generators;
}

} // namespace

bool RegisterGenerator(const char* name, GeneratorFn generate) {
    // A repeated name replaces the earlier function.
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

void RunAllGenerators(const std::string& datasetDir) {
    MakeFolder(datasetDir);
    for (const auto& generator : Generators()) {
        std::printf("datagen: %s\n", generator.first.c_str());
        generator.second(datasetDir);
    }
}
