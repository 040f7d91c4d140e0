#include "engine/TgaImage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The file closes on every way out of Load, throws included.
struct FileCloser {
    FILE* file;
    ~FileCloser() {
        if (file) std::fclose(file);
    }
};

int ReadU16(const unsigned char* bytes) { return bytes[0] | (bytes[1] << 8); }

// Sets the formats for the depth; false when OpenGL has none for it.
bool ChooseFormats(int bpp, GLenum& internal, GLenum& format) {
    switch (bpp) {
    case 8: internal = GL_ALPHA8; format = GL_ALPHA; return true;
    case 24: internal = GL_RGB; format = GL_BGR; return true;
    case 32: internal = GL_RGBA; format = GL_BGRA; return true;
    default: return false;
    }
}

// Only uncompressed true-colour (2) and grey (3) images hold raw pixels; the
// run-length types would upload as noise.
bool IsRawImageType(int type) { return type == 2 || type == 3; }

// Spreads tightly packed rows, read to the start of the buffer, out to their strides.
// Done from the last row back so that no row is overwritten before it moves.
void PadRows(unsigned char* pixels, int rowBytes, int stride, int height) {
    if (rowBytes == stride) return;
    for (int row = height - 1; row > 0; --row) {
        std::memmove(pixels + static_cast<size_t>(row) * stride, pixels + static_cast<size_t>(row) * rowBytes,
                     rowBytes);
        std::memset(pixels + static_cast<size_t>(row) * stride + rowBytes, 0, stride - rowBytes);
    }
    std::memset(pixels + rowBytes, 0, stride - rowBytes);
}

} // namespace

KTgaImage::KTgaImage()
    : header(), pixels(nullptr), width(0), height(0), bpp(0), imageType(0), glInternal(0), glFormat(0),
      dataSize(0) {}

int KTgaImage::RowStride() const { return (width * (bpp / 8) + 3) & ~3; }

void KTgaImage::Load(const char* path) {
    FileCloser closer{std::fopen(path, "rb")};
    if (!closer.file) throw "Nepavyko atidaryti failo";
    if (std::fread(header, 1, headerSize, closer.file) != static_cast<size_t>(headerSize))
        throw "Per trumpas failas";
    width = ReadU16(header + 12);
    height = ReadU16(header + 14);
    bpp = header[16];
    imageType = header[2];
    if (!IsRawImageType(imageType)) throw "Netinkamas failo tipas";
    if (!ChooseFormats(bpp, glInternal, glFormat)) throw "Netinkamas spalvu gylis";
    if (width == 0 || height == 0 || width > maxSide || height > maxSide) throw "Netinkamas paveikslelio dydis";

    const int rowBytes = width * (bpp / 8);
    dataSize = rowBytes * height;
    const size_t bufferSize = static_cast<size_t>(RowStride()) * height;
    // Zero-filled, so that a file shorter than its header says uploads black, not
    // whatever the memory held. calloc gives fresh pages already zeroed, so a short
    // file whose header announces a large image costs no clearing of it.
    pixels = static_cast<unsigned char*>(std::calloc(bufferSize, 1));
    if (!pixels) throw "Neisskirta atmintis!";
    const size_t bytesRead = std::fread(pixels, 1, dataSize, closer.file);
    // Rows beyond what was read are zero where they lie and where they belong.
    const int rowsRead = static_cast<int>((bytesRead + rowBytes - 1) / rowBytes);
    PadRows(pixels, rowBytes, RowStride(), rowsRead);
}

void KTgaImage::Free() {
    std::free(pixels);
    pixels = nullptr;
}

void KTgaImage::DumpHeader() const {
    FILE* file = std::fopen("rez.txt", "w");
    if (!file) return;
    std::fprintf(file, "%d %d %d %d\n", width, height, bpp, imageType);
    for (int i = 0; i < headerSize; ++i) std::fprintf(file, "%d\n", header[i]);
    std::fclose(file);
}
