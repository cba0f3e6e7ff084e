#include "client/story/Prologue.h"

#include <memory>
#include <utility>
#include <vector>

#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/quests/QuestHud.h"
#include "client/skills/SkillCalls.h"
#include "client/skills/SkillBar.h"
#include "client/story/Overlays.h"
#include "client/story/PrologueScenes.h"
#include "client/story/RewardScreen.h"
#include "client/story/StagePieces.h"
#include "client/story/StoryCalls.h"
#include "client/story/StoryHooks.h"
#include "client/story/StoryScreens.h"
#include "client/world/Actors.h"
#include "client/world/Camera.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoading.h"
#include "client/world/PlayerUpdate.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

constexpr const char* kTag = "prologue";
constexpr const char* kSkillBarLayout = "主界面_技能";

// Map pieces the cut-scene overlays leave on the map node.
constexpr int kFlyUpBackdropTag = 9876544;

// The HUD widgets of the arrival: hidden ones, and those whose touch is switched off (a child
// tag of 0 is the widget itself).
enum class HudPart { SkillBar, Head };
struct HudButton {
    HudPart part;
    int tag;
    int child;
    bool hide;  // else touch off
};
constexpr HudButton kHudButtons[] = {
    {HudPart::SkillBar, 26092, 0, true},  // auto-fight
    {HudPart::Head, 41663, 0, true},      // the top row's toggle
    {HudPart::Head, 12397, 0, true},      // main menu
    {HudPart::Head, 62325, 0, true},      // next-function preview
    {HudPart::Head, 7929, 0, true},       // chat strip holder
    {HudPart::Head, 49742, 0, true},      // chat
    {HudPart::Head, 30573, 0, true},      // bag
    {HudPart::Head, 43791, 0, true},      // buff list
    {HudPart::Head, 44519, 0, true},      // map
    {HudPart::Head, 3556, 0, false},      // VIP
    {HudPart::Head, 64832, 100, false},   // the role portrait
    {HudPart::Head, 62831, 101, false},   // the fight-value touch area
};

// The element each hide slot keeps hidden: 0 the whole bar, else a widget of the bar.
constexpr int kHideSlotTags[kPrologueHideSlots] = {0, 46710, 45620, 14170, 35625, 31747};

// The temporary looks by sex: 0, and any other.
struct Looks {
    int64_t weapon, clothes, leftWing, rightWing;
};
constexpr Looks kLooksSex0{61017, 202022, 921307, 922307};
constexpr Looks kLooksOther{60017, 201022, 911307, 912307};
constexpr int kWingShaderMode = 9;
constexpr int64_t kPrologueFlyId = 600;
constexpr int kSwordWeaponType = 1;


engine::Node* hudPartRoot(HudPart part) {
    return part == HudPart::SkillBar ? getMainSkillNode() : storyHudHooks().headNode();
}

engine::Node* hudButton(const HudButton& b) {
    engine::Node* root = hudPartRoot(b.part);
    if (!root) return nullptr;
    engine::Node* widget =
        FindWidByTag(root, b.tag, b.part == HudPart::SkillBar ? kSkillBarLayout : "");
    if (widget && b.child) widget = widget->getChildByTag(b.child);
    return widget;
}

engine::Node* hideSlotElement(int n) {
    engine::Node* bar = getMainSkillNode();
    if (!bar || n == 0) return bar;
    return FindWidByTag(bar, kHideSlotTags[n], kSkillBarLayout);
}

void showHideSlotElement(int n, bool shown) {
    if (engine::Node* element = hideSlotElement(n)) element->setVisible(shown);
}

// Where a 9-92 goes on: the scene after the save point, or the end of the prologue.
std::function<void()> continuationOf(int record) {
    switch (record) {
        case 1: return CG_6;
        case 2: return CG_9;
        case 3: return [] { send_msg(make_cmd(9, 93)); };
        default: return nullptr;
    }
}

