/*
 * Builds the ranking duel's help, bout log and rank reward popups. The help and log openers first
 * put their data in g_state and then give a list a row module whose fill function reads that data
 * by an entry number counted from 1, so the data must be set before the list is built. The help
 * opener also measures its two texts off screen to decide whether the list may scroll. The log is
 * read from local storage afresh at each opening.
 */
#include "client/duels/DuelHelp.h"

#include <algorithm>
#include <ctime>

#include "client/duels/DaoHuInfo.h"
#include "client/duels/DuelText.h"
#include "client/duels/RankingDuel.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/Storage.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "duels";
constexpr float kHelpWidth = 502, kLogWidth = 401;
constexpr const char* kLight = "246-208-162-255";
constexpr const char* kGreen = "22-210-53-255";
constexpr const char* kWhite = "255-255-255-255";
constexpr const char* kRed = "255-0-0-255";
constexpr int kDimTag = 99999;

// Puts one font tag in front of the text. Callers join the results, so each change of colour needs
// its own call.
std::string help(const char* colour, const std::string& text) {
    return "</F01,22," + std::string(colour) + ",noneF/>" + text;
}

struct State {
    // Exactly two entries: the help opener and the row filler index 0 and 1 directly, so the list
    // must not shrink.
    std::vector<DaoHuInfoItem> items = {{1, 0, 0, 0}, {2, 0, 0, 0}};
    std::string topRewards;
    std::vector<DuelLogEntry> log;
    // The frame is a child of a list row and can go away with it, so it is kept as a handle and
    // tested before use.
    engine::NodeHandle selection;
};
State g_state;

ScreenSlot& helpPage() {
    static ScreenSlot slot("道湖争锋03",
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("help widget")});
    return slot;
}
ScreenSlot& logPage() {
    static ScreenSlot slot("道湖争锋16",
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("log widget")});
    return slot;
}
ScreenSlot& rankPage() {
    static ScreenSlot slot("道湖争锋12",
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("rank widget")});
    return slot;
}

void fillHelpRow(engine::Widget* row, int entry) {
    if (entry < 1 || entry > 2) return;
    const DaoHuInfoItem& item = g_state.items[entry - 1];
    // The rules are built again from the stored rank at each fill, while the rewards come from the
    // text prepared when the popup opened.
    const std::string text = item.index == 1 ? duelHelpRules(item.myrank) : g_state.topRewards;
    MMR_EditRichText_Plus(FindWidByTagEx(row, kHelpText), text, {}, std::nullopt, std::nullopt,
                          kHelpWidth);
}

ListItemModule& helpRows() {
    static ListItemModule module("道湖争锋04", fillHelpRow);
    return module;
}

void fillLogRow(engine::Widget* row, int entry) {
    // The log is emptied on closing, so a fill that comes after that finds size 0 and stops here.
    if (entry < 1 || entry > static_cast<int>(g_state.log.size())) return;
    const DuelLogEntry& e = g_state.log[entry - 1];
    if (auto* time = dynamic_cast<engine::Text*>(FindWidByTagEx(row, kLogTime)))
        time->setString(e.shownTime);
    MMR_EditRichText_Plus(FindWidByTagEx(row, kLogLine), duelLogLine(e), {}, std::nullopt,
                          std::nullopt, kLogWidth);
}

ListItemModule& logRows() {
    static ListItemModule module("道湖争锋17", fillLogRow);
    return module;
}

// Keeps one selection frame for the whole list: the old one is removed from whichever row holds
// it, then a new one is centred on the tapped row at z-order 10.
void selectRankRow(engine::Widget* row) {
    if (engine::Node* old = g_state.selection.get()) old->removeFromParent();
    engine::Ref<engine::ImageView> frame = engine::ImageView::create(kRankSelection);
    const engine::Size size = row->getContentSize();
    frame->setPosition({size.width / 2, size.height / 2});
    row->addChild(frame.get(), 10);
    g_state.selection = engine::NodeHandle(frame.get());
}

void fillRankRow(engine::Widget* row, int entry) {
    auto* label = dynamic_cast<engine::Text*>(FindWidByTagEx(row, kRankLabel));
    engine::Node* badge = FindWidByTagEx(row, kRankBadge);
    // Ranks 1 to 3 write their number into the row's own label. From 4 on, the label is hidden and
    // a new white number is centred on the badge.
    if (entry <= 3) {
        if (label) label->setString(std::to_string(entry));
    } else {
        if (label) label->setVisible(false);
        if (badge) {
            engine::Ref<engine::Text> number =
                engine::Text::create(std::to_string(entry), "Arial", 24);
            number->setColor(g_color.White);
            number->setAnchorPoint({0.5f, 0.5f});
            number->setPosition(
                {badge->getContentSize().width / 2, badge->getContentSize().height / 2});
            badge->addChild(number.get());
        }
    }
    // The tap holds a handle instead of the row pointer, so a tap that outlives the row finds null
    // and does nothing.
    engine::NodeHandle handle(row);
    auto select = [handle] {
        if (auto* r = dynamic_cast<engine::Widget*>(handle.get())) selectRankRow(r);
    };
    if (auto* a = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kRankTouchA)))
        ScreenSlot::bindTap(a, select, {.enableTouch = true, .sound = playButtonSound});
    // The second touch area selects the row just as the first does, but without the button sound.
    if (auto* b = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kRankTouchB)))
        ScreenSlot::bindTap(b, select, {.enableTouch = true});
}

