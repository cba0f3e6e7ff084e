/*
 * Runs the talisman lottery screen: three tabs, four draw buttons, two countdowns to the next free
 * draw and twinkling stars. Opening it checks the function lock, wires the taps, places the tabs
 * and then refreshes; a refresh redraws the tickets, brings in the current tab's panel and
 * restarts both countdowns from FaBao_Info. A tap on a draw button has to pass a cost check and a
 * bag check before its type is sent to the server. The current tab, the timer ids and the tabs'
 * shared x live in one DrawScreen, which is reset at each opening and closing.
 */
#include "client/lottery/FaBaoDraw.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

#include "about_activities.pb.h"
#include "client/duels/DuelCalls.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimerSeconds.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/FaBaoExchange.h"
#include "client/lottery/FaBaoLooks.h"
#include "client/lottery/FaBaoLottery.h"
#include "client/lottery/FaBaoMelting.h"
#include "client/treasure/TreasureRefresh.h"
#include "client/world/Actors.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/action/Action.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "lottery";
constexpr int kTabs = 3;
// Tabs count from 1. The third, the exchange, has no constant: showTabPanel reaches it as the
// remaining case.
constexpr int kLotteryTab = 1, kMeltingTab = 2;
// The current tab's image sits this far left of the images' shared x; a tab coming forward
// first moves further left.
constexpr float kTabForward = 19, kTabSwing = 45;
constexpr float kTabMove = 0.1f;
// The tab images' places against the panel frame's z-order.
constexpr int kTabAboveFrame = 3, kTabBelowFrame = 0;
constexpr int kPanelZ = 2;
constexpr const char* kLightBlue = "51-190-249-255";

// The stars: their scale bases and tick intervals, seven on each draw panel.
constexpr std::array<double, 14> kStarBase = {0.4, 0.1, 0.2, 0.5, 0.1, 0.2, 0, 0.3, 0.1, 0.2, 0.7, 0.4, 0.5, 0};
constexpr std::array<double, 14> kStarInterval = {0.05, 0.08, 0.06, 0.07, 0.03, 0.06, 0.05,
                                                  0.06, 0.03, 0.07, 0.06, 0.08, 0.05, 0.06};
// Where each panel's seven stars stand, as fractions of the panel.
constexpr std::array<std::array<float, 2>, 7> kStarPlace = {
    {{0.12f, 0.86f}, {0.30f, 0.70f}, {0.82f, 0.90f}, {0.90f, 0.62f}, {0.18f, 0.52f}, {0.70f, 0.78f}, {0.50f, 0.94f}}};

ScreenSlot& page() {
    static ScreenSlot slot("法宝抽奖01", {.logTag = kTag,
                                          .namedLookups = true,
                                          .missing = SlotMissingLine::isMissing("talisman lottery widget"),
                                          .tap = {.enableTouch = true}});
    return slot;
}

struct DrawScreen {
    int tab = kLotteryTab;
    // In both timer fields 0 stands for no running countdown.
    int bronzeTimer = 0;
    int goldTimer = 0;
    // The x the tab images share, read from the layout at init.
    float tabX = 0;
};
DrawScreen& screen() {
    static DrawScreen s;
    return s;
}

int64_t nowSeconds() { return engine::clock().epochSeconds(); }

int64_t tickets() { return Item_GetItemNumByModelID(FaBao_Info.toolitem); }

void write(int tag, const std::string& text) {
    if (engine::Node* widget = page().need(tag)) MMR_EditRichText_Plus(widget, text, "居中");
}

void show(int tag, bool shown) {
    if (engine::Node* widget = page().need(tag)) widget->setVisible(shown);
}

// Takes three numbers for either format: with a two-field format such as "%02lld:%02lld" the third
// is passed but ignored, as printf allows. A result too long for the buffer is cut, not overrun.
std::string clockText(const char* format, int64_t a, int64_t b, int64_t c = 0) {
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<long long>(a), static_cast<long long>(b),
                  static_cast<long long>(c));
    return text;
}

void drawRedDot(int buttonTag, bool on) {
    engine::Node* button = page().need(buttonTag);
    if (!button) return;
    // The old dot goes first in both cases, so repeated refreshes never stack dots and switching
    // off needs nothing more.
    button->removeChildByTag(kFBRedDotTag);
    if (!on) return;
    engine::Ref<engine::ImageView> dot = engine::ImageView::create(kRedDotImage);
    if (!dot) return;
    const engine::Size size = button->getContentSize();
    // Puts the dot's own top right corner on the button's top right corner.
    dot->setAnchorPoint({1, 1});
    dot->setPosition(size.width, size.height);
    button->addChild(dot.get(), 1, kFBRedDotTag);
}

