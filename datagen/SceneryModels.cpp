// The town's scenery, written to modeliai/ with the textures it wears in teksturos/.
// Every model stands on z = 0 with its origin at the centre of its footprint; a
// building's front (door side) faces -y, a lamp's arm points along +x, walls and fences
// run along x. Map object types are these file names without ".3DO".
//
//   model file         footprint (x by y, metres)   what it is
//   namas1.3DO          9 x 7                        one-storey house, gable roof
//   namas2.3DO         12 x 9                        two-storey town house, metal roof
//   namas3.3DO          8 x 11                       two-storey house, gable to the street
//   blokas1.3DO        36 x 12                       five-storey apartment block, flat roof
//   blokas2.3DO        24 x 12                       three-storey brick block
//   baznycia.3DO       12 x 29 (y -16 .. 13)         church with its tower on the -y end
//   parduotuve.3DO     15 x 10                       shop with shop windows and a sign
//   medis1.3DO          6 x 6 crown, trunk 0.5       leafy tree, 8 m
//   medis2.3DO          5 x 5 crown, trunk 0.4       spruce, 11 m
//   berzas.3DO          4 x 4 crown, trunk 0.3       birch, 9 m
//   zibintas.3DO        0.4 x 0.4 (arm to x 1.7)     street lamp, 6.2 m
//   siena.3DO          10 x 0.7                      stone wall with end pillars, 2.1 m
//   tvora.3DO          10 x 0.2                      wooden picket fence, 1.2 m
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "datagen/BuildingParts.h"
#include "datagen/Generator.h"
#include "datagen/SceneryParts.h"
#include "datagen/TgaWriter.h"

