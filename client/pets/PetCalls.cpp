/*
 * Sends the pet and wing requests of the screens and turns the server's answers into stored pet
 * data, redraws and system messages. The recruit and bond-skill senders leave the id they asked
 * for in one shared PetMsgState, and the reply handlers take it from there; 19-3 then clears the
 * recruit ids. Redraws passed to redrawAtFrame are queued under a name and run at the frame,
 * against whatever the manager holds by then. loadPetMsgModule has to run before the registrar
 * does, because the registrar finds the handlers by their names.
 */
#include "client/pets/PetCalls.h"

#include <algorithm>
#include <limits>

#include "client/effects/Animation.h"
#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/hud/HudTags.h"
#include "client/items/ItemBase.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetHead.h"
#include "client/pets/PetHudHooks.h"
#include "client/pets/PetScreens.h"
#include "client/pets/PetTables.h"
#include "client/pets/WingCommon.h"
#include "client/skills/SkillCalls.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "pets";

// System message bases and ids.
constexpr int kPetErrBase = 38000;
constexpr int kMsgPetOut = 38028;
constexpr int kMsgItem = 38015;
constexpr int kMsgFailGrade = 38017;
constexpr int kMsgMaxBless = 380108;
constexpr int kMsgWorn = 42000;
constexpr int kMsgWingRecruited = 42003;
constexpr int kMsgBondChosen = 40006;
constexpr int kSpiritBase = 98000;
constexpr int kMsgSpiritItem = 98002;
constexpr int kMsgSpiritUp = 98006;
constexpr int kTrialStartBase = 121000;
constexpr int kTrialQuickBase = 122000;
constexpr int kTrialBuyBase = 123000;
constexpr int kTrialResetBase = 124000;
constexpr int kTrialRewardBase = 125000;
constexpr int kAscensionBase = 133000;

// The HUD's menu dots of the pets and wings.
constexpr int kPetMenuDot = 7;
constexpr int kWingMenuDot = 9;

// 19-14 opens the recruit screen for pets only while this pet has a record that is not yet
// employed, so employing it ends the automatic offer.
constexpr int64_t kFirstPet = 10101;
constexpr const char* kSpiritEffect = "Effect_Action/pet_lingxiu";
constexpr int kSpiritEffectZ = 3;

// What a request or an earlier message leaves for a later one. It is kept as one object so that
// resetPetCalls can put all of it back by assigning a fresh value.
struct PetMsgState {
    int64_t pendingPet = -1;
    int64_t pendingWing = -1;
    int64_t pendingBondSkill = 1;
    // 19-15 replaces the whole map instead of inserting, which keeps it to the pet of the latest
    // notice; petReviveAt relies on that when it reads the first entry.
    std::map<int64_t, int64_t> reviveCD;
    // The level names of the spirit successes whose effect waits for the frame.
    std::vector<std::string> spiritLevels;
};

// Built on first use, so it does not depend on the order of static initialisation. A reset assigns
// to this object and does not replace it, so a reference taken from g_PetReviveCD stays valid.
PetMsgState& state() {
    static PetMsgState s;
    return s;
}

// For handlers that store something: null comes with a log line, and the caller then skips the
// storing. Code for which a missing manager is ordinary tests PetDataManage directly and stays
// quiet.
CPetDataManage* manager() {
    if (!PetDataManage) engine::logWarn(kTag, "a pet message arrived before the pet manager exists");
    return PetDataManage.get();
}

// A system message whose row text is a format with one string placeholder.
void pushFilled(int id, const std::string& value) {
    // An id without a row is filled from an empty format, so the push still takes place and no
    // null row is read.
    const SysMsgRow* row = findSysMsgRow(id);
    pushMsg(id, fillPlaceholders(row ? row->CONTENT : "", {value}));
}

// The handlers come here with non-zero codes only; zero takes the success path in each of them.
void pushCode(int base, int64_t code) { pushMsg(sysMsgIdOfCode(base, code)); }

