// The server-wide ranking screen, switched off at its entry: the family's row with its
// description and reward lines, the run's time, the web ranking asked of the operator's
// service, and the player's own place and amount.
#include "client/events/ServerRank.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "client/events/EventOrders.h"
#include "client/events/FestivalParts.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/StringTools.h"
#include "client/kit/RichTextSafety.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace client {
namespace {

constexpr const char* kTag = "serverrank";
constexpr const char* kAwardLayout = "全服排行榜02";
constexpr const char* kRowLayout = "全服排行榜03";
constexpr int kChargeFamily = OA_MainID.ServerRankCharge, kSpendFamily = OA_MainID.ServerRankSpend;
// Both paths start with "/" because webRankingHost() ends without one; askRanking joins host, path
// and query as they stand.
constexpr const char* kChargePath = "/cms/phone/index.php/AllServer/ReturnYBRet";
constexpr const char* kSpendPath = "/cms/phone/index.php/AllServer/ReturnConsumptionRet";

constexpr int kClose = 86001, kDesc = 86002, kTime = 86003, kAwardList = 86004, kRankList = 86005, kMyRank = 86006,
              kMyYb = 86007;
constexpr int kAwardText = 86101, kAwardCells = 86102;
constexpr int kRowRank = 86201, kRowName = 86202, kRowServer = 86203;
// Used both as the width and height of a reward cell's holder and as the step between holders, so
// neighbouring cells touch without overlapping.
constexpr float kCellStep = 90;

// One slot, built at first use, serves the whole file; its isOpen() is what the update, close and
// answer paths test before they touch a widget.
ScreenSlot& page() {
    static ScreenSlot slot(kServerRankLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kServerRankLayout, "widget")});
    return slot;
}

// What the open screen draws from. The row drawers get only a widget and an index, so they look
// their data up here; whatever fills these lists has to do so before the matching list view is
// built.
struct State {
    int family = kChargeFamily;
    std::vector<const OALine*> lines;
    std::vector<ServerRankRow> rows;
    // Counts the openings, so that an answer for an earlier opening is dropped.
    uint64_t opening = 0;
};

State& state() {
    static State s;
    return s;
}

// Puts the text into a pale gold rich-text run. Text that comes from players or from the web
// service goes through RichText_Escape before it is passed here, as drawRow does.
std::string run(const std::string& text) { return eventRunF0(g_rich_color.PaleGold, text); }

// The date is taken in the device's time zone. The closing "0时" is literal text in the format, so
// the label reads the same whatever the time of day in seconds.
std::string dayText(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char out[64];
    std::strftime(out, sizeof out, "%Y年%m月%d日0时", &local);
    return out;
}

// Draws one reward line. The list counts from 1, so index 1 is lines[0]; an index outside the
// current lines draws nothing.
void drawAward(engine::Widget* row, int index) {
    const std::vector<const OALine*>& lines = state().lines;
    if (!row || index < 1 || index > static_cast<int>(lines.size())) return;
    const OALine* line = lines[static_cast<size_t>(index - 1)];
    eventText(FindWidByTagEx(row, kAwardText), run(line->text1), 358, false);
    engine::Node* cells = FindWidByTagEx(row, kAwardCells);
    if (!cells) return;
    // A row may be drawn more than once, so the old cells go first; otherwise the new ones would
    // be stacked on top of them.
    cells->removeAllChildren();
    // Holders are laid out from left to right: three items stand at x 0, 90 and 180.
    float x = 0;
    for (const OAItemCount& item : readItemCounts(line->awardItem, kTag)) {
        engine::Ref<engine::Node> holder = engine::Node::create();
        holder->setContentSize({kCellStep, kCellStep});
        holder->setPosition(x, 0);
        cells->addChild(holder.get());
        eventCell(holder.get(), item.id, std::to_string(item.count));
        x += kCellStep;
    }
}

void drawRow(engine::Widget* row, int index) {
    const std::vector<ServerRankRow>& rows = state().rows;
    if (!row || index < 1 || index > static_cast<int>(rows.size())) return;
    const ServerRankRow& r = rows[static_cast<size_t>(index - 1)];
    const auto [server, name] = serverRankName(r.name);
    eventText(FindWidByTagEx(row, kRowRank), run(std::to_string(r.rank)), 50, true);
    // The name and server label are foreign text set inside rich-text markup; without the escape,
    // markup characters in a name would be read as formatting.
    eventText(FindWidByTagEx(row, kRowName), run(RichText_Escape(name)), 150, true);
    eventText(FindWidByTagEx(row, kRowServer), run(RichText_Escape(server)), 60, false);
}

