/*
 * Draws the head panel from the main role's record along two paths. A refresh compares VIP, level
 * and fight value with the values last drawn, kept partly in the record and partly in one shared
 * state, and rewrites what differs. A timer step feeds HP and MP through the same easing routine,
 * which scales the bar and moves its end marker. Widgets are looked up by tag under the HUD root
 * at each use, so a missing root or widget skips just that drawing. The fight digits and the
 * portrait are made on first need.
 */
#include "client/hud/PlayerHead.h"

#include <cmath>
#include <cstdlib>

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/equip/EquipCalls.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/gems/GemScreens.h"
#include "client/hud/EventButtons.h"
#include "client/hud/HudTags.h"
#include "client/kit/RichText.h"
#include "client/quests/QuestHud.h"
#include "client/ranks/RankScreens.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/MapInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

using namespace hudtag;

constexpr const char* kTag = "hud";
// The bars: 168 × 17 at scale 1, their end marker at x = 95 + 168 × the shown ratio.
const engine::Size kBarSize{168, 17};
constexpr float kBarLeft = 95;
// The smoothing's first values, so the bars slide from full to the real values after a build.
constexpr double kStartValue = 1000000;
constexpr double kEase = 0.9;
// Below this lag (0.9 × 0.9 × 0.01) the bar is left as last drawn.
constexpr double kSettled = 0.9 * 0.9 * 0.01;
// kSettled lies below this, so the frame in which the lag passes 0.01 is still worked on and the
// flash cannot be missed.
constexpr double kShineAt = 0.01;
constexpr double kLargeChange = 0.1;
constexpr double kShineSeconds = 1;
constexpr double kShineAmount = 9999999;
constexpr double kShineStep = 0.5;
constexpr double kMarkerShownAbove = 0.01;
constexpr double kMissingMaximum = 1000;
// The level label at the build and at a refresh, and the map-name label.
constexpr int kLevelFontInit = 16;
constexpr int kLevelFontRefresh = 23;
constexpr float kLevelWidth = 40;
constexpr float kMapNameWidth = 177;
// The fight value's digits, animation and touch area.
constexpr const char* kFightFont = "res/UIEditor/zerarurezudare/mainUI/17208_2.png";
constexpr int kFightGlyphWidth = 26;
constexpr int kFightGlyphHeight = 33;
const engine::Vec2 kFightDigitsPos{95, 3};
constexpr float kFightCentre = 189;
constexpr float kFightPanelScale = 0.8f;
constexpr const char* kFightAnimation = "Effect_Action/44078_start";
const engine::Vec2 kFightAnimationPos{189, 8};
constexpr float kFightTouchHeight = 26;
constexpr const char* kPortraitMale = "res/UIEditor/zerarurezudare/mainUI/50017.png";
constexpr const char* kPortraitFemale = "res/UIEditor/zerarurezudare/mainUI/50021.png";
constexpr float kHpBarOldWidth = 128;
constexpr float kHpBarOldHeight = 16;

struct BarState {
    double lastValue = kStartValue;
    double lastMax = kStartValue;
    // The maximum as the record had it, 0 or less included, so that a missing maximum counts
    // as one change and not as a change every frame.
    double seenMax = kStartValue;
    // How far the shown ratio is ahead of the real one: positive while the bar shrinks, negative
    // while it grows.
    double lag = 0;
    // Stays set until the flash starts, so smaller changes arriving meanwhile do not cancel it.
    bool large = false;
    // Seconds of flash left; 0 or less means none is running.
    double shine = 0;
    double shown = 1;
};

struct HeadState {
    BarState hp, mp;
    // Kept besides the record's own Last_Level, because a reset of this state must bring a redraw
    // even when the record has not changed.
    int64_t levelDrawn = 0;
    int64_t fightDrawn = 0;
    // Once the digits' handle is no longer alive, the next fight value update builds digits and
    // touch area again.
    engine::NodeHandle fightDigits, fightTouch;
    engine::NodeHandle portrait, dot;
    std::string mapName;
    int updates = 0;
};

HeadState& head() {
    static HeadState h;
    return h;
}

engine::Node* find(int tag) {
    engine::Node* root = getPlayerHeadNode();
    return root ? FindWidByTag(root, tag) : nullptr;
}

Actor_Data* mainRole() { return Player_GetPlayers(); }

void writeLevel(int64_t level, int fontSize) {
    engine::Node* label = find(kLevel);
    if (!label) return;
    const std::string text = "</F1," + std::to_string(fontSize) + "," +
                             std::string(g_rich_color.PaleGold) + ",noneF/>" +
                             std::to_string(level);
    MMR_EditRichText_Plus(label, text, "居中", std::nullopt, std::nullopt, kLevelWidth);
}

