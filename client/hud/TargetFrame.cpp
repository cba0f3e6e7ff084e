/*
 * Shows the selected target's name, portrait, level and HP, and a warning picture for the player's
 * own low HP. Opening the frame starts a repeating timer, and each refresh compares the target
 * with g_drawn, the record of what was last shown, so most widgets are touched only when something
 * differs. The HP bar trails the true value by a lag that shrinks at each refresh. The buff strip
 * is owned by g_strip, apart from the frame, and follows the same target. The warning is refreshed
 * with or without a target.
 */
#include "client/hud/TargetFrame.h"

#include <cmath>
#include <memory>
#include <string>

#include "client/duels/DuelScreens.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/hud/BuffView.h"
#include "client/kit/SysMsg.h"
#include "client/skills/SkillBar.h"
#include "client/social/SocialCalls.h"
#include "client/world/ActorEffects.h"
#include "client/world/ActorPlates.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "targetframe";
constexpr const char* kNoTarget = "目标";
constexpr const char* kPortraitKind3 = "res/UIEditor/zerarurezudare/mainUI/0008_1.png";
constexpr const char* kPortraitBoss = "res/UIEditor/zerarurezudare/mainUI/0007_1.png";
constexpr const char* kPortraitFemale = "res/UIEditor/zerarurezudare/mainUI/mu_01_06.png";
constexpr const char* kPortraitMale = "res/UIEditor/zerarurezudare/mainUI/mu_01_00.png";
constexpr const char* kPortraitNpc = "res/UIEditor/zerarurezudare/mainUI/50162.png";
constexpr int64_t kBossKind = 0;
constexpr int64_t kLargeRingKind = 3;
// The HP bar: where the fill starts and how wide it is; the lag below which it rests, the
// share of the lag kept per step, the change that counts as large and the marker's rules.
constexpr float kFillX = 35;
// The marker stands at the end of the fill: at half HP it is at 35 + 170 * 0.5 = 120.
constexpr float kFillWidth = 170;
constexpr double kLagRest = 0.0081;
constexpr double kLagKeep = 0.9;
constexpr double kLargeChange = 0.1;
constexpr double kNearTrue = 0.01;
constexpr double kMarkerShineSeconds = 1;
// The warning picture's size and the HP fractions of its two steps.
constexpr float kWarningWidth = 96, kWarningHeight = 64;
constexpr double kWarningFull = 0.1, kWarningNone = 0.25;
// Shown maximum and the one assumed for a target without one.
constexpr double kNoTargetMax = 100000;
constexpr double kMissingMax = 1000;

ScreenSlot& frame() {
    static ScreenSlot slot(kTargetFrameLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kTargetFrameLayout, "widget")});
    return slot;
}

// What the frame last showed. Starting values such as level -1 and PK value -1 are meant to differ
// from a real target's, so the first refresh draws them. lag is the drawn fraction minus the true
// one: above zero after a loss of HP, below zero after a gain.
struct Drawn {
    std::string name = kNoTarget;
    ActorKey portrait = ActorKey(int64_t{0});
    int64_t level = -1;
    double max = kMissingMax;
    double hp = 0;
    double lag = 0;
    bool largeChange = false;
    double shine = 0;
    int64_t pkValue = -1;
    int64_t grayTime = 0;
    std::optional<int> warning;
};
Drawn g_drawn;
std::unique_ptr<CBuffView> g_strip;
// The strip goes with the frame's reset and the exit.
ReleaseHook g_stripRelease([] { g_strip.reset(); });

// Cuts the name at its first underscore, so "Foo_12" shows as "Foo"; a name without one is kept
// whole.
std::string labelOf(const std::string& name) { return name.substr(0, name.find('_')); }

