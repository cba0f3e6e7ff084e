// The rune shop's relay: it sends the rune purchase (4-65) and, once made, takes the shops'
// reply 4-41 for the rest of the run. On success (btCancelType 0) it refills the rune shop,
// the rune bag and the rune page, on a refusal it unlocks the purchase dialog; then a completed
// purchase gets the shop's purchase refreshes and a sale the shop's sale handling
// (CallBack_4_41), while a refused purchase goes to the disabled tip path as 8000 + code.
// Only the rune shop's confirmed purchase makes it.
#pragma once

#include <cstdint>

namespace netData {
class stToNpcCancel;
}  // namespace netData

namespace client {

class CommonShopManager {
public:
    // The one relay, made at the first call (binding 4-41 to deal_stToNpcCancel).
    static CommonShopManager& get_instance();
    // The relay gone and 4-41 unbound (the frame's reset).
    static void reset();

    // Sends 4-65 stBuyItemInNpc with the goods key and the count.
    void on_choose_by_rune(int64_t goodsId, int64_t count);
    void deal_stToNpcCancel(const netData::stToNpcCancel& reply);

private:
    CommonShopManager();
};

}  // namespace client