void drawRedDots() {
    drawRedDot(kFBBronzeOne, g_isFreeLottery("Bronze"));
    drawRedDot(kFBGoldOne, g_isFreeLottery("Gold"));
}

// One kind's countdown display: which widgets, how its running text reads.
struct Countdown {
    bool bronze;
    int cost, free, text;
    // The id lives in the screen state and is returned by reference, which is how the constant
    // Countdown objects below can still start and clear their timers.
    int& timer() const { return bronze ? screen().bronzeTimer : screen().goldTimer; }
};
constexpr Countdown kBronzeCountdown{true, kFBBronzeOneCost, kFBBronzeOneFree, kFBBronzeTime};
constexpr Countdown kGoldCountdown{false, kFBGoldOneCost, kFBGoldOneFree, kFBGoldTime};

// The closing bracket has no partner here: both callers write the opening one before it, as in
// "本次免费(2/5)".
std::string todayCount() { return std::to_string(FaBao_Info.todayfreetime) + "/5)"; }

void drawFree(const Countdown& c) {
    show(c.cost, false);
    show(c.free, true);
    write(c.text, faBaoRun(g_rich_color.Green, c.bronze ? "本次免费(" + todayCount() : "本次免费"));
    // The dots depend on g_isFreeLottery, whose answer can change just when a countdown ends, so
    // they are redrawn here as well as in a full refresh.
    drawRedDots();
}

void drawCounting(const Countdown& c, int64_t left) {
    // Splits the seconds for both kinds: 3725 left gives h 1, m 2, s 5, which gold shows as
    // 01:02:05. Bronze shows minutes and seconds only, so 500 left reads 08:20.
    const int64_t h = left / 3600, m = left / 60 % 60, s = left % 60;
    show(c.cost, true);
    show(c.free, false);
    if (c.bronze) {
        write(c.text, faBaoRun(g_rich_color.BightOrange, clockText("%02lld:%02lld", m, s)) +
                          faBaoRun(g_rich_color.PaleGold, "后免费(" + todayCount()));
    } else {
        write(c.text, faBaoRun(g_rich_color.BightOrange, clockText("%02lld:%02lld:%02lld", h, m, s)) +
                          faBaoRun(g_rich_color.PaleGold, "后免费"));
    }
}

void startCountdown(const Countdown& c) {
    // Each refresh comes through here, so the previous timer has to go first; otherwise two timers
    // would write to the same text.
    page().deleteTimer(c.timer());
    c.timer() = 0;
    const FaBaoInfo& f = FaBao_Info;
    // Only bronze has a daily limit. With no free draws left today there is nothing to count down
    // to, so no timer starts.
    if (c.bronze && f.todayfreetime == 0) {
        show(c.cost, true);
        show(c.free, false);
        write(c.text, faBaoRun(g_rich_color.Red, "今日免费次数已用完"));
        return;
    }
    const int64_t cooldown = c.bronze ? f.freecdtime : f.freecdybtime;
    const int64_t last = c.bronze ? f.lastfreetime : f.lastfreeybtime;
    // With a cooldown of 600 and the last free draw 100 seconds ago, 500 are left. Once the
    // cooldown has passed the difference is zero or negative, and the clamp turns both into a free
    // draw.
    const int64_t left = std::max<int64_t>(0, cooldown - (nowSeconds() - last));
    if (left == 0) {
        drawFree(c);
        return;
    }
    drawCounting(c, left);
    // Counted from the seconds the timer hands over, so a cooldown of hours keeps time with
    // the server's instead of losing a second a minute.
    auto remaining = std::make_shared<int64_t>(left);
    // The remaining time and the carried fraction are shared pointers because the callback
    // captures by value and has to keep both from one tick to the next.
    auto carry = std::make_shared<double>(0);
    c.timer() = page().timer(
        [c, remaining, carry](double seconds) {
            // Returning false ends the timer.
            if (!page().isOpen()) return false;
            *remaining -= takeWholeSeconds(*carry, seconds);
            if (*remaining > 0) {
                drawCounting(c, *remaining);
                return true;
            }
            // The id is cleared before the timer ends itself, so the next startCountdown does not
            // try to delete a timer that is already gone.
            c.timer() = 0;
            drawFree(c);
            return false;
        },
        1.0, std::nullopt, "法宝抽奖倒计时");
}

