// Every long-lived object of the game, defined in one place so that they are built in
// this order before the program starts (and destroyed in the reverse order): mouse,
// timer, font, soundSystem, music, textures, particleTypes, models, carDescs, gameMap,
// traffic, playerCar, collisionQuery, camera, settings, missionList, gui, game. The
// traffic pool, the missions and the screens take their places as they are built.
#include "engine/Font.h"
#include "engine/ModelList.h"
#include "engine/Music.h"
#include "engine/Mouse.h"
#include "engine/ParticleTypeList.h"
#include "engine/SoundSystem.h"
#include "engine/TextureManager.h"
#include "engine/Timer.h"
#include "game/Camera.h"
#include "game/Car.h"
#include "game/CarDescList.h"
#include "game/CollisionQuery.h"
#include "game/Game.h"
#include "game/Map.h"
#include "game/Settings.h"

KMouse mouse;
KTimer timer;
KFont font;
KSoundSystem soundSystem;
KMusic music;
KTextureManager textures;
KParticleTypeList particleTypes;
KModelList models;
KCarDescList carDescs;
KMap gameMap;
KCar playerCar;
KCollisionQuery collisionQuery;
KCamera camera;
KSettings settings;
KGame game;
