/*
 * Compares the rune word the player views with the position the server last sent, and derives from
 * that the hole states, arrows, page mark and attribute lines. Positions count from 1: words
 * before the server's position are complete, the one at it is being filled, later ones are locked.
 * Clicks move the viewed position, open panels or send requests; the role's rune state itself
 * changes when 2-35 arrives, which then refreshes an open page. Click handlers judge by the hole
 * and bag records of the last rebuild, so those must be refreshed whenever the view or the state
 * changes.
 */
#include "client/gems/RuneWords.h"

#include <algorithm>
#include <sstream>

#include "about_logic_1.pb.h"
#include "about_trade.pb.h"
#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/RuneScreens.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/Ticker.h"
#include "client/skills/SkillCalls.h"
#include "client/world/Actors.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "gems";
constexpr const char* kNameRun = "</F0,20,165-88-12-255,noneF/>";
// The value runs end in a plus sign, so lines() can append the bare number: an HP value of 120
// ends as "+120".
constexpr const char* kOwnGrantedRun = "</F0,20,0-255-0-255,noneF/>+";
constexpr const char* kOwnPendingRun = "</F0,20,128-128-128-255,noneF/>+";
constexpr const char* kRuneBonusRun = "</F0,18,0-255-0-255,noneF/>+";
constexpr const char* kTotalRun = "</F0,20,0-255-0-255,noneF/>+";
constexpr const char* kNothing = "-1";
constexpr const char* kSynthesisTable = "mydb_item_synthesis_tbl";

// The attribute names in their order with their display names.
constexpr std::pair<const char*, const char*> kAttributes[] = {
    {"HP", "生命值"},
    {"DC_Min", "攻击下限"},
    {"DC_Max", "攻击上限"},
    {"Def", "防御"},
    {"MoveSpeed", "移动速度"},
    {"MoreMagicFind", "增加装备掉落"},
    {"MoreGold", "增加金币掉落"},
    {"MoreExp", "打怪经验加成"},
    {"DamageUpPercent", "伤害加成"},
    {"DamageDownPercent", "伤害减免"},
    {"HPPercent", "生命百分比加成"},
    {"DCpercent", "攻击百分比加成"},
    {"DefPercent", "防御百分比加成"},
    {"BigHit", "暴击"},
    {"DefBigHit", "抗暴"},
    {"XpRecover", "XP恢复"},
    {"XpSteal", "XP偷取"},
    {"DamageBack", "伤害反弹"},
    {"BigHitDamage", "暴击伤害"},
    {"IgnoreDef", "无视防御"},
    {"IgnoreAttack", "无视攻击"},
};

// Never destroyed but by the frame's reset: the handlers bound to it run until then.
RuneWordsManager*& instance() {
    static RuneWordsManager* p = nullptr;
    return p;
}

// A value as the table stores it: the shortest decimal form.
std::string valueText(double value) {
    // Fourteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3, and a whole 5.0
    // prints as 5 without a decimal point.
    std::ostringstream out;
    out.precision(14);
    out << value;
    return out.str();
}

void add(RuneAttrSet& into, const RuneAttrSet& from) {
    for (const auto& [name, value] : from) {
        // A name not yet in the set starts at 0. A sum of 0 is erased, so +5 and -5 leave no entry
        // and the set keeps holding non-zero values alone.
        const double sum = into[name] + value;
        if (sum == 0) into.erase(name);
        else into[name] = sum;
    }
}

const DataRow* recipeOf(int64_t templateId) {
    const DataTable* table = findDataTable(kSynthesisTable);
    return table ? table->row(templateId) : nullptr;
}

std::string itemName(int64_t templateId) {
    const Item_Base_Data* base = findItemBase(templateId);
    return base ? base->szName : std::string();
}

}  // namespace

const RuneWordsInfo* mainRoleRuneWords() {
    const Actor_Data* role = Player_GetPlayers();
    // Points into the role's own record, not at a copy: whoever needs the state from before an
    // update must copy it first, as deal_stUpdateRunned does.
    return role && role->rune_words_info ? &*role->rune_words_info : nullptr;
}

RuneWordsManager& RuneWordsManager::get_instance() {
    if (!instance()) instance() = new RuneWordsManager;
    return *instance();
}

RuneWordsManager* RuneWordsManager::existing() { return instance(); }

