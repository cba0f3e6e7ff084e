/*
 * Shows three kinds of cue over the scene: toasts taken from a queue, arrows pointing at a target,
 * and a weapon banner in three stages. Each call takes at most one toast and waits while an
 * earlier effect still hangs on the overlay under its tag. An arrow is made by one call and aimed
 * by later ones, so its callers have to keep calling. What lasts longer than a call runs on
 * timers, which hold node handles instead of pointers and end when the nodes they need are gone.
 */
#include "client/hud/QuestCues.h"

#include <cmath>
#include <optional>
#include <string>

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/hud/MainHud.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestCalls.h"
#include "client/world/Actors.h"
#include "client/world/Camera.h"
#include "client/world/GameScene.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "hud";
// Screens own their animations under this tag.
constexpr int64_t kScreenOwner = 1;
constexpr double kDesignWidth = 960;

constexpr const char* kCaptionImage = "res/UIEditor/zerarurezudare/mainUI/10069.png";
constexpr int kCaptionOrder = 10000;
constexpr double kCaptionSeconds = 1.2;
constexpr double kCaptionTick = 0.1;
constexpr const char* kCaptionFont = "Arial";
constexpr int kCaptionFontSize = 20;

constexpr const char* kArrowImage = "res/img/Ani/direction.png";
constexpr double kArrowCloseCells = 4;
constexpr double kCellPixels = 64;

constexpr const char* kBannerMask = "res/UIEditor/GUI/zhezhao2.png";
constexpr const char* kBannerBrush = "res/UIEditor/zerarurezudare/skill/jn_28.png";
constexpr const char* kBannerSword = "res/UIEditor/zerarurezudare/skill/jn_28_2.png";
constexpr const char* kBannerStaff = "res/UIEditor/zerarurezudare/skill/jn_28_1.png";
constexpr int kBannerOrder = 100;
constexpr double kBannerTick = 0.05;
constexpr float kBannerWipeStep = 100;
constexpr float kBannerWordScale = 1.8f;
constexpr float kBannerWordStep = 0.2f;
constexpr double kBannerHold = 0.8;
constexpr double kBannerFadePerSecond = 500;
constexpr int kShakeFrames = 60;

engine::Node* overlay() {
    const auto& layer = missionEffectLayer();
    // Null both when no layer function is set and when the function returns no layer.
    return layer ? layer() : nullptr;
}

// The effect a toast category plays with its caption; null for a category without one.
const char* toastEffect(int64_t category) {
    switch (category) {
        case 0: return "Effect_Action/task_03";
        case 2: return "Effect_Action/task_01";
        case 3: return "Effect_Action/zj_01";
        case 4: return "Effect_Action/task_01";
        case 5: return "Effect_Action/task_02";
        default: return nullptr;
    }
}

engine::Ref<engine::Node> playOnce(const std::string& name) {
    return loadAnimation_Plus_s(name, 0.5, 0.5, 0, {}, AnimationOwner(kScreenOwner));
}

void levelUpEffect() {
    Actor_Data* role = Player_GetPlayers();
    if (!role || !role->Sender) return;
    engine::Ref<engine::Node> effect = playOnce("Effect_Action/44105_bomb");
    // Hangs on the role's own node and not on the overlay, so it does not hold up the toasts that
    // follow.
    if (effect) role->Sender->addChild(effect.get(), 9999999, kLevelUpEffectTag);
}

engine::Color4B captionColour(const std::optional<int64_t>& kind) {
    engine::Color3B c = g_color.Cyan;
    if (!kind) c = g_color.Orange;
    else if (*kind == MemoirLine) c = g_color.BightOrange;
    return {c.r, c.g, c.b, 255};
}

// The angle of (x, y) in degrees from +x towards +y, in [0, 360); 0 for the null vector.
double angleOf(double x, double y) {
    if (x == 0 && y == 0) return 0;
    // atan2 gives -180 to 180, and negative angles are moved up by a full turn: (0, -1) gives -90
    // and so 270.
    double degrees = std::atan2(y, x) * 180.0 / 3.14159265358979323846;
    if (degrees < 0) degrees += 360;
    return degrees;
}

