/*
 * Decodes UTF-8 one code point at a time, throwing on a bad lead byte or a missing continuation
 * byte.
 */
#include "datagen/Utf8.h"

#include <stdexcept>

namespace {

// The code point starting at text[i]; i moves past it.
unsigned DecodeOne(const std::string& text, size_t& i) {
    const unsigned char lead = static_cast<unsigned char>(text[i++]);
    // The lead byte's high bits count the continuation bytes: 0xxxxxxx none, 110xxxxx one,
    // 1110xxxx two, 11110xxx three; anything else throws.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) throw std::runtime_error("invalid UTF-8 in: " + text);
    // For example, C3 A9 gives C3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9.
    unsigned codePoint = extra == 0 ? lead : lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) >> 6) != 0x2)
            throw std::runtime_error("invalid UTF-8 in: " + text);
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return codePoint;
}

} // namespace

std::vector<unsigned> DecodeUtf8(const std::string& text) {
    std::vector<unsigned> codes;
    for (size_t i = 0; i < text.size();) codes.push_back(DecodeOne(text, i));
    return codes;
}
