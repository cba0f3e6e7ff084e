/*
 * Keeps one list of skill entries and a copy of the selected one, and draws the rows, the detail
 * panel and the buttons from them. Opening the tab rebuilds the entries from the tables and the
 * clan record, then lays the learned levels and raised caps over them. A tap on a button only
 * sends a request; the matching reply changes the entry, keeps the new value for later openings,
 * and selects the entry again so that row and panel are redrawn. Because the selection is a copy,
 * an entry must be changed first and selected afterwards.
 */
#include "client/clan/JiaZuGongFa.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <unordered_map>

#include "about_clan_3.pb.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/ClanText.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/ItemDefs.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

// "帮派界面24".
constexpr int kList = 74502, kDescribe = 74503, kLevel = 74504, kPicture = 74505, kAttribute = 74506,
              kPrestige = 74507, kSecond = 74508, kLearn = 74509, kOpen = 74510, kOpenCost = 74511,
              kOfficerMark = 74512;
// "帮派界面25".
constexpr int kRowBack = 74551, kRowPicture = 74552, kRowIcon = 74553, kRowSelected = 74554, kRowNotOpen = 74555,
              kRowState = 74556, kRowCanRaise = 74557, kRowCap = 74558;
constexpr const char* kImages = "res/UIEditor/zerarurezudare/faction/";
constexpr const char* kOpenImage = "res/UIEditor/zerarurezudare/faction/zb_04.png";
constexpr const char* kRaiseImage = "res/UIEditor/zerarurezudare/faction/zb_04_1.png";
// Indexed by table position less one, so position 1 gives "bpb_08"; a reordered skill table would
// pair skills with other pictures.
constexpr std::array<const char*, 10> kPictures = {"bpb_08", "bpb_07", "bpb_06", "bpb_01", "bpb_10",
                                                   "bpb_09", "bpb_05", "bpb_04", "bpb_03", "bpb_02"};
constexpr int kSize = 20;
constexpr float kPanelWidth = 300;
constexpr float kRowWidth = 200;