// This module and rankRows() below live for the whole run and are shared by the ListView_
// functions, which hand out their callbacks, and by CloseUI_ServerRank, which closes them.
ListItemModule& awardRows() {
    static ListItemModule module(kAwardLayout, drawAward);
    return module;
}
ListItemModule& rankRows() {
    static ListItemModule module(kRowLayout, drawRow);
    return module;
}

// Asks for the ranking of the run that starts at begintime, with the path chosen by the stored
// family. The answer comes back through the callback, which replaces the rows and redraws; a
// failed or unreadable answer leaves the rows already shown.
void askRanking(int64_t begintime) {
    const std::string url = webRankingHost() + (state().family == kSpendFamily ? kSpendPath : kChargePath) +
                            "?BeginTime=" + std::to_string(begintime);
    // Copied by value into the callback, which compares it with the state's number when the answer
    // arrives; reading the state only then would compare the number with itself.
    const uint64_t opening = state().opening;
    engine::http().get(url, [opening](const engine::HttpResponse& answer) {
        if (!page().isOpen() || state().opening != opening) return;
        if (!answer.ok || answer.status != 200) {
            engine::logWarn(kTag, "the web ranking did not answer (", answer.ok ? std::to_string(answer.status) : answer.error,
                            "); the rows stay");
            return;
        }
        std::optional<std::vector<ServerRankRow>> rows = readServerRankAnswer(answer.body);
        // No log line is needed here, since readServerRankAnswer has already logged the reason.
        if (!rows) return;
        state().rows = std::move(*rows);
        UpdateUI_ServerRank();
    });
}

// The whole part of a number, or nothing when it lies outside the 64-bit range.
std::optional<int64_t> wholeOf(double number) {
    // 2^63, exact as a double: every double at or above its negative and below it converts.
    constexpr double kLimit = 9223372036854775808.0;
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too. The cast then cuts toward zero: 12.9 gives 12 and -12.9 gives -12.
    if (!(number >= -kLimit && number < kLimit)) return std::nullopt;
    return static_cast<int64_t>(number);
}

// The order of the tests matters. The library counts unsigned values as integers too, so they are
// range-checked first, and integers count as numbers, so they are read before the double branch
// and keep all their digits.
std::optional<int64_t> wholeNumber(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number()) return wholeOf(value.get<double>());
    if (value.is_string()) {
        // A quoted number is accepted as well: "350" gives 350, while "3|5" splits into two pieces
        // and gives nothing.
        const std::vector<std::optional<double>> n = SplitForInt(value.get<std::string>(), "|");
        if (n.size() == 1 && n[0]) return wholeOf(*n[0]);
    }
    return std::nullopt;
}

}  // namespace

engine::Node* UI_ServerRank(int) { return nullptr; }

engine::Node* InitUI_ServerRank(int family) {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the server ranking does not open");
    if (!root) return nullptr;
    page().onTap(kClose, CloseUI_ServerRank, {.enableTouch = true});
    State& s = state();
    ++s.opening;
    // Stored before any request or redraw, because askRanking picks its path by it and
    // UpdateUI_ServerRank its caption for the amount.
    s.family = family == kSpendFamily ? kSpendFamily : kChargeFamily;
    const OAEventRow* row = nullptr;
    // The first event row of the family is the one shown; later rows of the same family are not
    // looked at.
    for (const OAEventRow& r : eventRows()) {
        if (r.ntype == s.family) {
            row = &r;
            break;
        }
    }
    if (row) {
        g_OrderActivityLabel(s.family, row->id);
        eventText(page().need(kDesc), run(row->text1), 700, false);
        s.lines = linesOfRow(row->id);
        // Stable, so lines with equal key1 keep the order linesOfRow gave them: keys 2, 1, 2
        // become 1, then the two 2s in their former order.
        std::stable_sort(s.lines.begin(), s.lines.end(),
                         [](const OALine* a, const OALine* b) { return a->key1 < b->key1; });
    }
    // The vector only tells the list how many rows to make. drawAward reads the lines from the
    // state, so they must be sorted by now.
    if (auto* list = page().need<engine::Widget>(kAwardList))
        MMR_ListView_Plus(list, ListView_ServerRankAwardItem, 1, ListData(std::vector<int>(s.lines.size())));
    return root;
}

void UpdateUI_ServerRankTimeLabel(const netData::stQueryDetailOAInfo_RET& detail) {
    if (!page().isOpen()) return;
    const int64_t begin = detail.begintime();
    // The day count is widened before the multiplication, so a long run is computed in 64 bits.
    const int64_t end = begin + static_cast<int64_t>(detail.duretime()) * kEventDaySeconds;
    eventText(page().need(kTime), eventRunF0(g_rich_color.Orange, dayText(begin) + " - " + dayText(end)), 700, false);
    // The ranking can be asked for only here, as the start of the run is known only from the
    // detail.
    askRanking(begin);
}

