/*
 * Turns the server's dreamland replies into model updates, system messages and screens. Replies
 * that carry a result code pass it through pushCode, which stays silent on 0, while the others
 * bring data for the model, the map's actors or a screen. The card and reward replies are linked:
 * while dreamlandFlipDeferred() holds, the cards are stored with the reward popup, whose close
 * button opens the card screen with them. The handlers keep no state of their own, so each one
 * works only from its message and what the model and screens hold.
 */
#include "client/realm/DreamlandMsg.h"

#include <algorithm>
#include <vector>

#include "client/frame/CodePage.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/realm/DreamlandData.h"
#include "client/realm/DreamlandScreens.h"
#include "client/realm/RealmHooks.h"
#include "client/realm/RealmScreens.h"
#include "client/skills/SkillCalls.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/PlayerUpdate.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "dreamland";
constexpr const char* kWeakPrefix = "虚弱的";
// The rewards went by mail, or the bag is full.
constexpr int kByMailMsg = 380203;
// The bases of the replies' result codes.
constexpr int kChooseBase = 135000;
constexpr int kFlopBase = 136000;
constexpr int kFleeBase = 137000;
constexpr int kEnterBase = 138000;
constexpr int kChestBase = 139000;
// 2-139's value that opens the fight HUD.
constexpr int kNeedExitFight = 1;
// Bounds the level on both sides of zero in CallBack_2_138. It fits an int, so the narrowing cast
// after the clamp loses nothing.
constexpr int64_t kLevelRange = 1000000;

// Code 0 means there is nothing to report, so callers can pass a reply's code without testing it
// first. Each kind of reply has its own base, which keeps equal codes from different replies
// apart.
void pushCode(int base, int64_t code) {
    if (code == 0) return;
    pushMsg(sysMsgIdOfCode(base, code));
}

}  // namespace

std::string dreamlandCloneName(const std::string& name, int mapId) {
    std::string bare = name;
    // With "[A]Bob]x" the brackets are found at 2 and 6, so the piece is the 3 characters from
    // index 3, "Bob". With "[A]Bob" there is no second bracket and the piece runs to the end. A
    // name that ends in its first "]" gives an empty piece, since substr accepts a start equal to
    // the length.
    const size_t first = name.find(']');
    if (first != std::string::npos) {
        const size_t second = name.find(']', first + 1);
        bare = name.substr(first + 1, second == std::string::npos ? std::string::npos
                                                                  : second - first - 1);
    }
    return mapId == kDreamlandBareNameMap ? bare : kWeakPrefix + bare;
}

void CallBack_2_114(const netData::stQueryFanstasyChoose& reply) {
    pushCode(kChooseBase, reply.nerrorcode());
}

void CallBack_2_132(const netData::stQueryFlopReward& reply) {
    if (reply.bymail()) pushMsg(kByMailMsg);
    pushCode(kFlopBase, reply.nerrorcode());
}

void CallBack_2_136(const netData::stQueryFantasyFlee& reply) {
    pushCode(kFleeBase, reply.nerrorcode());
}

void CallBack_2_137(const netData::stFantasyChangeExterior& msg) {
    Dreamland_CloneLook look{msg.nmonsterid(), Return_UTF8_Name(msg.szname()), msg.nsex(), msg.nlev(),
                             msg.nrealm()};
    // Stored before the search, so the look is kept even when the monster has not appeared on the
    // map yet.
    setReadyChangeInfo(look);
    // Ids are compared as text, so the actor's TableModelID must print exactly as the message's id
    // does.
    const std::string wanted = std::to_string(look.id);
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (!actor || std::to_string(actor->TableModelID) != wanted) continue;
        // With no dress for this sex and level the actor keeps its present clothes and weapon, but
        // the name below still changes.
        if (const auto dress = dreamlandCloneDress(look.sex, look.lev)) {
            actor->YiFu_Ani_ID = dress->first;
            actor->WuQi_Ani_ID = dress->second;
        }
        actor->Name = dreamlandCloneName(look.name, GameScene_GetNowMapID());
        Player_Update(key);
        // Only the first matching actor is changed. The log line after the loop is reached only
        // when none matched.
        return;
    }
    engine::logDebug(kTag, "no monster ", look.id, " on the map yet; its clone look waits");
}

