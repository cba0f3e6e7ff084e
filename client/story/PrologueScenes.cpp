/*
 * Plays the opening scenes 1 to 8 as a chain of callbacks: a scene function starts its story
 * lines, delays or polling timers and returns at once, and the last callback calls the next scene
 * or savePoint. A polling timer goes on while its function returns true and ends when it returns
 * false. Steps that run later find their nodes and progress through file-level state, g_scenes for
 * the walks and g_scene7 for the companion's rescue, not through locals. Since a skip can move the
 * story on while callbacks are still pending, those of scene 7 test the scene number before they
 * act. CG_7 must run before CG_8, because it clears the flags that CG_8 polls.
 */
#include "client/story/PrologueScenes.h"

#include <cmath>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/kit/Tools.h"
#include "client/skills/SkillBar.h"
#include "client/story/Overlays.h"
#include "client/story/Prologue.h"
#include "client/story/StagePieces.h"
#include "client/story/StoryFights.h"
#include "client/story/StoryPictures.h"
#include "client/effects/Animation.h"
#include "client/frame/ScreenSlot.h"
#include "client/story/GuideButtons.h"
#include "client/world/ActorChecks.h"
#include "client/world/ActorEffects.h"
#include "client/world/ActorPass.h"
#include "client/world/MapLoad.h"
#include "client/world/Movement.h"
#include "client/world/Actors.h"
#include "client/world/BattleShow.h"
#include "client/world/Camera.h"
#include "client/world/ControlPin.h"
#include "client/world/GameScene.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "prologue";
constexpr const char* kSkillBarLayout = "主界面_技能";

constexpr const char* kArrowImage = "res/img/Ani/direction.png";
constexpr const char* kMarkerImage = "res/UIEditor/zerarurezudare/logo/shuimo/xs_03.png";
constexpr const char* kMarkerChildImage = "res/UIEditor/zerarurezudare/logo/shuimo/xs_04.png";
// Resting scale of the marker; makeTargetMarker swings it by 0.1 either way, from 1.4 to 1.6.
constexpr float kMarkerScale = 1.5f;
constexpr int kMarkerChildTag = 1;
constexpr int kScene4ArrowZ = 99999;
constexpr int kRoleMarkTag = 666;
// In cells and compared with a strict "less than": a role exactly 2 cells away has not arrived,
// while one a diagonal step away (1.41) has.
constexpr double kArriveWithin = 2;

constexpr const char* kWaveShout = "杀……杀……杀";
constexpr int64_t kWaveModel = 2600;
// The same table goes to spawnWave and checkKill, so an entry is both created and waited for.
// New_CG_5 passes the count 4 by hand, which has to change with the table.
constexpr WaveMember kWave1[] = {
    {"Monster-510", 13, 26}, {"Monster-511", 19, 26}, {"Monster-512", 16, 24}, {"Monster-513", 16, 27}};
constexpr WaveMember kWave2[] = {
    {"Monster-520", 13, 26}, {"Monster-521", 19, 26}, {"Monster-522", 16, 24}, {"Monster-523", 16, 27}};

// The hero's three lines of scene 3: the attack on the sect, the resolve, the call to hold on.
constexpr const char* kScene3Lines[] = {
    "今日玄天宗竟遭外敌围攻，满门危在旦夕！",
    "我眼见盟宗遭此劫难，势必拔刀相助！",
    "众师兄弟姐妹撑住，在下马上就来。",
};

constexpr int kBondButtonTag = 31747;
constexpr int kSkipOverlayZ = 9999999;
constexpr int64_t kCompanionModel = 10110;
constexpr int64_t kPackModel = 2602;
constexpr int kWeaponSwitchGroupTag = 35625;

// Walk state shared between the scene functions and their timers. An empty handle is the stop
// signal: the scene 4 and scene 6 timers end themselves when they find the arrow or marker gone.
struct SceneState {
    engine::NodeHandle goIcon;
    engine::NodeHandle scene4Arrow;
    engine::NodeHandle marker;
    // Index into kScene6Points. CG_6 starts it at 0 and raises it only while a further point
    // exists, so it stays within 0 to 2.
    int target = 0;  // scene 6: the way point being walked to
};
SceneState g_scenes;