void writeMapName() {
    engine::Node* label = find(kMapName);
    if (!label) return;
    const MapInfo_Data* row = findMapInfo(GameScene_GetNowMapID());
    std::string name = row ? row->MapName : std::string();
    // Cuts from the first underscore on, so "Harbour_2" is shown as "Harbour"; a name without one
    // stays whole, and a map without a row gives an empty label.
    if (const size_t cut = name.find('_'); cut != std::string::npos) name.resize(cut);
    const std::string text = "</F1,23," + std::string(g_rich_color.BightOrange) + ",noneF/>" + name;
    MMR_EditRichText_Plus(label, text, "居中", std::nullopt, std::nullopt, kMapNameWidth);
}

// One bar's step: takes up a change of the record, eases the lag and flashes the end marker
// once a large change has nearly settled.
void smooth(BarState& s, double value, double maximum, int barTag, int markerTag, double dt) {
    if (maximum != s.seenMax || value != s.lastValue) {
        // Taken before the fields are overwritten, since the new lag is worked out from it.
        const double oldRatio = s.lastValue / s.lastMax;
        // Measured against the old maximum: 1000 of 1000 falling to 850 is 0.15 and counts as
        // large. A change of the maximum alone gives 0 here and brings no flash.
        if (std::abs(s.lastValue - value) / s.lastMax > kLargeChange) s.large = true;
        s.seenMax = maximum;
        s.lastMax = maximum;
        s.lastValue = value;
        if (s.lastMax <= 0) {
            engine::logDebug(kTag, "the main role's maximum is ", s.lastMax, "; the bar uses ",
                             kMissingMaximum);
            // Keeps the divisor above zero for the ratios below and for the next change, which
            // divides by lastMax again.
            s.lastMax = kMissingMaximum;
        }
        // Chosen so that the new ratio plus the lag equals what was shown before, and the bar does
        // not jump. From 1000 of 1000 to 500 with no lag this is 1 + 0 - 0.5 = 0.5; the easing
        // below makes it 0.45, so this frame shows 0.95.
        s.lag = oldRatio + s.lag - s.lastValue / s.lastMax;
    }
    engine::Node* marker = nullptr;
    // A lag under the limit is kept, not cleared, so changes too small to draw add up until
    // together they pass it.
    if (std::abs(s.lag) > kSettled) {
        const double before = s.lag;
        s.lag *= kEase;
        s.shown = s.lastValue / s.lastMax + s.lag;
        marker = find(markerTag);
        if (engine::Node* bar = find(barTag)) bar->setScaleX(static_cast<float>(s.shown));
        if (marker) {
            marker->setVisible(s.shown > kMarkerShownAbove);
            // A shown ratio of 0.5 puts the marker at 95 + 84 = 179.
            marker->setPositionX(kBarLeft + kBarSize.width * static_cast<float>(s.shown));
        }
        // True in the one frame where the lag shrinks through 0.01, for example from 0.0105 to
        // 0.00945.
        const bool crossed = std::abs(s.lag) < kShineAt && std::abs(before) > kShineAt &&
                             (s.lag > 0) == (before > 0);
        if (crossed && s.large) {
            if (marker) FUN_Shader_Shine(marker, kShineAmount, kShineStep);
            s.large = false;
            s.shine = kShineSeconds;
        }
    }
    // Stands outside the lag block because the flash outlasts the easing: its time must run down
    // after the bar has stopped moving.
    if (s.shine > 0) {
        s.shine -= dt;
        if (s.shine <= 0) {
            // The marker was looked up above only if the bar moved in this frame.
            if (!marker) marker = find(markerTag);
            if (marker) FUN_Shader_Close(marker);
        }
    }
}

void writeVip(const Actor_Data& role) {
    auto* digits = dynamic_cast<engine::TextAtlas*>(find(kVipDigits));
    engine::Node* mark = find(kVipMark);
    engine::Node* badge = find(kVipBadge);
    // Checked together before anything changes, as the positions need the widths of all three.
    if (!digits || !mark || !badge) return;
    digits->setString(std::to_string(role.viplvl));
    // Measured after the new text is set, because the digits' width depends on it.
    const float w = digits->getContentSize().width + mark->getContentSize().width;
    // Centres mark and digits as one group: with a badge 100 wide, a mark of 30 and digits of 20,
    // the mark goes to 50 - 25 = 25 and the digits to 55.
    const float x = badge->getContentSize().width / 2 - w / 2;
    mark->setPositionX(x);
    digits->setPositionX(x + mark->getContentSize().width);
}

void openGrowthGuide() {
    PushUI(UI_Strengthen2());
    removePointer();
}