void drawGuarantee() {
    write(kFBGuarantee, faBaoRun(g_rich_color.PaleGold, "再抽") +
                            faBaoRun(g_rich_color.Green, std::to_string(faBaoPityLeft())) +
                            faBaoRun(g_rich_color.PaleGold, "次必出") + faBaoRun(g_rich_color.Purple, "紫色") +
                            faBaoRun(g_rich_color.PaleGold, "法宝"));
}

void drawTickets() {
    // Each button colours the count by its own need: 7 tickets read "7/1" all in orange on the
    // single draw, but "7/10" with a red 7 on the ten draw.
    const int64_t held = tickets();
    const std::string n = std::to_string(held);
    write(kFBBronzeOneTickets, faBaoRun(held < 1 ? g_rich_color.Red : g_rich_color.Orange, n, 23) +
                                   faBaoRun(g_rich_color.Orange, "/1", 22));
    write(kFBBronzeTenTickets, faBaoRun(held < 10 ? g_rich_color.Red : g_rich_color.Orange, n, 23) +
                                   faBaoRun(g_rich_color.Orange, "/10", 22));
}

// Runs from the init only, so the two gold prices are those FaBao_Info held when the screen
// opened.
void drawFixedTexts() {
    write(kFBBronzeTenNote, faBaoRun(g_rich_color.PaleGold, "十连抽必出") + faBaoRun(kLightBlue, "蓝色") +
                                faBaoRun(g_rich_color.PaleGold, "法宝"));
    write(kFBGoldTenNote, faBaoRun(g_rich_color.PaleGold, "十连抽必出") + faBaoRun(g_rich_color.Purple, "紫色") +
                              faBaoRun(g_rich_color.PaleGold, "法宝"));
    write(kFBGoldOnePrice, faBaoRun(g_rich_color.Orange, std::to_string(FaBao_Info.oneyb), 23));
    write(kFBGoldTenPrice, faBaoRun(g_rich_color.Orange, std::to_string(FaBao_Info.tenyb), 23));
}

// Expects a tab from 1 to 3 and does not check it; the array itself starts at 0.
engine::Node* tabImage(int tab) { return page().need(kFBTabImage[tab - 1]); }

// The tabs at rest: the current one's image forward and its button hidden.
void placeTabs() {
    for (int t = 1; t <= kTabs; ++t) {
        const bool current = t == screen().tab;
        if (engine::Node* image = tabImage(t)) {
            // A slide still running would go on moving the image after it was placed.
            engine::stopAllActions(image);
            image->setLocalZOrder(current ? kTabAboveFrame : kTabBelowFrame);
            image->setPosition(screen().tabX - (current ? kTabForward : 0), image->getPosition().y);
        }
        show(kFBTabButton[t - 1], !current);
    }
}

void moveTabs(int from, int to) {
    for (int t = 1; t <= kTabs; ++t) show(kFBTabButton[t - 1], t != to);
    const float x = screen().tabX;
    if (engine::Node* a = tabImage(from)) {
        // Stopping the actions also drops a pending raise, so an image left in mid-swing stays
        // below the frame. The targets are absolute places built from tabX, so an interrupted
        // slide leaves no drift.
        engine::stopAllActions(a);
        a->setLocalZOrder(kTabBelowFrame);
        engine::runAction(a, engine::MoveTo(kTabMove, {x, a->getPosition().y}));
    }
    if (engine::Node* b = tabImage(to)) {
        engine::stopAllActions(b);
        const float y = b->getPosition().y;
        engine::NodeHandle held(b);
        // With tabX at 100 the image slides left to 55, is raised above the frame at that far
        // point, and comes back to rest at 81, the place placeTabs gives the current tab. The
        // handle lets the callback skip the raise if the node is gone by then.
        engine::runAction(b, engine::Sequence({engine::MoveTo(kTabMove, {x - kTabSwing, y}), engine::CallFunc([held] {
                                                   if (engine::Node* n = held.get()) n->setLocalZOrder(kTabAboveFrame);
                                               }),
                                               engine::MoveTo(kTabMove, {x - kTabForward, y})}));
    }
}

