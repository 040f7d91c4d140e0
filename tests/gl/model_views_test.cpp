// Loads the generated models as start-up does and renders every one at each level of
// detail into build output/model_views/, cars assembled with their wheels as the game
// places them, for a person to look at.
#include <gtest/gtest.h>
#include <GL/glu.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "engine/ModelFile.h"
#include "engine/ModelList.h"
#include "engine/TextureManager.h"
#include "support/BoxRecorder.h"
#include "support/GlContext.h"

namespace {

// Renders every model loaded from the generated data at three levels of detail into PNG files, one
// per level plus a strip joining the three, for a person to inspect. Textures and models are
// loaded the way start-up does: scenery first, then car models with multiTexCoords set, and any
// message box raised while loading fails the test. Each scenery model is framed by the level-0
// bounds read again from its file, while the model named aplinka.3DO is viewed from inside. Cars
// come from their description files and are drawn as a body on four wheels, with the body's
// texture swapped for the car's paint.
const std::string dataDir = std::string(FELMORA_OUTPUT_DIR) + "/duomenys/";
const std::string viewDir = std::string(FELMORA_OUTPUT_DIR) + "/model_views/";

// Box around a model's level-0 vertices. It starts inverted at plus and minus 1e9 so the first
// vertex sets both ends, and it stays inverted for a model with no vertices.
struct Bounds {
    float low[3] = {1e9f, 1e9f, 1e9f}, high[3] = {-1e9f, -1e9f, -1e9f};
};

Bounds ReadBounds(const std::string& path) {
    KModel model;
    KModelLevels levels;
    Bounds b;
    // Only level 0 of the levels that are read is used for the bounds.
    ReadModelFile(path.c_str(), model, levels);
    for (int i = 0; i < levels.vertexCount[0]; ++i) {
        const float p[3] = {levels.vertices[0][i].x, levels.vertices[0][i].y, levels.vertices[0][i].z};
        for (int k = 0; k < 3; ++k) {
            b.low[k] = std::fmin(b.low[k], p[k]);
            b.high[k] = std::fmax(b.high[k], p[k]);
        }
    }
    delete[] model.outline;
    delete[] model.helpers;
    return b;
}

void SetUpScene(const GlContext& gl, const Bounds& b) {
    glViewport(0, 0, gl.width, gl.height);
    glClearColor(0.55f, 0.62f, 0.7f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With empty bounds the centre works out to 0 and size stays 0, so the camera distance below
    // is 1.
    const float cx = (b.low[0] + b.high[0]) / 2, cy = (b.low[1] + b.high[1]) / 2, cz = (b.low[2] + b.high[2]) / 2;
    float size = 0;
    for (int k = 0; k < 3; ++k) size = std::fmax(size, b.high[k] - b.low[k]);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(35.0, static_cast<double>(gl.width) / gl.height, 0.1, 500.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Distance grows with the largest extent; a model 4 units long gives d = 5.8, which puts the
    // eye at (-4.35, -6.96, +2.9) from the centre.
    const float d = 1.2f * size + 1.0f;
    // From the front left and a little above, the way a driver sees the street.
    gluLookAt(cx - 0.75f * d, cy - 1.2f * d, cz + 0.5f * d, cx, cy, cz, 0, 0, 1);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    const GLfloat ambient[] = {0.5f, 0.5f, 0.5f, 1}, diffuse[] = {0.8f, 0.8f, 0.8f, 1}, direction[] = {-0.4f, -0.8f, 1.2f, 0};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    // The w of 0 makes LIGHT0 directional, and because it is set after gluLookAt the modelview
    // places it in world space, so the light stays fixed relative to the model.
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
}

// Camera at the origin looking along +y and slightly up, with depth test and lighting off, so gaps
// in the surrounding model show as the clear colour.
void SetUpInside(const GlContext& gl) {
    glViewport(0, 0, gl.width, gl.height);
    glClearColor(1, 0, 1, 1); // anything not covered shows magenta
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, 4.0 / 3.0, 1.0, 4000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 0, 0, 100, 12, 0, 0, 1);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glEnable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
}

// The body and wheels of a car, placed as the player car's drawing places them.
void DrawCar(KModelList& list, int body, int wheel, unsigned lod) {
    const KModel& b = list.models[body];
    const KModel& w = list.models[wheel];
    glPushMatrix();
    glRotatef(200, 0, 0, 1); // shows the front and the right side
    glPushMatrix();
    // Lifts the body so that helper 0's height lands at the wheel radius, the height where the
    // wheel centres are drawn. The body needs at least four helpers.
    glTranslatef(0, 0, w.radius - b.helpers[0].pos[2]);
    list.Draw(body, lod);
    glPopMatrix();
    glPushMatrix();
    glTranslatef(0, 0, w.radius);
    for (int k = 0; k < 4; ++k) {
        glPushMatrix();
        glTranslatef(b.helpers[k].pos[0], b.helpers[k].pos[1], 0);
        // Even and odd helpers get opposite turns about y, so the wheels on the two sides face
        // outward in mirror image.
        glRotatef(k % 2 == 0 ? -90.0f : 90.0f, 0, 1, 0);
        list.Draw(wheel, lod);
        glPopMatrix();
    }
    glPopMatrix();
    glPopMatrix();
}

std::string Line(const std::string& path, int number) {
    std::ifstream file(path);
    std::string line;
    for (int i = 0; i < number && std::getline(file, line); ++i) {}
    return line;
}

void SaveLevels(const GlContext& gl, const std::string& name, const std::function<void(unsigned)>& draw,
                const std::function<void()>& setUp) {
    std::string parts;
    // setUp runs before each level because it clears the buffers and resets both matrices.
    for (unsigned lod = 0; lod < 3; ++lod) {
        setUp();
        draw(lod);
        const std::string png = viewDir + name + "_lod" + std::to_string(lod) + ".png";
        // A failed ASSERT returns from SaveLevels only, which skips the joined strip; the test
        // then goes on with the next model.
        ASSERT_TRUE(gl.SavePng(png)) << png;
        parts += " '" + png + "'";
    }
    // ImageMagick's +append joins the three level pictures left to right into name.png.
    std::system(("/usr/bin/convert" + parts + " +append '" + viewDir + name + ".png'").c_str());
}

TEST(ModelViews, RendersEveryGeneratedModelAtEachLevel) {
    GlContext gl(320, 240);
    ASSERT_TRUE(gl.Ready());
    BoxRecorder boxes;
    mkdir(viewDir.c_str(), 0755);
    textures.LoadFolder((dataDir + "teksturos/").c_str());
    KModelList* list = new KModelList;
    list->LoadFolder((dataDir + "modeliai/").c_str());
    // Taken before the car folder is loaded, so indices below sceneryCount are scenery and the car
    // models come after them.
    const int sceneryCount = list->count;
    list->multiTexCoords = true;
    list->LoadFolder((dataDir + "auto_modeliai/").c_str());
    for (const RecordedBox& box : boxes.boxes()) ADD_FAILURE() << box.text;
    ASSERT_GT(sceneryCount, 0);

    for (int i = 0; i < sceneryCount; ++i) {
        const std::string name = list->names[i];
        // Drops the last four characters, the extension such as ".3DO", to name the pictures.
        const std::string stem = name.substr(0, name.size() - 4);
        if (name == "aplinka.3DO") {
            SaveLevels(gl, stem, [&](unsigned lod) { list->Draw(i, lod); }, [&] { SetUpInside(gl); });
            continue;
        }
        const Bounds b = ReadBounds(dataDir + "modeliai/" + name);
        SaveLevels(gl, stem, [&](unsigned lod) { list->Draw(i, lod); }, [&] { SetUpScene(gl, b); });
    }
    // Each car description shows its body on its wheels in its own paint.
    const char* cars[] = {"BMW_M3", "Sedanas_pilkas", "Hecbekas_raudonas", "Universalas_zalias", "Furgonas_baltas"};
    for (const char* car : cars) {
        const std::string desc = dataDir + "auto/" + car + ".txt";
        const int body = list->FindIndex(Line(desc, 2).c_str()), wheel = list->FindIndex(Line(desc, 3).c_str());
        const GLuint paint = textures.Find(Line(desc, 4).c_str());
        // The framing uses the body's bounds only.
        const Bounds b = ReadBounds(dataDir + "auto_modeliai/" + Line(desc, 2));
        // Overwrites the body's texture in the list, so every later draw of that body uses this
        // paint.
        list->models[body].texture = paint;
        SaveLevels(gl, car, [&](unsigned lod) { DrawCar(*list, body, wheel, lod); }, [&] { SetUpScene(gl, b); });
    }
    for (const RecordedBox& box : boxes.boxes()) ADD_FAILURE() << box.text;
    list->DestroyAll();
    delete list;
    textures.DeleteAll();
}

} // namespace