void RuneWordsManager::reset() {
    RuneWordsManager* m = instance();
    if (!m) return;
    // The pointer is cleared first, so existing() gives null while the manager is torn down. The
    // handlers are unbound before the delete because they call into this object.
    instance() = nullptr;
    LuaDirector::get_instance().unregister_msg(make_cmd(2, 35));
    LuaDirector::get_instance().unregister_msg(make_cmd(2, 37));
    delete m;
}

RuneWordsManager::RuneWordsManager() {
    // The table order becomes attr_types, which decides both the columns collect_attr reads and
    // the order of the lines shown. A new attribute therefore needs its entry in kAttributes and
    // nothing else here.
    for (const auto& [name, display] : kAttributes) {
        attr_types.emplace_back(name);
        attr_chinese_type[name] = display;
    }
    // The words are read before the handlers are bound, so a 2-35 finds them ready.
    loadTables();
    bindMsg(2, 35, TypedHandler(&RuneWordsManager::deal_stUpdateRunned, this),
            {"RuneWordsManager::deal_stUpdateRunned", "gems"});
    bindMsg(2, 37, TypedHandler(&RuneWordsManager::deal_stAddInRunnedRet, this),
            {"RuneWordsManager::deal_stAddInRunnedRet", "gems"});
}

RuneWordsManager::~RuneWordsManager() {
    // The destructor stands here because the header only forward-declares the screen classes, and
    // unique_ptr needs the complete type to delete one.
    rune_words_layer.reset();
    runes_shop_layer.reset();
}

void RuneWordsManager::loadTables() {
    for (const char* table : {kRuneWordsTable, kRuneAttrTable}) {
        if (findDataTable(table)) continue;
        try {
            loadDataTable(table);
        } catch (const engine::ScriptError& e) {
            // A table that fails to load is logged and construction goes on: without word rows the
            // count is 0, without attribute rows the bonuses are empty.
            engine::logError(kTag, table, " does not load (", e.what(), "); the rune words have no rows from it");
        }
    }
    words_.clear();
    const DataTable* table = findDataTable(kRuneWordsTable);
    if (!table) return;
    // A word's position is its place in this iteration, not its row key: the first row is word 1,
    // kept at index 0.
    for (const auto& [key, row] : table->rows) {
        Word w;
        w.name = row.text("RunedName");
        for (int i = 0; i < kRuneHoles; ++i) {
            // Holes count from 0 here and from 1 in the column names, so hole 0 reads
            // NeedRunned_1. A need of 0 means a closed hole.
            w.need[static_cast<size_t>(i)] = row.integer("NeedRunned_" + std::to_string(i + 1));
        }
        words_.push_back(std::move(w));
    }
}

const RuneWordsManager::Word& RuneWordsManager::wordAt(int64_t position) const {
    // Static, so the returned reference outlives the call. Callers can read its empty name and six
    // zero needs like those of a real word.
    static const Word none;
    if (position >= 1 && position <= rune_words_count()) return words_[static_cast<size_t>(position - 1)];
    if (std::find(loggedMissing_.begin(), loggedMissing_.end(), position) == loggedMissing_.end()) {
        // Shared with collect_attr, which stores its ids negated: word 30 is noted as 30 and
        // attribute row 30 as -30, so one warning does not silence the other.
        loggedMissing_.push_back(position);
        engine::logWarn(kTag, "rune word ", position, " has no row of ", kRuneWordsTable,
                        "; shown with six closed holes and no name");
    }
    return none;
}

std::string RuneWordsManager::rune_words_name(int64_t position) const { return wordAt(position).name; }

std::string RuneWordsManager::display_name(const std::string& attr) const {
    const auto it = attr_chinese_type.find(attr);
    return it == attr_chinese_type.end() ? std::string() : it->second;
}

void RuneWordsManager::on_sel_rune_words(int64_t index) {
    // Set before the updates, since both the hole records and the attribute lines are worked out
    // from cur_sel_index.
    cur_sel_index = index;
    if (!rune_words_layer) create_rune_words_layer();
    update_whole_rune_words();
    update_rune_bag_layer();
}

