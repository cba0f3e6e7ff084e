#include "client/story/StoryFights.h"

namespace client {
namespace {

std::vector<StoryCast>& casts() {
    static std::vector<StoryCast> c;
    return c;
}

}  // namespace

void USESKILL_SINGLE(const std::optional<ActorKey>& caster, std::optional<int64_t> skill,
                     const std::optional<ActorKey>& target, int64_t x, int64_t y, int facing) {
    casts().push_back({caster, skill, target, x, y, facing, true});
}

void useSkillInJuQingFuBen(const std::optional<ActorKey>& caster, std::optional<int64_t> skill,
                           const std::optional<ActorKey>& target, int64_t x, int64_t y,
                           int facing) {
    casts().push_back({caster, skill, target, x, y, facing, false});
}

const std::vector<StoryCast>& storyCasts() { return casts(); }
void resetStoryFights() { casts().clear(); }

}  // namespace client
