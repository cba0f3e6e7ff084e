/*
 * Dresses the prologue map with fires, fighting monsters, blocked cells and falling actors, and
 * shows the striker and boss name pictures. Fires and monsters are not kept in a list: the
 * removing code computes the same tags and keys from the same tables as the creating code.
 * Movement and fades run in timer callbacks that return true to go on and false to stop. Delayed
 * and timed callbacks look up their node or actor again through a handle or key, so they end
 * quietly once it is gone.
 */
#include "client/story/StagePieces.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "client/effects/Animation.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/story/Prologue.h"
#include "client/world/ActorPass.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoad.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

struct StageCell {
    int x, y;
};

constexpr const char* kFireAnimation = "Skill_Action/43008_start";
constexpr std::array<StageCell, 8> kFireCells{
    {{60, 16}, {65, 16}, {65, 18}, {58, 20}, {62, 19}, {63, 19}, {59, 21}, {65, 23}}};
// One base for each copy of a fire. The bases lie much further apart than the eight cells, so the
// tags never meet: 777701 to 777708, 778801 to 778808 and 779901 to 779908.
constexpr std::array<int, 3> kFireTagBases{777700, 778800, 779900};
constexpr int kFrameSpriteTag = 1;
// The owner tag of the prologue's own animations.
constexpr int64_t kStoryAnimationOwner = 123;

// The background battle: row A at these cells, row B two cells further in +x.
struct BattleRow {
    // Added to the monster's number from 1 to 12 to form its key; the two bases must stay more
    // than 12 apart to keep the keys distinct.
    int base;
    int64_t model;
    int dx;
    int face;
};
constexpr std::array<StageCell, 12> kBattleCells{{{49, 27},
                                             {54, 26},
                                             {51, 29},
                                             {55, 28},
                                             {52, 31},
                                             {57, 31},
                                             {54, 33},
                                             {53, 35},
                                             {50, 37},
                                             {45, 38},
                                             {58, 26},
                                             {53, 24}}};
constexpr std::array<BattleRow, 2> kBattleRows{{{444000, 2610, 0, 2}, {555000, 2600, 2, 6}}};
constexpr int kNamePlateTag = 8;
constexpr int kMarkerTag = 16;
constexpr int kSwingAction = 3;

constexpr std::array<StageCell, 8> kBarrierA{
    {{21, 21}, {21, 22}, {22, 21}, {22, 22}, {23, 22}, {23, 23}, {24, 22}, {24, 23}}};
constexpr std::array<StageCell, 27> kBarrierB{
    {{27, 18}, {27, 19}, {28, 19}, {28, 20}, {29, 20}, {29, 21}, {30, 20}, {41, 20}, {42, 20},
     {43, 20}, {44, 19}, {44, 20}, {45, 19}, {42, 11}, {42, 12}, {43, 11}, {43, 12}, {44, 12},
     {44, 13}, {44, 14}, {45, 13}, {28, 13}, {29, 12}, {29, 13}, {30, 12}, {30, 13}, {31, 12}}};

// Share of the fall covered per second, so the whole fall takes 1 / 4 = 0.25 s.
constexpr double kDropRate = 4;
constexpr double kDropHeight = 10;


constexpr const char* kInk = "res/UIEditor/zerarurezudare/logo/shuimo/";
constexpr const char* kBannerImage = "xs_08_4.png";
constexpr const char* kStrikerNames[] = {"xs_08_3.png", "xs_08_2.png", "xs_08_1.png", "xs_08.png"};
constexpr double kBannerRate = 1500;
constexpr float kBannerX = -200;
constexpr double kBannerStay = 2;
constexpr float kNameScale = 1.5f;
// Scale units lost per second: from 1.5 down to 1 takes 0.05 s.
constexpr double kNameSettle = 10;
// Opacity units per second: a full fade over 255 units takes about 0.51 s.
constexpr double kBossFade = 500;
constexpr double kBossHold = 4;
constexpr float kBossScale = 1.3f;

std::string inkPicture(const char* name) { return std::string(kInk) + name; }

// Creation and removal both build their keys here, so they must pass the same rows and numbers.
// The first monster of the first row is "Monster-444001", the last of the second "Monster-555012".
ActorKey battleKey(const BattleRow& row, int i) {
    return ActorKey("Monster-" + std::to_string(row.base + i));
}