struct WayPoint {
    int x, y;
};
constexpr WayPoint kScene6Points[] = {{22, 23}, {27, 21}, {33, 17}};


void learnStaffSkills() {
    for (int64_t id : {200100, 200200, 200300}) LearnNewSkill_UI_Main_Skill(id, 1);
}

// Clears the handle as well as detaching the node, so a second call does nothing and timers
// polling the handle see it empty.
void removeNode(engine::NodeHandle& handle) {
    if (engine::Node* n = handle.get()) n->removeFromParent();
    handle = {};
}

// Null while the skill bar does not exist, so callers must test the result.
engine::Node* barWidget(int tag) {
    engine::Node* bar = getMainSkillNode();
    return bar ? FindWidByTag(bar, tag, kSkillBarLayout) : nullptr;
}

// Turns a cell into a map pixel position at 64 pixels per cell. Cell rows are counted the opposite
// way to node y, hence the subtraction from the map height: cell (16, 26) gives x 1024 and y 64 *
// (kPrologueMapHeight - 26).
void placeMarker(engine::Node* marker, int x, int y) {
    marker->setPosition(64.0f * x, 64.0f * (kPrologueMapHeight - y));
}

// Near a way point: within 2 cells of it, or of its up-left or down-right neighbour.
bool nearWayPoint(WayPoint p) {
    // The neighbours widen the target along one diagonal. For the point (22, 23), a role at (20,
    // 22) is 2.24 cells from the point itself but only 1 from (21, 22), so it counts as near.
    return roleDistance(p.x, p.y) < kArriveWithin ||
           roleDistance(p.x - 1, p.y - 1) < kArriveWithin ||
           roleDistance(p.x + 1, p.y + 1) < kArriveWithin;
}

}  // namespace

// Returned by reference so that a caller can replace or clear the shared handle, not just read it.
engine::NodeHandle& goIcon() { return g_scenes.goIcon; }

// The continuation is handed over to UI_NewGameStory_01 and never called here. When no root comes
// back, nothing is pushed.
void storyLine(int portrait, const std::string& name, const std::string& text,
               std::function<void()> next) {
    if (engine::Node* root = UI_NewGameStory_01(portrait, name, text, std::move(next))) {
        PushUI(root);
    }
}

// Without a hero this falls back to kHeroPortraitOther.
int heroPortrait() {
    const Actor_Data* me = Player_GetPlayers();
    return me && me->sex == 0 ? kHeroPortraitSex0 : kHeroPortraitOther;
}

// Takes the text between the first and second ']', or up to the end if there is no second:
// "[S1]Li" gives "Li". A name without ']' or with nothing after it, such as "Li]", is returned
// whole, and a missing hero gives an empty string.
std::string heroName() {
    const Actor_Data* me = Player_GetPlayers();
    if (!me) return {};
    const size_t bracket = me->Name.find(']');
    if (bracket == std::string::npos) return me->Name;
    const size_t end = me->Name.find(']', bracket + 1);
    const std::string second = me->Name.substr(bracket + 1, end == std::string::npos
                                                                ? std::string::npos
                                                                : end - bracket - 1);
    return second.empty() ? me->Name : second;
}

// The arrow is a child of the hero's own node, so it moves along with the hero and needs turning
// only. Returns null when there is no hero or the hero has no node.
engine::Ref<engine::Node> makeWayArrow(int z) {
    Actor_Data* me = Player_GetPlayers();
    if (!me || !me->Sender) return nullptr;
    engine::Ref<engine::ImageView> arrow = engine::ImageView::create(kArrowImage);
    arrow->setAnchorPoint({0.5f, 0.26f});
    arrow->setPosition(0, 30);
    me->Sender->addChild(arrow.get(), z, kWayArrowTag);
    return arrow;
}