// Acts on the saved step on the first frame after the loading screen has closed.
bool checkMapLoad() {
    if (Is_Loading_2()) return true;
    PrologueState& s = prologue();
    // The HUD is pushed after the first map set, so the arrival's table is applied again.
    lockHudButtons(true);
    const int step = s.step.value_or(0);
    changePlayerClothes();
    if (step == 1) {
        s.resume1 = true;
        CG_6();
    } else if (step == 2) {
        s.resume2 = true;
        CG_9();
    } else {
        CG_1();
        setSceneryFires(true);
        startBackgroundBattle();
    }
    return false;
}

// A later arrival on the story map in the same run (a relogin with another role that is still
// there) starts no second chain, but its HUD is pushed after the map is set: the table is
// applied to that HUD once it shows, after the loading screen, as the first arrival's
// checkMapLoad does. One such wait at a time; it ends when the role leaves the map.
int g_hudLockTimer = 0;

void lockHudOnceShown() {
    if (g_hudLockTimer != 0 && Timer_GetAllInfo().count(g_hudLockTimer)) return;
    g_hudLockTimer = Timer_Create(
        [] {
            if (!IsInJuQingFuBen()) return false;
            if (Is_Loading_2() || !storyHudHooks().headNode() || !getMainSkillNode()) return true;
            lockHudButtons(true);
            return false;
        },
        "prologueHudLock");
}

}  // namespace

PrologueState& prologue() {
    static PrologueState s;
    // The blocker and the skip overlay are let go with the screens, while the engine exists.
    static ReleaseHook release([] {
        s.touchBlocker = nullptr;
        s.skipOverlay = nullptr;
    });
    return s;
}

int returnLocalStep() { return prologue().scene; }
void setRecord(int n) { prologue().record = n; }
std::optional<MapCell> returnTmpPos() { return prologue().storedCell; }

engine::Ref<engine::Node> ReturnTouchEnabledFalseLayer() {
    engine::Ref<engine::Layout> layer = engine::Layout::create(engine::visibleSize());
    layer->setAnchorPoint({0, 0});
    layer->setPosition({0, 0});
    layer->setTouchEnabled(true);
    layer->addTouchEventListener([](engine::Widget*, int) {});
    return layer;
}

void delayRunFunc(double seconds, std::function<void()> fn, double speed) {
    auto sum = std::make_shared<double>(0);
    Timer_Create(
        [seconds, speed, sum, fn = std::move(fn)](double dt) {
            *sum += speed * dt;
            if (seconds > 0 && !(*sum > seconds)) return true;
            if (fn) fn();
            return false;
        },
        "delayRunFunc");
}

void CG_start() {
    PrologueState& s = prologue();
    if (!s.started) {
        s.started = true;
        Timer_Create(checkMapLoad, "checkMapLoad");
    } else {
        lockHudOnceShown();
    }
    lockHudButtons(true);
}

void CallBack_9_90(const netData::stNewPlotStep& msg) { prologue().step = msg.step(); }

void CallBack_9_92(const netData::stNotifySavePlotStepRet& msg) {
    std::function<void()> next = continuationOf(prologue().record);
    if (msg.thecode() == 1) {
        std::vector<StoryAwardItem> items;
        for (const auto& item : msg.items()) {
            StoryAwardItem entry;
            if (item.has_itemid()) entry.itemid = item.itemid();
            if (item.has_itemcount()) entry.itemcount = item.itemcount();
            items.push_back(entry);
        }
        if (engine::Node* root = UI_GameBackStoryAward(std::move(items), std::nullopt,
                                                       std::move(next))) {
            PushUI(root);
        }
    } else if (msg.thecode() == 2) {
        if (next) next();
    }
}

void g_ClearJuQingData() {
    Camera_Lock(false);
    Camera_SetChangeRange(0.05);
    Camera_SetMoothPos(0, 0);
    if (GetNowWeapon() == kSwordWeaponType) {
        ChangeWeapon_UI_Main_Skill_SpecialWithoutShake(0, false, true);
    }
    if (Actor_Data* me = Player_GetPlayers(); me && me->Attribute) me->Attribute->petJiBanSkillID = 0;
    Change_JB_Skill();
    UpdateUI_Main_Skill(true);
    setHudVisible(true);
    lockHudButtons(false);
    if (engine::Node* map = game_Map_Return()) {
        for (int tag : {kFlyUpBackdropTag, kCloudLeftTag, kCloudRightTag}) {
            if (engine::Node* piece = map->getChildByTag(tag)) piece->removeFromParent();
        }
    }
    removeSkipOverlay();
    setSceneryFires(false);
    setTouchBlocker(false);
}