namespace {

using Bays = std::vector<FacadeCell>;
const FacadeCell W = FacadeCell::Window, S = FacadeCell::ShutterWindow, D = FacadeCell::Door,
                 B = FacadeCell::Wall, P = FacadeCell::ShopWindow, A = FacadeCell::ArchWindow;

// The bays of every storey of the four sides: front (-y), right (+x), back (+y), left (-x).
struct Storeys {
    float height;
    std::function<Bays(int side, int storey)> bays;
};

Bays Repeat(FacadeCell cell, int n) { return Bays(static_cast<size_t>(n), cell); }

Detail LevelDetail(int lod) { return lod == 0 ? Detail::Near : lod == 1 ? Detail::Middle : Detail::Far; }

// The sides as the atlas paints them whole: front, right, back, left.
std::vector<Elevation> Elevations(int count, const Storeys& storeys) {
    std::vector<Elevation> sides(4);
    for (int side = 0; side < 4; ++side)
        for (int storey = 0; storey < count; ++storey) sides[side].push_back(storeys.bays(side, storey));
    return sides;
}

// Near by every bay is a face of its own; away from the eye each side is one face
// showing the whole side from the upper half of the atlas.
void AddStoreys(Mesh& mesh, float width, float depth, int count, const Storeys& storeys, Detail detail) {
    if (detail != Detail::Near) {
        const std::vector<Elevation> sides = Elevations(count, storeys);
        const std::vector<Vec3> c = Corners(width, depth, 0);
        const Vec3 up = {0, 0, count * storeys.height};
        for (int side = 0; side < 4; ++side)
            mesh.AddQuad(c[side], c[(side + 1) % 4], c[(side + 1) % 4] + up, c[side] + up, ElevationUv(sides, side));
        return;
    }
    for (int storey = 0; storey < count; ++storey) {
        const std::vector<Vec3> c = Corners(width, depth, storey * storeys.height);
        for (int side = 0; side < 4; ++side) {
            // The sills are painted under the windows: in 3D each would cost four
            // triangles, more than the wall it sits on, for a relief seen only close by.
            AddWallRow(mesh, c[side], c[(side + 1) % 4], storeys.height, storeys.bays(side, storey));
        }
    }
}

void AddDoorStep(Mesh& mesh, float x, float frontY) {
    mesh.AddBox({x - 0.8f, frontY - 0.6f, 0}, {x + 0.8f, frontY, 0.2f}, FacadeUv(FacadeCell::Plinth),
                FacadeUv(FacadeCell::Plinth));
}

ModelFile FootprintModel(const std::string& texture, float width, float depth) {
    ModelFile model;
    model.texture = texture;
    const float x = width / 2, y = depth / 2;
    model.outline = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    model.radius = std::sqrt(x * x + y * y);
    model.shadowX0 = -x;
    model.shadowX1 = x;
    model.shadowY0 = -y;
    model.shadowY1 = y;
    return model;
}

struct HouseDesign {
    const char* file;
    const char* texture;
    float width, depth;
    int storeys;
    Storeys walls;
    GableRoof roof;
    std::vector<std::array<float, 2>> chimneys;
    float doorX;
};

void WriteHouse(const std::string& dir, const HouseDesign& h) {
    ModelFile model = FootprintModel(h.texture, h.width, h.depth);
    for (int lod = 0; lod < 3; ++lod) {
        Mesh mesh(model.levels[lod]);
        AddStoreys(mesh, h.width, h.depth, h.storeys, h.walls, LevelDetail(lod));
        GableRoof roof = h.roof;
        if (lod == 2) roof.overhang = 0;
        AddGableRoof(mesh, roof, LevelDetail(lod));
        // Beyond the near level a chimney is two or three pixels wide.
        if (lod == 0) {
            for (const auto& c : h.chimneys) AddChimney(mesh, c[0], c[1], roof.eaveZ + roof.rise * 0.3f, roof.eaveZ + roof.rise + 0.6f);
            AddPlinth(mesh, h.width, h.depth, 0.3f);
            AddDoorStep(mesh, h.doorX, -h.depth / 2);
        }
    }
    WriteModel(dir + h.file, model);
}

// The houses and the brick block: what their models are built from and their atlases
// show whole.
std::vector<HouseDesign> HouseDesigns() {
    HouseDesign one = {"namas1.3DO", "namas_geltonas.tga", 9, 7, 1,
                       {3.0f, [](int side, int) { return side == 0 ? Bays{S, D, S} : side == 2 ? Repeat(W, 3) : Bays{W, S}; }},
                       {9, 7, 3.0f, 3.4f, 0.45f, false, FacadeCell::Attic}, {{2.0f, 1.0f}}, 0.0f};
    HouseDesign two = {"namas2.3DO", "namas_melynas.tga", 12, 9, 2,
                       {3.0f, [](int side, int storey) {
                            if (side == 0) return storey == 0 ? Bays{W, W, D, W} : Repeat(S, 4);
                            if (side == 2) return storey == 0 ? Bays{W, D, W, W} : Repeat(W, 4);
                            return Repeat(W, 3);
                        }},
                       {12, 9, 6.0f, 3.0f, 0.4f, false, FacadeCell::Gable}, {{-3.0f, 1.5f}, {3.0f, 1.5f}}, 1.5f};
    HouseDesign three = {"namas3.3DO", "namas_rausvas.tga", 8, 11, 2,
                         {2.9f, [](int side, int storey) {
                              if (side == 0) return storey == 0 ? Bays{W, D, W} : Bays{S, W, S};
                              if (side == 2) return Bays{W, W, W};
                              return storey == 0 ? Bays{W, B, W, W} : Repeat(W, 4);
                          }},
                         {11, 8, 5.8f, 3.6f, 0.4f, true, FacadeCell::Attic}, {{-1.5f, 2.5f}}, 0.0f};
    HouseDesign brick = {"blokas2.3DO", "blokas_plytu.tga", 24, 12, 3,
                         {3.0f, [](int side, int storey) {
                              if (side == 0 && storey == 0) return Bays{W, W, D, W, W, D, W, W};
                              if (side == 1 || side == 3) return Repeat(W, 4);
                              return Repeat(W, 8);
                          }},
                         {24, 12, 9.0f, 2.6f, 0.5f, false, FacadeCell::Gable}, {{-6, 2}, {6, 2}}, -4.5f};
    return {one, two, three, brick};
}

void WriteHouses(const std::string& dir) {
    for (const HouseDesign& h : HouseDesigns()) WriteHouse(dir, h);
}

// Five storeys of concrete panels, doors in the front.
Storeys BlockPanels() {
    return {2.8f, [](int side, int storey) {
        if (side == 0 && storey == 0) return Bays{W, W, D, W, W, W, W, W, W, D, W, W};
        if (side == 1 || side == 3) return Bays{B, W, W, B};
        return Repeat(W, 12);
    }};
}

// The church's nave, one tall storey of arched windows.
Storeys ChurchNave() {
    return {9.0f, [](int side, int) {
        if (side == 1 || side == 3) return Repeat(A, 8);
        return side == 2 ? Bays{B, A, A, B} : Bays{B, B, B, B};
    }};
}

// The shop's walls: shop windows at the front, the goods door at the back.
Storeys ShopWalls() {
    return {4.0f, [](int side, int) {
        if (side == 0) return Bays{P, P, D, P, P};
        if (side == 2) return Bays{B, D, B, B, B};
        return Bays{W, W, B};
    }};
}

// A slab standing out from the front wall (y = wallY) towards -y; its back lies on the
// wall and is left out.
void AddFrontSlab(Mesh& mesh, float x0, float x1, float wallY, float depth, float z0, float z1) {
    const UvRect side = FacadeUv(FacadeCell::Wall), top = FacadeUv(FacadeCell::Plinth);
    const float y = wallY - depth;
    mesh.AddQuad({x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}, side);
    mesh.AddQuad({x1, y, z0}, {x1, wallY, z0}, {x1, wallY, z1}, {x1, y, z1}, side);
    mesh.AddQuad({x0, wallY, z0}, {x0, y, z0}, {x0, y, z1}, {x0, wallY, z1}, side);
    mesh.AddQuad({x0, y, z1}, {x1, y, z1}, {x1, wallY, z1}, {x0, wallY, z1}, top);
}

void WriteBlocks(const std::string& dir) {
    // Five storeys of concrete panels with balconies on the front; the facades stay flat
    // near by, only the balconies, the entrance canopies and the roof edge stand out.
    ModelFile block = FootprintModel("blokas.tga", 36, 12);
    for (int lod = 0; lod < 3; ++lod) {
        Mesh mesh(block.levels[lod]);
        AddStoreys(mesh, 36, 12, 5, BlockPanels(), LevelDetail(lod));
        AddFlatRoof(mesh, 36, 12, 14.0f, LevelDetail(lod));
        if (lod != 0) continue;
        for (int storey = 1; storey < 5; ++storey)
            for (int bay : {1, 4, 7, 10}) {
                const float x0 = -18 + 3.0f * bay + 0.2f, z = 2.8f * storey;
                AddFrontSlab(mesh, x0, x0 + 2.6f, -6.0f, 1.2f, z - 0.15f, z + 1.0f);
            }
        for (float doorX : {-18 + 7.5f, -18 + 28.5f}) {
            AddFrontSlab(mesh, doorX - 1.2f, doorX + 1.2f, -6.0f, 1.0f, 2.3f, 2.45f);
            AddDoorStep(mesh, doorX, -6);
        }
    }
    WriteModel(dir + "blokas1.3DO", block);
}

void WriteChurch(const std::string& dir) {
    ModelFile church = FootprintModel("baznycia.tga", 12, 26);
    church.outline = {{-6, -13}, {-3, -13}, {-3, -16}, {3, -16}, {3, -13}, {6, -13}, {6, 13}, {-6, 13}};
    church.radius = OutlineReach(church) + 0.01f;
    church.shadowY0 = -16;
    for (int lod = 0; lod < 3; ++lod) {
        Mesh mesh(church.levels[lod]);
        AddStoreys(mesh, 12, 26, 1, ChurchNave(), LevelDetail(lod));
        AddGableRoof(mesh, {26, 12, 9.0f, 7.0f, lod == 2 ? 0.0f : 0.3f, true, FacadeCell::Gable}, LevelDetail(lod));
        // The tower: four bands of walls, then an eight-sided spire with a cross.
        const struct { float z, h; FacadeCell front, other; } bands[] = {
            {0, 5, D, B}, {5, 5, FacadeCell::Attic, FacadeCell::Attic}, {10, 6, A, A}, {16, 3, FacadeCell::Clock, FacadeCell::Clock}};
        for (const auto& band : bands) {
            std::vector<Vec3> c = Corners(6, 6, band.z);
            for (Vec3& p : c) p.y -= 13;
            for (int side = 0; side < 4; ++side)
                AddWallRow(mesh, c[side], c[(side + 1) % 4], band.h, {side == 0 ? band.front : band.other});
        }
        const int sides = lod == 2 ? 4 : 8;
        mesh.AddFrustum({0, -13, 19}, lod == 2 ? 4.2f : 3.3f, 0.0f, 12.0f, sides, FacadeUv(FacadeCell::Metal));
        if (lod == 0) {
            mesh.AddBox({-0.08f, -13.08f, 31}, {0.08f, -12.92f, 33.2f}, FacadeUv(FacadeCell::Metal), FacadeUv(FacadeCell::Metal));
            mesh.AddBox({-0.6f, -13.08f, 32.3f}, {0.6f, -12.92f, 32.5f}, FacadeUv(FacadeCell::Metal), FacadeUv(FacadeCell::Metal));
            mesh.AddBox({-3.2f, -16.2f, 18.9f}, {3.2f, -9.8f, 19.2f}, FacadeUv(FacadeCell::Plinth), FacadeUv(FacadeCell::Plinth));
            AddPlinth(mesh, 12, 26, 0.5f);
            AddDoorStep(mesh, 0, -16);
        }
    }
    WriteModel(dir + "baznycia.3DO", church);
}

void WriteShop(const std::string& dir) {
    ModelFile shop = FootprintModel("parduotuve.tga", 15, 10);
    for (int lod = 0; lod < 3; ++lod) {
        Mesh mesh(shop.levels[lod]);
        AddStoreys(mesh, 15, 10, 1, ShopWalls(), LevelDetail(lod));
        AddFlatRoof(mesh, 15, 10, 4.0f, LevelDetail(lod));
        if (lod == 2) continue;
        // Beyond 130 m only the sign's face shows, a board standing a quarter metre out.
        if (lod == 1) {
            mesh.AddQuad({-2.0f, -5.25f, 3.15f}, {2.0f, -5.25f, 3.15f}, {2.0f, -5.25f, 3.95f}, {-2.0f, -5.25f, 3.95f},
                         FacadeUv(FacadeCell::Sign));
            continue;
        }
        mesh.AddBox({-2.0f, -5.25f, 3.15f}, {2.0f, -5.0f, 3.95f}, FacadeUv(FacadeCell::Sign), FacadeUv(FacadeCell::Metal));
        AddDoorStep(mesh, 0, -5);
    }
    WriteModel(dir + "parduotuve.3DO", shop);
}

void WriteBuildingTextures(const std::string& dir) {
    const Rgba white = {235, 232, 222, 255}, darkWood = {90, 60, 40, 255}, stone = {150, 145, 135, 255},
               copper = {90, 150, 125, 255};
    struct Named { const char* file; FacadePalette palette; };
    const Named atlases[] = {
        {"namas_geltonas.tga", {{222, 190, 110, 255}, white, {120, 60, 40, 255}, {170, 75, 50, 255}, stone, copper, RoofStyle::Tiles, false, nullptr}},
        {"namas_melynas.tga", {{160, 185, 200, 255}, white, {60, 90, 70, 255}, {80, 95, 90, 255}, stone, copper, RoofStyle::SheetMetal, false, nullptr}},
        {"namas_rausvas.tga", {{214, 160, 140, 255}, white, darkWood, {120, 70, 50, 255}, stone, copper, RoofStyle::Tiles, false, nullptr}},
        {"blokas.tga", {{190, 188, 180, 255}, {225, 225, 220, 255}, {110, 80, 55, 255}, {70, 70, 72, 255}, {120, 120, 118, 255}, {130, 130, 130, 255}, RoofStyle::Bitumen, false, nullptr}},
        {"blokas_plytu.tga", {{160, 80, 60, 255}, white, {70, 55, 45, 255}, {95, 100, 105, 255}, stone, copper, RoofStyle::SheetMetal, true, nullptr}},
        {"baznycia.tga", {{238, 232, 215, 255}, {200, 190, 160, 255}, darkWood, {150, 60, 45, 255}, stone, copper, RoofStyle::Tiles, false, nullptr}},
        {"parduotuve.tga", {{230, 226, 210, 255}, {60, 70, 80, 255}, {40, 110, 70, 255}, {80, 80, 80, 255}, stone, {120, 120, 125, 255}, RoofStyle::Bitumen, false, "MAISTAS"}},
    };
    int seed = 100;
    // Each atlas shows the whole sides of the one building that wears it.
    std::map<std::string, std::vector<Elevation>> sides = {{"blokas.tga", Elevations(5, BlockPanels())},
                                                           {"baznycia.tga", Elevations(1, ChurchNave())},
                                                           {"parduotuve.tga", Elevations(1, ShopWalls())}};
    for (const HouseDesign& h : HouseDesigns()) sides[h.texture] = Elevations(h.storeys, h.walls);
    for (const Named& atlas : atlases) {
        if (!ElevationsFit(sides[atlas.file])) throw std::runtime_error(std::string(atlas.file) + ": sides too big for the atlas");
        WriteTga(dir + atlas.file, PaintFacadeAtlas(atlas.palette, seed += 17, sides[atlas.file]), 24);
    }
}

void GenerateScenery(const std::string& datasetDir) {
    const std::string models = datasetDir + "modeliai/", pictures = datasetDir + "teksturos/";
    MakeFolder(models);
    MakeFolder(pictures);
    WriteBuildingTextures(pictures);
    WriteHouses(models);
    WriteBlocks(models);
    WriteChurch(models);
    WriteShop(models);
    WriteTrees(models, pictures);
    WriteStreetFurniture(models, pictures);
}

} // namespace

REGISTER_GENERATOR(scenery_models, GenerateScenery);
