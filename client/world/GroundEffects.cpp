/*
 * Lays lasting effects on the map and lifts them again, keyed by the server's temporary id. Laying
 * one creates a scene-effect container, adds a start visual chosen by monster or model, and
 * records both in a shared table. Lifting one swaps the start visual for an end animation, and the
 * container and the entry go when that animation ends, or at once when there is none. Since
 * container slots are reused, every removal first compares the stored record with the one now in
 * the slot.
 */
#include "client/world/GroundEffects.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "about_logic_3.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/FrameTables.h"
#include "client/effects/Particles.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/DataTables.h"
#include "client/frame/StringTools.h"
#include "client/world/Actors.h"
#include "client/world/HudHooks.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

constexpr const char* kTag = "world";
constexpr int kVisualTag = 1;
// The container stands a little left of and below the cell's corner; the visuals stand at
// (64, -64) inside it, the cell's centre as the container's drawing sees it.
constexpr double kCellPx = 64;
constexpr double kContainerDx = -37;
constexpr double kContainerDy = 11;
constexpr double kLifetime = 999999999;
constexpr int kContainerLevel = 1;
const engine::Vec2 kVisualPos{64, -64};
constexpr float kEndScaleY = 1.2f;
// The fire wall of iOS builds.
constexpr const char* kFireWallImage = "res/Particle/flare0012.jpg";
constexpr const char* kFireWallEmitterA = "火墙1";
constexpr const char* kFireWallEmitterB = "火墙2";
constexpr double kFireWallFade = 0.5;
const engine::Vec2 kFireWallPos{64, -32};
const engine::Vec2 kFireWallEmitterPos{64, 32};
// The warning areas.
constexpr const char* kWarningAreaImage = "res/BattleImg/SkillArea.png";
constexpr const char* kBossAreaImage = "res/BattleImg/SkillArea_2.png";
const engine::Vec2 kWarningAnchor{0.3f, 0.8f};
constexpr int kWarningOpacity = 150;
constexpr float kWarningScaleX = 1.5f;
constexpr float kWarningScaleY = 0.9f;

GroundEffectTable& table() {
    static GroundEffectTable t;
    return t;
}

// Particles of the fire wall start invisible, then turn with their side of the wall and grow
// to full size over the first quarter of their life.
void fireWallSpawn(Particle_Unit& unit) {
    if (unit.Sender) unit.Sender->setScale(0);
}

// The guard on maxage also prevents a division by zero below.
void fireWallUpdate(Particle_Unit& unit) {
    if (!unit.Sender || unit.maxage <= 0) return;
    const double left = unit.ageLeft / unit.maxage;
    const double sign = unit.PosX < 0 ? -1 : 1;
    // The turn starts at twice PosX and falls to 0 as the particle ages: at PosX -30 with half its
    // life left it is -30.
    unit.Sender->setRotation(static_cast<float>(sign * left * std::fabs(unit.PosX) * 2));
    // Reaches 1 after a quarter of the life and is capped there: with maxage 2 and ageLeft 1.75
    // the scale is 0.5, from ageLeft 1.5 on it is 1.
    const double grown = 4 * (unit.maxage - unit.ageLeft) / unit.maxage;
    unit.Sender->setScale(static_cast<float>(std::min(1.0, grown)));
}

// The flare picture is the root, so without it there is no wall at all. A missing emitter only
// makes the wall poorer, but the second hangs on the first, so it needs no position of its own and
// is absent when the first is.
engine::Ref<engine::Node> fireWall() {
    engine::Ref<engine::Sprite> flare = getSprite(kFireWallImage);
    if (!flare) return nullptr;
    flare->setBlendFunc(engine::BlendFunc::additive());
    flare->setPosition(kFireWallPos);
    if (engine::Ref<engine::Node> a =
            Create_Particle(kFireWallEmitterA, fireWallSpawn, fireWallUpdate, kFireWallFade)) {
        a->setPosition(kFireWallEmitterPos);
        if (engine::Ref<engine::Node> b = Create_Particle(kFireWallEmitterB, fireWallSpawn,
                                                          fireWallUpdate, kFireWallFade)) {
            a->addChild(b.get());
        }
        flare->addChild(a.get());
    }
    return flare;
}