ScreenSlot& page() {
    static ScreenSlot slot("帮派界面24", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

// Closing the screen leaves all of this in place. The entries and the selection are made anew at
// the next opening, while ownLevels and raisedCaps carry over until resetJiaZuGongFa or, for
// ownLevels, a new 6-161 list.
struct GongFaState {
    std::vector<JiaZu_GongFaItem> items;
    // A copy, not a pointer into items, so it survives a rebuild of the list but goes stale when
    // an entry changes without setSelectItemIndex.
    JiaZu_GongFaItem selected;
    std::vector<GongFaLevel> ownLevels;
    std::vector<GongFaLimit> raisedCaps;
};
GongFaState& state() {
    static GongFaState s;
    return s;
}

// The value of a skill's pairs updated in place, or a pair appended when the list has none.
template <class Pair>
void keepFor(std::vector<Pair>& list, int Pair::*field, int skillId, int value) {
    // The member pointer lets one body serve both learned levels and raised caps. Every pair of
    // the skill gets the value, so a list that already holds duplicates stays consistent.
    bool found = false;
    for (Pair& pair : list) {
        if (pair.nGongFaId != skillId) continue;
        pair.*field = value;
        found = true;
    }
    if (!found) {
        Pair pair;
        pair.nGongFaId = skillId;
        pair.*field = value;
        list.push_back(pair);
    }
}

const DataTable* table(const char* name) { return findDataTable(name); }

// The cap steps in table order.
std::vector<const DataRow*> capRows() {
    // The pointers lead into the loaded table and hold only as long as its rows do. A missing
    // table gives an empty list.
    std::vector<const DataRow*> rows;
    if (const DataTable* t = table(kGongFaLimitTable)) {
        for (const auto& [key, row] : t->rows) rows.push_back(&row);
    }
    return rows;
}

// Takes the last row's cap, not the largest, so it relies on the table running upwards. Without
// rows it is 0, which makes every cap from 0 up count as full and keeps the raise button away.
int topCap() {
    const std::vector<const DataRow*> rows = capRows();
    return rows.empty() ? 0 : static_cast<int>(rows.back()->integer("nCurLevelLimit"));
}

const DataRow* capRow(int cap) {
    const int position = Fun_retGongFalvlimitIndex(cap);
    if (position < 0) return nullptr;
    // Positions count from 1, the vector from 0. The list is a temporary, but the row pointer
    // taken from it belongs to the table and outlives it.
    return capRows()[static_cast<size_t>(position - 1)];
}

// The row is found by the cap the skill has now, and its price is that of the next raise. For a
// skill capped at 10, the row whose nCurLevelLimit is 10 is read.
int64_t capCost(int cap) {
    const DataRow* row = capRow(cap);
    if (!row) {
        engine::logWarn("clan", kGongFaLimitTable, " has no cap ", cap, "; its raise costs 0");
        return 0;
    }
    return row->integer("nSpendHuoyue");
}

// A reply about a skill the table lacks changes nothing the screen could show: it is not kept.
bool knownSkill(int skillId, const char* reply) {
    if (Fun_retGongFaIndex(skillId) > 0) return true;
    engine::logWarn("clan", reply, " names skill ", skillId, ", which ", kGongFaTable, " lacks; nothing kept");
    return false;
}

// The pointer is into state().items and must not be kept across buildItems, which clears and
// refills that vector.
JiaZu_GongFaItem* entryOf(int skillId) {
    for (JiaZu_GongFaItem& item : state().items) {
        if (item.nClanGongId == skillId) return &item;
    }
    return nullptr;
}

std::string run(std::string_view colour, const std::string& text) { return clanRun(colour, kSize, text); }

void rich(int tag, const std::string& markup, const char* align = kClanLeft, float width = kPanelWidth) {
    clanRich(page().need(tag), markup, align, width);
}

void show(int tag, bool shown) {
    if (engine::Node* node = page().find(tag)) node->setVisible(shown);
}

// The order of the passes decides which value wins: table values first, then the clan record's
// opened skills, then the caps raised during this run.
void buildItems() {
    GongFaState& s = state();
    s.items.clear();
    const JiaZuData& record = Player_JiaZu_Data();
    const int64_t clanLevel = record.stClanDB.dwLevel;
    if (const DataTable* t = table(kGongFaTable)) {
        for (const auto& [key, row] : t->rows) {
            JiaZu_GongFaItem item;
            item.nClanGongId = static_cast<int>(row.integer("nClanGongId"));
            item.nClanLevel = static_cast<int>(row.integer("nClanLevel"));
            item.nSpendHuoyue = row.integer("nSpendHuoyue");
            item.nDescribe = row.text("nDescribe");
            item.nPhotograph = static_cast<int>(row.integer("nPhotograph"));
            // Counts from 1 in table order, so it equals what Fun_retGongFaIndex returns for the
            // skill and also serves as the row number in the list.
            item.index = static_cast<int>(s.items.size()) + 1;
            // A clan at exactly the required level may open the skill: for a requirement of 3,
            // level 2 gives cannotOpen and level 3 canOpen.
            item.Status = clanLevel < item.nClanLevel ? ENUM_STATUS.cannotOpen : ENUM_STATUS.canOpen;
            for (const GongFaLevel& own : s.ownLevels) {
                if (own.nGongFaId == item.nClanGongId) item.PlayerInfo.PlayerGongFaLv = own.nGongFaLv;
            }
            // Until the skill is open this field holds the price of opening it; for an open skill
            // the passes below replace it with the price of the next cap raise.
            item.NextLvNeedHuoYue = item.nSpendHuoyue;
            s.items.push_back(item);
        }
    }
    if (record.GongFaInfo.empty()) return;
    for (const ClanGongFa& open : record.GongFaInfo) {
        if (JiaZu_GongFaItem* item = entryOf(open.nGongFaId)) {
            item->Status = ENUM_STATUS.isOpen;
            item->limitLv = open.nGongFaLv;
            item->NextLvNeedHuoYue = capCost(open.nGongFaLv);
        }
    }
    // The record may still hold the cap from before a raise, so the raised one is laid over it.
    // With 10 in the record and 15 in raisedCaps, the entry ends with cap 15 and the price from
    // the row for 15.
    for (JiaZu_GongFaItem& item : s.items) {
        for (const GongFaLimit& raised : s.raisedCaps) {
            if (raised.nGongFaId != item.nClanGongId) continue;
            item.limitLv = raised.nNewGongLvLimit;
            if (item.Status == ENUM_STATUS.isOpen) item.NextLvNeedHuoYue = capCost(raised.nNewGongLvLimit);
        }
    }
}

// Declared ahead because rows() needs it for the module, while its own tap handler calls rows().
void fillRow(engine::Widget* row, int entry);
ListItemModule& rows() {
    static ListItemModule module("帮派界面25", fillRow);
    return module;
}

void rowText(engine::Widget* row, int tag, std::string_view colour, const std::string& text) {
    clanRowText(row, tag, colour, text, kClanLeft, kRowWidth);
}

void fillRow(engine::Widget* row, int entry) {
    const std::vector<JiaZu_GongFaItem>& items = state().items;
    // Entries count from 1; a number outside the present list leaves the row untouched.
    if (entry < 1 || entry > static_cast<int>(items.size())) return;
    const JiaZu_GongFaItem item = items[static_cast<size_t>(entry - 1)];
    if (auto* picture = dynamic_cast<engine::ImageView*>(FindWidByTagEx(row, kRowPicture))) {
        picture->loadTexture(GongFaItem_Path(item.index));
    }
    if (auto* icon = dynamic_cast<engine::ImageView*>(FindWidByTagEx(row, kRowIcon))) {
        icon->loadTexture("res/img/flag/" + std::to_string(item.nPhotograph) + ".png");
    }
    if (engine::Node* mark = FindWidByTagEx(row, kRowSelected)) {
        mark->setVisible(item.nClanGongId == state().selected.nClanGongId);
    }
    const bool open = item.Status == ENUM_STATUS.isOpen;
    if (engine::Node* mark = FindWidByTagEx(row, kRowNotOpen)) mark->setVisible(!open);
    engine::Node* canRaise = FindWidByTagEx(row, kRowCanRaise);
    // Hidden first and shown again only in the branch for a cap that can still rise, so a redrawn
    // row does not keep the mark from its earlier state.
    if (canRaise) canRaise->setVisible(false);
    if (engine::Node* cap = FindWidByTagEx(row, kRowCap)) cap->setVisible(open);
    if (item.Status == ENUM_STATUS.cannotOpen) {
        rowText(row, kRowState, g_rich_color.Red, "(" + std::to_string(item.nClanLevel) + "级家族开启)");
    } else if (item.Status == ENUM_STATUS.canOpen) {
        rowText(row, kRowState, g_rich_color.Green, "(可开启)");
    } else {
        rowText(row, kRowCap, g_rich_color.PaleGold, "学习上限lv." + std::to_string(item.limitLv));
        if (item.limitLv >= topCap()) {
            rowText(row, kRowState, g_rich_color.PaleGold, "功法上限已满");
        } else {
            if (canRaise) canRaise->setVisible(true);
            rowText(row, kRowState, g_rich_color.Green, "可提升上限");
        }
        // The step of the present cap also names the clan level the next raise asks for. A cap
        // without a row gives 0, so no level is demanded.
        const DataRow* step = capRow(item.limitLv);
        const int64_t needed = step ? step->integer("nClanLevel") : 0;
        if (Player_JiaZu_Data().stClanDB.dwLevel < needed) {
            rowText(row, kRowState, g_rich_color.Red, std::to_string(needed) + "级家族可提升上限");
        }
    }
    for (int tag : {kRowBack, kRowPicture}) {
        if (auto* widget = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, tag))) {
            // The tap keeps the id and looks the entry up when it happens, since a rebuilt list
            // would leave a pointer or reference dangling.
            const int id = item.nClanGongId;
            ScreenSlot::bindTap(widget,
                                [id] {
                                    const JiaZu_GongFaItem* tapped = entryOf(id);
                                    if (!tapped) return;
                                    // Read before the selection changes: the old row has to be
                                    // redrawn too, or its selected mark would stay on beside the
                                    // new one.
                                    const int before = Fun_retGongFaIndex(state().selected.nClanGongId);
                                    setSelectItemIndex(*tapped);
                                    if (before > 0) rows().update(before);
                                    UpdateUI_JiaZu_GongFa_Item(tapped->index);
                                },
                                {.enableTouch = true});
        }
    }
}

