/*
 * Reads a reward text into item ids and lays out one tappable cell for each id in a row.
 */
#include "client/activities/ActivityRewards.h"

#include "client/frame/StringTools.h"
#include "client/items/BagCell.h"
#include "engine/core/Log.h"

namespace client {

std::vector<int64_t> activityRewardIds(const std::string& reward) {
    std::vector<int64_t> out;
    if (reward.empty()) return out;
    const auto pieces = SplitForInt(reward, ",");
    for (const auto& piece : pieces) {
        // A piece is whole when cutting off its fraction changes nothing: "1001" passes, while
        // "10.5" becomes 10, differs and is skipped.
        if (!piece || *piece != static_cast<double>(static_cast<int64_t>(*piece))) {
            engine::logWarn("activities", "reward \"", reward, "\": a piece is not an item id; skipped");
            continue;
        }
        out.push_back(static_cast<int64_t>(*piece));
    }
    return out;
}

void fillActivityRewards(engine::Node* holder, const std::vector<int64_t>& ids, float gap) {
    if (!holder) return;
    // Old cells go first, so a second call does not stack a new row on them.
    holder->removeAllChildren();
    float x = 0;
    for (int64_t id : ids) {
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(id);
        cell->setLockVisible(false);
        cell->setNumVisible(false);
        cell->setTouchEvent();
        cell->setTouchEnabled(true);
        cell->setPosition(x, 0);
        holder->addChild(cell.get());
        x += CBagCell::kSize + gap;
    }
}

}  // namespace client