// A warning area: its picture in a 1 x 1 layout named for the boss mask. The picture carries
// the visual's tag, the layout none.
engine::Ref<engine::Node> warningArea(const char* image, bool centred) {
    engine::Ref<engine::Layout> mask = engine::Layout::create({1, 1});
    mask->setName(kBossMaskName);
    engine::Ref<engine::Sprite> area = getSprite(image);
    // The boss areas are centred on the cell's visual point at full opacity and size. The plain
    // warning area keeps the layout's default position, hangs from an off-centre anchor and is
    // drawn translucent, stretched sideways and flattened. A missing picture leaves an empty
    // layout, not null.
    if (centred) {
        mask->setAnchorPoint({0.5f, 0.5f});
        mask->setPosition(kVisualPos);
        if (area) area->setAnchorPoint({0.5f, 0.5f});
    } else {
        mask->setAnchorPoint(kWarningAnchor);
        if (area) {
            area->setAnchorPoint(kWarningAnchor);
            area->setOpacity(kWarningOpacity);
            area->setScaleX(kWarningScaleX);
            area->setScaleY(kWarningScaleY);
        }
    }
    if (area) {
        area->setTag(kVisualTag);
        mask->addChild(area.get());
    }
    return mask;
}

// The start visual of an effect, or nothing (no model, no art).
engine::Ref<engine::Node> startVisual(int64_t monsterId, std::optional<int64_t> model) {
    // Tested before the monster ids, so this model wins on iOS builds. If its picture is missing
    // the answer is null; there is no fallback to the model's animation.
    if (model && *model == kFireWallModel && Game_Tgt == "IOS") {
        engine::Ref<engine::Node> wall = fireWall();
        if (wall) wall->setTag(kVisualTag);
        return wall;
    }
    // The warning areas are chosen by monster id alone, so they appear even when the monster has
    // no table row and thus no model.
    if (monsterId == kWarningAreaMonster) return warningArea(kWarningAreaImage, false);
    if (monsterId == kBossAreaMonsterA || monsterId == kBossAreaMonsterB) {
        return warningArea(kBossAreaImage, true);
    }
    if (!model) return nullptr;
    engine::Ref<engine::Node> anim =
        loadAnimation_Plus_s("Skill_Action/" + std::to_string(*model) + "_start", 0.5, 0.5, -1,
                             {}, ActorKey(kGroundEffectOwner), nullptr, {}, false, false, false, std::nullopt,
                             {}, {}, true);
    if (!anim) return nullptr;
    anim->setTag(kVisualTag);
    anim->setPosition(kVisualPos);
    return anim;
}

// Whether the entry's container is still the live effect in its slot.
bool containerAlive(const Ground_Effect_Data& e) {
    // A matching slot number is not enough: if slot 7 was freed and given to another effect, the
    // lookup returns a different record and the entry counts as dead.
    return e.effect && e.effect->Sender && Effect_GetStatic(e.ID) == e.effect;
}

// Ends the entry's container (when it is still the entry's) and forgets the entry (when it is
// still the same effect).
void endEffect(int64_t tmpId, const SceneEffectPtr& effect) {
    auto it = table().find(tmpId);
    if (effect && effect->Sender && Effect_GetStatic(effect->id) == effect) {
        Effect_Remove(effect->id);
    }
    // The id may have been laid again since, for instance after a map switch cleared the table
    // while an end animation was pending. Comparing the effect keeps a late callback from erasing
    // the newer entry.
    if (it != table().end() && it->second.effect == effect) table().erase(it);
}

}  // namespace

GroundEffectTable& g_Skill_Monster_Group() { return table(); }