void makeFightValue(engine::Node* panel) {
    HeadState& h = head();
    engine::Ref<engine::TextAtlas> digits =
        engine::TextAtlas::create("0", kFightFont, kFightGlyphWidth, kFightGlyphHeight, "0");
    digits->setAnchorPoint({0, 0});
    digits->setPosition(kFightDigitsPos);
    digits->setTag(kFightDigits);
    panel->addChild(digits.get(), 2);
    h.fightDigits = engine::NodeHandle(digits.get());
    // Matches the "0" just created, so the caller's comparison writes any other value.
    h.fightDrawn = 0;
    panel->setScale(kFightPanelScale);
    // Optional: if the animation does not load, digits and touch area are still made. The child
    // orders put the animation at 1, the digits at 2 and the touch area at 3.
    if (engine::Ref<engine::Node> shine = loadAnimation_Plus_s(
            std::string(kFightAnimation), 0.5, 0.5, -1, {}, AnimationOwner(int64_t{kFightValue}))) {
        shine->setPosition(kFightAnimationPos);
        panel->addChild(shine.get(), 1);
    }
    engine::Ref<engine::Layout> touch = engine::Layout::create();
    touch->setTouchEnabled(true);
    touch->setTag(kFightTouch);
    touch->setPosition(0, 0);
    touch->setAnchorPoint(panel->getAnchorPoint());
    touch->addTouchEventListener([](engine::Widget*, int phase) {
        if (phase == engine::kTouchEnded) openGrowthGuide();
    });
    // Added without a size; Player_Head_FV_Update sets it once the digits' width is known.
    panel->addChild(touch.get(), 3);
    h.fightTouch = engine::NodeHandle(touch.get());
}

void openRoleTab() { PushUI(UI_Equip_Develop("角色")); }

}  // namespace

void UI_PlayerHeader_Init() {
    for (int tag : {kHpBar, kMpBar}) {
        if (auto* bar = dynamic_cast<engine::Widget*>(find(tag))) {
            // Turned off first, so that the size set next holds instead of one taken from the
            // content.
            bar->ignoreContentAdaptWithSize(false);
            bar->setContentSize(kBarSize);
        }
    }
    // Leaves levelDrawn alone, so on a fresh state the first refresh finds 0 there and rewrites
    // the label at the larger size.
    writeLevel(mainRoleLevel(), kLevelFontInit);
    writeMapName();
    Timer_Create(PlayerHead_SmoothBars, std::string("本地玩家血蓝条平滑移动"));
}

void PlayerHead_SmoothBars(double dt) {
    Actor_Data* role = mainRole();
    // Without a record or its attributes the easing pauses where it is. Without a HUD root it goes
    // on and only the drawing is skipped.
    if (!role || !role->Attribute) return;
    const Actor_Attribute& at = *role->Attribute;
    HeadState& h = head();
    // An unset HP counts as 0. Each bar has its own state, so a change of one does not disturb the
    // other's lag or flash.
    smooth(h.hp, static_cast<double>(at.HP.value_or(0)), static_cast<double>(at.HPMax), kHpBar,
           kHpEnd, dt);
    smooth(h.mp, static_cast<double>(at.MP), static_cast<double>(at.MPMax), kMpBar, kMpEnd, dt);
}

double playerHeadShownRatio(int bar) { return bar == 0 ? head().hp.shown : head().mp.shown; }

void UpdateUI_Player_Head() {
    HeadState& h = head();
    // Counted before the checks, so calls that draw nothing are included.
    ++h.updates;
    if (!getPlayerHeadNode()) return;
    g_upDateFirstPay();
    g_updateCommentBtn();
    Actor_Data* role = mainRole();
    if (!role || !role->Attribute) return;
    if (role->viplvl != role->Last_viplvl) {
        writeVip(*role);
        role->Last_viplvl = role->viplvl;
    }
    Actor_Attribute& at = *role->Attribute;
    // Writes into the record itself: an unset or negative HP becomes 0 for its other readers too.
    if (at.HP.value_or(0) <= 0) at.HP = 0;
    if (at.MP <= 0) at.MP = 0;
    // The first test catches a change in the record, the second a label not yet refreshed since
    // the state was reset.
    if (at.Last_Level != at.Level || at.Level != h.levelDrawn) {
        writeLevel(at.Level, kLevelFontRefresh);
        at.Last_Level = at.Level;
        h.levelDrawn = at.Level;
    }
    if (at.Last_FightScore != at.FightScore) {
        at.Last_FightScore = at.FightScore;
        Player_Head_FV_Update(at.FightScore);
    }
    PlayerHead_ChangeHead();
}

