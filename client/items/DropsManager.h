// The drop manager: ground drops as the server announces them (2-213) and the answers to the
// player's pick-ups (3-55). Created by the start-up before any login.
#pragma once

#include <set>
#include <vector>

#include "client/effects/ActorKey.h"
#include "engine/node/Ref.h"
#include "engine/node/Node.h"
#include "client/frame/Commands.h"
#include "engine/math/Geometry.h"

namespace netData {
class stSeeDropItem;
class stPickupItemRet;
}  // namespace netData

namespace client {

// The node of a drop lying on the map, made by the actor creation of an item.
// Least form: the item's icon, name and glow are not drawn yet; the layer stays empty.
class DropItemLayer {
public:
    static engine::Ref<engine::Node> create();
    // Draws the drop of the description onto the layer (nothing without one).
    static void show(engine::Node* layer, const netData::stSeeDropItem* description);
};

class DropsManager {
public:
    // Creates the manager on the first call (binding 2-213 and 3-55) and returns it.
    static DropsManager& get_instance();
    // Drops the manager; the next get_instance creates and binds anew (tests).
    static void reset();

    // 2-213 stSeeDropItem: a drop came into view.
    void deal_stSeeDropItem(const netData::stSeeDropItem& drop);
    // 3-55 stPickupItemRet: the answer to a pick-up.
    void deal_stPickupItemRet(const netData::stPickupItemRet& answer);

    // Flies one icon ("res/img/icon/" + id + ".png") per entry of icons to the HUD's bag
    // button. Every icon is made at once at its start: points[k] for icon k (the screen centre
    // at half size when the list has no point for it); a timer of 0.25 s then starts one
    // flight per tick in list order, each 0.75 s long. Nothing for an empty list, and nothing
    // (an error line) while the HUD has no bag button.
    void RewardMoveToBag(const std::vector<int>& icons, const std::vector<engine::Vec2>& points);

    // Forgets every drop in view (the map switch).
    // Least form: no drop list is kept yet; only the clearings are counted.
    void delete_itemList() { ++cleared_; }

    // A drop in the main role's reach (the pick-up sweep, every 0.5 s while it stays there).
    // Least form: no pick-up request goes out yet; the keys handed over are kept in order.
    void can_reach_drop_item(const ActorKey& key) { reached.push_back(key); }
    std::vector<ActorKey> reached;

    // Actor keys of the drops whose pick-up request went out, and of those whose pick-up was
    // refused; a removed actor leaves both.
    std::set<ActorKey> send_record;
    std::set<ActorKey> cannot_pick_up_1;

    int dropsSeen() const { return seen_; }
    int listsCleared() const { return cleared_; }
    int pickupAnswers() const { return pickups_; }

private:
    DropsManager();
    int seen_ = 0;
    int pickups_ = 0;
    int cleared_ = 0;
};

}  // namespace client