void drawName(const Actor_Data& actor) {
    // The full name is stored, not the shortened or masked text on the label, because the refresh
    // compares it with the actor's name and the portrait tap passes it on.
    g_drawn.name = actor.Name;
    auto* label = frame().find<engine::Text>(kTargetNameTag);
    if (!label) return;
    label->setString(g_GetMaskName() ? std::string(kMaskedName) : labelOf(actor.Name));
    if (actor.Type == kActorPlayer) {
        label->setColor(pkNameColor(actor.dwPKValue, actor.graytime));
    } else if (actor.Type == kActorNPC) {
        label->setColor(g_color.Green);
    } else if (actor.Type == kActorMonster) {
        label->setColor(g_color.Red);
    }
    FUN_Shader_Font(label);
}

void drawPortrait(const Actor_Data& actor) {
    g_drawn.portrait = actor.id;
    const char* file = kPortraitNpc;
    bool tappable = false;
    if (actor.Type == kActorMonster) {
        // shownTarget lets only kinds 0 and 3 through, so a monster that is not kind 3 is a boss
        // here.
        file = actor.Attribute && actor.Attribute->Type == kLargeRingKind ? kPortraitKind3 : kPortraitBoss;
    } else if (actor.Type == kActorPlayer) {
        file = actor.sex == 1 ? kPortraitFemale : kPortraitMale;
        tappable = !SpanService;
    }
    if (auto* portrait = frame().find<engine::ImageView>(kTargetPortraitTag)) portrait->loadTexture(file);
    if (engine::Node* tap = frame().find(kTargetPortraitTapTag)) tap->setVisible(tappable);
}

void takeHp(const Actor_Data& actor, double max, double hp) {
    const double previous = g_drawn.hp / g_drawn.max;
    // Measured against the old maximum, so it must run before max and hp are overwritten. The flag
    // is only raised here; slideBar lowers it once the marker has shone.
    if (std::abs(g_drawn.hp - hp) / g_drawn.max > kLargeChange) g_drawn.largeChange = true;
    g_drawn.max = max;
    g_drawn.hp = hp;
    if (max <= 0) {
        engine::logDebug(kTag, "error:", actor.Name, "没有初始化血量上限");
        // Keeps the divisions by g_drawn.max valid when the target has no maximum.
        g_drawn.max = kMissingMax;
    }
    // Chosen so that the bar does not jump: new fraction plus new lag equals old fraction plus old
    // lag. From 800 to 500 of 1000 with no lag left, the lag becomes 0.8 - 0.5 = 0.3; the next
    // slide makes it 0.27 and draws the bar at 0.77.
    g_drawn.lag = previous + g_drawn.lag - g_drawn.hp / g_drawn.max;
}

// Takes one step per refresh regardless of the time passed, so the refresh interval sets the speed
// of the bar.
void slideBar() {
    if (std::abs(g_drawn.lag) <= kLagRest) return;
    g_drawn.lag *= kLagKeep;
    const double lag = g_drawn.lag;
    const double d = g_drawn.hp / g_drawn.max + lag;
    if (engine::Node* fill = frame().find(kTargetHpFillTag)) fill->setScaleX(static_cast<float>(d));
    engine::Node* edge = frame().find(kTargetHpEdgeTag);
    if (!edge) return;
    edge->setVisible(d > kNearTrue);
    edge->setPositionX(kFillX + kFillWidth * static_cast<float>(d));
    // lag / kLagKeep is the lag before this step, so this holds only on the step that crosses
    // 0.01. A lag of 0.0105 becomes 0.00945 and counts, while the next step starts below 0.01 and
    // does not.
    const bool justNear = (lag > 0 && lag < kNearTrue && lag / kLagKeep > kNearTrue) ||
                          (lag < 0 && lag > -kNearTrue && lag / kLagKeep < -kNearTrue);
    if (g_drawn.largeChange && justNear) {
        FUN_Shader_Shine(edge, 9999999, 0.5);
        g_drawn.shine = kMarkerShineSeconds;
        g_drawn.largeChange = false;
    }
}

