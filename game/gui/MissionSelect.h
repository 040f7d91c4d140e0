// The mission selection (state 2): the missions as picture tiles in a column behind a
// selection window, locked and done marks, a slide when the selection moves, a details
// view with the large picture and the description, and the hand-over of a finished
// mission's result.
#pragma once

#include <GL/gl.h>

class KMissionSelect {
public:
    GLuint lockTexture;
    GLuint doneTexture;
    float scroll; // offset of the tile column, decaying towards 0 each frame
    int details;  // 0 list view, 1 details view
    int selected; // kept between visits
    bool active;

    KMissionSelect();

    void Init();
    // At each entry: the list view, no slide, the last mission still selected.
    void Activate();
    // The slide's decay, and a finished mission's result: after a win the next mission
    // is selected; either way its details open, unless it is locked.
    void Update();
    void ScrollUp();
    void ScrollDown();
    // Opens an unlocked mission's details; from the details, starts it.
    void Select();
    // Closes the details; from the list, leaves for the main menu, dropping a result
    // not yet taken.
    void Escape();
    void Back();
    void Draw();
    // One tile with its base at (x, y).
    void DrawTile(int index, float x, float y);

private:
    // The finished mission's result, taken once: true for a win.
    bool TakeResult();
    // The selected mission's details, unless it is locked.
    void OpenDetails();
    void DrawList();
    void DrawDetails();
};
