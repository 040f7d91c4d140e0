/*
 * Keeps a table of OpenGL textures, each named by its image's file name. One template load serves
 * both the TGA and BMP readers: it returns the id already held for a known name, refuses a full
 * table or an overlong name, decodes the file and passes the pixels to Upload. Upload makes the
 * texture in the slot at count and takes that slot only when OpenGL created it. LoadFolder loads a
 * folder's TGA files, then its BMP files, and stops once the table is full.
 */
#include "engine/TextureManager.h"

#include <GL/glu.h>

#include <cstring>

#include "engine/BmpImage.h"
#include "engine/Boxes.h"
#include "engine/FileList.h"
#include "engine/GameValues.h"
#include "engine/Paths.h"
#include "engine/TgaImage.h"

namespace {

// TGA pixels are always bytes, while the BMP reader names its own pixel type.
GLenum PixelType(const KTgaImage&) { return GL_UNSIGNED_BYTE; }
GLenum PixelType(const KBmpImage& image) { return image.glType; }

} // namespace


KTextureManager::KTextureManager() : ids(), names(), count(0), mipmaps(true), loaded(false) {}

bool KTextureManager::Contains(const char* name) const { return IndexOf(name) >= 0; }

GLuint KTextureManager::Find(const char* name) const {
    const int index = IndexOf(name);
    if (index >= 0) return ids[index];
    ShowError("Nerasta tekstura \"%s\"", name);
    return 0;
}

int KTextureManager::IndexOf(const char* name) const {
    for (int i = 0; i < count; ++i)
        if (std::strcmp(names[i], name) == 0) return i;
    return -1;
}

GLuint KTextureManager::LoadTga(const char* path) { return Load<KTgaImage>(path); }

GLuint KTextureManager::LoadBmp(const char* path) { return Load<KBmpImage>(path); }

template <class Image> GLuint KTextureManager::Load(const char* path) {
    const char* name = GetFileName(path);
    const int present = IndexOf(name);
    // Found by file name alone, so a file of the same name in another folder gets the texture
    // loaded first.
    if (present >= 0) return ids[present];
    if (count >= capacity) {
        ShowError("Pasiektas teksturu limitas (%d)", capacity);
        return 0;
    }
    // With nameSize 32, a 31-character name plus its terminator fits; 32 characters are refused,
    // so the strcpy in Upload stays in bounds.
    if (std::strlen(name) >= static_cast<size_t>(nameSize)) {
        ShowError("Klaida uzkraunant tekstura %s: %s", path, "per ilgas failo vardas");
        return 0;
    }
    Image image;
    try {
        image.Load(path);
    } catch (const char* message) {
        image.Free();
        ShowError("Klaida uzkraunant tekstura %s: %s", path, message);
        return 0;
    }
    const GLuint id = Upload({static_cast<GLint>(image.glInternal), image.width, image.height, image.glFormat,
                              PixelType(image), image.pixels},
                             name);
    // Freed right after upload, since glTexImage2D has copied the pixels by then.
    image.Free();
    return id;
}

GLuint KTextureManager::Upload(const Pixels& image, const char* name) {
    // The slot at count is filled but taken only by the increment below, so a failed upload leaves
    // it for the next file.
    GLuint& id = ids[count];
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(textureMinFilter));
    glTexImage2D(GL_TEXTURE_2D, 0, image.internal, image.width, image.height, 0, image.format, image.type,
                 image.data);
    // A mipmap failure only shows a box; the texture keeps its level-0 image and its slot.
    if (mipmaps && gluBuild2DMipmaps(GL_TEXTURE_2D, image.internal, image.width, image.height, image.format,
                                     image.type, image.data) != 0)
        ShowError("Klaida generuojant MipMap'us teksturai '%s'", name);
    glBindTexture(GL_TEXTURE_2D, 0);
    // An id of 0 is not a texture, so a failed glGenTextures gives 0 here and takes no slot.
    if (!glIsTexture(id)) {
        ShowError("Nesugeneruota tekstura '%s'", name);
        return 0;
    }
    std::strcpy(names[count], name);
    ++count;
    return id;
}

void KTextureManager::LoadFolder(const char* dir) {
    // The BMP files are skipped when the TGA pass found the table full.
    if (LoadListed(dir, "tga", &KTextureManager::LoadTga)) LoadListed(dir, "bmp", &KTextureManager::LoadBmp);
}

bool KTextureManager::LoadListed(const char* dir, const char* extension,
                                 GLuint (KTextureManager::*load)(const char*)) {
    KFileList list;
    list.List(dir, extension);
    // Set as soon as any file is listed, even if none loads; DeleteAll then relies on count.
    if (list.count > 0) loaded = true;
    bool roomLeft = true;
    while (const char* path = list.Next()) {
        // Read before the call, since a name already in the table is returned even when it is
        // full; only a new, refused name ends the loop.
        const bool wasFull = count >= capacity;
        (this->*load)(path);
        // Once a file was refused for want of a slot, every further one would be too:
        // one box for the folder is enough.
        if (wasFull && !Contains(GetFileName(path))) {
            roomLeft = false;
            break;
        }
    }
    list.Clear();
    return roomLeft;
}

void KTextureManager::DeleteAll() {
    if (!loaded || count <= 0) return;
    // Deletes the first count ids, which every successful upload filled.
    glDeleteTextures(count, ids);
    loaded = false;
    count = 0;
}
