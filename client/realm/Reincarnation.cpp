/*
 * Keeps the reincarnation level, blessing and used count that the server reports, and draws two
 * screens from them and the rows of kRollLifeTable. The page compares the current level with the
 * next and, when its button passes the checks, opens the cost screen with the current values. The
 * cost screen works on its own copy, because the blessing it shows climbs step by step while the
 * stored one takes the final value at once. Its button sends a request, and CallBack_19_83 decides
 * from the answer's code whether the blessing climbs, the level changes or a message is all that
 * happens. The stored state has to be updated before the screens are refreshed, since they read
 * the level from it.
 */
#include "client/realm/Reincarnation.h"

#include <charconv>
#include <cmath>

#include "about_pet_3.pb.h"
#include "client/equip/EquipCalls.h"
#include "client/equip/RoleScreens.h"
#include "client/frame/Binding.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/realm/RealmData.h"
#include "client/realm/RealmScreens.h"
#include "client/realm/RealmTags.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

using namespace realmtag;

constexpr const char* kTag = "realm";
constexpr const char* kPageLayout = "转生01";
constexpr const char* kCostLayout = "转生03";
constexpr int kRefusalBase = 187000;
constexpr int kRequirementMsg = 380234, kNoneLeftMsg = 380235;
constexpr int kBlessRaisedCode = 7;
constexpr int64_t kRiseFrames = 30;
constexpr int64_t kCompleteSubLevel = 10;
constexpr int kItemCellTag = 1;

ReincarnationState& state() {
    static ReincarnationState s;
    return s;
}

// The cost screen's own copy. bless is the value on show, which can trail the stored one during a
// rise, and riseTimer is 0 when no rise is running.
struct Cost {
    int64_t lev = 1;
    int64_t bless = 1;
    int riseTimer = 0;
};
Cost& cost() {
    static Cost c;
    return c;
}

ScreenSlot& page() {
    static ScreenSlot s(kPageLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kPageLayout, "widget")});
    return s;
}
ScreenSlot& costSlot() {
    static ScreenSlot s(kCostLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kCostLayout, "widget")});
    return s;
}

const DataRow* levelRow(int64_t level) {
    const DataTable* t = findDataTable(kRollLifeTable);
    return t ? t->row(level) : nullptr;
}

// Builds the marker that goes in front of a piece of rich text and sets its colour; the text
// itself is appended by the caller.
std::string run(std::string_view colour) { return "</F0,20," + std::string(colour) + ",noneF/>"; }

// Accepts a whole number and nothing else: "12" and "-5" read, while "", "+5", " 5", "12x" and a
// number too large for int64_t fail. out may have been written even on failure, as with "12x", so
// use it after a true answer.
bool parseWhole(std::string_view text, int64_t& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, err] = std::from_chars(first, last, out);
    return err == std::errc() && end == last && !text.empty();
}

// The page's realm: a realm above 14 reads as (14, 10).
std::pair<int64_t, int64_t> pageRealm() {
    auto [r, s] = getData_JingJie();
    if (r > kRealmCount) return {kRealmCount, kCompleteSubLevel};
    return {r, s};
}

// The realm decides first and the sub-level counts in the same realm alone. For a need of (5, 3),
// both (6, 1) and (5, 3) pass, while (5, 2) and (4, 10) don't.
bool requirementMet(const DataRow& next, int64_t realm, int64_t subLevel) {
    const int64_t needRealm = next.integer("Reinrestriction");
    return needRealm < realm || (needRealm == realm && next.integer("Reinrenation") <= subLevel);
}

std::string attributeLines(const DataRow& row) {
    std::string out;
    for (const auto& [name, value] : rollLifeAttributes(row.text("AddAttri"), row.id)) {
        if (!out.empty()) out += "\n";
        out += name + ":    " + std::to_string(value);
    }
    return out;
}

void setText(ScreenSlot& slot, int tag, const std::string& text) {
    if (auto* label = slot.need<engine::Text>(tag)) label->setString(text);
}
void setRich(ScreenSlot& slot, int tag, const std::string& text) {
    if (engine::Node* w = slot.need(tag)) MMR_EditRichText_Plus(w, text);
}

// Computes the x of the panel's left edge: a root 600 wide and a panel 200 wide give 200. Does
// nothing when the page is closed or the panel is missing.
void centre(engine::Node* panel) {
    engine::Node* root = page().root();
    if (!panel || !root) return;
    panel->setPositionX(root->getContentSize().width / 2 - panel->getContentSize().width / 2);
}

