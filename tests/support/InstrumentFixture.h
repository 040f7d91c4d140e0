// The four heads-up instruments set up as the GUI's set-up makes them, over a texture
// table that holds their pictures under ids of its own. When it ends the instruments,
// the texture table and the values they read are back as at program start.
#pragma once

#include <GL/gl.h>

#include <cstring>
#include <new>

#include "engine/GameValues.h"
#include "engine/TextureManager.h"
#include "game/gui/Gui.h"
#include "game/shared/CameraValues.h"
#include "game/shared/HudValues.h"
#include "game/shared/MenuChoices.h"

class InstrumentFixture {
public:
    static constexpr GLuint lifeBarTexture = 21;
    static constexpr GLuint speedometerTexture = 22;
    static constexpr GLuint compassTexture = 23;
    static constexpr GLuint miniMapTexture = 24;

    InstrumentFixture() {
        ResetAll();
        Put("gyvybe.tga", lifeBarTexture);
        Put("speedas.tga", speedometerTexture);
        Put("kompasas.tga", compassTexture);
        Put("zemelapis.tga", miniMapTexture);
        gui.lifeBar.Init();
        gui.speedometer.Init();
        gui.compass.Init();
        gui.miniMap.Init();
    }
    ~InstrumentFixture() { ResetAll(); }
    InstrumentFixture(const InstrumentFixture&) = delete;
    InstrumentFixture& operator=(const InstrumentFixture&) = delete;

private:
    static void Put(const char* name, GLuint id) {
        std::strcpy(textures.names[textures.count], name);
        textures.ids[textures.count++] = id;
    }
    static void ResetAll() {
        new (&gui.lifeBar) KLifeBar();
        new (&gui.speedometer) KSpeedometer();
        new (&gui.compass) KCompass();
        new (&gui.miniMap) KMiniMap();
        textures.count = 0;
        hudSpeedKmh = hudRpm = hudLife = hudMaxRpm = 0.0f;
        hudGear = 0;
        hudEngineOn = false;
        playerX = playerY = cameraX = cameraY = 0.0f;
        showMap = false;
        frameTime = 0.0f;
    }
};
