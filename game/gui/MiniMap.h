// The town map overlay of the driving screen: it fades in while the map key is held,
// fades out after, and shows the player's car as a blinking dot.
#pragma once

class KMiniMap {
public:
    unsigned texture; // "zemelapis.tga", exactly the world square the transform shows
    float alpha;      // 0..0.75; -0.01 once a fade-out has finished
    float blinkPhase; // seconds into the one-second blink cycle
    float blink;      // 1 in the second half of the cycle, else 0
    bool enabled;     // Update and Draw do nothing while false
    bool shown;       // showing or fading; Draw does nothing while false

    KMiniMap();

    void Init();
    // Fade and blink by frameTime, following showMap; once a frame while driving.
    void Update();
    void Draw();
    // Multiplies the current matrix by the world-to-overlay transform.
    void ApplyMapTransform() const;
    // Converts a world point (x, y) in place to overlay pixels.
    void MapToScreen(float point[2]) const;
    void Destroy();
};