template <size_t N>
void setCells(const std::array<StageCell, N>& cells, bool blocked) {
    // The way table stores whether a cell can be walked on, the opposite of blocked, hence the
    // negation.
    for (const StageCell& c : cells) Map_SetAble(c.x, c.y, !blocked);
}

}  // namespace

void setSceneryFires(bool on) {
    engine::Node* map = game_Map_Return();
    if (!map) return;
    for (size_t i = 0; i < kFireCells.size(); ++i) {
        const StageCell c = kFireCells[i];
        for (int base : kFireTagBases) {
            const int tag = base + static_cast<int>(i) + 1;
            if (!on) {
                if (engine::Node* fire = map->getChildByTag(tag)) fire->removeFromParent();
                continue;
            }
            engine::Ref<engine::Node> fire = loadAnimation_Plus_s(kFireAnimation, 0.5, 0.5, -1, {},
                                                                  kStoryAnimationOwner);
            if (!fire) continue;
            // Cell rows count downwards while node y grows upwards, so y is flipped with the map
            // height. Cell (60, 16) lands at x = 64 * 60 = 3840, y = 64 * (46 - 16) = 1920.
            fire->setPosition(64.0f * c.x, 64.0f * (kPrologueMapHeight - c.y));
            if (engine::Node* frame = fire->getChildByTag(kFrameSpriteTag)) {
                frame->setColor(g_color.Red);
            }
            map->addChild(fire.get(), 0, tag);
        }
    }
}

void startBackgroundBattle() {
    if (!IsInJuQingFuBen()) return;
    for (const BattleRow& row : kBattleRows) {
        for (int i = 1; i <= static_cast<int>(kBattleCells.size()); ++i) {
            const StageCell c = kBattleCells[i - 1];
            const ActorKey key = battleKey(row, i);
            Player_Create(key, row.model, CellPos{c.x + row.dx, c.y});
            if (Actor_Data* a = Player_GetPlayers(key); a && a->Sender) {
                for (int tag : {kNamePlateTag, kMarkerTag}) {
                    if (engine::Node* child = a->Sender->getChildByTag(tag)) {
                        child->setVisible(false);
                    }
                }
            }
            // The facing is set a second after creation; the monster may have been deleted by
            // then, so the key is checked first.
            delayRunFunc(1, [key, face = row.face] {
                if (Player_GetPlayers(key)) Player_SetFaceTo(key, face);
            });
            // A random start between 0.05 and 5 s keeps the monsters from swinging in step. The
            // cast comes before the division, which would otherwise drop the fraction.
            const double wait = static_cast<double>(engine::randomSource().uniformInt(1, 100)) / 20;
            delayRunFunc(wait, [key] {
                Timer_Create(
                    [key] {
                        // This check is what ends the swinging: leaving the story map or deleting
                        // the monster makes the next tick return false, so removal needs no timer
                        // handle.
                        if (!IsInJuQingFuBen() || !Player_GetPlayers(key)) return false;
                        Player_setActionState(key, kSwingAction);
                        return true;
                    },
                    1.0, std::nullopt, std::string("actionTimer"));
            });
        }
    }
}

void removeBackgroundBattle() {
    if (!IsInJuQingFuBen()) return;
    for (const BattleRow& row : kBattleRows) {
        for (int i = 1; i <= static_cast<int>(kBattleCells.size()); ++i) {
            const ActorKey key = battleKey(row, i);
            if (Player_GetPlayers(key)) Player_Delete(key);
        }
    }
}

void NPC_PlaySkillEffect(int n) {
    if (n < 1 || n > 4) return;
    engine::Ref<engine::ImageView> banner = engine::ImageView::create(inkPicture(kBannerImage));
    const engine::Size full = banner->getContentSize();
    banner->setAnchorPoint({0, 1});
    banner->setPosition(kBannerX, engine::visibleSize().height);
    PushUI(banner.get());
    const engine::NodeHandle held(banner.get());
    // The revealed width must survive from tick to tick, so the callback shares it through a
    // pointer; a plain captured double would be a constant copy.
    auto shown = std::make_shared<double>(0);
    Timer_Create(
        [held, shown, full, n](double dt) {
            auto* b = dynamic_cast<engine::ImageView*>(held.get());
            // The handle can still give a node that has been taken off the screen, so the parent
            // is checked too.
            if (!b || !b->getParent()) return false;
            *shown = std::min<double>(full.width, *shown + kBannerRate * dt);
            // The visible strip grows with time while x follows half its width. After 0.2 s, 1500
            // * 0.2 = 300 px are shown and x is 150 - 200 = -50, provided the picture is at least
            // that wide.
            const float w = static_cast<float>(*shown);
            b->setTextureRect({0, 0, w, full.height});
            b->setPositionX(w / 2 + kBannerX);
            if (w < full.width) return true;
            // The name is added only at full width, because showSkillName places it from the
            // banner's content size.
            showSkillName(b, n);
            delayRunFunc(kBannerStay, [held] {
                if (engine::Node* gone = held.get()) gone->removeFromParent();
            });
            return false;
        },
        "backImgEffect");
}

