// The unit-test program's own GL entry points: every call the drawing code issues goes
// to the active recorder. These definitions take the place of libGL's for the whole
// program, which has no GL context anyway.
#include "support/GlRecorder.h"

#include <GL/gl.h>
#include <GL/glu.h>

// Set by the newest recorder's constructor and reset to nullptr by any recorder's destructor, so
// when an inner recorder ends, an outer one stops receiving calls.
GlRecorder* activeGlRecorder = nullptr;

GlRecorder::GlRecorder() { activeGlRecorder = this; }
GlRecorder::~GlRecorder() { activeGlRecorder = nullptr; }

namespace {

// The args are a prefix: only the leading arguments given are compared, exactly as doubles, so an
// empty list matches every call with that name.
bool Matches(const GlCall& call, const std::string& name, const std::vector<double>& args) {
    if (call.name != name || call.args.size() < args.size()) return false;
    for (size_t i = 0; i < args.size(); ++i)
        if (call.args[i] != args[i]) return false;
    return true;
}

} // namespace

// Names must match exactly and the calls keep their recorded order.
std::vector<GlCall> GlRecorder::Named(const std::string& name) const {
    std::vector<GlCall> found;
    for (const GlCall& call : calls)
        if (call.name == name) found.push_back(call);
    return found;
}

size_t GlRecorder::Count(const std::string& name, const std::vector<double>& args) const {
    return FindAll(name, args).size();
}

// The search starts at from itself, so passing an earlier hit's index can find that same call
// again; npos means no match.
size_t GlRecorder::Find(const std::string& name, const std::vector<double>& args, size_t from) const {
    for (size_t i = from; i < calls.size(); ++i)
        if (Matches(calls[i], name, args)) return i;
    return npos;
}

std::vector<size_t> GlRecorder::FindAll(const std::string& name, const std::vector<double>& args) const {
    std::vector<size_t> found;
    for (size_t i = 0; i < calls.size(); ++i)
        if (Matches(calls[i], name, args)) found.push_back(i);
    return found;
}

// Pushes minus pops over the whole recording; 0 means they balance in number.
int GlRecorder::MatrixDepth() const {
    int depth = 0;
    for (const GlCall& call : calls) {
        if (call.name == "glPushMatrix") ++depth;
        if (call.name == "glPopMatrix") --depth;
    }
    return depth;
}

std::string GlRecorder::TextOf(const GlCall& call) {
    std::string text;
    // Each argument holds one byte value; casting through unsigned char first keeps values 128 to
    // 255 as the same byte.
    for (double byte : call.args) text += static_cast<char>(static_cast<unsigned char>(byte));
    return text;
}

std::vector<std::string> GlRecorder::Texts() const {
    std::vector<std::string> texts;
    // Only glCallLists calls carry text, one string per call.
    for (const GlCall& call : Named("glCallLists")) texts.push_back(TextOf(call));
    return texts;
}

void RecordGlCall(const char* name, std::vector<double> args) {
    // With no recorder alive, the call is dropped, so drawing outside a recorder's lifetime leaves
    // no trace.
    if (activeGlRecorder) activeGlRecorder->Add({name, std::move(args)});
}

// Each entry point records its name and its arguments as numbers.
#define RECORD(...) RecordGlCall(__func__, {__VA_ARGS__})