// Sends 6-155 for a skill that can be opened and 6-159 for an open one below the top cap; in other
// states the tap does nothing. Nothing changes locally until the reply arrives.
void tapOpen() {
    const JiaZu_GongFaItem& s = state().selected;
    if (s.Status == ENUM_STATUS.canOpen) {
        SendMsg_6_155(s.nClanGongId);
    } else if (s.Status == ENUM_STATUS.isOpen && s.limitLv < topCap()) {
        SendMsg_6_159(s.nClanGongId);
    }
}

// Sets the open button, its price line and the officer mark together, as the same button serves
// for opening and for raising the cap. The image is loaded only when the button is shown.
void setButton(bool shown, const char* image) {
    auto* button = page().find<engine::Button>(kOpen);
    if (button) {
        button->setVisible(shown);
        if (shown) button->loadTextureNormal(image);
    }
    show(kOpenCost, shown);
    // Cleared before the early return, so the mark cannot remain beside a hidden button.
    show(kOfficerMark, false);
    if (!shown) return;
    const JiaZu_GongFaItem& s = state().selected;
    const JiaZuData& record = Player_JiaZu_Data();
    // An exact match is enough: a price of 500 with 500 activity is covered and drawn green, 499
    // is drawn red.
    const bool covered = s.NextLvNeedHuoYue <= record.dwNowExp64;
    rich(kOpenCost, run(covered ? g_rich_color.Green : g_rich_color.Red,
                        "家族活跃度:" + std::to_string(s.NextLvNeedHuoYue)));
    // Needs both enough activity and a member rank of at least kClanElder; either one alone leaves
    // the mark hidden.
    show(kOfficerMark, covered && record.stClanMember.stMemberDB.btClanPower >= kClanElder);
}

