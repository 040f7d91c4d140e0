// The car descriptions of auto/: "BMW_M3" is the player's car, every other one drives
// in the traffic or stands parked. Physics needs revs above 6 thousand (the automatic
// gearbox shifts up only beyond that), 2 to 6 forward gears and rising gear speeds.
#include <cstdio>
#include <string>
#include <vector>

#include "datagen/Generator.h"
#include "datagen/TextWriter.h"

namespace {

// One car's description file: what it is built from and the numbers its physics reads.
struct CarDescription {
    const char* name;
    const char* body;
    const char* wheel;
    const char* paint;
    float massKg, powerKw, zeroToHundredS, topSpeedKmh, maxRevsThousands;
    // The line count of forward gears is size minus one, so BMW_M3's seven entries are written as
    // 6 gears.
    std::vector<int> gearSpeedsKmh; // reverse first, then gears 1 .. n
};

// The body, wheel and paint names refer to files that GenerateCars in CarModels.cpp writes under
// auto_modeliai/ and teksturos/.
const CarDescription cars[] = {
    {"BMW_M3", "bmw_m3.3DO", "ratas_lengvas.3DO", "bmw_m3_melynas.tga", 1460, 252, 5.2f, 250, 7.9f, {25, 55, 90, 125, 160, 200, 250}},
    {"Sedanas_pilkas", "bmw_m3.3DO", "ratas_lengvas.3DO", "bmw_m3_pilkas.tga", 1400, 110, 8.5f, 200, 6.8f, {20, 45, 80, 120, 160, 200}},
    {"Hecbekas_raudonas", "hecbekas.3DO", "ratas_plieninis.3DO", "hecbekas_raudonas.tga", 1050, 55, 11.5f, 170, 6.5f, {18, 40, 70, 105, 140, 170}},
    {"Sedanas_juodas", "bmw_m3.3DO", "ratas_lengvas.3DO", "bmw_m3_juodas.tga", 1430, 125, 8.0f, 210, 6.8f, {20, 45, 80, 120, 160, 210}},
    {"Hecbekas_melsvas", "hecbekas.3DO", "ratas_plieninis.3DO", "hecbekas_melsvas.tga", 1030, 55, 11.8f, 170, 6.5f, {18, 40, 70, 105, 140, 170}},
    {"Hecbekas_geltonas", "hecbekas.3DO", "ratas_plieninis.3DO", "hecbekas_geltonas.tga", 1020, 50, 12.5f, 165, 6.5f, {18, 40, 70, 100, 135, 165}},
    {"Universalas_zalias", "universalas.3DO", "ratas_plieninis.3DO", "universalas_zalias.tga", 1450, 85, 10.0f, 185, 6.4f, {20, 45, 80, 115, 150, 185}},
    {"Universalas_sidabrinis", "universalas.3DO", "ratas_plieninis.3DO", "universalas_sidabrinis.tga", 1480, 96, 9.5f, 190, 6.4f, {20, 45, 80, 120, 155, 190}},
    {"Furgonas_baltas", "furgonas.3DO", "ratas_furgono.3DO", "furgonas_baltas.tga", 1900, 75, 15.0f, 150, 6.2f, {18, 35, 65, 95, 125, 150}},
};

// %g drops trailing zeros and keeps six significant digits, so 5.2f prints "5.2" and 1460 prints
// "1460".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::vector<std::string> DescriptionLines(const CarDescription& car) {
    // The line order is fixed: name, body model, wheel model, paint, then the same shadow picture
    // for every car, followed by the numbered values each tagged with its unit.
    std::vector<std::string> lines = {car.name, car.body, car.wheel, car.paint, "seselis.tga"};
    lines.push_back(Number(car.massKg) + " mase, kg");
    lines.push_back(Number(car.powerKw) + " galia, kW");
    lines.push_back(Number(car.zeroToHundredS) + " iki 100 km/h, s");
    lines.push_back(Number(car.topSpeedKmh) + " didziausias greitis, km/h");
    lines.push_back(Number(car.maxRevsThousands) + " didziausi apsukos, tukst./min");
    lines.push_back(std::to_string(car.gearSpeedsKmh.size() - 1) + " pavaru skaicius");
    std::string speeds;
    // Speeds are joined by single spaces with none in front: {25, 55, 90} becomes "25 55 90",
    // reverse first.
    for (size_t i = 0; i < car.gearSpeedsKmh.size(); ++i) speeds += (i ? " " : "") + std::to_string(car.gearSpeedsKmh[i]);
    lines.push_back(speeds);
    return lines;
}

void GenerateCarDescriptions(const std::string& datasetDir) {
    const std::string dir = datasetDir + "auto/";
    // The folder must exist before any text file is written into it.
    MakeFolder(dir);
    // Writes one file per entry of cars, named after the car, so a duplicate name would overwrite
    // the earlier file.
    for (const CarDescription& car : cars) WriteCp1257Text(dir + car.name + ".txt", DescriptionLines(car));
}

} // namespace

REGISTER_GENERATOR(car_descriptions, GenerateCarDescriptions);
