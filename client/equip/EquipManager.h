// The equipment manager: the answers to wearing one item (3-43) and to the one-key wear of a
// whole set (3-30). Its messages are bound by the start-up before any login.
// Least form: the wear cache, the equipment tip, the role panel's doll and the better-equipment
// prompts are not built yet; the wear reply moves the records it finds in the item store and
// refreshes the screens that exist.
#pragma once

#include <cstdint>

namespace netData {
class stCretWearItemRet;
class stCretWearAllEquipRet;
}  // namespace netData

namespace client {

struct Item_Data;

inline constexpr int kWearRefusedBase = 24000;
inline constexpr int kFastWearDoneMsg = 200012;

struct EquipManager {
    // Binds 3-43 to recvEquipOnBack and 3-30 to recvFastPutBack.
    static void init();
    // 3-43 stCretWearItemRet: a refusal shows 24000 + code and changes nothing; otherwise the
    // worn record moves to its slot (a treasure to the treasure slots, a god weapon to the
    // god-weapon location), the replaced one to the bag, and the bag screens refresh.
    static void recvEquipOnBack(const netData::stCretWearItemRet& answer);
    // 3-30 stCretWearAllEquipRet: 0 shows 200012, 1 shows 24001 "穿装备失败", others nothing;
    // the items' new places arrive as item updates.
    static void recvFastPutBack(const netData::stCretWearAllEquipRet& answer);
    // 3-7 stCretWearItem: wears the record at the slot of its kind (a treasure at 13).
    static void sendEquipOnReq(const Item_Data& record);
    // The record of an item as the wear side knows it: the item store's live record, in any
    // location; null when the store does not hold it.
    static Item_Data* getEquipInfo(int64_t itemId);
};

}  // namespace client
