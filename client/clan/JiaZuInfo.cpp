/*
 * Runs the clan information tab and keeps the player's clan record up to date from the server.
 * Messages 6-29, 6-36 and 6-116 write into Player_JiaZu_Data, 6-151 into the player's own data,
 * and the open tab is then marked for one redraw a frame. InitUI_JiaZu_Info draws everything at
 * opening, while UpdateUI_JiaZu_Info repeats the parts that change. A fortune transfer starts with
 * a tap, sets a pending flag and is settled by 6-135 and 6-36. The notice watch, siege countdown,
 * buff tip and gain label have timers of their own, which have to end with the tab.
 */
#include "client/clan/JiaZuInfo.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <cstdio>

#include "about_clan_1.pb.h"
#include "about_clan_2.pb.h"
#include "client/activities/ActivityScreens.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/ClanText.h"
#include "client/clan/JiaZuDonation.h"
#include "client/clan/JiaZuGlory.h"
#include "client/clan/JiaZuMain.h"
#include "client/clan/JiaZuMenber.h"
#include "client/clan/JiaZuShop.h"
#include "client/duels/DuelCalls.h"
#include "client/duels/DuelScreens.h"
#include "client/effects/Fades.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/FullScreen.h"
#include "client/kit/KitServices.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"
#include "client/quests/QuestHud.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "clan";

// "帮派界面04".
constexpr int kClose = 72401, kEmblem = 72402, kTitle = 72403, kActivity = 72404, kMembers = 72405,
              kLeader = 72406, kPosition = 72407, kContribution = 72408, kPrestige = 72409,
              kFortuneBar = 72410, kNotice = 72421, kNoticeInput = 72422, kFortuneTip = 72423,
              kFortuneTipText = 72424, kTransfer = 72429, kSiege = 72430, kSiegeTime = 72431,
              kShop = 72432, kPowerInfo = 72433, kPowerInfo2 = 72434, kMembersButton = 72435,
              kLevel = 72436, kLog = 72437, kList = 72438, kDonate = 72439, kGlory = 72440,
              kDaily = 72441;
// With kFortuneBar at 72410 the segments are 72411 to 72420, which ends just before kNotice at
// 72421.
constexpr int kSegmentCount = 10;
constexpr int kBuffIconCount = 4;
// The segments are kFortuneBar + 1 .. + 10, the buff icons these four.
constexpr int kBuffIcon[kBuffIconCount] = {72425, 72426, 72427, 72428};
// "帮派界面09".
constexpr int kTipTitle = 72901, kTipTime = 72902, kTipCurrent = 72903, kTipNext = 72904;

constexpr int kRichSize = 18;
constexpr float kTitleWidth = 200, kShortWidth = 138, kLeaderWidth = 176, kFigureWidth = 80,
                kNoticeWidth = 415, kTipWidth = 358, kSiegeWidth = 300;
constexpr int kNoticeChars = 50;
// A stored notice of exactly this text stands for none, and the default below is shown instead.
constexpr const char* kNoNotice = "无";
constexpr const char* kDefaultNotice = "让我们一起，把名字留在岚渊世界的大地！我们是世界梦想的战士！";
constexpr const char* kLeaderName = "族长";
constexpr const char* kLitSegment = "res/UIEditor/zerarurezudare/skill/jn_11_2.png";
constexpr const char* kBuffIconImage = "res/UIEditor/zerarurezudare/faction/";
// One below the first image number: icon 1 loads 14599.png and icon 4 loads 14602.png.
constexpr int kBuffIconFirst = 14598;
// One below the first buff id: the four icons stand for buffs 501 to 504.
constexpr int kFortuneBuffBase = 500;
constexpr const char* kSiegeBadgeImage = "res/img/FB_02.png";
constexpr int kSiegeBadgeTag = 7;
constexpr int kGainLabelTag = 23;
// From this level on the buff tip has no next level to announce.
constexpr int kTopClanLevel = 5;
constexpr const char* kRoyalCity = "王城家族";