void RuneWordsManager::update_whole_rune_words() {
    const RuneWordsInfo* info = mainRoleRuneWords();
    if (!info) return;
    const int64_t s = cur_sel_index, p = info->cur_pos, n = rune_words_count();
    const int mark = s > p ? kRuneMarkLocked : s < p ? kRuneMarkActivated : kRuneMarkCurrent;
    const bool left = s > 1;
    // The view may go one word past the current one. With p = 3 and n = 10, word 3 has both
    // arrows, word 4 is marked locked and has the left arrow alone, and word 2 is marked activated
    // with both.
    const bool right = s < n && s <= p;
    // Read before the page is tested, so the records follow the viewed word even while no page is
    // open.
    read_rune_hole_info();
    if (!rune_words_layer) return;
    rune_words_layer->set_6_runes_info(cur_sel_rune_holes_info, false);
    rune_words_layer->set_whole_rune_words_show_info(rune_words_name(s), mark, left, right);
    rune_words_layer->close_rune_words_list();
    update_rune_attr_info();
}

void RuneWordsManager::update_rune_hole_info() {
    if (!rune_words_layer) return;
    read_rune_hole_info();
    rune_words_layer->set_6_runes_info(cur_sel_rune_holes_info, false);
}

void RuneWordsManager::read_rune_hole_info() {
    const RuneWordsInfo* info = mainRoleRuneWords();
    const int64_t s = cur_sel_index;
    const int64_t p = info ? info->cur_pos : 0;
    const Word& word = wordAt(s);
    // Each call starts from six fresh records, so a locked word, or a role without rune state,
    // keeps is_equiped and can_equip false in every hole.
    cur_sel_rune_holes_info.assign(kRuneHoles, RuneHoleInfo());
    for (size_t i = 0; i < static_cast<size_t>(kRuneHoles); ++i) {
        RuneHoleInfo& hole = cur_sel_rune_holes_info[i];
        const int64_t need = word.need[i];
        hole.is_open = need != 0;
        hole.equip_item_id = need;
        const bool has = need != 0 && !Item_GetItemByModelID(need).empty();
        if (info && s == p) {
            hole.is_equiped = info->cur_holes_info[i] != 0;
            // Says just that the bag holds such a rune. It can be true for a filled hole as well
            // when a spare is held, so callers test is_equiped along with it.
            hole.can_equip = has;
        } else if (info && s < p) {
            // A passed word no longer has its holes sent by the server: each open one counts as
            // filled with the rune it needs.
            hole.is_equiped = hole.is_open;
        }
    }
}

int64_t RuneWordsManager::get_rune_currency() const { return Player_Data.soulblood; }

// Refreshes a shop that is open and never makes one, closing its purchase dialog on the way.
void RuneWordsManager::update_rune_shop_layer_with_no_create() {
    if (!runes_shop_layer) return;
    runes_shop_layer->set_show_data();
    runes_shop_layer->close_buy_dlg();
    runes_shop_layer->update_currency();
}

void RuneWordsManager::update_rune_bag_layer() {
    if (!rune_words_layer) return;
    ItemList items = Item_GetByTypes({kRuneItemKind});
    // Sorted by template id; the stable sort keeps equal runes in the order the store gave them.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item_Data* a, const Item_Data* b) { return a->dwBaseID < b->dwBaseID; });
    cur_bag_show_items.clear();
    std::vector<engine::Ref<engine::Node>> cells;
    for (const Item_Data* item : items) {
        // Ids and cells grow in step, so a click on cell n finds its rune at index n - 1. Skipping
        // an item in one list alone would shift every later click.
        cur_bag_show_items.push_back(item->dwBaseID);
        cells.push_back(Item_GetSender(item->id));
    }
    rune_words_layer->update_rune_bag_layer(std::move(cells));
}

std::optional<int64_t> RuneWordsManager::get_cur_active_runewords_pos() const {
    const RuneWordsInfo* info = mainRoleRuneWords();
    if (!info) return std::nullopt;
    return info->cur_pos;
}