ListItemModule& rankRows() {
    static ListItemModule module("道湖争锋11", fillRankRow);
    return module;
}

// Accepts 1 to 18 digits and nothing else, no sign and no space. Any 18-digit number fits a signed
// 64-bit integer, so std::stoll cannot throw on text that passed this test.
bool isDecimal(const std::string& text) {
    return !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Lays the text out on a temporary node, at the same width as the real rows, just to learn its
// height. The node goes away on return; a text that could not be laid out counts as 0.
float laidHeight(const std::string& text) {
    engine::Ref<engine::Text> probe = engine::Text::create("", "Arial", 1);
    probe->setContentSize({kHelpWidth, 10});
    const auto laid =
        MMR_EditRichText_Plus(probe.get(), text, {}, std::nullopt, std::nullopt, kHelpWidth);
    return laid ? laid->height : 0;
}

}  // namespace

const std::vector<DaoHuInfoItem>& T_InfoItem() { return g_state.items; }

// Looks the points up from the rank passed in, so the text depends on no stored state and can be
// measured before any row exists.
std::string duelHelpRules(int64_t rank) {
    const int64_t points = FindPlayerJiFen(rank);
    return help(kLight, "你当前道湖争锋排名为") + help(kGreen, std::to_string(rank)) +
           help(kLight, "名,每隔10分钟可领取") + help(kGreen, std::to_string(points) + "积分") +
           help(kLight, "奖励。\n积分奖励离线也可获得。\n") + help(kWhite, "战斗规则:\n") +
           help(kLight,
                "1.道湖争锋战斗自动进行,玩家不能手动释放技能。\n"
                "2.挑战开始后，系统会根据属性对您的作战能力进行评估(有一定随机性),"
                "作战能力高者获胜\n") +
           help(kWhite, "排名奖励规则:\n") +
           help(kRed, "1000名以外无积分奖励,积分每10分钟自动获得");
}

// Row i of the table is read as rank i. A missing table or row shows 0 points, so the text has
// three lines in every case.
std::string duelHelpTopRewards() {
    const DataTable* bands = findDataTable("mydb_daohuzhenfeng_tbl");
    std::string text;
    for (int i = 1; i <= 3; ++i) {
        const DataRow* row = bands ? bands->row(i) : nullptr;
        text += help(kLight, "第" + std::to_string(i) + "名: ") +
                help(kGreen, std::to_string(row ? row->integer("point") : 0) + "积分\n");
    }
    return text;
}

engine::Node* UI_DaoHu_Info(int64_t rank) {
    if (helpPage().isOpen()) return nullptr;
    engine::Layout* root = helpPage().open("the duel help does not open");
    if (!root) return nullptr;
    // Both entries get the rank before the list is built, since filling the first row turns it
    // into the rules text.
    for (DaoHuInfoItem& item : g_state.items) item.myrank = rank;
    g_state.topRewards = duelHelpTopRewards();
    helpPage().onTap(kHelpClose, CloseUI_DaoHu_Info,
                     {.enableTouch = true, .sound = playButtonSound});
    auto* list = helpPage().find<engine::Widget>(kHelpList);
    if (list)
        MMR_ListView_Plus(
            list, [] { return helpRows().functions(); }, 1, ListData(g_state.items), 0, 1, 0.0f);
    const float h1 = laidHeight(duelHelpRules(rank));
    const float h2 = laidHeight(g_state.topRewards);
    g_state.items[0].height = 0;
    g_state.items[1].height = 0;
    // Heights of 150 and 200 add up to 350, which fits in 355, and touches are switched off; 150
    // and 210 make 360, and the list is left scrollable.
    if (h1 + h2 <= kHelpFitHeight) {
        // The switch is empty until a module has defined it, and calling an empty std::function
        // throws, hence the test.
        if (CloseTouch_List) CloseTouch_List(false);
    } else {
        if (engine::Widget* second = helpRows().create(2, false)) {
            // The second row takes its measured height, and its text is set to the same y, so the
            // two have to change together.
            second->setContentSize({second->getContentSize().width, h2});
            if (engine::Node* text = FindWidByTagEx(second, kHelpText)) text->setPositionY(h2);
        }
        if (CloseTouch_List) CloseTouch_List(true);
    }
    helpPage().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "道湖争锋帮助音效",
                     ScreenSlot::TimerEnd::NextTick);
    return root;
}

void CloseUI_DaoHu_Info() {
    if (!helpPage().isOpen()) return;
    // The list is found through the page, so it is cleared while the page is still open.
    if (auto* list = helpPage().find<engine::Widget>(kHelpList)) Cls_MMR_ListView(list);
    g_state.topRewards.clear();
    helpPage().close();
}