ScreenSlot& page() {
    static ScreenSlot slot("帮派界面04", {.logTag = kTag, .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}
// The buff tip, on top of the tab.
ScreenSlot& tipPage() {
    // Has no tap settings, as nothing is tapped on it: it shows while an icon is held and goes on
    // release.
    static ScreenSlot slot("帮派界面09", {.logTag = kTag, .missing = SlotMissingLine::isMissing("tip widget")});
    return slot;
}

// Kept across openings of the tab. Closing ends the timers, the gain label and the last notice;
// the siege flag, the pending transfer and the last 6-29 values live on until the reset.
struct InfoState {
    // Can be set while the tab is closed; the next opening draws it.
    bool siegeOpen = false;
    // True from the tap on transfer until a refusal in 6-135 or until a 6-36 that arrives with the
    // tab open.
    bool transferPending = false;
    // The typed text as last seen, before it is cut to length.
    std::string lastNotice;
    int noticeTimer = 0;
    int siegeTimer = 0;
    int gainTimer = 0;
    // A handle, because the label sits in the page's tree and can be gone before its timer ends.
    engine::NodeHandle gainLabel;
    // What the previous 6-29 brought.
    int64_t lastLevel = 0;
    int64_t lastContribution = 0;
};
InfoState& state() {
    static InfoState s;
    return s;
}

const SlotTap kSound{.enableTouch = true, .sound = playButtonSound};

std::string orange(const std::string& text) { return clanRun(g_rich_color.Orange, kRichSize, text); }

// The leading space sets the value off from the left edge of its field.
void drawLeft(int tag, const std::string& text, float width) {
    clanRich(page().need(tag), orange(" " + text), kClanLeft, width);
}

void drawNotice(const std::string& notice) {
    // Notices are typed by players, so they are escaped to keep their characters from acting as
    // rich text codes.
    clanRich(page().need(kNotice), clanRun(g_rich_color.PaleGold, kRichSize, RichText_Escape(notice)), kClanLeft,
             kNoticeWidth);
}

std::string shownNotice() {
    const std::string& notice = Player_JiaZu_Data().stClanDB.szNotice;
    return notice == kNoNotice ? std::string(kDefaultNotice) : notice;
}

// The values that messages change while the tab is open. Title and member count are not among
// them; InitUI_JiaZu_Info draws those.
void drawStanding() {
    const JiaZuData& r = Player_JiaZu_Data();
    const ClanMemberDB& me = r.stClanMember.stMemberDB;
    drawLeft(kActivity, std::to_string(r.dwNowExp64), kShortWidth);
    drawLeft(kLeader, RichText_Escape(r.szMasterName), kLeaderWidth);
    drawLeft(kPosition, JiaZu_ZhiWei(me.btClanPower), kFigureWidth);
    drawLeft(kContribution, std::to_string(me.CurrentContribution), kFigureWidth);
    drawLeft(kPrestige, std::to_string(me.CurrentPrestige), kFigureWidth);
    drawNotice(shownNotice());
}

void drawTransferLook() {
    const Actor_Data* role = Player_GetPlayers();
    // Grey when the player has no transfers left, and also while there is no player data at all.
    clanSetGrey(page().need(kTransfer), !role || role->dwFortuneCount == 0);
}

// While the finger is down on node: shown(true); on release or cancel: shown(false).
void whileHeld(engine::Node* node, std::function<void(bool)> shown) {
    // A node that is missing or not a widget cannot take touches and is passed over.
    auto* widget = dynamic_cast<engine::Widget*>(node);
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([shown = std::move(shown)](engine::Widget*, int phase) {
        // Phase 0 is the touch beginning, 2 its end and 3 its cancelling; moves, phase 1, change
        // nothing. Without the cancel case a tip would stay up when the touch is taken away.
        if (phase == 0) shown(true);
        if (phase == 2 || phase == 3) shown(false);
    });
}

void startNoticeWatch() {
    auto* input = page().find<engine::EditBox>(kNoticeInput);
    if (!input) return;
    input->setText("");
    // The input box is invisible and just collects the text; what the leader sees is the notice
    // line drawn from it.
    input->setOpacity(0);
    // Matches the emptied box, so opening the tab does not send a notice by itself.
    state().lastNotice.clear();
    state().noticeTimer = page().timer(
        [](double) {
            auto* box = page().find<engine::EditBox>(kNoticeInput);
            if (!page().isOpen() || !box) {
                // The timer ends itself here, so its id is dropped and CloseUI_JiaZu_Info does not
                // delete by an old number.
                state().noticeTimer = 0;
                return false;
            }
            const std::string& typed = box->getText();
            // Without this check the same notice would be drawn and sent again at each tick.
            if (typed == state().lastNotice) return true;
            // Keeps the uncut text on purpose of the comparison above: if the cut one were kept,
            // 60 typed characters would differ from their 50 at each tick and be sent again and
            // again.
            state().lastNotice = typed;
            const std::string cut = Tools_Cut(typed, kNoticeChars);
            // Drawn at once from the typed text, without waiting for an answer of the server.
            drawNotice(cut);
            netData::stCertChangeNotice change;
            change.set_sznotice(Return_ASC(cut));
            send_msg(make_cmd(6, 13), change);
            return true;
        },
        "家族公告输入");
}

void disableNoticeInput() {
    if (auto* input = page().find<engine::Widget>(kNoticeInput)) input->setTouchEnabled(false);
}

// Filled when the tab is initialised and hidden until the fortune bar is held. The text width
// follows the panel, less 20.
void buildFortuneTip() {
    engine::Node* panel = page().need(kFortuneTip);
    if (!panel) return;
    panel->setVisible(false);
    const std::string text = "当前运势:" + std::to_string(Player_JiaZu_Data().stClanDB.nClanFortune) +
                             "\n运势达到满值时，可随机激活一个运势BUFF";
    clanRich(page().need(kFortuneTipText), clanRun(g_rich_color.Orange, 20, text), kClanLeft,
             panel->getContentSize().width - 20);
}

void drawSiegeLine(double secondsLeft) {
    clanRich(page().need(kSiegeTime),
             clanRun(g_rich_color.LightRed, kRichSize, Return_BigTime_All(secondsLeft) + "后开启"), kClanCentred,
             kSiegeWidth);
}

void startSiegeCountdown() {
    // The function may run again while a countdown is going; two timers would write the same line.
    page().deleteTimer(state().siegeTimer);
    state().siegeTimer = 0;
    engine::Node* line = page().need(kSiegeTime);
    const int64_t next = Get_NextOpenTime();
    if (next == 0) {
        // The city siege has sent no opening time yet: nothing to count down to.
        if (line) line->setVisible(false);
        return;
    }
    // Shared between the copies of the timer function, which count the same value down. The clock
    // is read once here, and after that the tick lengths are subtracted: 90 seconds ahead shows 90
    // first and about 89 after one tick.
    auto left = std::make_shared<double>(static_cast<double>(next) - engine::nowSeconds());
    drawSiegeLine(std::max(0.0, *left));
    // An opening time already reached is drawn as zero and needs no timer.
    if (*left <= 0) return;
    state().siegeTimer = page().timer(
        [left](double dt) {
            *left -= dt;
            // The last tick usually overshoots, so the value is held at 0 before it is drawn.
            drawSiegeLine(std::max(0.0, *left));
            if (*left > 0) return true;
            state().siegeTimer = 0;
            return false;
        },
        1.0, std::nullopt, "王城争霸倒计时");
}

void removeGainLabel() {
    // This timer comes from Timer_Create and not from the page, so it has to be deleted by hand.
    Timer_Delete(state().gainTimer);
    state().gainTimer = 0;
    // The handle gives null when the label has already gone with its parent.
    if (engine::Node* old = state().gainLabel.get()) old->removeFromParent();
    state().gainLabel = {};
}

void closeBuffTip() { tipPage().close(); }

void bindControls() {
    page().onTap(kClose, CloseUI_JiaZu_Info, kSound);
    page().onTap(kShop, [] { PushUI(UI_JiaZu_Shop()); });
    page().onTap(kSiege, [] { PushUI(UI_WCZB_Main()); });
    page().onTap(kPowerInfo, [] { PushUI(UI_JiaZu_Info_Power()); }, kSound);
    page().onTap(kPowerInfo2, [] { PushUI(UI_JiaZu_Info_Power()); }, kSound);
    page().onTap(kMembersButton,
                 [] {
                     PushUI(UI_JiaZu_Menber());
                     CloseUI_JiaZu_Info();
                 },
                 kSound);
    page().onTap(kLevel,
                 [] {
                     PushUI(UI_JiaZu_LevelUp());
                     CloseUI_JiaZu_Info();
                 },
                 kSound);
    page().onTap(kLog,
                 [] {
                     CloseUI_JiaZu_Info();
                     PushUI(UI_JiaZu_RiZhi());
                 },
                 kSound);
    page().onTap(kList, [] { PushUI(UI_JiaZu_Show(nullptr)); }, kSound);
    page().onTap(kDonate, [] { PushUI(UI_JiaZu_Info_JunXian(Player_JiaZu_Data())); }, kSound);
    page().onTap(kTransfer,
                 [] {
                     // Set before the request goes out, so that a 6-36 caused by the transfer
                     // finds it and reports no prestige gain.
                     state().transferPending = true;
                     send_msg(make_cmd(6, 134), netData::stQueryTransfer{});
                 },
                 kSound);
    page().onTap(kGlory, [] { PushUI(UI_JiaZu_Info_Glory()); }, kSound);
    page().onTap(kDaily,
                 [] {
                     PushUI(UI_AcitivityInfo(kActivityTabDaily, std::nullopt, nullptr));
                     // Closes the whole hub and not just this tab, unlike the member, level and
                     // log buttons.
                     CloseUI_JiaZu_Main();
                 },
                 kSound);
    whileHeld(page().need(kFortuneBar), [](bool shown) {
        // The tip is looked up at each touch instead of being captured, so a missing one is simply
        // skipped.
        if (engine::Node* tip = page().find(kFortuneTip)) tip->setVisible(shown);
    });
}

}  // namespace

// Null when the tab is already open or fails to open. The full-screen mode is switched on after
// both checks, so it is set once per opening and CloseUI_JiaZu_Info takes it back.
engine::Node* UI_JiaZu_Info() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the clan info tab does not open");
    if (!root) return nullptr;
    bindControls();
    if (engine::Node* emblem = page().need(kEmblem)) FUN_3D_Eff(emblem, Player_JiaZu_Data().stClanDB.btClanFlag);
    InitUI_JiaZu_Info();
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

void InitUI_JiaZu_Info() {
    if (!page().isOpen()) return;
    page().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "家族信息打开音效");
    const JiaZuData& r = Player_JiaZu_Data();
    const ClanDB& clan = r.stClanDB;
    clanRich(page().need(kTitle),
             clanRun(g_rich_color.BightOrange, kRichSize,
                     clan.nClanGloryString + " " + RichText_Escape(clan.szName) + "  lv." + std::to_string(clan.dwLevel)),
             kClanCentred, kTitleWidth);
    drawLeft(kMembers, std::to_string(r.nNowMember) + "/" + std::to_string(r.nMaxMember), kShortWidth);
    drawStanding();
    JiaZu_Fortune(clan.nClanFortune);
    // Leadership is decided by the position's text, not its number: a different wording from
    // JiaZu_ZhiWei would lock the leader out of the notice input.
    if (JiaZu_ZhiWei(r.stClanMember.stMemberDB.btClanPower) == kLeaderName) {
        startNoticeWatch();
    } else {
        // The input box covers the notice for other members too, so it must not take their
        // touches.
        disableNoticeInput();
    }
    buildFortuneTip();
    for (int i = 1; i <= kBuffIconCount; ++i) {
        if (auto* icon = page().find<engine::ImageView>(kBuffIcon[i - 1])) {
            icon->loadTexture(kBuffIconImage + std::to_string(kBuffIconFirst + i) + ".png");
        }
    }
    // Binds the icons' tips as well as their grey look, so it has to run at each opening.
    JiaZu_Fortune_Sprite();
    drawTransferLook();
    Update_JiaZu_WCZB();
    // Must follow Update_JiaZu_WCZB, which shows the time line whenever the siege is not open.
    // When no opening time is known the countdown hides the line again; in the other order an
    // empty line would stay visible.
    startSiegeCountdown();
}

