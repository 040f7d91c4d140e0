// The game's two boxes and the platform box beneath them, with a recorder in place of
// the modal SDL box.
#include <gtest/gtest.h>

#include <iconv.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Boxes.h"
#include "platform/boxes.h"

namespace {

// One call of the recorder, including whatever stdout's captured file held at that moment. That
// snapshot shows whether stdout was flushed before the box.
struct RecordedBox {
    std::string text;
    std::string caption;
    UINT type;
    std::string stdoutSoFar;
};

// State shared by the recorder and the fixture, reset in SetUp and TearDown.
std::vector<RecordedBox> recorded;
// A capture path left set after its file is unlinked would make later recordings read nothing.
std::string stdoutCapturePath; // when set, the recorder notes what reached stdout's file
int recorderAnswer = IDOK;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

// Records the box and returns recorderAnswer as the button the box answered with.
int RecordBox(const char* text, const char* caption, UINT type) {
    const std::string written = stdoutCapturePath.empty() ? "" : ReadFile(stdoutCapturePath);
    recorded.push_back({text, caption, type, written});
    return recorderAnswer;
}

// Points one standard stream's descriptor at a temporary file until Release.
class StreamCapture {
public:
    // The stream is flushed before dup2, so earlier buffered output goes to the real stream. dup
    // keeps the original descriptor for Release. The temporary descriptor can be closed because
    // dup2 leaves the stream's descriptor pointing at the file.
    StreamCapture(FILE* stream) : stream(stream) {
        char name[] = "/tmp/felmora_capture_XXXXXX";
        const int file = mkstemp(name);
        path = name;
        std::fflush(stream);
        saved = dup(fileno(stream));
        dup2(file, fileno(stream));
        close(file);
    }
    // Flushes first so buffered output reaches the file, then restores the saved descriptor and
    // deletes the file. Nothing else restores the stream, so every capture needs exactly one
    // Release.
    std::string Release() {
        std::fflush(stream);
        dup2(saved, fileno(stream));
        close(saved);
        const std::string content = ReadFile(path);
        unlink(path.c_str());
        return content;
    }
    // Public so a test can hand it to the recorder while the capture is still running.
    std::string path;

private:
    FILE* stream;
    int saved;
};

class BoxesTest : public ::testing::Test {
protected:
    void SetUp() override {
        recorded.clear();
        recorderAnswer = IDOK;
        SetMessageBoxRecorder(RecordBox);
    }
    // Removing the recorder lets tests outside this fixture reach the platform box itself.
    void TearDown() override {
        SetMessageBoxRecorder(nullptr);
        stdoutCapturePath.clear();
    }
};

// 259 characters is the length the warning cuts to. An error of exactly that length must arrive
// whole.
TEST_F(BoxesTest, ErrorShowsTextOf259CharactersWholeWithErrorCaptionAndIcon) {
    const std::string text(259, 'a');
    ShowError("%s", text.c_str());
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].text, text);
    EXPECT_EQ(recorded[0].caption, "Klaida");
    EXPECT_EQ(recorded[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
}

TEST_F(BoxesTest, WarningCutsLongTextTo259CharactersWithWarningCaptionAndIcon) {
    std::string text;
    // Cycling letters make the cut point visible in the comparison.
    for (int i = 0; i < 300; ++i)
        text += static_cast<char>('a' + i % 26);
    ShowWarning("%s", text.c_str());
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].text, text.substr(0, 259));
    EXPECT_EQ(recorded[0].caption, "Ispejimas");
    EXPECT_EQ(recorded[0].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
}

TEST_F(BoxesTest, FormatsFieldsAsPrintfDoes) {
    ShowError("Nerasta tekstura \"%s\" %d %i", "a.tga", -3, 42);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].text, "Nerasta tekstura \"a.tga\" -3 42");
}

// Neither function records a box for a null format.
TEST_F(BoxesTest, NullFormatShowsNothing) {
    const char* none = nullptr;
    ShowError(none);
    ShowWarning(none);
    EXPECT_TRUE(recorded.empty());
}

// The printed text has no newline and stdout points at a file, so it stays buffered. The recorder
// sees it in the file only if MessageBoxA flushes stdout before calling the recorder. stderr must
// get the caption, a colon, the text and a newline.
TEST_F(BoxesTest, FlushesStdoutFirstWritesStderrAndAnswersWithTheRecorder) {
    recorderAnswer = 7;
    StreamCapture out(stdout);
    StreamCapture err(stderr);
    // Set before the call so the recorder takes its snapshot during the box.
    stdoutCapturePath = out.path;
    std::printf("trace before the box..."); // no line break: still in stdout's buffer
    const int answer = MessageBoxA(nullptr, "Nerastas failas", "KLAIDA", MB_OK | MB_ICONERROR);
    const std::string errText = err.Release();
    out.Release();
    EXPECT_EQ(answer, 7);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].stdoutSoFar, "trace before the box...");
    EXPECT_EQ(errText, "KLAIDA: Nerastas failas\n");
}

// Without a display the SDL box fails at once: the box must still return, with OK.
TEST(MessageBoxWithoutDisplay, ReturnsOkAfterWritingStderr) {
    // The recorder is cleared and both display variables are removed, so the real platform box
    // runs and finds no display. Only variables that were set are put back afterwards.
    SetMessageBoxRecorder(nullptr);
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string savedDisplay = display ? display : "";
    const std::string savedWayland = wayland ? wayland : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    StreamCapture err(stderr);
    const int answer = MessageBoxA(nullptr, "tekstas", "Ispejimas", MB_OK | MB_ICONWARNING);
    const std::string errText = err.Release();
    if (display)
        setenv("DISPLAY", savedDisplay.c_str(), 1);
    if (wayland)
        setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
    EXPECT_EQ(answer, IDOK);
    // The line only has to appear somewhere in stderr.
    EXPECT_NE(errText.find("Ispejimas: tekstas\n"), std::string::npos);
}