engine::Widget* duelHelpList() { return helpPage().find<engine::Widget>(kHelpList); }

std::string duelLocalTime(int64_t seconds) {
    // POSIX does not require localtime_r to read the time zone setting, so tzset is called first
    // to pick up a change of TZ.
    tzset();
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // A time the C library cannot convert gives an empty string.
    if (!localtime_r(&t, &local)) return {};
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Reads slots 1 to 3. An empty time marks an unused slot and is passed over silently, while a time
// that is not a number is logged and dropped. An unreadable result only becomes 0: the bout stays
// in the list with its time, but its line is empty.
std::vector<DuelLogEntry> duelLogEntries() {
    std::vector<DuelLogEntry> out;
    for (int n = 1; n <= 3; ++n) {
        const std::string time = Load_Local_Data(1, "Time_" + std::to_string(n));
        if (time.empty()) continue;
        if (!isDecimal(time)) {
            engine::logWarn(kTag, "duel log slot ", n, ": time \"", time,
                            "\" is not a number; skipped");
            continue;
        }
        DuelLogEntry e;
        e.time = time;
        e.shownTime = duelLocalTime(std::stoll(time));
        const std::string result = Load_Local_Data(1, "battleResult_" + std::to_string(n));
        e.result = isDecimal(result) ? std::stoll(result) : 0;
        e.rank = Load_Local_Data(1, "nowRankID_" + std::to_string(n));
        e.name = Load_Local_Data(1, "targetName_" + std::to_string(n));
        out.push_back(e);
    }
    // The stored strings are compared as text, which matches the order in time for numbers of
    // equal length. Bouts with equal times keep their slot order.
    std::stable_sort(out.begin(), out.end(),
                     [](const DuelLogEntry& a, const DuelLogEntry& b) { return a.time > b.time; });
    return out;
}

std::string duelLogLine(const DuelLogEntry& e) {
    if (e.result != 1 && e.result != 2) return {};
    // Name and rank come from storage as plain text, so they are escaped before they join the
    // markup; otherwise characters in a name could be read as tags.
    const std::string green(g_rich_color.Green), white(g_rich_color.White);
    // "您挑战" in the default style; the name's style-1 run goes on in white, then in green.
    return "您挑战" + duelFontRun(1, green, 20, RichText_Escape(e.name)) +
           duelFontRun(1, white, 20, ",您") + (e.result == 1 ? "获胜了！" : "失败了！") +
           duelFontRun(1, green, 20, "当前排名" + RichText_Escape(e.rank));
}

engine::Node* UI_DaoHu_TiaoZhanRiZhi() {
    if (logPage().isOpen()) return nullptr;
    engine::Layout* root = logPage().open("the duel log does not open");
    if (!root) return nullptr;
    g_state.log = duelLogEntries();
    if (auto* list = logPage().find<engine::Widget>(kLogList)) {
        MMR_ListView_Plus(
            list, [] { return logRows().functions(); }, 1, ListData(g_state.log), 0, 1, 0.0f);
        // There are at most three rows, so the list does not need to scroll.
        list->setTouchEnabled(false);
    }
    // The dimmed background serves as the close control: a tap on it shuts the log.
    if (auto* dim = dynamic_cast<engine::Widget*>(root->getChildByTag(kDimTag)))
        ScreenSlot::bindTap(dim, CloseUI_DaoHu_TiaoZhanRiZhi, {.enableTouch = true});
    return root;
}

void CloseUI_DaoHu_TiaoZhanRiZhi() {
    if (!logPage().isOpen()) return;
    g_state.log.clear();
    if (auto* list = logPage().find<engine::Widget>(kLogList)) Cls_MMR_ListView(list);
    logPage().close();
}

// No control opens it.
engine::Node* UI_DaoHu_Rank() {
    if (rankPage().isOpen()) return nullptr;
    engine::Layout* root = rankPage().open("the rank rewards do not open");
    if (!root) return nullptr;
    rankPage().onTap(kRankClose, CloseUI_DaoHu_Rank,
                     {.enableTouch = true, .sound = playButtonSound});
    if (auto* list = rankPage().find<engine::Widget>(kRankList))
        MMR_ListView_Plus(
            list, [] { return rankRows().functions(); }, 1,
            ListData(std::vector<int>{1, 2, 3, 4, 5}), 0, 1, 0.0f);
    rankPage().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "道湖争锋排名奖励音效",
                     ScreenSlot::TimerEnd::NextTick);
    return root;
}

void CloseUI_DaoHu_Rank() {
    if (!rankPage().isOpen()) return;
    if (auto* list = rankPage().find<engine::Widget>(kRankList)) Cls_MMR_ListView(list);
    // Forgets the frame of the closed list, so the next opening starts without a selection.
    g_state.selection = engine::NodeHandle();
    rankPage().close();
}

// No caller: the rank rewards screen has no opener.
engine::Node* getDaoHuRankNode() { return rankPage().root(); }

// Replaces the whole state, which also brings back the two help entries with rank 0. Open popups
// are not closed.
void resetDuelHelp() { g_state = State(); }

}  // namespace client