extern "C" {

// RECORD takes its name from __func__, so each call is recorded under the entry point's own name;
// enums and masks become doubles so Find can match them against GL constants.
void GLAPIENTRY glClear(GLbitfield mask) { RECORD(static_cast<double>(mask)); }
void GLAPIENTRY glMatrixMode(GLenum mode) { RECORD(static_cast<double>(mode)); }
void GLAPIENTRY glLoadIdentity() { RECORD(); }
void GLAPIENTRY glPushMatrix() { RECORD(); }
void GLAPIENTRY glPopMatrix() { RECORD(); }
void GLAPIENTRY glTranslatef(GLfloat x, GLfloat y, GLfloat z) { RECORD(x, y, z); }
void GLAPIENTRY glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) { RECORD(angle, x, y, z); }
void GLAPIENTRY glMultMatrixf(const GLfloat* m) {
    // The 16 matrix values are kept in the order given.
    RecordGlCall(__func__, std::vector<double>(m, m + 16));
}
void GLAPIENTRY glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) {
    RECORD(l, r, b, t, n, f);
}
void GLAPIENTRY gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
    RECORD(fovy, aspect, zNear, zFar);
}
void GLAPIENTRY gluLookAt(GLdouble ex, GLdouble ey, GLdouble ez, GLdouble cx, GLdouble cy, GLdouble cz,
                          GLdouble ux, GLdouble uy, GLdouble uz) {
    RECORD(ex, ey, ez, cx, cy, cz, ux, uy, uz);
}
void GLAPIENTRY glEnable(GLenum cap) { RECORD(static_cast<double>(cap)); }
void GLAPIENTRY glDisable(GLenum cap) { RECORD(static_cast<double>(cap)); }
void GLAPIENTRY glColor3f(GLfloat r, GLfloat g, GLfloat b) { RECORD(r, g, b); }
void GLAPIENTRY glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { RECORD(r, g, b, a); }
void GLAPIENTRY glColor4fv(const GLfloat* v) { RECORD(v[0], v[1], v[2], v[3]); }
void GLAPIENTRY glLightfv(GLenum light, GLenum name, const GLfloat* v) {
    // Records the light, the parameter name and the first four values the pointer gives.
    RECORD(static_cast<double>(light), static_cast<double>(name), v[0], v[1], v[2], v[3]);
}
void GLAPIENTRY glFogfv(GLenum name, const GLfloat* v) {
    RECORD(static_cast<double>(name), v[0], v[1], v[2], v[3]);
}
void GLAPIENTRY glCallList(GLuint list) { RECORD(static_cast<double>(list)); }
void GLAPIENTRY glAccum(GLenum op, GLfloat value) { RECORD(static_cast<double>(op), value); }
void GLAPIENTRY glDepthMask(GLboolean flag) { RECORD(static_cast<double>(flag)); }
void GLAPIENTRY glColorMask(GLboolean r, GLboolean g, GLboolean b, GLboolean a) {
    RECORD(static_cast<double>(r), static_cast<double>(g), static_cast<double>(b), static_cast<double>(a));
}
void GLAPIENTRY glStencilFunc(GLenum func, GLint ref, GLuint mask) {
    RECORD(static_cast<double>(func), static_cast<double>(ref), static_cast<double>(mask));
}
void GLAPIENTRY glStencilOp(GLenum fail, GLenum zfail, GLenum zpass) {
    RECORD(static_cast<double>(fail), static_cast<double>(zfail), static_cast<double>(zpass));
}
void GLAPIENTRY glBindTexture(GLenum target, GLuint texture) {
    RECORD(static_cast<double>(target), static_cast<double>(texture));
}
void GLAPIENTRY glBegin(GLenum mode) { RECORD(static_cast<double>(mode)); }
void GLAPIENTRY glEnd() { RECORD(); }
void GLAPIENTRY glNormal3f(GLfloat x, GLfloat y, GLfloat z) { RECORD(x, y, z); }
void GLAPIENTRY glTexCoord2f(GLfloat s, GLfloat t) { RECORD(s, t); }
void GLAPIENTRY glVertex3f(GLfloat x, GLfloat y, GLfloat z) { RECORD(x, y, z); }
void GLAPIENTRY glScalef(GLfloat x, GLfloat y, GLfloat z) { RECORD(x, y, z); }
void GLAPIENTRY glPointSize(GLfloat size) { RECORD(size); }
void GLAPIENTRY glRasterPos2f(GLfloat x, GLfloat y) { RECORD(x, y); }
// Text comes as byte lists: each byte is one argument, so TextOf can read it back.
void GLAPIENTRY glCallLists(GLsizei n, GLenum type, const GLvoid* lists) {
    std::vector<double> bytes;
    // Only byte lists are read; any other type records the call with no arguments, so TextOf gives
    // an empty string.
    if (type == GL_UNSIGNED_BYTE)
        for (GLsizei i = 0; i < n; ++i) bytes.push_back(static_cast<const unsigned char*>(lists)[i]);
    RecordGlCall(__func__, std::move(bytes));
}

} // extern "C"
