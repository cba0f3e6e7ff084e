/*
 * Builds the main HUD from its layout and keeps the frame state that outlives a build: the fold
 * flag of the top row, its home position, the recorded button places and the buff strip.
 * UI_Player_Head opens the root in a screen slot, binds the buttons and runs InitUI_Player_Head,
 * which creates the side panels, records positions, then packs and folds the top row. Widgets are
 * looked up by tag below the root on demand, so without a root the lookups give null. Recording
 * has to come before packing, because packing moves the very buttons whose places were recorded.
 */
#include "client/hud/MainHud.h"

#include <string>

#include "about_clan_1.pb.h"
#include "client/duels/DuelCalls.h"
#include "client/effects/Animation.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Commands.h"
#include "client/frame/DevScreens.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/hud/AttackMode.h"
#include "client/hud/BuffView.h"
#include "client/hud/ChatStrip.h"
#include "client/hud/CombatHud.h"
#include "client/hud/ExpBar.h"
#include "client/hud/FunctionMenu.h"
#include "client/hud/HudButtons.h"
#include "client/hud/HudCalls.h"
#include "client/hud/HudTags.h"
#include "client/hud/HudValues.h"
#include "client/hud/MainUi.h"
#include "client/hud/NextFunction.h"
#include "client/hud/PlayerHead.h"
#include "client/hud/TargetFrame.h"
#include "client/instances/InstanceScreens.h"
#include "client/items/ItemRefresh.h"
#include "client/kit/TouchHelpers.h"
#include "client/login/LoginCalls.h"
#include "client/quests/QuestHud.h"
#include "client/shop/ShopRefresh.h"
#include "client/shop/ShopScreens.h"
#include "client/skills/SkillBar.h"
#include "client/social/ChatFiling.h"
#include "client/social/SocialCalls.h"
#include "client/world/GameScene.h"
#include "client/world/TeleportConfirm.h"
#include "engine/action/Action.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

using namespace hudtag;

constexpr const char* kTag = "hud";
// The top row slides this far to the left when it folds, in 0.25 s.
constexpr float kFoldDistance = 400;
constexpr double kSlideSpeed = 4;
// The main role's buff strip sits this far left of the map button's origin.
constexpr float kBuffGap = 5;
constexpr float kBuffGapFar = 100;
// The chat strip's clipping panel inside 7929.
const engine::Vec2 kChatClipPos{155, 55};
const engine::Size kBuffCountSize{40, 16};
constexpr float kPreviewScale = 0.8f;
constexpr float kPreviewDrop = 15;
constexpr const char* kFirstPayAnimationName = "Effect_Action/44067_start";
constexpr const char* kWelcomeMark = "</F0,20,255-0-0-255,noneF/>";
constexpr const char* kVersionName = "岚渊纪";
// First-charge status: not charged yet, a reward waiting, reward taken.
constexpr int kFirstPayNone = 0;
constexpr int kFirstPayReward = 1;
constexpr int kFirstPayTaken = 2;
// The top-row widgets whose touch is off while the row slides.
constexpr std::array<int, 9> kSlideLocked = {
    kMall, kRecharge, kWelfare, kOperating, kOpenServer, kFirstPay, kComment, kKfZone, kRowToggle};

// One static object holds this, so it survives closing and rebuilding the HUD until resetMainHud.
// Nodes of the HUD's tree are kept as handles, which read as null once the node is gone.
struct FrameState {
    bool unfolded = true;
    // The row's unfolded place, taken once and then kept. Folding is measured from it: with home x
    // 500 the folded row stands at 100, and taking home again from there would send the next fold
    // to -300.
    std::optional<engine::Vec2> home;
    // Indexed like kTopRow: entry 0 is the row itself, the others are positions relative to the
    // row that holds those buttons.
    std::vector<std::pair<int, engine::Vec2>> slots;
    std::vector<std::pair<int, engine::Vec2>> menuLayout;
    std::unique_ptr<CBuffView> buffView;
    engine::NodeHandle buffRoot;
    float buffWidth = 0;
    // 0 means no slide is running. topRowSliding reads this, so the slide's callback clears it
    // wherever it ends.
    int slideTimer = 0;
    engine::NodeHandle chatClip;
};

FrameState& state() {
    static FrameState s;
    return s;
}

ScreenSlot& hudSlot() {
    static ScreenSlot slot(
        kHudLayout,
        {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kHudLayout, "widget")});
    return slot;
}

engine::Node* find(int tag) {
    engine::Node* root = getPlayerHeadNode();
    return root ? FindWidByTag(root, tag) : nullptr;
}

void setShown(int tag, bool shown) {
    if (engine::Node* w = find(tag)) w->setVisible(shown);
}

void setTouch(engine::Node* node, bool on) {
    if (auto* w = dynamic_cast<engine::Widget*>(node)) w->setTouchEnabled(on);
}