// Adds the marker to the map and starts a timer that animates it for as long as it stays attached.
// Callers only have to remove the node; the timer then ends by itself. Returns null without a map.
engine::Ref<engine::Node> makeTargetMarker(int x, int y) {
    engine::Node* map = game_Map_Return();
    if (!map) return nullptr;
    engine::Ref<engine::ImageView> marker = engine::ImageView::create(kMarkerImage);
    marker->setScale(kMarkerScale);
    engine::Ref<engine::ImageView> child = engine::ImageView::create(kMarkerChildImage);
    child->setPosition(60, 60);
    marker->addChild(child.get(), 0, kMarkerChildTag);
    placeMarker(marker.get(), x, y);
    map->addChild(marker.get());
    const engine::NodeHandle handle(marker.get());
    // The phase is shared because the timer's lambda is not mutable and could not advance a double
    // captured by value.
    auto t = std::make_shared<double>(0);
    Timer_Create(
        [handle, t](double dt) {
            engine::Node* m = handle.get();
            if (!m || !m->getParent()) return false;
            *t += 5 * dt;
            if (engine::Node* c = m->getChildByTag(kMarkerChildTag)) {
                c->setPositionY(static_cast<float>(60 + 5 * std::sin(*t)));
            }
            m->setScale(static_cast<float>(kMarkerScale + 0.1 * std::sin(*t)));
            return true;
        },
        "moveLoops");
    return marker;
}

// Both ends of the vector are in the role's PointPos frame, where y is 64 times the row with no
// flip, unlike placeMarker. Cell (16, 26) is thus the corner (1024, 1664). Does nothing without an
// arrow or a hero.
void turnWayArrow(engine::Node* arrow, int x, int y) {
    const Actor_Data* me = Player_GetPlayers();
    if (!arrow || !me) return;
    const engine::Vec2 v{static_cast<float>(64.0 * x - me->PointPos->x),
                         static_cast<float>(64.0 * y - me->PointPos->y)};
    arrow->setRotation(static_cast<float>(90 + Math_GetLineDgr(v)));
}

double roleDistance(int x, int y) {
    const Actor_Data* me = Player_GetPlayers();
    // A huge distance makes every arrival test fail while the hero is missing, so a walk keeps
    // waiting and does not count as finished.
    if (!me) return 1e9;
    return Tools_getLenth(static_cast<double>(me->LogicPos->x),
                          static_cast<double>(me->LogicPos->y), x, y);
}

// The actor is created first because dropIn and Player_Say address it by its key. The count must
// not exceed the length of the array.
void spawnWave(const WaveMember* members, int count, int64_t model) {
    for (int i = 0; i < count; ++i) {
        const WaveMember& m = members[i];
        Player_Create(ActorKey(m.key), model, CellPos{m.x, m.y});
        dropIn(ActorKey(m.key), m.x, m.y);
        if (engine::randomSource().uniformInt(1, 2) == 1) Player_Say(ActorKey(m.key), kWaveShout);
    }
}

// The keys are gathered into a vector owned by the timer, so the members pointer is not needed
// after the call. The wave must be spawned before this: the first poll that finds nobody alive
// runs next, and with a count of 0 that is the very first poll.
void checkKill(const WaveMember* members, int count, double period, const std::string& comment,
               std::function<void()> next) {
    std::vector<ActorKey> keys;
    for (int i = 0; i < count; ++i) keys.emplace_back(members[i].key);
    Timer_Create(
        [keys, next] {
            for (const ActorKey& k : keys) {
                if (Player_CheckIsLife(k)) return true;
            }
            if (next) next();
            return false;
        },
        period, std::nullopt, comment);
}

// The HUD and the control pin taken away here come back in CG_4.
void CG_1() {
    prologue().scene = 1;
    setHudVisible(false);
    if (engine::Node* root = UI_NewGameStory_02(CG_2)) PushUI(root);
    deleteControlPin();
}

