// One uncompressed TGA file read into pixel memory, with the OpenGL formats for its depth.
#pragma once

#include <GL/gl.h>

class KTgaImage {
public:
    static constexpr int headerSize = 18;
    // Larger sides are refused: no texture of the game comes near it, and a damaged
    // header must not make the reader allocate gigabytes.
    static constexpr int maxSide = 4096;

    unsigned char header[headerSize];
    // Rows padded to 4 bytes, since textures upload with OpenGL's default unpack alignment.
    unsigned char* pixels;
    int width;
    int height;
    unsigned char bpp;
    unsigned char imageType;
    GLenum glInternal;
    GLenum glFormat;
    int dataSize; // pixel bytes of the file: width * height * (bpp / 8)

    KTgaImage();

    // Throws a C-string message when the file cannot be used.
    void Load(const char* path);
    void Free();
    // Debug aid: writes the header to "rez.txt" in the current directory.
    void DumpHeader() const;
    // Bytes from one row's start to the next in pixels.
    int RowStride() const;
};
