#include "engine/BmpImage.h"

#include <cstdint>
#include <cstdio>
#include <new>

namespace {

struct FileCloser {
    FILE* file;
    ~FileCloser() {
        if (file) std::fclose(file);
    }
};

uint32_t ReadU32(const unsigned char* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}
int ReadU16(const unsigned char* bytes) { return bytes[0] | (bytes[1] << 8); }

void PutU32(unsigned char* bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
}

long FileLength(FILE* file) {
    const long here = std::ftell(file);
    std::fseek(file, 0, SEEK_END);
    const long length = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return length;
}

// Sets the formats and pixel type for the bit count; false when OpenGL has none for it.
bool ChooseFormats(int bpp, GLenum& internal, GLenum& format, GLenum& type) {
    type = GL_UNSIGNED_BYTE;
    switch (bpp) {
    case 8: internal = GL_INTENSITY; format = GL_LUMINANCE; return true;
    case 16: internal = GL_RGB5_A1; format = GL_BGRA; type = GL_UNSIGNED_SHORT_1_5_5_5_REV; return true;
    case 24: internal = GL_RGB; format = GL_BGR; return true;
    case 32: internal = GL_RGBA; format = GL_BGRA; return true;
    default: return false;
    }
}

// Where the pixels begin. Normally right after the info header; a colour table (8-bit
// files) or bit-field masks (16-bit files with a 40-byte header) lie in between, and
// then the file header's pixel-data offset points past them. Offsets that point into
// the headers come from careless writers and are not followed.
long PixelStart(const unsigned char* header, uint32_t infoSize) {
    const uint64_t afterInfo = 14 + static_cast<uint64_t>(infoSize);
    const uint64_t dataOffset = ReadU32(header + 10);
    const uint64_t start = dataOffset > afterInfo ? dataOffset : afterInfo;
    return start > 0x7fffffff ? 0x7fffffff : static_cast<long>(start);
}

} // namespace

KBmpImage::KBmpImage()
    : header(), pixels(nullptr), width(0), height(0), bpp(0), glInternal(0), glFormat(0), glType(0), dataSize(0) {}

void KBmpImage::Load(const char* path) {
    FileCloser closer{std::fopen(path, "rb")};
    if (!closer.file) throw "failas nerastas";
    // A file shorter than the headers is no BMP file either.
    if (std::fread(header, 1, headerSize, closer.file) != static_cast<size_t>(headerSize) || header[0] != 'B' ||
        header[1] != 'M')
        throw "failas nera BMP formato";
    const uint32_t infoSize = ReadU32(header + 14);
    if (infoSize < 40) throw "failas nera BMP formato";
    bpp = ReadU16(header + 28);
    if (ReadU32(header + 30) != 0 && bpp != 16) throw "failas naudoja suspaudima";
    if (ReadU32(header + 46) != 0) throw "naudojamos indeksuotos spalvos";
    if (!ChooseFormats(bpp, glInternal, glFormat, glType)) throw "nepalaikomas spalvu gylis";

    const int32_t fullWidth = static_cast<int32_t>(ReadU32(header + 18));
    const int32_t fullHeight = static_cast<int32_t>(ReadU32(header + 22));
    // Top-down files (negative height) are not supported.
    if (fullWidth <= 0 || fullHeight <= 0 || fullWidth > maxSide || fullHeight > maxSide)
        throw "netinkamas paveikslelio dydis";
    width = fullWidth & 0xffff;
    height = fullHeight & 0xffff;

    // Rows are padded to 4 bytes; fewer bytes than that would make OpenGL read past them.
    const uint32_t imageSize = ReadU32(header + 34);
    const uint64_t rowsBytes = static_cast<uint64_t>((width * bpp + 31) / 32 * 4) * height;
    if (imageSize < rowsBytes) throw "paveikslelio dydis nepadengia eiluciu";
    const long start = PixelStart(header, infoSize);
    if (static_cast<uint64_t>(FileLength(closer.file)) < static_cast<uint64_t>(start) + imageSize)
        throw "failas per trumpas";
    dataSize = static_cast<int>(imageSize);

    pixels = new (std::nothrow) unsigned char[imageSize];
    if (!pixels) throw "Neisskirta atmintis!";
    if (std::fseek(closer.file, start, SEEK_SET) != 0 ||
        std::fread(pixels, 1, imageSize, closer.file) != imageSize) {
        Free();
        throw "failas per trumpas";
    }
}

void KBmpImage::Free() {
    delete[] pixels;
    pixels = nullptr;
}

void KBmpImage::Save(const char* path) const {
    FILE* file = std::fopen(path, "wb");
    if (!file) return;
    std::fwrite(header, 1, headerSize, file);
    if (pixels) std::fwrite(pixels, 1, dataSize, file);
    std::fclose(file);
}

void WriteBmp(int width, int height, int bitsPerPixel, const unsigned char* pixels, const char* path) {
    const uint32_t pixelBytes = static_cast<uint32_t>(width) * height * 3;
    unsigned char header[KBmpImage::headerSize] = {'B', 'M'};
    PutU32(header + 2, 54 + pixelBytes);
    PutU32(header + 10, 54);
    PutU32(header + 14, 40);
    PutU32(header + 18, width);
    PutU32(header + 22, height);
    header[28] = static_cast<unsigned char>(bitsPerPixel);
    FILE* file = std::fopen(path, "wb");
    if (!file) return;
    std::fwrite(header, 1, sizeof header, file);
    std::fwrite(pixels, 1, pixelBytes, file);
    std::fclose(file);
}
