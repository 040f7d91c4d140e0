// The compass at the bottom left of the driving screen: a card with the four directions
// turned to the way from the camera to the car, inside a fixed centre and bezel.
#pragma once

class KCompass {
public:
    unsigned texture; // "kompasas.tga", laid out around its centre
    float angle;      // degrees the card is turned: minus the heading
    float offsetX;    // added to the centre
    float offsetY;
    float radius;     // outer radius; the centre is at (radius + offsetX, radius + offsetY)
    float segSin;     // the direction of the segment being drawn
    float segCos;
    bool visible;

    KCompass();

    void Init();
    // Turns the card from the camera eye (cameraX, cameraY) towards the car (playerX,
    // playerY) and draws; nothing while not visible.
    void Draw();

private:
    static constexpr int segments = 32;

    // The heading from the camera eye to the car; the card keeps its angle when the eye
    // stands exactly above the car, where there is no direction.
    void UpdateAngle();

    void SetSegment(int i);
    void EmitPoint(float r, float textureRadius, float z) const;
    // A quad strip between two radii: for each direction its inner point, then its
    // outer one, opening and closing at the top.
    void DrawRing(float inner, float innerTexture, float outer, float outerTexture);
    // A fan from the centre to the points of every direction, closed at the top.
    void DrawCentre(float r, float textureRadius);
};
