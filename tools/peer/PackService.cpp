#include "tools/peer/PackService.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/core/Log.h"
#include "native/update/PackBuilder.h"

namespace peer {

namespace fs = std::filesystem;

PackService::~PackService() {
    std::error_code ec;
    for (const auto& dir : built_) fs::remove_all(dir, ec);
}

bool PackService::listen(std::string& error) {
    const PeerOptions& options = core_.options;
    Scenario& scenario = core_.scenario;
    std::string key;
    int n = 0;
    for (HttpRule& rule : scenario.http) {
        if (!rule.pack) continue;
        if (key.empty()) {
            std::string path =
                options.updateKeyPath.empty() ? PEER_UPDATE_KEY : options.updateKeyPath;
            std::ifstream in(path);
            std::stringstream text;
            text << in.rdbuf();
            key = text.str();
            if (!in || key.empty()) {
                error = "cannot read the update signing key " + fs::path(path).filename().string();
                return false;
            }
        }
        fs::path out =
            fs::temp_directory_path() /
            ("game-peer-" + std::to_string(::getpid()) + "-" +
             std::to_string(reinterpret_cast<uintptr_t>(this)) + "-" + std::to_string(++n));
        std::error_code ec;
        fs::remove_all(out, ec);
        fs::create_directories(out, ec);
        built_.push_back(out);
        native::update::PackOptions pack;
        pack.version = rule.pack->version;
        pack.minBaseVersion = rule.pack->minBaseVersion;
        pack.packName = rule.pack->name;
        pack.versionFileName = rule.pack->versionFile;
        native::update::VersionFile written;
        if (ec || !native::update::buildPack(fs::path(scenario.filesDir) / rule.pack->source, out,
                                             pack, key, error, &written)) {
            error =
                "the pack for " + rule.prefix + " cannot be built: " + (ec ? ec.message() : error);
            return false;
        }
        rule.dir = out.string();
        engine::logInfo(kTag, "pack ", written.pack, " (version ", written.version, ", ",
                        written.files.size(), " files) and ", pack.versionFileName,
                        " served under ", rule.prefix);
    }
    return true;
}

}  // namespace peer