engine::Node* makeArrow(engine::Node* node, int tag) {
    engine::Ref<engine::Sprite> arrow = engine::Sprite::create(kArrowImage);
    // An empty sprite takes the place of a picture that did not load, so the calls below and the
    // later lookup by tag still have a node.
    if (!arrow) arrow = engine::Sprite::create();
    arrow->setAnchorPoint({0.5f, 0.26f});
    arrow->setPosition(0, 30);
    node->addChild(arrow.get(), 0, tag);
    FUN_Shader_Shine(arrow.get(), 1, 0.06);
    return arrow.get();
}

// Uses two measures: the direction runs in pixels from the main role's exact position, while the
// distance that hides the arrow is counted in cells from the given cell.
void aimArrow(engine::Node* arrow, const MapCell& from, double toX, double toY) {
    const Actor_Data* role = Player_GetPlayers();
    if (!role) return;
    const double vx = toX * kCellPixels - role->PointPos->x;
    const double vy = toY * kCellPixels - role->PointPos->y;
    // A target straight along +x gives a rotation of 90, one along +y gives 180.
    arrow->setRotation(static_cast<float>(angleOf(vx, vy) + 90));
    const double dx = from.x - toX, dy = from.y - toY;
    // Hidden at four cells or less: from (10, 10) a target at (13, 14) is 5 away and shows the
    // arrow, one at (12, 13) is about 3.6 away and hides it.
    arrow->setVisible(std::sqrt(dx * dx + dy * dy) > kArrowCloseCells);
}

void removeArrow(engine::Node* node, int tag) {
    engine::Node* arrow = node->getChildByTag(tag);
    if (!arrow) return;
    // Ends the shine begun in makeArrow while the node still exists.
    FUN_Shader_Close(arrow);
    node->removeChild(arrow);
}

// Where the main-line quest's target lies: its map, and its cell (nothing: the arrow keeps
// its aim).
struct QuestTarget {
    int64_t mapId = 0;
    std::optional<MapCell> cell;
};

QuestTarget questTarget(const Mission_Track_Data& quest, const DataRow* info) {
    // A quest that asks for no kills has 0 >= 0 here and counts as done, so its own map point is
    // used.
    const bool killsDone = quest.NowMonsterNum >= quest.ShouldMonsterNum;
    const MapCell point{static_cast<int>(quest.szMapPoint.x), static_cast<int>(quest.szMapPoint.y)};
    QuestTarget target;
    std::optional<int64_t> monster;
    // Without the quest's row there is no monster, and the target can come only from the quest's
    // own record.
    if (info) monster = firstQuestMonster(info->text("szNeedMonsterList"));
    const DataRow* monsterRow = nullptr;
    if (monster) {
        if (const DataTable* monsters = findDataTable("wx2_mydb_monster_tbl")) {
            monsterRow = monsters->row(*monster);
        }
    }
    if (quest.MissionTargetType == 2 || killsDone) {
        target.mapId = quest.MapID;
    } else {
        // Map 0 stands for no known monster; unless the current map has that number too,
        // PlayerHead_AddArrow then removes the arrow.
        target.mapId = monsterRow ? monsterRow->integer("MapID") : 0;
    }
    if (quest.MissionTargetType == 2 || killsDone) {
        target.cell = point;
    } else if (quest.MissionTargetType == 8) {
        // The map still comes from the monster's row here; in a status other than 2 the cell stays
        // empty.
        if (quest.byQuestStatus == 2) target.cell = point;
    } else if (monsterRow) {
        target.cell = MapCell{static_cast<int>(monsterRow->integer("PointX")),
                              static_cast<int>(monsterRow->integer("PointY"))};
    }
    return target;
}

}  // namespace

