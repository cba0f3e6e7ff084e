/*
 * Drives a boss screen whose drawing follows the clan record. Taps send requests or move the
 * carousel, while the 6-52 and 6-54 replies write the record without touching a control.
 * AniUI_JiaZu_Boss compares the record with the values drawn last, kept in BossTabState, and
 * redraws the sections that differ. The drop preview is a second page: UI_JiaZu_DropBoss cuts the
 * parsed drops into DropState before the list is built, because fillDropRow reads its rows from
 * there.
 */
#include "client/clan/JiaZuBoss.h"

#include <algorithm>
#include <string>
#include <vector>

#include "about_clan_3.pb.h"
#include "client/clan/ClanBossData.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/ClanText.h"
#include "client/clan/JiaZuBFBoss.h"
#include "client/clan/JiaZuInspire.h"
#include "client/clan/JiaZuMain.h"
#include "client/clan/JiaZuSelBoss.h"
#include "client/effects/Particles.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

// "家族Boss01".
constexpr int kStage = 76102, kFire = 76103, kSummon = 76107, kFeed = 76108, kInspire = 76109,
              kInspireArea = 76110, kPrev = 76111, kNext = 76112, kDrop = 76113, kStatus = 76114,
              kInspireText = 76115, kExpText = 76116, kLevelText = 76117, kTopTitle = 76118,
              kTopName = 76119, kTopLevel = 76120, kContribution = 76121, kBar = 76122;
// Paired by index with kClanBossExplanations, so the two lists must keep the same order.
constexpr int kExplanations[] = {76104, 76105, 76106};
// "家族Boss08" and its row "家族Boss09".
constexpr int kDropClose = 76801, kDropList = 76802;
constexpr int kSlots[] = {76901, 76902, 76903};
constexpr int kSlotIcons[] = {76911, 76912, 76913};
constexpr int kSlotNames[] = {76921, 76922, 76923};

constexpr const char* kSummonImage = "res/UIEditor/zerarurezudare/faction/bs_21.png";
constexpr const char* kEnterImage = "res/UIEditor/zerarurezudare/faction/bs_02.png";
constexpr float kExplainWidth = 200, kStatusWidth = 300, kDropNameWidth = 150;
constexpr float kBarLength = 305, kBarHeight = 18;
constexpr int kBarFirstWindow = 239;
constexpr int64_t kContributionNeeded = 100;
// Whole hours are compared and both ends count: 19:00 to 21:59 passes, 22:00 does not.
constexpr int kSummonFirstHour = 19, kSummonLastHour = 21;
constexpr int64_t kDaySeconds = 86400;
constexpr engine::Color3B kEnough{0, 255, 0}, kShort{255, 0, 0};

