// The drop manager: ground drops as the server announces them (2-213), the pick-up requests
// (3-54) for the drops the main role stands on or beside, the answers to them (3-55), and the
// fly-to-bag animation that the pick-up and the reward screens share. Created by the start-up
// before any login; it lives for the whole run.
//
//     DropsManager& drops = DropsManager::get_instance();
//     drops.can_reach_drop_item("Item-7");                  // the world's reach scan
//     drops.RewardMoveToBag(18001, engine::Vec2{480, 320}); // one icon, flies at once
//     drops.RewardMoveToBag({18001, 18002}, points);        // one flight per 0.25 s
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/effects/ActorKey.h"
#include "engine/math/Geometry.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"

namespace netData {
class stSeeDropItem;
class stPickupItemRet;
class ItemNPCInfo;
}  // namespace netData

namespace client {

// One ground drop as the client knows it.
struct DropItemDes {
    ActorKey id_for_player_create{""};  // "Item-" + dwTmpID: the actor key and the list key
    int64_t itemid = 0;                 // template (mydb_item_base_tbl)
    int64_t x = 0, y = 0;               // cell on the map
    int64_t dwTmpID = 0;                // the server's temp id of the drop
    int64_t ownerid = 0;                // temp id of the owning player; 0: anyone's
    int64_t count = 0;
    double nFreeTime = 0;  // seconds the owner keeps it, counted down by the client

    static DropItemDes from(const netData::ItemNPCInfo& info);
};

// The node of a drop lying on the map: its icon, its name plate in the quality colour and,
// for good items, a glow. Made by the actor creation of an item.
class DropItemLayer {
public:
    static engine::Ref<engine::Node> create();
    // Draws the drop of the description onto the layer; nothing without a description or
    // without a template row (logged).
    static void show(engine::Node* layer, const netData::stSeeDropItem* description);
};

// Actor keys in the order they were added, each at most once.
class DropKeyList {
public:
    // False when the key is listed already.
    bool insert(const ActorKey& key);
    void erase(const ActorKey& key);
    bool contains(const ActorKey& key) const;
    bool empty() const { return keys_.empty(); }
    size_t size() const { return keys_.size(); }
    void clear() { keys_.clear(); }
    std::vector<ActorKey>::const_iterator begin() const { return keys_.begin(); }
    std::vector<ActorKey>::const_iterator end() const { return keys_.end(); }
    const std::vector<ActorKey>& keys() const { return keys_; }

private:
    std::vector<ActorKey> keys_;
};

class DropsManager {
public:
    // Creates the manager on the first call (binding 2-213 and 3-55 and starting the free-time
    // countdown) and returns it.
    static DropsManager& get_instance();
    // Drops the manager with its bindings and its timer; the next get_instance creates anew
    // (tests).
    static void reset();

    // 2-213 stSeeDropItem: a drop came into view; it is kept and its actor made.
    void deal_stSeeDropItem(const netData::stSeeDropItem& drop);
    // 3-55 stPickupItemRet: the answer to a pick-up; one for a drop no longer known is
    // ignored.
    void deal_stPickupItemRet(const netData::stPickupItemRet& answer);

    // A drop in the main role's reach (the world's scan, every 0.5 s while it stays there):
    // requests it unless an earlier failure holds it back, auto-fight's filter rejects it or
    // the bag is full (then only gold goes out, other items show 3002).
    void can_reach_drop_item(const ActorKey& key);
    // 3-54 stPickupItem.
    void send_pickup_msg(int64_t tmpId);

    // Forgets the drop of that temp id; without one, every drop (the map switch).
    void delete_itemList(std::optional<int64_t> tmpId = std::nullopt);

    // Flies one icon ("res/img/icon/" + id + ".png") per entry of icons to the HUD's bag
    // button (else the skill bar's widget 15480). Every icon is made at once at its start:
    // points[k] for icon k at full size (the screen centre at half size when the list has no
    // point for it); a timer of 0.25 s then starts one flight per tick in list order, each
    // 0.75 s long, the icon gone after 0.7 s. Nothing for an empty list, and nothing (an error
    // line) without a bag button.
    void RewardMoveToBag(const std::vector<int>& icons, const std::vector<engine::Vec2>& points);
    // One icon, made at the screen point (the screen centre when absent) at half size; it
    // flies at once. Nothing (logged) for an icon id below 1.
    void RewardMoveToBag(int icon, std::optional<engine::Vec2> from = std::nullopt);

    // The list without any element equal to value.
    static std::vector<ActorKey> remove_fromtable(std::vector<ActorKey> list,
                                                  const ActorKey& value);

    // A failed pick-up held back for a few scans.
    struct PickupError {
        int error_code = 0;
        std::optional<int> request_count;
    };

    // Every drop currently known, by actor key.
    std::map<ActorKey, DropItemDes> all_drops_info;
    // Drops the decision took up (requested, or refused here for a full bag) and not picked
    // up; a removed actor leaves it.
    DropKeyList send_record;
    // Drops for which the refusal 3001 has been shown; a removed actor leaves it.
    DropKeyList cannot_pick_up_1;
    DropKeyList cannot_pick_up_2;
    // Drops whose last pick-up failed for another reason, by temp id.
    std::map<int64_t, PickupError> pick_up_error_list;

    // Full clearings so far (the map switch).
    int listsCleared() const { return cleared_; }

private:
    DropsManager();
    void countDownFreeTime(double dt);
    void showPickupNotice(const DropItemDes& drop, const ActorKey& key);
    void refusedAsNotOwner();

    int cleared_ = 0;
    int freeTimeTimer_ = 0;
};

// The pick-up notice: the row's text with the name and the count filled in, white, with the
// name between "【" and "】" in the quality colour when both brackets are there in that order.
std::string dropPickupNotice(const std::string& rowText, const std::string& name, int64_t count,
                             int quality);

}  // namespace client