void CG_2() {
    prologue().scene = 2;
    if (engine::Node* root = UI_CG_02(New_CG_3)) PushUI(root);
}

// Touches stay blocked from here until CG_4 lifts the blocker. The three lines are nested because
// each may start only from the continuation of the one before. The scene number is left as it was
// until CG_4 stores 4.
void New_CG_3() {
    Camera_Lock(false);
    Camera_SetChangeRange(0.05);
    Camera_SetMoothPos(0, 0);
    setTouchBlocker(true);
    delayRunFunc(0.5, [] {
        storyLine(heroPortrait(), heroName(), kScene3Lines[0], [] {
            storyLine(heroPortrait(), heroName(), kScene3Lines[1], [] {
                storyLine(heroPortrait(), heroName(), kScene3Lines[2], CG_4);
            });
        });
    });
}

// Gives control back to the player after the talk, then guides the walk to one cell and polls for
// the arrival that starts the first fight.
void CG_4() {
    prologue().scene = 4;
    setHudVisible(true);
    setTouchBlocker(false);
    createControlPin();
    g_ShowDirectionTips(true);
    setBarrierA(true);
    removeBackgroundBattle();
    startHideSlot(0);
    if (Actor_Data* me = Player_GetPlayers(); me && me->Sender) {
        if (engine::Node* mark = me->Sender->getChildByTag(kRoleMarkTag)) mark->setVisible(false);
    }
    constexpr int kX = 16, kY = 26;
    // The returned Ref lasts only for this statement; afterwards the parent node keeps the arrow
    // alive and the handle merely refers to it. If no arrow could be made, the timer below ends on
    // its first tick.
    g_scenes.scene4Arrow = engine::NodeHandle(makeWayArrow(kScene4ArrowZ).get());
    g_scenes.marker = engine::NodeHandle(makeTargetMarker(kX, kY).get());
    Timer_Create(
        [] {
            engine::Node* arrow = g_scenes.scene4Arrow.get();
            if (!arrow) return false;
            if (!IsInJuQingFuBen()) {
                removeNode(g_scenes.scene4Arrow);
                return false;
            }
            // Arrow and marker go at once, but the fight starts a second later. Returning false
            // here keeps the arrival from being handled twice.
            if (roleDistance(kX, kY) < kArriveWithin) {
                g_ShowDirectionTips(false);
                removeNode(g_scenes.scene4Arrow);
                removeNode(g_scenes.marker);
                delayRunFunc(1, New_CG_5);
                return false;
            }
            turnWayArrow(arrow, kX, kY);
            return true;
        },
        "检查go Icon");
}

// Two waves in sequence: when the first is dead, 0.7 s pass, skill 200200 is learned again with 5
// in place of 1, and the second wave drops in. Its death reaches save point 1, and this function
// starts no further scene itself.
void New_CG_5() {
    PrologueState& s = prologue();
    s.scene = 5;
    learnStaffSkills();
    for (int tag : {kBondButtonTag, kWeaponSwitchGroupTag}) {
        if (engine::Node* w = barWidget(tag)) w->setVisible(false);
    }
    startHideSlot(3);
    g_AddSkillTips(1);
    // Raised before the tick starts, so the tick finds it on from its first run; CG_6 keeps the
    // same order.
    s.monsterAi = true;
    startMonsterAiTick();
    setHudVisible(true);
    spawnWave(kWave1, 4, kWaveModel);
    // Slot 0 was started in CG_4 and is ended once the first wave stands.
    deleteTimerForJuqing(0);
    checkKill(kWave1, 4, 0.5, "checkKill1", [] {
        delayRunFunc(0.7, [] {
            LearnNewSkill_UI_Main_Skill(200200, 5);
            spawnWave(kWave2, 4, kWaveModel);
            checkKill(kWave2, 4, 0.5, "checkKill2", [] {
                savePoint(1);
                g_RemoveSkillTips();
            });
        });
    });
}

