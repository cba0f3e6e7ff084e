// The two update runs against a loopback HTTP server whose answers the input chooses: the
// hot-update manager (version file, check, pack download in ranges, install) and the
// full-content downloader (version file, pack download, check). A sample pack of two files,
// larger than one download range, is built once and signed with the build's key.
//
// The input's first byte picks the run (bit 0) and where the version file comes from (bits 1
// and 2: the sample's, the input's first chunk signed here, or that chunk served as it is).
// The rest is cut at "\n##\n" into chunks; each chunk after the version text answers one pack
// request, by its first byte: 0 the right range, 1 the right status with the chunk's bytes
// as the body, 2 the chunk's bytes as the whole answer on the wire, 3 the whole pack with
// 200, 4 the connection closed unanswered. Requests past the last chunk get the right range.
//
// Whatever the answers, a run ends with exactly one end event, writes nothing outside the
// user's writable folder, installs exactly the listed files when it reports success, and
// leaves the installed files as they were when it fails.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "fuzz/FuzzSupport.h"
#include "native/update/CResourceDownload.h"
#include "native/update/CurAssetsManager.h"
#include "native/update/Crypto.h"
#include "native/update/PackBuilder.h"
#include "native/update/UpdateFolder.h"
#include "native/update/VersionFile.h"
#include "tests/support/TestHttpServer.h"

namespace fs = std::filesystem;
namespace update = native::update;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Sample {
    std::string keyPem;
    std::string versionText;  // signed
    std::string versionBody;  // the same without its signature line
    std::string packName;
    std::string pack;
    update::VersionFile listing;
};

const Sample& sample() {
    static const Sample s = [] {
        Sample out;
        out.keyPem = readAll(fs::path(CLIENT_SOURCE_DIR) / "tools/peer/update_test_key.pem");
        const fs::path dir = fuzzsupport::freshFolder("sample");
        fs::create_directories(dir / "in" / "res" / "config");
        fuzzsupport::writeFile(dir / "in" / "res" / "config" / "item.json", "{\"rows\": {}}");
        // Bytes that do not compress, so that the pack spans two download ranges.
        std::string big((256u << 10) + 4096, '\0');
        std::mt19937 random(7);
        for (char& c : big) c = static_cast<char>(random());
        fuzzsupport::writeFile(dir / "in" / "res" / "big.bin", big);
        update::PackOptions options;
        options.version = 2;
        std::string error;
        if (!update::buildPack(dir / "in", dir / "out", options, out.keyPem, error,
                               &out.listing)) {
            std::abort();
        }
        out.packName = out.listing.pack;
        out.pack = readAll(dir / "out" / out.packName);
        out.versionText = readAll(dir / "out" / "version.ini");
        const size_t at = out.versionText.rfind("signature ");
        out.versionBody = out.versionText.substr(0, at);
        return out;
    }();
    return s;
}

std::string answer(long status, const std::string& body, const std::string& extra = {}) {
    return "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n" + extra +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The pack's bytes for a "Range: bytes=a-b" header, or the whole pack when there is none.
std::string rightAnswer(const std::string& pack, const std::string& range) {
    unsigned long long from = 0, to = 0;
    if (std::sscanf(range.c_str(), "bytes=%llu-%llu", &from, &to) != 2) return answer(200, pack);
    if (from >= pack.size()) return answer(416, "");
    to = std::min<unsigned long long>(to, pack.size() - 1);
    return answer(206, pack.substr(from, to - from + 1),
                  "Content-Range: bytes " + std::to_string(from) + "-" + std::to_string(to) + "/" +
                      std::to_string(pack.size()) + "\r\n");
}

// Answers the version file with versionText and the pack requests from the chunks in turn.
class Server {
public:
    Server(std::string versionText, std::vector<std::string> chunks)
        : version_(std::move(versionText)),
          chunks_(std::move(chunks)),
          http_([this](const testsupport::HttpRequest& r) { return serve(r); }) {}

    std::string url(std::string_view path) const { return http_.url(path); }

private:
    testsupport::HttpAnswer serve(const testsupport::HttpRequest& r) {
        if (r.target.find("version.ini") != std::string::npos) {
            return testsupport::HttpAnswer::raw(answer(200, version_));
        }
        std::string chunk;
        {
            std::lock_guard lock(mutex_);
            if (next_ < chunks_.size()) chunk = chunks_[next_++];
        }
        const std::string& pack = sample().pack;
        const std::string range = r.header("range");
        if (chunk.empty()) return testsupport::HttpAnswer::raw(rightAnswer(pack, range));
        const std::string rest = chunk.substr(1);
        switch (static_cast<uint8_t>(chunk[0]) % 5) {
        case 0: return testsupport::HttpAnswer::raw(rightAnswer(pack, range));
        case 1: return testsupport::HttpAnswer::raw(answer(range.empty() ? 200 : 206, rest));
        case 2: return testsupport::HttpAnswer::raw(rest);
        case 3: return testsupport::HttpAnswer::raw(answer(200, pack));
        default: return testsupport::HttpAnswer::raw("");
        }
    }

    std::string version_;
    std::vector<std::string> chunks_;
    std::mutex mutex_;
    size_t next_ = 0;
    testsupport::TestHttpServer http_;
};

std::vector<std::string> cut(std::string_view text) {
    static constexpr std::string_view kCut = "\n##\n";
    std::vector<std::string> out;
    for (size_t at = 0;;) {
        const size_t end = text.find(kCut, at);
        if (end == std::string_view::npos) {
            out.emplace_back(text.substr(at));
            return out;
        }
        out.emplace_back(text.substr(at, end - at));
        at = end + kCut.size();
    }
}

// Every regular file under root with its content, outside the update folder's bookkeeping.
std::map<std::string, std::string> filesUnder(const fs::path& root, const fs::path& skip) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!skip.empty() && (it->path() == skip)) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) {
            out[fs::relative(it->path(), root).generic_string()] = readAll(it->path());
        }
    }
    return out;
}

