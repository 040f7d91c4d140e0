// The fixed colours, fog and light of the scene.
#pragma once

extern const float white[4];
extern const float fogColour[4];
extern const float fogDensity;
extern const float lightDiffuse[4];
extern const float lightAmbient[4];
extern const float lightPos[4];
extern const float shadowColour[4];
