#include "engine/OggFile.h"

#include <cstdio>
#include <cstring>
#include <new>

KOggFile* currentOgg = nullptr;

namespace {

// A rewind-and-refill is under way: the refill must not rewind again.
bool rewinding = false;

const int littleEndian = 0;
const int wordBytes = 2;
const int signedSamples = 1;

const ov_callbacks memoryCallbacks = {ReadOggMemory, SeekOggMemory, CloseOggMemory, TellOggMemory};

} // namespace

size_t ReadOggMemory(void* destination, size_t size, size_t count, void*) {
    KOggFile* ogg = currentOgg;
    if (!ogg || ogg->readPos >= ogg->dataSize) return 0;
    size_t bytes = size * count;
    const size_t left = ogg->dataSize - ogg->readPos;
    if (bytes > left) bytes = left;
    std::memcpy(destination, ogg->data + ogg->readPos, bytes);
    ogg->readPos += static_cast<uint32_t>(bytes);
    return bytes;
}

// The position stays within the track, so a read can never start past its end.
int SeekOggMemory(void*, ogg_int64_t offset, int whence) {
    KOggFile* ogg = currentOgg;
    if (!ogg) return -1;
    int64_t position = ogg->readPos;
    if (whence == SEEK_SET) position = offset;
    else if (whence == SEEK_CUR) position += offset;
    else if (whence == SEEK_END) position = static_cast<int64_t>(ogg->dataSize) + offset;
    if (position < 0) position = 0;
    if (position > ogg->dataSize) position = ogg->dataSize;
    ogg->readPos = static_cast<uint32_t>(position);
    return static_cast<int>(ogg->readPos);
}

// The memory belongs to the stream until Close.
int CloseOggMemory(void*) {
    return 1;
}

long TellOggMemory(void*) {
    return currentOgg ? static_cast<long>(currentOgg->readPos) : -1;
}

KOggFile::KOggFile()
    : readPos(0), data(nullptr), dataSize(0), vf{}, alFormat(AL_FORMAT_STEREO16), sampleRate(0), pcm{}, loop(false),
      opened(false) {}

void KOggFile::Open(const char* path) {
    if (opened) return;
    FILE* file = std::fopen(path, "rb");
    if (!file) throw "failas neatidarytas";
    try {
        ReadWholeFile(file);
    } catch (...) {
        std::fclose(file);
        throw;
    }
    std::fclose(file);
    OpenDecoder();
    opened = true;
}

// A file that does not fit in memory (or in the 32-bit size) is reported as a failed read.
void KOggFile::ReadWholeFile(FILE* file) {
    if (fseeko(file, 0, SEEK_END) != 0) throw "neteisingas nuskaitymas";
    const off_t size = ftello(file);
    if (size < 0 || static_cast<uint64_t>(size) > UINT32_MAX || fseeko(file, 0, SEEK_SET) != 0)
        throw "neteisingas nuskaitymas";
    dataSize = static_cast<uint32_t>(size);
    data = new (std::nothrow) unsigned char[dataSize > 0 ? dataSize : 1];
    if (!data || std::fread(data, 1, dataSize, file) != dataSize) {
        delete[] data;
        data = nullptr;
        dataSize = 0;
        throw "neteisingas nuskaitymas";
    }
}

void KOggFile::OpenDecoder() {
    readPos = 0;
    currentOgg = this;
    const vorbis_info* info = nullptr;
    if (ov_open_callbacks(data, &vf, nullptr, 0, memoryCallbacks) >= 0) {
        info = ov_info(&vf, -1);
        if (!info) ov_clear(&vf);
    }
    if (!info) {
        delete[] data;
        data = nullptr;
        dataSize = 0;
        throw "ov_open_callbacks";
    }
    alFormat = info->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    sampleRate = static_cast<int>(info->rate);
}

// A damaged stream ends like the track does. At the end of a looping track the partial
// chunk read from its tail is dropped and the chunk starts again with the track's
// beginning; when the track is shorter than a chunk, silence fills the rest.
bool KOggFile::Fill() {
    if (!opened) return false;
    currentOgg = this;
    int filled = 0;
    int bitstream = 0;
    while (filled < chunkBytes) {
        const long got = ov_read(&vf, reinterpret_cast<char*>(pcm) + filled, chunkBytes - filled, littleEndian,
                                 wordBytes, signedSamples, &bitstream);
        if (got <= 0) break;
        filled += static_cast<int>(got);
    }
    if (filled == chunkBytes) return true;
    if (!loop) return false;
    if (rewinding) {
        std::memset(pcm + filled, 0, static_cast<size_t>(chunkBytes - filled));
        return true;
    }
    rewinding = true;
    ov_pcm_seek(&vf, 0);
    Fill();
    rewinding = false;
    return true;
}

void KOggFile::Close() {
    if (!opened) return;
    currentOgg = this;
    ov_clear(&vf);
    delete[] data;
    data = nullptr;
    dataSize = 0;
    readPos = 0;
    opened = false;
}
