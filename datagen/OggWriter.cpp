/*
 * Encodes interleaved float samples into an Ogg Vorbis file using libvorbisenc's VBR mode.
 * WriteOggVorbis opens the file and feeds an OggEncoder slices of at most framesPerBlock frames.
 * It then makes one empty call, which ends the stream. The encoder writes the three header packets
 * when it is constructed. It copies each slice into libvorbis's per-channel buffers and pulls
 * finished blocks through analysis and the bitrate manager into the Ogg stream, writing pages as
 * libogg releases them. On any failure the file is closed and the error rethrown.
 */
#include "datagen/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

// Frames handed to the encoder per call, which bounds each analysis buffer request; 10000 frames
// go in as 4096, 4096 and 1808.
const int framesPerBlock = 4096;

class OggEncoder {
public:
    // If the format is refused, only info has been initialised, so only info is cleared before
    // throwing; the other structures are set up after this check.
    OggEncoder(FILE* out, int channels, int sampleRate, float quality) : out(out), channels(channels) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, sampleRate, quality) != 0) {
            vorbis_info_clear(&info);
            throw std::runtime_error("libvorbisenc refused the format");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        // Serial number 1 for the single logical stream this writer produces.
        ogg_stream_init(&stream, 1);
        // The header packets must precede every audio packet, so they are written before any
        // Encode call can run.
        WriteHeaders();
    }

    // Teardown in the reverse order of setup.
    ~OggEncoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    // A count of 0 marks the end of the stream.
    void Encode(const float* samples, int frames) {
        // Splits interleaved input into channel planes: frame i of channel c is samples[i *
        // channels + c], so with 2 channels samples[5] lands in buffer[1][2].
        if (frames > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, frames);
            for (int i = 0; i < frames; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = samples[i * channels + c];
        }
        // With frames 0 this tells libvorbis the input has ended, so its last blocks come out and
        // DrainBlocks flushes the final partial page.
        vorbis_analysis_wrote(&dsp, frames);
        DrainBlocks(frames == 0);
    }

private:
    void WriteHeaders() {
        ogg_packet id, commentPacket, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &id, &commentPacket, &codebooks);
        ogg_stream_packetin(&stream, &id);
        ogg_stream_packetin(&stream, &commentPacket);
        ogg_stream_packetin(&stream, &codebooks);
        ogg_page page;
        // Flushing forces the headers onto pages of their own, so the first audio packet begins a
        // fresh page.
        while (ogg_stream_flush(&stream, &page))
            WritePage(page);
    }

    // Pages are cut where libogg chooses; the last one is flushed at the end.
    void DrainBlocks(bool last) {
        // Each ready block is analysed and handed to the bitrate manager, and every packet it
        // releases enters the stream. pageout yields only full pages, so leftover data waits for
        // later calls until `last` lets flush empty it.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream, &page))
                    WritePage(page);
            }
        }
        ogg_page page;
        while (last && ogg_stream_flush(&stream, &page))
            WritePage(page);
    }

    void WritePage(const ogg_page& page) {
        // Header and body are written separately; a short write of either throws.
        if (std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out) !=
                static_cast<size_t>(page.header_len) ||
            std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out) != static_cast<size_t>(page.body_len))
            throw std::runtime_error("cannot write the Ogg stream");
    }

    FILE* out;
    int channels;
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
};

} // namespace

void WriteOggVorbis(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate,
                    float quality) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + path);
    try {
        OggEncoder encoder(out, channels, sampleRate, quality);
        // Trailing values that do not fill a whole frame are not encoded.
        const int frames = static_cast<int>(samples.size() / static_cast<size_t>(channels));
        for (int start = 0; start < frames; start += framesPerBlock) {
            const int count = frames - start < framesPerBlock ? frames - start : framesPerBlock;
            encoder.Encode(samples.data() + static_cast<size_t>(start) * channels, count);
        }
        encoder.Encode(nullptr, 0);
    } catch (...) {
        // The encoder's destructor has already run when control reaches here, so only the file
        // remains to close before rethrowing.
        std::fclose(out);
        throw;
    }
    // fclose may fail while flushing buffered data, so its result counts as a write failure.
    if (std::fclose(out) != 0) throw std::runtime_error("cannot write " + path);
}
