// A fresh folder under /tmp for the files one test writes, removed with everything in it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

    // Writes the file (and its sub-folder) and returns its full path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        return Write(name, bytes.data(), bytes.size());
    }
    std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) const {
        return Write(name, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    std::string path; // ends in '/'

private:
    std::string Write(const std::string& name, const char* data, size_t size) const {
        const std::string file = path + name;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file, std::ios::binary).write(data, static_cast<std::streamsize>(size));
        return file;
    }
};
