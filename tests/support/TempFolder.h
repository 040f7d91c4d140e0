// A fresh folder under /tmp for the files one test writes, removed with everything in it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

// In a namespace of its own, so it can never be mixed up at link time with another
// fixture class of the same name.
namespace textfixtures {

class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/felmora_test_XXXXXX";
        if (mkdtemp(pattern)) path = std::string(pattern) + "/";
    }
    ~TempFolder() {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Writes the file and returns its full path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string file = path + name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    std::string path; // ends in '/'
};

} // namespace textfixtures

using textfixtures::TempFolder;
