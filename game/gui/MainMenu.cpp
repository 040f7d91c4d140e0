/*
 * Sets up the menu's textures, item boxes and click sound at Init. Draw then paints back to front:
 * the background, the atlas quads for items and captions, and the logo square from (400, 160) to
 * (900, 660).
 */
#include "game/gui/MainMenu.h"

#include <string>

#include "engine/GameValues.h"
#include "engine/SoundSystem.h"
#include "engine/TextureManager.h"
#include "game/gui/LanguageFiles.h"
#include "game/gui/ScreenDraw.h"
#include "game/shared/MenuChoices.h"

namespace {

// The atlas has eight rows of one eighth each; from v = 0 up: item 2 lit, right
// caption, item 1 lit, item 0 lit, item 2, left caption, item 1, item 0.
const float eighth = 0.125f;
const float itemRow[3] = {7 * eighth, 6 * eighth, 4 * eighth};
const float litItemRow[3] = {3 * eighth, 2 * eighth, 0 * eighth};
const float leftCaptionRow = 5 * eighth;
const float rightCaptionRow = 1 * eighth;

void PutAtlasRow(float x0, float y0, float x1, float y1, float row) {
    PutQuad(x0, y0, x1, y1, 0.0f, 1.0f, row, row + eighth);
}

} // namespace

KMainMenu::KMainMenu()
    : atlas(0), logo(0), background(0), itemX(0.0f), itemWidth(0.0f), itemHeight(0.0f), itemY(), ready(false) {}

void KMainMenu::Init() {
    atlas = textures.Find((std::string("meniu_") + LanguageCode() + ".tga").c_str());
    logo = textures.Find("logo.tga");
    background = textures.Find("fonas.tga");
    itemX = 60.0f;
    itemWidth = 200.0f;
    itemHeight = 30.0f;
    const float bottoms[3] = {450.0f, 400.0f, 350.0f};
    for (int i = 0; i < 3; ++i) {
        // Item 0 sits highest: the boxes run 450..480, 400..430 and 350..380.
        itemY[i][0] = bottoms[i];
        itemY[i][1] = bottoms[i] + itemHeight;
    }
    // With sound off nothing is looked up, so a missing click shows no box.
    const ALuint buffer = garsIj && soundSystem.initialized ? soundSystem.Find("spaud.wav") : 0;
    click.Create(buffer, menuListenerPos, false);
    ready = true;
}

void KMainMenu::UpdateSound() { click.Update(); }

void KMainMenu::DrawAtlasQuads() const {
    // The atlas's eight rows share one binding, so all its quads go in one GL_QUADS block.
    glBindTexture(GL_TEXTURE_2D, atlas);
    glBegin(GL_QUADS);
    for (int i = 0; i < 3; ++i)
        PutAtlasRow(itemX, itemY[i][0], itemX + itemWidth, itemY[i][1], i == menuChoice ? litItemRow[i] : itemRow[i]);
    // The left caption is half an item in each direction: itemX..itemX+100 by 10..25.
    PutAtlasRow(itemX, 10.0f, itemX + itemWidth / 2, 10.0f + itemHeight / 2, leftCaptionRow);
    // The right caption spans 800..1020 by 10..35, 20 wider than an item.
    PutAtlasRow(800.0f, 10.0f, 820.0f + itemWidth, 5.0f + itemHeight, rightCaptionRow);
    glEnd();
}

void KMainMenu::Draw() {
    if (!ready) return;
    // Drawn first so the atlas and the logo lie over it.
    DrawScreenPicture(background);
    DrawAtlasQuads();
    glBindTexture(GL_TEXTURE_2D, logo);
    glBegin(GL_QUADS);
    PutQuad(400.0f, 160.0f, 900.0f, 660.0f, 0.0f, 1.0f, 0.0f, 1.0f);
    glEnd();
}

void KMainMenu::Destroy() { click.Destroy(); }
