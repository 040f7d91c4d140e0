// The line and number reader under the car descriptions, the text blocks and the
// settings: the input's first byte chooses the order of reads, the rest is the file.
#include "engine/TextFileReader.h"
#include "fuzz/FuzzSupport.h"

namespace {

// One read of the reader's kinds, chosen by two bits of the script.
void ReadOnce(KTextFileReader& reader, unsigned kind) {
    char line[256];
    float real = 0.0f;
    int whole = 0;
    switch (kind & 3) {
    case 0:
        reader.GetLine(line, sizeof line);
        if (reader.AtLineEnd()) reader.SkipChar();
        break;
    case 1: reader.ReadFloat(real); break;
    case 2: reader.ReadInt(whole); break;
    default: reader.SkipRestOfLine(); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const unsigned script = data[0];
    const std::string path = WriteFuzzInput("tekstas.txt", data + 1, size - 1);
    KTextFileReader reader;
    reader.Open(path.c_str());
    // Every read either consumes a character or fails the reader for good.
    for (unsigned step = 0; reader.Good() && step <= size; ++step) ReadOnce(reader, script >> (2 * (step % 4)));
    return 0;
}
