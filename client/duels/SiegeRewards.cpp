/*
 * Opens, fills and closes the siege popups and handles the server messages behind them. A UI_
 * function opens its ScreenSlot and then calls the matching InitUI_ function, which writes the
 * content; it returns null when the page is already open or cannot be opened. The gift popup takes
 * its state from Get_WCZBDATA(), while the settlement popup reads one static record. CallBack_7_48
 * has to store that record before it opens the popup, because the text is written during opening.
 * Who may claim, and which side the player was on, is decided by comparing the main role's clan
 * name with the stored clan name.
 */
#include "client/duels/SiegeRewards.h"

#include <string>
#include <vector>

#include "about_fight_2.pb.h"
#include "client/duels/ArenaData.h"
#include "client/duels/DuelsScreenSlots.h"
#include "client/duels/SiegeMain.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

using namespace siege_rewards;

constexpr const char* kNotMember = "需要王城家族成员才能领取";
constexpr const char* kLeaderWeapon = "族长额外获得全服唯一武器【霸者之刃】";
// JoinTime is compared and displayed in hours, so 23 is still refused with 当前23小时 in the text, and
// 24 passes.
constexpr int64_t kDayHours = 24;

ScreenSlot& giftPage() { return duelsScreen("群雄争霸06"); }
ScreenSlot& pricePage() { return duelsScreen("群雄争霸04"); }
ScreenSlot& rolePage() { return duelsScreen("群雄争霸05"); }
ScreenSlot& weaponPage() { return duelsScreen("群雄争霸08"); }

// The one settlement record, created on first use with empty fields. Callers receive a reference
// to the live object, so a later 7-48 message changes what they see.
WCZB_Settlement& settlement() {
    static WCZB_Settlement s;
    return s;
}

// An empty result stands for no main role or a role without a clan. Callers test for empty before
// comparing, so an empty stored clan name can't count as a match.
std::string mainClan() {
    const Actor_Data* me = Player_GetPlayers();
    return me ? me->ClanName : std::string();
}

// Moves the anchor to the horizontal middle so that x becomes the centre of the node, whatever the
// length of its text. The vertical anchor is kept, so the node does not shift up or down. Null is
// accepted, which lets callers pass the result of a lookup directly.
void centreLabelOn(engine::Node* node, float x) {
    if (!node) return;
    // Alignment exists on text widgets alone; other nodes just get the anchor and position.
    if (auto* label = dynamic_cast<engine::Text*>(node)) {
        label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    }
    node->setAnchorPoint({0.5f, node->getAnchorPoint().y});
    node->setPositionX(x);
}

void setText(ScreenSlot& page, int tag, const std::string& text) {
    if (auto* label = page.need<engine::Text>(tag)) label->setString(text);
}

// The list callbacks below all go through this one static module, so the rows created, updated and
// closed belong to the same list.
ListItemModule& roleRows() {
    // The row shows its layout's own content: nothing to fill.
    static ListItemModule module("群雄争霸07", [](engine::Widget*, int) {});
    return module;
}

}  // namespace

const WCZB_Settlement& siegeSettlement() { return settlement(); }

// The checks run from membership to time to claim state, and the first that fails supplies the
// text. A member with JoinTime 5 reads the one-day message even if CanRecive is 0. The flag is
// cleared first, so each early return leaves it false.
std::string siegeGiftStatus(bool& claimable) {
    claimable = false;
    const WCZB_DATA& r = Get_WCZBDATA();
    const std::string clan = mainClan();
    if (clan.empty() || clan != r.ClanName) return kNotMember;
    if (r.JoinTime < kDayHours) return "进入家族不足1天不能领取(当前" + std::to_string(r.JoinTime) + "小时)";
    // A record without a CanRecive value is treated like 0 and reads as already claimed.
    if (r.CanRecive.value_or(0) == 0) return "已领取";
    claimable = true;
    return "可领取";
}

// A single space in leaderLine means there is no leader line; InitUI_WCZB_Price compares against
// exactly that value. The weapon line is set for members of the winning clan, whether or not the
// player leads it.
std::string siegePrizeLine(std::string& leaderLine) {
    leaderLine = " ";
    const std::string clan = mainClan();
    if (clan.empty()) return "您可领取：";
    if (clan != settlement().ClanName) return "您作为失败方成员可领取：";
    leaderLine = kLeaderWeapon;
    return "您作为战胜方可领取：";
}

// The gift popup.
engine::Node* UI_WCZB_Gift() {
    if (giftPage().isOpen()) return nullptr;
    engine::Layout* root = giftPage().open("the siege gift does not open");
    if (!root) return nullptr;
    giftPage().onTap(kGiftClose, CloseUI_WCZB_Gift);
    InitUI_WCZB_Gift();
    return root;
}