// An entry laid without a monster row has model 0 and so asks for "Skill_Action/0_end";
// GroundEffect_Remove checks the name against the frame table before using it.
std::string groundEffectEndAnimation(int64_t monsterId, int64_t model) {
    switch (monsterId) {
    case kWarningAreaMonster:
        return "Skill_Action/43208_bomb";
    case kBossAreaMonsterA:
        return "Skill_Action/43031_bomb";
    case kBossAreaMonsterB:
        return "Skill_Action/43114_bomb";
    default:
        return "Skill_Action/" + std::to_string(model) + "_end";
    }
}

void CallBack_2_74(const netData::stSeeGroundEvt& msg) {
    const int64_t tmpId = msg.m_tmpid();
    // Laying the id again would overwrite its entry, and the first container could then no longer
    // be found and removed by id.
    if (table().count(tmpId)) {
        engine::logDebug(kTag, "ground effect ", tmpId, " is laid already");
        return;
    }
    const int64_t monsterId = msg.monsterid();
    // Cell (10, 5) gives 640 - 37 = 603 and 320 + 11 = 331.
    const engine::Vec2 at{static_cast<float>(kCellPx * msg.x() + kContainerDx),
                          static_cast<float>(kCellPx * msg.y() + kContainerDy)};
    SceneEffectPtr effect = Effect_Static_AddScene(at, kLifetime, kContainerLevel);
    std::optional<int64_t> model;
    const DataTable* monsters = findDataTable(kMonsterTable);
    if (const DataRow* row = monsters ? monsters->row(monsterId) : nullptr) {
        model = row->integer("ModelID");
    } else {
        engine::logWarn(kTag, "ground effect ", tmpId, " names monster ", monsterId, " without a ",
                        kMonsterTable, " row: no model, so no start visual drawn by model");
    }
    // The visual is optional: without one the empty container is still recorded, so the later
    // removal finds the id.
    if (engine::Ref<engine::Node> visual = startVisual(monsterId, model)) {
        effect->Sender->addChild(visual.get());
    }
    // Visibility is set on the container, so it covers the start visual and also the end animation
    // added later.
    effect->Sender->setVisible(worldHudHooks().showSpecialEffects());
    table()[tmpId] = Ground_Effect_Data{
        .ID = effect->id, .Model = model.value_or(0), .MonterId = monsterId, .effect = effect};
}

bool GroundEffect_Remove(int64_t tmpId) {
    auto it = table().find(tmpId);
    if (it == table().end()) return false;
    // A copy, because endEffect erases the table entry, after which the iterator must not be used.
    const Ground_Effect_Data entry = it->second;
    // When the container is gone or its slot belongs to another effect, endEffect leaves the slot
    // alone and just forgets the entry. The answer is still true, since the id did name a ground
    // effect.
    if (!containerAlive(entry)) {
        endEffect(tmpId, entry.effect);
        return true;
    }
    engine::Layout* container = entry.effect->Sender.get();
    if (engine::Node* start = container->getChildByTag(kVisualTag)) start->removeFromParent();
    const std::string name = groundEffectEndAnimation(entry.MonterId, entry.Model);
    // Only the first frame table names end animations.
    if (!Effect_LL_Ani().count(name)) {
        endEffect(tmpId, entry.effect);
        return true;
    }
    const SceneEffectPtr effect = entry.effect;
    engine::Ref<engine::Node> end = loadAnimation_Plus_s(
        name, 0.5, 0.5, 0, {}, ActorKey(kGroundEffectOwner),
        [tmpId, effect](const AnimationOwner&, int, int, const std::any&) {
            endEffect(tmpId, effect);
        },
        {}, false, false, false, std::nullopt, {}, {}, true);
    if (!end) {
        endEffect(tmpId, entry.effect);
        return true;
    }
    // The end animation takes over the start visual's tag, so a second removal of the id finds it
    // and replaces it.
    end->setTag(kVisualTag);
    end->setPosition(kVisualPos);
    end->setScaleY(kEndScaleY);
    // The entry stays in the table while the end animation plays, so a 2-74 for the same id in
    // that time is ignored.
    container->addChild(end.get());
    return true;
}

// Drops the entries only. The caller must have removed the containers already, as GameScene_SetMap
// does with Effect_Static_RemoveAll.
void clearGroundEffects() { table().clear(); }

}  // namespace client
