#include "engine/WaveFile.h"

#include <cstring>
#include <new>

namespace {

const uint32_t formatBytes = 16;
const uint64_t chunkHeaderBytes = 8;
const uint64_t firstChunkOffset = 12; // behind "RIFF", its size and "WAVE"
const int envelopeRate = 60;          // envelope values per second

uint16_t ReadU16(const unsigned char* bytes) {
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

uint32_t ReadU32(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

ALenum ChooseFormat(uint16_t channels, uint16_t bits) {
    if (channels == 1) return bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    if (channels == 2 && bits == 8) return AL_FORMAT_STEREO8;
    if (channels == 2 && bits == 16) return AL_FORMAT_STEREO16;
    return AL_FORMAT_MONO16;
}

uint64_t MeasureFile(FILE* file) {
    if (fseeko(file, 0, SEEK_END) != 0) return 0;
    const off_t size = ftello(file);
    return size > 0 ? static_cast<uint64_t>(size) : 0;
}

bool SeekTo(FILE* file, uint64_t position) {
    return fseeko(file, static_cast<off_t>(position), SEEK_SET) == 0;
}

} // namespace

KWaveFile::KWaveFile()
    : file(nullptr), haveFmt(false), haveData(false), haveEnvelope(false), chunkId{}, chunkSize(0), formatTag(0),
      channels(0), blockAlign(0), bitsPerSample(0), sampleRate(0), avgBytesPerSec(0), alFormat(AL_FORMAT_MONO16),
      duration(1.0f), samples(nullptr), dataBytes(0), envelope(nullptr), envelopeCount(0) {}

void KWaveFile::Load(const char* path) {
    file = std::fopen(path, "rb");
    if (!file) throw "failas nerastas";
    const uint64_t fileSize = MeasureFile(file);
    try {
        ScanChunks(fileSize);
    } catch (...) {
        std::fclose(file);
        file = nullptr;
        throw;
    }
    std::fclose(file);
    file = nullptr;
    if (!haveFmt) throw "nerastas 'fmt ' blokas";
    if (!haveData) throw "nerastas 'data' blokas";
}

// Positions are 64-bit so that a huge chunk size cannot wrap past the scan limit.
void KWaveFile::ScanChunks(uint64_t fileSize) {
    uint64_t position = firstChunkOffset;
    while (position <= scanLimit && position + chunkHeaderBytes <= fileSize && !(haveFmt && haveData)) {
        unsigned char header[chunkHeaderBytes];
        if (!SeekTo(file, position) || std::fread(header, 1, sizeof header, file) != sizeof header) return;
        std::memcpy(chunkId, header, 4);
        chunkId[4] = '\0';
        chunkSize = ReadU32(header + 4);
        const uint64_t bodyStart = position + chunkHeaderBytes;
        uint64_t bodyBytes = chunkSize;
        if (std::strcmp(chunkId, "fmt ") == 0) {
            ReadFormat();
            // A short format chunk still gave its 16 bytes; the scan goes on behind them.
            if (bodyBytes < formatBytes) bodyBytes = formatBytes;
        } else if (std::strcmp(chunkId, "data") == 0 && haveFmt) {
            ReadData(bodyStart, fileSize);
        }
        position = bodyStart + bodyBytes;
    }
}

void KWaveFile::ReadFormat() {
    unsigned char body[formatBytes];
    if (std::fread(body, 1, sizeof body, file) != sizeof body) return;
    formatTag = ReadU16(body);
    channels = ReadU16(body + 2);
    sampleRate = ReadU32(body + 4);
    avgBytesPerSec = ReadU32(body + 8);
    blockAlign = ReadU16(body + 12);
    bitsPerSample = ReadU16(body + 14);
    // The duration divides by the byte rate: without one the sound has no length.
    if (avgBytesPerSec == 0) throw "'fmt ' bloke baitu per sekunde skaicius lygus 0";
    alFormat = ChooseFormat(channels, bitsPerSample);
    haveFmt = true;
}

// A size beyond the end of the file is a damaged file, refused before anything is
// allocated for it.
void KWaveFile::ReadData(uint64_t bodyStart, uint64_t fileSize) {
    if (bodyStart + chunkSize > fileSize) throw "'data' blokas ilgesnis uz faila";
    samples = new (std::nothrow) unsigned char[chunkSize > 0 ? chunkSize : 1];
    if (!samples) throw "neuztenka atminties";
    if (std::fread(samples, 1, chunkSize, file) != chunkSize) throw "neteisingas nuskaitymas";
    dataBytes = chunkSize;
    duration = static_cast<float>(static_cast<double>(dataBytes) / avgBytesPerSec);
    haveData = true;
}

void KWaveFile::Free() {
    delete[] samples;
    samples = nullptr;
    delete[] envelope;
    envelope = nullptr;
    haveFmt = haveData = haveEnvelope = false;
    chunkSize = 0;
    dataBytes = 0;
    envelopeCount = 0;
}

// Windows of sampleRate / 60 samples; the data is read as 16-bit samples whatever its
// depth, so the windows stop at the end of the data rather than read past it.
void KWaveFile::ComputeEnvelope() {
    if (!haveFmt || !haveData || channels == 0 || sampleRate < envelopeRate) return;
    const uint32_t window = sampleRate / envelopeRate;
    const uint32_t available = dataBytes / 2 / window;
    // Compared before the conversion: a byte rate far below the data's gives a
    // duration whose window count does not fit the count's type.
    const double windows = static_cast<double>(duration) * envelopeRate;
    const uint32_t wanted = windows < available ? static_cast<uint32_t>(windows) : available;
    delete[] envelope;
    envelope = new (std::nothrow) int32_t[wanted > 0 ? wanted : 1];
    if (!envelope) return;
    for (uint32_t i = 0; i < wanted; ++i) {
        int64_t sum = 0;
        for (uint32_t j = 0; j < window; ++j) {
            const int16_t sample = static_cast<int16_t>(ReadU16(samples + 2 * (static_cast<size_t>(i) * window + j)));
            sum += sample < 0 ? -sample : sample;
        }
        envelope[i] = static_cast<int32_t>(sum * envelopeRate / sampleRate / channels);
    }
    envelopeCount = static_cast<int>(wanted);
    haveEnvelope = true;
}

void KWaveFile::WriteEnvelope(const char* path) const {
    if (!haveEnvelope) return;
    FILE* out = std::fopen(path, "wb");
    if (!out) return;
    const int32_t head[2] = {envelopeCount, envelopeRate};
    std::fwrite(head, sizeof head[0], 2, out);
    std::fwrite(envelope, sizeof envelope[0], static_cast<size_t>(envelopeCount), out);
    std::fclose(out);
}