// Update_UI for the row of a changed entry: selected and redrawn when the screen is open.
void reselect(int skillId) {
    const JiaZu_GongFaItem* item = entryOf(skillId);
    if (!item) return;
    // The copy must be refreshed even with the screen closed. This also moves the selection to the
    // skill the reply names, whichever one was selected before.
    setSelectItemIndex(*item);
    if (page().isOpen()) UpdateUI_JiaZu_GongFa_Item(item->index);
}

void bindControls() {
    // The handlers read the selection at the moment of the tap, so binding them once per opening
    // is enough.
    page().onTap(kLearn, [] { Send_Msg_6_157(state().selected.nClanGongId); });
    page().onTap(kOpen, tapOpen);
}

}  // namespace

std::vector<GongFaLevel>& temp_PlayerGongFa() { return state().ownLevels; }
std::vector<GongFaLimit>& temp_GongFaLv() { return state().raisedCaps; }
const std::vector<JiaZu_GongFaItem>& jiaZuGongFaItems() { return state().items; }

void setSelectItemIndex(const JiaZu_GongFaItem& entry) { state().selected = entry; }
const JiaZu_GongFaItem& getSelectItemInfo() { return state().selected; }

std::string GongFaItem_Path(int position) {
    if (position < 1 || position > static_cast<int>(kPictures.size())) return {};
    return std::string(kImages) + kPictures[static_cast<size_t>(position - 1)] + ".png";
}

std::optional<GongFaAttribute> parseGongFaAttribute(const std::string& text) {
    // The search starts at the second character so that a leading minus stays part of the code:
    // "-5-10" gives code -5 and value 10.
    const size_t dash = text.find('-', text.empty() ? 0 : 1);
    GongFaAttribute a;
    if (dash != std::string::npos) {
        const char* end = text.data() + text.size();
        const auto code = std::from_chars(text.data(), text.data() + dash, a.code);
        const auto value = std::from_chars(text.data() + dash + 1, end, a.value);
        // Both numbers must fill their side of the dash completely. "18-250" passes, while
        // "18-250x" and "18-" are refused.
        if (code.ec == std::errc() && code.ptr == text.data() + dash && value.ec == std::errc() && value.ptr == end) {
            return a;
        }
    }
    engine::logWarn("clan", kGongFaLevelTable, ": strAttri \"", text, "\" is not code-value; no attribute shown");
    return std::nullopt;
}