// Level 0 has no current level, so the current panel is hidden and the next one centred; at the
// last level it is the other way round. The row after the current one being absent is what marks
// the last level.
void drawPage() {
    ScreenSlot& slot = page();
    if (!slot.isOpen()) return;
    const ReincarnationState& s = state();
    const int64_t left = reincarnationsLeft();
    setRich(slot, kRebornLeft, run(left > 0 ? g_rich_color.Green : g_rich_color.Red) + "当前境界转生次数：" +
                                   std::to_string(left));
    const DataRow* current = s.lev > 0 ? levelRow(s.lev) : nullptr;
    if (s.lev > 0 && !current) engine::logWarn(kTag, kRollLifeTable, " has no row ", s.lev);
    setText(slot, kRebornName, s.lev == 0 ? "  暂未转生" : "  " + (current ? current->text("metempsychosis") : ""));
    engine::Node* currentPanel = slot.need(kRebornCurrentPanel);
    engine::Node* nextPanel = slot.need(kRebornNextPanel);
    if (currentPanel) currentPanel->setVisible(s.lev > 0);
    if (s.lev > 0) setText(slot, kRebornCurrentText, current ? attributeLines(*current) : "");
    const DataRow* next = levelRow(s.lev + 1);
    if (nextPanel) nextPanel->setVisible(next != nullptr);
    if (next) {
        if (s.lev == 0) centre(nextPanel);
        setText(slot, kRebornNextText, attributeLines(*next));
        // Uses the capped realm, so a player above realm 14 is compared as (14, 10).
        const auto [r, sub] = pageRealm();
        const DataRow* need = realmRow(next->integer("Reinrestriction"), next->integer("Reinrenation"));
        if (!need) engine::logWarn(kTag, kRollLifeTable, " row ", next->id, " names a realm step without a row");
        setRich(slot, kRebornNeed, run(requirementMet(*next, r, sub) ? g_rich_color.Green : g_rich_color.Red) +
                                       "所需境界：" + (need ? need->text("SmallName") : ""));
    } else {
        centre(currentPanel);
        setRich(slot, kRebornNeed, "下一级转生暂未开放");
    }
    // The requirement line is filled in above in either case but shows just when no reincarnation
    // is left.
    if (engine::Node* line = slot.need(kRebornNeed)) line->setVisible(left == 0);
}

// The order of the checks picks the message: first whether a next level exists, then the realm,
// then the count. A player who lacks both realm and count hears about the realm. At the last level
// with reincarnations left, there is a log line and no message.
void pressReincarnate() {
    const ReincarnationState& s = state();
    const int64_t left = reincarnationsLeft();
    const DataRow* next = levelRow(s.lev + 1);
    if (!next) {
        if (left == 0) {
            pushMsg(kNoneLeftMsg);
        } else {
            engine::logInfo(kTag, "no reincarnation level after ", s.lev, "; the cost screen stays shut");
        }
        return;
    }
    const auto [r, sub] = getData_JingJie();
    if (!requirementMet(*next, r, sub)) {
        pushMsg(kRequirementMsg);
        return;
    }
    if (left <= 0) {
        pushMsg(kNoneLeftMsg);
        return;
    }
    PushUI(UI_ReincarnateCost(s.lev, s.valueZF));
}

// The cap belongs to the level being aimed at, hence lev + 1. Without such a row it is 0, which
// leaves the bar empty and makes reincarnateRate answer 50.
int64_t blessCap() {
    const DataRow* next = levelRow(cost().lev + 1);
    return next ? next->integer("MaxValueZF") : 0;
}

// Draws from the cost copy, so the rise timer can call it after each step. With bless between 0
// and the cap the rate lies between 50 and 100, which shows Purple below 80 and BightOrange from
// 80 on.
void drawBless() {
    ScreenSlot& slot = costSlot();
    if (!slot.isOpen()) return;
    const int64_t bless = cost().bless, cap = blessCap();
    const double rate = reincarnateRate(bless, cap);
    std::string_view colour = rate < 10   ? g_rich_color.Red
                              : rate < 30 ? g_rich_color.Green
                              : rate < 50 ? g_rich_color.Blue
                              : rate < 80 ? g_rich_color.Purple
                                          : g_rich_color.BightOrange;
    setRich(slot, kCostRate, "当前转生成功率：" + run(colour) + reincarnateRateText(rate) + "%");
    setText(slot, kCostBless, "祝福值：" + std::to_string(bless) + "/" + std::to_string(cap));
    if (engine::Node* bar = slot.need(kCostBar)) {
        bar->setScaleX(cap > 0 ? static_cast<float>(static_cast<double>(bless) / static_cast<double>(cap)) : 0.f);
    }
}