// Leads the hero along three way points to the companion. Two timers share the work and meet only
// in g_scenes.target: one places the marker at the current point, the other turns the arrow and
// advances the index.
void CG_6() {
    PrologueState& s = prologue();
    s.scene = 6;
    setBarrierA(false);
    removeBackgroundBattle();
    setTouchBlocker(false);
    // With resume1 set, the skills, slot 3 and monster AI that New_CG_5 would have provided are
    // set up here.
    if (s.resume1) {
        learnStaffSkills();
        startHideSlot(3);
        s.monsterAi = true;
        startMonsterAiTick();
    }
    startHideSlot(5);
    // The arrow handle is shared through goIcon(), so a living arrow is reused and the hero does
    // not get a second one with the same tag.
    if (!g_scenes.goIcon.alive()) g_scenes.goIcon = engine::NodeHandle(makeWayArrow(0).get());
    // A timer still running in slot 4 is ended before the slot is started anew.
    if (s.hideTimers[4]) deleteTimerForJuqing(4);
    startHideSlot(4);
    g_scenes.target = 0;
    g_scenes.marker = engine::NodeHandle(
        makeTargetMarker(kScene6Points[0].x, kScene6Points[0].y).get());
    Timer_Create(
        [] {
            engine::Node* marker = g_scenes.marker.get();
            if (!g_scenes.goIcon.alive() || !marker) return false;
            const WayPoint p = kScene6Points[g_scenes.target];
            placeMarker(marker, p.x, p.y);
            return true;
        },
        "checkGoPoint");
    Timer_Create(
        [] {
            engine::Node* arrow = g_scenes.goIcon.get();
            if (!arrow) return false;
            const WayPoint p = kScene6Points[g_scenes.target];
            if (!nearWayPoint(p)) {
                turnWayArrow(arrow, p.x, p.y);
                return true;
            }
            // At most one point is passed per tick: near (22, 23) the index becomes 1 and the
            // arrow turns to (27, 21), then 2 and (33, 17). Near the last point the index stays
            // and the walk ends below.
            if (g_scenes.target + 1 < static_cast<int>(std::size(kScene6Points))) {
                ++g_scenes.target;
                return true;
            }
            // Emptying both handles also stops the marker timer on its next tick.
            removeNode(g_scenes.goIcon);
            removeNode(g_scenes.marker);
            setBarrierB();
            CG_7();
            return false;
        },
        "checkGoIcon");
}

// An earlier overlay is taken down first because s.skipOverlay holds just one. The z order is set
// after PushUI so that this value is the one that stands.
void pushSkipOverlay(std::function<void()> onSkip) {
    PrologueState& s = prologue();
    removeSkipOverlay();
    engine::Ref<engine::ImageView> overlay = engine::ImageView::create();
    overlay->setContentSize(engine::visibleSize());
    overlay->setAnchorPoint({0, 0});
    overlay->setTouchEnabled(false);
    overlay->addChild(makeSkipButton(std::move(onSkip)).get());
    PushUI(overlay.get());
    overlay->setLocalZOrder(kSkipOverlayZ);
    s.skipOverlay = overlay;
}