void UpdateUI_JiaZu_Info(int64_t fortuneGain) {
    if (!page().isOpen()) return;
    ClanDB& clan = Player_JiaZu_Data().stClanDB;
    // The gain is added to the kept fortune, so a caller passes it once. Plain redraws pass 0:
    // fortune 40 with a gain of 10 becomes 50 and stays 50 at the next redraw.
    clan.nClanFortune += fortuneGain;
    JiaZu_Fortune(clan.nClanFortune);
    drawStanding();
    // The label is placed beside the last segment, control 72420, which is the right end of the
    // bar.
    if (fortuneGain != 0) AddFortuneNum_Sprite(page().find(kFortuneBar + kSegmentCount), fortuneGain);
    drawTransferLook();
}

void markJiaZuInfoChanged() {
    if (page().isOpen()) markScreenChanged("UpdateUI_JiaZu_Info", [] { UpdateUI_JiaZu_Info(0); });
}

void CloseUI_JiaZu_Info() {
    if (!page().isOpen()) return;
    // The ids are set to 0 right after, so that the next opening does not delete timers by old
    // numbers.
    page().deleteTimer(state().noticeTimer);
    page().deleteTimer(state().siegeTimer);
    state().noticeTimer = state().siegeTimer = 0;
    state().lastNotice.clear();
    // The tip is a child of this tab's root, so it is closed through its own slot before the tab
    // goes.
    closeBuffTip();
    // The fade timer is not owned by the page and would otherwise run on after the tab has closed.
    removeGainLabel();
    page().close();
    Set_FULLSCREEN_UI_OPEN_MODE(false);
}