void Player_Head_FV_Update(int64_t fightValue) {
    engine::Node* panel = find(kFightValue);
    if (!panel) return;
    HeadState& h = head();
    if (!h.fightDigits.alive()) makeFightValue(panel);
    auto* digits = dynamic_cast<engine::TextAtlas*>(h.fightDigits.get());
    if (!digits) return;
    if (fightValue != h.fightDrawn) {
        h.fightDrawn = fightValue;
        // The atlas was created with "0" as its first character, so the sign is left out: -1500 is
        // drawn as 1500.
        digits->setString(std::to_string(fightValue < 0 ? -fightValue : fightValue));
        // Recentred after each new text, as the width changes: digits 104 wide start at 189 - 52 =
        // 137.
        digits->setPositionX(kFightCentre - digits->getContentSize().width / 2);
    }
    // Outside the comparison above, because a touch area just made needs its size even when the
    // value is 0 and the text did not change.
    if (engine::Node* touch = h.fightTouch.get()) {
        touch->setContentSize(
            {digits->getContentSize().width + panel->getContentSize().width, kFightTouchHeight});
    }
}

void PlayerHead_ChangeHead() {
    engine::Node* holder = find(kPortraitHolder);
    // The portrait child doubles as the mark that this work is done, so the name below is not
    // rewritten while it is there. With an unknown sex no portrait is added, and each refresh
    // comes through here again.
    if (!holder || holder->getChildByTag(kPortrait)) return;
    const Actor_Data* role = mainRole();
    if (!role) return;
    if (auto* name = dynamic_cast<engine::Text*>(find(kName))) {
        const size_t bracket = role->Name.find(']');
        // "[S1]Ann" becomes "Ann"; a name without a closing bracket is used whole.
        name->setString(bracket == std::string::npos ? role->Name : role->Name.substr(bracket + 1));
    }
    const char* image = nullptr;
    if (role->sex == 1) image = kPortraitMale;
    if (role->sex == 0) image = kPortraitFemale;
    if (!image) {
        engine::logDebug(kTag, "error:性别不详");
        return;
    }
    engine::Ref<engine::ImageView> portrait = engine::ImageView::create(image);
    // Without its picture the portrait takes the holder's size, so it still has an area to tap.
    if (portrait->isPlaceholder()) portrait->setContentSize(holder->getContentSize());
    portrait->setAnchorPoint({0, 0});
    portrait->setTag(kPortrait);
    portrait->setTouchEnabled(true);
    portrait->addTouchEventListener([](engine::Widget*, int phase) {
        if (phase == engine::kTouchEnded) openRoleTab();
    });
    holder->addChild(portrait.get());
    head().portrait = engine::NodeHandle(portrait.get());
}

void PlayerHead_ForgetPortrait() {
    // Drops the handles only; the nodes themselves are not removed here.
    head().portrait = {};
    head().dot = {};
}

void PlayerHead_AddHeadEffect() {
    engine::Node* portrait = head().portrait.get();
    if (!getPlayerHeadNode() || !portrait) return;
    // Looked up on the portrait by tag, so repeated calls neither add a second dot nor remove one
    // twice.
    engine::Node* dot = portrait->getChildByTag(kPortraitDot);
    if (haveAccomplishAchieve() || getCanGetTitle() || getSuperEquipRedStatus()) {
        if (dot) return;
        engine::Ref<engine::ImageView> made = engine::ImageView::create(kRedDotImage);
        // With this anchor the dot's own corner lands on the portrait's corner at (width, height).
        made->setAnchorPoint({1, 1});
        const engine::Size size = portrait->getContentSize();
        made->setPosition(size.width, size.height);
        made->setTag(kPortraitDot);
        portrait->addChild(made.get());
        head().dot = engine::NodeHandle(made.get());
        return;
    }
    if (dot) portrait->removeChild(dot);
    head().dot = {};
}

void SetMapName(const std::string& name) {
    // Stored even without a HUD root; the label takes its text from the map's row, not from this.
    head().mapName = name;
    if (getPlayerHeadNode()) writeMapName();
}

const std::string& GetMapName() { return head().mapName; }

void addEffectFightValue() {}
void removeEffect() {}

void PlayerHead_SetMainRoleHP(double ratio) {
    if (auto* bar = dynamic_cast<engine::Widget*>(find(kHpBar))) {
        bar->ignoreContentAdaptWithSize(false);
        bar->setContentSize({kHpBarOldWidth * static_cast<float>(ratio), kHpBarOldHeight});
    }
}

int playerHeadUpdates() { return head().updates; }

// Puts both bars back to a shown ratio of 1 with no lag, and makes the next refresh treat level
// and fight digits as not yet drawn.
void resetPlayerHead() { head() = HeadState{}; }

}  // namespace client