// Leaves the pet alone within 10 cells of the hero; beyond that it is put on a cell beside the
// hero and sent running to a diagonal one. The timer ends for good when the pet or the hero is
// missing, so it has to be started again after that.
void startPetFollowing() {
    Timer_Create(
        [] {
            if (!IsInJuQingFuBen()) return false;
            Actor_Data* pet = Player_GetPlayers(ActorKey(kProloguePet));
            Actor_Data* me = Player_GetPlayers();
            if (!pet || !me) return false;
            // A cleared flag only pauses the following: the timer lives on and resumes when the
            // flag is set.
            if (!prologue().petFollow) return true;
            const int64_t x = me->LogicPos->x, y = me->LogicPos->y;
            if (Tools_getLenth(static_cast<double>(pet->LogicPos->x),
                               static_cast<double>(pet->LogicPos->y), static_cast<double>(x),
                               static_cast<double>(y)) <= 10) {
                return true;
            }
            const int64_t near[3][2] = {{x, y + 1}, {x, y - 1}, {x + 1, y}};
            // The left neighbour is the fallback when all three listed cells are blocked. For a
            // hero at (30, 20) the order is (30, 21), (30, 19), (31, 20), then (29, 20).
            int64_t px = x - 1, py = y;
            for (const auto& c : near) {
                if (Map_IsAbleMove(static_cast<int>(c[0]), static_cast<int>(c[1]))) {
                    px = c[0];
                    py = c[1];
                    break;
                }
            }
            Player_SetPos(ActorKey(kProloguePet), px, py);
            // The run goes to the first free diagonal cell; if none is free, the pet stays where
            // it was just put.
            const int64_t goals[4][2] = {{x - 1, y + 1}, {x - 1, y - 1}, {x + 1, y + 1}, {x + 1, y - 1}};
            for (const auto& g : goals) {
                if (Map_IsAbleMove(static_cast<int>(g[0]), static_cast<int>(g[1]))) {
                    Player_RunTo(ActorKey(kProloguePet), g[0], g[1], false, true, true, true);
                    break;
                }
            }
            return true;
        },
        1.0, std::nullopt, std::string("宠物跟随"));
}