std::string gongFaAttributeLine(const GongFaAttribute& attribute) {
    // The name table is keyed one above the code, so code 18 is looked up as 19. An unknown code
    // leaves the name empty and the line begins with the verb.
    const auto name = AffixexToAttrTypeStr.find(attribute.code + 1);
    const std::string named = name == AffixexToAttrTypeStr.end() ? std::string() : name->second;
    std::string value = std::to_string(attribute.value);
    if (attribute.code == 18 || attribute.code == 20 || attribute.code == 30) {
        char buffer[32];
        // The %g format drops trailing zeros: 250 becomes "2.5%" and 300 becomes "3%".
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(attribute.value) / 100);
        value = std::string(buffer) + "%";
    }
    return named + "增加" + value;
}

int Fun_retGongFaIndex(int skillId) {
    const DataTable* t = table(kGongFaTable);
    if (!t) return 0;
    int position = 0;
    for (const auto& [key, row] : t->rows) {
        // Counted before the comparison, so the first row is 1 and 0 remains free to mean absent.
        ++position;
        if (row.integer("nClanGongId") == skillId) return position;
    }
    return 0;
}

int Return_IndexGongFa(int skillId) { return Fun_retGongFaIndex(skillId); }

// Absent is -1 here but 0 in Fun_retGongFaIndex, so the two results need different tests.
int Fun_retGongFalvlimitIndex(int cap) {
    const std::vector<const DataRow*> rows = capRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->integer("nCurLevelLimit") == cap) return static_cast<int>(i) + 1;
    }
    return -1;
}

// Returns the key of the first row that matches both skill and level; the caller uses it to fetch
// the row and to recognise kGongFaMaxRow.
std::optional<int64_t> Return_IndexPlayerGongFa(int skillId, int level) {
    const DataTable* t = table(kGongFaLevelTable);
    if (!t) return std::nullopt;
    for (const auto& [key, row] : t->rows) {
        if (row.integer("nClanGongId") == skillId && row.integer("nCurLevel") == level) return key;
    }
    return std::nullopt;
}

engine::Node* UI_JiaZu_GongFa() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the clan skills do not open");
    if (!root) return nullptr;
    bindControls();
    InitUI_JiaZu_GongFa();
    return root;
}

// Builds the entries, then selects the first, then fills the list. The rows read both the entries
// and the selection while they are drawn, so neither may come after the list.
void InitUI_JiaZu_GongFa() {
    if (!page().isOpen()) return;
    buildItems();
    state().selected = state().items.empty() ? JiaZu_GongFaItem{} : state().items.front();
    // With no entries there is no row to select, and the panel is drawn from a blank entry with
    // the open button hidden and learning disabled.
    if (state().items.empty()) Update_GongFaUI(ENUM_STATUS.cannotOpen);
    if (auto* list = page().need<engine::Widget>(kList)) {
        // Empties the list before filling it, so calling this again on an open screen does not add
        // to the old rows.
        Cls_MMR_ListView(list);
        MMR_ListView_Plus(list, ListView_JiaZu_GongFa_Item, 1, ListData(state().items), 1, 1);
    }
    if (!state().items.empty()) Update_GongFaUI(state().selected.Status);
}

void CloseUI_JiaZu_GongFa() {
    if (!page().isOpen()) return;
    // Done before the page closes, while the list can still be found through it.
    if (auto* list = page().find<engine::Widget>(kList)) Cls_MMR_ListView(list);
    page().close();
}