// Reads the level from the cost copy, so c.lev has to be set before the call. Without a next row
// the old texts stay as they are.
void drawCosts() {
    ScreenSlot& slot = costSlot();
    if (!slot.isOpen()) return;
    const DataRow* next = levelRow(cost().lev + 1);
    if (!next) {
        engine::logWarn(kTag, kRollLifeTable, " has no row ", cost().lev + 1, "; the cost screen shows no costs");
        return;
    }
    if (engine::Node* holder = slot.need(kCostItem)) {
        // The screen is redrawn while open, so the previous cell goes first; otherwise cells would
        // pile up in the holder.
        if (engine::Node* old = holder->getChildByTag(kItemCellTag)) old->removeFromParent();
        if (auto item = rollLifeItem(next->text("SpendItem"), next->id)) {
            if (engine::Ref<engine::ImageView> cell = Item_GetSender_ModelID(item->first)) {
                cell->setTag(kItemCellTag);
                holder->addChild(cell.get());
            }
            const int64_t owned = Item_GetItemNumByModelID(item->first);
            // Only the owned number changes colour: with 3 of 5 the 3 is red and "/5" white; with
            // 5 of 5 all of it is white.
            setRich(slot, kCostCount, (owned >= item->second ? run(g_rich_color.White) : run(g_rich_color.Red)) +
                                          std::to_string(owned) + run(g_rich_color.White) + "/" +
                                          std::to_string(item->second));
        }
    }
    const int64_t spend = next->integer("SpendExp");
    const Actor_Data* role = Player_GetPlayers();
    // Experience counts as 0 while the role or its attributes are missing, so any positive cost
    // then shows red. Having exactly the cost shows green.
    const int64_t exp = role && role->Attribute ? role->Attribute->Exp : 0;
    const std::string numbers = run(spend > exp ? g_rich_color.Red : g_rich_color.Green);
    setRich(slot, kCostExpNeed, "消耗经验：" + numbers + std::to_string(spend));
    setRich(slot, kCostExpHave, "当前经验：" + numbers + std::to_string(exp));
}

}  // namespace

// Declares the type of each column that this code reads from the table; the types match the text
// and integer calls that read them.
void declareRollLifeTable() {
    declareTableFields(kRollLifeTable, {{"metempsychosis", FieldType::Text},
                                        {"AddAttri", FieldType::Text},
                                        {"Reinrestriction", FieldType::Integer},
                                        {"Reinrenation", FieldType::Integer},
                                        {"SpendExp", FieldType::Integer},
                                        {"SpendItem", FieldType::Text},
                                        {"MaxValueZF", FieldType::Integer}});
}

int g_getReincarnateLevel() { return static_cast<int>(state().lev); }
// Changes the level alone; the blessing and used count stay, and nothing is redrawn.
void g_setReincarnateLevel(int level) { state().lev = level; }

const ReincarnationState& reincarnationState() { return state(); }

// Replaces all three values at once and draws nothing. It works with the page closed, unlike
// UpdateUI_Reincarnate.
void setDataOfReincarnate(int64_t lev, int64_t valueZF, int64_t usecount) { state() = {lev, valueZF, usecount}; }