namespace {

// Scene 7's companion lines and the hero's, by content: her plea, his wonder, her story and
// promise, his offer, her wish, and the stage direction of his breath.
constexpr const char* kScene7Lines[] = {
    "少侠……请留步……",
    "咦？这荒山野岭，怎会有女子的声音？",
    "小女子在此清修，不料遭妖兽偷袭……少侠若肯相救，必有重谢。",
    "姑娘莫慌，在下该如何救你？",
    "只需……借少侠一口阳气……",
    "（对着她轻轻吹出一口仙气）",
};
constexpr const char* kScene7Thanks = "多谢少侠救命之恩，从今往后，你便是我的主人了。";
constexpr const char* kScene7Wonder = "羁绊技能？那是什么……她的身形，怎会变得如此……";
constexpr const char* kScene7Warning = "主人，小心！";
constexpr const char* kCallForHelp = "救命……救命……";
constexpr const char* kScene8Hint = "快快使用羁绊技能。";
constexpr const char* kBondReplica = "res/img/skill_icon/19314.png";

// Progress of the rescue, cleared when CG_7 starts. helpTimer is 0 while no cry timer is recorded,
// and bondUsed outlives scene 7 because the poll of scene 8 waits for it.
struct Scene7State {
    int helpTimer = 0;
    bool rescued = false;
    bool bondUsed = false;
};
Scene7State g_scene7;

// Guard for delayed steps. After a skip the scene number is 8, so callbacks left over from scene 7
// fail this test and do nothing.
bool inScene(int n) { return prologue().scene == n && IsInJuQingFuBen(); }

// Reached from the story or from a skip; the rescued flag lets only the first call act, so the pet
// is revived once and one follow timer is started.
void rescueCompanion() {
    if (g_scene7.rescued) return;
    g_scene7.rescued = true;
    const ActorKey pet(kProloguePet);
    Player_ReLife(pet);
    if (Actor_Data* a = Player_GetPlayers(pet)) {
        if (const Actor_Data* me = Player_GetPlayers()) a->MasterName = me->Name;
        // Set after Player_ReLife so that 50 is the value that remains, whatever the revival does
        // to HP.
        if (a->Attribute) a->Attribute->HP = 50;
    }
    Timer_Delete(g_scene7.helpTimer);
    g_scene7.helpTimer = 0;
    startPetFollowing();
}

// Brings the story to the state its full run would leave. The open line is closed without its end
// function, the companion is rescued before CG_8 begins, and the continuation of
// UI_NewGameStory_03 is forgotten before that window is closed, so closing it cannot restart the
// talk.
void skipScene7() {
    if (prologue().scene != 7) return;
    CloseUI_NewGameStory_01_WithoutEndfunc();
    rescueCompanion();
    CG_8();
    forgetNewGameStory03Continuation();
    CloseUI_NewGameStory_03();
    removeSkipOverlay();
}

// The line of the companion, or of the hero when hero is true.
void line7(bool hero, const char* text, std::function<void()> next) {
    if (hero) {
        storyLine(heroPortrait(), heroName(), text, std::move(next));
    } else {
        storyLine(kCompanionPortrait, kCompanionName, text, std::move(next));
    }
}

// The effect on the companion is optional, and the talk goes on without it. The scene is tested
// again at every later step, as a skip may come between any two.
void afterTheBreath() {
    if (!inScene(7)) return;
    if (Actor_Data* pet = Player_GetPlayers(ActorKey(kProloguePet)); pet && pet->Sender) {
        if (engine::Ref<engine::Node> fx = loadAnimation_Plus_s("Skill_Action/43012_bomb", 0.5,
                                                                0.5, 0, {}, int64_t{123})) {
            pet->Sender->addChild(fx.get());
        }
    }
    delayRunFunc(1, [] {
        if (!inScene(7)) return;
        // Both inner delays start together, 1 s after the breath: the rescue comes at 1.5 s and
        // the thanks at 4 s, when she is already revived.
        delayRunFunc(0.5, [] {
            if (inScene(7)) rescueCompanion();
        });
        delayRunFunc(3, [] {
            if (!inScene(7)) return;
            line7(false, kScene7Thanks, [] {
                if (!inScene(7)) return;
                if (engine::Node* root = UI_NewGameStory_03([] {
                        if (!inScene(7)) return;
                        line7(true, kScene7Wonder, [] {
                            if (!inScene(7)) return;
                            line7(false, kScene7Warning, CG_8);
                        });
                    })) {
                    PushUI(root);
                }
            });
        });
    });
}

// The bond-skill hint: a replica of the bond button over a swallowing layer.
void showBondHint() {
    engine::Ref<engine::Node> layer = ReturnTouchEnabledFalseLayer();
    engine::Ref<engine::ImageView> replica = engine::ImageView::create(kBondReplica);
    replica->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = replica->getContentSize();
    const std::optional<engine::Vec2> at = ReturnWorldPosition(barWidget(kBondButtonTag));
    if (at) {
        // The replica is anchored at its centre, so half its size is added to the button's
        // position: a position of (100, 50) with an 80 by 80 image gives (140, 90).
        replica->setPosition(at->x + size.width / 2, at->y + size.height / 2);
    } else {
        const engine::Size view = engine::visibleSize();
        engine::logWarn(kTag, "the bond-skill button has no place; its replica stands at the centre");
        replica->setPosition(view.width / 2, view.height / 2);
    }
    for (auto [name, x, y] : {std::tuple{"Effect_Action/hand01_start", 83.0f, 45.0f},
                              std::tuple{"Effect_Action/hand02_start", 40.0f, 35.0f}}) {
        if (engine::Ref<engine::Node> hand =
                loadAnimation_Plus_s(name, 0.5, 0.5, -1, {}, int64_t{123})) {
            hand->setPosition(x, y);
            // As children of the replica the hands are placed relative to it and vanish with it.
            replica->addChild(hand.get());
        }
    }
    // The tap callback gets a handle and not a Ref, so that the button inside the layer does not
    // itself keep the layer alive.
    engine::NodeHandle held(layer.get());
    ScreenSlot::bindTap(
        replica.get(),
        [held] {
            // The skill is learned and its id stored before Change_JB_Skill and g_click_31747 run,
            // so both find 50002 in place. This tap is the only place that sets bondUsed, which
            // CG_8 needs to reach its save point.
            LearnNewSkill_UI_Main_Skill(50002, 1, 10);
            if (Actor_Data* me = Player_GetPlayers(); me && me->Attribute) {
                me->Attribute->petJiBanSkillID = 50002;
            }
            Change_JB_Skill();
            deleteTimerForJuqing(5);
            g_click_31747();
            if (engine::Node* l = held.get()) l->removeFromParent();
            g_scene7.bondUsed = true;
        },
        {.enableTouch = true});
    layer->addChild(replica.get());
    PushUI(layer.get());
}

}  // namespace