// The frame of the pet that is out, rebuilt.
void rebuildPetHead(const Pet_Data* out) {
    // Closing comes first and without a condition, so a null record removes the frame and a new
    // record never adds a second one.
    CloseUI_PetHead();
    if (out) petHudHooks().pushUIMain(UI_PetHead(out));
}

// A screen a pet message redraws is redrawn once a frame, from the records as the frame's last
// message left them, so a burst of replies costs one redraw.
void redrawAtFrame(const char* name, std::function<void()> redraw) {
    // The name is the key that folds repeated requests into one, so calls for the same screen must
    // spell it the same way; 19-3, 19-5 and 19-7 all pass "UpdateUI_PetDetail".
    markScreenChanged(name, std::move(redraw));
}

// The spirit effect of the frame's successes: the effects of one frame would start together
// on the same spot and show as one, so one plays, and when it ends each success's message
// shows, in order. Without the effect the messages show at once.
void playSpiritEffect() {
    // The batch is taken out whole and the shared list left empty, so a success that arrives later
    // starts a new batch and no message shows twice.
    std::vector<std::string> levels = std::move(state().spiritLevels);
    state().spiritLevels.clear();
    if (levels.empty()) return;
    const auto showAll = [](const std::vector<std::string>& names) {
        for (const std::string& name : names) pushFilled(kMsgSpiritUp, name);
    };
    // Looked up again although 19-31 already saw a scene: this runs later, at the frame, and the
    // scene may be gone by then.
    engine::Node* scene = engine::Director::instance().runningScene();
    engine::Ref<engine::Node> effect;
    if (scene) {
        // The callback runs after this function has returned, so it holds its own copy of the
        // names. They are copied and not moved because the fallback below still reads the local
        // list.
        effect = loadAnimation_Plus_s(kSpiritEffect, 0.5, 0.5, 0, {}, AnimationOwner(int64_t{1}),
                                      [levels, showAll](const AnimationOwner&, int, int, const std::any&) {
                                          showAll(levels);
                                      });
    }
    // Reached both without a scene and when the animation does not load; either way the names are
    // shown now, since no end of an effect will come to show them.
    if (!effect) {
        engine::logWarn(kTag, "19-31: the spirit effect does not play; its message shows at once");
        showAll(levels);
        return;
    }
    effect->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    scene->addChild(effect.get(), kSpiritEffectZ);
}

// Shared by the trial replies, so several of them in one frame (say 19-51 followed by 19-52) fall
// under one name and redraw the screen once.
void refreshPracticeScreen() { redrawAtFrame("UpdateUI_PetPractice", UpdateUI_PetPractice); }

// The pet that 19-2 brings out: the first of the pets by id that is recruited and out.
const Pet_Data* firstPetOut() {
    if (!PetDataManage) return nullptr;
    for (const Pet_Data* pet : PetDataManage->getAllPetData()) {
        if (pet->isEmployed && pet->_State == 1) return pet;
    }
    return nullptr;
}

// The rule 19-3 uses for the pet frame, where 19-2 uses firstPetOut. It is a plain function
// without arguments so that it fits the pointer rebuildPetHeadAtFrame takes.
const Pet_Data* petOnBattle() { return PetDataManage ? PetDataManage->getOnBattlePet() : nullptr; }

// The frame of the pet that is out, rebuilt at the frame for the pet the rule picks then.
void rebuildPetHeadAtFrame(const Pet_Data* (*pick)()) {
    // Only the rule is captured, not the record it picks: a later message of the same frame may
    // change which pet is out, and a record pointer taken now could be stale.
    markScreenChanged("UI_PetHead", [pick] { rebuildPetHead(pick()); });
}

template <class Body>
void sendBody(int a, int b, const Body& body) {
    send_msg(make_cmd(a, b), body);
}

