// The generators keep their texts as UTF-8 in the source.
#pragma once

#include <string>
#include <vector>

// The code points of a UTF-8 text; throws std::runtime_error on a malformed one.
std::vector<unsigned> DecodeUtf8(const std::string& text);
