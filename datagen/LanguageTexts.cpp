// The help panel and the about page in the game's three languages (kalbos/).
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen/Generator.h"
#include "datagen/TextWriter.h"

namespace {

// Lines past the 17th fall below the help panel's box.
const size_t mostHelpLines = 17;

struct LanguageTexts {
    const char* suffix;
    std::vector<std::string> help;
    std::vector<std::string> about;
};

const std::vector<LanguageTexts>& Texts() {
    static const std::vector<LanguageTexts> texts = {
        {"LT",
         {
             "Valdymas",
             "Rodyklė aukštyn arba W - greitis",
             "Rodyklė žemyn arba S - stabdis",
             "Rodyklės kairėn ir dešinėn arba A ir D - vairas",
             "Tarpas - rankinis stabdis",
             "Ctrl - sankaba",
             "Page Up ir Page Down - pavara aukštyn ir žemyn",
             "Tab - automatinė pavarų dėžė (įjungti ir išjungti)",
             "Enter - užvesti ir užgesinti variklį",
             "Shift - signalas",
             "M (laikyti nuspaustą) - žemėlapis",
             "F1 (laikyti nuspaustą) - ši pagalba",
             "Escape - pauzė",
         },
         {
             "Felmora",
             "Automobilių vairavimo žaidimas nedideliame Baltijos miestelyje vasarą.",
             "Važinėkite gatvėmis tarp eismo ir stovinčių automobilių.",
             "1 misija: pasiekite tikslo zoną, kol nesibaigė 60 sekundžių.",
             "2 misija: laisvas važinėjimas po miestą.",
             "Vairuodami laikykite nuspaudę F1, kad pamatytumėte valdymą.",
             "Ekrano, garso ir kalbos nustatymai keičiami programoje FelmoraSettings.",
         }},
        {"LV",
         {
             "Vadība",
             "Bultiņa uz augšu vai W - gāze",
             "Bultiņa uz leju vai S - bremze",
             "Bultiņas pa kreisi un pa labi vai A un D - stūre",
             "Atstarpe - rokas bremze",
             "Ctrl - sajūgs",
             "Page Up un Page Down - pārnesums uz augšu un uz leju",
             "Tab - automātiskā ātrumkārba (ieslēgt un izslēgt)",
             "Enter - iedarbināt un apturēt dzinēju",
             "Shift - signāls",
             "M (turēt nospiestu) - karte",
             "F1 (turēt nospiestu) - šī palīdzība",
             "Escape - pauze",
         },
         {
             "Felmora",
             "Auto braukšanas spēle nelielā Baltijas pilsētiņā vasarā.",
             "Brauciet pa ielām starp satiksmi un stāvošām automašīnām.",
             "1. misija: sasniedziet mērķa zonu, pirms beidzas 60 sekundes.",
             "2. misija: brīva braukšana pa pilsētu.",
             "Braukšanas laikā turiet nospiestu F1, lai redzētu vadību.",
             "Ekrāna, skaņas un valodas iestatījumi tiek mainīti programmā FelmoraSettings.",
         }},
        {"EN",
         {
             "Controls",
             "Up arrow or W - accelerate",
             "Down arrow or S - brake",
             "Left and right arrows or A and D - steer",
             "Space - handbrake",
             "Ctrl - clutch",
             "Page Up and Page Down - shift up and down",
             "Tab - automatic gearbox on and off",
             "Enter - start and stop the engine",
             "Shift - horn",
             "M (hold) - map",
             "F1 (hold) - this help",
             "Escape - pause",
         },
         {
             "Felmora",
             "A car driving game in a small Baltic town in summer.",
             "Drive through the streets among traffic and parked cars.",
             "Mission 1: reach the target zone before the 60 seconds run out.",
             "Mission 2: free driving around the town.",
             "While driving, hold F1 to see the controls.",
             "Display, sound and language settings are changed in FelmoraSettings.",
         }},
    };
    return texts;
}

void GenerateLanguageTexts(const std::string& datasetDir) {
    const std::string folder = datasetDir + "kalbos/";
    MakeFolder(folder);
    for (const LanguageTexts& language : Texts()) {
        if (language.help.size() > mostHelpLines)
            throw std::runtime_error(std::string("help text too long for its panel: ") + language.suffix);
        WriteCp1257Text(folder + "pagalba_" + language.suffix + ".txt", language.help);
        WriteCp1257Text(folder + "apie_" + language.suffix + ".txt", language.about);
    }
}

} // namespace

REGISTER_GENERATOR(kalbos, GenerateLanguageTexts);
