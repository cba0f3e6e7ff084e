#include "engine/texture/ImageInfo.h"

#include <cstdint>
#include <fstream>
#include <sstream>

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
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return readImageSize(in);
}

}  // namespace engine