void SetVisibleUI_JiaZu_Info(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_Info() { return page().visible(); }
engine::Node* getJiaZuInfoNode() { return page().root(); }

void JiaZu_Fortune(int64_t fortune) {
    // One segment per full 10 points, held between 0 and 10: 57 lights 5, 9 lights none, 130
    // lights all 10 and a negative fortune none.
    const int64_t lit = fortune < 0 ? 0 : std::min<int64_t>(fortune, 100) / 10;
    for (int i = 1; i <= lit; ++i) {
        if (auto* segment = page().find<engine::ImageView>(kFortuneBar + i)) segment->loadTexture(kLitSegment);
    }
}

void JiaZu_Fortune_Sprite() {
    if (!page().isOpen()) return;
    const ClanDB& clan = Player_JiaZu_Data().stClanDB;
    for (int i = 1; i <= kBuffIconCount; ++i) {
        engine::Node* icon = page().find(kBuffIcon[i - 1]);
        if (!icon) continue;
        const int64_t buffId = kFortuneBuffBase + i;
        // The icon of the active buff keeps its colour: with dwFortuneID 502 the second one does,
        // and the other three are grey.
        clanSetGrey(icon, buffId != clan.dwFortuneID);
        // Level and active buff are captured as they are now, so the icons must be bound again
        // when the active buff changes, as CallBack_6_135 does.
        const int64_t level = clan.dwLevel, active = clan.dwFortuneID;
        const engine::NodeHandle handle(icon);
        whileHeld(icon, [handle, buffId, level, active](bool shown) {
            if (shown) {
                YunShi_SpriteTips(handle.get(), buffId, level, active);
            } else {
                closeBuffTip();
            }
        });
    }
}

// Hours, minutes and seconds with at least two digits: 3725 gives "01:02:05". Hours are not
// wrapped at 24, so 90000 gives "25:00:00".
std::string last_BuffTime(int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// Goes through the calendar instead of taking a remainder of 86400, because local midnight depends
// on the time zone and a day with a clock change is not 24 hours long. At 23:59:50 it gives 10,
// and at midnight itself the whole coming day.
int64_t secondsToLocalMidnight() {
    const std::time_t now = static_cast<std::time_t>(engine::clock().epochSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // May run past the end of the month, such as the 32nd; mktime turns that into the 1st of the
    // next one.
    local.tm_mday += 1;
    // Lets mktime find out whether daylight saving holds at that midnight, which may differ from
    // now.
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local)) - static_cast<int64_t>(now);
}

void YunShi_SpriteTips(engine::Node* icon, int64_t buffId, int64_t clanLevel, int64_t activeId) {
    // One tip slot serves all four icons, so a tip still open has to go before the next is opened.
    closeBuffTip();
    engine::Node* tab = page().root();
    if (!icon || !tab) return;
    engine::Node* tip = tipPage().open("the fortune buff tip does not open");
    if (!tip) return;
    const engine::Size size = tip->getContentSize();
    // The middle of the icon's top edge, taken through world coordinates because icon and tip need
    // not share a parent. With that point at x 300 and a tip 200 wide, the tip is placed at x 200.
    const engine::Vec2 above = tab->convertToNodeSpace(
        icon->convertToWorldSpace({icon->getContentSize().width / 2, icon->getContentSize().height}));
    tip->setPosition(above.x - size.width / 2, above.y);
    tab->addChild(tip, 100);
    // The status table is keyed per buff and level. If no row is found the tip still opens, with
    // empty texts and a warning in the log.
    const std::optional<int64_t> key = FindBuffIndexByIDandLevel(buffId, clanLevel);
    const DataRow* row = key ? buffRowByKey(*key) : nullptr;
    if (!row) engine::logWarn(kTag, "no status row of the fortune buff ", buffId, " at level ", clanLevel);
    clanRich(tipPage().need(kTipTitle),
             clanRun(g_rich_color.BightOrange, 25, row ? row->text("nStatusNameId") : std::string()), kClanLeft,
             kTipWidth);
    engine::Node* timeLine = tipPage().need(kTipTime);
    // The remaining time is shown for the active buff alone; it lasts until local midnight.
    if (buffId == activeId) {
        auto left = std::make_shared<double>(static_cast<double>(secondsToLocalMidnight()));
        auto draw = [](double seconds) {
            clanRich(tipPage().find(kTipTime),
                     clanRun(g_rich_color.Green, 20,
                             "本日运势BUFF剩余时间 " + last_BuffTime(static_cast<int64_t>(std::floor(seconds)))),
                     kClanLeft, kTipWidth);
        };
        if (timeLine) timeLine->setVisible(true);
        draw(*left);
        // Owned by the tip's slot, since the line it writes belongs to that page.
        tipPage().timer(
            [left, draw](double dt) {
                if (!tipPage().isOpen()) return false;
                *left -= dt;
                if (*left < 0) return false;
                // Rounded down to whole seconds when drawn, so the text changes once a second
                // although the timer ticks more often.
                draw(*left);
                return true;
            },
            "运势BUFF剩余时间");
    } else if (timeLine) {
        timeLine->setVisible(false);
    }
    clanRich(tipPage().need(kTipCurrent),
             clanRun(g_rich_color.PaleGold, 20, "当前效果: " + (row ? row->text("StatustextdescriptionID") : std::string())),
             kClanLeft, kTipWidth);
    engine::Node* next = tipPage().need(kTipNext);
    if (!next) return;
    // At level 5 there is no next level, so the line is hidden and the lookup skipped.
    if (clanLevel >= kTopClanLevel) {
        next->setVisible(false);
        return;
    }
    // Counts on the row of the next level having the key that follows this one. At clan level 3
    // the text below names level 4 as the condition.
    const DataRow* nextRow = key ? buffRowByKey(*key + 1) : nullptr;
    next->setVisible(true);
    clanRich(next,
             clanRun(g_rich_color.PaleGold, 20,
                     "当前效果: " + (nextRow ? nextRow->text("StatustextdescriptionID") : std::string()) +
                         "\n升级条件:需家族等级提升至" + std::to_string(clanLevel + 1) + "级"),
             kClanLeft, kTipWidth);
}

void AddFortuneNum_Sprite(engine::Node* segment, int64_t gain) {
    // A new gain replaces the label of the last one, so two numbers do not overlap and one timer
    // at most is fading.
    removeGainLabel();
    // The label becomes a sibling of the segment, so without a parent there is nowhere to put it.
    if (!segment || !segment->getParent()) return;
    engine::Ref<engine::Text> label = engine::Text::create("+" + std::to_string(gain), "Arial", 23);
    label->setColor(g_color.Green);
    kitServices().outlinedFont(label.get());
    // Anchored at the middle of its left edge, so the position below sets it right of the segment
    // and level with its middle.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(segment->getPositionX() + segment->getContentSize().width,
                       segment->getPositionY() + segment->getContentSize().height / 2);
    segment->getParent()->addChild(label.get(), 10, kGainLabelTag);
    state().gainLabel = engine::NodeHandle(label.get());
    auto elapsed = std::make_shared<double>(0);
    state().gainTimer = Timer_Create(
        [elapsed](double dt) {
            engine::Node* node = state().gainLabel.get();
            // The label can vanish with its parent before the two seconds are over; the timer then
            // ends itself.
            if (!node) {
                state().gainTimer = 0;
                return false;
            }
            *elapsed += dt;
            // At the end the label is made invisible but left in the tree; removeGainLabel takes
            // it out at the next gain, at closing or at the reset.
            if (*elapsed >= 2) {
                node->setOpacity(0);
                state().gainTimer = 0;
                return false;
            }
            // Falls in a straight line from 255 to 0 over two seconds: 127 after one second, 63
            // after one and a half.
            node->setOpacity(static_cast<int>(255 - 127.5 * *elapsed));
            return true;
        },
        "运势增加渐隐");
}

