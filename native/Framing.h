// The wire framing between the client and its servers (and the scripted peer):
//
//   offset 0  uint32, big-endian: body length in bytes
//   offset 4  uint16, big-endian: command a-b as b * 256 + a
//   offset 6  body: the serialised protobuf message (may be empty)
//
// The length is checked against a limit before anything is allocated for the body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace native::framing {

constexpr size_t kHeaderSize = 6;

struct Frame {
    uint16_t cmd = 0;
    std::string body;
};

// A frame seen in the decoder's buffer: valid until the decoder is fed again. at is where its
// body starts in the buffer (see Decoder::takeBuffer).
struct FrameView {
    uint16_t cmd = 0;
    std::string_view body;
    size_t at = 0;
};

inline std::string encode(uint16_t cmd, std::string_view body) {
    std::string out;
    out.reserve(kHeaderSize + body.size());
    auto len = static_cast<uint32_t>(body.size());
    out.push_back(static_cast<char>((len >> 24) & 0xff));
    out.push_back(static_cast<char>((len >> 16) & 0xff));
    out.push_back(static_cast<char>((len >> 8) & 0xff));
    out.push_back(static_cast<char>(len & 0xff));
    out.push_back(static_cast<char>((cmd >> 8) & 0xff));
    out.push_back(static_cast<char>(cmd & 0xff));
    out.append(body);
    return out;
}

struct Header {
    uint32_t length = 0;
    uint16_t cmd = 0;
};

inline Header decodeHeader(const unsigned char* h) {
    Header out;
    out.length = (uint32_t{h[0]} << 24) | (uint32_t{h[1]} << 16) | (uint32_t{h[2]} << 8) | h[3];
    out.cmd = static_cast<uint16_t>((h[4] << 8) | h[5]);
    return out;
}

// Incremental decoder for a byte stream: feed what arrives, take whole frames out.
class Decoder {
public:
    explicit Decoder(uint32_t maxBody) : maxBody_(maxBody) {}

    enum class Status { NeedMore, Frame, Malformed };

    void feed(std::string_view bytes) {
        compact();
        buffer_.append(bytes);
    }

    // Takes the next whole frame out of the buffer. Malformed: the declared length is over
    // the limit; the stream cannot be trusted any more.
    Status next(Frame& out) {
        FrameView view;
        Status status = next(view);
        if (status == Status::Frame) {
            out.cmd = view.cmd;
            out.body.assign(view.body);
        }
        return status;
    }

    // The same without a copy of the body: it is seen where it lies in the buffer.
    Status next(FrameView& out) {
        if (malformed_) return Status::Malformed;
        if (buffer_.size() - pos_ < kHeaderSize) return Status::NeedMore;
        Header h = decodeHeader(reinterpret_cast<const unsigned char*>(buffer_.data() + pos_));
        if (h.length > maxBody_) {
            malformed_ = true;
            return Status::Malformed;
        }
        if (buffer_.size() - pos_ - kHeaderSize < h.length) return Status::NeedMore;
        out.cmd = h.cmd;
        out.at = pos_ + kHeaderSize;
        out.body = std::string_view(buffer_).substr(out.at, h.length);
        pos_ += kHeaderSize + h.length;
        return Status::Frame;
    }

    // Hands over the buffer that holds the frames taken out so far, at the places their views
    // gave, and keeps only the bytes not taken yet: the frames of a read change hands without
    // a copy of each body.
    std::string takeBuffer() {
        std::string rest = buffer_.substr(pos_);
        std::string taken = std::move(buffer_);
        buffer_ = std::move(rest);
        pos_ = 0;
        return taken;
    }

    size_t buffered() const { return buffer_.size() - pos_; }

private:
    void compact() {
        if (pos_ > 0) {
            buffer_.erase(0, pos_);
            pos_ = 0;
        }
    }
    uint32_t maxBody_;
    std::string buffer_;
    size_t pos_ = 0;
    bool malformed_ = false;
};

}  // namespace native::framing
