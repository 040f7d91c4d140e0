// Every long-lived object of the game, defined in one place so that they are built in
// this order before the program starts (and destroyed in the reverse order): mouse,
// timer, font, soundSystem, music, textures, particleTypes, models, carDescs, gameMap,
// traffic, playerCar, collisionQuery, camera, settings, missionList, gui, game.
#include "engine/Font.h"
#include "engine/ModelList.h"
#include "engine/Music.h"
#include "engine/Mouse.h"
#include "engine/ParticleTypeList.h"
#include "engine/SoundSystem.h"
#include "engine/TextureManager.h"
#include "engine/Timer.h"
#include "game/car/Camera.h"
#include "game/car/Car.h"
#include "game/cardesc/CarDescList.h"
#include "game/car/CollisionQuery.h"
#include "game/app/Game.h"
#include "game/gui/Gui.h"
#include "game/missions/MissionList.h"
#include "game/town/Map.h"
#include "game/shared/Settings.h"
#include "game/traffic/Traffic.h"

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
KTraffic traffic;
KCar playerCar;
KCollisionQuery collisionQuery;
KCamera camera;
KSettings settings;
KMissionList missionList;
KGui gui;
KGame game;