// Stores the flag and draws nothing; Update_JiaZu_WCZB brings it to the screen.
void setWCZBbOpen(bool flag) { state().siegeOpen = flag; }

void Update_JiaZu_WCZB() {
    if (!page().isOpen()) return;
    engine::Node* button = page().need(kSiege);
    engine::Node* line = page().find(kSiegeTime);
    if (!button) return;
    if (state().siegeOpen) {
        // The function can run repeatedly while the siege is open, and the tag keeps it from
        // stacking badges.
        if (!button->getChildByTag(kSiegeBadgeTag)) {
            engine::Ref<engine::ImageView> badge = engine::ImageView::create(kSiegeBadgeImage);
            const engine::Size size = button->getContentSize();
            // Anchor and position are both the top right corner, so the badge lies inside the
            // button's corner.
            badge->setAnchorPoint({1, 1});
            badge->setPosition(size.width, size.height);
            button->addChild(badge.get(), 5, kSiegeBadgeTag);
        }
        // An open siege has nothing to count down to, so the badge takes the place of the time
        // line.
        if (line) line->setVisible(false);
    } else {
        button->removeChildByTag(kSiegeBadgeTag);
        if (line) line->setVisible(true);
    }
}

// Copies the whole clan record first and then tells the screens that depend on it. The member's
// prestige is not among the copied values; it comes with 6-116.
void CallBack_6_29(const netData::stCertSendClanMsgRet& msg) {
    JiaZuData& r = Player_JiaZu_Data();
    ClanDB& clan = r.stClanDB;
    const netData::stClanDB& db = msg.clandb();
    clan.dwID = static_cast<int64_t>(db.dwid());
    clan.szName = Return_UTF8_Name(db.szname());
    clan.dwLevel = static_cast<int64_t>(db.dwlevel());
    clan.szNotice = Return_UTF8(db.sznotice());
    clan.i64ClanGold = db.i64clangold();
    clan.i64ClanYB = db.i64clanyb();
    clan.i64TotalExp = db.i64totalexp();
    clan.dwNowTop = static_cast<int64_t>(db.dwnowtop());
    clan.dwBeforeTop = static_cast<int64_t>(db.dwbeforetop());
    clan.szCreatTime = Return_UTF8(db.szcreattime());
    clan.AutoAgreeType = db.autoagreetype();
    clan.btClanFlag = db.btclanflag();
    clan.nClanFortune = db.nclanfortune();
    clan.dwFortuneID = static_cast<int64_t>(db.dwfortuneid());
    clan.nClanGlory = db.nclanglory();
    clan.nEnterLevel = db.nenterlevel();
    clan.bossid = db.bossid();
    clan.statuslev = db.statuslev();
    clan.bossexp = db.bossexp();
    clan.bosstime = db.nlastcalltime();
    r.nNowMember = msg.nnowmember();
    r.nMaxMember = msg.nmaxmember();
    r.szMasterName = Return_UTF8_Name(msg.szmastername());
    r.dwMaxExp = static_cast<int64_t>(msg.dwmaxexp());
    r.dwNowExp64 = static_cast<int64_t>(msg.dwnowexp64());
    r.dwTotalExp64 = static_cast<int64_t>(msg.dwtotalexp64());
    ClanMemberDB& me = r.stClanMember.stMemberDB;
    const netData::stMemberDB& my = msg.my().member();
    me.btClanPower = my.btclanpower();
    me.job = my.job();
    me.TotalContribution = my.totalcontribution();
    me.CurrentContribution = my.currentcontribution();
    me.DayContribution = my.daycontribution();
    me.DayClanEXP = my.dayclanexp();
    me.DayGold = my.daygold();
    me.DayYB = my.dayyb();
    // Emptied first, because the message brings the full set and appending would list each skill
    // again with every record.
    r.GongFaInfo.clear();
    for (const netData::stClanGongFaBean& g : msg.stgonginfos()) {
        r.GongFaInfo.push_back({g.ngongfaid(), g.ngongfalv(), ENUM_STATUS.isOpen});
    }
    if (clan.dwLevel != state().lastLevel) {
        // The shop is redrawn if it is on screen and has its goods; the new level is remembered
        // either way.
        if (getJiaZuShopMainNode() && !getJiaZuItemList().empty()) JiaZu_Shop_RedrawList(getJiaZuItemList());
        state().lastLevel = clan.dwLevel;
    }
    // Derived after nClanGlory has been copied; the tab's title puts this text before the clan
    // name.
    clan.nClanGloryString = clan.nClanGlory != 0 ? kRoyalCity : "";
    if (!page().isOpen()) {
        // A clan record that arrives while the tab is closed opens the clan hub, so this message
        // is what brings the screen up.
        PushUI(UI_JiaZu_Main());
    } else {
        // The open hub redraws once a frame, however many clan records arrive.
        markJiaZuInfoChanged();
        markJiaZuDonationChanged();
    }
    if (me.CurrentContribution != state().lastContribution) {
        // Reaches the warehouse page, which returns at once when it is not open.
        Update_JiaZu_MyCurrentContribution();
        state().lastContribution = me.CurrentContribution;
    }
}