void showSkillName(engine::Node* node, int n) {
    if (!node || n < 1 || n > 4) return;
    // Strikers count from 1 and the table from 0: striker 1 gets xs_08_3.png and striker 4
    // xs_08.png.
    engine::Ref<engine::ImageView> name = engine::ImageView::create(inkPicture(kStrikerNames[n - 1]));
    name->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = node->getContentSize();
    name->setPosition(size.width / 2 - 20, size.height / 2 + 20);
    name->setScale(kNameScale);
    node->addChild(name.get());
    const engine::NodeHandle held(name.get());
    delayRunFunc(0.2, [held] {
        Timer_Create(
            [held](double dt) {
                engine::Node* m = held.get();
                if (!m || !m->getParent()) return false;
                // The lower bound makes the scale end at exactly 1, which stops the timer below.
                // With ticks of 0.02 s it goes 1.5, 1.3, 1.1, 1.
                m->setScale(std::max(1.0f, m->getScale() - static_cast<float>(kNameSettle * dt)));
                return m->getScale() > 1;
            },
            "scaleToOne");
    });
}

void ShowBossName(int n) {
    if (n < 1 || n > 4) return;
    engine::Ref<engine::ImageView> name = engine::ImageView::create(
        inkPicture(("xs_12_" + std::to_string(n) + ".png").c_str()));
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(100, engine::visibleSize().height / 2);
    // Starts fully transparent so the picture does not flash before the first tick of the fade.
    name->setOpacity(0);
    name->setScale(kBossScale);
    PushUI(name.get());
    const engine::NodeHandle held(name.get());
    // Both fades share this value: the fade-in leaves it at 255, which is where the fade-out
    // starts counting down. With the 4 s hold the name is up for about 5 s.
    auto value = std::make_shared<double>(0);
    Timer_Create(
        [held, value](double dt) {
            engine::Node* m = held.get();
            if (!m) return false;
            *value = std::min(255.0, *value + kBossFade * dt);
            m->setOpacity(static_cast<int>(*value));
            if (*value < 255) return true;
            delayRunFunc(kBossHold, [held, value] {
                Timer_Create(
                    [held, value](double dt) {
                        engine::Node* o = held.get();
                        if (!o) return false;
                        *value = std::max(0.0, *value - kBossFade * dt);
                        o->setOpacity(static_cast<int>(*value));
                        if (*value > 0) return true;
                        o->removeFromParent();
                        return false;
                    },
                    "fadeOut");
            });
            return false;
        },
        "fadeIn");
}

void setBarrierA(bool on) { setCells(kBarrierA, on); }
void setBarrierB() { setCells(kBarrierB, true); }

// Writes the actor's position directly on each tick until it rests on the cell centre. The fall
// ends early if the actor or its Sender is gone.
void dropIn(const ActorKey& key, int x, int y) {
    auto t = std::make_shared<double>(0);
    Timer_Create(
        [key, x, y, t](double dt) {
            Actor_Data* a = Player_GetPlayers(key);
            if (!a || !a->Sender) return false;
            *t = std::min(1.0, *t + kDropRate * dt);
            const engine::Vec2 centre = cellCentre(x, y);
            a->PointPos->x = centre.x;
            // The offset shrinks from ten cells to none: after 0.05 s, t is 0.2 and the actor is
            // still 8 cells away. Capping t at 1 makes the last write land exactly on the centre.
            a->PointPos->y = centre.y - (1 - *t) * kDropHeight * GameScene_GetMapLogicSize();
            return *t < 1;
        },
        "MonsterJump");
}

}  // namespace client
