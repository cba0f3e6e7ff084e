// The fighter record that the ranking duel's opponent rows and the tournament hand to the duel
// replay: the looks, the score and the HP it reads, and the list and tournament fields it
// carries along.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace client {

struct Duel_Fighter_Data {
    // What the replay reads.
    int64_t suitid = 0;   // clothes animation id
    int64_t equipid = 0;  // weapon animation id, also the key of the weapon kind
    int64_t wingid = 0;   // wing code: 10 or less is no wings
    int64_t sex = 0;
    int64_t fightscore = 0;
    int64_t hp = 0;
    // The tournament's result reads these.
    std::string Name;
    int64_t nPoint = 0;
    std::optional<int64_t> WinTime;  // absent: the win count the bout reads was not sent
    std::vector<int64_t> WinTimeTotal;
    int64_t Tpye = 0;
    // The ranking list's fields; the replay does not read them.
    std::string name;
    int64_t nowrank = 0;
    int64_t isrobot = 0;
    int64_t valid = 0;
    int64_t job = 0;
    int64_t ID = 0;
    int64_t level = 0;
};

}  // namespace client