// The trial requests carry the pet id alone.
template <class Body>
void sendPetId(int b, int64_t petId) {
    Body body;
    // The field takes 32 bits, so a pet id has to fit in an int32, as 10101 does. The guids of the
    // other senders go out uncast.
    body.set_petid(static_cast<int32_t>(petId));
    sendBody(19, b, body);
}

}  // namespace

// One set of hooks for the whole program. The handlers call its members without testing them, so
// whatever installs hooks must leave them callable.
PetHudHooks& petHudHooks() {
    static PetHudHooks hooks;
    return hooks;
}

// Returns copies because the manager's records may change with the next 19-3; a caller can keep
// these across messages but will not see later updates in them.
std::vector<Pet_Data> getAllPetData() {
    std::vector<Pet_Data> out;
    if (!PetDataManage) return out;
    for (const Pet_Data* pet : PetDataManage->getAllPetData()) out.push_back(*pet);
    return out;
}

std::optional<Pet_Data> getOnBattlePet() {
    if (!PetDataManage) return std::nullopt;
    const Pet_Data* pet = PetDataManage->getOnBattlePet();
    if (!pet) return std::nullopt;
    return *pet;
}

void sendMsg_SummonPet(int64_t petGuid) {
    netData::stSummonPet body;
    body.set__petguid(petGuid);
    sendBody(19, 4, body);
}

void sendMsg_UnsummonPet() { sendBody(19, 6, netData::stUnsummonPet()); }

void sendMsg_UpgradePet(int64_t petGuid) {
    netData::stUpgradePetLevel body;
    body.set__petguid(petGuid);
    sendBody(19, 8, body);
}

// The body is a change of appearance; its reply 19-11 answers code 0 with message 42000 and passes
// over other codes in silence.
void sendMsg_UpgradeWing(int64_t petGuid) {
    netData::stChangeAppearance body;
    body.set__petguid(petGuid);
    sendBody(19, 10, body);
}

void sendMsg_RecuritPet(int kind, int64_t id) {
    // Both ids are written each time, so at most one is pending: a request for pet 10101 sets the
    // pet to 10101 and the wing to -1, and a following wing request turns this round. They are set
    // before the send so that the reply finds them.
    state().pendingPet = kind == g_PetType.PET_FIGHT ? id : -1;
    state().pendingWing = kind == g_PetType.PET_WING ? id : -1;
    netData::stRecuritPet body;
    body.set__pettype(kind);
    body.set__petnumber(static_cast<int32_t>(id));
    sendBody(19, 12, body);
}

void sendMsg_PetRecuritCondition(int64_t petId) {
    netData::stQueryPetRecurit body;
    body.set_dwpetid(static_cast<int32_t>(petId));
    sendBody(19, 18, body);
}

void sendMsg_ActPetSkill(int64_t skillId) {
    // The handler of 19-25 reads the skill from here and not from the reply, so this has to be
    // stored for every request that is sent.
    state().pendingBondSkill = skillId;
    netData::stActPetSkill body;
    body.set_skillid(static_cast<int32_t>(skillId));
    sendBody(19, 24, body);
}

void sendMsg_petLingXiu(int64_t petGuid) {
    netData::stQueryPetSoulGrade body;
    body.set_petguid(petGuid);
    sendBody(19, 30, body);
}

// Each trial request is answered one number up: 41 by 42, 43 by 44, 45 by 46, 47 by 48 and 49 by
// 50.
void sendMsg_Practice(int64_t petId) { sendPetId<netData::stQueryExperience>(41, petId); }

void sendMsg_PracticeQuick(int64_t petId) { sendPetId<netData::stQueryExperienceQuick>(43, petId); }

void sendMsg_BuyPracticeTimes() { sendBody(19, 45, netData::stQueryExperienceBuyTimes()); }

void sendMsg_PracticeTimesRep(int64_t petId) { sendPetId<netData::stQueryExperienceRest>(47, petId); }