// Puts the companion down at 0 HP, crying for help, and starts a dialogue that alternates between
// her and the hero. Afterwards the story runs through afterTheBreath, or the skip button jumps to
// CG_8.
void CG_7() {
    prologue().scene = 7;
    // Must come before anything else: a rescued flag left from an earlier run would make
    // rescueCompanion return without doing anything.
    g_scene7 = {};
    const ActorKey pet(kProloguePet);
    Player_Create(pet, kCompanionModel, CellPos{35, 17});
    Player_SetFaceTo(pet, 3);
    delayRunFunc(0.3, [pet] {
        Actor_Data* a = Player_GetPlayers(pet);
        if (!a) return;
        if (a->Attribute) a->Attribute->HP = 0;
        Player_setActionState(pet, 1);
        Player_Say(pet, kCallForHelp);
        // The first cry is given directly above and the timer repeats it every 4 s. The id is kept
        // so that rescueCompanion can silence her.
        g_scene7.helpTimer = Timer_Create(
            [pet] {
                if (!IsInJuQingFuBen()) return false;
                Player_Say(pet, kCallForHelp);
                return true;
            },
            4.0, std::nullopt, std::string("救命"));
    });
    setTouchBlocker(true);
    pushSkipOverlay(skipScene7);
    line7(false, kScene7Lines[0], [] {
        if (!inScene(7)) return;
        line7(true, kScene7Lines[1], [] {
            if (!inScene(7)) return;
            line7(false, kScene7Lines[2], [] {
                if (!inScene(7)) return;
                line7(true, kScene7Lines[3], [] {
                    if (!inScene(7)) return;
                    line7(false, kScene7Lines[4], [] {
                        if (!inScene(7)) return;
                        line7(true, kScene7Lines[5], afterTheBreath);
                    });
                });
            });
        });
    });
}

// Entered after the last line of scene 7 or through skipScene7, so it takes down the skip overlay
// itself. Touches open after 0.5 s, before the hint line shows.
void CG_8() {
    prologue().scene = 8;
    removeSkipOverlay();
    // Static, so the nested lambdas can read it without a capture after this function has
    // returned. The eight cells ring the companion's starting cell (35, 17) at 2.2 to 4.5 cells.
    static constexpr WaveMember kPack[] = {{"Monster-801", 33, 15}, {"Monster-802", 31, 16},
                                           {"Monster-803", 31, 18}, {"Monster-804", 36, 19},
                                           {"Monster-805", 38, 18}, {"Monster-806", 39, 17},
                                           {"Monster-807", 39, 15}, {"Monster-808", 37, 14}};
    for (const WaveMember& m : kPack) Player_Create(ActorKey(m.key), kPackModel, CellPos{m.x, m.y});
    delayRunFunc(0.5, [] {
        setTouchBlocker(false);
        storyLine(kCompanionPortrait, kCompanionName, kScene8Hint, [] {
            std::vector<ActorKey> keys;
            for (const WaveMember& m : kPack) keys.emplace_back(m.key);
            Timer_Create(
                [keys] {
                    for (const ActorKey& k : keys) {
                        if (Player_CheckIsLife(k)) return true;
                    }
                    // Both conditions are needed: if the whole pack falls before the bond button
                    // is pressed, the poll keeps waiting for the tap.
                    if (!g_scene7.bondUsed) return true;
                    savePoint(2);
                    return false;
                },
                0.1, std::nullopt, std::string("checkKill3"));
            showBondHint();
            setTouchBlocker(false);
        });
    });
}

// Drops the handles without removing any node. Walk timers of scenes 4 and 6 that are still
// running find them empty and stop on their next tick.
void resetPrologueScenes() {
    g_scenes = {};
    g_scene7 = {};
}

}  // namespace client