// Reads pairs such as "3-50|4-20", type before the dash and value after it, and keeps their order.
// A bad pair is logged and left out without losing the others. The first dash splits the pair, so
// "3--5" gives the value -5, while "-3-5" has an empty type and is dropped.
std::vector<std::pair<std::string, int64_t>> rollLifeAttributes(const std::string& text, int64_t level) {
    std::vector<std::pair<std::string, int64_t>> out;
    size_t start = 0;
    // Empty text gives an empty list without a warning. A trailing bar leads to one more round
    // with an empty pair, which is logged and dropped.
    while (start <= text.size() && !text.empty()) {
        const size_t bar = text.find('|', start);
        const std::string_view pair = std::string_view(text).substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        const size_t dash = pair.find('-');
        int64_t type = 0, value = 0;
        // The range check comes before the cast to int below, so a huge type is rejected instead
        // of being cut down to some other type.
        if (dash == std::string_view::npos || !parseWhole(pair.substr(0, dash), type) ||
            !parseWhole(pair.substr(dash + 1), value) || type < INT32_MIN || type >= INT32_MAX) {
            engine::logWarn(kTag, kRollLifeTable, " row ", level, ": AddAttri pair \"", pair, "\" does not read; left out");
        } else if (auto it = AffixexToAttrTypeStr.find(attrCodeOfType(static_cast<int>(type)));
                   it == AffixexToAttrTypeStr.end()) {
            engine::logWarn(kTag, kRollLifeTable, " row ", level, ": AddAttri type ", type, " names no attribute; left out");
        } else {
            out.emplace_back(it->second, value);
        }
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

// Reads a single "id-count" text: "1001-5" gives 1001 and 5. Empty text has no dash, so it is
// logged and gives nothing.
std::optional<std::pair<int64_t, int64_t>> rollLifeItem(const std::string& text, int64_t level) {
    const std::string_view t(text);
    const size_t dash = t.find('-');
    int64_t id = 0, count = 0;
    if (dash == std::string_view::npos || !parseWhole(t.substr(0, dash), id) || !parseWhole(t.substr(dash + 1), count)) {
        engine::logWarn(kTag, kRollLifeTable, " row ", level, ": SpendItem \"", text, "\" does not read");
        return std::nullopt;
    }
    return std::pair{id, count};
}

// Starts at 50 and adds up to 50 more in proportion to bless, cut down to tenths: 25 of 100 gives
// 125, then 12.5 + 50 = 62.5, and 1 of 3 gives 166, so about 66.6. A bless above the cap isn't
// held back and goes past 100. The check on cap avoids a division by zero.
double reincarnateRate(int64_t bless, int64_t cap) {
    if (cap <= 0) return 50;
    const double scaled = std::floor(static_cast<double>(bless) / static_cast<double>(cap) * 500);
    return scaled / 10 + 50;
}

// Without a precision, to_chars writes the shortest text that reads back as the same number: 50
// gives "50" and 62.5 gives "62.5", with no trailing zeros and a point in every locale.
std::string reincarnateRateText(double rate) {
    char buffer[32];
    auto [end, err] = std::to_chars(buffer, buffer + sizeof buffer, rate);
    if (err != std::errc()) return "50";
    return std::string(buffer, end);
}

// The realm step's row sets how many are allowed in total, and the used ones come off: 3 allowed
// and 1 used leave 2. Above realm 14 the last row of realm 14 counts. Without a row, or with more
// used than allowed, the answer is 0 and not a negative number.
int64_t reincarnationsLeft() {
    const auto [r, s] = getData_JingJie();
    const DataRow* row = r > kRealmCount ? lastRowOfRealm(kRealmCount) : realmRow(r, s);
    const int64_t allowed = row ? row->integer("ArrReincarnation") : 0;
    return std::max<int64_t>(0, allowed - state().usecount);
}

engine::Node* UI_Reincarnate() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the reincarnation page does not open");
    if (!root) return nullptr;
    page().onTap(kRebornButton, pressReincarnate);
    InitUI_Reincarnate();
    return root;
}

void InitUI_Reincarnate() { drawPage(); }

void UpdateUI_Reincarnate(std::optional<int64_t> lev, std::optional<int64_t> valueZF, std::optional<int64_t> usecount) {
    // With the page closed or a value missing, nothing is stored either, which is why
    // CallBack_19_83 calls setDataOfReincarnate first.
    if (!page().isOpen() || !lev || !valueZF || !usecount) return;
    state() = {*lev, *valueZF, *usecount};
    drawPage();
}

// Needs no redraw, since the page doesn't show the blessing; pressReincarnate hands it to the cost
// screen later.
void UpdateUI_ReincarnateValue(int64_t valueZF) { state().valueZF = valueZF; }

void CloseUI_Reincarnate() { page().close(); }
void SetVisibleUI_Reincarnate(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Reincarnate() { return page().visible(); }

engine::Node* UI_ReincarnateCost(std::optional<int64_t> lev, std::optional<int64_t> valueZF) {
    ScreenSlot& slot = costSlot();
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the reincarnation cost screen does not open");
    if (!root) return nullptr;
    // Must come before the two draw calls, which read this copy. A missing value becomes 1, and
    // the timer id starts at 0.
    cost() = {lev.value_or(1), valueZF.value_or(1), 0};
    // The request carries no level or cost; the answer comes back through CallBack_19_83.
    slot.onTap(kCostReincarnate, [] { send_msg(make_cmd(19, 82)); });
    slot.onTap(kCostClose, CloseUI_ReincarnateCost);
    slot.onTap(kCostSource, [] {
        g_resourceEnterJumper(g_BagInfoType.ZhuanShengYin, CloseUI_ReincarnateCost);
        CloseUI_Equip_Develop();
    });
    drawCosts();
    drawBless();
    return root;
}

// Moves the shown blessing to target in about 30 ticks. From 10 to 100 the step is 90 / 30 = 3,
// which takes 30 ticks; from 10 to 55 it is 1.5 cut to 1, which takes 45. The costs are redrawn at
// once.
void UpdateUI_ReincarnateCost(int64_t target) {
    ScreenSlot& slot = costSlot();
    if (!slot.isOpen()) return;
    Cost& c = cost();
    c.lev = g_getReincarnateLevel();
    drawCosts();
    // Stops an earlier rise, or two timers would pull the same value towards different targets.
    // The new rise starts from wherever the old one had got to.
    slot.deleteTimer(c.riseTimer);
    int64_t step = static_cast<int64_t>(std::floor(static_cast<double>(target - c.bless) / kRiseFrames));
    // A gap of 0 to 29 would give a step of 0 and a timer that never arrives. Negative gaps round
    // down to -1 or lower, so they don't need this.
    if (step == 0) step = 1;
    c.riseTimer = slot.timer(
        [target, step]() -> bool {
            Cost& now = cost();
            now.bless += step;
            // Steps seldom land on the target exactly, so an overshoot is set back to it; the end
            // test below relies on equality. With no gap at all, the first tick goes one past,
            // comes back and ends.
            if ((step > 0 && now.bless > target) || (step < 0 && now.bless < target)) now.bless = target;
            drawBless();
            if (now.bless == target) {
                now.riseTimer = 0;
                return false;
            }
            return true;
        },
        "祝福值上升");
}

// Sets the blessing without a climb. The running rise is stopped first, because its next tick
// would go on towards the old target.
void UpdateUI_ReincarnateCostWithoutAct(int64_t valueZF) {
    ScreenSlot& slot = costSlot();
    if (!slot.isOpen()) return;
    Cost& c = cost();
    slot.deleteTimer(c.riseTimer);
    c.riseTimer = 0;
    c.lev = g_getReincarnateLevel();
    c.bless = valueZF;
    drawCosts();
    drawBless();
}

void CloseUI_ReincarnateCost() { costSlot().close(); }
void SetVisibleUI_ReincarnateCost(bool visible) { costSlot().setVisible(visible); }
std::optional<bool> GetVisibleUI_ReincarnateCost() { return costSlot().visible(); }
// The value on show, which during a rise isn't yet the one in reincarnationState.
int64_t reincarnateCostShownBless() { return cost().bless; }

// Stores the report without redrawing; an open page keeps its old content until its next draw.
void CallBack_19_84(const netData::stRollLifeInfo& info) {
    setDataOfReincarnate(info.lev(), info.valuezf(), info.usecount());
}

// Every code brings a message, 0 included. Code 7 means that the level stayed and the blessing
// changed, so the bar climbs; code 0 means a new level; any other code ends after the message.
void CallBack_19_83(const netData::stRollLifeRet& ret) {
    pushMsg(sysMsgIdOfCode(kRefusalBase, ret.thecode()));
    if (ret.thecode() == kBlessRaisedCode) {
        UpdateUI_ReincarnateCost(ret.valuezf());
        UpdateUI_ReincarnateValue(ret.valuezf());
        return;
    }
    if (ret.thecode() != 0) return;
    // Stored first because the calls below read the new level from the state, and the page update
    // skips storing while the page is closed.
    setDataOfReincarnate(ret.lev(), ret.valuezf(), ret.usecount());
    UpdateUI_Reincarnate(ret.lev(), ret.valuezf(), ret.usecount());
    // With another level to aim at, the cost screen moves on to it with the new blessing; after
    // the last level it has nothing to offer and closes.
    if (levelRow(int64_t{g_getReincarnateLevel()} + 1)) {
        UpdateUI_ReincarnateCostWithoutAct(ret.valuezf());
    } else {
        CloseUI_ReincarnateCost();
    }
    // The role's attribute page shows the new level from the frame's last answer.
    markScreenChanged("update_property_node", update_property_node);
}

void loadReincarnateModule() {
    bindMsg(19, 84, CallBack_19_84, {"CallBack_19_84", "realm"});
    bindMsg(19, 83, CallBack_19_83, {"CallBack_19_83", "realm"});
}

// Clears the stored state and the cost copy together, so no level, blessing or timer id carries
// over. Open screens are neither closed nor redrawn here.
void resetReincarnation() {
    state() = ReincarnationState();
    cost() = Cost();
}

}  // namespace client