// Takes over new experience values and, with the tab open, reports the difference from the old
// ones. With the tab closed the values are stored silently and a pending transfer stays pending.
void CallBack_6_36(const netData::stCretSendSocialToGameSvr& msg) {
    JiaZuData& r = Player_JiaZu_Data();
    ClanMemberDB& me = r.stClanMember.stMemberDB;
    const int64_t dayExp = msg.member().dayclanexp();
    const int64_t clanExp = msg.i64clancurrentexp();
    if (page().isOpen()) {
        // The gains in 64 bits; a difference that leaves them (a value at its limit) is no gain
        // the screen can state.
        int64_t dayGain = 0, clanGain = 0;
        // The builtin returns true when the difference does not fit 64 bits, so stated holds when
        // both gains are exact.
        const bool stated = !__builtin_sub_overflow(dayExp, me.DayClanEXP, &dayGain) &&
                            !__builtin_sub_overflow(clanExp, r.dwNowExp64, &clanGain);
        if (!stated) engine::logWarn(kTag, "6-36: experience ", clanExp, " after ", r.dwNowExp64, " states no gain");
        int64_t prestigeGain = clanGain;
        if (state().transferPending) {
            // Experience from a transfer brings no prestige. Going from 1200 to 1500 reports 300,
            // 300 and 300 normally, but 300, 300 and 0 after a transfer. The flag is used up by
            // this one message.
            prestigeGain = 0;
            state().transferPending = false;
        }
        if (stated && (dayGain != 0 || clanGain != 0)) {
            clanPushFilled(kClanActivityGained,
                           {std::to_string(clanGain), std::to_string(clanGain), std::to_string(prestigeGain)});
        }
        // The old values are needed for the gains above, so they are replaced after the report.
        me.DayClanEXP = dayExp;
        r.dwNowExp64 = clanExp;
        markJiaZuInfoChanged();
    } else {
        me.DayClanEXP = dayExp;
        r.dwNowExp64 = clanExp;
    }
    JiaZuMission_AddorErase();
}