ScreenSlot& page() {
    static ScreenSlot slot("家族Boss01", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& dropPage() {
    static ScreenSlot slot("家族Boss08", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

struct BossTabState {
    std::vector<int64_t> bosses;
    int position = 1;
    // What the watcher drew last; -1 draws everything.
    int64_t bossid = -1, statuslev = -1, bossexp = -1, level = -1;
    // The texture window the bar draws next, and the one it drew last (0 before the first).
    int barWindow = kBarFirstWindow;
    int drawnWindow = 0;
    int watcher = 0;
};
BossTabState& state() {
    static BossTabState s;
    return s;
}

// Three drops to a row; the last row holds what is left.
using DropRow = std::vector<ClanBossDrop>;
struct DropState {
    std::vector<DropRow> rows;
};
DropState& drops() {
    static DropState s;
    return s;
}

// The level picks the row with the limits and the boss list, so 0 or below is raised to 1 before
// the watcher looks it up. This changes the shared record itself.
void completeRecord() {
    ClanDB& db = Player_JiaZu_Data().stClanDB;
    if (db.dwLevel <= 0) db.dwLevel = 1;
}

// Turns the 1-based position into a monster id. With four bosses, position 4 reads index 3, and
// the clamp would hold a 6 there too. An empty list gives the idle monster.
int64_t carouselBoss() {
    const std::vector<int64_t>& bosses = state().bosses;
    if (bosses.empty()) return kClanBossIdleMonster;
    const int p = std::clamp(state().position, 1, static_cast<int>(bosses.size()));
    return bosses[static_cast<size_t>(p - 1)];
}

// Steps with wrap-around: of four bosses, 1 stepped by -1 becomes 0 and then 4, and 4 stepped by
// +1 becomes 5 and then 1. The stand is redrawn here because the watcher does not compare the
// position.
void moveCarousel(int step) {
    const int n = static_cast<int>(state().bosses.size());
    if (n == 0) return;
    int p = state().position + step;
    if (p < 1) p = n;
    if (p > n) p = 1;
    state().position = p;
    clanBossShowStand(page().find(kStage), carouselBoss());
}

// One button with two jobs. While a boss stands, it asks to enter with 6-60 and closes the main
// window; CallBack_6_61 opens the next screen if the server agrees. Otherwise it opens boss
// selection, within the summoning hours of the server's clock.
void pressSummon() {
    const JiaZuData& r = Player_JiaZu_Data();
    if (r.stClanDB.bossid != 0) {
        send_msg(make_cmd(6, 60), netData::stEnterClanBossIns{});
        CloseUI_JiaZu_Main();
        return;
    }
    const int hour = TimeManager.GetServerTimeDetail().hour;
    if (hour < kSummonFirstHour || hour > kSummonLastHour) {
        pushMsg(kClanBossOutOfHours);
        return;
    }
    PushUI(UI_JiaZu_SelBoss());
}

void feed() {
    // The gains go out as 0; the real figures come back in 6-54 and are added to the record there.
    netData::stClanBossFeed msg;
    msg.set_addexpvalue(0);
    msg.set_clanframegot(0);
    msg.set_clanpointgot(0);
    send_msg(make_cmd(6, 53), msg);
}

void openInspiration() { PushUI(UI_JiaZu_ZhanYiGuWuAdd()); }

// The drop preview shows the summoned boss's drops while one is summoned, else the carousel's.
void openDrops() {
    const int64_t boss = Player_JiaZu_Data().stClanDB.bossid;
    PushUI(UI_JiaZu_DropBoss(boss != 0 ? boss : carouselBoss()));
}

void setShown(int tag, bool shown) {
    if (engine::Node* node = page().find(tag)) node->setVisible(shown);
}

// Switches between the idle and the summoned layout; bossid 0 means that no boss stands.
void drawBoss(int64_t bossid) {
    const bool none = bossid == 0;
    if (auto* summon = page().need<engine::Button>(kSummon)) summon->loadTextureNormal(none ? kSummonImage : kEnterImage);
    setShown(kFeed, none);
    setShown(kPrev, none);
    setShown(kNext, none);
    std::string status;
    if (none) {
        // Both times are cut to whole 86400-second days, so seconds 86399 and 86400 fall on days 0
        // and 1. With no boss standing, a summon dated today reads as killed, any other date as
        // not summoned today.
        const int64_t today = engine::clock().epochSeconds() / kDaySeconds;
        const int64_t summonDay = Player_JiaZu_Data().stClanDB.bosstime / kDaySeconds;
        status = today == summonDay ? "/c本日已击杀" : "/c本日未召唤";
        clanBossShowStand(page().find(kStage), kClanBossIdleMonster);
    } else {
        const ClanBossMonster boss = clanBossMonster(bossid);
        status = "/c" + RichText_Escape(boss.name) + " 等级：" + std::to_string(boss.Level);
        clanBossShowStand(page().find(kStage), bossid);
    }
    clanRich(page().need(kStatus), status, kClanCentred, kStatusWidth);
}

// The limit itself counts as the maximum: with nClanBossBuffLev at 10, level 9 leaves the button
// alone and level 10 hides it.
void drawInspiration(int64_t statuslev, const ClanBossLevelRow& row) {
    std::string text = "/dj当前等级:" + std::to_string(statuslev);
    if (statuslev >= row.nClanBossBuffLev) {
        text += "\n/lvMAX";
        setShown(kInspire, false);
    }
    clanRich(page().need(kInspireText), text, kClanCentred, kStatusWidth);
}

void drawExp(int64_t bossexp, const ClanBossLevelRow& row) {
    clanRich(page().need(kExpText), std::to_string(bossexp) + "/" + std::to_string(row.ExpMax), kClanCentred,
             kStatusWidth);
}

void drawLevel(int64_t level, const ClanBossLevelRow& row) {
    clanRich(page().need(kLevelText), "/dj当前家族等级:" + std::to_string(level), kClanCentred, kStatusWidth);
    clanRich(page().need(kTopTitle), "/dj最高可召唤BOSS", kClanCentred, kStatusWidth);
    // The last entry is taken as the highest boss, so this depends on the list's order. An empty
    // list yields a default monster instead.
    const ClanBossMonster top = row.bosses.empty() ? ClanBossMonster{} : clanBossMonster(row.bosses.back());
    clanRich(page().need(kTopName), "/lv" + RichText_Escape(top.name), kClanCentred, kStatusWidth);
    clanRich(page().need(kTopLevel), "/lvLV" + std::to_string(top.Level), kClanCentred, kStatusWidth);
}

// Shows the filled part as a window onto the texture and slides that window by one at each call,
// which makes the bar flow. The left edge runs from 239 down to 1, jumps to 305 and counts down
// again.
void drawBar(int64_t bossexp, const ClanBossLevelRow& row) {
    auto* bar = page().find<engine::ImageView>(kBar);
    if (!bar) return;
    // Experience 50 of 200 gives 305 * 50 / 200 = 76.25. A limit of 0 gives an empty bar without
    // dividing, and the clamp stops experience above the limit at 305.
    float width = row.ExpMax > 0 ? kBarLength * static_cast<float>(bossexp) / static_cast<float>(row.ExpMax) : 0;
    width = std::clamp(width, 0.0f, kBarLength);
    bar->setTextureRect({static_cast<float>(state().barWindow), 0, width, kBarHeight});
    bar->setContentSize({width, kBarHeight});
    state().drawnWindow = state().barWindow;
    state().barWindow = state().barWindow <= 1 ? static_cast<int>(kBarLength) : state().barWindow - 1;
}

}  // namespace

// The record is completed and the boss list read before InitUI_JiaZu_Boss starts the watcher and
// binds the arrows, which rely on them.
engine::Node* UI_JiaZu_Boss() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the clan boss tab does not open");
    if (!root) return nullptr;
    completeRecord();
    state().bosses = clanBossList();
    state().position = 1;
    InitUI_JiaZu_Boss();
    return root;
}

void InitUI_JiaZu_Boss() {
    if (!page().isOpen()) return;
    for (size_t i = 0; i < std::size(kExplanations); ++i) {
        const SysMsgRow* row = findSysMsgRow(kClanBossExplanations[i]);
        clanRich(page().need(kExplanations[i]), row ? row->CONTENT : std::string(), kClanLeft, kExplainWidth);
    }
    if (engine::Node* under = page().need(kFire)) {
        if (engine::Ref<engine::Node> fire = Create_Particle("火焰燃烧1", nullptr, nullptr, 0.2)) {
            const engine::Size size = under->getContentSize();
            fire->setPosition(size.width / 2, 0);
            under->addChild(fire.get());
        }
    }
    page().onTap(kSummon, pressSummon);
    page().onTap(kFeed, feed);
    page().onTap(kInspire, openInspiration);
    page().onTap(kInspireArea, openInspiration);
    page().onTap(kPrev, [] { moveCarousel(-1); });
    page().onTap(kNext, [] { moveCarousel(+1); });
    page().onTap(kDrop, openDrops);
    // With the horizontal anchor at 0 the left edge stays in place while drawBar changes the
    // width.
    if (auto* bar = page().find<engine::ImageView>(kBar)) ChangeAnchor(bar, 0, bar->getAnchorPoint().y);
    // 界面拓展动画代码
    state().watcher = page().timer([] { return AniUI_JiaZu_Boss(); }, "界面拓展动画代码");
}

// The first call meets the -1 values set at closing, so no separate initial draw is needed.
bool AniUI_JiaZu_Boss() {
    if (!page().isOpen()) {
        CloseUI_JiaZu_Boss();
        return false;
    }
    const JiaZuData& r = Player_JiaZu_Data();
    const ClanDB& db = r.stClanDB;
    BossTabState& s = state();
    const ClanBossLevelRow row = clanBossLevelRow(db.dwLevel);
    if (db.bossid != s.bossid) {
        s.bossid = db.bossid;
        drawBoss(db.bossid);
    }
    if (db.statuslev != s.statuslev) {
        s.statuslev = db.statuslev;
        drawInspiration(db.statuslev, row);
    }
    if (db.bossexp != s.bossexp) {
        s.bossexp = db.bossexp;
        drawExp(db.bossexp, row);
    }
    if (db.dwLevel != s.level) {
        s.level = db.dwLevel;
        // The experience text also shows the level row's limit, so a new level redraws it even
        // when the experience is unchanged.
        drawExp(db.bossexp, row);
        drawLevel(db.dwLevel, row);
    }
    if (engine::Node* label = page().find(kContribution)) {
        label->setColor(r.stClanMember.stMemberDB.CurrentContribution >= kContributionNeeded ? kEnough : kShort);
    }
    drawBar(db.bossexp, row);
    return true;
}

void UpdateUI_JiaZu_Boss() {}

// Does not return early for a closed page, because the watcher calls it in that state. The -1
// values matter for the next opening: a kept value equal to the record would leave the newly
// opened labels undrawn.
void CloseUI_JiaZu_Boss() {
    BossTabState& s = state();
    s.position = 1;
    s.bossid = s.statuslev = s.bossexp = s.level = -1;
    s.barWindow = kBarFirstWindow;
    s.drawnWindow = 0;
    page().deleteTimer(s.watcher);
    s.watcher = 0;
    page().close();
}

void SetVisibleUI_JiaZu_Boss(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_Boss() { return page().visible(); }
int jiaZuBossCarousel() { return state().position; }
int jiaZuBossBarWindow() { return state().drawnWindow; }
engine::Node* getJiaZuBossNode() { return page().root(); }

namespace {

// Fills one row from DropState; entry counts from 1 and a number outside the rows is ignored.
// Visibility is set both ways and old icons are removed, so a widget filled again keeps nothing
// from an earlier row.
void fillDropRow(engine::Widget* row, int entry) {
    if (entry < 1 || entry > static_cast<int>(drops().rows.size())) return;
    const DropRow& items = drops().rows[static_cast<size_t>(entry - 1)];
    for (size_t i = 0; i < std::size(kSlots); ++i) {
        engine::Node* slot = FindWidByTagEx(row, kSlots[i]);
        if (!slot) continue;
        if (i >= items.size()) {
            slot->setVisible(false);
            continue;
        }
        slot->setVisible(true);
        const ClanBossDrop& drop = items[i];
        if (engine::Node* holder = FindWidByTagEx(row, kSlotIcons[i])) {
            holder->removeAllChildren();
            if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(drop.templateId)) {
                holder->addChild(icon.get());
            }
        }
        const Item_Base_Data* base = findItemBase(drop.templateId);
        // An unknown item takes quality 0 and an empty name but still shows its count. A quality
        // without a colour uses the first entry.
        const std::string_view colour =
            g_rich_quality_color[base ? base->nQuality : 0].value_or(g_rich_quality_color.entries[0]);
        const std::string name = base ? RichText_Escape(base->szName) : std::string();
        clanRich(FindWidByTagEx(row, kSlotNames[i]),
                 "</F0,20," + std::string(colour) + ",noneF/>" + name + "×" + std::to_string(drop.count),
                 kClanCentred, kDropNameWidth);
    }
}

ListItemModule& dropModule() {
    static ListItemModule module("家族Boss09", fillDropRow);
    return module;
}

engine::Widget* dropList() { return dropPage().find<engine::Widget>(kDropList); }

}  // namespace

// The open check comes before the rows are cleared, so a second call cannot change them under a
// list on show.
engine::Node* UI_JiaZu_DropBoss(int64_t monsterId) {
    if (dropPage().isOpen()) return nullptr;
    engine::Node* root = dropPage().open("the boss drops do not open");
    if (!root) return nullptr;
    const std::vector<ClanBossDrop> all = parseClanBossDrops(clanBossItem(monsterId).prizeitem);
    drops().rows.clear();
    // Seven drops give the ranges [0,3), [3,6) and [6,7); std::min stops the last one at the end
    // of the list.
    for (size_t i = 0; i < all.size(); i += 3) {
        drops().rows.emplace_back(all.begin() + static_cast<std::ptrdiff_t>(i),
                                  all.begin() + static_cast<std::ptrdiff_t>(std::min(i + 3, all.size())));
    }
    dropPage().onTap(kDropClose, CloseUI_JiaZu_DropBoss);
    InitUI_JiaZu_DropBoss();
    return root;
}

void InitUI_JiaZu_DropBoss() {
    engine::Widget* list = dropList();
    if (!list) return;
    MMR_ListView_Plus(list, ListView_JiaZu_DropItemsBoss, 1, ListData(drops().rows), 1, 1, 30);
}

void UpdateUI_JiaZu_DropBoss() {}

void CloseUI_JiaZu_DropBoss() {
    if (!dropPage().isOpen()) return;
    // The list is found through the page, so it is cleared before the page closes.
    if (engine::Widget* list = dropList()) Cls_MMR_ListView(list);
    dropPage().close();
}

void SetVisibleUI_JiaZu_DropBoss(bool shown) { dropPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_DropBoss() { return dropPage().visible(); }
engine::Node* getJiaZuDropBossNode() { return dropPage().root(); }

ListView_ItemFUNs ListView_JiaZu_DropItemsBoss() { return dropModule().functions(); }
engine::Widget* UI_JiaZu_DropItemsBoss(int index, bool circular) { return dropModule().create(index, circular); }
void CloseUI_JiaZu_DropItemsBoss() { dropModule().close(); }
void SetDataUI_JiaZu_DropItemsBoss(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                   std::optional<float> spacing) {
    dropModule().setData(data, mode, perRow, spacing);
}
bool UpdateUI_JiaZu_DropItemsBoss(int index) { return dropModule().update(index); }

// A refusal shows its message and leaves the record alone. Otherwise four fields are replaced and
// the watcher picks them up, if the tab is open.
void CallBack_6_52(const netData::stClanBossRet& msg) {
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kClanBossBase, msg.thecode()));
        return;
    }
    ClanDB& db = Player_JiaZu_Data().stClanDB;
    db.bossid = msg.bossinfo().monsterid();
    db.bossexp = msg.bossinfo().exp();
    db.statuslev = msg.statuslev();
    db.bosstime = msg.nlastcalltime();
}

void CallBack_6_54(const netData::stClanBossFeedRet& msg) {
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kClanBossFeedBase, msg.thecode()));
        return;
    }
    JiaZuData& r = Player_JiaZu_Data();
    // Gains are added, so 20 points turn 300 into 320, whereas bossexpfinal is a total and
    // replaces the old value.
    r.stClanMember.stMemberDB.CurrentPrestige += msg.clanframegot();
    r.dwNowExp64 += msg.clanpointgot();
    r.stClanDB.bossexp = msg.bossexpfinal();
    clanPushFilled(kClanBossFed, {std::to_string(msg.clanpointgot()), std::to_string(msg.clanframegot())});
}

void CallBack_6_61(const netData::stClanBossInstanceRet& msg) {
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kClanBossEntryBase, msg.thecode()));
        return;
    }
    PushUI(UI_JiaZu_BFBoss());
}

void loadJiaZuBossModule() {
    registerHandler("CallBack_6_52", CallBack_6_52);
    registerHandler("CallBack_6_54", CallBack_6_54);
    registerHandler("CallBack_6_61", CallBack_6_61);
}

// Puts both states back to their defaults without touching the page slots.
void resetJiaZuBoss() {
    state() = {};
    drops() = {};
}

}  // namespace client