// One table serves both uses: the id is a word's position for the word's own bonus, or a rune's
// template id for what that rune gives.
RuneAttrSet RuneWordsManager::collect_attr(int64_t id) const {
    RuneAttrSet out;
    const DataTable* table = findDataTable(kRuneAttrTable);
    const DataRow* row = table ? table->row(id) : nullptr;
    if (!row) {
        if (std::find(loggedMissing_.begin(), loggedMissing_.end(), -id) == loggedMissing_.end()) {
            loggedMissing_.push_back(-id);
            engine::logWarn(kTag, kRuneAttrTable, " has no row ", id, "; it gives no attributes");
        }
        return out;
    }
    for (const std::string& name : attr_types) {
        const double v = row->number(name);
        // Columns holding 0 are left out, which keeps the set's rule of non-zero values and keeps
        // "+0" lines off the panel.
        if (v != 0) out[name] = v;
    }
    return out;
}

RuneAttrSet RuneWordsManager::cal_one_runewords_attrs(int64_t position) const { return collect_attr(position); }

// Sums what the runes in a word give. A passed word counts every rune it needs, the current one
// what the server says is in its holes, and a later one gives an empty set.
RuneAttrSet RuneWordsManager::cal_rune_words_already_equiped_rune_attrs(int64_t position) const {
    RuneAttrSet out;
    const RuneWordsInfo* info = mainRoleRuneWords();
    if (!info) return out;
    if (position < info->cur_pos) {
        for (int64_t need : wordAt(position).need) {
            if (need != 0) add(out, collect_attr(need));
        }
    } else if (position == info->cur_pos) {
        for (int64_t in : info->cur_holes_info) {
            if (in != 0) add(out, collect_attr(in));
        }
    }
    return out;
}

RuneAttrLines RuneWordsManager::lines(const RuneAttrSet& set, const std::string& valueRun, bool placeholder) const {
    RuneAttrLines out;
    // Walks attr_types instead of the set, because the map sorts by name and would lose the
    // display order. A name outside attr_types gets no line.
    for (const std::string& name : attr_types) {
        const auto it = set.find(name);
        if (it == set.end()) continue;
        out.push_back(kNameRun + display_name(name) + " : " + valueRun + valueText(it->second));
    }
    if (out.empty() && placeholder) out.emplace_back(kNothing);
    return out;
}

void RuneWordsManager::update_rune_attr_info() {
    if (!rune_words_layer) return;
    const RuneWordsInfo* info = mainRoleRuneWords();
    const int64_t s = cur_sel_index;
    // The word's own bonus is granted once the server's position has moved past it. Until then it
    // is listed in the pending run, as a preview.
    const bool granted = info && s < info->cur_pos;
    RuneAttrLines own = lines(cal_one_runewords_attrs(s), granted ? kOwnGrantedRun : kOwnPendingRun, false);
    RuneAttrLines runes = lines(cal_rune_words_already_equiped_rune_attrs(s), kRuneBonusRun, true);
    rune_words_layer->set_left_attr_info(std::move(own), std::move(runes), cal_all_already_actived_attrs());
}

// With cur_pos 3, words 1 and 2 add their own bonus and all their runes, while word 3 adds just
// the runes already in it. Without rune state the result is the placeholder line.
RuneAttrLines RuneWordsManager::cal_all_already_actived_attrs() const {
    RuneAttrSet total;
    if (const RuneWordsInfo* info = mainRoleRuneWords()) {
        for (int64_t k = 1; k <= info->cur_pos; ++k) {
            if (k < info->cur_pos) add(total, cal_one_runewords_attrs(k));
            add(total, cal_rune_words_already_equiped_rune_attrs(k));
        }
    }
    return lines(total, kTotalRun, true);
}

void RuneWordsManager::create_rune_words_layer() {
    if (rune_words_layer) return;
    rune_words_layer = std::make_unique<RunesWordsLayer>();
    if (rune_words_layer->root()) PushUI(rune_words_layer->root());
}

// The cases run in order: a locked word, a rune ready to inlay, a filled hole, then a rune the
// player lacks. The inlay request carries the rune's id and no hole number.
void RuneWordsManager::on_click_rune_hole(int index) {
    if (index < 1 || index > static_cast<int>(cur_sel_rune_holes_info.size())) return;
    const RuneHoleInfo& hole = cur_sel_rune_holes_info[static_cast<size_t>(index - 1)];
    const std::optional<int64_t> pos = get_cur_active_runewords_pos();
    if (pos && cur_sel_index > *pos) {
        g_push_msg_by_id(kRuneNotReachedMsg, rune_words_name(*pos));
    } else if (!hole.is_equiped && hole.can_equip) {
        netData::stAddInRunned m;
        m.set_itemid(static_cast<int32_t>(hole.equip_item_id));
        send_msg(make_cmd(2, 36), m);
    } else if (hole.is_equiped) {
        show_rune_info_introduce_normal(hole.equip_item_id);
    } else {
        // The message takes the rune's number, the template id less the base: 2180007 gives 7.
        g_push_msg_by_id(kRuneMissingMsg, hole.equip_item_id - kRuneTemplateBase, itemName(hole.equip_item_id));
    }
}

