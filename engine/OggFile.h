// An Ogg Vorbis track held whole in memory and decoded chunk by chunk, rewinding to its
// start at the end when it loops.
#pragma once

#include <AL/al.h>
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdio>

class KOggFile {
public:
    static const int chunkBytes = 65536;

    uint32_t readPos; // the decoder's read position in data
    unsigned char* data;
    uint32_t dataSize;
    OggVorbis_File vf;
    ALenum alFormat;
    int sampleRate;
    unsigned char pcm[chunkBytes]; // one chunk: 16-bit signed little-endian, interleaved
    bool loop;
    bool opened;

    KOggFile();

    // Reads and opens the track; a failure throws a C-string message.
    void Open(const char* path);
    // Decodes the next chunk into pcm; true when pcm holds a chunk to play.
    bool Fill();
    void Close();

private:
    void ReadWholeFile(FILE* file);
    void OpenDecoder();
};

// The decoder's memory callbacks, on the stream that currentOgg points at.
extern KOggFile* currentOgg;
size_t ReadOggMemory(void* destination, size_t size, size_t count, void* dataSource);
int SeekOggMemory(void* dataSource, ogg_int64_t offset, int whence);
int CloseOggMemory(void* dataSource);
long TellOggMemory(void* dataSource);
