// The primitives of a recorded draw as the screen sees them: every vertex carried
// through the modelview matrix of its moment (translations, rotations, scales, pushes
// and pops replayed from identity), with the texture coordinate, colour and texture
// that were current for it.
#pragma once

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "support/GlRecorder.h"

// One vertex as replayed. x, y, z are its point after the modelview of its moment. s, t and colour
// are the texture coordinate and RGBA colour that were current when its glVertex3f came.
struct RecordedVertex {
    double x, y, z;
    double s, t;
    double colour[4];
};

// Stands for one glBegin. glEnd is not replayed, so every later glVertex3f joins the most recent
// primitive until the next glBegin.
struct RecordedPrimitive {
    int mode;         // GL_QUADS, GL_QUAD_STRIP, ...
    double texture;   // bound when it began
    bool textured;    // GL_TEXTURE_2D on when it began (on until switched off)
    double pointSize; // the last glPointSize, 1 before any
    std::vector<RecordedVertex> vertices;

    // Vertex i's screen point.
    double X(size_t i) const { return vertices[i].x; }
    double Y(size_t i) const { return vertices[i].y; }
};

class RecordedGeometry {
public:
    // The calls are replayed in their recorded order, so each vertex takes the matrix, colour and
    // texture state as it stood at that call.
    explicit RecordedGeometry(const GlRecorder& recorder) {
        stack.push_back(Identity());
        for (const GlCall& call : recorder.Calls()) Replay(call);
    }

    const std::vector<RecordedPrimitive>& Primitives() const { return primitives; }
    // Returns copies of the matching primitives in recording order, or an empty vector when none
    // match.
    std::vector<RecordedPrimitive> OfMode(int mode) const {
        std::vector<RecordedPrimitive> found;
        for (const RecordedPrimitive& p : primitives)
            if (p.mode == mode) found.push_back(p);
        return found;
    }

private:
    using Matrix = std::vector<double>; // column-major 4 x 4

    static Matrix Identity() {
        Matrix m(16, 0.0);
        m[0] = m[5] = m[10] = m[15] = 1.0;
        return m;
    }
    // Returns a times b in column-major order, with element (row r, column c) at c * 4 + r.
    static Matrix Multiply(const Matrix& a, const Matrix& b) {
        Matrix m(16, 0.0);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                for (int k = 0; k < 4; ++k) m[c * 4 + r] += a[k * 4 + r] * b[c * 4 + k];
        return m;
    }
    // Post-multiplies the top of the stack as GL does, so the last call acts first on a vertex.
    // For example, glTranslatef(5,0,0) and then glScalef(2,2,2) take (1,0,0) to (2,0,0) and then
    // to (7,0,0).
    void Apply(const Matrix& m) { stack.back() = Multiply(stack.back(), m); }

    void Replay(const GlCall& call) {
        const std::vector<double>& a = call.args;
        if (call.name == "glLoadIdentity") {
            stack.back() = Identity();
        } else if (call.name == "glPushMatrix") {
            stack.push_back(stack.back());
        } else if (call.name == "glPopMatrix") {
            // The bottom matrix is kept, so the stack is never empty and surplus pops are ignored.
            if (stack.size() > 1) stack.pop_back();
        } else if (call.name == "glTranslatef") {
            Matrix m = Identity();
            m[12] = a[0], m[13] = a[1], m[14] = a[2];
            Apply(m);
        } else if (call.name == "glScalef") {
            Matrix m = Identity();
            m[0] = a[0], m[5] = a[1], m[10] = a[2];
            Apply(m);
        } else if (call.name == "glRotatef") {
            Apply(Rotation(a[0], a[1], a[2], a[3]));
        } else if (call.name == "glMultMatrixf") {
            // The first 16 arguments are taken as a column-major matrix, as GL takes them.
            Apply(Matrix(a.begin(), a.begin() + 16));
        } else if (call.name == "glColor3f" || call.name == "glColor4f" || call.name == "glColor4fv") {
            // glColor3f brings three arguments, so alpha becomes 1.0.
            for (size_t i = 0; i < 4; ++i) colour[i] = i < a.size() ? a[i] : 1.0;
        } else if (call.name == "glTexCoord2f") {
            s = a[0], t = a[1];
        } else if (call.name == "glBindTexture") {
            // a[0] is the target and is not used; only the texture name is kept.
            texture = a[1];
        } else if (call.name == "glEnable" || call.name == "glDisable") {
            if (a[0] == GL_TEXTURE_2D) textured = call.name == "glEnable";
        } else if (call.name == "glPointSize") {
            pointSize = a[0];
        } else if (call.name == "glBegin") {
            // The current texture, its enable state and the point size are captured here, so later
            // changes leave this primitive as it began.
            primitives.push_back({static_cast<int>(a[0]), texture, textured, pointSize, {}});
        } else if (call.name == "glVertex3f" && !primitives.empty()) {
            const Matrix& m = stack.back();
            RecordedVertex v{};
            // w is taken as 1 and the bottom row of the matrix is not applied.
            v.x = m[0] * a[0] + m[4] * a[1] + m[8] * a[2] + m[12];
            v.y = m[1] * a[0] + m[5] * a[1] + m[9] * a[2] + m[13];
            v.z = m[2] * a[0] + m[6] * a[1] + m[10] * a[2] + m[14];
            v.s = s, v.t = t;
            for (int i = 0; i < 4; ++i) v.colour[i] = colour[i];
            primitives.back().vertices.push_back(v);
        }
    }

    // The axis is normalised first. A rotation of 90 degrees about (0,0,1) gives m[0]=0, m[4]=-1
    // and m[1]=1, which takes (1,0,0) to (0,1,0).
    static Matrix Rotation(double degrees, double x, double y, double z) {
        const double length = std::sqrt(x * x + y * y + z * z);
        x /= length, y /= length, z /= length;
        const double r = degrees * M_PI / 180.0, c = std::cos(r), s = std::sin(r), k = 1.0 - c;
        Matrix m = Identity();
        m[0] = x * x * k + c, m[4] = x * y * k - z * s, m[8] = x * z * k + y * s;
        m[1] = y * x * k + z * s, m[5] = y * y * k + c, m[9] = y * z * k - x * s;
        m[2] = z * x * k - y * s, m[6] = z * y * k + x * s, m[10] = z * z * k + c;
        return m;
    }

    // The back of the stack is the current modelview.
    std::vector<Matrix> stack;
    std::vector<RecordedPrimitive> primitives;
    double colour[4] = {1.0, 1.0, 1.0, 1.0};
    double s = 0.0, t = 0.0;
    double texture = 0.0;
    bool textured = true;
    double pointSize = 1.0;
};
