/*
 * Keeps the talent counts from the last server report in one static record and draws the talent
 * screen from it. A press on a branch sends a request and leaves the record alone; the numbers
 * change when the next report reaches CallBack_2_29, which overwrites the record and redraws the
 * screen if it is open. The reset screen works the same way: confirming sends a request, and the
 * answer brings a refusal message at most, not new counts.
 */
#include "client/realm/RealmTalent.h"

#include <string>

#include "about_logic_2.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/realm/RealmLvUp.h"
#include "client/realm/RealmScreens.h"
#include "client/realm/RealmTags.h"
#include "client/world/Actors.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

using namespace realmtag;

constexpr const char* kTag = "realm";
constexpr const char* kTalentLayout = "境界界面01";
constexpr const char* kResetLayout = "境界界面03";
constexpr double kOpenSoundDelay = 0.3;
constexpr int64_t kPercentCap = 34;
constexpr int64_t kResetYuanbao = 100;
constexpr int kResetShortMsg = 36006;
constexpr int kResetRefusalBase = 36005;

// Built on the first call, so other modules may ask for the points at any time, even before a
// report; they then read zeros.
RealmTalentPoints& points() {
    static RealmTalentPoints p;
    return p;
}

ScreenSlot& talent() {
    static ScreenSlot s(kTalentLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kTalentLayout, "widget")});
    return s;
}

ScreenSlot& reset() {
    static ScreenSlot s(kResetLayout, {.logTag = kTag,
                                       .missing = SlotMissingLine::layoutHasNo(kResetLayout, "widget"),
                                       .tap = {.sound = playButtonSound}});
    return s;
}

// One point reads as one percent up to the cap: 20 gives "20%", while 34 and 50 both give "34%".
// The point count beside it is drawn uncapped.
std::string percent(int64_t spent) { return std::to_string(spent > kPercentCap ? kPercentCap : spent) + "%"; }

void setText(ScreenSlot& slot, int tag, const std::string& text) {
    if (auto* label = slot.need<engine::Text>(tag)) label->setString(text);
}

// The caller passes 1 for the branch to raise and 0 for the other. Without an unspent point
// nothing is sent and the UI_GoToJingJie screen opens instead.
void addPoint(int weapon1, int weapon2) {
    playEffect(kButtonSound);
    if (points().canUse < 1) {
        PushUI(UI_GoToJingJie());
        return;
    }
    netData::stQueryAddRealmSkillPoint m;
    m.set_weapon1(weapon1);
    m.set_weapon2(weapon2);
    send_msg(make_cmd(2, 145), m);
}

void confirmReset() {
    const Actor_Data* role = Player_GetPlayers();
    // A missing main role counts as too poor. Exactly 100 yuanbao is enough; 99 brings the
    // message.
    if (!role || role->yb < kResetYuanbao) {
        pushMsg(kResetShortMsg);
    } else {
        send_msg(make_cmd(2, 146), netData::stQueryResetRealmSkillPoint());
    }
    // Closes after a refusal and after a request alike, without waiting for the server's answer.
    CloseUI_Rebuild_TianFu();
}

}  // namespace

const RealmTalentPoints& realmTalentPoints() { return points(); }
int64_t get_LeftTianFuDian() { return points().canUse; }

engine::Node* UI_TianFu() {
    ScreenSlot& slot = talent();
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the talent screen does not open");
    if (!root) return nullptr;
    slot.onTap(kTalentSwordAdd, [] { addPoint(1, 0); });
    slot.onTap(kTalentStaffAdd, [] { addPoint(0, 1); });
    slot.onTap(kTalentReset, [] {
        playButtonSound();
        PushUI(UI_Rebuild_TianFu());
    });
    slot.onTap(kTalentClose, [] {
        playButtonSound();
        CloseUI_TianFu();
        UpdateUI_Mian_JingJie(0);
    });
    slot.timer([] { playEffect(kInterfaceSound); }, kOpenSoundDelay, 0.0, "天赋界面音效");
    InitUI_TianFu();
    return root;
}

void InitUI_TianFu() { UpdateUI_TianFu(); }

void UpdateUI_TianFu() {
    ScreenSlot& slot = talent();
    if (!slot.isOpen()) return;
    const RealmTalentPoints& p = points();
    setText(slot, kTalentSwordPoints, std::to_string(p.weapon1));
    setText(slot, kTalentSwordPercent, percent(p.weapon1));
    setText(slot, kTalentStaffPoints, std::to_string(p.weapon2));
    setText(slot, kTalentStaffPercent, percent(p.weapon2));
    setText(slot, kTalentUnspent, std::to_string(p.canUse));
}

void CloseUI_TianFu() { talent().close(); }
void SetVisibleUI_TianFu(bool visible) { talent().setVisible(visible); }
std::optional<bool> GetVisibleUI_TianFu() { return talent().visible(); }

engine::Node* UI_Rebuild_TianFu() {
    ScreenSlot& slot = reset();
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the talent reset screen does not open");
    if (!root) return nullptr;
    // The price shown and the check in confirmReset share one constant, so they can't drift apart.
    setText(slot, realmtag::kResetCost, std::to_string(kResetYuanbao) + "元宝");
    slot.onTap(kResetClose, CloseUI_Rebuild_TianFu);
    slot.onTap(kResetCancel, CloseUI_Rebuild_TianFu);
    slot.onTap(kResetConfirm, confirmReset);
    return root;
}

void CloseUI_Rebuild_TianFu() { reset().close(); }
void SetVisibleUI_Rebuild_TianFu(bool visible) { reset().setVisible(visible); }
std::optional<bool> GetVisibleUI_Rebuild_TianFu() { return reset().visible(); }

void CallBack_2_29(const netData::stSendPlayerRealmProperty& m) {
    // The order must match the fields of RealmTalentPoints: weapon1, weapon2, canUse. The record
    // is filled even while the screen is closed, and the next opening draws from it.
    points() = {m.weapon1(), m.weapon2(), m.canuse()};
    UpdateUI_TianFu();
}

void CallBack_2_147(const netData::stQueryResetRealmSkillPointRet& ret) {
    // Code 0 means success and shows no message.
    if (ret._errorcode() != 0) pushMsg(sysMsgIdOfCode(kResetRefusalBase, ret._errorcode()));
    CloseUI_Rebuild_TianFu();
}

void loadRealmTalentModule() {
    registerHandler("CallBack_2_29", CallBack_2_29);
    registerHandler("CallBack_2_147", CallBack_2_147);
}

void resetRealmTalent() { points() = RealmTalentPoints(); }

}  // namespace client