void CallBack_6_116(const netData::stClanContributionChanged& msg) {
    ClanMemberDB& me = Player_JiaZu_Data().stClanMember.stMemberDB;
    me.DayContribution = msg.todaycontribution();
    me.CurrentContribution = msg.nowcontribution();
    me.TotalContribution = msg.totalcontribution();
    // 6-29 leaves the prestige figures alone, so the tab shows what arrived here last.
    me.CurrentPrestige = msg.nowprestige();
    me.TodayPrestige = msg.todayprestige();
    me.TotalPrestige = msg.totalprestige();
    markJiaZuInfoChanged();
    markJiaZuDonationChanged();
}

void CallBack_6_151(const netData::stSendTransferCount& msg) {
    Actor_Data* role = Player_GetPlayers();
    if (!role) return;
    // The count decides whether the transfer button is grey, which the marked redraw brings up to
    // date.
    role->dwFortuneCount = msg.ncount();
    markJiaZuInfoChanged();
}

void CallBack_6_135(const netData::stQueryTransferRet& msg) {
    if (msg.code() == 0) {
        pushMsg(kClanTransferBase);
        // Adds the gained fortune, redraws the bar and floats the gain label; this is the one call
        // here that passes a real gain.
        UpdateUI_JiaZu_Info(msg.naddfortune());
        // Must be stored before the icons are redrawn, as they compare their buff id with it and
        // capture it for their tips.
        Player_JiaZu_Data().stClanDB.dwFortuneID = static_cast<int64_t>(msg.dwfortunebuff());
        JiaZu_Fortune_Sprite();
        return;
    }
    // A refused transfer brings no experience. If the flag stayed set, the next ordinary 6-36
    // would report a prestige gain of 0. After a success it is left for that 6-36 to use.
    state().transferPending = false;
    pushMsg(sysMsgIdOfCode(kClanTransferBase, msg.code()));
}

bool jiaZuTransferPending() { return state().transferPending; }

void loadJiaZuInfoModule() {
    registerHandler("CallBack_6_29", CallBack_6_29);
    registerHandler("CallBack_6_36", CallBack_6_36);
    registerHandler("CallBack_6_116", CallBack_6_116);
    registerHandler("CallBack_6_151", CallBack_6_151);
    registerHandler("CallBack_6_135", CallBack_6_135);
}

void resetJiaZuInfo() {
    // Comes before the state is cleared, which would lose the label's handle and the timer's id
    // while both are still alive.
    removeGainLabel();
    state() = {};
}

}  // namespace client