// Writes a fixed value and does not remember the earlier one: after a slide, the listed widgets
// that exist have their touch on. Missing ones are passed over, such as a first-charge button that
// has been removed.
void lockSlide(bool locked) {
    for (int tag : kSlideLocked) setTouch(find(tag), !locked);
}

// Moves the row over 0.25 s towards its folded or unfolded place, then gives the touch back.
void startSlide() {
    FrameState& s = state();
    engine::Node* row = find(kMall);
    if (!row || !s.home) return;
    // A slide still under way is dropped first, so that two timers do not move the row at once.
    Timer_Delete(s.slideTimer);
    lockSlide(true);
    const bool folding = !s.unfolded;
    const engine::Vec2 home = *s.home;
    // The folded share of the way: 0 is unfolded, 1 is folded. It sits behind a shared pointer so
    // that the callback can carry it from tick to tick.
    auto p = std::make_shared<double>(folding ? 0.0 : 1.0);
    engine::NodeHandle handle(row);
    s.slideTimer = Timer_Create(
        [p, folding, home, handle](double dt) {
            // The HUD can close in mid-slide. The handle is then empty, and returning false ends
            // the timer.
            engine::Node* at = handle.get();
            if (!at) {
                state().slideTimer = 0;
                return false;
            }
            *p += folding ? kSlideSpeed * dt : -kSlideSpeed * dt;
            // Folding with dt 0.1 gives p 0.4, 0.8 and 1.2: x becomes home - 160, then home - 320,
            // and the third step leaves this branch.
            if (folding ? *p <= 1 : *p >= 0) {
                at->setPositionX(home.x - kFoldDistance * static_cast<float>(*p));
                return true;
            }
            // The last step overshoots the range, so the exact end place is written here.
            at->setPositionX(folding ? home.x - kFoldDistance : home.x);
            state().slideTimer = 0;
            lockSlide(false);
            return false;
        },
        std::string("主界面上方按钮滑动"));
}

void setFoldMarks() {
    setShown(kRowOpenMark, state().unfolded);
    setShown(kRowShutMark, !state().unfolded);
}

// Records where the layout puts the ten function-menu buttons, then gathers them at x 0,
// hidden, for the function menu to slide out.
void recordFunctionMenu() {
    // Meant to run once per freshly built root: a second run would record the x 0 written below
    // instead of the layout's x.
    FrameState& s = state();
    s.menuLayout.clear();
    for (int tag : kFunctionMenuButtons) {
        engine::Node* button = find(tag);
        if (!button) continue;
        s.menuLayout.emplace_back(tag, button->getPosition());
        button->setVisible(false);
        button->setPositionX(0);
    }
}

void recordTopRow() {
    FrameState& s = state();
    s.slots.clear();
    engine::Node* row = find(kMall);
    if (!row) return;
    s.slots.emplace_back(kMall, row->getPosition());
    for (size_t i = 1; i < kTopRow.size(); ++i) {
        engine::Node* button = row->getChildByTag(kTopRow[i]);
        // A missing button still gets an entry, which keeps the indexes of slots and kTopRow
        // aligned.
        s.slots.emplace_back(kTopRow[i], button ? button->getPosition() : engine::Vec2{});
    }
    if (!s.home) s.home = row->getPosition();
}

void makeBuffStrip() {
    FrameState& s = state();
    s.buffView = std::make_unique<CBuffView>();
    const CBuffView::Created made = s.buffView->create(std::nullopt);
    s.buffWidth = made.offset;
    // This pointer is borrowed: the reference in made holds the node until the button has taken it
    // as a child.
    engine::Node* strip = made.root.get();
    engine::Node* button = find(kMapButton);
    if (!strip || !button) return;
    strip->setName("buffView");
    strip->setVisible(false);
    button->addChild(strip);
    // A width of 120 gives x -125, left of the button's origin; the far variant gives -220.
    strip->setPositionX(-(s.buffWidth + kBuffGap));
    s.buffRoot = engine::NodeHandle(strip);
}

// The chat strip's clipping panel, centred at (155, 55) inside 7929.
void placeChatClip() {
    engine::Node* clip = makeHudChatClip(getPlayerHeadNode());
    if (!clip) return;
    clip->setAnchorPoint({0.5f, 0.5f});
    clip->setPosition(kChatClipPos);
    state().chatClip = engine::NodeHandle(clip);
}

void fixBuffCount() {
    auto* label = dynamic_cast<engine::Text*>(find(kBuffCount));
    if (!label) return;
    // With content-fitted sizing off, the label keeps its 40 x 16 box, and counts of different
    // lengths stay centred in it.
    label->ignoreContentAdaptWithSize(false);
    label->setTextAreaSize(kBuffCountSize);
    label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
}