void UpdateUI_JiaZu_GongFa() {}
void SetVisibleUI_JiaZu_GongFa(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_GongFa() { return page().visible(); }

// The status chooses the buttons, but the text and numbers come from the selection, so a caller
// has to set the selection first.
void Update_GongFaUI(int status) {
    if (!page().isOpen()) return;
    const JiaZu_GongFaItem& s = state().selected;
    rich(kDescribe, run(g_rich_color.PaleGold, "功法描述：\n" + RichText_Escape(s.nDescribe)));
    engine::Node* learn = page().find(kLearn);
    if (status == ENUM_STATUS.cannotOpen) {
        setButton(false, kOpenImage);
        clanSetUsable(learn, false);
    } else if (status == ENUM_STATUS.canOpen) {
        setButton(true, kOpenImage);
        clanSetUsable(learn, false);
    } else {
        // The raise button goes away once the top cap is reached, while learning stays possible
        // below it: at level 4 of cap 5 the learn button is usable, at 5 of 5 it is not.
        setButton(s.limitLv < topCap(), kRaiseImage);
        clanSetUsable(learn, s.PlayerInfo.PlayerGongFaLv < s.limitLv);
    }
    Update_PlayerGongFa_Info(s.nClanGongId);
}

void Update_PlayerGongFa_Info(int skillId) {
    if (!page().isOpen()) return;
    const JiaZu_GongFaItem* item = entryOf(skillId);
    // Falls back to the selection when the list has no such skill, which covers the empty list. It
    // is a copy, so the drawing below does not depend on the list.
    const JiaZu_GongFaItem s = item ? *item : state().selected;
    const int own = s.PlayerInfo.PlayerGongFaLv;
    // The status test matters because an unopened skill has cap 0, and a member level of 0 would
    // otherwise already count as full.
    const bool full = s.Status == ENUM_STATUS.isOpen && own >= s.limitLv;
    rich(kLevel, run(g_rich_color.PaleGold, full ? "满级" : "lv." + std::to_string(own)), kClanCentred, 120);
    if (auto* picture = page().find<engine::ImageView>(kPicture)) picture->loadTexture(GongFaItem_Path(s.index));
    const std::optional<int64_t> key = Return_IndexPlayerGongFa(skillId, own);
    const DataTable* t = table(kGongFaLevelTable);
    const DataRow* row = key && t ? t->row(*key) : nullptr;
    // A level without a row is shown like the top level. The key is read only after the row test,
    // and a row exists only when there is a key.
    if (!row || *key == kGongFaMaxRow) {
        rich(kAttribute, "");
        rich(kPrestige, run(g_rich_color.PaleGold, "MAX"));
        rich(kSecond, run(g_rich_color.PaleGold, "MAX"));
        return;
    }
    const std::optional<GongFaAttribute> attribute = parseGongFaAttribute(row->text("strAttri"));
    rich(kAttribute, attribute ? run(g_rich_color.PaleGold, RichText_Escape(gongFaAttributeLine(*attribute))) : "");
    // The cost stands in the row of the level the member has now. With cost 300 and prestige 120
    // the line reads "300/120" in red; from 300 prestige on it is green.
    const int64_t cost = row->integer("nSpendContri");
    const int64_t prestige = Player_JiaZu_Data().stClanMember.stMemberDB.CurrentPrestige;
    rich(kPrestige, run(prestige >= cost ? g_rich_color.Green : g_rich_color.Red,
                        std::to_string(cost) + "/" + std::to_string(prestige)));
    rich(kSecond, run(g_rich_color.PaleGold, "0"));
}

engine::Widget* UI_JiaZu_GongFa_Item(int index, bool circular) { return rows().create(index, circular); }
void CloseUI_JiaZu_GongFa_Item() { rows().close(); }
void SetDataUI_JiaZu_GongFa_Item(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                 std::optional<float> spacing) {
    rows().setData(data, mode, perRow, spacing);
}
ListView_ItemFUNs ListView_JiaZu_GongFa_Item() {
    return {UI_JiaZu_GongFa_Item, CloseUI_JiaZu_GongFa_Item, SetDataUI_JiaZu_GongFa_Item, UpdateUI_JiaZu_GongFa_Item};
}

bool UpdateUI_JiaZu_GongFa_Item(int index) {
    // A row that has not been made ends the call here, before the panel is drawn as well. For a
    // row that exists, the panel shows the selection and not necessarily this index, so callers
    // select the entry first.
    if (!rows().cachedRow(index)) return false;
    rows().update(index);
    Update_GongFaUI(state().selected.Status);
    return true;
}

// Only asks: the entry keeps its status until CallBack_6_156 reports success.
void SendMsg_6_155(int skillId) {
    netData::stOpenClanGongFa ask;
    ask.set_ngongfaid(skillId);
    send_msg(make_cmd(6, 155), ask);
}

void Send_Msg_6_157(int skillId) {
    netData::stUpGongFaLevel ask;
    ask.set_ngongfaid(skillId);
    send_msg(make_cmd(6, 157), ask);
}

void SendMsg_6_159(int skillId) {
    netData::stUpGongFaLvlimit ask;
    ask.set_ngongfaid(skillId);
    send_msg(make_cmd(6, 159), ask);
}

void CallBack_6_156(const netData::stOpenClanGongFaRet& ret) {
    // The message for the code is pushed on success as well as on failure; only code 0 goes on to
    // change the state.
    pushMsg(sysMsgIdOfCode(kClanSkillOpenBase, ret.thecode()));
    if (ret.thecode() != 0) return;
    const int id = ret.nnewgongfaid();
    if (JiaZu_GongFaItem* item = entryOf(id)) {
        item->Status = ENUM_STATUS.isOpen;
        item->limitLv = ret.nnewgongfalv();
        item->NextLvNeedHuoYue = capCost(item->limitLv);
    }
    // Adds the skill to the clan record too, because buildItems takes the open status from there
    // and would otherwise show the skill as unopened at the next opening.
    Player_JiaZu_Data().GongFaInfo.push_back({id, ret.nnewgongfalv(), ENUM_STATUS.isOpen});
    reselect(id);
}

void CallBack_6_158(const netData::stUpGongFaLevelRet& ret) {
    pushMsg(sysMsgIdOfCode(kClanSkillLevelBase, ret.thecode()));
    if (ret.thecode() != 0) return;
    const int id = ret.ngongfaid();
    if (!knownSkill(id, "6-158")) return;
    // Before the tab's first opening there are no entries to change. The level kept on the next
    // line is then picked up by buildItems.
    if (JiaZu_GongFaItem* item = entryOf(id)) item->PlayerInfo.PlayerGongFaLv = ret.nnewgongfalv();
    keepFor(state().ownLevels, &GongFaLevel::nGongFaLv, id, ret.nnewgongfalv());
    reselect(id);
}

void CallBack_6_160(const netData::stUpGongFaLvlimitRet& ret) {
    pushMsg(sysMsgIdOfCode(kClanSkillCapBase, ret.thecode()));
    if (ret.thecode() != 0) return;
    const int id = ret.ngongfaid();
    if (!knownSkill(id, "6-160")) return;
    // Kept apart from the clan record, whose own cap is not changed here; without this pair the
    // next opening would go back to the record's cap.
    keepFor(state().raisedCaps, &GongFaLimit::nNewGongLvLimit, id, ret.nnewgonglvlimit());
    if (JiaZu_GongFaItem* item = entryOf(id)) {
        item->limitLv = ret.nnewgonglvlimit();
        // Price and cap have to move together, since the new cap's row holds the price of the
        // raise after it.
        item->NextLvNeedHuoYue = capCost(item->limitLv);
    }
    reselect(id);
}

void CallBack_6_161(const netData::stClanGongFaInfos& infos) {
    // An empty list leaves the known levels alone; any other list replaces them as a whole, so a
    // skill it does not name loses its level here.
    if (infos.infos().empty()) return;
    // The screen reads the last level of each skill of the table: one entry a skill holds
    // them all, however long the list.
    std::vector<GongFaLevel> copy;
    // Maps a skill to its place in copy. The levels (7,1), (9,2), (7,3) give two entries, 7 at
    // level 3 and 9 at level 2, in order of first appearance.
    std::unordered_map<int, size_t> at;
    size_t unknown = 0;
    for (const netData::stClanGongFaBean& bean : infos.infos()) {
        const int id = bean.ngongfaid();
        if (Fun_retGongFaIndex(id) == 0) {
            ++unknown;
            continue;
        }
        const auto [it, fresh] = at.try_emplace(id, copy.size());
        if (fresh) {
            copy.push_back({id, bean.ngongfalv()});
        } else {
            copy[it->second].nGongFaLv = bean.ngongfalv();
        }
    }
    // One log line for the whole message, with a count, so a long list of unknown skills does not
    // flood the log.
    if (unknown != 0) {
        engine::logWarn("clan", "6-161 names ", unknown, " levels of skills ", kGongFaTable, " lacks; left out");
    }
    // The entries are not touched here; buildItems lays the new levels over them when it next
    // runs.
    state().ownLevels = std::move(copy);
}

void loadJiaZuGongFaModule() {
    registerHandler("CallBack_6_156", CallBack_6_156);
    registerHandler("CallBack_6_158", CallBack_6_158);
    registerHandler("CallBack_6_160", CallBack_6_160);
    registerHandler("CallBack_6_161", CallBack_6_161);
}

// Drops entries, selection, learned levels and raised caps in one assignment, so a field added to
// GongFaState is reset as well. The screen itself is neither closed nor redrawn.
void resetJiaZuGongFa() { state() = GongFaState{}; }

}  // namespace client
