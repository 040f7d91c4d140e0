// Builds small ".3DO" files byte by byte, so reader tests can make exactly the good and
// broken files they need.
#pragma once

#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

struct ModelBytes {
    std::vector<uint8_t> bytes;

    // A valid model: one triangle per level, the given outline and helper counts.
    static ModelBytes Valid(const char* texture = "t.tga", uint8_t outlines = 3, uint8_t helpers = 6) {
        ModelBytes m;
        m.Byte(0xAE).Byte(7).Byte(outlines).Byte(helpers).Float(2.5f);
        for (int l = 0; l < 3; ++l) m.Int(3).Int(1);
        // A name as long as the slot fills it without a NUL, as a bad file would.
        char name[32] = {};
        std::memcpy(name, texture, std::min(std::strlen(texture), sizeof name));
        m.Raw(name, 32);
        m.Float(-1).Float(1).Float(2).Float(-2); // x0, x1, y1, y0
        for (int i = 0; i < outlines; ++i) m.Float(static_cast<float>(i)).Float(static_cast<float>(-i));
        for (int i = 0; i < helpers; ++i)
            for (int k = 0; k < 6; ++k) m.Float(static_cast<float>(10 * i + k));
        for (int l = 0; l < 3; ++l) {
            for (int v = 0; v < 3; ++v) m.Float(v == 1 ? 1.0f : 0).Float(v == 2 ? 1.0f : 0).Float(0).Float(0).Float(0).Float(1).Float(0).Float(0);
            m.Int(0).Int(1).Int(2);
        }
        return m;
    }

    ModelBytes& Byte(uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    ModelBytes& Int(int32_t value) { return Raw(&value, sizeof value); }
    ModelBytes& Float(float value) { return Raw(&value, sizeof value); }
    ModelBytes& Raw(const void* data, size_t size) {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
        return *this;
    }
    ModelBytes& PutInt(size_t offset, int32_t value) {
        std::memcpy(&bytes[offset], &value, sizeof value);
        return *this;
    }

    void Save(const std::string& path) const {
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) return;
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
};

// Offsets of the header fields and of the first level-0 triangle in Valid().
const size_t levelCountsOffset = 8;
const size_t textureNameOffset = 32;
inline size_t FirstTriangleOffset(uint8_t outlines = 3, uint8_t helpers = 6) {
    return 80 + 8u * outlines + 24u * helpers + 3 * 32;
}
