#include "engine/Draw.h"

#include <GL/gl.h>

#include <cmath>

namespace {

const float twoPi = 6.283185307179586f;

// Point i of n on a circle; the angle is a float before its sine and cosine are taken.
void CirclePoint(float radius, int i, int n) {
    const float angle = static_cast<float>(i) / static_cast<float>(n) * twoPi;
    glVertex3f(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
}

void DrawQuad(float halfWidth, float halfHeight) {
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-halfWidth, -halfHeight, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(halfWidth, -halfHeight, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(halfWidth, halfHeight, 0.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-halfWidth, halfHeight, 0.0f);
    glEnd();
}

void Line(float x0, float y0, float z0, float x1, float y1, float z1) {
    glVertex3f(x0, y0, z0);
    glVertex3f(x1, y1, z1);
}

// Two opposite faces: from the turned matrix, the face at -h, then (turned around) the
// face at +h, and back to the turned matrix.
void DrawFacePair(float size, float turnX, float turnY) {
    const float half = size / 2.0f;
    glTranslatef(0.0f, 0.0f, half);
    DrawSquare(size);
    glRotatef(180.0f, turnX, turnY, 0.0f);
    glTranslatef(0.0f, 0.0f, size);
    DrawSquare(size);
    glTranslatef(0.0f, 0.0f, -half);
}

// The face sequence of both solid cubes; colours only when coloured.
void DrawCube(float size, bool coloured) {
    if (coloured) glColor3f(1.0f, 0.0f, 0.0f);
    glRotatef(-90.0f, 0.0f, 1.0f, 0.0f);
    DrawFacePair(size, 1.0f, 0.0f);
    if (coloured) glColor3f(0.0f, 1.0f, 0.0f);
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    DrawFacePair(size, 1.0f, 0.0f);
    if (coloured) glColor3f(0.0f, 0.0f, 1.0f);
    glRotatef(-90.0f, 0.0f, 1.0f, 0.0f);
    DrawFacePair(size, 0.0f, 1.0f);
    glRotatef(90.0f, 0.0f, 0.0f, 1.0f);
}

} // namespace

void DrawSquare(float size) { DrawQuad(size / 2.0f, size / 2.0f); }

void DrawRectangle(float width, float height) { DrawQuad(width / 2.0f, height / 2.0f); }

void DrawSquareOutline(float size) {
    const float h = size / 2.0f;
    glBegin(GL_LINE_LOOP);
    glVertex3f(-h, -h, 0.0f);
    glVertex3f(h, -h, 0.0f);
    glVertex3f(h, h, 0.0f);
    glVertex3f(-h, h, 0.0f);
    glEnd();
}

void DrawCircle(float radius, int n) {
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < n; ++i) CirclePoint(radius, i, n);
    glEnd();
}

void DrawDisc(float radius, int n) {
    glBegin(GL_TRIANGLE_FAN);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    for (int i = 0; i <= n; ++i) CirclePoint(radius, i, n);
    glEnd();
}

void DrawRing(float innerRadius, float outerRadius, int n) {
    glBegin(GL_TRIANGLE_STRIP);
    glNormal3f(0.0f, 0.0f, 1.0f);
    for (int i = 0; i <= n; ++i) {
        CirclePoint(innerRadius, i, n);
        CirclePoint(outerRadius, i, n);
    }
    glEnd();
}

void DrawAxes(float size, int n) {
    const float step = size / static_cast<float>(n);
    const float k = step / 5.0f;
    glBegin(GL_LINES);
    glColor3f(1.0f, 0.0f, 0.0f);
    Line(-size, 0.0f, 0.0f, size, 0.0f, 0.0f);
    glColor3f(0.0f, 1.0f, 0.0f);
    Line(0.0f, -size, 0.0f, 0.0f, size, 0.0f);
    glColor3f(0.0f, 0.0f, 1.0f);
    Line(0.0f, 0.0f, -size, 0.0f, 0.0f, size);
    // The loop stops as well when adding the step no longer moves t (a count of 0 or
    // below, or one so large that the step vanishes in float), rather than running on.
    for (float t = -size; t < size && t + step > t; t += step) {
        glColor3f(1.0f, 0.0f, 0.0f);
        Line(t, -k, 0.0f, t, k, 0.0f);
        Line(t, 0.0f, -k, t, 0.0f, k);
        glColor3f(0.0f, 1.0f, 0.0f);
        Line(-k, t, 0.0f, k, t, 0.0f);
        Line(0.0f, t, -k, 0.0f, t, k);
        glColor3f(0.0f, 0.0f, 1.0f);
        Line(-k, 0.0f, t, k, 0.0f, t);
        Line(0.0f, -k, t, 0.0f, k, t);
    }
    glEnd();
}

void DrawTexturedCube(float size) { DrawCube(size, false); }

void DrawColouredCube(float size) { DrawCube(size, true); }

void DrawWireCube(float size) {
    const float a = -size / 2.0f;
    const float b = size / 2.0f;
    glBegin(GL_LINE_LOOP);
    glVertex3f(a, a, a);
    glVertex3f(b, a, a);
    glVertex3f(b, b, a);
    glVertex3f(a, b, a);
    glVertex3f(a, b, b);
    glVertex3f(b, b, b);
    glVertex3f(b, a, b);
    glVertex3f(a, a, b);
    glEnd();
    glBegin(GL_LINES);
    Line(a, a, a, a, b, a);
    Line(a, a, b, a, b, b);
    Line(b, a, a, b, a, b);
    Line(b, b, a, b, b, b);
    glEnd();
}