void sendMsg_PracticeGetReward(int64_t petId) { sendPetId<netData::stQueryExperienceReward>(49, petId); }

void sendMsg_YH_Fly(int64_t wingGuid, int card, int yb) {
    netData::stQueryWingYuhua body;
    body.set_wingguid(wingGuid);
    body.set_usecard(card);
    body.set_useyb(yb);
    sendBody(19, 55, body);
}

int64_t pendingRecruitPet() { return state().pendingPet; }
int64_t pendingRecruitWing() { return state().pendingWing; }
int64_t requestedPetSkill() { return state().pendingBondSkill; }

std::map<int64_t, int64_t>& g_PetReviveCD() { return state().reviveCD; }

std::optional<int64_t> petReviveAt() {
    // begin() of an empty map must not be dereferenced, hence the early return while no pet has
    // died since the start or the last reset.
    if (state().reviveCD.empty()) return std::nullopt;
    return state().reviveCD.begin()->second;
}

// Empty until something is installed, so 19-15 tests it before the call. It lives outside
// PetMsgState, and resetPetCalls therefore leaves it in place.
std::function<void(double, int64_t)>& petReviveListener() {
    static std::function<void(double, int64_t)> listener;
    return listener;
}

void pushPetRedPoint() {
    // Without a manager the dot is switched off and not left as it was. Both HUD places get the
    // same value, so they cannot disagree.
    const bool on = PetDataManage && PetDataManage->isPetNeedRedPoint();
    petHudHooks().setTipsBar(kPetMenuDot, on);
    petHudHooks().functionTipsShow(hudtag::kPets, on);
}

void pushWingRedPoint() {
    const bool on = PetDataManage && PetDataManage->isWingNeedRedPoint();
    petHudHooks().setTipsBar(kWingMenuDot, on);
    petHudHooks().functionTipsShow(hudtag::kWings, on);
}

void CallBack_19_2(const netData::stSendAllPetsInfo& msg) {
    CPetDataManage* m = manager();
    if (!m) return;
    // The spirit and ascension levels match records by the guids the merge gives them.
    m->setAllPetData(&msg.infos());
    m->setAllPetLingXiuData(&msg.souls());
    m->setWingYuHuaLev(&msg.yuhuas());
    rebuildPetHeadAtFrame(firstPetOut);
}

void CallBack_19_3(const netData::stUpdatePetsInfo& msg) {
    CPetDataManage* m = manager();
    if (!m) return;
    m->setAllPetData(&msg._updates());
    redrawAtFrame("UpdateUI_PetMain", [] { UpdateUI_PetMain(); });
    redrawAtFrame("UpdateUI_PetDetail", UpdateUI_PetDetail);
    redrawAtFrame("UpdateUI_WingMain", UpdateUI_WingMain);
    redrawAtFrame("UpdateUI_WingDetail", UpdateUI_WingDetail);
    // A newly recruited pet comes out at once when no other pet is out.
    if (state().pendingPet != -1) {
        // The pending pet is left out of the search, so its own state cannot block it. With 10101
        // pending, another pet at state 1 stops the summon; if all others are at 0, 19-4 goes out.
        bool otherOut = false;
        for (const Pet_Data* pet : m->getAllPetData()) {
            if (pet->_Petnumber != state().pendingPet && pet->_State == 1) otherOut = true;
        }
        // The summon needs a guid, and the record has it only after the merge at the top of this
        // handler; that is why the search comes after the storing.
        const Pet_Data* pending = m->getPetById(state().pendingPet);
        if (!otherOut && pending) sendMsg_SummonPet(pending->_I64Guid);
    }
    // Cleared by every 19-3, whether or not it brought the recruited pet, so a later update cannot
    // summon it again. The effect and wing message of 19-13 therefore appear only if that reply
    // comes before this point.
    state().pendingPet = -1;
    state().pendingWing = -1;
    rebuildPetHeadAtFrame(petOnBattle);
    redrawAtFrame("petRedPoint", pushPetRedPoint);
    redrawAtFrame("wingRedPoint", pushWingRedPoint);
}

