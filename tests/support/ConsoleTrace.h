// The game's console trace as the end-to-end tests expect it: the loading steps, the
// shutdown steps, and a check that pieces come in order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Each piece in turn, every one after the one before.
inline void ExpectInOrder(const std::string& text, const std::vector<std::string>& pieces) {
    size_t at = 0;
    for (const std::string& piece : pieces) {
        const size_t found = text.find(piece, at);
        ASSERT_NE(found, std::string::npos) << "missing \"" << piece << "\" after offset " << at << " in:\n" << text;
        at = found + piece.size();
    }
}

// From the font on, after the settings reader's line; sound off.
inline const std::vector<std::string>& LoadingSteps() {
    static const std::vector<std::string> steps = {
        "\nUzkraunamas tekstas...", " OK", "\nUzkraunamos teksturos...", " OK", "\nUzkraunamai particlai...", " OK",
        "\nUzkraunami objektai...", " OK", "\nUzkraunami automobiliu duomenys...", " OK",
        "\nUzkraunamas zemelapis...", " OK", "\nUzkraunami GUI objektai...", " OK", "\nSukuriamos misijos...", " OK",
        "\nKuriami AI automobiliai...", " OK", "\n\nPaleidziamas zaidimas...",
    };
    return steps;
}

inline const std::vector<std::string>& ShutdownSteps() {
    static const std::vector<std::string> steps = {
        "\n\nNaikinamas zaidimas", "\n  GUI... OK", "\n  AI automobiliai... OK", "\n  Zemelapis... OK",
        "\n  Automobiliu duomenys... OK", "\n  Zaidejas... OK", "\n  Objektai... OK", "\n  Muzika... OK",
        "\n  Garsai... OK", "\n  Particlai... OK", "\n  Tekstas... OK", "\n  Teksturos... OK",
    };
    return steps;
}

inline bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The whole trace of a run that ended normally: the settings line, the loading, the
// shutdown and the final "OK", and nothing on standard error (where boxes go).
inline void ExpectCleanTrace(const std::string& out, const std::string& err, const std::string& settingsLine) {
    std::vector<std::string> loading = {settingsLine};
    loading.insert(loading.end(), LoadingSteps().begin(), LoadingSteps().end());
    ExpectInOrder(out, loading);
    ExpectInOrder(out, ShutdownSteps());
    EXPECT_TRUE(EndsWith(out, "\n  Teksturos... OK\nOK")) << out;
    EXPECT_EQ(err, "") << "a box was shown";
}
