// The help panel and the about page in the game's three languages (kalbos/).
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen/Generator.h"
#include "datagen/TextWriter.h"

namespace {

// Lines past the 17th fall below the help panel's box.
const size_t mostHelpLines = 17;

// One language's texts; each string becomes one line of its file.
struct LanguageTexts {
    // Ends both file names, as in pagalba_LT.txt and apie_LT.txt; it points at a string literal,
    // which lasts for the whole run.
    const char* suffix;
    // At most mostHelpLines lines, checked before anything of that language is written; each list
    // here has 13.
    std::vector<std::string> help;
    // Its length is not checked; each list here has 17 lines.
    std::vector<std::string> about;
};

// Built once on the first call and kept for the rest of the run; callers get a reference, not a
// copy.
const std::vector<LanguageTexts>& Texts() {
    // The languages are written in this order, each with its help and its about lines; another
    // language needs only a new entry with its own suffix.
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
             "FELMORA",
             "Automobilių vairavimo žaidimas nedideliame Baltijos miestelyje vasarą.",
             "Važinėkite gatvėmis tarp eismo, sankryžų ir stovinčių automobilių.",
             "--- Misijos ---",
             "1. Skubus siuntinys: pasiekite tikslo vietą, kol nesibaigė 60 sekundžių.",
             "   Tikslas pažymėtas žemėlapyje (laikykite nuspaudę M).",
             "2. Laisvas važiavimas: be laikrodžio ir be tikslo.",
             "   Įveikus pirmąją misiją, atsiveria antroji.",
             "--- Valdymas ---",
             "Rodyklės arba W, A, S, D - vairuoti; tarpas - rankinis stabdis; Enter - variklis.",
             "Laikykite nuspaudę F1, kad pamatytumėte visą valdymą; Escape - pauzė.",
             "--- Nustatymai ---",
             "Ekrano, garso ir kalbos nustatymai keičiami programoje FelmoraSettings.",
             "--- Kūrėjai ---",
             "Sorvik studija: programavimas, miestas, automobiliai, garsai ir muzika.",
             "Versija 1.0",
             "Enter arba Escape - atgal į meniu.",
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
             "FELMORA",
             "Auto braukšanas spēle nelielā Baltijas pilsētiņā vasarā.",
             "Brauciet pa ielām starp satiksmi, krustojumiem un stāvošām automašīnām.",
             "--- Misijas ---",
             "1. Steidzams sūtījums: sasniedziet mērķi, pirms beidzas 60 sekundes.",
             "   Mērķis ir atzīmēts kartē (turiet nospiestu M).",
             "2. Brīva braukšana: bez pulksteņa un bez mērķa.",
             "   Kad pirmā misija izpildīta, atveras otrā.",
             "--- Vadība ---",
             "Bultiņas vai W, A, S, D - stūrēt; atstarpe - rokas bremze; Enter - dzinējs.",
             "Turiet nospiestu F1, lai redzētu visu vadību; Escape - pauze.",
             "--- Iestatījumi ---",
             "Ekrāna, skaņas un valodas iestatījumi tiek mainīti programmā FelmoraSettings.",
             "--- Veidotāji ---",
             "Sorvik studija: programmēšana, pilsēta, automašīnas, skaņas un mūzika.",
             "Versija 1.0",
             "Enter vai Escape - atpakaļ uz izvēlni.",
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
             "FELMORA",
             "A car driving game in a small Baltic town in summer.",
             "Drive the streets among the traffic, the crossings and the parked cars.",
             "--- Missions ---",
             "1. Urgent parcel: reach the target before the 60 seconds run out.",
             "   The target is marked on the map (hold M).",
             "2. Free driving: no clock and no target.",
             "   Winning the first mission opens the second.",
             "--- Controls ---",
             "Arrows or W, A, S, D - drive; Space - handbrake; Enter - engine.",
             "Hold F1 to see all the controls; Escape - pause.",
             "--- Settings ---",
             "Display, sound and language are set in FelmoraSettings.",
             "--- Credits ---",
             "Sorvik studio: programming, the town, the cars, the sounds and the music.",
             "Version 1.0",
             "Enter or Escape - back to the menu.",
         }},
    };
    // The reference stays valid after the return because the vector is static.
    return texts;
}

// Creates the kalbos folder under the dataset folder and writes two files per language into it.
void GenerateLanguageTexts(const std::string& datasetDir) {
    // The folder name is appended directly, so datasetDir must end in '/', which main makes sure
    // of.
    const std::string folder = datasetDir + "kalbos/";
    MakeFolder(folder);
    // Each language is checked and written in turn, so a help list that is too long in a later
    // language throws only after the earlier files are on disk: if LV's list were too long, both
    // LT files would already exist.
    for (const LanguageTexts& language : Texts()) {
        // A longer list would put lines below the panel's box, so this throws with the offending
        // suffix instead of writing them.
        if (language.help.size() > mostHelpLines)
            throw std::runtime_error(std::string("help text too long for its panel: ") + language.suffix);
        // Help and about go to separate files named by the same suffix, for example pagalba_EN.txt
        // and apie_EN.txt.
        WriteCp1257Text(folder + "pagalba_" + language.suffix + ".txt", language.help);
        WriteCp1257Text(folder + "apie_" + language.suffix + ".txt", language.about);
    }
}

} // namespace

// Registers GenerateLanguageTexts with REGISTER_GENERATOR under the name kalbos, while the
// function itself stays inside the anonymous namespace.
REGISTER_GENERATOR(kalbos, GenerateLanguageTexts);