void InitUI_WCZB_Gift() {
    const WCZB_DATA& r = Get_WCZBDATA();
    setText(giftPage(), kGiftDay, "第" + std::to_string(r.OpenserDay) + "天");
    setText(giftPage(), kGiftGold, std::to_string(r.PrizeGold));
    auto* claim = giftPage().need<engine::Widget>(kGiftClaim);
    if (claim) {
        // Start from the locked state and unlock at the end if the status allows it, so a refused
        // status needs no handling of its own.
        claim->setTouchEnabled(false);
        FUN_Shader_HD(claim);
        ScreenSlot::bindTap(claim, [] { send_msg(make_cmd(7, 38), netData::stBalanceInfo()); });
    }
    bool claimable = false;
    const std::string status = siegeGiftStatus(claimable);
    if (auto* label = giftPage().need<engine::Text>(kGiftStatus)) {
        const engine::Color3B c = claimable ? g_color.Green : g_color.Red;
        label->setTextColor({c.r, c.g, c.b, 255});
        label->setString(status);
        centreLabelOn(label, 222);
    }
    // The status decides the label alone; the button may be missing, so both are tested before it
    // is unlocked.
    if (claimable && claim) {
        claim->setTouchEnabled(true);
        FUN_Shader_Close(claim);
    }
}
// The popup reads its state when it opens.
void UpdateUI_WCZB_Gift() {}
void CloseUI_WCZB_Gift() { giftPage().close(); }
void SetVisibleUI_WCZB_Gift(bool visible) { giftPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_WCZB_Gift() { return giftPage().visible(); }

// The settlement popup.
engine::Node* UI_WCZB_Price() {
    if (pricePage().isOpen()) return nullptr;
    engine::Layout* root = pricePage().open("the siege settlement does not open");
    if (!root) return nullptr;
    // The request goes out before the popup closes. The 7-50 handler therefore has nothing to
    // close and just shows the result message.
    pricePage().onTap(kPriceButton, [] {
        send_msg(make_cmd(7, 49), netData::stBalanceInfo());
        CloseUI_WCZB_Price();
    });
    if (engine::Node* turn = pricePage().need(kPriceTurn)) {
        // Rotation turns around the anchor, so it has to be in the middle for the node to spin in
        // place.
        ChangeAnchor(turn, 0.5f, 0.5f);
        pricePage().timer(
            [] {
                // The node is looked up by tag on each tick instead of being captured, so the
                // timer holds no pointer that could outlive it.
                engine::Node* t = pricePage().find(kPriceTurn);
                if (!t) return false;
                float angle = t->getRotation() + 3;
                // The angle climbs 3 degrees a tick. Starting from 0 it reaches 360, which is not
                // above the limit, and the next step to 363 wraps back to 0.
                if (angle > 360) angle = 0;
                t->setRotation(angle);
                return true;
            },
            "旋转", ScreenSlot::TimerEnd::NextTick);
    }
    if (engine::Node* stretch = pricePage().need(kPriceStretch)) {
        // With the anchor on the y = 1 edge, the vertical scaling extends from that edge and
        // leaves it where it is.
        ChangeAnchor(stretch, 0.5f, 1.0f);
        stretch->setScaleY(17.2f);
    }
    InitUI_WCZB_Price();
    return root;
}

// Reads the stored settlement once. A new record shows up after this function runs again, since
// the update function does nothing.
void InitUI_WCZB_Price() {
    const WCZB_Settlement& s = settlement();
    if (engine::Node* next = pricePage().need(kPriceNext)) {
        MMR_EditRichText_Plus(next,
                              "</F0,24,239-116-3-255,noneF/>下一届王城争霸开启时间:</F0,24,68-138-202-255,noneF/>" +
                                  duelsLocalTime("%m月%d日 %H:%M", s.NextTime),
                              "居中", 0, next->getContentSize().height, 500);
    }
    setText(pricePage(), kPriceWinner, "本届王城争霸胜方：" + s.ClanName);
    centreLabelOn(pricePage().find(kPriceWinner), 497);
    std::string leader;
    setText(pricePage(), kPriceLabel, siegePrizeLine(leader));
    centreLabelOn(pricePage().find(kPriceLabel), 444);
    setText(pricePage(), kPriceLeader, leader);
    // The single space is the no-leader marker from siegePrizeLine, so there is nothing to centre.
    if (leader != " ") centreLabelOn(pricePage().find(kPriceLeader), 487);
    if (engine::Node* cell = pricePage().need(kPriceCell)) {
        // Emptying the cell first keeps a second call from stacking icons on top of each other.
        // The icon reference may be empty, in which case the cell stays blank.
        cell->removeAllChildren();
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(s.Prize)) cell->addChild(icon.get());
    }
}
// Drawn once when it opens.
void UpdateUI_WCZB_Price() {}
void CloseUI_WCZB_Price() { pricePage().close(); }
void SetVisibleUI_WCZB_Price(bool visible) { pricePage().setVisible(visible); }
std::optional<bool> GetVisibleUI_WCZB_Price() { return pricePage().visible(); }