void PlayerHead_MissionAniUpdate() {
    engine::Node* layer = overlay();
    std::vector<Mission_Ani_Data>& queue = getMissionAni();
    if (!layer || queue.empty()) return;
    // The waiting entry is left in the queue, to be taken by a call after the effect has gone.
    if (layer->getChildByTag(kToastEffectTag)) return;
    // A copy, because the erase below would leave a reference to the front entry dangling.
    const Mission_Ani_Data entry = queue.front();
    queue.erase(queue.begin());
    const float w = visibleSize.width, h = visibleSize.height;
    // Half of what the visible width has beyond 960. At 1160 it is 100, so an effect meant for the
    // middle is placed at 580 - 100 = 480. On a narrower view it is negative and moves the effect
    // to the right.
    const float margin = (w - static_cast<float>(kDesignWidth)) / 2;
    if (entry.category == kToastLevelUp) {
        levelUpEffect();
        return;
    }
    if (entry.category == kToastCompleted) {
        engine::Ref<engine::Node> effect = playOnce("Effect_Action/44021_bomb");
        // The entry has already left the queue, so an effect that does not load is not tried
        // again.
        if (!effect) return;
        effect->setPosition(w / 2 - 100 - margin, h / 2 + 250);
        layer->addChild(effect.get(), kCaptionOrder, kToastEffectTag);
        return;
    }
    if (entry.category == ZShengLine) {  // a rebirth quest: its caption alone
        // Leaves no node under kToastEffectTag, so the next call may take the next toast while
        // this caption is still up.
        PlayerHead_NewMissionSprite(entry, layer);
        return;
    }
    const char* name = toastEffect(entry.category);
    // An entry of another category is dropped here, without a caption.
    if (!name) return;
    // Made before the effect is loaded, so the quest's name appears even when the animation does
    // not.
    PlayerHead_NewMissionSprite(entry, layer);
    engine::Ref<engine::Node> effect = playOnce(name);
    if (!effect) {
        engine::logWarn(kTag, "toast effect ", name, " did not load");
        return;
    }
    effect->setPosition(w / 2 - margin, h / 2 + 120);
    // Order 0 keeps the effect behind the caption, which is added to the same layer at 10000.
    layer->addChild(effect.get(), 0, kToastEffectTag);
}

bool PlayerHead_NewMissionSprite(const Mission_Ani_Data& entry, engine::Node* parent) {
    if (!parent) return false;
    engine::Node* root = getPlayerHeadNode();
    // The head panel's own shift, taken off the caption's x below; 0 when there is no panel.
    const float rootX = root ? root->getPositionX() : 0;
    engine::Ref<engine::Sprite> back = engine::Sprite::create(kCaptionImage);
    if (!back) back = engine::Sprite::create();
    back->setAnchorPoint({0.5f, 0.5f});
    back->setPosition(visibleSize.width / 2 - rootX,
                      visibleSize.height / 2 + 30 + static_cast<float>(entry.Offset_height));
    // The parent holds the caption from here on, so the timer below needs only the parent and the
    // tag to remove it.
    parent->addChild(back.get(), kCaptionOrder, kToastCaptionTag);
    engine::Ref<engine::Text> text =
        engine::Text::create(entry.MissionName.value_or(""), kCaptionFont, kCaptionFontSize);
    text->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    text->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = back->getContentSize();
    // In the coordinates of the picture, whose child the text is, so the two move and go together.
    text->setPosition(size.width / 2, size.height / 2);
    text->setTextColor(captionColour(entry.Mission_category));
    back->addChild(text.get());
    // The caption goes with its parent should the parent leave first.
    const engine::NodeHandle holder(parent);
    // Shared, so that the sum lasts from one firing of the timer to the next.
    auto elapsed = std::make_shared<double>(0);
    Timer_Create(
        [holder, elapsed](double seconds) {
            engine::Node* p = holder.get();
            // Returning false ends the timer; the caption has gone with its parent.
            if (!p) return false;
            // The seconds since the last firing, which the timer hands over: the caption stays
            // its 1.2 s whatever the frame rate.
            *elapsed += seconds;
            // The small allowance lets a sum of steps that rounding left just under 1.2 count as
            // reached, instead of waiting for one more firing.
            if (*elapsed < kCaptionSeconds - 1e-9) return true;
            p->removeChildByTag(kToastCaptionTag);
            return false;
        },
        kCaptionTick, std::nullopt, std::string("新任务飘字"));
    return false;
}

