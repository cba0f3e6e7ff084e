/*
 * Shows the outcome of combat on the actors' own nodes. Player_BattelShow sends a hit to the HUD's
 * floating numbers, or to update_blood when an actor is its own attacker. update_blood builds the
 * bar on first need and afterwards finds it by tag under the body node, so no pointer to a bar is
 * kept here. The only state is a count of calls for each key.
 */
#include "client/world/BattleShow.h"

#include <map>
#include <string>

#include "client/effects/ActorAnimation.h"
#include "client/effects/AmbientSpeech.h"
#include "client/world/Actors.h"
#include "client/world/HudHooks.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kHolderImage = "res/BattleImg/ept.png";
constexpr const char* kFriendBar = "res/BattleImg/Self.png";
constexpr const char* kEnemyBar = "res/BattleImg/monster.png";
constexpr const char* kPlateImage = "res/UIEditor/zerarurezudare/mainUI/_0027_guaiwu.png";
constexpr const char* kPlateBar = "res/UIEditor/zerarurezudare/mainUI/_0027_HP.png";
constexpr const char* kPlateFrame = "res/UIEditor/zerarurezudare/mainUI/0007_1.png";
constexpr const char* kPlateFont = "res/font/msyh.ttf";
constexpr int kPlateFontSize = 22;
constexpr float kPlateHeight = 170;
constexpr float kHolderAboveModel = 10;

std::map<ActorKey, int>& shown() {
    static std::map<ActorKey, int> m;
    return m;
}

engine::Ref<engine::ImageView> image(const std::string& path, engine::Vec2 anchor) {
    engine::Ref<engine::ImageView> v = engine::ImageView::create(path);
    v->setAnchorPoint(anchor);
    return v;
}

engine::Ref<engine::Text> plateText(const std::string& text, engine::Color4B color,
                                    engine::Vec2 pos) {
    engine::Ref<engine::Text> t = engine::Text::create(text, kPlateFont, kPlateFontSize);
    t->setTextColor(color);
    // The position names the top left corner, so a longer text grows to the right and its start
    // stays in place.
    t->setAnchorPoint({0, 1});
    t->setPosition(pos);
    return t;
}

// The plate of a kind-27 monster: its level and name beside the bar.
engine::Ref<engine::Node> buildPlate(const Actor_Data& actor) {
    engine::Ref<engine::ImageView> plate = image(kPlateImage, {0.5f, 0});
    engine::Ref<engine::ImageView> bar = image(kPlateBar, {0, 0});
    // Lets the bar take a size of its own instead of its picture's, since update_blood shows the
    // HP through the content size.
    bar->ignoreContentAdaptWithSize(false);
    bar->setPosition({47, 15});
    // Both builders hang their bar directly under the node they return, with this same tag;
    // update_blood relies on that to find it without knowing which builder ran.
    plate->addChild(bar.get(), 1, kHpBarTag);
    engine::Ref<engine::ImageView> frame = image(kPlateFrame, {0, 0});
    frame->setPosition({2, -2});
    plate->addChild(frame.get(), 2);
    // Attribute is read unchecked: update_blood, the one caller, has returned before this when it
    // is null.
    plate->addChild(
        plateText(std::to_string(actor.Attribute->Level), {220, 169, 64, 255}, {64, 60}).get(), 3);
    plate->addChild(plateText(actor.Name, {252, 2, 2, 255}, {98, 60}).get(), 3);
    plate->setPosition({0, kPlateHeight});
    return plate;
}

// The ordinary bar: green for whom the main role may not attack, red for whom it may.
engine::Ref<engine::Node> buildBar(const Actor_Data& actor) {
    engine::Ref<engine::ImageView> holder = image(kHolderImage, {0, 0});
    holder->ignoreContentAdaptWithSize(false);
    holder->setContentSize({kHpBarWidth, kHpBarHeight});
    // The colour is chosen when the bar is built and stays with it; another relation shows once
    // the bar has been removed and built again.
    const bool enemy = worldHudHooks().playerRelation(actor.id);
    engine::Ref<engine::ImageView> bar = image(enemy ? kEnemyBar : kFriendBar, {0, 0});
    bar->ignoreContentAdaptWithSize(false);
    holder->addChild(bar.get(), 1, kHpBarTag);
    // Half the width to the left centres the bar: 59 wide and anchored at its left edge, it runs
    // from -29.5 to 29.5. The height follows the actor's animation, while the plate uses a fixed
    // one.
    holder->setPosition(
        {-kHpBarWidth / 2,
         Per_CheckAniHeight(static_cast<int>(actor.YiFu_Ani_ID)) + kHolderAboveModel});
    return holder;
}

}  // namespace

