// The answers the client reads from HTTP services and the channel bridges. The input's first
// byte chooses the reader, the rest is the answer's body:
//   0 a server list, 1 the review-state answer, 2 a channel's JSON record, 3 the device-id
//   service's answer (the sub-channel) and a stored or bridged channel number,
//   4 a version file signed with a key of this process (so its fields are read past the
//   signature), 5 the same text unsigned under the build's key, 6 a pack path and pack name.
// What a reader takes must hold what its checks promise: a server that may be entered has an
// address and a port, a version file names only safe paths and a safe pack.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "client/frame/PlatformBridge.h"
#include "client/login/Channel.h"
#include "client/login/LoginScreen.h"
#include "client/login/ServerSelect.h"
#include "client/login/UpdateScreen.h"
#include "fuzz/FuzzSupport.h"
#include "native/update/Crypto.h"
#include "native/update/VersionFile.h"

using namespace client;
namespace update = native::update;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

struct Key {
    std::string privatePem;
    std::string publicRaw;
};

// The peer's test key pair: the private half signs, the public half is the one the checks use.
const Key& key() {
    static const Key k = [] {
        Key out;
        std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/peer/update_test_key.pem");
        out.privatePem.assign(std::istreambuf_iterator<char>(in), {});
        out.publicRaw = update::buildPublicKey();
        return out;
    }();
    return k;
}

void versionFile(const std::string& body, bool signedHere) {
    std::string text = body;
    if (signedHere) {
        std::string signature, error;
        if (!update::ed25519Sign(key().privatePem, body, signature, error)) std::abort();
        text += "signature " + update::toHex(signature) + "\n";
    }
    update::VersionFile file;
    std::string error;
    if (!update::readVersionFile(text, key().publicRaw, file, error)) return;
    check(signedHere);
    check(update::isSafePackName(file.pack));
    check(!file.files.empty());
    for (const update::PackFile& f : file.files) {
        check(update::isSafePackPath(f.path));
        check(f.sha256.size() == 64);
    }
}

void packPath(const std::string& text) {
    if (!update::isSafePackPath(text)) return;
    // A safe path is relative and has no part that climbs.
    check(!text.empty() && text.front() != '/');
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('/', at);
        if (end == std::string::npos) end = text.size();
        const std::string_view part(text.data() + at, end - at);
        check(!part.empty() && part != "." && part != "..");
        at = end + 1;
    }
    update::isSafePackName(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 7) {
    case 0:
        if (auto list = readServerList(body, "fuzz list")) {
            for (const ServerEntry& e : *list) {
                if (e.state == 1 || e.state == 2) check(!e.ip.empty() && e.port > 0 && e.port < 65536);
            }
        }
        break;
    case 1: reviewModeFromAnswer(body); break;
    case 2: decodeChannelJson(body, "fuzz record"); break;
    case 3: {
        set_Sub_Channel(body);
        int64_t number = 0;
        readChannelNumber(body, number);
        break;
    }
    case 4: versionFile(body, true); break;
    case 5: versionFile(body, false); break;
    case 6: packPath(body); break;
    }
    return 0;
}
