// The peer's update packs: for every HTTP answer of the scenario with a "pack", the folder it
// names becomes an update pack with its signed version file when the peer starts, built into a
// folder of its own that the answer then serves under its prefix (the HTTP service serves the
// files, in ranges where asked). The folders go when the peer does.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/peer/PeerCore.h"

namespace peer {

class PackService final : public Service {
public:
    explicit PackService(PeerCore& core) : Service(core) {}
    ~PackService() override;

    // Builds the packs (nothing to listen on).
    bool listen(std::string& error) override;
    void accept() override {}
    void closeConnections() override {}

private:
    std::vector<std::filesystem::path> built_;
};

}  // namespace peer