void switchTab(int to) {
    const int from = screen().tab;
    if (from == to) return;
    // The new tab has to be stored before the refresh, which picks the panel to show from it.
    screen().tab = to;
    moveTabs(from, to);
    UpdateUI_FaBao_Lottery();
}

// An opened panel stands where the lottery panel stands, in its parent.
void placePanel(engine::Node* panel) {
    engine::Node* lottery = page().need(kFBLotteryPanel);
    // A null panel is ignored, so the caller can pass on whatever the panel's own function
    // returned.
    if (!panel || !lottery || !lottery->getParent()) return;
    panel->setPosition(lottery->getPosition());
    // The panel becomes a sibling of the lottery panel, not its child, because showTabPanel has
    // just hidden the lottery panel and a child would be hidden with it.
    lottery->getParent()->addChild(panel, kPanelZ);
}

void showTabPanel() {
    const int tab = screen().tab;
    show(kFBLotteryPanel, tab == kLotteryTab);
    if (tab == kLotteryTab) {
        CloseUI_FaBao_Melting();
        CloseUI_FaBao_Exchange();
    } else if (tab == kMeltingTab) {
        CloseUI_FaBao_Exchange();
        placePanel(UI_FaBao_Melting());
    } else {
        CloseUI_FaBao_Melting();
        placePanel(UI_FaBao_Exchange());
    }
}

void startStars() {
    // The first seven stars go on the bronze panel and the rest on the gold one, both using the
    // same seven places: star 8 is gold's second, at 0.30 and 0.70 of the panel, with base 0.1 and
    // a tick of 0.03 s. Nothing removes earlier stars, so this should run once per opening.
    for (size_t i = 0; i < kStarBase.size(); ++i) {
        engine::Node* panel = page().need(i < 7 ? kFBBronzePanel : kFBGoldPanel);
        if (!panel) continue;
        engine::Ref<engine::ImageView> star = engine::ImageView::create(kFBStarImage);
        if (!star) continue;
        const engine::Size size = panel->getContentSize();
        const auto& place = kStarPlace[i % 7];
        star->setAnchorPoint({0.5f, 0.5f});
        star->setPosition(size.width * place[0], size.height * place[1]);
        star->setScale(static_cast<float>(kStarBase[i]));
        panel->addChild(star.get(), 3);
        engine::NodeHandle held(star.get());
        auto phase = std::make_shared<double>(0);
        const double base = kStarBase[i];
        page().timer(
            [held, phase, base] {
                engine::Node* node = held.get();
                if (!node) return false;
                *phase += 0.1;
                // The absolute sine keeps the scale between base and base + 1, so a base of 0.1
                // swings from 0.1 to 1.1. One swing takes about 31 ticks, the steps of 0.1 needed
                // to reach pi.
                node->setScale(static_cast<float>(base + std::fabs(std::sin(*phase))));
                return true;
            },
            kStarInterval[i], std::nullopt, "缩放星星");
    }
    turnHaloForever(page(), page().need(kFBHaloBronze));
    turnHaloForever(page(), page().need(kFBHaloGold));
}

void drawTap(int thetype) {
    // Types 0 and 1 are bronze, 2 and 3 gold; even types draw once, odd ones ten times. Type 3 is
    // thus ten gold draws.
    const bool bronze = thetype < 2;
    const int count = thetype % 2 == 0 ? 1 : 10;
    // Both checks return true when the draw may go ahead, the opposite of what their names
    // suggest, and each tells the player itself when it refuses.
    if (!g_ybIsLack(bronze ? "Bronze" : "Gold", count)) return;
    if (!g_bagIsFull(count == 1 ? "one" : "ten")) return;
    g_sendLotteryMsg(thetype);
}

}  // namespace

