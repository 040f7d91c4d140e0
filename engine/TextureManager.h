// The table of every texture the game draws with: loaded once at start-up from the
// image folders, then looked up by file name (without folder) and kept as an id.
#pragma once

#include <GL/gl.h>

class KTextureManager {
public:
    static constexpr int capacity = 128;
    static constexpr int nameSize = 32; // a name holds at most 31 characters

    GLuint ids[capacity];
    char names[capacity][nameSize];
    int count;
    bool mipmaps;
    bool loaded;

    KTextureManager();

    // True when a texture of this exact name is in the table.
    bool Contains(const char* name) const;
    // The id of the texture with this exact (case-sensitive) name; an error box and 0
    // when there is none.
    GLuint Find(const char* name) const;
    // Load one file into the next slot and return its id; the id already held when
    // the name is in the table; 0 after a reported failure.
    GLuint LoadTga(const char* path);
    GLuint LoadBmp(const char* path);
    // Every "tga" file of the folder (path ending in '/'), then every "bmp" file.
    void LoadFolder(const char* dir);
    void DeleteAll();

private:
    // What an upload needs of either reader's image.
    struct Pixels {
        GLint internal;
        int width;
        int height;
        GLenum format;
        GLenum type;
        const unsigned char* data;
    };

    int IndexOf(const char* name) const;
    template <class Image> GLuint Load(const char* path);
    // Fills the slot at count and takes it; 0 when OpenGL made no texture.
    GLuint Upload(const Pixels& image, const char* name);
    // Loads every file of one extension; false when the table was full and the rest of
    // the folder was given up.
    bool LoadListed(const char* dir, const char* extension, GLuint (KTextureManager::*load)(const char*));
};

extern KTextureManager textures;