void RuneWordsManager::unlock_confirm_buy_dlg() {
    if (runes_shop_layer) runes_shop_layer->unlock_confirm_buy_dlg();
}

void RuneWordsManager::show_rune_info_introduce_normal(int64_t item_id) {
    if (rune_words_layer) rune_words_layer->show_rune_info_introduce(1, item_id);
}

void RuneWordsManager::on_choose_one_key_equip_rune() {
    const std::optional<int64_t> pos = get_cur_active_runewords_pos();
    bool any = false;
    if (pos && cur_sel_index == *pos) {
        for (const RuneHoleInfo& h : cur_sel_rune_holes_info) {
            // One hole that is open, unfilled and has its rune in the bag is enough to send.
            any = any || (h.is_open && h.equip_item_id != 0 && h.can_equip && !h.is_equiped);
        }
    }
    if (!any) return g_push_msg_by_id(kRuneNothingToInlayMsg);
    netData::stAddInRunned m;
    // Stands where a rune's template id would go, so a single request covers the word instead of
    // one request for each hole.
    m.set_itemid(-1);
    send_msg(make_cmd(2, 36), m);
}

void RuneWordsManager::on_click_switch_rune_words_btn(int direction) {
    // Direction 1 steps back; any other value steps forward.
    cur_sel_index += direction == 1 ? -1 : 1;
    update_whole_rune_words();
    if (rune_words_layer) rune_words_layer->remove_added_animations();
}

void RuneWordsManager::on_click_bag_item(int index) {
    if (index < 1 || index > static_cast<int>(cur_bag_show_items.size())) return;
    // The 2 tells the panel that the rune was opened from the bag; a rune opened from a hole
    // passes 1.
    if (rune_words_layer) rune_words_layer->show_rune_info_introduce(2, cur_bag_show_items[static_cast<size_t>(index - 1)]);
}

void RuneWordsManager::on_click_btn_rune_info_close() {
    if (rune_words_layer) rune_words_layer->close_rune_info_indroduce_layer();
}

void RuneWordsManager::on_click_btn_rune_info_equip(int64_t item_id) {
    const RuneHoleInfo* match = nullptr;
    for (const RuneHoleInfo& h : cur_sel_rune_holes_info) {
        if (h.equip_item_id == item_id) match = &h;
    }
    if (!match) return g_push_msg_by_id(kRuneNotNeededMsg);
    if (match->is_equiped) return g_push_msg_by_id(kRuneAlreadyInMsg);
    // False when the bag lacks the rune or the viewed word is locked, so a request leaves here for
    // the current word alone. This case ends without a message.
    if (!match->can_equip) return;
    netData::stAddInRunned m;
    m.set_itemid(static_cast<int32_t>(item_id));
    send_msg(make_cmd(2, 36), m);
    on_click_btn_rune_info_close();
}

void RuneWordsManager::on_click_compound_rune(int64_t item_id) {
    if (!rune_words_layer) return;
    rune_words_layer->close_rune_info_indroduce_layer();
    const std::optional<int> result = rune_words_layer->show_rune_compound_layer(item_id);
    // An empty result equals neither code, so a panel that returns nothing brings no message.
    if (result == -1) g_push_msg_by_id(kRuneNoRecipeMsg);
    else if (result == -2) g_push_msg_by_id(kRuneTooFewMsg);
}

void RuneWordsManager::on_click_compound_once(int64_t item_id) {
    netData::stBatchExchangeItem m;
    m.set_m_unsrcitemid(static_cast<int32_t>(item_id));
    m.set_m_undestitemnum(1);
    send_msg(make_cmd(4, 106), m);
}

void RuneWordsManager::update_compound_layer() {
    if (rune_words_layer) rune_words_layer->show_rune_compound_layer(std::nullopt);
}

