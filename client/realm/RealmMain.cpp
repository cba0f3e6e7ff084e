/*
 * Runs the realm main screen, which switches between an overview with the realm browser and the
 * stage page of one realm, and handles the server answers that move the player forward. Opening
 * sends 2-100; until 2-101 arrives, panelReady holds back the buttons that depend on the position.
 * A challenge goes out as 2-102 and a break-through as 2-12, answered by 2-14, which advances the
 * shared RealmState. Redraws go through UpdateUI_Mian_JingJie, where page 0 is the overview and 1
 * to 14 are realms. Closing is split in two, because the slot may close only after the hide
 * animation.
 */
#include <cmath>
#include <string>

#include "about_logic_2.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/ScreenTweens.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/FullScreen.h"
#include "client/kit/HelpPage.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/realm/RealmBrowser.h"
#include "client/realm/RealmData.h"
#include "client/realm/RealmHooks.h"
#include "client/realm/RealmLvUp.h"
#include "client/realm/RealmMsgs.h"
#include "client/realm/RealmPages.h"
#include "client/realm/RealmPointer.h"
#include "client/realm/RealmScreens.h"
#include "client/realm/RealmTags.h"
#include "client/realm/RealmTalent.h"
#include "client/realm/RealmTrial.h"
#include "client/story/GuideButtons.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

using namespace realmtag;

constexpr const char* kTag = "realm";
constexpr const char* kLayout = "境界界面04";
constexpr const char* kStateFolder = "res/UIEditor/zerarurezudare/State/";
constexpr const char* kHelpTopic = "境界副本";
constexpr double kOpenSoundDelay = 0.3;
constexpr const char* kBreakEffect = "Effect_Action/JJ_button_3";
constexpr const char* kTalentGlow = "Effect_Action/JJ_button_4";
constexpr const char* kPowerGlow = "Effect_Action/44078_start";
constexpr const char* kAdvanceEffect = "Effect_Action/JJ_tupo03";
constexpr const char* kStarImage = "res/UIEditor/zerarurezudare/State/xy.png";
constexpr const char* kLowPowerAsk = "当前角色战斗力低于挑战推荐战斗力，是否继续挑战？";
constexpr float kBackY = -900;
constexpr float kStarStripWidth = 919, kStarStripHeight = 556;
constexpr float kStarSpacing = 960;
constexpr float kStarDrift = 0.1f;
constexpr int kFadeStep = 30;
// Child tags by which an effect already attached is found again, so that it is not added twice.
constexpr int kBreakEffectTag = 63190, kTalentGlowTag = 63191, kPowerGlowTag = 63192;
constexpr int kAdvanceEffectZ = 100;
constexpr int kRealmAdvanceMsg = 36000, kRefusalBase = 36000, kLevelShortMsg = 36001, kTrialRefusalBase = 35000;
// The share by which the fight value may fall short of the recommendation before the player is
// asked to confirm.
constexpr double kPowerRule = 0.1;
constexpr int kButtonRealmBase = 100;
constexpr const char* kValueLabels[] = {"生命：", "防御：", "攻击：", "命中：", "闪避：", "暴击：", "抗暴："};

// State of one opening. It is replaced as a whole when the screen opens, so nothing carries over
// from the last time.
struct Screen {
    // Turns true with the first 2-101. Before that, the position in RealmState may be the default
    // or an old one.
    bool panelReady = false;
    // Remembers the wish to open the current realm's page until 2-101 tells which realm that is.
    bool jumpToCurrent = false;
    // True from the close call until finishClose; the slot still counts as open during that time.
    bool closing = false;
    std::function<void()> onClose;
    engine::Node* browser = nullptr;  // owned by the browser area
    engine::Node* page = nullptr;     // owned by the page area
    int64_t pageRealm = 0;
};

Screen& screen() {
    static Screen s;
    return s;
}

ScreenSlot& slot() {
    static ScreenSlot s(kLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kLayout, "widget")});
    return s;
}

void show(int tag, bool shown) {
    if (engine::Node* n = slot().need(tag)) n->setVisible(shown);
}

void image(int tag, const std::string& name) {
    if (auto* i = slot().need<engine::ImageView>(tag)) i->loadTexture(kStateFolder + name);
}