void CallBack_2_138(const netData::stSendFantasyInfo& info) {
    // For example, scene 3 at position 305 gives level 305 - 300 = 5. Both numbers are widened to
    // 64 bits before the arithmetic, because scene * 100 could overflow an int.
    const int scene = info.nfantasysce();
    // The level is the position less the scene's hundreds; a position far outside any scene
    // is held to a range the level arithmetic can take.
    int64_t level = static_cast<int64_t>(info.nfantasylev()) - static_cast<int64_t>(scene) * 100;
    if (level < -kLevelRange || level > kLevelRange) {
        engine::logWarn(kTag, "2-138 gives scene ", scene, " at position ", info.nfantasylev(),
                        "; its level is taken as ", std::clamp(level, -kLevelRange, kLevelRange));
        level = std::clamp(level, -kLevelRange, kLevelRange);
    }
    // The model gets the new values before the icon, the hurdles screen and the tips are dealt
    // with.
    updateDreamlandData(scene, static_cast<int>(level), info.ntimes(), info.neventid(),
                        info.nnexttime());
    // The icon follows the count both ways: reaching kDreamlandCallTimes shows it, and a later
    // message with a lower count hides it again.
    g_showDreamlandIcon(info.ntimes() >= kDreamlandCallTimes);
    if (info.bisrest()) CloseUI_DreamlandHurdles();
    if (info.ntimes() >= kDreamlandCallTimes) realmHooks().checkIfOpenDreamlandTips();
}

void CallBack_2_139(const netData::stQueryFanstasyEnter& reply) {
    // A refused entry reports its code and leaves the icon and the fight HUD as they were.
    if (reply.nerrorcode() != 0) {
        pushCode(kEnterBase, reply.nerrorcode());
        return;
    }
    g_showDreamlandIcon(false);
    if (reply.nneedexit() == kNeedExitFight) {
        PushUI(UI_DreamlandFuben());
    } else {
        CloseUI_DreamlandFuben();
    }
}

void CallBack_2_142(const netData::stFlopRewardInfo& cards) {
    std::vector<DreamlandFlopItem> items;
    items.reserve(static_cast<size_t>(cards.iteminfo_size()));
    for (const auto& item : cards.iteminfo()) {
        items.push_back({item.nitemid(), item.nnum(), item.npos()});
    }
    // Exactly one path takes the cards: shown at once, or stored until the reward popup's close
    // button is tapped.
    if (!dreamlandFlipDeferred()) {
        if (!GetVisibleUI_DreamlandReward()) {
            PushUI(UI_DreamlandReward(items, cards.nlefttimes(), cards.nrecord()));
        }
        // Runs for a screen that was just pushed as well as for one already up, so both end with
        // this message's cards.
        UpdateUI_DreamlandReward(items, cards.nlefttimes(), cards.nrecord());
    } else {
        setDateAndWaitAppear(items, cards.nlefttimes(), cards.nrecord());
    }
}

void CallBack_2_143(const netData::stChestBoxInfo& chests) {
    std::vector<int> states;
    // Stops at the shorter of the message's list and kDreamlandChests, so states may hold fewer
    // entries than there are chests. Index i in states is index i in the message.
    for (int i = 0; i < chests.nevent_size() && i < kDreamlandChests; ++i) {
        states.push_back(chests.nevent(i));
    }
    if (chests.nevent_size() > kDreamlandChests) {
        engine::logWarn(kTag, "2-143 lists ", chests.nevent_size(), " chests; those past the ",
                        kDreamlandChests, "th are ignored");
    }
    InitRewardBox(states);
}

void CallBack_2_144(const netData::stQueryChestBoxReward& reply) {
    pushCode(kChestBase, reply.nerrorcode());
}

void CallBack_2_157(const netData::stFantasyRewardItem& rewards) {
    if (rewards.bbagfull()) pushMsg(kByMailMsg);
    std::vector<DreamlandRewardItem> items;
    for (const auto& item : rewards.iteminfo()) items.push_back({item.itemid(), item.itemnum()});
    // Set before the popup is pushed. The popup's tapClose sets it back to false when a card
    // record is waiting.
    g_rewardClosed(true);
    PushUI(UI_DreamlandPassReward(items, rewards.nexpnum(), rewards.neventid()));
}

// The names are plain strings that the compiler can't check against the functions, so renaming a
// handler means changing both.
void registerDreamlandHandlers() {
    registerHandler("CallBack_2_114", CallBack_2_114);
    registerHandler("CallBack_2_132", CallBack_2_132);
    registerHandler("CallBack_2_136", CallBack_2_136);
    registerHandler("CallBack_2_137", CallBack_2_137);
    registerHandler("CallBack_2_138", CallBack_2_138);
    registerHandler("CallBack_2_139", CallBack_2_139);
    registerHandler("CallBack_2_142", CallBack_2_142);
    registerHandler("CallBack_2_143", CallBack_2_143);
    registerHandler("CallBack_2_144", CallBack_2_144);
    registerHandler("CallBack_2_157", CallBack_2_157);
}

}  // namespace client
