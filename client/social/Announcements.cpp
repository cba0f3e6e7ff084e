/*
 * Turns the server's 2-255 notices into text and puts it on the message board, in the chat or
 * both. CallBack_2_255 takes the notice, announcementText picks the system-message row for its
 * kind and fills the placeholders with names looked up in the data tables, and show spreads the
 * result by the notice's level. A missing name becomes an empty piece and the announcement still
 * appears, while a missing message row means no text at all. Boss notices also switch a reminder,
 * and the tournament's end is handled after a delay.
 */
#include "client/social/Announcements.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "about_logic_2.pb.h"
#include "client/duels/TournamentCalls.h"
#include "client/equip/EquipCalls.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/hud/HudCalls.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/skills/SkillTable.h"
#include "client/social/ChatFiling.h"
#include "client/social/ChatHooks.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "announce";
// Put after a run in another colour so that the text behind it goes on in this one.
constexpr const char* kGoldRun = "</F01,22,220-169-64-255,noneF/>";

using Pieces = std::vector<std::string>;

// Null covers both a table that is not there and a row it lacks; callers treat the two alike.
const DataRow* tableRow(const char* table, int64_t id) {
    const DataTable* rows = findDataTable(table);
    return rows ? rows->row(id) : nullptr;
}

// A name from the server, made safe to stand inside markup.
std::string nameOf(const std::string& raw) { return RichText_Escape(Return_UTF8_Name(raw)); }

// Without an underscore find gives npos and substr then returns the whole text, so "a_b" becomes
// "a" and "ab" stays "ab".
std::string beforeUnderscore(const std::string& text) { return text.substr(0, text.find('_')); }

// Returns an empty string, not a missing value, so one unknown id leaves a gap in the sentence
// instead of dropping the announcement.
std::string fieldText(const char* table, int64_t id, const char* field) {
    const DataRow* row = tableRow(table, id);
    if (!row) {
        engine::logInfo(kTag, table, " has no row ", id, ": its name is left empty");
        return "";
    }
    return row->text(field);
}

std::string monsterWhole(int64_t id) { return fieldText("wx2_mydb_monster_tbl", id, "MonsterName"); }
std::string monster(int64_t id) { return beforeUnderscore(monsterWhole(id)); }
std::string mapWhole(int64_t id) {
    const MapInfo_Data* map = findMapInfo(static_cast<int>(id));
    if (!map) {
        engine::logInfo(kTag, "map ", id, " has no row: its name is left empty");
        return "";
    }
    return map->MapName;
}
std::string mapName(int64_t id) { return beforeUnderscore(mapWhole(id)); }

std::string qualityColour(int64_t quality) {
    std::optional<std::string_view> colour = g_rich_quality_color[static_cast<int>(quality)];
    // Only 0 to 5 count as qualities; anything else falls back to the colour of 0, so the markup
    // built from the result has a colour in it.
    if (!colour || quality < 0 || quality > 5) {
        engine::logWarn(kTag, "quality ", quality, " has no colour: drawn as quality 0");
        colour = g_rich_quality_color[0];
    }
    return std::string(*colour);
}

const Item_Base_Data* itemOf(int64_t id) {
    const Item_Base_Data* base = findItemBase(id);
    if (!base) engine::logInfo(kTag, "item ", id, " has no row: its name is left empty");
    return base;
}

std::string itemName(int64_t id) {
    const Item_Base_Data* base = itemOf(id);
    return base ? base->szName : "";
}

// The colour and the brackets belong to the label, so an unknown item yields nothing at all rather
// than an empty pair of brackets.
std::string itemLabel(int64_t id) {
    const Item_Base_Data* base = itemOf(id);
    if (!base) return "";
    return "</F01,22," + qualityColour(base->dwMaterialType) + ",noneF/>【" + base->szName + "】";
}

const DataRow* equipRow(int64_t id) {
    const DataRow* row = tableRow("mydb_item_equip_tbl", id);
    if (!row) engine::logInfo(kTag, "equipment ", id, " has no row: its name is left empty");
    return row;
}

// nOrder counts from 1 and the colours from 0: order 5 takes the colour of quality 4.
std::string equipColour(const DataRow& row) { return qualityColour(row.integer("nOrder") - 1); }

// The id may be absent because a part need not resolve to a base id; that case gives an empty
// label without a log line, unlike an id that has no row.
std::string equipLabel(std::optional<int64_t> id) {
    const DataRow* row = id ? equipRow(*id) : nullptr;
    if (!row) return "";
    return "</F01,22," + equipColour(*row) + ",noneF/>【" + row->text("name") + "】";
}