void CallBack_19_5(const netData::stSummonPetRet& msg) {
    if (msg._errcode() != 0) {
        pushCode(kPetErrBase, msg._errcode());
        return;
    }
    redrawAtFrame("UpdateUI_PetDetail", UpdateUI_PetDetail);
    redrawAtFrame("UpdateUI_PetMain", [] { UpdateUI_PetMain(); });
    // Asks the records as they stand now, while the redraws above wait for the frame: the message
    // is left out when no stored pet is out yet.
    if (PetDataManage && PetDataManage->getOnBattlePet()) pushMsg(kMsgPetOut);
}

void CallBack_19_7(const netData::stUnsummonPetRet& msg) {
    if (msg._errcode() != 0) {
        pushCode(kPetErrBase, msg._errcode());
        return;
    }
    redrawAtFrame("UpdateUI_PetDetail", UpdateUI_PetDetail);
}

// Pet and wing step-ups share this one result code. SUCC runs both success calls, while the wing
// grade and bless results run the wing call alone, with false for a failed grade.
void CallBack_19_9(const netData::stUpgradePetLevelRet& msg) {
    switch (msg._errcode()) {
        case netData::SUCC:
            g_success();
            g_wing_up_success();
            break;
        case netData::ITEM: pushMsg(kMsgItem); break;
        case netData::FAIL_GRADE: pushMsg(kMsgFailGrade); break;
        case netData::WING_MAXBLESS: pushMsg(kMsgMaxBless); break;
        case netData::WING_BLESSSUCC: g_wing_up_success(); break;
        case netData::WING_GRADE_FAIL:
            pushMsg(kMsgFailGrade);
            g_wing_up_success(false);
            break;
        case netData::WING_GRADE_SUCC: g_wing_up_success(); break;
        default: break;
    }
    // Runs for every code, also for refusals and codes the switch does not know, unlike 19-5 and
    // 19-7, which return before their redraws on an error.
    redrawAtFrame("UpdateUI_PetDetail", UpdateUI_PetDetail);
    redrawAtFrame("UpdateUI_WingDetail", UpdateUI_WingDetail);
}

void CallBack_19_11(const netData::stChangeAppearanceRet& msg) {
    if (msg.code() == 0) pushMsg(kMsgWorn);
}

void CallBack_19_13(const netData::stRecuritPetRet& msg) {
    if (msg._errcode() != 0) {
        pushCode(kPetErrBase, msg._errcode());
        return;
    }
    if (state().pendingPet != -1) PetMain_Effect();
    if (state().pendingWing != -1 && PetDataManage) {
        // The name is read from the table, not from a stored record, so it does not depend on the
        // update that follows a recruit.
        if (const DataRow* row = PetDataManage->getPetBaseInfo(state().pendingWing, 1)) {
            // Escaped because message texts are rich text; a markup character inside the name
            // would otherwise be read as formatting.
            pushFilled(kMsgWingRecruited, RichText_Escape(row->text("Name")));
        }
    }
}

