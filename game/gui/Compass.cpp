/*
 * Draws the compass from one texture as a turning card ring, a fixed centre disc and a fixed bezel
 * ring, each built from 32 directions around the texture's centre. Draw first updates angle from
 * the camera and car positions. SetSegment then stores a direction that EmitPoint scales into
 * matching texture and vertex coordinates.
 */
#include "game/gui/Compass.h"

#include <GL/gl.h>

#include <cmath>

#include "engine/TextureManager.h"
#include "game/shared/CameraValues.h"

namespace {

const double pi = 3.14159265358979323846;
const double degreesPerRadian = 57.29577951308232;

} // namespace

KCompass::KCompass()
    : texture(0), angle(0.0f), offsetX(0.0f), offsetY(0.0f), radius(0.0f), segSin(0.0f), segCos(0.0f),
      visible(false) {}

void KCompass::Init() {
    texture = textures.Find("kompasas.tga");
    offsetX = 0.0f;
    offsetY = 0.0f;
    radius = 90.0f;
    visible = true;
}

void KCompass::UpdateAngle() {
    const float dx = playerX - cameraX;
    const float dy = playerY - cameraY;
    const double length = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    if (!(length > 0.0) || !std::isfinite(length)) return;
    // The angle off the y axis, negated: a car due +x of the eye (dx 1, dy 0) gives asin(1) = 90
    // degrees, so a = -90.
    const float a = static_cast<float>(-std::asin(dx / length) * degreesPerRadian);
    float heading = a;
    // asin only covers -90..90, so for a car behind the eye the heading is reflected: dx 0, dy -1
    // gives 180, and dx 1, dy -1 gives -180 + 45 = -135.
    if (dy < 0.0f) heading = dx > 0.0f ? -180.0f - a : 180.0f - a;
    angle = -heading;
}

void KCompass::Draw() {
    if (!visible) return;
    UpdateAngle();
    const float r = radius;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPushMatrix();
    glTranslatef(r + offsetX, r + offsetY, 0.0f);

    glPushMatrix();
    // The rotation is pushed around the card alone, so the centre and bezel stay fixed.
    glRotatef(angle, 0.0f, 0.0f, 1.0f);
    DrawRing(0.58f * r, 0.26f, 0.93f * r, 0.42f); // the turning card
    glPopMatrix();
    DrawCentre(0.7f * r, 0.28f);
    DrawRing(0.89f * r, 0.43f, r, 0.5f); // the bezel

    glPopMatrix();
}

// Directions start at the top and go counter-clockwise, the way headings grow.
void KCompass::SetSegment(int i) {
    const double theta = i * pi / 16.0;
    segSin = static_cast<float>(-std::sin(theta));
    segCos = static_cast<float>(std::cos(theta));
}

void KCompass::EmitPoint(float r, float textureRadius, float z) const {
    glTexCoord2f(0.5f + textureRadius * segSin, 0.5f + textureRadius * segCos);
    glVertex3f(r * segSin, r * segCos, z);
}

// The strip opens and closes with the top pair, so its first quad is empty.
void KCompass::DrawRing(float inner, float innerTexture, float outer, float outerTexture) {
    glBegin(GL_QUAD_STRIP);
    glNormal3f(0.0f, 0.0f, 1.0f);
    // Runs from -1 to 32 for 34 pairs; segment 32 wraps to 0, which closes the ring at the top.
    for (int i = -1; i <= segments; ++i) {
        SetSegment(i < 0 ? 0 : i % segments);
        EmitPoint(inner, innerTexture, -0.9f);
        EmitPoint(outer, outerTexture, -0.9f);
    }
    glEnd();
}

void KCompass::DrawCentre(float r, float textureRadius) {
    glBegin(GL_TRIANGLE_FAN);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glTexCoord2f(0.5f, 0.5f);
    glVertex3f(0.0f, 0.0f, -0.8f);
    for (int i = 0; i <= segments; ++i) {
        SetSegment(i % segments);
        EmitPoint(r, textureRadius, -0.8f);
    }
    glEnd();
}