// The back button's visibility is the record of which view is shown, so whoever switches views
// must set it.
bool pageOpen() {
    engine::Node* back = slot().find(kMainBack);
    return back && back->isVisible();
}

// Realm 15 has no page of its own, so a finished player is taken to page 14.
int64_t pageOfCurrent() {
    const int64_t r = realmState().realm;
    return r == kRealmsComplete ? kRealmCount : r;
}

bool atLastSubLevel() {
    const RealmState& s = realmState();
    const int64_t last = lastSubLevelOfRealm(s.realm);
    // Without a last row the lookup gives 0, which would equal the starting subLevel 0; the check
    // on last prevents that false match.
    return last > 0 && s.subLevel == last;
}

// The talent button's picture: its normal image, which becomes transparent while the glow runs.
void talentImageOpacity(int opacity) {
    auto* talent = slot().find<engine::Button>(kMainTalent);
    if (talent && talent->getRendererNormal()) talent->getRendererNormal()->setOpacity(opacity);
}

// Calling it again for the same node is harmless, as the tag shows that the effect is already
// there.
void addLoopingEffect(engine::Node* on, const char* name, int tag) {
    if (!on || on->getChildByTag(tag)) return;
    engine::Ref<engine::Layout> play = loadAnimation_Plus(name, 0.5, 0.5, -1.0, {}, AnimationOwner(int64_t{1}));
    if (!play) return;
    const engine::Size size = on->getContentSize();
    play->setPosition(size.width / 2, size.height / 2);
    play->setTag(tag);
    on->addChild(play.get());
}

// Page 0 shows everything reached so far; a realm page shows only that realm's share, found by
// subtracting the last row of the realm before. At position (3, 4), page 3 is row (3, 3) minus the
// last row of realm 2, while page 2 is the full gain of realm 2.
RealmBonuses shownValues(int64_t page) {
    const auto [r, s] = getData_JingJie();
    if (page == 0) return realmState().reached;
    if (page == 1) {
        // Realm 1 has no realm before it, so its cumulative rows already are its own share and
        // nothing is subtracted.
        if (r == 1 && s == 1) return {};
        if (r == 1) return bonusesOfRow(realmRow(1, s - 1));
        return bonusesOfRow(lastRowOfRealm(1));
    }
    const RealmBonuses before = bonusesOfRow(lastRowOfRealm(page - 1));
    if (page == r) {
        // At sub-level 1 no step of this realm is completed, so its share is zero.
        if (s == 1) return {};
        return bonusesOfRow(rowBeforeStep(r, s)) - before;
    }
    // Any realm other than the current one shows its full gain, including realms the player has
    // not reached.
    return bonusesOfRow(lastRowOfRealm(page)) - before;
}

void drawPower(const RealmBonuses& values) {
    auto* line = slot().need<engine::Text>(kMainPower);
    if (!line) return;
    line->setString(std::to_string(realmPower(values)));
    engine::Node* parent = line->getParent();
    if (!parent) return;
    const float centre = parent->getContentSize().width / 2;
    // Only the horizontal anchor changes. With it in the middle, the number stays centred however
    // many digits it has.
    line->setAnchorPoint({0.5f, line->getAnchorPoint().y});
    line->setPositionX(centre);
    if (!parent->getChildByTag(kPowerGlowTag)) {
        engine::Ref<engine::Layout> glow =
            loadAnimation_Plus(kPowerGlow, 0.5, 0.5, -1.0, {}, AnimationOwner(int64_t{1}));
        if (glow) {
            glow->setTag(kPowerGlowTag);
            glow->setPosition(centre, line->getPositionY());
            // One z-order below the text, so the glow is drawn behind the number.
            parent->addChild(glow.get(), line->getLocalZOrder() - 1);
        }
    }
}

void drawStepKind() { image(kMainStepKind, atLastSubLevel() ? "JJ_39.png" : "JJ_37.png"); }

void showActionButtons(bool breakThrough, bool challenge) {
    show(kMainBreak, breakThrough);
    show(kMainChallenge, challenge);
}