engine::VirtualClock& fuzzClock() {
    static engine::VirtualClock c;
    return c;
}

// Frames with the HTTP answers let in between them, until done() holds (bounded).
template <typename Done>
void pump(Done done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
        engine::http().waitIdle();
        engine::Director::instance().runFrames(1, 1.0f / 60, &fuzzClock());
    }
}

void hotUpdate(Server& server, const std::string& version) {
    auto manager = update::CurAssetsManager::create("lanYuanUpdateDownLoad",
                                                    server.url("/hot/version.ini"));
    manager->setConnectionTimeout(5);
    std::vector<std::string> ends;
    bool newVersion = false;
    manager->registerScriptHandler([&](const std::string& e, int64_t a1, int64_t, int64_t) {
        if (e == "onCheckUpdate" || e == "onError" || e == "onSuccess") ends.push_back(e);
        if (e == "onCheckUpdate" && a1 == update::CurAssetsManager::kNewVersion) newVersion = true;
    });
    const fs::path folder = manager->updateFolder();
    const fs::path state = update::stateFolder(folder);
    const auto before = filesUnder(folder, state);

    manager->checkUpdate();
    pump([&] { return !ends.empty(); });
    check(ends.size() == 1);
    if (!newVersion) return;
    manager->update();
    pump([&] { return ends.size() > 1; });
    check(ends.size() == 2);
    const auto after = filesUnder(folder, state);
    if (ends[1] == "onSuccess") {
        // Only a version file that verifies gets this far: the listed files, as listed.
        update::VersionFile listing;
        std::string why;
        check(update::readVersionFile(version, listing, why));
        check(manager->installedVersion() == listing.version);
        for (const update::PackFile& f : listing.files) {
            auto it = after.find(f.path);
            check(it != after.end() && it->second.size() == f.size &&
                  update::sha256Hex(it->second) == f.sha256);
        }
    } else {
        check(after == before);
    }
}

void fullDownload(Server& server) {
    auto& downloader = update::CResourceDownload::getInstance();
    downloader.reset();
    downloader.setDownloadUrl(server.url("/full/version.ini"));
    std::vector<int> ends;
    downloader.registerScriptHandler(
        [&](const std::string& kind, int code, int, int, const std::string&) {
            if (kind != "download") return;
            if (code == update::CResourceDownload::kDownloadMismatch ||
                code == update::CResourceDownload::kDownloadFailed ||
                code == update::CResourceDownload::kDownloadDone) {
                ends.push_back(code);
            }
        });
    downloader.startDownload();
    pump([&] { return !ends.empty(); });
    check(ends.size() == 1);
    // A later answer of the run, if any came, ends nothing more.
    pump([] { return false; });
    check(ends.size() == 1);
    downloader.reset();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietEngine();
    engine::setClock(&fuzzClock());
    sample();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const Sample& s = sample();
    std::vector<std::string> chunks =
        cut(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    std::string version;
    switch ((data[0] >> 1) % 3) {
    case 0: version = s.versionText; break;
    case 1: {
        std::string signature, error;
        if (!update::ed25519Sign(s.keyPem, chunks.front(), signature, error)) std::abort();
        version = chunks.front() + "signature " + update::toHex(signature) + "\n";
        chunks.erase(chunks.begin());
        break;
    }
    default:
        version = chunks.front();
        chunks.erase(chunks.begin());
        break;
    }

    const fs::path root = fuzzsupport::freshFolder("run");
    fs::create_directories(root / "res");
    fuzzsupport::writeFile(root / "res" / "shipped.txt", "shipped");
    engine::files().setWritableFolderOverride((root / "home").string());
    engine::files().setResourceRoot((root / "res").string());
    engine::files().setUpdateFolder("");
    engine::Director::instance().reset();
    engine::Director::instance().runWithScene(engine::Scene::create());
    {
        Server server(version, std::move(chunks));
        if (data[0] & 1) {
            fullDownload(server);
        } else {
            hotUpdate(server, version);
        }
        engine::http().waitIdle();
        engine::Director::instance().runFrames(1, 1.0f / 60, &fuzzClock());
    }
    // Nothing beside the writable folder, and the shipped files untouched.
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        check(name == "home" || name == "res");
    }
    check(filesUnder(root / "res", {}) ==
          (std::map<std::string, std::string>{{"shipped.txt", "shipped"}}));
    engine::Director::instance().reset();
    engine::files().setUpdateFolder("");
    engine::files().setWritableFolderOverride("");
    engine::files().setResourceRoot("");
    return 0;
}