void Player_BattelShow(const ActorKey& id, int64_t kind, std::optional<int64_t> value,
                       const ActorKey& attacker) {
    // Counted before the early return and under the key as given, so a call for an absent actor
    // counts too, and an empty key is not counted under the main role's key.
    ++shown()[id];
    const ActorKey targetKey = id.text().empty() ? Player_GetMainRole() : id;
    const Actor_Data* target = Player_GetPlayers(targetKey);
    const Actor_Data* from = attacker.text().empty() ? nullptr : Player_GetPlayers(attacker);
    if (!target || !from) return;
    const bool mainTarget = targetKey == Player_GetMainRole();
    if (attacker != targetKey) {
        // The y difference is taken the other way round because map rows grow downward. An
        // attacker at (100, 200) and a target at (160, 140) give (60, 60), up and to the right.
        const engine::Vec2 direction(static_cast<float>(target->PointPos->x - from->PointPos->x),
                                     static_cast<float>(from->PointPos->y - target->PointPos->y));
        // The main role never counts as a pet, whatever its StepLevel.
        const bool fromPet = from->StepLevel != 0 && attacker != Player_GetMainRole();
        worldHudHooks().numDisplay(mainTarget ? std::nullopt : std::optional<ActorKey>(targetKey),
                                   direction, static_cast<int>(kind), value.value_or(0), fromPet);
    } else {
        update_blood(targetKey);
    }
    if (mainTarget) worldHudHooks().updatePlayerHead();
}

void update_blood(const ActorKey& id) {
    const Actor_Data* actor = Player_GetPlayers(id);
    if (!actor || !actor->Attribute) return;
    engine::Node* body = actor->Sender.get();
    const std::optional<int64_t> hp = actor->Attribute->HP;
    // A missing HP is treated like 0. The holder is removed, not hidden, so the next positive HP
    // builds a new one.
    if (!hp || *hp <= 0) {
        if (body) body->removeChildByTag(kHpHolderTag);
        return;
    }
    if (!body) return;
    const bool plate = actor->Attribute->Type == kPlateMonsterType;
    engine::Node* holder = body->getChildByTag(kHpHolderTag);
    if (!holder) {
        engine::Ref<engine::Node> built = plate ? buildPlate(*actor) : buildBar(*actor);
        body->addChild(built.get(), kHpHolderOrder, kHpHolderTag);
        // The raw pointer outlives the local reference because the body owns the node since
        // addChild.
        holder = built.get();
    }
    engine::Node* bar = holder->getChildByTag(kHpBarTag);
    if (!bar) return;
    const float w = plate ? kPlateBarWidth : kHpBarWidth;
    const float h = plate ? kPlateBarHeight : kHpBarHeight;
    const int64_t max = actor->Attribute->HPMax;
    // A maximum of 0 or less (a bad record) shows empty rather than dividing by it.
    const double fraction = max <= 0 ? 0.0 : std::min(1.0, static_cast<double>(*hp) / max);
    // Only the width changes, so the bar empties toward its left end. On the ordinary bar 300 of
    // 1200 HP gives 59 * 0.25 = 14.75; HP above the maximum is held at the full width.
    bar->setContentSize({static_cast<float>(w * fraction), h});
}

// Only a missing id means the main role here; an empty key is passed on as it is, unlike in
// Player_BattelShow.
void Player_Say(const std::optional<ActorKey>& id, const std::string& text) {
    showSpeechBubbleFor(id ? *id : Player_GetMainRole(), text, kSaySeconds, "关闭怪物对话");
}

int battleShowCount(const ActorKey& key) {
    // Looked up with find, so that asking for a key does not add it.
    auto it = shown().find(key);
    return it == shown().end() ? 0 : it->second;
}

void resetBattleShow() { shown().clear(); }

}  // namespace client