// Closes the pages before the pointer to the page is dropped, then restores the overview's
// widgets. Both action buttons go away, as they belong to the current realm's page.
void backToOverview() {
    closeAllRealmStagePages();
    screen().page = nullptr;
    screen().pageRealm = 0;
    show(kMainBack, false);
    show(kMainPageTitle, false);
    showActionButtons(false, false);
    show(kMainBrowserArea, true);
    show(kMainTalent, true);
    image(kMainFrame, "JJ_01.png");
    show(kMainBadge, false);
    // Steps taken while a page was open move the position without touching the stored bonuses, and
    // the page 0 redraw below reads those, so they are derived again first.
    recomputeReachedBonuses();
    UpdateUI_Mian_JingJie(0);
}

// The server is told the row's key in the realm table, not the realm and sub-level.
void sendChallenge(int64_t key) {
    netData::stRealmPracticeChallengeInstance m;
    m.set_berr(0);
    m.set_bindex(static_cast<int32_t>(key));
    send_msg(make_cmd(2, 102), m);
}

// Checks run from hard to soft: no position or no steps left, no row, then too low a level, which
// refuses, and last too little power, which only asks. The request goes out at once or after the
// player confirms.
void pressChallenge() {
    playButtonSound();
    const RealmState& s = realmState();
    if (!screen().panelReady || s.realm == kRealmsComplete) return;
    const DataRow* row = currentStepRow();
    if (!row) {
        engine::logWarn(kTag, kRealmTable, " has no row for realm ", s.realm, " sub-level ", s.subLevel,
                        "; nothing to challenge");
        return;
    }
    const int64_t need = row->integer("dwNeedLevel");
    if (need > realmMainRoleLevel()) {
        pushMsg(kLevelShortMsg, "人物所需等级不足，需要" + std::to_string(need) + "级");
        return;
    }
    // The key is copied into the callback, so the confirmation does not depend on the row still
    // being loaded.
    const int64_t key = row->id;
    const double force = static_cast<double>(row->integer("RecommendedForce"));
    const Actor_Data* role = Player_GetPlayers();
    const double fight = role && role->Attribute ? static_cast<double>(role->Attribute->FightScore) : 0;
    // The + 1 keeps the divisor above zero when the recommendation is 0. With 9999 recommended, a
    // fight value of 8999 gives 1000 / 10000 = 0.1 and passes, while 8998 gives 0.1001 and asks.
    if ((force - fight) / (force + 1) > kPowerRule) {
        PushUI(UI_FuBen_Trips(kLowPowerAsk, [key] { sendChallenge(key); }, nullptr));
    } else {
        sendChallenge(key);
    }
}

// Changes nothing locally; the position moves only when CallBack_2_14 reports success.
void pressBreak() {
    playButtonSound();
    if (!screen().panelReady) return;
    send_msg(make_cmd(2, 12), netData::stQueryRealmLevelUp());
}

// On a stage page the close button acts as a back button, so leaving from there takes two presses.
void pressClose() {
    playButtonSound();
    if (pageOpen()) {
        backToOverview();
    } else {
        CloseUI_Mian_JingJie();
    }
}

void pressTalent() {
    if (!screen().panelReady) return;
    PushUI(UI_TianFu());
}

// Two copies of the star image sit side by side in one node, and a timer moves that node slowly to
// the left.
void startStarBand() {
    auto* band = slot().need<engine::ListView>(kMainStarBand);
    if (!band) return;
    band->setBounceEnabled(false);
    engine::Ref<engine::Layout> strip = engine::Layout::create({kStarStripWidth, kStarStripHeight});
    engine::Ref<engine::Node> pair = engine::Node::create();
    for (int i = 0; i < 2; ++i) {
        engine::Ref<engine::Sprite> stars = engine::Sprite::create(kStarImage);
        if (!stars) {
            engine::logDebug(kTag, "the star band has no image ", kStarImage);
            break;
        }
        stars->setAnchorPoint({0, 0});
        stars->setPosition(kStarSpacing * static_cast<float>(i), 0);
        stars->setBlendFunc(engine::BlendFunc::additive());
        pair->addChild(stars.get());
    }
    strip->addChild(pair.get());
    band->pushBackCustomItem(strip.get());
    engine::NodeHandle held(pair.get());
    slot().timer(
        [held]() -> bool {
            engine::Node* p = held.get();
            if (!p) return false;
            float x = p->getPositionX() - kStarDrift;
            // The copies are 960 apart, so at -960 the second one stands where the first began.
            // Adding 960 swaps them without a visible jump, and keeping the remainder avoids a
            // stutter.
            if (x <= -kStarSpacing) x += kStarSpacing;
            p->setPositionX(x);
            return true;
        },
        "境界星带");
}