TEST(Cp1257, MapsBalticLettersAndLeavesUnassignedBytesAtZero) {
    struct Case {
        unsigned char byte;
        unsigned codePoint;
    };
    // Each case pairs a byte with its expected code point, and 0 marks an unassigned byte.
    const Case cases[] = {
        {'A', 'A'},    {0x7F, 0x7F},   {0x80, 0x20AC}, {0x81, 0},      {0x83, 0},      {0x98, 0},
        {0xA1, 0},     {0xA5, 0},      {0xE0, 0x0105}, {0xC0, 0x0104}, {0xE8, 0x010D}, {0xC8, 0x010C},
        {0xE6, 0x0119}, {0xC6, 0x0118}, {0xEB, 0x0117}, {0xCB, 0x0116}, {0xE1, 0x012F}, {0xC1, 0x012E},
        {0xF0, 0x0161}, {0xD0, 0x0160}, {0xF8, 0x0173}, {0xD8, 0x0172}, {0xFB, 0x016B}, {0xDB, 0x016A},
        {0xFE, 0x017E}, {0xDE, 0x017D}, {0xE2, 0x0101}, {0xC2, 0x0100}, {0xE7, 0x0113}, {0xC7, 0x0112},
        {0xEC, 0x0123}, {0xCC, 0x0122}, {0xEE, 0x012B}, {0xCE, 0x012A}, {0xED, 0x0137}, {0xCD, 0x0136},
        {0xEF, 0x013C}, {0xCF, 0x013B}, {0xF2, 0x0146}, {0xD2, 0x0145}, {0xF4, 0x014D}, {0xD4, 0x014C},
        {0xBA, 0x0157}, {0xAA, 0x0156}, {0xFF, 0x02D9}, {0xA8, 0x00D8}, {0xB8, 0x00F8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cp1257ToUnicode(c.byte), c.codePoint) << "byte 0x" << std::hex << int(c.byte);
}

// The C library's own CP1257 table as an independent check of every upper byte.
TEST(Cp1257, AgreesWithTheCLibraryForEveryUpperByte) {
    // UCS-4LE gives four little-endian bytes per character. The test is skipped where the C
    // library lacks the converter.
    iconv_t converter = iconv_open("UCS-4LE", "CP1257");
    if (converter == reinterpret_cast<iconv_t>(-1))
        GTEST_SKIP() << "the C library has no CP1257 converter";
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        char in[1] = {static_cast<char>(byte)};
        unsigned char out[4] = {0, 0, 0, 0};
        char* inPointer = in;
        char* outPointer = reinterpret_cast<char*>(out);
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        // iconv returns (size_t)-1 for a byte it cannot convert, and the expected code point is
        // then 0.
        const bool assigned = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) != static_cast<size_t>(-1);
        // Resets the converter after every byte, including after a failed conversion.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        // out[3] is widened to unsigned before the 24-bit shift so the top byte cannot land in
        // int's sign bit.
        const unsigned expected = assigned ? (out[0] | out[1] << 8 | out[2] << 16 | unsigned(out[3]) << 24) : 0;
        EXPECT_EQ(Cp1257ToUnicode(static_cast<unsigned char>(byte)), expected) << "byte 0x" << std::hex << byte;
    }
    iconv_close(converter);
}

TEST(Cp1257, ConvertsTextToUtf8ShowingUnassignedBytesAsQuestionMarks) {
    char out[64];
    // Byte 0x81 is unassigned, so it comes out as '?'.
    Cp1257ToUtf8("\xC6\xEB \xC0\xE8\xFE \x81!", out, sizeof out);
    EXPECT_STREQ(out, "\u0118\u0117 \u0104\u010D\u017E ?!");
    Cp1257ToUtf8("\x80", out, sizeof out);
    EXPECT_STREQ(out, "\u20AC");
}

TEST(Cp1257, NeverCutsACharacterWhenTheBufferIsShort) {
    char out[5] = {'x', 'x', 'x', 'x', 'x'};
    // 'a' and the 2-byte letter take 3 of the 5 bytes. The 3-byte euro sign plus the NUL would
    // need 7, so output stops after 3 bytes and the NUL.
    Cp1257ToUtf8("a\xE0\x80", out, 5); // 1 + 2 + 3 bytes: the euro sign does not fit
    EXPECT_STREQ(out, "a\u0105");
    char tiny[1] = {'x'};
    // A one-byte buffer has room only for the NUL.
    Cp1257ToUtf8("abc", tiny, 1);
    EXPECT_EQ(tiny[0], '\0');
}

// A character that exactly fills the room before the terminating NUL is kept.
TEST(Cp1257, KeepsACharacterThatExactlyFillsTheBuffer) {
    char out[4] = {'x', 'x', 'x', 'x'};
    // 1 + 2 bytes plus the NUL is exactly 4, and so are the euro sign's 3 bytes plus the NUL in
    // the next call.
    Cp1257ToUtf8("a\xE0\x80", out, 4); // 1 + 2 bytes and the NUL fill it
    EXPECT_STREQ(out, "a\u0105");
    Cp1257ToUtf8("\x80", out, 4); // the euro sign's 3 bytes and the NUL
    EXPECT_STREQ(out, "\u20AC");
}

} // namespace
