#include "engine/texture/ImageInfo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <istream>
#include <sstream>
#include <streambuf>

namespace engine {
namespace {

// Largest side accepted; anything bigger is a damaged header, not an image.
constexpr uint32_t kMaxSide = 1u << 16;

bool readBytes(std::istream& in, unsigned char* out, size_t n) {
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
    return static_cast<size_t>(in.gcount()) == n;
}

uint32_t bigEndian(const unsigned char* p, size_t n) {
    uint32_t v = 0;
    for (size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

std::optional<ImageSize> checked(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<ImageSize> readPng(std::istream& in) {
    // After the 8-byte signature: chunk length, "IHDR", width, height.
    unsigned char rest[16];
    if (!readBytes(in, rest, sizeof rest)) return std::nullopt;
    if (bigEndian(rest, 4) != 13 ||
        std::string_view(reinterpret_cast<char*>(rest + 4), 4) != "IHDR") {
        return std::nullopt;
    }
    return checked(bigEndian(rest + 8, 4), bigEndian(rest + 12, 4));
}

bool isStartOfFrame(unsigned char marker) {
    // C0-CF are frame markers except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageSize> readJpeg(std::istream& in) {
    // The two signature bytes FF D8 are read; walk the segments up to the first frame header.
    for (;;) {
        unsigned char b;
        if (!readBytes(in, &b, 1) || b != 0xFF) return std::nullopt;
        do {
            if (!readBytes(in, &b, 1)) return std::nullopt;
        } while (b == 0xFF);  // fill bytes
        unsigned char marker = b;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return std::nullopt;
        unsigned char len[2];
        if (!readBytes(in, len, 2)) return std::nullopt;
        uint32_t length = bigEndian(len, 2);
        if (length < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            // precision, height, width
            unsigned char frame[5];
            if (length < 2 + sizeof frame || !readBytes(in, frame, sizeof frame)) {
                return std::nullopt;
            }
            return checked(bigEndian(frame + 3, 2), bigEndian(frame + 1, 2));
        }
        in.seekg(length - 2, std::ios::cur);
        if (!in) return std::nullopt;
    }
}

// A file read through a small buffer of its own: a header is a few dozen bytes, and a file
// stream would allocate its file and an eight-kilobyte buffer for every image looked at.
class FileHead : public std::streambuf {
public:
    explicit FileHead(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~FileHead() override {
        if (fd_ >= 0) ::close(fd_);
    }
    FileHead(const FileHead&) = delete;
    FileHead& operator=(const FileHead&) = delete;
    bool isOpen() const { return fd_ >= 0; }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        ssize_t n;
        do {
            n = ::read(fd_, buffer_, sizeof buffer_);
        } while (n < 0 && errno == EINTR);
        if (n <= 0) return traits_type::eof();
        setg(buffer_, buffer_, buffer_ + n);
        return traits_type::to_int_type(*gptr());
    }
    // Only moves from where reading stands are asked for (the segments skipped in a JPEG).
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
        if (dir != std::ios_base::cur) return pos_type(off_type(-1));
        const off_type unread = egptr() - gptr();
        if (off >= 0 && off <= unread) {
            gbump(static_cast<int>(off));
            const off_t at = ::lseek(fd_, 0, SEEK_CUR);
            return at < 0 ? pos_type(off_type(-1)) : pos_type(at - (egptr() - gptr()));
        }
        const off_t at = ::lseek(fd_, off - unread, SEEK_CUR);
        setg(buffer_, buffer_, buffer_);
        return at < 0 ? pos_type(off_type(-1)) : pos_type(at);
    }

private:
    int fd_;
    char buffer_[512];
};

}  // namespace

std::optional<ImageSize> readImageSize(std::istream& in) {
    unsigned char head[8];
    if (!readBytes(in, head, 2)) return std::nullopt;
    if (head[0] == 0xFF && head[1] == 0xD8) return readJpeg(in);
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!readBytes(in, head + 2, 6)) return std::nullopt;
    for (size_t i = 0; i < 8; ++i) {
        if (head[i] != kPng[i]) return std::nullopt;
    }
    return readPng(in);
}

std::optional<ImageSize> imageSizeFromBytes(std::string_view bytes) {
    std::istringstream in{std::string(bytes)};
    return readImageSize(in);
}

std::optional<ImageSize> imageSizeFromFile(const std::string& path) {
    FileHead file(path);
    if (!file.isOpen()) return std::nullopt;
    std::istream in(&file);
    return readImageSize(in);
}

}  // namespace engine
