// What the item store asks of the features and the HUD above it. They are built on the item
// store, so it reaches them only through these hooks, which each of them installs when it
// registers. A hook not installed does nothing and answers "none".
#pragma once

#include <cstdint>
#include <functional>

#include "engine/node/Node.h"

namespace client {

struct ItemStoreHooks {
    // Where picked-up drops fly: the HUD's head (its bag button), else the skill bar (its bag
    // widget); null while there is none.
    std::function<engine::Node*()> hudHead = []() -> engine::Node* { return nullptr; };
    std::function<engine::Node*()> skillBar = []() -> engine::Node* { return nullptr; };
    // The drop manager: whether auto-fight runs, and whether its pick-up filter takes an item
    // template.
    std::function<bool()> autoFightRuns = [] { return false; };
    std::function<bool(int64_t templateId)> autoCollects = [](int64_t) { return true; };
    // The bag window's sell mode, the sell dialog and the item tip sell an item to the shop.
    std::function<void(int64_t itemId)> sellItem = [](int64_t) {};
    // The bag's points row (the duel points) and clan row (the clan contribution).
    std::function<int64_t()> duelPoints = [] { return int64_t{0}; };
    std::function<int64_t()> clanContribution = [] { return int64_t{0}; };
    // The older role-and-bag screen: the role equipment panel on its left half (pr: the
    // variant with the attribute page), and the older martial-soul pages of a step on its soul
    // tab, built into soul with the attribute page in attributes; the answer is the width of
    // the progress page, where the attribute page starts.
    std::function<engine::Ref<engine::Node>(bool pr)> rolePanel =
        [](bool) { return engine::Ref<engine::Node>(); };
    std::function<float(engine::Node* soul, engine::Node* attributes, int64_t step)> soulPages =
        [](engine::Node*, engine::Node*, int64_t) { return 0.0f; };
};

ItemStoreHooks& itemStoreHooks();

}  // namespace client