void addFirstPayAnimation() {
    engine::Node* button = find(kFirstPay);
    if (!button) return;
    engine::Ref<engine::Node> animation = loadAnimation_Plus_s(
        std::string(kFirstPayAnimationName), 0.5, 0.5, -1, {}, AnimationOwner(int64_t{kFirstPay}));
    if (!animation) return;
    const engine::Size size = button->getContentSize();
    animation->setPosition(size.width / 2, size.height / 2);
    // The tag is how g_upDateFirstPay finds the animation to take it off when a reward is waiting.
    animation->setTag(kFirstPayAnimation);
    button->addChild(animation.get());
}

void addWelcomeLine() {
    Chat_Msg_Data line;
    line.Type = 3;
    line.dwSendTime = engine::clock().epochSeconds();
    const std::string name = Game_Ver_Name == kVersionName ? "岚渊纪" : "岚渊录";
    line.szChatMsg =
        std::string(kWelcomeMark) + "欢迎来到" + name + "，这个世界会伴随您一起成长，不离不弃！";
    add_new_msg_Sys(line);
}

}  // namespace

engine::Node* UI_Player_Head() {
    if (getPlayerHeadNode()) {
        CloseUI_Player_Head();
        CloseUI_ShowNotice();
    }
    if (getServerListMainNode()) CloseUI_ServerList();
    // From here the slot holds the root, so find and the setShown calls below work although the
    // caller has not pushed the root yet.
    engine::Node* root = hudSlot().open("the main HUD is not built");
    if (!root) return nullptr;
    bindHudButtons(root);
    setShown(kDownload, false);
    Tournaments_DisIcon(root, true);
    PlayerHead_TournamentsIconDisplay();
    for (int tag : {kBattleServer, kBattleServer2, kBattleServer3}) setShown(tag, false);
    bindHudCornerButtons(root);
    if (Game_IOS_DEBUG) setShown(kRanking, false);
    if (engine::Node* preview = find(kPreview)) {
        preview->setScale(kPreviewScale);
        // Relative to the layout's y, so it belongs to a root just built: y 100 becomes 85, and a
        // repeat on the same root would make it 70.
        preview->setPositionY(preview->getPositionY() - kPreviewDrop);
    }
    FUN_OpenKFIcon();
    InitUI_Player_Head();
    SetMapName({});
    setShown(kDaily, functionLearned(19));
    addWelcomeLine();
    set_mainnode_UI_FUNCTION(root);
    return root;
}

void InitUI_Player_Head() {
    PlayerHead_ForgetPortrait();
    PushUI(UI_UI_Mission_List());
    PushUI(UI_Main_Skill());
    PushUI(UI_Main_MiniMap());
    PushUI(UI_Exp());
    PushUI(UI_Exp_Test());
    PushUI(UI_Main_SelectedTarget());
    if (engine::Node* clear = find(kClear)) clear->setOpacity(0);
    UI_PlayerHeader_Init();
    Update_PKModel();
    runItemHook(kZhiBaoCanMosaic, ItemHookArgs{});
    makeBuffStrip();
    // Comes after the pushes above because it shows or hides the quest tracker and the skill bar,
    // which they create.
    MainUi_selectUI(GameScene_GetNowMapID());
    placeChatClip();
    fixBuffCount();
    recordFunctionMenu();
    // Has to precede BtnSort, or the slots would hold packed places instead of the layout's own.
    recordTopRow();
    // The strip's own widgets (reminder slots, preview, tournament, help call, treasure dig,
    // friend requests), its 1 s next-function preview and the chat strip.
    attachHudStrip(getPlayerHeadNode());
    Order_WCZB();
    send_msg(make_cmd(6, 26), netData::stCertGetMemberMsg{});
    if (engine::targetPlatform() == engine::TargetPlatform::Windows) PushUI(UI_LogTest());
    addFirstPayAnimation();
    BtnSort();
    // At the first build the flag is true, so the row is packed unfolded and then slides shut. At
    // a rebuild with the flag false, BtnSort has already put the row at its folded place and no
    // slide is needed.
    if (state().unfolded) toggleTopRow();
    setShown(kSpare, false);
}

// The fold flag, home, recorded places and buff view stay for the next build. A running slide is
// not stopped here; it ends itself through its handle once the row is gone.
void CloseUI_Player_Head() {
    engine::Node* root = getPlayerHeadNode();
    if (!root) return;
    root->removeAllChildren();
    hudSlot().close();
    state().chatClip = {};
}

engine::Node* getPlayerHeadNode() { return hudSlot().root(); }

engine::Node* Get_UI_Player_Head() { return getPlayerHeadNode(); }

void setPlayerHeadNode(engine::Node* root) { hudSlot().hold(root); }

CBuffView* Get_UI_Player_BuffView() { return state().buffView.get(); }

