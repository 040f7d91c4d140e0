// The GL entry points the readers' uploads call, in place of libGL's for the whole
// fuzz program, which has no context. Names and lists are handed out as a driver
// would, and every upload touches the first and the last byte that GL would read
// from the pixels, so that a buffer shorter than its image is reported at once.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstddef>

namespace {

GLuint nextTexture = 1;
GLuint nextList = 1;
volatile unsigned char sink;

// Bytes per pixel of the formats the readers choose; 0 for one GL would refuse.
size_t PixelBytes(GLenum format, GLenum type) {
    if (type == GL_UNSIGNED_SHORT_1_5_5_5_REV) return format == GL_BGRA ? 2 : 0;
    if (type != GL_UNSIGNED_BYTE) return 0;
    switch (format) {
    case GL_ALPHA:
    case GL_LUMINANCE:
    case GL_INTENSITY: return 1;
    case GL_RGB:
    case GL_BGR: return 3;
    case GL_RGBA:
    case GL_BGRA: return 4;
    default: return 0;
    }
}

// Rows start on 4-byte boundaries: GL's default unpack alignment, which the game keeps.
void TouchPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels) {
    const size_t pixelBytes = PixelBytes(format, type);
    if (width <= 0 || height <= 0 || pixelBytes == 0 || !pixels) return;
    const size_t rowBytes = static_cast<size_t>(width) * pixelBytes;
    const size_t stride = (rowBytes + 3) & ~static_cast<size_t>(3);
    const unsigned char* bytes = static_cast<const unsigned char*>(pixels);
    sink = bytes[0];
    sink = bytes[stride * (height - 1) + rowBytes - 1];
}

} // namespace

extern "C" {

void GLAPIENTRY glGenTextures(GLsizei n, GLuint* textures) {
    for (GLsizei i = 0; i < n; ++i) textures[i] = nextTexture++;
}
GLboolean GLAPIENTRY glIsTexture(GLuint texture) { return texture != 0 && texture < nextTexture; }
void GLAPIENTRY glDeleteTextures(GLsizei, const GLuint*) {}
void GLAPIENTRY glBindTexture(GLenum, GLuint) {}
void GLAPIENTRY glTexParameteri(GLenum, GLenum, GLint) {}
void GLAPIENTRY glTexImage2D(GLenum, GLint, GLint, GLsizei width, GLsizei height, GLint, GLenum format, GLenum type,
                             const GLvoid* pixels) {
    TouchPixels(width, height, format, type, pixels);
}
GLint GLAPIENTRY gluBuild2DMipmaps(GLenum, GLint, GLsizei width, GLsizei height, GLenum format, GLenum type,
                                   const void* data) {
    TouchPixels(width, height, format, type, data);
    return 0;
}

GLuint GLAPIENTRY glGenLists(GLsizei range) {
    const GLuint first = nextList;
    nextList += static_cast<GLuint>(range);
    return first;
}
void GLAPIENTRY glDeleteLists(GLuint, GLsizei) {}
void GLAPIENTRY glNewList(GLuint, GLenum) {}
void GLAPIENTRY glEndList() {}
void GLAPIENTRY glBegin(GLenum) {}
void GLAPIENTRY glEnd() {}
void GLAPIENTRY glEnable(GLenum) {}
void GLAPIENTRY glColor4f(GLfloat, GLfloat, GLfloat, GLfloat) {}
void GLAPIENTRY glTexCoord2f(GLfloat, GLfloat) {}
void GLAPIENTRY glNormal3f(GLfloat, GLfloat, GLfloat) {}
void GLAPIENTRY glVertex3f(GLfloat, GLfloat, GLfloat) {}

} // extern "C"