// The second half of closing. Pages and browser are closed while their parent areas still exist,
// and the slot goes after them.
void finishClose() {
    if (auto* band = slot().find<engine::ListView>(kMainStarBand)) band->removeAllItems();
    for (int tag : {kMainBreak, kMainChallenge}) {
        if (engine::Node* b = slot().find(tag)) FUN_Shader_Close(b);
    }
    closeAllRealmStagePages();
    CloseUI_JingJie_Sub_new();
    Screen& s = screen();
    // These nodes belong to the areas of the layout that is about to close, so the pointers must
    // not outlive it.
    s.browser = nullptr;
    s.page = nullptr;
    s.pageRealm = 0;
    s.closing = false;
    slot().close();
    Set_FULLSCREEN_UI_OPEN_MODE(false);
}

void playAdvanceEffect() {
    engine::Node* area = slot().need(kMainEffectArea);
    if (!area) return;
    engine::Ref<engine::Layout> play =
        loadAnimation_Plus(kAdvanceEffect, 0.5, 0.5, 0.0, {}, AnimationOwner(int64_t{1}));
    if (!play) return;
    const engine::Size size = area->getContentSize();
    play->setPosition(size.width / 2, size.height / 2);
    area->addChild(play.get(), kAdvanceEffectZ);
}

}  // namespace

// Gives a control at most one pointer; a second call returns the first. The animation timer
// belongs to the owner's slot, so pass the slot of the screen that holds the control.
engine::Node* addRealmPointer(engine::Node* control, ScreenSlot& owner) {
    if (!control) return nullptr;
    if (engine::Node* shown = control->getChildByTag(kRealmPointerTag)) return shown;
    engine::Ref<engine::ImageView> pointer = engine::ImageView::create(kRealmPointerImage);
    FUN_Shader_MiaoBian(pointer.get(), 1, true);
    pointer->setAnchorPoint({0.5f, 1});
    const engine::Size size = control->getContentSize();
    const float baseX = size.width / 2;
    pointer->setPosition(baseX, size.height / 2);
    pointer->setTag(kRealmPointerTag);
    control->addChild(pointer.get());
    engine::NodeHandle held(pointer.get());
    // Progress of the animation, kept inside the mutable timer callback so that each pointer moves
    // on its own.
    struct Swing {
        double remaining = 90;
        bool swaying = false;
        double t = 0;
    };
    owner.timer(
        [held, baseX, swing = Swing()]() mutable -> bool {
            engine::Node* p = held.get();
            if (!p) return false;
            if (!swing.swaying) {
                // The remaining angle shrinks by a tenth each tick, so the turn starts fast and
                // slows down: 81 left gives a rotation of 9, 72.9 gives 17.1. At 2 degrees or
                // less, after 37 ticks, the swaying takes over.
                swing.remaining *= 0.9;
                p->setRotation(static_cast<float>(90 - swing.remaining));
                if (swing.remaining <= 2) swing.swaying = true;
                return true;
            }
            // Sways up to 5 units to either side of the fixed base position, so no drift builds
            // up.
            p->setPositionX(baseX + static_cast<float>(5 * std::sin(swing.t)));
            swing.t += 0.1;
            return true;
        },
        "境界指针");
    return pointer.get();
}

