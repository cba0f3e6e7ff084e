// One boss row of the demon-burial wasteland, as the wasteland panel (28-134) and the skill
// bar's side list (28-135) build them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace client {

struct YZ_BossEntry {
    int status = 0;  // 1 alive, 0 not refreshed; rows of other states are not built
    int64_t bossID = 0;
    std::string b_Killer;  // "可击杀" for status 1, "未刷新" for status 0
    // The last killer (panel rows), "暂无" when the server names none.
    std::string killerName;
    // The refresh moment in seconds since 1970 (side-list rows of status 0).
    std::optional<int64_t> refreshTime;
};

inline constexpr const char* kYZAliveText = "可击杀";
inline constexpr const char* kYZWaitingText = "未刷新";

}  // namespace client