void PlayerHead_AddArrow() {
    Actor_Data* role = Player_GetPlayers();
    if (!role || !role->Sender) return;
    const std::vector<Mission_Track_Data>& list = getMissionTotal();
    const std::optional<size_t> main = Find_ZhuXianMission();
    // The index from Find_ZhuXianMission is used on the list below, so an empty list or no
    // main-line quest ends here and leaves an arrow already there as it was.
    if (list.empty() || !main) return;
    const Mission_Track_Data& quest = list[*main];
    // The arrow is a child of the role's node and so travels with the role.
    engine::Node* node = role->Sender.get();
    const DataRow* info = questRow("mydb_questinfo_tbl", quest.dwID);
    // With a required level of 40, a role at 39 loses the arrow and one at 40 keeps it. A quest
    // without a row skips this test.
    if (info && mainRoleLevel() < info->integer("dwLvNeed")) {
        removeArrow(node, kQuestArrowTag);
        return;
    }
    const QuestTarget target = questTarget(quest, info);
    // The arrow can only point within one map, so a target elsewhere removes it.
    if (target.mapId != GameScene_GetNowMapID()) {
        removeArrow(node, kQuestArrowTag);
        return;
    }
    engine::Node* arrow = node->getChildByTag(kQuestArrowTag);
    if (!arrow) {
        makeArrow(node, kQuestArrowTag);
        return;
    }
    if (!target.cell) return;
    aimArrow(arrow, *role->LogicPos, target.cell->x, target.cell->y);
}

void AddArrow(engine::Node* node, int tag, double fromX, double fromY, double toX, double toY) {
    if (!node) return;
    engine::Node* arrow = node->getChildByTag(tag);
    if (!arrow) {
        makeArrow(node, tag);
        return;
    }
    // The starting point decides only whether the arrow is shown; its direction is taken from the
    // main role. Fractions of the start are cut, 10.7 becoming 10, while those of the target are
    // kept.
    aimArrow(arrow, MapCell{static_cast<int>(fromX), static_cast<int>(fromY)}, toX, toY);
}

void Close_Arrow(engine::Node* node, int tag) {
    if (node) removeArrow(node, tag);
}