// Returns null while the screen is open, which includes the time of its hide animation. The caller
// places the returned root.
engine::Node* UI_Mian_JingJie(bool jumpToCurrent, std::function<void()> onClose) {
    if (slot().isOpen()) return nullptr;
    Screen& s = screen();
    // Done before the slot opens, so panelReady is false again and an answer from an earlier
    // opening does not count.
    s = Screen();
    s.onClose = std::move(onClose);
    engine::Node* root = slot().open("the realm screen does not open");
    if (!root) return nullptr;
    slot().onTap(kMainClose, pressClose);
    slot().onTap(kMainHelp, [] { PushUI(UI_GongLue(kHelpTopic)); });
    slot().onTap(kMainTalent, pressTalent);
    slot().onTap(kMainChallenge, pressChallenge);
    slot().onTap(kMainBreak, pressBreak);
    slot().onTap(kMainBack, backToOverview);
    if (engine::Node* back = slot().need(kMainBack)) {
        back->setPositionY(kBackY);
        // Hidden at the start because pageOpen reads this button's visibility.
        back->setVisible(false);
    }
    addRealmPointer(slot().need(kMainBreak), slot());
    InitUI_Mian_JingJie();
    startStarBand();
    // Only noted here; the page opens from CallBack_2_101.
    if (jumpToCurrent) s.jumpToCurrent = true;
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

void InitUI_Mian_JingJie() {
    if (!slot().isOpen()) return;
    slot().timer([] { playEffect(kInterfaceSound); }, kOpenSoundDelay, 0.0, "境界界面音效");
    // Asks for the position afresh at each opening. The redraw at the end of this method uses the
    // last known one until the answer comes.
    send_msg(make_cmd(2, 100), netData::stRealmPracticePanel_Req());
    addLoopingEffect(slot().need(kMainBreak), kBreakEffect, kBreakEffectTag);
    addLoopingEffect(slot().need(kMainTalent), kTalentGlow, kTalentGlowTag);
    talentImageOpacity(0);
    if (engine::Node* area = slot().need(kMainBrowserArea)) {
        if (engine::Node* browser = UI_JingJie_Sub_new()) {
            // The browser has to be attached before that redraw, which passes it the current
            // realm.
            area->addChild(browser);
            screen().browser = browser;
        }
    }
    UpdateUI_Mian_JingJie(0);
}

// Does nothing while the screen is closed, so message handlers may call it without checking. It
// fills in values and pictures only; switching between overview and page is left to Click_Btns and
// backToOverview.
void UpdateUI_Mian_JingJie(int64_t page) {
    if (!slot().isOpen()) return;
    if (page < 0 || page > kRealmCount) {
        engine::logWarn(kTag, "the realm screen has no page ", page);
        return;
    }
    const auto [r, s] = getData_JingJie();
    const RealmBonuses values = shownValues(page);
    if (page == 0) UpdateUI_JingJie_Sub_new(r);
    // Defence comes before attack here, unlike in RealmBonuses. The order must match kValueLabels
    // and the run of text widgets that starts at kMainValueFirst.
    const int64_t v[] = {values.life, values.defence, values.attack, values.hit,
                         values.dodge, values.critical, values.resist};
    for (int i = 0; i < 7; ++i) {
        if (auto* line = slot().need<engine::Text>(kMainValueFirst + i)) {
            line->setString(std::string(kValueLabels[i]) + std::to_string(v[i]));
        }
    }
    drawPower(values);
    if (page >= 1) {
        // The current realm is named after the step being worked on, any other realm after its
        // last step.
        const DataRow* named = page == r ? realmRow(r, s) : lastRowOfRealm(page);
        if (auto* name = slot().need<engine::Text>(kMainName)) name->setString(named ? named->text("SmallName") : "");
        image(kMainPageTitle, "jjn_06_" + std::to_string(page - 1) + ".png");
    }
    drawStepKind();
    const bool glow = get_LeftTianFuDian() > 0;
    if (engine::Node* talent = slot().find(kMainTalent)) {
        if (engine::Node* g = talent->getChildByTag(kTalentGlowTag)) g->setVisible(glow);
    }
    // The button's own picture and the glow replace each other: with talent points left the
    // picture is fully transparent, without any it is opaque and the glow hidden.
    talentImageOpacity(glow ? 0 : 255);
}

// Switches from the overview to the page of realm p. It needs the screen open and 2-101 received,
// and otherwise returns without a message.
void Click_Btns(int64_t p) {
    Screen& sc = screen();
    if (!slot().isOpen() || !sc.panelReady) return;
    if (!isRealmWithPage(p)) {
        engine::logWarn(kTag, "realm ", p, " has no stage page; nothing opens");
        return;
    }
    // These picture names count realms from 0, so realm 1 uses 0, whereas the badge below uses p
    // itself.
    const std::string k = std::to_string(p - 1);
    show(kMainBrowserArea, false);
    show(kMainPageTitle, true);
    image(kMainRealmTitle, "JJ_19_0" + k + ".png");
    image(kMainPageTitle, "jjn_06_" + k + ".png");
    image(kMainFrame, "JJ_07.png");
    image(kMainBadge, "JJ_07_" + std::to_string(p) + ".png");
    show(kMainBadge, true);
    RealmState& state = realmState();
    engine::Node* page = openRealmStagePage(p, state.trialPassed);
    if (page) {
        UI_FadeIn(page, kFadeStep);
        if (engine::Node* area = slot().need(kMainPageArea)) area->addChild(page);
        sc.page = page;
        sc.pageRealm = p;
    }
    show(kMainBack, true);
    show(kMainTalent, false);
    if (p == state.realm) {
        // The last sub-level has no trial to fight, so it counts as passed and the break button is
        // offered at once.
        if (atLastSubLevel()) state.trialPassed = true;
        // On the current realm's page exactly one of the two buttons shows: break-through once the
        // trial is passed, challenge before.
        showActionButtons(state.trialPassed, !state.trialPassed);
    } else {
        showActionButtons(false, false);
    }
    UpdateUI_Mian_JingJie(p);
}

void Click_Btns(engine::Node* button) {
    if (!button) return;
    // The realm is coded in the tag as 100 plus its number, so a button tagged 103 opens realm 3.
    const int64_t realm = button->getTag() - kButtonRealmBase;
    if (!isRealmWithPage(realm)) {
        engine::logWarn(kTag, "button ", button->getTag(), " names no realm; nothing opens");
        return;
    }
    Click_Btns(realm);
}

// The first half of closing. The closing flag makes further calls return at once while the
// animation runs.
void CloseUI_Mian_JingJie() {
    if (!slot().isOpen() || screen().closing) return;
    Test_Able_To_Fight_JingJie();
    screen().closing = true;
    if (slot().root()->getParent()) {
        UI_HideMode_1(slot().root(), [] {
            // A reset during the animation clears the flag, and the late callback then leaves the
            // new state alone.
            if (screen().closing) finishClose();
        });
    } else {
        // A root that was never placed has no close animation to wait for (it would end
        // without its callback).
        finishClose();
    }
    // Taken out of the shared state before it runs, so the callback is called once even if it
    // opens or closes the screen itself.
    std::function<void()> onClose = std::move(screen().onClose);
    screen().onClose = nullptr;
    if (onClose) onClose();
    realmHooks().updateOpenServiceActivity();
}

void SetVisibleUI_Mian_JingJie(bool visible) { slot().setVisible(visible); }
std::optional<bool> GetVisibleUI_Mian_JingJie() { return slot().visible(); }

void JumpToJingJiePage() { Click_Btns(pageOfCurrent()); }

engine::Node* realmMainWidget(int tag) { return slot().find(tag); }

// Takes over the server's position and derives the rest from it. It also works while the screen is
// closed: the state is updated and the drawing calls return early.
void CallBack_2_101(const netData::stRealmPracticePanle_Ret& ret) {
    RealmState& state = realmState();
    state.realm = ret.nrealmlvl();
    state.subLevel = ret.nlevel();
    if (Actor_Data* role = Player_GetPlayers()) role->nRealmLvl = state.realm;
    // An odd realm number is stored and logged; only the jump to a page is held back.
    if (state.realm < 1 || state.realm > kRealmsComplete) {
        engine::logWarn(kTag, "2-101 names realm ", state.realm, "; no page opens for it");
    }
    recomputeReachedBonuses();
    state.trialPassed = ret.nrequire1() == 1;
    Screen& sc = screen();
    const bool firstAnswer = !sc.panelReady;
    sc.panelReady = true;
    if (firstAnswer || sc.jumpToCurrent) {
        // The first answer after the screen opened draws it now (and may open the current
        // stage).
        UpdateUI_Mian_JingJie(0);
        if (sc.jumpToCurrent) {
            // Cleared before the jump, so a later 2-101 does not open the page again.
            sc.jumpToCurrent = false;
            if (state.realm >= 1 && state.realm <= kRealmsComplete) Click_Btns(pageOfCurrent());
        }
    } else if (slot().isOpen()) {
        // Later answers redraw the screen once a frame, from the last of a burst.
        markScreenChanged("UpdateUI_Mian_JingJie", [] { UpdateUI_Mian_JingJie(0); });
    }
    Test_Able_To_Fight_JingJie();
}

void CallBack_2_102(const netData::stRealmPracticeChallengeInstance& ret) {
    // Code 0 means that the challenge was accepted, so the screen makes way. Any other code is
    // turned into a message and the screen stays.
    if (ret.berr() == 0) {
        CloseUI_Mian_JingJie();
        return;
    }
    pushMsg(sysMsgIdOfCode(kTrialRefusalBase, ret.berr()));
}

// Moves the position one step on. If a realm ends at sub-level 10, (2, 9) becomes (2, 10) and (2,
// 10) becomes (3, 1); the end of realm 14 becomes (15, 1).
void CallBack_2_14(const netData::stQueryRealmLevelUpRet& ret) {
    if (ret.code() != 0) {
        pushMsg(sysMsgIdOfCode(kRefusalBase, ret.code()));
        return;
    }
    RealmState& state = realmState();
    const bool open = slot().isOpen();
    const int64_t last = lastSubLevelOfRealm(state.realm);
    // Without the last sub-level it cannot be told whether the step stays in the realm or enters
    // the next, so the position is left as it is.
    if (!isRealmWithPage(state.realm) || last == 0) {
        engine::logWarn(kTag, "2-14 success at realm ", state.realm, " without its last row in ", kRealmTable,
                        "; the position stays");
        return;
    }
    // The passed trial belonged to the step just completed; the new step starts without one.
    state.trialPassed = false;
    if (state.subLevel < last) {
        ++state.subLevel;
        UpdateUI_Mian_JingJie(state.realm);
        PushUI(UI_JingJie_LvUp(state.realm, state.subLevel));
        refreshAllRealmStagePages();
        // The same rule as in Click_Btns: the last sub-level needs no trial.
        if (state.subLevel == last) state.trialPassed = true;
        if (open) {
            showActionButtons(state.trialPassed, !state.trialPassed);
            drawStepKind();
        }
        return;
    }
    if (state.realm < kRealmCount) {
        ++state.realm;
        state.subLevel = 1;
        if (open) {
            // Going back first closes the old realm's page and derives the bonuses from the new
            // position; the new realm's page is then opened in the freed area.
            backToOverview();
            Click_Btns(state.realm);
        } else {
            recomputeReachedBonuses();
        }
        pushMsg(kRealmAdvanceMsg);
        if (open) playAdvanceEffect();
        PushUI(UI_JingJie_LvUp(state.realm, 1));
        return;
    }
    state.realm = kRealmsComplete;
    // Sub-level 1 makes rowBeforeStep return the last row of realm 14, so the finished player
    // keeps the full bonuses.
    state.subLevel = 1;
    if (open) {
        showActionButtons(false, false);
        backToOverview();
    } else {
        recomputeReachedBonuses();
    }
    pushMsg(kRealmAdvanceMsg);
}

bool realmPanelReady() { return screen().panelReady; }
bool realmMainClosing() { return screen().closing; }

void loadRealmMainModule() {
    registerHandler("CallBack_2_101", CallBack_2_101);
    registerHandler("CallBack_2_102", CallBack_2_102);
    registerHandler("CallBack_2_14", CallBack_2_14);
    // Offers the challenge press under its layout and tag as well, so a press that arrives this
    // way passes the same checks as a tap.
    Res_Btns_CallFuns(kLayout, kMainChallenge, [](engine::Widget*, int) { pressChallenge(); });
}

void resetRealmMain() { screen() = Screen(); }

}  // namespace client
