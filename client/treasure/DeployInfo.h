// The formation data manager: one entry per formation of the formation table at level 0, each
// with five empty inlay slots and no battle skill. Created by the start-up after loading
// (DeployInfoManage).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace client {

class CDeployInfo {
public:
    struct Entry {
        int64_t id = 0;  // row of mydb_ZFaConfig
        int level = 0;
        std::array<int64_t, 5> inlay{};  // 0: empty slot
        std::optional<int64_t> skill;    // none set
    };

    // A manager with an empty list.
    CDeployInfo() = default;
    static std::shared_ptr<CDeployInfo> create() { return std::make_shared<CDeployInfo>(); }

    // Adds one entry per row of mydb_ZFaConfig whose Level is 0, in id order.
    void init();
    const std::vector<Entry>& list() const { return list_; }
    // The fight value of the formations.
    // Least form: the formation levels' attributes are not read yet, so the value is 0.
    int64_t getAllDeployFightV() const { return 0; }

private:
    std::vector<Entry> list_;
};

// The manager of the run; null until the start-up creates it.
extern std::shared_ptr<CDeployInfo> DeployInfoManage;

}  // namespace client