void CallBack_19_14(const netData::stCanRecuritPets& msg) {
    CPetDataManage* m = manager();
    if (!m) return;
    std::map<int64_t, int64_t> flags;
    std::vector<int64_t> pets, wings;
    for (const netData::stCanRecurit& info : msg.infos()) {
        // The flag is kept for every entry, also when it is not 1, so the manager learns of
        // refusals too; only the entries with 1 go into the two lists below.
        flags[info._petnumber()] = info._canrecurit();
        if (info._canrecurit() != 1) continue;
        if (info._pettype() == g_PetType.PET_FIGHT) pets.push_back(info._petnumber());
        if (info._pettype() == g_PetType.PET_WING) wings.push_back(info._petnumber());
    }
    m->setAllPetCanEmploy(flags);
    const Pet_Data* firstPet = m->getPetById(kFirstPet);
    // The screen opens only when the message names as many recruitable pets as the manager has
    // records: with 8 records, 8 entries open it and 7 do not. Counts are compared, not ids. The
    // wings below follow the same rule.
    if (!pets.empty() && pets.size() == m->getAllPetData().size() && firstPet &&
        !firstPet->isEmployed) {
        PushUI(UI_PetEmploy(pets));
        petHudHooks().setTipsBar(kPetMenuDot, true);
        petHudHooks().functionTipsShow(hudtag::kPets, true);
    }
    const Pet_Data* firstWing = m->getPetById(kWingFirst);
    if (!wings.empty() && wings.size() == m->getAllWingData().size() && firstWing &&
        !firstWing->isEmployed) {
        PushUI(UI_WingNew(wings));
        petHudHooks().setTipsBar(kWingMenuDot, true);
        petHudHooks().functionTipsShow(hudtag::kWings, true);
    }
}

void CallBack_19_15(const netData::stNoticeFightPetDie& notice) {
    int64_t seconds = notice.dwrelivecd();
    if (seconds < 0) {
        engine::logWarn(kTag, "19-15: negative revive time ", seconds, " of pet ",
                        notice.dwpetid(), "; counted as 0");
        seconds = 0;
    }
    // Added in 64 bits: the clock and a server time cannot overflow together.
    const int64_t at = TimeManager.GetServerTimeSeconds() + seconds;
    // The absolute second is stored, so the remaining time can be worked out later: at server
    // second 1000 with 30 to wait the entry is 1030. The HUD and the listener get the 30 instead.
    state().reviveCD = {{notice.dwpetid(), at}};
    UpdateUI_PetHead_CD(notice.dwpetid(), seconds);
    if (auto& listener = petReviveListener()) listener(static_cast<double>(seconds), notice.dwpetid());
}

void CallBack_19_19(const netData::stQueryPetRecuritRet& msg) {
    if (CPetDataManage* m = manager()) {
        // A field that was not sent is passed on as no value, which keeps it apart from a value of
        // 0 that was sent.
        m->setSinglePetCanEmploy(msg.dwpetid(), msg.has_dwreucitvalue()
                                                    ? std::optional<int64_t>(msg.dwreucitvalue())
                                                    : std::nullopt);
    }
}

void CallBack_19_25(const netData::stActPetSkillRet& msg) {
    if (msg.code() != 0) return;
    const int64_t skill = state().pendingBondSkill;
    const DataRow* row = firstSkillRowOf(skill);
    pushFilled(kMsgBondChosen, row ? RichText_Escape(row->text("SkillNameID")) : std::string());
    // The bond skill panel compares this id to decide whether its skill is in use, so it is
    // written before the redraw that shows the change.
    if (Actor_Data* me = Player_GetPlayers(); me && me->Attribute) {
        me->Attribute->petJiBanSkillID = skill;
    }
    Change_JB_Skill(skill);
    redrawAtFrame("UpdateUI_PetDetail", UpdateUI_PetDetail);
}

