// RIFF WAVE reader for the sound effects: finds the format and data chunks within the
// first 1024 bytes and holds the samples until the sound system has uploaded them.
#pragma once

#include <AL/al.h>

#include <cstdint>
#include <cstdio>

class KWaveFile {
public:
    // Chunk headers are looked for only this far into the file.
    static const int scanLimit = 1024;

    FILE* file; // open only during Load
    bool haveFmt;
    bool haveData;
    bool haveEnvelope;
    char chunkId[5];
    uint32_t chunkSize;
    uint16_t formatTag; // read, not tested: every file is taken as PCM
    uint16_t channels;
    uint16_t blockAlign;
    uint16_t bitsPerSample;
    uint32_t sampleRate;
    uint32_t avgBytesPerSec;
    ALenum alFormat;
    float duration; // seconds of the data chunk
    unsigned char* samples;
    uint32_t dataBytes;
    int32_t* envelope;
    int envelopeCount;

    KWaveFile();

    // Fills the record from one file; a failure throws a C-string message.
    void Load(const char* path);
    void Free();
    // Sixty amplitude values a second of the 16-bit data, and their file.
    void ComputeEnvelope();
    void WriteEnvelope(const char* path) const;

private:
    void ScanChunks(uint64_t fileSize);
    void ReadFormat();
    void ReadData(uint64_t bodyStart, uint64_t fileSize);
};
