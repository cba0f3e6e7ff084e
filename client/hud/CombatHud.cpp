/*
 * Turns each reported hit, heal or effect into a floating number above its actor.
 * Player_NumDisplay records the call, looks its kind up in a table of images and digit strips,
 * finds the actor's place on a layer of the map, builds the digits with their child images and
 * hands them to fly. From there the node's own actions move, fade and remove it, so nothing here
 * tracks numbers in flight. The shared state holds the records and a handle to the layer, which is
 * made on demand and made anew when the map changes.
 */
#include "client/hud/CombatHud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/frame/PlatformBridge.h"
#include "client/kit/FullScreen.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextAtlas.h"

namespace client {
namespace {

constexpr const char* kTag = "combathud";

// The handle can outlive the layer it names, so readers get the node from it and check for null
// each time.
struct State {
    std::vector<NumDisplayRecord> numbers;
    engine::NodeHandle layer;
    int headUpdates = 0;
};

State& state() {
    static State s;
    return s;
}

// Numbers kept for the readers: the oldest go once this many wait.
constexpr size_t kKeptNumbers = 256;

// The digit strips: each a row of ten glyphs from "0", of one width and height.
struct DigitSet {
    const char* image;
    int width;
    int height;
};
// Besides their rows in the table, kD1 and kD8 are the strips for a pet's critical and normal
// hits.
constexpr DigitSet kD1{"res/BattleImg/Monster_BaoJi_Num.png", 29, 40};
constexpr DigitSet kD7{"res/BattleImg/Player_Noram_Num.png", 23, 34};
constexpr DigitSet kD8{"res/BattleImg/Player_BaoJi_Num.png", 29, 40};
constexpr DigitSet kD9{"res/BattleImg/BattetShow/Monster_Nomal_Num.png", 23, 34};
constexpr DigitSet kD10{"res/BattleImg/BattetShow/07.png", 23, 34};
constexpr DigitSet kD11{"res/BattleImg/BattetShow/03.png", 23, 34};
constexpr DigitSet kD12{"res/BattleImg/BattetShow/Player_BaoJi_Num.png", 29, 40};
constexpr DigitSet kDH{"res/BattleImg/03.png", 23, 34};
constexpr DigitSet kDN{"res/BattleImg/Monster_Nomal_Num.png", 29, 40};

constexpr const char* kPlayerNormalSub = "res/BattleImg/Player_Normal_Sub.png";
constexpr const char* kPlayerBaoJiSub = "res/BattleImg/Player_BaoJi_Sub.png";
constexpr const char* kMonsterBaoJi = "res/BattleImg/Monster_BaoJi.png";
constexpr const char* kWuDi = "res/BattleImg/wudi.png";
// A macro and not a constant, because the table joins it to file names by literal concatenation;
// it is undefined again after the table.
#define PIAOZI "res/BattleImg/piaozi_new/"

// An anchor point of the table (engine points are not constants).
struct Anchor {
    float x, y;
    engine::Vec2 point() const { return {x, y}; }
};
// Puts the middle of the image's right edge on the prefix point, so the image lies wholly to the
// left of the digits.
constexpr Anchor kLeftOf{1, 0.5f};
constexpr Anchor kCentred{0.5f, 0.5f};

// One row of the kinds: the digits and the image before them over the main role and over
// others, the image of a negative value (percentages), the percent sign, and whether the
// digits show the value and only values above 0 show.
struct NumberKind {
    int kind;
    DigitSet digitsOnRole;
    DigitSet digitsOnOthers;
    const char* prefixOnRole;
    const char* prefixOnOthers;
    // Null means that a negative value keeps the ordinary prefix.
    const char* prefixNegative;
    const char* suffix;
    Anchor prefixAnchor;
    // When false the digit string is empty and the image alone is seen.
    bool showsValue;
    bool positiveOnly;
};

// Rows are found by their kind, not by position, so they may stand in any order, but a repeated
// kind would be shadowed by the first. Reading two rows: kind 3 draws kD7 digits over the main
// role and kD1 digits over others; kind 101 with value -15 shows pzn_01_2.png, the digits 15 and
// the percent sign.
constexpr NumberKind kKinds[] = {
    {0, kD7, kD8, kPlayerNormalSub, kPlayerBaoJiSub, nullptr, nullptr, kLeftOf, true, false},
    {1, kDH, kDH, "res/BattleImg/03_+.png", "res/BattleImg/03_+.png", nullptr, nullptr, kLeftOf,
     true, false},
    {3, kD7, kD1, kPlayerNormalSub, kMonsterBaoJi, nullptr, nullptr, kLeftOf, true, false},
    {4, kDN, kDN, "res/BattleImg/Level/ShanBi.png", "res/BattleImg/Level/ShanBi.png", nullptr,
     nullptr, kLeftOf, false, false},
    {5, kDN, kDN, "res/BattleImg/dikang.png", "res/BattleImg/dikang.png", nullptr, nullptr,
     kLeftOf, false, false},
    {6, kDN, kDN, "res/BattleImg/mianyi.png", "res/BattleImg/mianyi.png", nullptr, nullptr,
     kCentred, false, false},
    {7, kDN, kDN, kWuDi, kWuDi, nullptr, nullptr, kCentred, false, false},
    {8, kD12, kD12, PIAOZI "pzn_06.png", PIAOZI "pzn_06.png", nullptr, nullptr, kLeftOf, true,
     false},
    {9, kD9, kD9, PIAOZI "pzn_08.png", PIAOZI "pzn_08.png", nullptr, nullptr, kLeftOf, true,
     false},
    {10, kD11, kD11, PIAOZI "pzn_10.png", PIAOZI "pzn_10.png", nullptr, nullptr, kLeftOf, true,
     false},
    {101, kD11, kD11, PIAOZI "pzn_01.png", PIAOZI "pzn_01.png", PIAOZI "pzn_01_2.png",
     "res/BattleImg/BattetShow/03_%.png", kLeftOf, true, false},
    {102, kD10, kD10, PIAOZI "pzn_02.png", PIAOZI "pzn_02.png", PIAOZI "pzn_02_2.png",
     "res/BattleImg/BattetShow/07_%.png", kLeftOf, true, false},
    {103, kD12, kD12, PIAOZI "pzn_03.png", PIAOZI "pzn_03.png", PIAOZI "pzn_03_2.png",
     "res/BattleImg/BattetShow/02_%.png", kLeftOf, true, false},
    {104, kD10, kD10, PIAOZI "pzn_04.png", PIAOZI "pzn_04.png", PIAOZI "pzn_04_2.png",
     "res/BattleImg/BattetShow/07_%.png", kLeftOf, true, false},
    {105, kD12, kD12, PIAOZI "pzn_05.png", PIAOZI "pzn_05.png", PIAOZI "pzn_05_2.png",
     "res/BattleImg/BattetShow/02_%.png", kLeftOf, true, false},
    {106, kD11, kD11, PIAOZI "pzn_07.png", PIAOZI "pzn_07.png", nullptr, nullptr, kLeftOf, true,
     true},
    {107, kD9, kD9, PIAOZI "pzn_08.png", PIAOZI "pzn_08.png", nullptr, nullptr, kLeftOf, true,
     true},
    {108, kD12, kD12, PIAOZI "pzn_06.png", PIAOZI "pzn_06.png", nullptr, nullptr, kLeftOf, true,
     true},
    {109, kD11, kD11, PIAOZI "pzn_09.png", PIAOZI "pzn_09.png", nullptr, nullptr, kLeftOf, true,
     true},
    {110, kD11, kD11, PIAOZI "pzn_10.png", PIAOZI "pzn_10.png", nullptr, nullptr, kLeftOf, true,
     true},
    {111, kD12, kD12, kWuDi, kWuDi, nullptr, nullptr, kLeftOf, false, false},
    {112, kD9, kD9, PIAOZI "pzn_12.png", PIAOZI "pzn_12.png", nullptr, nullptr, kLeftOf, true,
     false},
};
#undef PIAOZI

// The row of a kind; null for kind 2 and any kind not in the table (the server's value is
// only ever compared, never an index).
const NumberKind* kindRow(int kind) {
    for (const NumberKind& row : kKinds) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

// Every prefix stands at (0, 20) of the digits, every suffix at (digits' width, 20).
constexpr float kChildY = 20;
// A pet's hits: the critical digits with their image centred left of them.
constexpr float kPetPrefixY = 15;
constexpr float kPetDamageX = -10;
constexpr float kPetCriticalX = -40;

// The flights (seconds and distances).
constexpr float kPop = 0.2f;
constexpr float kElasticSettle = 0.1f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kHold = 1.0f;
constexpr float kHoldAfterElastic = 0.8f;
constexpr float kFly = 0.4f;
constexpr float kFirstStep = 100;
constexpr float kRoleRise = 150;
constexpr float kOthersFly = 200;
// Equals kPop + kHold, so the child images begin to fade at the same moment as the digits. Change
// the three together.
constexpr float kPrefixHold = 1.2f;

// Reuses the cached layer only while it hangs on the current map. After a change of map the old
// handle is empty or points under another parent, and a new layer is made. Null when there is no
// map.
engine::Node* layerOnMap() {
    State& s = state();
    engine::Node* map = game_Map_Return();
    if (!map) return nullptr;
    engine::Node* layer = s.layer.get();
    if (layer && layer->getParent() == map) return layer;
    engine::Ref<engine::Layout> made = engine::Layout::create();
    map->addChild(made.get(), kNumLayerZOrder);
    s.layer = engine::NodeHandle(made.get());
    return made.get();
}

// Where the actor's node stands, in the layer's space.
std::optional<engine::Vec2> actorPoint(const Actor_Data& actor, engine::Node* layer) {
    engine::Node* body = actor.Sender.get();
    if (!body) return std::nullopt;
    engine::Node* parent = body->getParent();
    if (!parent) return std::nullopt;
    // An actor standing directly on the map shares the layer's parent, and the layer is never
    // moved here, so its position serves as it is. Any other parent needs the way through world
    // space.
    if (parent == layer->getParent()) return body->getPosition();
    return layer->convertToNodeSpace(parent->convertToWorldSpace(body->getPosition()));
}

engine::Ref<engine::ImageView> childImage(const char* path, engine::Vec2 anchor, int tag) {
    engine::Ref<engine::ImageView> image = engine::ImageView::create(path);
    image->setAnchorPoint(anchor);
    image->setTag(tag);
    return image;
}

// Runs two sequences side by side on the number: one scales, holds, flies and finally removes the
// node, the other makes the first step and fades it. The direction d must have length 1, since the
// distances are multiplied by it.
void fly(engine::Node* number, int kind, bool onRole, engine::Vec2 d) {
    using namespace engine;
    // These ignore the direction and rise 100 at once, then 150 more after the hold. Their scale
    // is not set to 0 first, so they appear at full size.
    if (onRole || kind == kNumHeal || kind == kNumImmune) {
        runAction(number, Sequence({ScaleTo(kPop, 1), DelayTime(kHold),
                                    MoveBy(kFly, {0, kRoleRise}), RemoveSelf()}));
        runAction(number, Sequence({MoveBy(kPop, {0, kFirstStep}), DelayTime(kHold),
                                    FadeOut(kFly)}));
        return;
    }
    // The scale actions below start from the current scale, so the number grows out of nothing.
    number->setScale(0);
    // For d = (0.6, 0.8) the first step is (60, 80) and the final flight adds (120, 160).
    const Vec2 far{d.x * kOthersFly, d.y * kOthersFly};
    // Both overshoot and settle back: a critical goes to 1.5 and rests at 1.2, plain damage goes
    // to 1.2 and rests at 1.
    if (kind == kNumDamage || kind == kNumCritical) {
        const bool critical = kind == kNumCritical;
        runAction(number,
                  Sequence({EaseElasticInOut(ScaleTo(kPop, critical ? 1.5f : 1.2f), kElasticPeriod),
                            EaseElasticInOut(ScaleTo(kElasticSettle, critical ? 1.2f : 1.0f),
                                             kElasticPeriod),
                            DelayTime(kHoldAfterElastic), MoveBy(kFly, far), RemoveSelf()}));
    } else {
        runAction(number, Sequence({ScaleTo(kPop, 1), DelayTime(kHold), MoveBy(kFly, far),
                                    RemoveSelf()}));
    }
    // Starts together with the scaling above, so the number moves away from the actor while it
    // grows.
    runAction(number, Sequence({MoveBy(kPop, {d.x * kFirstStep, d.y * kFirstStep}),
                                DelayTime(kHold), FadeOut(kFly)}));
}

// Gives a prefix or suffix a fade of its own, timed to go with that of the digits.
void fadeLater(engine::Node* child) {
    if (child) engine::runAction(child, engine::Sequence({engine::DelayTime(kPrefixHold),
                                                          engine::FadeOut(kFly)}));
}

}  // namespace

// Works in doubles so that large floats do not overflow on the way. The negated comparison also
// turns away a NaN length, and an infinite one is refused as well. (3, 4) gives (0.6, 0.8).
std::optional<engine::Vec2> NormalizeVec(engine::Vec2 point) {
    const double length = std::hypot(static_cast<double>(point.x), static_cast<double>(point.y));
    if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
    return engine::Vec2(static_cast<float>(point.x / length), static_cast<float>(point.y / length));
}

// Each call is recorded before the checks, so the records also hold numbers that were never drawn.
// The checks then run from cheap to costly: the switch, the kind, the value, the pet rule, the
// actor and the layer.
void Player_NumDisplay(const std::optional<ActorKey>& key, engine::Vec2 direction, int kind,
                       int64_t value, bool fromPet) {
    std::vector<NumDisplayRecord>& n = state().numbers;
    // Dropping 128 at once keeps the shifting of the vector rare: the 257th call leaves 129
    // records, and the next cut comes 128 calls later.
    if (n.size() >= kKeptNumbers) n.erase(n.begin(), n.begin() + kKeptNumbers / 2);
    n.push_back({key, direction, kind, value, fromPet});

    if (!Game_stUserReLoginGameSvr.able_Damage_num_Show) return;
    const NumberKind* row = kindRow(kind);
    if (!row) return;
    // For these kinds a zero or negative value means there is nothing to show.
    if (row->positiveOnly && value <= 0) return;
    if (fromPet && kind != kNumDamage && kind != kNumCritical) return;
    const Actor_Data* actor = key ? Player_GetPlayers(*key) : Player_GetPlayers();
    if (!actor) {
        engine::logDebug(kTag, "number of kind ", kind, " for an absent actor");
        return;
    }
    // Giving the main role's own key counts the same as giving no key.
    const bool onRole = !key || *key == Player_GetMainRole();
    engine::Node* layer = layerOnMap();
    if (!layer) return;
    const std::optional<engine::Vec2> at = actorPoint(*actor, layer);
    if (!at) return;

    // The magnitude, kept clear of the one value that has none.
    const uint64_t magnitude = value < 0 ? uint64_t(0) - static_cast<uint64_t>(value)
                                         : static_cast<uint64_t>(value);
    DigitSet digits = onRole ? row->digitsOnRole : row->digitsOnOthers;
    const char* prefix = onRole ? row->prefixOnRole : row->prefixOnOthers;
    // Only the rows of kinds 101 to 105 have a separate image for negative values. The digits
    // carry no minus sign, so that image is what tells the sign.
    if (value < 0 && row->prefixNegative) prefix = row->prefixNegative;
    engine::Vec2 prefixAnchor = row->prefixAnchor.point();
    engine::Vec2 prefixAt{0, kChildY};
    // Replaces what the row chose, so it has to come after the choices above. Only kinds 0 and 3
    // get this far for a pet.
    if (fromPet) {
        const bool critical = kind == kNumCritical;
        digits = critical ? kD1 : kD8;
        prefix = critical ? kMonsterBaoJi : kPlayerBaoJiSub;
        prefixAnchor = kCentred.point();
        prefixAt = {critical ? kPetCriticalX : kPetDamageX, kPetPrefixY};
    }

    // The node is made even for kinds without digits, such as a dodge, because it carries the
    // child images, the position and the actions.
    engine::Ref<engine::TextAtlas> number = engine::TextAtlas::create(
        row->showsValue ? std::to_string(magnitude) : std::string(), digits.image, digits.width,
        digits.height, "0");
    number->setAnchorPoint(kCentred.point());
    number->setOpacity(255);
    engine::Ref<engine::ImageView> before = childImage(prefix, prefixAnchor, kNumPrefixTag);
    before->setPosition(prefixAt);
    number->addChild(before.get());
    fadeLater(before.get());
    if (row->suffix) {
        engine::Ref<engine::ImageView> after = childImage(row->suffix, {0, 0.5f}, kNumSuffixTag);
        // Placed by the width of the finished digit string, so the sign follows however many
        // digits there are.
        after->setPosition(number->getContentSize().width, kChildY);
        number->addChild(after.get());
        fadeLater(after.get());
    }
    number->setPosition(*at);
    layer->addChild(number.get());
    // A direction without length (the buff floater's) rises straight up.
    fly(number.get(), kind, onRole, NormalizeVec(direction).value_or(engine::Vec2(0, 1)));
}

// Refers to the live list, which the next Player_NumDisplay may grow or cut; copy it to keep it.
const std::vector<NumDisplayRecord>& numDisplays() { return state().numbers; }

// Unlike layerOnMap it never makes a layer, and one that has lost its parent counts as none.
engine::Node* numberLayer() {
    engine::Node* layer = state().layer.get();
    return layer && layer->getParent() ? layer : nullptr;
}

void resetCombatHud() { state() = State(); }

}  // namespace client
