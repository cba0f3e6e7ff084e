// The equipment manager: the module through which the main role puts equipment on. It sends
// the wear request of one item (3-7) and applies the server's answer (3-43) to the item store,
// chooses the items of the one-key wear and sends them in one request (3-29, answered by
// 3-30), answers which item is worn in a slot or of a kind, and draws the worn items on the
// role panel's doll, one EquipPart per slot. The server decides whether an item may be worn;
// the one-key wear only checks the required level.
//
// The slot pairs are the data of EquipDef (EquipDef.h). Everything here lives for the run.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/items/BagCell.h"
#include "client/items/ItemStore.h"
#include "engine/node/Node.h"
#include "engine/node/Sprite.h"

namespace netData {
class stCretWearItemRet;
class stCretWearAllEquipRet;
}  // namespace netData

namespace client {

inline constexpr int kWearRefusedBase = 24000;
inline constexpr int kFastWearNothingMsg = 200011;
inline constexpr int kFastWearDoneMsg = 200012;
inline constexpr const char* kDollFrameImage = "res/UIEditor/zerarurezudare/beibao/gezi_2.png";

// One worn item on the doll: a slot frame ("bg", centred at (41, 41)) under an item cell
// (local Z 2) with the intensify label "label" when the item is intensified.
class EquipPart : public engine::Sprite {
public:
    static engine::Ref<EquipPart> create() { return engine::make<EquipPart>(); }
    // The main role's item (a tap opens its tip through the tap routing) or another player's
    // (the template's icon; a tap opens the tip in external mode).
    void setup(const Item_Data& record, bool isOtherPlayer);
    // The cell's tap for the main role's item: the item tap routing of the kept record's id.
    void onClick();

    bool isOtherPlayer = false;
    Item_Data data;
    CBagCell* cell() const { return cell_.get(); }

    const char* typeName() const override { return "EquipPart"; }

private:
    engine::Ref<CBagCell> cell_;
};

struct EquipManager {
    // Equip_Msg_Register: 3-43 to recvEquipOnBack, 3-30 to recvFastPutBack.
    static void init();

    // Wear one item: the record is kept in the cache and 3-7 sent with the slot of its kind.
    static void sendEquipOnReq(const Item_Data& record);
    static int getPutPosition(const Item_Data& record);
    static void addEquipInfo(const Item_Data& record);
    // The store's live record of the id (any location but the warehouse), else the cached
    // record of an id the store does not hold, else null.
    static Item_Data* getEquipInfo(int64_t id);

    // One-key wear: per slot pair in order, the best wearable bag item beating the worn one.
    static void fastPutOn();
    static std::optional<int64_t> getNeedToPutItemId(int kind);
    // (item id, slot) entries; an empty list shows 200011 and sends nothing.
    static void sendFastPutReq(const std::vector<std::pair<int64_t, int>>& list);
    static double getEquipFightVal(const Item_Data& record);

    static ItemList getSubEquipsInBag(int kind);
    // The records at the worn location (EQUIP); treasures and god weapons are never found.
    static ItemList findItemsEquiped();
    static Item_Data* findSubItemEquiped(int kind);
    static Item_Data* findSubItemEquipedByIndex(int slot);

    // The doll: the panel sets its ten containers (by the container names of EquipDef) each
    // time it opens; getCtnByIndex answers the container of a slot of the table.
    static void setCtn(const std::string& name, engine::Node* container);
    static engine::Node* getCtnByIndex(int slot);
    static void putOnEquip(const Item_Data& record, bool isOtherPlayer);
    // The main role's worn equipment, or the list of another player's items given.
    static void updateIconsInBag(const std::optional<std::vector<Item_Data>>& others = std::nullopt);
    static void clearIcons();
    static size_t iconCount();

    // The ring pair (nothing calls it): the wearable rings of the bag, and the choices for the
    // left and right slots as (id, slot), the left first.
    static ItemList getRingsInBag();
    static std::pair<std::optional<std::pair<int64_t, int>>, std::optional<std::pair<int64_t, int>>>
    getRingsToPutOn();

    // 3-43 and 3-30.
    static void recvEquipOnBack(const netData::stCretWearItemRet& answer);
    static void recvFastPutBack(const netData::stCretWearAllEquipRet& answer);

    static void reset();
};

void Equip_Msg_Register();

// The better-equipment prompt (EquipRepTips.h) is switched off.

}  // namespace client
