// A ring of ground quads that a skidding wheel leaves behind: a mark is opened when
// the skid starts, stretched every frame, cut into a new quad at a fixed period and
// closed when the skid ends; when the ring is full the oldest quads are overwritten.
#pragma once

#include <GL/gl.h>

struct KTyreQuad {
    float v[4][2]; // (a at the start, b at the start, b now, a now), x and y
};

class KTyreMarks {
public:
    int capacity; // quads in the ring; 0 before Create and after Destroy
    GLuint texture;
    int current; // the quad being laid
    KTyreQuad* quads;
    bool laying; // a mark is open
    float quadTime; // seconds the current quad has been stretched
    bool created;

    KTyreMarks();

    void Create(int capacity, GLuint texture);
    // (a, b) is the pair across the wheel: a the wheel's own point, b the strip's other end.
    void BeginMark(float ax, float ay, float bx, float by);
    void ExtendMark(float ax, float ay, float bx, float by);
    void EndMark();
    void Clear();
    void Draw() const;
    void Destroy();

private:
    void AdvanceRing();
    void StartQuad(float ax, float ay, float bx, float by);
};