void CallBack_19_31(const netData::stQueryPetSoulGrade_Ret& msg) {
    // Code 2 is split off from the other errors because its message names the item; an unknown
    // item id gives an empty name.
    if (msg.thecode() == 2) {
        const Item_Base_Data* item = findItemBase(msg.itemid());
        pushFilled(kMsgSpiritItem, RichText_Escape(item ? item->szName : std::string()));
        return;
    }
    if (msg.thecode() != 0) {
        pushCode(kSpiritBase, msg.thecode());
        return;
    }
    const int level = msg.level();
    std::string levelName;
    // The level indexes the name table, so it is checked at both ends. A level outside is logged
    // and continues with an empty name: the level is still stored and the message still shown.
    if (level >= 0 && level < static_cast<int>(g_PetLingXiuString.size())) {
        levelName = g_PetLingXiuString[level];
    } else {
        engine::logWarn(kTag, "19-31: spirit level ", level, " has no name");
    }
    // The level's message follows the effect; without a scene it shows at once.
    if (engine::Director::instance().runningScene()) {
        state().spiritLevels.push_back(levelName);
        markScreenChanged("spiritEffect", playSpiritEffect);
    } else {
        engine::logWarn(kTag, "19-31: no scene plays the spirit effect; its message shows at once");
        pushFilled(kMsgSpiritUp, levelName);
    }
    if (PetDataManage) PetDataManage->setPetLingXiuLevel(msg.petguid(), level);
    // At the cap the panel is closed and not redrawn. The level was stored just above, so a queued
    // redraw below the cap shows the new one.
    if (level >= kPetLingXiuCap) {
        CloseUI_PetLingXiu01();
    } else {
        redrawAtFrame("UpdateUI_PetLingXiu01", UpdateUI_PetLingXiu01);
    }
}

void CallBack_19_42(const netData::stQueryExperienceRet& msg) {
    if (msg.errorcode() != 0) {
        pushCode(kTrialStartBase, msg.errorcode());
        return;
    }
    if (CPetDataManage* m = manager()) {
        // This reply carries a single pet while the manager takes a list, so the pet is wrapped in
        // a list of one and goes the same way as the lists of 19-51 and 19-52.
        google::protobuf::RepeatedPtrField<netData::stPetExperience> one;
        *one.Add() = msg.petinfo();
        m->setPracticeInfo(one);
        m->setPracNum(msg.lefttimes());
        m->setPracNowNum(msg.totalpet());
    }
    refreshPracticeScreen();
}

// Only a refusal has an effect here; code 0 neither stores anything nor redraws the trial screen.
void CallBack_19_44(const netData::stQueryExperienceQuickRet& msg) {
    if (msg.errorcode() != 0) pushCode(kTrialQuickBase, msg.errorcode());
}

void CallBack_19_46(const netData::stQueryExperienceBuyTimesRet& msg) {
    if (msg.errorcode() != 0) {
        pushCode(kTrialBuyBase, msg.errorcode());
        return;
    }
    if (CPetDataManage* m = manager()) m->setPracNum(msg.lefttimes(), msg.buytimes());
    refreshPracticeScreen();
}

void CallBack_19_48(const netData::stQueryExperienceRestRet& msg) {
    if (msg.errorcode() != 0) {
        pushCode(kTrialResetBase, msg.errorcode());
        return;
    }
    if (CPetDataManage* m = manager()) m->setPracRepNum(msg.resettimes(), msg.buytimes());
    refreshPracticeScreen();
    // The base itself is the success message: id 124000 is pushed directly and does not go through
    // the code mapping used for errors.
    pushMsg(kTrialResetBase);
}

void CallBack_19_50(const netData::stQueryExperienceRewardRet& msg) {
    // Collected before the code is looked at, because both code 0 and code 3 show them.
    std::vector<std::pair<int64_t, int64_t>> items;
    for (const auto& item : msg.iteminfo()) items.emplace_back(item.itemid(), item.nnum());
    const int code = msg.errorcode();
    if (code == 0) {
        // With code 0 the reward screen opens even for an empty list, while code 3 opens it only
        // when there is something to show.
        PushUI(UI_PetPracticeReward(items));
        if (CPetDataManage* m = manager()) m->setPracNowNum(msg.totalpet());
        refreshPracticeScreen();
        return;
    }
    pushCode(kTrialRewardBase, code);
    // Code 3 still hands over what the trial gave.
    if (code == 3 && !items.empty()) {
        PushUI(UI_PetPracticeReward(items));
        refreshPracticeScreen();
    }
}