// The role panel.
engine::Node* UI_WCZB_Role() {
    if (rolePage().isOpen()) return nullptr;
    engine::Layout* root = rolePage().open("the siege role panel does not open");
    if (!root) return nullptr;
    InitUI_WCZB_Role();
    return root;
}
void InitUI_WCZB_Role() {
    rolePage().onTap(kRoleClose, CloseUI_WCZB_Role);
    if (auto* list = rolePage().need<engine::Widget>(kRoleList)) {
        // The data holds a single element, which gives the list one row; the row filler ignores
        // its value.
        MMR_ListView_Plus(list, ListView_WCZB_RoleItem, 1, ListData(std::vector<int>{1}), 0, 1, 0);
    }
}
// The panel shows its row layout as it stands.
void UpdateUI_WCZB_Role() {}
void CloseUI_WCZB_Role() {
    // The list is torn down while the page is still open, because it is found through the page.
    if (auto* list = rolePage().find<engine::Widget>(kRoleList)) Cls_MMR_ListView(list);
    rolePage().close();
}
void SetVisibleUI_WCZB_Role(bool visible) { rolePage().setVisible(visible); }
std::optional<bool> GetVisibleUI_WCZB_Role() { return rolePage().visible(); }
ListView_ItemFUNs ListView_WCZB_RoleItem() { return roleRows().functions(); }
engine::Widget* UI_WCZB_RoleItem(int index, bool circular) { return roleRows().create(index, circular); }
void CloseUI_WCZB_RoleItem() { roleRows().close(); }
void SetDataUI_WCZB_RoleItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                             std::optional<float> spacing) {
    roleRows().setData(data, mode, perRow, spacing);
}
bool UpdateUI_WCZB_RoleItem(int index) { return roleRows().update(index); }

// The weapon showcase.
engine::Node* UI_WCZB_Weapon() {
    if (weaponPage().isOpen()) return nullptr;
    engine::Layout* root = weaponPage().open("the siege weapon showcase does not open");
    if (!root) return nullptr;
    InitUI_WCZB_Weapon();
    return root;
}
void InitUI_WCZB_Weapon() {
    if (engine::Node* frame = weaponPage().need(kWeaponFrame)) {
        if (auto anim = loadAnimation_Plus_s("Effect_Action/40318_stand", 0.5, 0.5, -1, {}, AnimationOwner(1))) {
            anim->setPosition(110, 172);
            frame->addChild(anim.get());
        }
    }
    setText(weaponPage(), kWeaponAttack, "攻击 +5%");
    setText(weaponPage(), kWeaponLife, "生命 +5%");
    if (engine::Node* text = weaponPage().need(kWeaponText)) {
        MMR_EditRichText_Plus(text, "王城最高统治者才能驾驭的神兵，它代表了一个时代的霸权。", "", 0,
                              text->getContentSize().height, 296);
    }
    // No close button is bound on this page; a tap on this layer is what closes it here.
    if (auto* dim = weaponPage().find<engine::Widget>(kDimLayer)) ScreenSlot::bindTap(dim, CloseUI_WCZB_Weapon);
}
// Drawn once when it opens.
void UpdateUI_WCZB_Weapon() {}
void CloseUI_WCZB_Weapon() { weaponPage().close(); }
void SetVisibleUI_WCZB_Weapon(bool visible) { weaponPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_WCZB_Weapon() { return weaponPage().visible(); }

// The result message is shown for success and failure alike, and the popup closes in both cases.
// The gift is marked as taken on code 0 alone, so after a failure the player can reopen the popup
// and see the status worked out anew.
void CallBack_7_39(const netData::stQueryReceivePrizeRet& msg) {
    pushMsg(sysMsgIdOfCode(kSiegePrizeBase, msg.errcode()));
    if (msg.errcode() == 0) Set_WCZB_GIFT_GET();
    CloseUI_WCZB_Gift();
}

void CallBack_7_50(const netData::stQueryReceivePrizeRet& msg) {
    pushMsg(sysMsgIdOfCode(kSiegePrizeBase, msg.errcode()));
}

void CallBack_7_48(const netData::stBalanceInfo& msg) {
    Set_WCZB_NEXT();
    // Brace order follows the struct's fields: time, prize, clan name. This assignment must stay
    // ahead of UI_WCZB_Price(), which reads the record while opening.
    settlement() = {msg.nexttime(), msg.prize(), Return_UTF8_Name(msg.clanname())};
    PushUI(UI_WCZB_Price());
}

void registerSiegeRewardHandlers() {
    registerHandler("CallBack_7_39", CallBack_7_39);
    registerHandler("CallBack_7_48", CallBack_7_48);
    registerHandler("CallBack_7_50", CallBack_7_50);
}

// Clears the record without touching open popups. With the clan name empty again, siegePrizeLine
// gives a player who has a clan the losing side's text.
void resetSiegeRewards() { settlement() = WCZB_Settlement(); }

}  // namespace client