void UpdateUI_ServerRank() {
    if (!page().isOpen()) return;
    const State& s = state();
    if (auto* list = page().need<engine::Widget>(kRankList)) {
        // Cleared even when there is nothing to show, so an empty ranking also removes the earlier
        // rows.
        Cls_MMR_ListView(list);
        if (!s.rows.empty()) MMR_ListView_Plus(list, ListView_ServerRankItem, 1, ListData(std::vector<int>(s.rows.size())));
    }
    const Actor_Data* role = Player_GetPlayers();
    // Points into s.rows, which does not change during this call. It stays null without a player
    // or a matching row, and the labels then show "暂无" and 0. The comparison uses the whole name
    // as the service sent it, before serverRankName splits it.
    const ServerRankRow* own = nullptr;
    for (const ServerRankRow& r : s.rows)
        if (role && r.name == role->Name) own = &r;
    eventText(page().need(kMyRank), run("当前排名：" + (own ? std::to_string(own->rank) : std::string("暂无"))), 150, true);
    eventText(page().need(kMyYb),
              run((s.family == kSpendFamily ? "当前消费元宝：" : "当前充值元宝：") + std::to_string(own ? own->yb : 0)), 360, true);
}

// The lists are emptied and their modules closed while the page can still find its widgets. The
// data goes last, because the row drawers read it. An answer still on its way finds the page
// closed and is dropped.
void CloseUI_ServerRank() {
    if (!page().isOpen()) return;
    for (int tag : {kAwardList, kRankList})
        if (auto* list = page().find<engine::Widget>(tag)) Cls_MMR_ListView(list);
    awardRows().close();
    rankRows().close();
    page().close();
    state().rows.clear();
    state().lines.clear();
}

void SetVisibleUI_ServerRank(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_ServerRank() { return page().visible(); }

ListView_ItemFUNs ListView_ServerRankAwardItem() { return awardRows().functions(); }
ListView_ItemFUNs ListView_ServerRankItem() { return rankRows().functions(); }

std::optional<std::vector<ServerRankRow>> readServerRankAnswer(const std::string& body) {
    // The JSON reader decodes every \u escape itself, surrogate pairs included.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    // With exceptions off, malformed text parses to a discarded value, so it ends here together
    // with valid JSON of another shape. An empty array passes and gives an empty ranking.
    if (answer.is_discarded() || !answer.is_array()) {
        engine::logWarn(kTag, "the web ranking's answer is not an array; the rows stay");
        return std::nullopt;
    }
    std::vector<ServerRankRow> rows;
    for (const nlohmann::json& entry : answer) {
        // The keys are tested before they are read, since operator[] on a const object requires
        // the key to exist. One bad entry refuses the whole answer, so a partial ranking never
        // replaces the rows.
        if (!entry.is_object() || !entry.contains("id") || !entry.contains("RoleName") || !entry.contains("SumYB") ||
            !entry["RoleName"].is_string()) {
            engine::logWarn(kTag, "a web ranking entry lacks id, RoleName or SumYB; the rows stay");
            return std::nullopt;
        }
        const std::optional<int64_t> rank = wholeNumber(entry["id"]);
        const std::optional<int64_t> yb = wholeNumber(entry["SumYB"]);
        if (!rank || !yb) {
            engine::logWarn(kTag, "a web ranking entry's id or SumYB is not a number within 64 bits; the rows stay");
            return std::nullopt;
        }
        rows.push_back({*rank, entry["RoleName"].get<std::string>(), *yb});
    }
    return rows;
}

// For example, "[S1]Lin" splits into "[S1" and "Lin" and gives the label "S1" with the name "Lin";
// "Lin" alone gives an empty label.
std::pair<std::string, std::string> serverRankName(const std::string& name) {
    const std::vector<std::string> pieces = Split(name, "]");
    if (pieces.size() < 2) return {std::string(), name};
    std::string server = pieces[0];
    if (!server.empty()) {
        // The first character, whole, whatever its byte length.
        size_t cut = 1;
        while (cut < server.size() && (static_cast<unsigned char>(server[cut]) & 0xC0) == 0x80) ++cut;
        server.erase(0, cut);
    }
    return {server, pieces[1]};
}

// Puts the family back to recharge, empties both lists and sets the opening count to zero; the
// page and the list modules are not touched.
void resetServerRank() {
    state() = State();
}

}  // namespace client
