// Modal message boxes on SDL2, and the code page 1257 conversion their texts need.
#include <SDL.h>

#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/boxes.h"

namespace {

// Code points of the bytes 0x80..0xFF; 0 marks the bytes the code page leaves unassigned.
const unsigned short upperHalf[128] = {
    // 0x80
    0x20AC, 0, 0x201A, 0, 0x201E, 0x2026, 0x2020, 0x2021,
    0, 0x2030, 0, 0x2039, 0, 0x00A8, 0x02C7, 0x00B8,
    // 0x90
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0, 0x2122, 0, 0x203A, 0, 0x00AF, 0x02DB, 0,
    // 0xA0
    0x00A0, 0, 0x00A2, 0x00A3, 0x00A4, 0, 0x00A6, 0x00A7,
    0x00D8, 0x00A9, 0x0156, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00C6,
    // 0xB0
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00F8, 0x00B9, 0x0157, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00E6,
    // 0xC0
    0x0104, 0x012E, 0x0100, 0x0106, 0x00C4, 0x00C5, 0x0118, 0x0112,
    0x010C, 0x00C9, 0x0179, 0x0116, 0x0122, 0x0136, 0x012A, 0x013B,
    // 0xD0
    0x0160, 0x0143, 0x0145, 0x00D3, 0x014C, 0x00D5, 0x00D6, 0x00D7,
    0x0172, 0x0141, 0x015A, 0x016A, 0x00DC, 0x017B, 0x017D, 0x00DF,
    // 0xE0
    0x0105, 0x012F, 0x0101, 0x0107, 0x00E4, 0x00E5, 0x0119, 0x0113,
    0x010D, 0x00E9, 0x017A, 0x0117, 0x0123, 0x0137, 0x012B, 0x013C,
    // 0xF0
    0x0161, 0x0144, 0x0146, 0x00F3, 0x014D, 0x00F5, 0x00F6, 0x00F7,
    0x0173, 0x0142, 0x015B, 0x016B, 0x00FC, 0x017C, 0x017E, 0x02D9,
};

// Every code point of the code page lies below 0x10000, so three bytes suffice.
std::string EncodeUtf8(unsigned codePoint) {
    std::string bytes;
    if (codePoint < 0x80) {
        bytes += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        bytes += static_cast<char>(0xC0 | (codePoint >> 6));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        bytes += static_cast<char>(0xE0 | (codePoint >> 12));
        bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return bytes;
}

} // namespace

unsigned Cp1257ToUnicode(unsigned char byte) {
    if (byte < 0x80)
        return byte;
    return upperHalf[byte - 0x80];
}

// Unassigned bytes show as '?'; the output never ends inside a character.
void Cp1257ToUtf8(const char* text, char* out, int outSize) {
    if (!out || outSize <= 0)
        return;
    size_t used = 0;
    const size_t room = static_cast<size_t>(outSize) - 1;
    for (const char* p = text ? text : ""; *p; ++p) {
        const unsigned codePoint = Cp1257ToUnicode(static_cast<unsigned char>(*p));
        const std::string bytes = EncodeUtf8(codePoint ? codePoint : '?');
        if (used + bytes.size() > room)
            break;
        bytes.copy(out + used, bytes.size());
        used += bytes.size();
    }
    out[used] = '\0';
}

namespace {

MessageBoxRecorder activeRecorder = nullptr;
MessageBoxPresenter activePresenter = nullptr;

Uint32 SdlBoxFlags(UINT type) {
    switch (type & 0xF0) {
    case MB_ICONERROR:
        return SDL_MESSAGEBOX_ERROR;
    case MB_ICONWARNING: // also MB_ICONEXCLAMATION
        return SDL_MESSAGEBOX_WARNING;
    default:
        return SDL_MESSAGEBOX_INFORMATION;
    }
}

std::string ToUtf8(const char* text) {
    std::string utf8(3 * std::char_traits<char>::length(text) + 1, '\0');
    Cp1257ToUtf8(text, &utf8[0], static_cast<int>(utf8.size()));
    utf8.resize(std::char_traits<char>::length(utf8.c_str()));
    return utf8;
}

} // namespace

MessageBoxRecorder GetMessageBoxRecorder() { return activeRecorder; }

void SetMessageBoxRecorder(MessageBoxRecorder recorder) {
    activeRecorder = recorder;
}

void SetMessageBoxPresenter(MessageBoxPresenter presenter) {
    activePresenter = presenter;
}

// The owner window is not used: SDL's simple box needs none to be modal for the game.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    const char* shownText = text ? text : "";
    const char* shownCaption = caption ? caption : "";
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", shownCaption, shownText);
    if (activeRecorder)
        return activeRecorder(shownText, shownCaption, type);
    const std::string utf8Text = ToUtf8(shownText);
    const std::string utf8Caption = ToUtf8(shownCaption);
    if (activePresenter)
        return activePresenter(utf8Text.c_str(), utf8Caption.c_str(), type);
    // Without a display the call fails at once; standard error already holds the text.
    SDL_ShowSimpleMessageBox(SdlBoxFlags(type), utf8Caption.c_str(), utf8Text.c_str(), nullptr);
    return IDOK;
}