engine::Node* UI_FaBao_Lottery(std::optional<int> tab) {
    engine::logDebug(kTag, "UI_FaBao_Lottery");
    if (page().isOpen()) return nullptr;
    if (const FunctionLock lock = worldMsgHudHooks().functionLock(kFaBaoLotteryFunction); !lock.Learned) {
        pushMsg(lock.msg);
        return nullptr;
    }
    engine::Layout* root = page().open("the talisman lottery does not open");
    if (!root) return nullptr;
    page().onTap(kFBClose, CloseUI_FaBao_Lottery);
    page().onTap(kFBBronzeOne, [] { drawTap(0); });
    page().onTap(kFBBronzeTen, [] { drawTap(1); });
    page().onTap(kFBGoldOne, [] { drawTap(2); });
    page().onTap(kFBGoldTen, [] { drawTap(3); });
    for (int t = 1; t <= kTabs; ++t) page().onTap(kFBTabButton[t - 1], [t] { switchTab(t); });
    const int chosen = tab.value_or(kLotteryTab);
    // Clears the timer ids and tab of the previous opening before the init and the refresh use
    // them.
    screen() = DrawScreen{};
    // A tab outside 1 to 3 falls back to the lottery tab, since the tab is later used as an array
    // index.
    screen().tab = chosen >= 1 && chosen <= kTabs ? chosen : kLotteryTab;
    InitUI_FaBao_Lottery();
    UpdateUI_FaBao_Lottery();
    return root;
}

void InitUI_FaBao_Lottery() {
    if (!page().isOpen()) return;
    // Has to be read before placeTabs shifts the current image: with the first tab current and a
    // layout x of 100, a read afterwards would take 81 as the shared x.
    if (engine::Node* first = tabImage(1)) screen().tabX = first->getPosition().x;
    placeTabs();
    drawFixedTexts();
    startStars();
}

void UpdateUI_FaBao_Lottery(std::optional<int> fromTab) {
    if (!page().isOpen()) return;
    // Coming from another tab, the screen takes that tab as its start and slides to the melting
    // tab; switchTab then calls this function again without a tab for the actual redraw. A fromTab
    // of 2 goes straight on to the plain refresh. The value must be 1 to 3, as moveTabs looks up
    // an image by it.
    if (fromTab && *fromTab != kMeltingTab) {
        screen().tab = *fromTab;
        switchTab(kMeltingTab);
        return;
    }
    drawTickets();
    showTabPanel();
    startCountdown(kBronzeCountdown);
    startCountdown(kGoldCountdown);
    drawGuarantee();
    drawRedDots();
}

void CloseUI_FaBao_Lottery() {
    if (!page().isOpen()) return;
    UpdateUI_DeployMain();
    // The two panels belong to their own modules, so they are closed through those before the page
    // they were added to goes away.
    CloseUI_FaBao_Melting();
    CloseUI_FaBao_Exchange();
    page().close();
    screen() = DrawScreen{};
}

void SetVisibleUI_FaBao_Lottery(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_FaBao_Lottery() { return page().visible(); }
int faBaoLotteryTab() { return screen().tab; }

bool g_ybIsLack(const std::string& kind, int count) {
    if (kind == "Bronze") {
        // A free draw skips the ticket check, but only for a single draw; ten draws always need
        // ten tickets.
        if (count == 1 && g_isFreeLottery("Bronze")) return true;
        if (tickets() >= (count == 1 ? 1 : 10)) return true;
        pushMsg(kFBNoTicketMsg);
        g_resourceEnterJumper(g_BagInfoType.BattleFaBao, CloseUI_FaBao_Lottery);
        return false;
    }
    if (kind == "Gold") {
        if (count == 1 && g_isFreeLottery("Gold")) return true;
        const Actor_Data* me = Player_GetPlayers();
        const int64_t cost = count == 1 ? FaBao_Info.oneyb : FaBao_Info.tenyb;
        // Without player data the draw counts as unaffordable and the player gets the same
        // purchase tip.
        if (me && me->yb >= cost) return true;
        PushUI(UI_DaoHu_BuyTips_NoYb());
        return false;
    }
    engine::logWarn(kTag, "no talisman draw of kind ", kind);
    return false;
}

int64_t faBaoFreeCells() {
    return int64_t{PackageInfo.getPackageTotalNum(g_PackageType.Bag)} - PackageInfo.roleBagGridNum();
}

bool g_bagIsFull(const std::string& size) {
    // Any size but "ten" needs one cell: 8 free cells pass "one" and refuse "ten".
    if (faBaoFreeCells() >= (size == "ten" ? 10 : 1)) return true;
    pushMsg(kFBBagFullMsg);
    return false;
}

void g_sendLotteryMsg(int thetype) {
    // The type is stored before the message goes out, so it is already in place when the answer is
    // handled.
    FaBao_Info._type = thetype;
    netData::stFBQueryDo m;
    m.set_thetype(thetype);
    send_msg(make_cmd(28, 49), &m);
}

engine::Node* faBaoLotteryRoot() { return page().root(); }

}  // namespace client
