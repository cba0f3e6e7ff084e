// The prologue's own fights, which the client resolves without a server: a cast in offline mode
// and a cast on the prologue's story map get the caster's six arguments.
// Least form: the casts are only recorded; no offline fight is resolved yet.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/effects/ActorKey.h"

namespace client {

struct StoryCast {
    std::optional<ActorKey> caster;
    std::optional<int64_t> skill;
    std::optional<ActorKey> target;
    int64_t x = -1, y = -1;
    int facing = 0;
    bool offline = false;  // USESKILL_SINGLE; else useSkillInJuQingFuBen
};

void USESKILL_SINGLE(const std::optional<ActorKey>& caster, std::optional<int64_t> skill,
                     const std::optional<ActorKey>& target, int64_t x, int64_t y, int facing);
void useSkillInJuQingFuBen(const std::optional<ActorKey>& caster, std::optional<int64_t> skill,
                           const std::optional<ActorKey>& target, int64_t x, int64_t y,
                           int facing);
const std::vector<StoryCast>& storyCasts();
void resetStoryFights();

}  // namespace client