void CallBack_19_51(const netData::stAllPetExperience& msg) {
    if (CPetDataManage* m = manager()) {
        m->setPracticeInfo(msg.petinfos());
        m->setPracNum(msg.lefttimes(), msg.buytimes());
        m->setPracRepNum(msg.resettimes(), msg.buyresettimes());
        m->setPracNowNum(msg.totalpet());
    }
    refreshPracticeScreen();
}

void CallBack_19_52(const netData::stUpdataPetExperience& msg) {
    if (CPetDataManage* m = manager()) m->setPracticeInfo(msg.petinfos());
    refreshPracticeScreen();
}

void CallBack_19_56(const netData::stQueryWingYuhua_Ret& msg) {
    // The level is stored before the screen hears of the success, so whatever it reads from the
    // manager is already the new level.
    if (msg.thecode() == 0) {
        if (PetDataManage) PetDataManage->setWingYuHuaLevById(msg.wingguid(), msg.level());
        g_WingYuHuaOver(1);
    } else {
        g_WingYuHuaOver(0);
        // Code 4 still tells the wing screen that the attempt failed, but shows no system message.
        if (msg.thecode() != 4) pushCode(kAscensionBase, msg.thecode());
    }
    redrawAtFrame("UpdateUI_Wing_YH_Fly", UpdateUI_Wing_YH_Fly);
}

// Registers by name and leaves the binding to the registrar. The handlers for 19-21, 19-22 and
// 19-29 are defined in other modules, and CallBack_2_255 is bound here without being registered
// here, so its own module has to do that before the registrar runs.
void loadPetMsgModule() {
    registerHandler("CallBack_19_2", CallBack_19_2);
    registerHandler("CallBack_19_3", CallBack_19_3);
    registerHandler("CallBack_19_5", CallBack_19_5);
    registerHandler("CallBack_19_7", CallBack_19_7);
    registerHandler("CallBack_19_9", CallBack_19_9);
    registerHandler("CallBack_19_11", CallBack_19_11);
    registerHandler("CallBack_19_13", CallBack_19_13);
    registerHandler("CallBack_19_14", CallBack_19_14);
    registerHandler("CallBack_19_15", CallBack_19_15);
    registerHandler("CallBack_19_19", CallBack_19_19);
    registerHandler("CallBack_19_21", CallBack_19_21);
    registerHandler("CallBack_19_22", CallBack_19_22);
    registerHandler("CallBack_19_25", CallBack_19_25);
    registerHandler("CallBack_19_29", CallBack_19_29);
    registerHandler("CallBack_19_31", CallBack_19_31);
    registerHandler("CallBack_19_42", CallBack_19_42);
    registerHandler("CallBack_19_44", CallBack_19_44);
    registerHandler("CallBack_19_46", CallBack_19_46);
    registerHandler("CallBack_19_48", CallBack_19_48);
    registerHandler("CallBack_19_50", CallBack_19_50);
    registerHandler("CallBack_19_51", CallBack_19_51);
    registerHandler("CallBack_19_52", CallBack_19_52);
    registerHandler("CallBack_19_56", CallBack_19_56);
    registerRegistrar("Pet_RegisterMsg", [] {
        // Must list the same numbers as the registrations above: a new handler needs an entry in
        // both places, since the name is put together from the number, 19 giving "CallBack_19_19".
        static constexpr int kCommands[] = {2,  3,  5,  7,  9,  11, 13, 14, 15, 19, 21, 22,
                                            25, 29, 31, 42, 44, 46, 48, 50, 51, 52, 56};
        for (int b : kCommands) {
            const std::string name = "CallBack_19_" + std::to_string(b);
            bindMsg(19, b, findHandler(name), {name, "pets"});
        }
        // The system announcements (a pet named by its table row in kinds 13 and 15).
        bindMsg(2, 255, findHandler("CallBack_2_255"), {"CallBack_2_255", "pets"});
    });
}

// Leaves the HUD hooks and the revive listener alone, as they are kept in statics of their own.
void resetPetCalls() { state() = PetMsgState(); }

}  // namespace client
