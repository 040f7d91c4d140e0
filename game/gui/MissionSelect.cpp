#include "game/gui/MissionSelect.h"

#include "engine/Draw.h"
#include "engine/Font.h"
#include "engine/GameValues.h"
#include "engine/TextureManager.h"
#include "game/gui/ScreenDraw.h"
#include "game/missions/MissionList.h"
#include "game/shared/ScreenState.h"
#include "game/town/Lighting.h"

namespace {

const float tilePitch = 192.0f;
const int lastMission = KMissionList::missionCount - 1;

// The overlay's middle 120 x 120 shows the whole mark; the 60-unit strips at either
// side stretch its outer tenths, mirrored.
void DrawTileOverlay(float x, float y) {
    const float top = y + 160.0f, bottom = y + 40.0f;
    const float xs[4] = {x, x + 60.0f, x + 180.0f, x + 240.0f};
    const float us[4] = {0.1f, 0.0f, 1.0f, 0.9f};
    glBegin(GL_QUAD_STRIP);
    for (int k = 0; k < 4; ++k) {
        glTexCoord2f(us[k], 1.0f);
        glVertex3f(xs[k], top, 0.0f);
        glTexCoord2f(us[k], 0.0f);
        glVertex3f(xs[k], bottom, 0.0f);
    }
    glEnd();
}

} // namespace

KMissionSelect::KMissionSelect() : lockTexture(0), doneTexture(0), scroll(0.0f), details(0), selected(0), active(false) {}

void KMissionSelect::Init() {
    lockTexture = textures.Find("spyna.tga");
    doneTexture = textures.Find("pereita.tga");
}

void KMissionSelect::Activate() {
    scroll = 0.0f;
    details = 0;
    active = true;
}

void KMissionSelect::Update() {
    if (!active) return;
    scroll = scroll * (1.0f / (1.05f + frameTime));
    if (!missionList.resultPending) return;
    if (TakeResult() && selected < lastMission) ++selected;
    // The keys of this frame may already have moved the selection, onto a locked
    // mission too.
    OpenDetails();
}

bool KMissionSelect::TakeResult() {
    const bool won = missionList.won == 1;
    missionList.resultPending = false;
    missionList.won = 0;
    return won;
}

void KMissionSelect::OpenDetails() {
    if (missionList.status[selected] != MISSION_LOCKED) details = 1;
}

void KMissionSelect::ScrollUp() {
    if (details != 0 || selected <= 0) return;
    --selected;
    scroll += tilePitch;
}

void KMissionSelect::ScrollDown() {
    if (details != 0 || selected >= lastMission) return;
    ++selected;
    scroll -= tilePitch;
}

void KMissionSelect::Select() {
    if (details != 0) {
        RequestState(STATE_DRIVING);
        return;
    }
    OpenDetails();
}

void KMissionSelect::Escape() {
    if (details != 0) {
        --details;
        return;
    }
    Back();
}

void KMissionSelect::Back() {
    RequestState(STATE_MAIN_MENU);
    active = false;
    // Left in the frame of the hand-over, before Update took the result: it belongs to
    // this visit, and a later one from the main menu starts in the list view.
    if (missionList.resultPending) TakeResult();
}

void KMissionSelect::DrawTile(int index, float x, float y) {
    const KMisija* mission = missionList.missions[index];
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, mission ? mission->picture : 0);
    glBegin(GL_QUADS);
    PutQuad(x, y + 40.0f, x + 240.0f, y + 160.0f, 0.01f, 0.99f, 0.01f, 0.99f);
    glEnd();
    const int status = missionList.status[index];
    if (status != MISSION_OPEN) {
        glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
        glBindTexture(GL_TEXTURE_2D, status == MISSION_DONE ? doneTexture : lockTexture);
        DrawTileOverlay(x, y);
        glColor4fv(white);
    }
    glDisable(GL_TEXTURE_2D);
    glRasterPos2f(x + 10.0f, y + 20.0f);
    // A mission whose description did not load has no title: its caption is empty.
    font.Printf("<< %s >>", mission && mission->title ? mission->title : "");
}

void KMissionSelect::DrawList() {
    for (int i = 0; i < KMissionList::missionCount; ++i)
        DrawTile(i, 100.0f, 384.0f - (i - selected) * tilePitch + scroll);
    // Everything outside the selection window darkened, and red lines along its edges.
    glBegin(GL_QUADS);
    glColor4f(0.0f, 0.0f, 0.0f, 0.7f);
    PutPlainQuad(0.0f, 0.0f, screenWidth, 384.0f);
    PutPlainQuad(0.0f, 576.0f, screenWidth, screenHeight);
    glColor4f(1.0f, 0.0f, 0.0f, 0.7f);
    PutPlainQuad(0.0f, 379.0f, screenWidth, 389.0f);
    PutPlainQuad(0.0f, 571.0f, screenWidth, 581.0f);
    glEnd();
}

void KMissionSelect::DrawDetails() {
    const KMisija* mission = missionList.missions[selected];
    glTranslatef(512.0f, 575.0f, 0.0f);
    glDisable(GL_TEXTURE_2D);
    glColor4f(1.0f, 1.0f, 1.0f, 0.2f);
    DrawRectangle(520.0f, 270.0f);
    glColor4f(1.0f, 0.0f, 0.0f, 0.5f);
    DrawRectangle(510.0f, 260.0f);
    glColor4fv(white);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, mission ? mission->picture : 0);
    DrawRectangle(500.0f, 250.0f);
    glDisable(GL_TEXTURE_2D);
    glTranslatef(-512.0f, -575.0f, 0.0f);
    if (mission) mission->text.Draw(260.0f, 400.0f);
}

void KMissionSelect::Draw() {
    if (!active) return;
    if (details == 0)
        DrawList();
    else
        DrawDetails();
}
