#include "client/story/SingleMode.h"

#include "about_logic_3.pb.h"
#include "client/effects/Weather.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/quests/QuestCalls.h"
#include "client/skills/SkillCalls.h"
#include "client/skills/SkillBar.h"
#include "client/story/GuideDialogs.h"
#include "client/story/OfflineFights.h"
#include "client/story/Prologue.h"
#include "client/story/StoryCalls.h"
#include "client/story/StoryHooks.h"
#include "client/story/StoryScreens.h"
#include "client/world/ControlPin.h"
#include "client/world/GameScene.h"
#include "engine/core/Log.h"

namespace client {

int64_t Single_Mode_jqinsstep = 0;
std::array<int64_t, 6> Single_Mode_Kill_NUM = {0, 0, 0, 0, 0, 0};

namespace {

constexpr int64_t kFinished = 999;
constexpr int kFinishButton = 50454;
// The head widgets single mode hides: main menu, map, top-row toggle, ranking, VIP, PK mode,
// fight value, next-function preview, chat and the function panel.
constexpr int kHeadWidgets[] = {12397, 44519, 41663, 11549, 3556, 27090, 62831, 62325, 49742, 21691};
constexpr int kAutoFightButton = 26092;
constexpr int64_t kFirstSkill = 200100;
constexpr int kStaff = 3;
constexpr int kStaffPosition = 11;
constexpr double kFirstLoginDelay = 5;

struct SingleState {
    SingleModeSave save;
    bool combat = false;
    std::vector<StoryTrigger> triggers;
};
SingleState g_single;

void showWidget(engine::Node* root, int tag, bool shown) {
    if (!root) return;
    if (engine::Node* w = FindWidByTag(root, tag)) w->setVisible(shown);
}

}  // namespace

const SingleModeSave& singleModeSave() { return g_single.save; }
bool singleModeCombat() { return g_single.combat; }
void setSingleModeCombat(bool on) { g_single.combat = on; }
const std::vector<StoryTrigger>& storyTriggers() { return g_single.triggers; }

void Update_SingleStory(int64_t step) {
    Single_Mode_jqinsstep = step;
    if (step == kFinished) return;
    if (const Actor_Data* me = Player_GetPlayers(); me && me->Attribute) {
        g_single.save = {true, me->Attribute->Skill, me->WuQi_Ani_ID, me->YiFu_Ani_ID,
                         me->Attribute->HPMax, me->Attribute->MPMax};
    }
    Test_OffLine_Mode = true;
    startOfflineTick();
}

int64_t singleStoryStep() { return Single_Mode_jqinsstep; }

void CheckStory(int64_t x, int64_t y) {
    if (!storyHudHooks().headNode() || !getMainSkillNode()) return;
    const int map = GameScene_GetNowMapID();
    for (const StoryTrigger& t : g_single.triggers) {
        // The scenes the triggers would start belong to the single-player prologue's steps,
        // which never begin here; the list is empty.
        if (t.mapId == map && t.x == x && t.y == y) return;
    }
}

// The guide NPC's click, the proximity hint and the hint page all belong to step 1, which
// this system never enters: the click ends with the turning.
void Story_NPC_CLICKEVEN(const ActorKey& npc) {
    engine::logDebug("story", "Story_NPC_CLICKEVEN ", npc, " at step ", Single_Mode_jqinsstep);
}
void Story_Mode_NPC_CLICK() {}
void Close_TIPS_Page() {}

void singleModeKill(const ActorKey&) {
    if (Single_Mode_jqinsstep < 2 || Single_Mode_jqinsstep > 6) return;
    ++Single_Mode_Kill_NUM[static_cast<size_t>(Single_Mode_jqinsstep - 1)];
}

void SendSevers_SingleStory_IsFinished() {
    engine::logDebug("story", "SendSevers_SingleStory_IsFinished: single mode ends");
    engine::Node* head = storyHudHooks().headNode();
    showWidget(head, kFinishButton, false);
    Single_Mode_jqinsstep = kFinished;
    for (int tag : kHeadWidgets) showWidget(head, tag, true);
    showWidget(getMainSkillNode(), kAutoFightButton, true);
    if (engine::Node* bar = Get_KUAIJIEFANGSHI()) bar->setVisible(true);

    // Without a save (single mode never began) the role keeps its skills, looks and maxima:
    // restoring the empty save would leave it without them.
    const SingleModeSave& save = g_single.save;
    if (Actor_Data* me = Player_GetPlayers(); me && me->Attribute) {
        if (save.saved) {
            me->WuQi_Ani_ID = save.WuQi_Ani_ID;
            me->YiFu_Ani_ID = save.YiFu_Ani_ID;
        }
        me->Attribute->petJiBanSkillID = 0;
        if (save.saved) me->Attribute->Skill = save.Skill;
        Change_JB_Skill();
        UpdateUI_Main_Skill(true);
        me = Player_GetPlayers();
        if (me && me->Attribute) {
            if (save.saved) {
                me->Attribute->HPMax = save.HPMax;
                me->Attribute->MPMax = save.MPMax;
            }
            me->L_ChiBang_Ani_ID = me->R_ChiBang_Ani_ID = 0;
            me->L_ChiBang_ShaderMode = me->R_ChiBang_ShaderMode = 0;
            me->Attribute->HP = me->Attribute->HPMax;
            me->Attribute->MP = me->Attribute->MPMax;
        }
    }
    Test_OffLine_Mode = false;
    netData::stReportInsStep report;
    report.set_step(static_cast<int32_t>(kFinished));
    send_msg(make_cmd(2, 95), report);
    createControlPin();
    set_CloudEff(false);
    DoGROUPLISTDATA();
    LearnNewSkill_UI_Main_Skill(kFirstSkill, 1);
    if (WeaponType != kStaff) ChangeWeapon_UI_Main_Skill(kStaffPosition);
    if (engine::Node* exp = storyHudHooks().expNode()) exp->setVisible(true);
    CloseUI_XiaoHuaTips();
    delayRunFunc(kFirstLoginDelay, First_Login_Game);
}

void resetSingleMode() {
    Single_Mode_jqinsstep = 0;
    Single_Mode_Kill_NUM = {0, 0, 0, 0, 0, 0};
    g_single = SingleState{};
}

}  // namespace client