void changePlayerClothes() {
    Actor_Data* me = Player_GetPlayers();
    if (!me) {
        engine::logWarn(kTag, "no main role to dress");
        return;
    }
    const Looks& looks = me->sex == 0 ? kLooksSex0 : kLooksOther;
    me->WuQi_Ani_ID = looks.weapon;
    me->YiFu_Ani_ID = looks.clothes;
    me->L_ChiBang_Ani_ID = looks.leftWing;
    me->R_ChiBang_Ani_ID = looks.rightWing;
    me->L_ChiBang_ShaderMode = kWingShaderMode;
    me->R_ChiBang_ShaderMode = kWingShaderMode;
    me->FLY_ID = kPrologueFlyId;
    Player_Update();
}

void deleteTimerForJuqing(int n) {
    if (n < 0 || n >= kPrologueHideSlots) return;
    int& id = prologue().hideTimers[n];
    Timer_Delete(id);
    id = 0;
    showHideSlotElement(n, true);
}

void startHideSlot(int n) {
    if (n < 0 || n >= kPrologueHideSlots) return;
    prologue().hideTimers[n] = Timer_Create(
        [n] {
            if (!IsInJuQingFuBen()) return false;
            showHideSlotElement(n, false);
            return true;
        },
        "hideSkill" + std::to_string(n));
}

void setTouchBlocker(bool on) {
    PrologueState& s = prologue();
    if (on) {
        if (s.touchBlocker) return;
        s.touchBlocker = ReturnTouchEnabledFalseLayer();
        PushUI(s.touchBlocker.get());
    } else if (s.touchBlocker) {
        s.touchBlocker->removeFromParent();
        s.touchBlocker = nullptr;
    }
}

void setHudVisible(bool visible) {
    if (engine::Node* head = storyHudHooks().headNode()) head->setVisible(visible);
    SetVisibleUI_Main_Skill(visible);
    if (engine::Node* tracker = getMissionListNode()) tracker->setVisible(visible);
}

void lockHudButtons(bool locked) {
    for (const HudButton& b : kHudButtons) {
        engine::Node* node = hudButton(b);
        if (!node) continue;
        if (b.hide) {
            node->setVisible(!locked);
        } else if (auto* widget = dynamic_cast<engine::Widget*>(node)) {
            widget->setTouchEnabled(!locked);
        }
    }
}

void setOfflineMode(bool on) {
    PrologueState& s = prologue();
    LuaDirector& director = LuaDirector::get_instance();
    if (on) {
        if (!Test_OffLine_Mode) s.offlineMark = director.offline_queue().size();
        Test_OffLine_Mode = true;
        return;
    }
    if (!Test_OffLine_Mode) return;
    Test_OffLine_Mode = false;
    director.dispatch_offline_since(s.offlineMark);
}

void savePoint(int n) {
    setRecord(n);
    netData::stNotifySavePlotStep msg;
    msg.set_step(n);
    send_msg(make_cmd(9, 91), msg);
}

void removeSkipOverlay() {
    PrologueState& s = prologue();
    if (!s.skipOverlay) return;
    s.skipOverlay->removeFromParent();
    s.skipOverlay = nullptr;
}

void loadGameBackStory() {
    bindMsg(9, 90, CallBack_9_90, {"CallBack_9_90", "story"});
    bindMsg(9, 92, CallBack_9_92, {"CallBack_9_92", "story"});
}

void resetPrologue() {
    PrologueState& s = prologue();
    if (s.touchBlocker) s.touchBlocker->removeFromParent();
    if (s.skipOverlay) s.skipOverlay->removeFromParent();
    s = PrologueState{};
    g_hudLockTimer = 0;
}

}  // namespace client