// The pet table's first row of each pet id (its rows are one per pet and step), made once for
// each load of the table, as a search of the table in row order finds it.
std::string petName(int64_t id) {
    // The map holds raw pointers into the table's rows, so it must be dropped when the table is
    // replaced. The weak pointer notices a table that was freed, even if a new one landed at the
    // same address; the plain pointer notices a new table while the old one is still held
    // elsewhere.
    struct Index {
        std::weak_ptr<const DataTable> table;
        const DataTable* loaded = nullptr;
        std::unordered_map<int64_t, const DataRow*> rows;
    };
    static Index index;
    const std::shared_ptr<const DataTable> pets = sharedDataTable("mydb_chongwu_tbl");
    if (!pets) return "";
    if (index.table.expired() || index.loaded != pets.get()) {
        index.rows.clear();
        // emplace does not overwrite, so the first row met for a pet id is the one kept.
        for (const auto& [key, row] : pets->rows) index.rows.emplace(row.integer("ID"), &row);
        index.table = pets;
        index.loaded = pets.get();
    }
    const auto it = index.rows.find(id);
    return it == index.rows.end() ? "" : it->second->text("Name");
}

std::string statusName(int64_t statusId, int64_t level) {
    const std::optional<int64_t> key = FindBuffIndexByIDandLevel(statusId, level);
    // A status and level without a key of their own fall back to row 1.
    const DataRow* row = tableRow("mydb_status_tbl", key.value_or(1));
    if (!row) {
        engine::logInfo(kTag, "status ", statusId, " has no row: its name is left empty");
        return "";
    }
    const std::optional<DataValue> value = row->value("nStatusNameId");
    if (!value) return "";
    // The field can hold text or a number: text is used as it stands, a number is written out in
    // digits.
    if (const auto* text = std::get_if<std::string>(&*value)) return *text;
    return std::to_string(row->integer("nStatusNameId"));
}

std::string tier(int64_t value) {
    static constexpr const char* kTiers[] = {"青铜", "白银", "黄金", "白金", "钻石", "王者"};
    if (value < 1 || value > 6) {
        engine::logWarn(kTag, "tier ", value, " has no name");
        return "";
    }
    // Tiers count from 1: 3 reads kTiers[2], "黄金". The range check above keeps the index within
    // the six names.
    return kTiers[value - 1];
}

std::string attributeName(int64_t code) {
    // The table's keys are one above the code in the notice: code 0 reads key 1.
    const auto it = AffixexToAttrTypeStr.find(static_cast<int>(code + 1));
    if (it == AffixexToAttrTypeStr.end()) {
        engine::logWarn(kTag, "attribute code ", code, " has no name");
        return "";
    }
    return it->second;
}

// Only grades 4 and 5 carry a closing phrase; for the others, and for the 0 of a missing row, the
// piece is empty.
std::string phraseOfGrade(int64_t grade) {
    if (grade == 4) return "风雷涌动，天地变色！";
    if (grade == 5) return "问鼎天下，傲视群雄！";
    return "";
}

// Gives the row's text with its placeholders untouched, and no value without a log line when the
// row is missing.
std::optional<std::string> rowText(int64_t kind) {
    const SysMsgRow* row = findSysMsgRow(static_cast<int>(kind));
    if (!row) return std::nullopt;
    return row->CONTENT;
}

// The pieces go in by position, so their order at each call has to match the message row's
// placeholders.
std::optional<std::string> format(int64_t row, const Pieces& pieces) {
    const std::optional<std::string> text = rowText(row);
    if (!text) {
        engine::logInfo(kTag, "system message ", row, " is missing: the announcement shows nothing");
        return std::nullopt;
    }
    return fillPlaceholders(*text, pieces);
}

bool inAny(int64_t kind, std::initializer_list<int64_t> kinds) {
    for (int64_t k : kinds)
        if (k == kind) return true;
    return false;
}

bool between(int64_t kind, int64_t low, int64_t high) { return kind >= low && kind <= high; }

