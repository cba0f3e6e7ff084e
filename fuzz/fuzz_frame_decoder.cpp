// The frame decoder on arbitrary streams. The input's first byte tells how many of the next
// bytes are chunk sizes; the rest is the stream. The stream is decoded once whole and once in
// those chunks, and both must agree: the same frames, each re-encoding to exactly the bytes it
// came from, and the same end (more needed, or malformed only at a length over the limit).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "native/Framing.h"

namespace {

using native::framing::Decoder;
using native::framing::Frame;

constexpr uint32_t kLimit = 4096;

void check(bool ok) {
    if (!ok) std::abort();
}

struct Outcome {
    std::vector<Frame> frames;
    Decoder::Status end = Decoder::Status::NeedMore;
    size_t buffered = 0;
};

Outcome decode(std::string_view stream, const std::vector<size_t>& chunks) {
    Decoder decoder(kLimit);
    Outcome out;
    size_t pos = 0, turn = 0;
    while (out.end != Decoder::Status::Malformed && pos < stream.size()) {
        size_t n = chunks.empty() ? stream.size() : chunks[turn++ % chunks.size()];
        if (n > stream.size() - pos) n = stream.size() - pos;
        decoder.feed(stream.substr(pos, n));
        pos += n;
        Frame frame;
        while ((out.end = decoder.next(frame)) == Decoder::Status::Frame) {
            check(frame.body.size() <= kLimit);
            out.frames.push_back(frame);
        }
    }
    if (out.end == Decoder::Status::Malformed) {
        Frame frame;
        check(decoder.next(frame) == Decoder::Status::Malformed);  // it stays malformed
    }
    out.buffered = decoder.buffered();
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    size_t count = data[0] % 8;
    if (size < 1 + count) return 0;
    std::vector<size_t> chunks;
    for (size_t i = 0; i < count; ++i) chunks.push_back(size_t{data[1 + i]} + 1);
    std::string_view stream(reinterpret_cast<const char*>(data + 1 + count), size - 1 - count);

    Outcome whole = decode(stream, {});
    Outcome pieces = decode(stream, chunks);
    check(whole.frames.size() == pieces.frames.size());
    check(whole.end == pieces.end);

    std::string again;
    for (size_t i = 0; i < whole.frames.size(); ++i) {
        check(whole.frames[i].cmd == pieces.frames[i].cmd);
        check(whole.frames[i].body == pieces.frames[i].body);
        again += native::framing::encode(whole.frames[i].cmd, whole.frames[i].body);
    }
    check(stream.substr(0, again.size()) == again);

    // What is left after the last frame explains the end.
    std::string_view rest = stream.substr(again.size());
    if (whole.end == Decoder::Status::Malformed) {
        check(rest.size() >= native::framing::kHeaderSize);
        auto header =
            native::framing::decodeHeader(reinterpret_cast<const unsigned char*>(rest.data()));
        check(header.length > kLimit);
    } else {
        check(whole.buffered == rest.size() && pieces.buffered == rest.size());
        if (rest.size() >= native::framing::kHeaderSize) {
            auto header =
                native::framing::decodeHeader(reinterpret_cast<const unsigned char*>(rest.data()));
            check(header.length <= kLimit);
            check(rest.size() < native::framing::kHeaderSize + header.length);
        }
    }
    return 0;
}
