#include "game/car/TyreMarks.h"

#include <cstring>

#include "engine/Timer.h"
#include "game/shared/Settings.h"

KTyreMarks::KTyreMarks()
    : capacity(0), texture(0), current(0), quads(nullptr), laying(false), quadTime(0.0f), created(false) {}

void KTyreMarks::Create(int count, GLuint markTexture) {
    capacity = count > 0 ? count : 0;
    texture = markTexture;
    current = 0;
    quadTime = 0.0f;
    laying = false;
    quads = capacity > 0 ? new KTyreQuad[capacity] : nullptr;
    if (quads) std::memset(quads, 0, sizeof(KTyreQuad) * capacity);
    created = true;
}

// A quad of no area at the pair (a, b); stretching moves its far edge.
void KTyreMarks::StartQuad(float ax, float ay, float bx, float by) {
    if (!quads) return;
    float (*v)[2] = quads[current].v;
    v[0][0] = ax, v[0][1] = ay;
    v[1][0] = bx, v[1][1] = by;
    v[2][0] = bx, v[2][1] = by;
    v[3][0] = ax, v[3][1] = ay;
}

void KTyreMarks::AdvanceRing() {
    if (capacity <= 0) return;
    current += 1;
    if (current >= capacity) current = 0;
}

void KTyreMarks::BeginMark(float ax, float ay, float bx, float by) {
    if (!created) return;
    laying = true;
    StartQuad(ax, ay, bx, by);
    quadTime = 0.0f;
}

void KTyreMarks::ExtendMark(float ax, float ay, float bx, float by) {
    if (!created || !laying || !quads) return;
    quadTime += timer.frameTime;
    float (*v)[2] = quads[current].v;
    v[2][0] = bx, v[2][1] = by;
    v[3][0] = ax, v[3][1] = ay;
    // At most one new quad per frame, however long the frame was: the rest of the time
    // is carried into the new quad.
    if (quadTime > tyreMarkPeriod) {
        quadTime -= tyreMarkPeriod;
        AdvanceRing();
        StartQuad(ax, ay, bx, by);
    }
}

// The ring advances even when no mark was open, so the next mark never overwrites the
// one just closed.
void KTyreMarks::EndMark() {
    AdvanceRing();
    laying = false;
}

void KTyreMarks::Clear() {
    laying = false;
    if (quads) std::memset(quads, 0, sizeof(KTyreQuad) * capacity);
    current = 0;
    quadTime = 0.0f;
}

// The quads carry no texture coordinates: one fixed coordinate samples the middle of
// the trail texture, which is meant to be a uniform dark tone, instead of whatever
// coordinate the last immediate-mode vertex left behind. Unlaid quads have no area.
void KTyreMarks::Draw() const {
    if (!quads) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexCoord2f(0.5f, 0.5f);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glVertexPointer(2, GL_FLOAT, 0, quads);
    glDrawArrays(GL_QUADS, 0, capacity * 4);
}

// Both the storage and the flag go, so a later Begin, Extend or Clear can never write
// into freed memory.
void KTyreMarks::Destroy() {
    if (!created) return;
    delete[] quads;
    quads = nullptr;
    capacity = 0;
    current = 0;
    laying = false;
    created = false;
}
