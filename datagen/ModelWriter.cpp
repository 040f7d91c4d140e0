/*
 * Validates a ModelFile and serialises it into a byte buffer before opening the output, so a
 * rejected model throws without touching the file. ByteSink appends values as the host holds them,
 * and the static_assert allows only little-endian hosts, so the file is little-endian. The outline
 * and helper counts go into single header bytes, which is why Check caps them at 255. After the
 * header come the outline points, the helpers, and then each level's vertices followed by its
 * indices.
 */
#include "datagen/ModelWriter.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace {

class ByteSink {
public:
    void Byte(uint8_t value) { bytes.push_back(value); }
    void Int(int32_t value) { Raw(&value, sizeof value); }
    void Float(float value) { Raw(&value, sizeof value); }
    void Raw(const void* data, size_t size) {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }
    std::vector<uint8_t> bytes;
};

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "values are stored as the host holds them");

std::string FileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Check(const std::string& path, const ModelFile& model) {
    const std::string name = FileName(path);
    // The name needs at least one character before ".3DO" and at most 31 in all.
    if (name.size() >= 32 || name.size() < 5 || name.compare(name.size() - 4, 4, ".3DO") != 0)
        throw std::runtime_error("model file name must end in .3DO and fit 31 characters: " + path);
    // The texture is copied into a zeroed 32-byte slot, so 31 characters still leave a terminating
    // zero.
    if (model.texture.empty() || model.texture.size() >= 32)
        throw std::runtime_error("model texture name must fit 31 characters: " + path);
    if (model.outline.size() > 255 || model.helpers.size() > 255)
        throw std::runtime_error("too many outline or helper points: " + path);
    if (!(model.shadowX0 < model.shadowX1 && model.shadowY0 < model.shadowY1))
        throw std::runtime_error("blob-shadow rectangle must have x0 < x1 and y0 < y1: " + path);
    // The 1e-4 tolerance accepts a radius set equal to OutlineReach despite float rounding.
    if (model.radius + 1e-4f < OutlineReach(model))
        throw std::runtime_error("radius must cover the outline: " + path);
    for (const ModelLevel& level : model.levels) {
        if (level.indices.size() % 3 != 0) throw std::runtime_error("indices must come in threes: " + path);
        for (int32_t index : level.indices)
            if (index < 0 || static_cast<size_t>(index) >= level.vertices.size())
                throw std::runtime_error("triangle index outside its level: " + path);
    }
}

} // namespace

float OutlineReach(const ModelFile& model) {
    float reach = 0.0f;
    for (const auto& p : model.outline)
        reach = std::fmax(reach, std::sqrt(p[0] * p[0] + p[1] * p[1]));
    return reach;
}

void WriteModel(const std::string& path, const ModelFile& model) {
    Check(path, model);
    ByteSink out;
    // Header size: four bytes plus the radius (8), two counts for each of three levels (24), the
    // name slot (32) and the shadow rectangle (16) make 80.
    out.Byte(0xAE);
    out.Byte(model.reserved);
    out.Byte(static_cast<uint8_t>(model.outline.size()));
    out.Byte(static_cast<uint8_t>(model.helpers.size()));
    out.Float(model.radius);
    for (const ModelLevel& level : model.levels) {
        out.Int(static_cast<int32_t>(level.vertices.size()));
        // Check has already ensured the index count divides by three.
        out.Int(static_cast<int32_t>(level.indices.size() / 3));
    }
    char name[32] = {};
    // Only the name's characters are copied; the rest of the zeroed slot supplies the terminator.
    std::memcpy(name, model.texture.c_str(), model.texture.size());
    out.Raw(name, sizeof name);
    // File order of the rectangle: x0, x1, y1, y0.
    out.Float(model.shadowX0);
    out.Float(model.shadowX1);
    out.Float(model.shadowY1);
    out.Float(model.shadowY0);
    for (const auto& p : model.outline) {
        out.Float(p[0]);
        out.Float(p[1]);
    }
    for (const ModelHelper& h : model.helpers) {
        for (float f : h.pos) out.Float(f);
        for (float f : h.target) out.Float(f);
    }
    for (const ModelLevel& level : model.levels) {
        // Each vertex goes out as its eight floats, byte for byte.
        for (const ModelVertex& v : level.vertices) out.Raw(&v, sizeof v);
        for (int32_t index : level.indices) out.Int(index);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.bytes.data()), static_cast<std::streamsize>(out.bytes.size()));
    // A failure to open the file or to write it leaves the stream failed, and both are reported
    // here.
    if (!file) throw std::runtime_error("cannot write " + path);
}