std::optional<std::pair<engine::Node*, float>> UI_PlayerHeader_BuffParent() {
    if (!getPlayerHeadNode()) return std::nullopt;
    // The node in the pair is null when the layout has no map button, so a present pair does not
    // prove a button.
    return std::make_pair(find(kMapButton), state().buffWidth);
}

float UI_PlayerHeader_BuffWidth() { return state().buffWidth; }

void UI_PlayerHeader_SetBuffViewPos() {
    engine::Node* strip = state().buffRoot.get();
    if (!getPlayerHeadNode() || !find(kMapButton) || !strip) return;
    strip->setPositionX(-(state().buffWidth + kBuffGap));
}

void UI_PlayerHeader_SetBuffViewPos_Far() {
    engine::Node* strip = state().buffRoot.get();
    if (!getPlayerHeadNode() || !find(kMapButton) || !strip) return;
    strip->setPositionX(-(state().buffWidth + kBuffGapFar));
}

void PlayerHead_setBarVisible(bool visible) { setShown(kMapButton, visible); }

void PushUI_Main(engine::Node* node) {
    engine::Node* root = getPlayerHeadNode();
    if (!node || !root) return;
    root->addChild(node);
}

engine::Node* getChatClip() { return state().chatClip.get(); }

void BtnSort() {
    FrameState& s = state();
    engine::Node* row = find(kMall);
    if (!row) {
        engine::logWarn(kTag, "the HUD has no top row ", kMall, "; nothing to pack");
        return;
    }
    // With children A, B, C and B hidden, this holds the row, A and C, so C moves from slot 3 to
    // slot 2. B keeps its old position until it is shown and packed again.
    std::vector<engine::Node*> kept;
    for (size_t i = 0; i < kTopRow.size(); ++i) {
        engine::Node* button = i == 0 ? row : row->getChildByTag(kTopRow[i]);
        if (button && button->isVisible()) kept.push_back(button);
    }
    // An action still running could go on moving the row after it is placed below.
    engine::stopAllActions(row);
    if (!s.home) s.home = row->getPosition();
    // The row jumps to the place the fold flag asks for; a slide in progress writes its own x
    // again at its next tick.
    row->setPositionX(s.unfolded ? s.home->x : s.home->x - kFoldDistance);
    // Starts at 1 because entry 0, the row, was placed above. The second bound matters before the
    // first recording, when slots is empty.
    for (size_t k = 1; k < kept.size() && k < s.slots.size(); ++k) {
        kept[k]->setPosition(s.slots[k].second);
    }
}

void toggleTopRow() {
    if (!getPlayerHeadNode()) return;
    // Flipped first, because the marks and the slide both read the flag as the state to reach.
    state().unfolded = !state().unfolded;
    setFoldMarks();
    startSlide();
}

void set_ShangC_btnSlideOn() {
    if (!state().unfolded) toggleTopRow();
}

bool topRowUnfolded() { return state().unfolded; }

bool topRowSliding() { return state().slideTimer != 0; }

void Set_Shop_ICON(bool visible) { setShown(kRowToggle, visible); }

void g_setFirstPayVisibleB(bool visible) {
    if (g_getFirstRechargeStatus() >= kFirstPayTaken) return;
    engine::Node* button = find(kFirstPay);
    if (!button) return;
    button->setVisible(visible);
    BtnSort();
}

void g_upDateFirstPay() {
    engine::Node* button = find(kFirstPay);
    if (!button) return;
    switch (g_getFirstRechargeStatus()) {
        case kFirstPayNone: Function_Tips_Show(kFirstPay, false); break;
        case kFirstPayReward:
            Function_Tips_Show(kFirstPay, true);
            button->removeChildByTag(kFirstPayAnimation);
            break;
        case kFirstPayTaken:
            Function_Tips_Show(kFirstPay, false);
            setTouch(button, false);
            button->setVisible(false);
            button->removeAllChildren();
            button->removeFromParent();
            // After removeFromParent the button may be destroyed, so its pointer is not used
            // again; BtnSort looks the buttons up itself.
            BtnSort();
            break;
        default:
            engine::logWarn(kTag, "first-charge status ", g_getFirstRechargeStatus(),
                            " is none of 0, 1, 2; the button is left as it is");
            break;
    }
}

void g_Btn_12397_Click() {
    playButtonSound();
    do_functionList(getPlayerHeadNode());
}

void updateGameDownLoad() {}

const std::vector<std::pair<int, engine::Vec2>>& functionMenuLayout() { return state().menuLayout; }

const std::vector<std::pair<int, engine::Vec2>>& topRowSlots() { return state().slots; }

void resetMainHud() {
    FrameState& s = state();
    // Deleted before the state is replaced, since the timer's id is lost with it.
    Timer_Delete(s.slideTimer);
    s = FrameState{};
    hudSlot().release();
}

}  // namespace client
