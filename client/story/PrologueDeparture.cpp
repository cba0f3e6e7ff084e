// Scene 9 of the prologue: the four demon hosts close in, the three disciples and their master
// come down from the starry sky, the line-up, the four strikes that wipe the hosts out, and
// the departure that flies the cast up into the starry setting of scene 10. Its skip button
// stays up into scene 10 until the weapon-switch hint takes it away.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/effects/Animation.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/TouchHelpers.h"
#include "client/skills/SkillBar.h"
#include "client/story/Overlays.h"
#include "client/story/Prologue.h"
#include "client/story/PrologueScenes.h"
#include "client/story/StagePieces.h"
#include "client/story/StoryFights.h"
#include "client/story/StoryPictures.h"
#include "client/world/ActorPass.h"
#include "client/world/Actors.h"
#include "client/world/BattleShow.h"
#include "client/world/Camera.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "client/world/PlayerUpdate.h"

namespace client {
namespace {

// Animations here are loaded under this owner, except the arrival effects: those get an owner per
// actor, because their play speed is set through the owner.
constexpr int64_t kStoryOwner = 123;
// The swing serves hosts and strikers alike; the dying state is set together with HP 0 when
// strikeHost makes a host fall.
constexpr int kSwing = 3, kDying = 1;
// Shared by lookAt and lookAtRole; startCameraHold sets its own value, 0.1, on its ticks.
constexpr double kLookEasing = 0.05;
constexpr int64_t kCastLevel = 400;
constexpr int kRealmLevel = 14;
constexpr const char* kArrivalEffect = "Effect_Action/44027_bomb";
constexpr const char* kAuraEffect = "Skill_Action/43001_start";
// arrivalLooks attaches the hidden aura under this tag and landed finds it again by the tag, so
// both must use the same number.
constexpr int kAuraTag = 77665544;

// Lines A: her praise, the demonic air, his joke, her silence, her insistence, his cry.
constexpr const char* kLinesA[] = {
    "主人好身手，这些小妖根本不是你的对手！",
    "咦……这附近的妖气，怎么突然变得如此浓重？",
    "咳咳……那个……是我刚才没忍住……",
    "……",
    "主人别闹！这分明是另一股妖气，而且越来越近了！",
    "哇啊啊啊——！",
};
// Runs parallel to kLinesA, and true means that the hero speaks, as at indexes 2 and 5. linesA
// bounds its index by kLinesA alone, so a line added there needs its flag here too, or the read
// goes past the end.
constexpr bool kLinesAHero[] = {false, false, true, false, false, true};
// Lines B: surrounded, his silence, she will not die here, something is coming.
constexpr const char* kLinesB[] = {
    "不好，我们被妖魔包围了！",
    "……",
    "我才刚刚重获新生，可不想就这样死在这里……",
    "等等，天上好像有什么东西过来了！",
};
// Lines D: her praise of the lord, his question, the answer, his spell.
constexpr const char* kLinesD0 = "山海主神威盖世，妖魔顷刻灰飞烟灭！";
constexpr const char* kLinesD1 = "少年，你可准备好成为如他们一般的人？";
constexpr const char* kLinesD2 = "我准备好了。";
constexpr const char* kLinesD3 = "那便随我们来吧。（口中念起咒语）";

constexpr const char* kFirstDiscipleName = "飘渺盼云";
constexpr int kFirstDisciplePortrait = 10853;

// The four hosts: a chief and 20 followers (i = 1..5 the row, j = 1..4 the column) whose cells
// are x0 + s (i + j) + d (j - i) along each axis.
struct Axis {
    // The sum term spreads a formation along one diagonal and the diff term across it. For host
    // 1's spawn, x = 43 + 1.1 (i + j) runs from 45.2 at (1, 1) to 52.9 at (5, 4), and y = 9 + 0.6
    // (j - i) runs from 6.6 at (5, 1) to 10.8 at (1, 4).
    double at, sum, diff;
    double of(int i, int j) const { return at + sum * (i + j) + diff * (j - i); }
};
struct Formation {
    Axis x, y;
};
// The script of one host: where it spawns, the cell the camera looks at, where it walks, the
// seconds it gets for the walk and the way it faces afterwards. The followers' keys are numbered
// upwards from base, so the bases must lie further apart than the number of followers; here they
// are 10000 apart for 20.
struct Host {
    const char* chief;
    int64_t chiefModel;
    double spawnX, spawnY;
    int64_t followerModel;
    int base;
    Formation spawn;
    double lookX, lookY;
    double walkX, walkY;
    Formation walk;
    double wait;
    int facing;
};
// Read as kHosts[k - 1], with k counted from 1 as for the banners and strikes. A walk formation is
// the spawn formation shifted: host 1's followers move by -2.5 in x and +1.5 in y, while its chief
// goes from (46, 11) to (43, 12).
constexpr Host kHosts[] = {
    {"Monster-101", 2604, 46, 11, 2600, 1010000, {{43, 1.1, 0}, {9, 0, 0.6}}, 47, 11, 43, 12,
     {{40.5, 1.1, 0}, {10.5, 0, 0.6}}, 3, 5},
    {"Monster-102", 2605, 47, 21, 2601, 1020000, {{46, 1.1, 0}, {23, 0, -0.6}}, 47, 21, 43.5,
     19.5, {{41, 1.1, 0}, {20.5, 0, -0.6}}, 3, 7},
    {"Monster-103", 2606, 24.5, 21.5, 2602, 1030000, {{21.5, 0, 1.1}, {20, 0.6001, 0}}, 26, 21,
     29, 20, {{25.5, 0, 1.1}, {18, 0.6, 0}}, 3.5, 1},
    {"Monster-104", 2607, 25, 10, 2603, 1040000, {{27, -1.1, 0}, {8, 0, 0.6}}, 26, 11, 29, 12,
     {{31, -1.1, 0}, {10, 0, 0.6}}, 3, 3},
};
constexpr int kRows = 5, kColumns = 4;

// The fall is counted in cells above the landing point, so the descent starts at landY - fall. For
// the first disciple that is 16.5 - 22 = -5.5, above row 0 of the map.
struct Disciple {
    const char* key;
    int64_t sex;
    int startX, startY;
    const char* name;
    int64_t flyId, weapon, clothes, leftWing, rightWing;
    double landX, landY;
    double fall;
    const char* salute;
};
// The order matters: the first entry has the longest fall, 22 against 16 and 10, and
// disciplesComeDown takes its landing as the cue for the salutes.
constexpr Disciple kDisciples[] = {
    {"Player-5555551", 0, 33, 3, "缥缈盼云", 200, 61017, 202022, 0, 0, 33, 16.5, 22, "弟子飘渺盼云"},
    {"Player-5555552", 0, 40, 7, "金寻凝", 500, 61017, 202022, 921305, 922305, 40, 17, 16,
     "弟子金寻凝"},
    {"Player-5555553", 1, 40, 3, "幻古月", 400, 60017, 201022, 911308, 912308, 39.5, 13.5, 10,
     "弟子幻古月"},
};
// The gain is in cells per second squared and the cap in cells per second.
constexpr double kDiscipleFallGain = 40, kDiscipleFallCap = 40;
constexpr const char* kWelcome = "恭迎山海主！";

constexpr const char* kGuideKey = "NPC-50032";
constexpr int64_t kGuideNpc = 50032;
constexpr int64_t kGuideMount = 300;
constexpr double kGuideLandX = 33, kGuideLandY = 13, kGuideFall = 24;
// The guide gathers speed for 6 / 12 = 0.5 s, covering 1.5 cells, and sinks the other 22.5 at 6
// cells a second, so its descent takes about 4.25 s.
constexpr double kGuideFallGain = 12, kGuideFallCap = 6;

struct StrikeCell {
    int x, y;
};
// The striker takes facing for the swing and facingAfter once the host has fallen. An empty
// facingAfter means that no turn back is made, as for the first two strikes.
struct Strike {
    const char* striker;
    std::optional<int> facing;
    std::optional<int> facingAfter;
    bool backAtKill;  // the striker turns back at the kill, else at the deletion
    double lookX, lookY;
    const char* sound;
    const char* effect;
    std::vector<StrikeCell> cells;
};
const Strike& strike(int k) {
    // The cells are vectors, so this table cannot be constexpr like kHosts. It is built on the
    // first call and then stays in place, which lets callers hold the returned reference. Valid
    // values of k are 1 to 4.
    static const Strike kStrikes[] = {
        {"Player-5555553", std::nullopt, std::nullopt, false, 42, 13, "sound/tongyong1.wav",
         "Skill_Action/43208_bomb", {{46, 11}}},
        {"Player-5555552", std::nullopt, std::nullopt, false, 43, 19, "sound/zhangxi3.wav",
         "Skill_Action/43006_bomb", {{44, 20}, {45, 22}, {47, 20}, {49, 21}, {48, 23}}},
        {"Player-5555551", 5, 3, true, 29, 19, "sound/zhangxi1.wav", "Skill_Action/43003_bomb",
         {{29, 20}, {27, 20}, {28, 22}, {26, 22}, {24, 22}, {22, 22}, {23, 24}}},
        {"NPC-50032", 7, 3, false, 31, 13, "sound/shanxi4.wav", "Skill_Action/43014_bomb",
         {{25, 9}, {23, 11}, {25, 12}, {27, 10}, {27, 12}, {27, 11}, {29, 13}, {30, 11}}},
    };
    return kStrikes[k - 1];
}
constexpr double kStrikeSwing = 0.8, kStrikeKill = 0.5, kStrikeNext = 1, kStrikeDelete = 1.2;

// linesB puts the role on this cell and records it in the prologue state as storedCell.
constexpr int kStoredX = 37, kStoredY = 15;
// In cells; depart multiplies it by the map's cell size.
constexpr double kRise = 10;

// Every step of scene 9 checks this first: nothing runs after the skip or off the map.
bool live() { return !prologue().skipped && IsInJuQingFuBen(); }

// A step that runs after the wait unless the scene has been left.
void then(double seconds, std::function<void()> step) {
    // The check is made when the wait ends, not when it is set up. A skip during the wait drops
    // this step and with it whatever the step would have scheduled.
    delayRunFunc(seconds, [step = std::move(step)] {
        if (live()) step();
    });
}

void companionLine(const std::string& text, std::function<void()> next) {
    storyLine(kCompanionPortrait, kCompanionName, text, std::move(next));
}
void heroLine(const std::string& text, std::function<void()> next) {
    storyLine(heroPortrait(), heroName(), text, std::move(next));
}
void guideLine(const std::string& text, std::function<void()> next) {
    storyLine(kGuidePortrait, kGuideName, text, std::move(next));
}
// A continuation that runs only while the scene goes on.
std::function<void()> guarded(std::function<void()> next) {
    // The check falls at the moment the story line hands over, so a conversation cannot carry on
    // into the next line once the scene has been left.
    return [next = std::move(next)] {
        if (live()) next();
    };
}

// The camera eases towards the cell, measured from the role's cell now.
void lookAt(double x, double y) {
    const Actor_Data* me = Player_GetPlayers();
    if (!me) return;
    Camera_SetChangeRange(kLookEasing);
    // The offset is the role's cell minus the target, at 64 units a cell: with the role on (37,
    // 15), looking at (47, 11) gives (-640, 256). It is worked out once per call and does not
    // follow a role that moves later.
    Camera_SetMoothPos((static_cast<double>(me->LogicPos->x) - x) * 64,
                       (static_cast<double>(me->LogicPos->y) - y) * 64);
}
void lookAtRole() {
    // A zero offset brings the view back to the role itself.
    Camera_SetChangeRange(kLookEasing);
    Camera_SetMoothPos(0, 0);
}

// Places an actor at a cell that may be fractional: its point at the cell's centre, its cell
// the one it stands in.
void placeAt(const ActorKey& key, double x, double y) {
    Actor_Data* a = Player_GetPlayers(key);
    if (!a) return;
    const double cell = static_cast<double>(GameScene_GetMapLogicSize());
    // With cells of 64 units, x = 45.2 gives 45.2 * 64 + 32 = 2924.8. That point lies inside cell
    // 45, the same cell that lround yields below.
    a->PointPos->x = x * cell + cell / 2;
    a->PointPos->y = y * cell + cell / 2;
    const CellPos at{static_cast<int64_t>(std::lround(x)), static_cast<int64_t>(std::lround(y))};
    // The fall timers call this on each tick, and the cell change is announced only when the
    // rounded cell differs from the one already held.
    if (!(*a->LogicPos == at)) {
        *a->LogicPos = at;
        Actor_CellChanged(key);
    }
}

// Walks end on whole cells, with halves rounded away from zero: the chief of host 2, sent to
// (43.5, 19.5), walks to (44, 20).
void walkTo(const ActorKey& key, double x, double y) {
    Player_RunTo(key, std::lround(x), std::lround(y), true, false);
}

// Numbers the followers row by row from base + 1 to base + 20; row 5, column 4 of host 1 is
// Monster-1010020. Creation, walk, strike and deletion all rebuild the key this way, so no list of
// the created actors has to be kept.
ActorKey followerKey(const Host& h, int i, int j) {
    return ActorKey("Monster-" + std::to_string(h.base + kColumns * (i - 1) + j));
}

// Calls f at once for the 20 followers, whether or not their actors exist. The callbacks may
// capture by reference because they are not kept.
template <typename F>
void forEachFollower(const Host& h, F&& f) {
    for (int i = 1; i <= kRows; ++i) {
        for (int j = 1; j <= kColumns; ++j) f(followerKey(h, i, j), i, j);
    }
}

void linesB();
void strikeHost(int k);
void linesD();

// Host k arrives: its banner, the chief and the followers, the camera on them, the walk to
// their places, the turn and the swings; then the next host, and after the fourth lines B.
void arriveHost(int k) {
    const Host& h = kHosts[k - 1];
    ShowBossName(k);
    const ActorKey chief(h.chief);
    Player_Create(chief, h.chiefModel,
                  CellPos{std::lround(h.spawnX), std::lround(h.spawnY)});
    // Player_Create is given a whole cell, so the fractional place in the formation has to be set
    // afterwards.
    placeAt(chief, h.spawnX, h.spawnY);
    forEachFollower(h, [&h](const ActorKey& key, int i, int j) {
        const double x = h.spawn.x.of(i, j), y = h.spawn.y.of(i, j);
        Player_Create(key, h.followerModel, CellPos{std::lround(x), std::lround(y)});
        placeAt(key, x, y);
    });
    lookAt(h.lookX, h.lookY);
    // One host takes 0.5 s before the walk, its own wait, and two further seconds: 5.5 s for hosts
    // 1, 2 and 4, and 6 s for host 3. Only k is captured, and the nested steps look the host up
    // again.
    then(0.5, [k] {
        const Host& host = kHosts[k - 1];
        walkTo(ActorKey(host.chief), host.walkX, host.walkY);
        forEachFollower(host, [&host](const ActorKey& key, int i, int j) {
            walkTo(key, host.walk.x.of(i, j), host.walk.y.of(i, j));
        });
        then(host.wait, [k] {
            const Host& at = kHosts[k - 1];
            // The chief turns and swings first, while the followers just turn; their swing comes
            // one second later.
            Player_setActionState(ActorKey(at.chief), kSwing, at.facing);
            forEachFollower(at, [&at](const ActorKey& key, int, int) {
                Player_SetFaceTo(key, at.facing);
            });
            then(1, [k] {
                forEachFollower(kHosts[k - 1], [](const ActorKey& key, int, int) {
                    Player_setActionState(key, kSwing);
                });
                then(1, [k] {
                    // The chain runs one host at a time, so the next one is not created until this
                    // one has finished its swings.
                    if (k < 4) {
                        arriveHost(k + 1);
                    } else {
                        linesB();
                    }
                });
            });
        });
    });
}

void linesA(size_t n) {
    // Past the last line the talk gives way to the fight. The HUD hidden here comes back in
    // linesD, or in skipScene9 if the scene is cut short.
    if (n == std::size(kLinesA)) {
        GameScene_Shake(20, 40);
        setHudVisible(false);
        then(0.5, [] { arriveHost(1); });
        return;
    }
    // The lines are chained by index: the end of line n opens line n + 1, and the guard breaks the
    // chain after a skip.
    auto next = guarded([n] { linesA(n + 1); });
    if (kLinesAHero[n]) {
        heroLine(kLinesA[n], std::move(next));
    } else {
        companionLine(kLinesA[n], std::move(next));
    }
}

// The arrival effect at its own speed and the hidden aura that shows on landing.
void arrivalLooks(const ActorKey& key, double speed) {
    Actor_Data* a = Player_GetPlayers(key);
    if (!a || !a->Sender) return;
    // The suffix gives each actor an animation owner of its own, so the speed set next (0.6 for
    // the disciples, 0.4 for the guide) applies to its arrival effect and not to what kStoryOwner
    // holds.
    const ActorKey owner(key.text() + "降临");
    Animation_Plus_PlaySpeed(owner, speed);
    if (engine::Ref<engine::Node> fx = loadAnimation_Plus_s(kArrivalEffect, 0.5, 0.5, 0, {}, owner)) {
        a->Sender->addChild(fx.get());
    }
    if (engine::Ref<engine::Node> aura =
            loadAnimation_Plus_s(kAuraEffect, 0.5, 0.5, -1, {}, kStoryOwner)) {
        aura->setVisible(false);
        a->Sender->addChild(aura.get(), 0, kAuraTag);
    }
}

// Shared by the disciples and the guide. The aura may be absent if its animation did not load; the
// turn and the shake happen all the same.
void landed(const ActorKey& key, int shake, int frames) {
    Player_SetFaceTo(key, 3);
    if (Actor_Data* a = Player_GetPlayers(key); a && a->Sender) {
        if (engine::Node* aura = a->Sender->getChildByTag(kAuraTag)) aura->setVisible(true);
    }
    GameScene_Shake(shake, frames);
}

void guideComes();

// Speaks in the order of landing, which is the table backwards: the shortest fall comes last in
// kDisciples. The guide appears 2 + 2 + 2 + 1.5 = 7.5 s after the first salute.
void salutes() {
    Player_Say(ActorKey(kDisciples[2].key), kDisciples[2].salute);
    then(2, [] {
        Player_Say(ActorKey(kDisciples[1].key), kDisciples[1].salute);
        then(2, [] {
            Player_Say(ActorKey(kDisciples[0].key), kDisciples[0].salute);
            then(2, [] {
                for (const Disciple& d : kDisciples) Player_Say(ActorKey(d.key), kWelcome);
                then(1.5, guideComes);
            });
        });
    });
}

void disciplesComeDown() {
    // One speed is shared by the three fall timers, and each running timer adds its own gain to
    // it. While three of them run it grows by 120 a second, reaching the cap of 40 after about a
    // third of a second.
    auto speed = std::make_shared<double>(0);
    for (size_t n = 0; n < std::size(kDisciples); ++n) {
        const Disciple& d = kDisciples[n];
        const ActorKey key(d.key);
        Player_Create(key, d.sex);
        // This cell holds only until the first tick of the fall timer, which places the actor at
        // landY - remaining.
        Player_SetPos(key, d.startX, d.startY);
        if (Actor_Data* a = Player_GetPlayers(key)) {
            if (a->Attribute) a->Attribute->Level = kCastLevel;
            a->Name = d.name;
            a->FLY_ID = d.flyId;
            a->WuQi_Ani_ID = d.weapon;
            a->YiFu_Ani_ID = d.clothes;
            a->L_ChiBang_Ani_ID = d.leftWing;
            a->R_ChiBang_Ani_ID = d.rightWing;
            a->nRealmLvl = kRealmLevel;
        }
        // Comes after the level, name and look ids are filled in, so that the update works from
        // them.
        Player_Update(key);
        arrivalLooks(key, 0.6);
        auto remaining = std::make_shared<double>(d.fall);
        // The timers are named NpcFly2 to NpcFly4, which keeps them apart from one another and
        // from the guide's NpcFly.
        Timer_Create(
            [n, key, speed, remaining](double dt) {
                // The fall does not ask live(); it ends after a skip because skipScene9 deletes
                // the actor.
                if (!Player_GetPlayers(key)) return false;
                const Disciple& at = kDisciples[n];
                *speed = std::min(kDiscipleFallCap, *speed + kDiscipleFallGain * dt);
                *remaining = std::max(0.0, *remaining - *speed * dt);
                placeAt(key, at.landX, at.landY - *remaining);
                if (*remaining > 0) return true;
                landed(key, 5, 10);
                // Index 0 falls furthest and so lands last; starting the salutes from one timer
                // alone keeps them from being spoken three times.
                if (n == 0) then(0.5, salutes);
                return false;
            },
            "NpcFly" + std::to_string(n + 2));
    }
}

void linesC();

void guideComes() {
    const ActorKey key(kGuideKey);
    // A passing place: the first tick moves the guide to about 13 - 24 = -11, from where it
    // descends.
    Player_Create(key, kGuideNpc, CellPos{33, 4});
    if (Actor_Data* a = Player_GetPlayers(key)) {
        if (a->Attribute) a->Attribute->Level = kCastLevel;
        // The zeros below clear weapon, clothes and wings, leaving the guide with its own model
        // and the mount.
        a->FLY_ID = kGuideMount;
        a->WuQi_Ani_ID = 0;
        a->YiFu_Ani_ID = 0;
        a->L_ChiBang_Ani_ID = 0;
        a->R_ChiBang_Ani_ID = 0;
        a->nRealmLvl = kRealmLevel;
    }
    Player_Update(key);
    arrivalLooks(key, 0.4);
    auto speed = std::make_shared<double>(0);
    auto remaining = std::make_shared<double>(kGuideFall);
    Timer_Create(
        [key, speed, remaining](double dt) {
            if (!Player_GetPlayers(key)) return false;
            *speed = std::min(kGuideFallCap, *speed + kGuideFallGain * dt);
            *remaining = std::max(0.0, *remaining - *speed * dt);
            placeAt(key, kGuideLandX, kGuideLandY - *remaining);
            if (*remaining > 0) return true;
            landed(key, 30, 60);
            then(0.5, linesC);
            return false;
        },
        "NpcFly");
}

void linesB() {
    lookAtRole();
    companionLine(kLinesB[0], guarded([] {
        heroLine(kLinesB[1], guarded([] {
            companionLine(kLinesB[2], guarded([] {
                // Opening the line does not wait for it to be closed. The placement below
                // therefore happens while the line is up, and only disciplesComeDown waits for its
                // end.
                heroLine(kLinesB[3], guarded(disciplesComeDown));
                // As the last line opens, the role stands on the stored cell, facing down; the
                // placement is not reported.
                setOfflineMode(true);
                Player_SetPos(std::nullopt, kStoredX, kStoredY);
                setOfflineMode(false);
                Player_SetFaceTo(Player_GetMainRole(), 4);
                prologue().storedCell = MapCell{kStoredX, kStoredY};
            }));
        }));
    }));
}

void linesC() {
    // The hero's name is escaped because it becomes part of a rich text, where markup characters
    // in it would otherwise be read as formatting. The finished text is captured by value, as the
    // line opens long after this function has returned.
    const std::string greeting = std::string("本座乃星空之主，") + kGuideName + "。" +
                                 RichText_Escape(heroName()) + "，本座已注视你许久了。";
    heroLine("莫非……莫非是传说中的山海主？", guarded([greeting] {
        guideLine(greeting, guarded([] {
            storyLine(kFirstDisciplePortrait, kFirstDiscipleName, "师尊对谁都是这么说的。",
                      guarded([] {
                          heroLine("前辈是来救我们的吗？", guarded([] {
                              guideLine("这三位是本座的弟子。本座望你日后也能如他们一般。",
                                        guarded([] {
                                            guideLine("徒儿们，将这些妖魔打回去！", guarded([] {
                                                // The strikes begin from the overlay's callback, 0.5
                                                // s after it runs, and not when the overlay is
                                                // pushed.
                                                if (engine::Node* root = UI_CG_09([] {
                                                        then(0.5, [] { strikeHost(1); });
                                                    })) {
                                                    PushUI(root);
                                                }
                                            }));
                                        }));
                          }));
                      }));
        }));
    }));
}

// The chief comes first, then the 20 followers. The keys are derived from the table and not from
// living actors, so callers must allow for a key whose actor is gone.
std::vector<ActorKey> hostActors(int k) {
    const Host& h = kHosts[k - 1];
    std::vector<ActorKey> keys{ActorKey(h.chief)};
    forEachFollower(h, [&keys](const ActorKey& key, int, int) { keys.push_back(key); });
    return keys;
}

// Strike k: the banner, the camera on the host, the striker's swing with its sound and
// effects, the host's fall and, later, its removal.
void strikeHost(int k) {
    const Strike& s = strike(k);
    NPC_PlaySkillEffect(k);
    lookAt(s.lookX, s.lookY);
    // From one strike to the next takes 0.8 + 0.5 + 1 = 2.3 s, so linesD opens 9.2 s after the
    // first strike starts.
    then(kStrikeSwing, [k] {
        const Strike& at = strike(k);
        const ActorKey striker(at.striker);
        Player_setActionState(striker, kSwing, at.facing);
        GameScene_ShakeWithCameraPos(20, 40);
        playEffect(at.sound);
        if (engine::Node* map = game_Map_Return()) {
            for (const StrikeCell& c : at.cells) {
                if (engine::Ref<engine::Node> fx =
                        loadAnimation_Plus_s(at.effect, 0.5, 0.5, 0, {}, kStoryOwner)) {
                    // Cells count rows downwards while the node's y grows upwards, hence the
                    // subtraction from the map height. Cell (46, 11) becomes x = 2944 and y = 64 *
                    // (kPrologueMapHeight - 11).
                    fx->setPosition(64.0f * c.x, 64.0f * (kPrologueMapHeight - c.y));
                    map->addChild(fx.get());
                }
            }
        }
        then(kStrikeKill, [k] {
            const Strike& kill = strike(k);
            for (const ActorKey& key : hostActors(k)) {
                if (Actor_Data* a = Player_GetPlayers(key); a && a->Attribute) a->Attribute->HP = 0;
                Player_setActionState(key, kDying);
            }
            // Strike 3 turns its striker back here; strike 4 does so at the deletion below.
            if (kill.backAtKill) Player_SetFaceTo(ActorKey(kill.striker), kill.facingAfter);
            then(kStrikeNext, [k] {
                if (k < 4) {
                    strikeHost(k + 1);
                } else {
                    linesD();
                }
            });
            // Started beside the timer above, not after it, so the removal overlaps the next
            // strike or, for host 4, the opening of linesD.
            then(kStrikeDelete, [k] {
                for (const ActorKey& key : hostActors(k)) {
                    if (Player_GetPlayers(key)) Player_Delete(key);
                }
                const Strike& gone = strike(k);
                if (!gone.backAtKill && gone.facingAfter) {
                    Player_SetFaceTo(ActorKey(gone.striker), gone.facingAfter);
                }
            });
        });
    });
}

// The departure: the camera hold, the offline window, and the five rising 10 cells in 1 s
// into the fly-up overlay, whose close starts scene 10.
void depart() {
    // The hold has to be running before the rise, since it is what keeps the view in place while
    // the role leaves it.
    startCameraHold();
    struct Riser {
        ActorKey key;
        engine::Vec2 from;
    };
    auto risers = std::make_shared<std::vector<Riser>>();
    std::vector<ActorKey> keys{Player_GetMainRole(), ActorKey(kGuideKey)};
    for (const Disciple& d : kDisciples) keys.emplace_back(d.key);
    for (const ActorKey& key : keys) {
        if (const Actor_Data* a = Player_GetPlayers(key)) {
            // The start is taken from the cell and not from the current point. The first disciple
            // landed at y = 16.5, which placeAt rounded to cell 17, so its rise is measured from
            // cell 17.
            risers->push_back({key, cellCentre(static_cast<int>(a->LogicPos->x),
                                               static_cast<int>(a->LogicPos->y))});
        }
    }
    // Offline mode and the touch blocker stay on through the flight; settleScene10 takes both off
    // and turns petFollow on again.
    setOfflineMode(true);
    setTouchBlocker(true);
    then(0.5, [risers] {
        prologue().petFollow = false;
        auto p = std::make_shared<double>(0);
        Timer_Create(
            [risers, p](double dt) {
                if (!live()) return false;
                *p = std::min(1.0, *p + dt);
                // Lift is proportional to time: after 0.5 s it is 5 cells, after 1 s the full 10.
                // It is measured from the stored start, so uneven ticks add no error.
                const double lift = kRise * static_cast<double>(GameScene_GetMapLogicSize()) * *p;
                for (const Riser& r : *risers) {
                    if (Actor_Data* a = Player_GetPlayers(r.key)) {
                        // Only the point moves. LogicPos keeps the cell the actor took off from.
                        a->PointPos->x = r.from.x;
                        a->PointPos->y = r.from.y - lift;
                    }
                }
                if (*p < 1) return true;
                // This callback is not guarded; CG_10 itself returns early if the scene was
                // skipped while the overlay was up.
                if (engine::Node* curtain = UI_CG_09_2([] { CG_10(); })) PushUI(curtain);
                return false;
            },
            "flyUp");
    });
}

void linesD() {
    lookAtRole();
    setHudVisible(true);
    companionLine(kLinesD0, guarded([] {
        guideLine(kLinesD1, guarded([] {
            heroLine(kLinesD2, guarded([] { guideLine(kLinesD3, guarded(depart)); }));
        }));
    }));
}

// The skip, at any time of scene 9 (and of scene 10 until the weapon-switch hint): no host,
// guide or disciple is left, and scene 10 starts in its skipped form.
void skipScene9() {
    // Must come first: the waiting steps, the guarded lines and the flight read this flag and
    // stop. The talk is then closed without its continuation, and deleting the actors ends the
    // fall timers.
    prologue().skipped = true;
    CloseUI_NewGameStory_01_WithoutEndfunc();
    // The skip can fall in the stretch between linesA and linesD, during which the HUD is hidden.
    setHudVisible(true);
    deleteScene9Actors();
    CG_10(true);
    removeSkipOverlay();
}

}  // namespace

// Separate from the hosts because the unskipped scene 10 calls it too, once the four have moved
// off to the right.
void deleteScene9Cast() {
    for (const ActorKey& key : {ActorKey(kGuideKey), ActorKey(kDisciples[0].key),
                                ActorKey(kDisciples[1].key), ActorKey(kDisciples[2].key)}) {
        if (Player_GetPlayers(key)) Player_Delete(key);
    }
}

void deleteScene9Actors() {
    for (int k = 1; k <= 4; ++k) {
        // A skip may come before some hosts have been created or after some were removed, so each
        // key is looked up first.
        for (const ActorKey& key : hostActors(k)) {
            if (Player_GetPlayers(key)) Player_Delete(key);
        }
    }
    deleteScene9Cast();
}

void startCameraHold() {
    Timer_Create(
        [] {
            // Tied to the map and not to live(), so the hold outlasts both a skip and scene 9
            // itself. A missing role merely pauses it.
            if (!IsInJuQingFuBen()) return false;
            const Actor_Data* me = Player_GetPlayers();
            if (!me) return true;
            Camera_SetChangeRange(0.1);
            // The offset is the role's point minus a fixed point, which cancels the role's own
            // movement. With the role at (2368, 384) it is (0, -640), and the view stays on (2368,
            // 1024).
            Camera_SetMoothPos(me->PointPos->x - 2368, me->PointPos->y - 1024);
            return true;
        },
        "lockCamera");
}

void CG_9() {
    PrologueState& s = prologue();
    s.scene = 9;
    // Only with resume2 set does the scene itself teach the skills, create the pet and start the
    // following, the monster tick and the slot hiding.
    if (s.resume2) {
        for (int64_t id : {200100, 200200, 200300, 100100, 100200, 100300, 100400}) {
            LearnNewSkill_UI_Main_Skill(id, 1);
        }
        LearnNewSkill_UI_Main_Skill(50002, 1, 10);
        if (Actor_Data* me = Player_GetPlayers(); me && me->Attribute) {
            // Must name the same skill that was just learned, and be set before Change_JB_Skill is
            // called.
            me->Attribute->petJiBanSkillID = 50002;
        }
        Change_JB_Skill();
        if (const Actor_Data* me = Player_GetPlayers()) {
            // The pet starts one cell left of and one cell above the role.
            Player_Create(ActorKey(kProloguePet), 10110,
                          CellPos{me->LogicPos->x - 1, me->LogicPos->y - 1});
        }
        startPetFollowing();
        startMonsterAiTick();
        startHideSlot(3);
        startHideSlot(4);
    }
    setTouchBlocker(true);
    linesA(0);
    pushSkipOverlay(skipScene9);
    // Comes after startMonsterAiTick so that the flag ends up off. The hosts are moved by the
    // script, and the flag goes on again in skillClick.
    s.monsterAi = false;
}

}  // namespace client
