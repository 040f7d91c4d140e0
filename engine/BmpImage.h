// One uncompressed BMP file read into pixel memory, with the OpenGL formats for its depth.
#pragma once

#include <GL/gl.h>

class KBmpImage {
public:
    static constexpr int headerSize = 54; // file header and the first 40 bytes of the info header
    // Larger sides are refused: no texture of the game comes near it, and a damaged
    // header must not make the reader allocate gigabytes.
    static constexpr int maxSide = 4096;

    unsigned char header[headerSize];
    unsigned char* pixels;
    int width;
    int height;
    int bpp;
    GLenum glInternal;
    GLenum glFormat;
    GLenum glType;
    int dataSize; // the header's image size: the pixel bytes read

    KBmpImage();

    // Throws a C-string message when the file cannot be used.
    void Load(const char* path);
    void Free();
    // Debug aid: writes the header as read and the pixel bytes back to a file.
    void Save(const char* path) const;
};

// Debug aid for inspecting pixel memory: a BMP header for bitsPerPixel followed by
// width * height * 3 bytes of pixels.
void WriteBmp(int width, int height, int bitsPerPixel, const unsigned char* pixels, const char* path);
