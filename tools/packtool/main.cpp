// packtool: builds an update pack (zip) and its signed version file from a folder.
//
//   packtool --key KEY.pem --version N [--base M] [--pack NAME] [--version-file NAME]
//            SOURCE_FOLDER OUT_FOLDER
//
// Every regular file under SOURCE_FOLDER goes into the pack under its relative path. KEY.pem
// is an Ed25519 private key ("openssl genpkey -algorithm ed25519"); the client accepts the
// pack only when the matching public key is its build's update key.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "native/update/PackBuilder.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: packtool --key KEY.pem --version N [--base M] [--pack NAME]\n"
                 "                [--version-file NAME] SOURCE_FOLDER OUT_FOLDER\n");
    return 2;
}

bool number(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    native::update::PackOptions options;
    std::string keyFile, source, out;
    bool haveVersion = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--key" && hasValue) {
            keyFile = argv[++i];
        } else if (arg == "--version" && hasValue) {
            if (!number(argv[++i], options.version)) return usage();
            haveVersion = true;
        } else if (arg == "--base" && hasValue) {
            if (!number(argv[++i], options.minBaseVersion)) return usage();
        } else if (arg == "--pack" && hasValue) {
            options.packName = argv[++i];
        } else if (arg == "--version-file" && hasValue) {
            options.versionFileName = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && source.empty()) {
            source = arg;
        } else if (!arg.empty() && arg[0] != '-' && out.empty()) {
            out = arg;
        } else {
            return usage();
        }
    }
    if (keyFile.empty() || !haveVersion || source.empty() || out.empty()) return usage();
    std::ifstream in(keyFile, std::ios::binary);
    std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        std::fprintf(stderr, "packtool: cannot read %s\n", keyFile.c_str());
        return 1;
    }
    std::string error;
    native::update::VersionFile written;
    if (!native::update::buildPack(source, out, options, key, error, &written)) {
        std::fprintf(stderr, "packtool: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: version %d, %zu files, %llu bytes\n", written.pack.c_str(), written.version,
                written.files.size(), static_cast<unsigned long long>(written.packSize));
    return 0;
}