void RuneWordsManager::on_click_compound_all(int64_t item_id) {
    const DataRow* recipe = recipeOf(item_id);
    const int64_t per = recipe ? recipe->integer("m_unSrcItemNum") : 0;
    // Guards the division below as well: a rune without a recipe and a recipe with a source count
    // of 0 both end here.
    if (per <= 0) {
        // A recipe that uses nothing per result makes no count: it counts as none.
        engine::logWarn(kTag, "rune ", item_id, " has no recipe that uses a source; nothing composed");
        g_push_msg_by_id(kRuneNoRecipeMsg);
        return;
    }
    netData::stBatchExchangeItem m;
    m.set_m_unsrcitemid(static_cast<int32_t>(item_id));
    // Whole division gives the number of results: 17 runes at 5 each ask for 3, and 2 stay in the
    // bag.
    m.set_m_undestitemnum(static_cast<int32_t>(Item_GetItemNumByModelID(item_id) / per));
    send_msg(make_cmd(4, 106), m);
    if (rune_words_layer) {
        rune_words_layer->close_rune_compound_layer();
        rune_words_layer->close_rune_info_indroduce_layer();
    }
}

void RuneWordsManager::on_click_close_compound_layer() {
    if (rune_words_layer) rune_words_layer->close_rune_compound_layer();
}

void RuneWordsManager::on_click_close_layer() {
    if (!rune_words_layer) return;
    rune_words_layer->clean_up();
    rune_words_layer.reset();
}

void RuneWordsManager::on_click_close_shop() {
    if (!runes_shop_layer) return;
    runes_shop_layer->clean_up();
    runes_shop_layer.reset();
}

void RuneWordsManager::on_click_rune_shop() {
    if (!runes_shop_layer) {
        runes_shop_layer = std::make_unique<RuneShopLayer>();
        // Pushed once, when the shop is made; later clicks find it open and just refresh it.
        if (runes_shop_layer->root()) PushUI(runes_shop_layer->root());
    }
    runes_shop_layer->update_currency();
    runes_shop_layer->set_show_data();
}

void RuneWordsManager::deal_stUpdateRunned(const netData::stUpdateRunned& msg) {
    // Checked first because the loop below reads subid 0 to 5 by index.
    if (msg.subid_size() != kRuneHoles) {
        engine::logWarn(kTag, "2-35 with ", msg.subid_size(), " holes instead of six; ignored");
        return;
    }
    Actor_Data* role = Player_GetPlayers();
    if (!role) {
        engine::logWarn(kTag, "2-35 without a main role; ignored");
        return;
    }
    // Copied before the overwrite, as the position it held is what shows below whether a word was
    // completed.
    const std::optional<RuneWordsInfo> old = role->rune_words_info;
    RuneWordsInfo next;
    next.cur_pos = msg.parentid();
    for (int i = 0; i < kRuneHoles; ++i) next.cur_holes_info[static_cast<size_t>(i)] = msg.subid(i);
    role->rune_words_info = next;
    if (rune_words_layer) {
        read_rune_hole_info();
        // True here asks for the animation, because the server has just changed the holes; redraws
        // caused by the player's browsing pass false.
        rune_words_layer->set_6_runes_info(cur_sel_rune_holes_info, true);
    }
    update_rune_bag_layer();
    update_rune_attr_info();
    // The first 2-35 has no old state and announces nothing. Later, a move from 3 to 4 announces
    // word 3, the one just completed.
    if (old && old->cur_pos != next.cur_pos) {
        g_push_msg_by_id(kRuneWordActivatedMsg, rune_words_name(old->cur_pos));
        if (rune_words_layer) {
            rune_words_layer->do_can_operate_next_tip();
            rune_words_layer->play_all_actived_anim();
        }
    }
}

// Changes no state: what the holes hold comes with 2-35, and a non-zero code is passed over in
// silence.
void RuneWordsManager::deal_stAddInRunnedRet(const netData::stAddInRunnedRet& msg) {
    if (msg.errorcode() == 0) g_push_msg_by_id(kRuneInlaidMsg);
}

std::string g_attr_english_to_chinesse(const std::string& attr_name) {
    return RuneWordsManager::get_instance().display_name(attr_name);
}

void resetRuneWords() { RuneWordsManager::reset(); }

}  // namespace client
