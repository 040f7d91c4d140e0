// The game's folders are layered: a file includes only from its own folder and from the
// folders below it, no two headers include each other in a circle, and neither the game
// nor the engine reaches past the platform layer to the system libraries it wraps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lowest first, as game/CMakeLists.txt lists them.
const std::vector<std::string> kGameLayers = {"shared", "cardesc", "town", "traffic", "car", "missions", "gui", "app"};

// FELMORA_SOURCE_DIR must be defined when this test is compiled; every path below is built from
// it.
fs::path SourceRoot() { return fs::path(FELMORA_SOURCE_DIR); }

// Matches line by line on plain text, taking capture group 1, so at most one include counts per
// line. An include inside a comment or a disabled #if block counts like any other.
std::vector<std::string> IncludesOf(const fs::path& file, const std::regex& pattern) {
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::smatch match;
        if (std::regex_search(line, match, pattern)) found.push_back(match[1]);
    }
    return found;
}

// Recursive and limited to .h and .cpp. recursive_directory_iterator throws if the folder is
// absent, so each folder passed here must exist.
std::vector<fs::path> SourcesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) files.push_back(entry.path());
    }
    return files;
}

// A layer's rank is its position in kGameLayers, where lower means lower. A name not in the list
// gives -1, which both callers treat as a failure.
int LayerIndex(const std::string& layer) {
    for (size_t i = 0; i < kGameLayers.size(); ++i) {
        if (kGameLayers[i] == layer) return static_cast<int>(i);
    }
    return -1;
}

// The first folder of a path under game/ ("town" for game/town/Map.h).
std::string LayerOf(const fs::path& relativeToGame) { return relativeToGame.begin()->string(); }

}  // namespace

TEST(SourceLayersTest, EveryGameFileIncludesOnlyFromItsOwnLayerOrBelow) {
    const fs::path game = SourceRoot() / "game";
    const std::regex gameInclude(R"(#include\s+"game/([^"]+)\")");
    std::vector<std::string> wrong;
    for (const auto& file : SourcesBelow(game)) {
        // The first path component names the layer: game/town/Map.h gives "town". A file lying
        // directly in game/ gives its own file name, which is no layer, so it is reported.
        std::string own = LayerOf(fs::relative(file, game));
        int ownIndex = LayerIndex(own);
        if (ownIndex < 0) {
            wrong.push_back(file.string() + " lies in no known layer");
            continue;
        }
        for (const auto& included : IncludesOf(file, gameInclude)) {
            int includedIndex = LayerIndex(LayerOf(fs::path(included)));
            // For example, a car file (rank 4) may include game/shared/... (rank 0) but not
            // game/gui/... (rank 6). An include into an unknown folder is also reported.
            if (includedIndex < 0 || includedIndex > ownIndex) {
                wrong.push_back(fs::relative(file, game).string() + " includes game/" + included);
            }
        }
    }
    // The lambda is called at once, joining every offending line into one failure message.
    EXPECT_TRUE(wrong.empty()) << [&] {
        std::string all;
        for (const auto& line : wrong) all += line + "\n";
        return all;
    }();
}

TEST(SourceLayersTest, NoHeadersIncludeEachOtherInACircle) {
    const fs::path root = SourceRoot();
    // Only quoted .h includes from the four project folders become edges. Their captured text,
    // such as "game/town/Map.h", has the same form as the root-relative keys built below, so edges
    // connect.
    const std::regex projectInclude(R"(#include\s+"((?:game|engine|platform|launcher)/[^"]+\.h)\")");
    std::map<std::string, std::vector<std::string>> edges;
    for (const char* folder : {"game", "engine", "platform", "launcher"}) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& file : SourcesBelow(root / folder)) {
            if (file.extension() != ".h") continue;
            // Only headers become nodes; a .cpp file is never included, so it cannot close a
            // circle.
            edges[fs::relative(file, root).string()] = IncludesOf(file, projectInclude);
        }
    }
    // Depth-first search; a header met again while still on the path closes a circle.
    std::map<std::string, int> mark; // 1 on the path, 2 done
    std::vector<std::string> circles;
    // operator[] on mark gives 0 for a header not seen yet. On edges it gives an empty list for an
    // included header with no file of its own, so such a header ends the walk.
    std::function<void(const std::string&)> visit = [&](const std::string& header) {
        mark[header] = 1;
        for (const auto& next : edges[header]) {
            // Only the edge that closes a circle is recorded, not the whole chain; a circle may be
            // reported more than once.
            if (mark[next] == 1) circles.push_back(header + " -> " + next);
            else if (mark[next] == 0) visit(next);
        }
        mark[header] = 2;
    };
    for (const auto& [header, unused] : edges) {
        if (mark[header] == 0) visit(header);
    }
    // The streamed message is evaluated only when the expectation fails, so front() is reached
    // only when circles is not empty.
    EXPECT_TRUE(circles.empty()) << circles.front();
}

TEST(SourceLayersTest, GameAndEngineReachTheSystemOnlyThroughThePlatformLayer) {
    const fs::path root = SourceRoot();
    const std::regex systemInclude(
        R"(#include\s+<((?:SDL|SDL2/|gtk/|gdk/|glib|X11/|unistd|dirent|fcntl|spawn|sys/|ft2build|fontconfig/)[^>]*)>)");
    std::vector<std::string> wrong;
    for (const char* folder : {"game", "engine"}) {
        for (const auto& file : SourcesBelow(root / folder)) {
            for (const auto& included : IncludesOf(file, systemInclude)) {
                wrong.push_back(fs::relative(file, root).string() + " includes <" + included + ">");
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong.front();
}