// Counts down the time that slideBar set and then takes the shine off the marker. It is called
// only while a target is shown, so the countdown stands still without one.
void countShine(double elapsed) {
    if (g_drawn.shine <= 0) return;
    g_drawn.shine -= elapsed;
    if (g_drawn.shine < 0) {
        if (engine::Node* edge = frame().find(kTargetHpEdgeTag)) FUN_Shader_Close(edge);
    }
}

void drawWarning() {
    const Actor_Data* role = Player_GetPlayers();
    // Not a number stands for an unknown fraction. Together with the result of dividing by a zero
    // maximum it is turned down by lowHpWarningOpacity, which hides the picture.
    double fraction = std::nan("");
    if (role && role->Attribute) {
        fraction = static_cast<double>(role->Attribute->HP.value_or(0)) /
                   static_cast<double>(role->Attribute->HPMax);
    }
    const std::optional<int> opacity = lowHpWarningOpacity(fraction);
    if (opacity == g_drawn.warning) return;
    g_drawn.warning = opacity;
    engine::Node* warning = frame().find(kLowHpWarningTag);
    if (!warning) return;
    warning->setOpacity(opacity.value_or(0));
    warning->setVisible(opacity.has_value());
}

// The actor the frame shows, or null: no main role, and of monsters only the kinds with the
// large ring.
Actor_Data* shownTarget(const ActorKey& key) {
    if (key == kNoSelectedTar || key == Player_GetMainRole()) return nullptr;
    Actor_Data* actor = Player_GetPlayers(key);
    if (!actor) return nullptr;
    if (actor->Type == kActorMonster) {
        // A monster whose kind is unknown gets -1, which matches neither accepted kind, so it is
        // not shown.
        const int64_t kind = actor->Attribute ? actor->Attribute->Type.value_or(-1) : -1;
        if (kind != kBossKind && kind != kLargeRingKind) return nullptr;
    }
    return actor;
}

void onPortraitTap() {
    if (g_GetMaskName()) {
        pushMsg(kMaskedNameMsg);
        return;
    }
    Open_Role_Relationship_OrderList(g_drawn.name);
}

}  // namespace

// The PK value picks the step and a running gray time changes the colours below 200: a value of
// 150 is yellow without gray time and gray with it. From 200 the name is red and from 1000 purple
// either way. A negative value without gray time is white.
engine::Color3B pkNameColor(int64_t pk, int64_t gray) {
    if (gray > 0) {
        if (pk < 200) return g_color.Gray;
        if (pk < 1000) return g_color.Red;
        return g_color.Purple;
    }
    if (pk == 0) return g_color.White;
    if (pk > 0 && pk < 200) return g_color.Yellow;
    if (pk >= 200 && pk < 1000) return g_color.Red;
    if (pk >= 1000) return g_color.Purple;
    return g_color.White;
}

// Full strength below 0.1, then a straight fall to nothing at 0.25: a fraction of 0.2 gives 255 -
// 255 * 0.1 / 0.15 = 85. No value means that the picture is hidden.
std::optional<int> lowHpWarningOpacity(double f) {
    if (!std::isfinite(f) || f >= kWarningNone) return std::nullopt;
    if (f < kWarningFull) return 255;
    return static_cast<int>(std::lround(255 - 255 * (f - kWarningFull) / (kWarningNone - kWarningFull)));
}

engine::Node* UI_Main_SelectedTarget() {
    if (frame().isOpen()) return nullptr;
    engine::Node* root = frame().open("no target frame");
    if (!root) return nullptr;
    frame().onTap(kTargetPortraitTapTag, onPortraitTap, {.enableTouch = true});
    InitUI_Main_SelectedTarget();
    // drawPortrait sets this again for each new portrait; here it covers the time before the first
    // one.
    if (SpanService) {
        if (engine::Node* tap = frame().find(kTargetPortraitTapTag)) tap->setVisible(false);
    }
    return root;
}