void PlayerHead_QHWQ_Ani(int kind) {
    engine::Node* root = getPlayerHeadNode();
    // Kind 1 brings the sword word and kind 2 the staff word; any other value is ignored before
    // the scene shakes.
    if (!root || (kind != 1 && kind != 2)) return;
    GameScene_Shake(10, kShakeFrames);
    // Takes away a banner still up, along with its brush and word, before the new one gets the
    // same tag.
    root->removeChildByTag(kWeaponBannerTag);
    engine::Ref<engine::Sprite> mask = engine::Sprite::create(kBannerMask);
    if (!mask) mask = engine::Sprite::create();
    mask->setAnchorPoint({0, 0});
    // Undoes the panel's own shift, so that the mask starts at the left edge: a panel at x = 50
    // gives -50.
    mask->setPosition(-root->getPositionX(), 0);
    mask->setOpacity(0);
    root->addChild(mask.get(), kBannerOrder, kWeaponBannerTag);
    engine::Ref<engine::Sprite> brush = engine::Sprite::create(kBannerBrush);
    if (!brush) brush = engine::Sprite::create();
    // Read before the texture rectangle is narrowed, as later steps need the full stroke's size.
    const engine::Size full = brush->getContentSize();
    brush->setAnchorPoint({0, 1});
    brush->setPosition(0, visibleSize.height);
    // Starts with no width, so nothing of the stroke is seen until the first step of the wipe.
    brush->setTextureRect({0, 0, 0, full.height});
    mask->addChild(brush.get(), 1);
    const engine::NodeHandle rootHandle(root), brushHandle(brush.get());
    auto wiped = std::make_shared<float>(0);
    // Stage 1: the brush stroke wipes in from the left.
    Timer_Create(
        [rootHandle, brushHandle, wiped, full, kind]() {
            auto* b = dynamic_cast<engine::Sprite*>(brushHandle.get());
            // The brush can go before the root does, for instance when a new banner replaces this
            // one, so both are checked.
            if (!rootHandle.alive() || !b) return false;
            *wiped += kBannerWipeStep;
            // A stroke 350 wide is drawn at 100, 200 and 300; the fourth firing passes the width
            // and draws it whole.
            if (*wiped < full.width) {
                b->setTextureRect({0, 0, *wiped, full.height});
                return true;
            }
            b->setTextureRect({0, 0, full.width, full.height});
            // Stage 2: the word shrinks onto the stroke.
            engine::Ref<engine::Sprite> word =
                engine::Sprite::create(kind == 1 ? kBannerSword : kBannerStaff);
            if (!word) word = engine::Sprite::create();
            word->setAnchorPoint({0.5f, 0.5f});
            word->setPosition(full.width / 2, full.height / 2);
            word->setScale(kBannerWordScale);
            b->addChild(word.get(), 2);
            const engine::NodeHandle wordHandle(word.get());
            // Started from the wipe's last firing, so the word cannot begin to shrink before the
            // stroke is complete.
            Timer_Create(
                [rootHandle, brushHandle, wordHandle]() {
                    engine::Node* w = wordHandle.get();
                    if (!rootHandle.alive() || !w) return false;
                    const float scale = w->getScale() - kBannerWordStep;
                    // From 1.8 the word goes through 1.6, 1.4 and 1.2. A step that comes to 1 or
                    // less ends the stage at exactly 1, so rounding cannot leave the word too
                    // small.
                    if (scale > 1) {
                        w->setScale(scale);
                        return true;
                    }
                    w->setScale(1);
                    // Stage 3: a hold, then both pictures fade and the banner goes.
                    Timer_Create(
                        [rootHandle, brushHandle, wordHandle]() {
                            // This timer serves only as the hold: it returns false at its first
                            // firing, whether or not the fade was started.
                            if (!rootHandle.alive()) return false;
                            // Counts how much opacity has been taken away, starting only after the
                            // hold.
                            auto fade = std::make_shared<double>(0);
                            Timer_Create(
                                [rootHandle, brushHandle, wordHandle, fade](double dt) {
                                    engine::Node* r = rootHandle.get();
                                    // Only the root is required here; brush and word are checked
                                    // one by one below.
                                    if (!r) return false;
                                    *fade += kBannerFadePerSecond * dt;
                                    // At 500 per second this is reached after about 0.51 s
                                    // whatever the frame rate. Removing the mask takes the brush,
                                    // its child, and the word on the brush with it.
                                    if (*fade >= 255) {
                                        r->removeChildByTag(kWeaponBannerTag);
                                        return false;
                                    }
                                    // The sum is below 255 here, so the result does not fall under
                                    // 1: after 0.25 s it is 255 - 125 = 130.
                                    const int opacity = 255 - static_cast<int>(*fade);
                                    if (engine::Node* b = brushHandle.get()) b->setOpacity(opacity);
                                    if (engine::Node* w = wordHandle.get()) w->setOpacity(opacity);
                                    return true;
                                },
                                std::string("11111"));
                            return false;
                        },
                        kBannerHold, 0.0, std::string("删除水磨动画"));
                    return false;
                },
                kBannerTick, std::nullopt, std::string("缩放字体"));
            // Ends the wipe's timer; the word's timer started above carries on alone.
            return false;
        },
        kBannerTick, std::nullopt, std::string("水墨动画"));
}

}  // namespace client
