// The quads of a recorded GL_QUADS batch read back as rectangles: each quad's corner
// positions and the texture coordinates given with them.
#pragma once

#include <vector>

#include "support/GlRecorder.h"

struct RecordedQuad {
    float x0, y0, x1, y1; // the first vertex and the third (opposite) one
    float s0, t0, s1, t1; // their texture coordinates
    float z;
};

// Every quad of the GL_QUADS batches after call `from`: four vertices each, in order,
// with the last texture coordinate given before each vertex.
inline std::vector<RecordedQuad> QuadsOf(const GlRecorder& gl, size_t from = 0) {
    std::vector<RecordedQuad> quads;
    bool inQuads = false;
    std::vector<double> tex(2, 0.0);
    std::vector<std::vector<double>> corner;
    std::vector<std::vector<double>> cornerTex;
    const auto& calls = gl.Calls();
    for (size_t i = from; i < calls.size(); ++i) {
        const GlCall& call = calls[i];
        if (call.name == "glBegin") inQuads = call.args[0] == GL_QUADS;
        if (call.name == "glEnd") inQuads = false;
        if (call.name == "glTexCoord2f") tex = call.args;
        if (call.name != "glVertex3f" || !inQuads) continue;
        corner.push_back(call.args);
        cornerTex.push_back(tex);
        if (corner.size() < 4) continue;
        quads.push_back({static_cast<float>(corner[0][0]), static_cast<float>(corner[0][1]),
                         static_cast<float>(corner[2][0]), static_cast<float>(corner[2][1]),
                         static_cast<float>(cornerTex[0][0]), static_cast<float>(cornerTex[0][1]),
                         static_cast<float>(cornerTex[2][0]), static_cast<float>(cornerTex[2][1]),
                         static_cast<float>(corner[0][2])});
        corner.clear();
        cornerTex.clear();
    }
    return quads;
}