void InitUI_Main_SelectedTarget() {
    ScreenSlot& s = frame();
    if (!s.isOpen()) return;
    // The record must match the freshly prepared widgets; values kept from an earlier frame would
    // make the refresh skip drawing them.
    g_drawn = Drawn();
    if (engine::Node* body = s.need(kTargetBodyTag)) body->setVisible(false);
    s.timer(UpdateUI_Main_SelectedTarget, kTargetRefreshSeconds, std::nullopt, "目标选取自动更新");
    if (engine::Node* warning = s.need(kLowHpWarningTag)) {
        warning->setOpacity(0);
        warning->setVisible(false);  // as drawn for no fraction, until the first refresh
        // Anchored at its centre so that the stretch to the screen size spreads evenly to both
        // sides; a visible width of 960 gives a scale of 960 / 96 = 10.
        warning->setAnchorPoint({0.5f, 0.5f});
        warning->setScale(visibleSize.width / kWarningWidth, visibleSize.height / kWarningHeight);
    }
    g_strip = std::make_unique<CBuffView>();
    const CBuffView::Created made = g_strip->create(GetNowSelectedTar());
    engine::Node* anchor = s.need(kTargetBuffAnchorTag);
    if (made.root && anchor) {
        anchor->addChild(made.root.get());
        made.root->setPositionY(made.root->getPositionY() - made.offset);
    }
}

void UpdateUI_Main_SelectedTarget(double elapsed) {
    ScreenSlot& s = frame();
    if (!s.isOpen()) return;
    const ActorKey key = GetNowSelectedTar();
    engine::Node* body = s.find(kTargetBodyTag);
    if (const Actor_Data* actor = shownTarget(key)) {
        if (g_strip) g_strip->setPlayerId(key);
        bool redraw = false;
        if (actor->Type == kActorPlayer &&
            (actor->dwPKValue != g_drawn.pkValue || actor->graytime != g_drawn.grayTime)) {
            g_drawn.pkValue = actor->dwPKValue;
            g_drawn.grayTime = actor->graytime;
            redraw = true;
        }
        if (actor->Name != g_drawn.name || redraw) drawName(*actor);
        if (actor->id != g_drawn.portrait) drawPortrait(*actor);
        const int64_t level = actor->Attribute ? actor->Attribute->Level : 0;
        if (level != g_drawn.level) {
            g_drawn.level = level;
            if (auto* label = s.find<engine::Text>(kTargetLevelTag)) {
                label->setString(std::to_string(level));
                FUN_Shader_Font(label);
            }
        }
        const double max = actor->Attribute ? static_cast<double>(actor->Attribute->HPMax) : 0;
        const double hp = actor->Attribute ? static_cast<double>(actor->Attribute->HP.value_or(0)) : 0;
        // Passes the old values on by way of g_drawn, which takeHp still needs for the lag. After
        // a direct change of target the bar therefore slides from the old target's fraction to the
        // new one's.
        if (max != g_drawn.max || hp != g_drawn.hp) takeHp(*actor, max, hp);
        slideBar();
        countShine(elapsed);
        // Shown only after everything above is up to date, so a new target does not appear with
        // the last one's data.
        if (body && !body->isVisible()) body->setVisible(true);
    } else {
        // Forgets name and level so that choosing the same target again draws them anew, and puts
        // HP at 0 so that the next bar fills up from there. The portrait stays on record, as its
        // picture is still loaded.
        g_drawn.max = kNoTargetMax;
        g_drawn.hp = 0;
        g_drawn.name = kNoTarget;
        g_drawn.level = -1;
        if (body && body->isVisible()) body->setVisible(false);
    }
    drawWarning();
}

void SetVisibleUI_Main_SelectedTarget(bool visible) { frame().setVisible(visible); }
std::optional<bool> GetVisibleUI_Main_SelectedTarget() { return frame().visible(); }

void CloseUI_Main_SelectedTarget() {
    g_strip.reset();
    frame().close();
}

CBuffView* selectedTargetBuffView() { return frame().isOpen() ? g_strip.get() : nullptr; }

}  // namespace client