// monid selects the form here: 1 fills row 7, 0 builds the sentence in code with itemid as the
// wave number, and any other value shows nothing. An empty clan or event name takes its "、" with
// it, so no stray separator is left.
std::optional<std::string> clanStandText(const netData::stChatNotice& n) {
    const std::string clan = nameOf(n.clanname()), event = nameOf(n.eventname()),
                      name = nameOf(n.srcname());
    if (n.monid() == 1) return format(7, {clan, event.empty() ? "" : event + "、", name});
    if (n.monid() != 0) return std::nullopt;
    return "</F01,22,230-59-4-255,noneF/>" + (clan.empty() ? "" : clan + "、") +
           (event.empty() ? "" : event + "、") + name + kGoldRun +
           "一夫当关万夫莫开,迎来了招魂幡第" + std::to_string(n.itemid()) + "波怪物的挑战！";
}

// Switches the key-event tip for a boss on or off. The boss table is keyed by monster id and is
// asked first; the wasteland table has to be searched by its BOSSID field. A monster in neither
// keeps type 0 and gets no tip.
void bossReminder(int64_t monster, bool on) {
    int64_t type = 0;
    if (tableRow("mydb_Boss_tbl", monster)) {
        type = kFieldBoss;
    } else if (const DataTable* bosses = findDataTable("mydb_yaozhonghuangyuan_tbl")) {
        for (const auto& [key, row] : bosses->rows)
            if (row.integer("BOSSID") == monster) type = kWastelandBoss;
    }
    if (type == 0) return;
    if (const auto& tips = chatHudHooks().keyEventTips) tips(kTipsBoss, monster, on, type);
}

void show(int64_t kind, int level, const std::string& text) {
    // Level 1 goes to board and chat, 2 to the board alone, 3 to the chat alone; any other level
    // shows nothing.
    const bool board = level == 1 || level == 2;
    const bool chat = level == 1 || level == 3;
    if (board) pushMsg(static_cast<int>(kind), text);
    if (chat) {
        Chat_Msg_Data line;
        line.Type = kChatSystem;
        line.szChatMsg = text;
        line.dwSendTime = engine::clock().epochSeconds();
        add_new_msg_Sys_p(line);
    }
}

// Runs after the delay, so the map check sees where the role is by then: someone who has left the
// tournament map gets no result window. The 30-10 request goes out even when the message row is
// missing.
void tournamentEnd(const netData::stChatNotice& notice) {
    const std::string match = Return_TournamentsMatchString(notice.nrushid());
    const std::string race = Return_TournamentsRaceString(notice.nkillplayers());
    if (const std::optional<std::string> text = format(notice.btboardtype(), {match, race}))
        show(notice.btboardtype(), notice.btchatlevel(), *text);
    SendMsg_30_10();
    if (GameScene_GetNowMapID() == kTournamentMap) PushUI(UI_TournamentsTipsTwo(match, race));
}

}  // namespace

// The notice's fields change meaning with the kind: monid may be a monster, a pet, a status, a
// tier or a plain number. Kinds with pieces of their own are in the switch, those sharing a
// pattern are matched by the lists below it. No value means that nothing is to be shown.
std::optional<std::string> announcementText(const netData::stChatNotice& n) {
    const int64_t kind = n.btboardtype();
    const int64_t monid = n.monid(), itemid = n.itemid();
    const std::string name = nameOf(n.srcname());
    switch (kind) {
        // For this kind and for 238 dwtime carries a map id, not a time.
        case 1: return format(1, {monster(monid), mapWhole(n.dwtime())});
        case 6: return format(kAnnouncePlayerNameRow, {name});
        case 7: return clanStandText(n);
        case 9: return format(9, {monsterWhole(monid), monsterWhole(monid)});
        // Deliberately without text, so the fallback at the end does not show row 10.
        case 10: return std::nullopt;
        case 13:
        case 15: return format(kind, {name, petName(monid)});
        case 24: return format(24, {nameOf(n.clanname()), name});
        case 30: return format(30, {name, itemName(itemid), std::to_string(n.nrushid())});
        case 32: return format(32, {name, std::to_string(itemid)});
        // Here monid is the status and itemid its level.
        case 46: return format(46, {name, statusName(monid, itemid)});
        case 51: return format(51, {name, mapName(n.intparm()), monster(monid)});
        case 61: return format(61, {name, nameOf(n.eventname()), monster(monid)});
        case 62: return format(62, {name, monster(monid)});
        case 85: return format(85, {nameOf(n.clanname())});
        case 89: return format(89, {name, tier(monid)});
        case 101:
            return format(101, {name, nameOf(n.eventname()), std::to_string(monid),
                                std::to_string(monid)});
        case 234:
            return format(234, {name, mapName(n.intparm()), monster(monid), itemLabel(itemid)});
        // Order 4, for example, gives the label and "4阶" in the colour of quality 3, followed by
        // the phrase for grade 4. Without an equipment row the grade is 0 and all three pieces are
        // empty.
        case 235: {
            const DataRow* row = equipRow(itemid);
            const int64_t grade = row ? row->integer("nOrder") : 0;
            const std::string gradeText =
                row ? "</F01,22," + equipColour(*row) + ",noneF/>" + std::to_string(grade) + "阶"
                    : "";
            return format(235, {name, equipLabel(itemid), gradeText, phraseOfGrade(grade)});
        }
        case 236:
            // itemid is resolved through EquipBaseIDByPart for the label, while the second name
            // takes it unresolved together with intparm.
            return format(236, {name, equipLabel(EquipBaseIDByPart(itemid)),
                                EquipXiLianName(itemid, n.intparm()), std::to_string(monid)});
        case 237: return format(237, {name, itemLabel(itemid)});
        case 238: return format(238, {name, nameOf(n.eventname()), mapWhole(n.dwtime())});
        case 239: return format(239, {name, mapWhole(monid), nameOf(n.eventname())});
        case 240:
            // monid is used twice: printed as a number and as the key of the row whose SuVal is
            // shown.
            return format(240, {name, std::to_string(monid),
                                fieldText("mydb_forbidarea_tbl", monid, "SuVal")});
        case 241: {
            const Item_Base_Data* base = itemOf(itemid);
            return format(241, {name, base ? "</F01,20," + qualityColour(base->dwMaterialType) +
                                                 ",noneF/>" + base->szName
                                           : ""});
        }
        case 242: return format(242, {name, std::to_string(itemid), attributeName(monid)});
        case 254: return format(254, {name, itemName(itemid)});
        case 255: return format(255, {name});
        case 256: {
            const Item_Base_Data* base = itemOf(itemid);
            // The closing run ends the item's colour, which would otherwise carry on into the rest
            // of the sentence.
            return format(256, {name, base ? "</F01,22," + qualityColour(base->dwMaterialType) +
                                                 ",noneF/>" + base->szName + kGoldRun
                                           : ""});
        }
        case 273:
        case 274:
            return format(kind, {Return_TournamentsMatchString(n.nrushid()),
                                 Return_TournamentsRaceString(n.nkillplayers())});
        default: break;
    }
    // These rows are shown as stored, with no pieces filled in.
    if (inAny(kind, {28, 29, 31, 245, 246, 247}) || between(kind, 200, 218)) return rowText(kind);
    if (inAny(kind, {83, 100, 265, 266})) return format(kind, {name, nameOf(n.eventname())});
    if (inAny(kind, {88, 97, 98, 99, 227, 231, 243, 244, 267, 268, 269}) || between(kind, 90, 95))
        return format(kind, {name});
    if (between(kind, 259, 262)) return format(kind, {name, std::to_string(monid)});
    // A kind not named above shows its row unchanged, so a new message needs a case here only if
    // it has placeholders to fill.
    return rowText(kind);
}

void CallBack_2_255(const netData::stChatNotice& notice) {
    const int64_t kind = notice.btboardtype();
    if (kind == 263) SendMsg_30_10();
    if (kind == 274) {
        // The timer runs after this call has returned, when the message behind the reference may
        // be gone, so the callback owns a copy.
        const netData::stChatNotice copy = notice;
        Timer_Create([copy] { tournamentEnd(copy); }, kTournamentEndDelay, 0, "比武大赛结束延迟");
        // Leaves before the display below, so this kind is shown once, by tournamentEnd.
        return;
    }
    const std::optional<std::string> text = announcementText(notice);
    // Kind 255 goes out as a system line through All_DisplayerInfo_Near, and its level is not
    // looked at.
    if (kind == 255) {
        if (text) All_DisplayerInfo_Near(kChatSystem, *text);
    } else if (text) {
        show(kind, notice.btchatlevel(), *text);
    }
    // Outside the text check: the reminder changes even when the message row is missing or the
    // level shows nothing. Kind 1 turns it on for the monster and kind 51 turns it off.
    if (kind == 1) bossReminder(notice.monid(), true);
    if (kind == 51) bossReminder(notice.monid(), false);
}

void loadAnnouncements() { registerHandler("CallBack_2_255", CallBack_2_255); }

}  // namespace client
