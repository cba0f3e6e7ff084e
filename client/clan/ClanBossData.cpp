/*
 * Reads clan boss figures out of the data tables and shows a boss on screen. Lookups go through
 * one row finder, and joined text fields are cut into pieces, parsed as whole numbers and returned
 * as lists; a bad piece is logged and dropped while the rest is kept. Nothing is cached here, so
 * each call looks its row up again. The display functions build on the monster lookup and change
 * only the node they are given.
 */
#include "client/clan/ClanBossData.h"

#include <charconv>
#include <string_view>
#include <variant>

#include "client/clan/JiaZuDonation.h"
#include "client/effects/Animation.h"
#include "client/frame/DataTables.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace client {
namespace {

constexpr const char* kTag = "clan";

// The views point into the caller's text, which must outlive them. N separators give N + 1 pieces,
// empty ones included, so an empty text gives one empty piece; the list parsers return early on
// empty text to avoid a warning about it.
std::vector<std::string_view> piecesOf(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

std::optional<int64_t> wholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end check is what rejects "12a"
    // instead of reading 12. Numbers too big for int64_t are rejected too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The ids of a list of numbers joined by the separator; a piece that is no number is skipped.
std::vector<int64_t> idsOf(const std::string& text, char separator, const char* what) {
    std::vector<int64_t> out;
    if (text.empty()) return out;
    for (std::string_view piece : piecesOf(text, separator)) {
        if (const std::optional<int64_t> id = wholeNumber(piece)) {
            out.push_back(*id);
        } else {
            engine::logWarn(kTag, what, " piece \"", std::string(piece), "\" of \"", text, "\" is skipped");
        }
    }
    return out;
}

// A BOSS field read as the table holds it: a number or a text.
std::vector<int64_t> bossesOf(const DataRow& row) {
    const std::optional<DataValue> value = row.value("BOSS");
    if (!value) return {};
    if (const auto* number = std::get_if<int64_t>(&*value)) return {*number};
    // The cast cuts the fraction off: 101.0 and 101.9 both give 101.
    if (const auto* number = std::get_if<double>(&*value)) return {static_cast<int64_t>(*number)};
    if (const auto* text = std::get_if<std::string>(&*value)) return parseClanBossIds(*text);
    engine::logWarn(kTag, "BOSS of clan level ", row.id, " is neither a number nor a text");
    return {};
}

// Null when the table is missing as well as when it lacks the row, so callers handle both alike.
const DataRow* rowOf(const char* table, int64_t id) {
    const DataTable* t = findDataTable(table);
    return t ? t->row(id) : nullptr;
}

}  // namespace

std::vector<int64_t> parseClanBossIds(const std::string& text) { return idsOf(text, '-', "BOSS"); }

std::vector<int64_t> parseClanBossRankPrizes(const std::string& text) {
    return idsOf(text, '-', "rankprizeitem");
}

std::vector<ClanBossDrop> parseClanBossDrops(const std::string& text) {
    std::vector<ClanBossDrop> out;
    if (text.empty()) return out;
    for (std::string_view piece : piecesOf(text, '|')) {
        const std::vector<std::string_view> parts = piecesOf(piece, '-');
        // Both parts must be there before either is read: "7-3" gives id 7 and count 3, while "7"
        // and "7-3-1" are skipped whole.
        const std::optional<int64_t> id = parts.size() == 2 ? wholeNumber(parts[0]) : std::nullopt;
        const std::optional<int64_t> count = parts.size() == 2 ? wholeNumber(parts[1]) : std::nullopt;
        if (!id || !count) {
            engine::logWarn(kTag, "prizeitem piece \"", std::string(piece), "\" of \"", text, "\" is skipped");
            continue;
        }
        out.push_back({*id, *count});
    }
    return out;
}

ClanBossLevelRow clanBossLevelRow(int64_t level) {
    const DataRow* row = rowOf(kClanLevelTable, level);
    if (!row) {
        engine::logWarn(kTag, kClanLevelTable, " has no row for clan level ", level,
                        "; the boss figures read 0");
        return {};
    }
    // The values fill the struct by position, so their order must follow that of its fields.
    return {bossesOf(*row), row->integer("ExpMax"), row->integer("nClanBossBuffLev"),
            row->integer("nClanBossBuffCost")};
}

std::vector<int64_t> clanBossList() { return clanBossLevelRow(kClanBossTopLevel).bosses; }

ClanBossItem clanBossItem(int64_t monsterId) {
    const DataRow* row = rowOf(kClanBossItemTable, monsterId);
    if (!row) return {};
    return {true, row->integer("active"), row->integer("BossExperience"), row->text("prizeitem"),
            row->text("rankprizeitem")};
}

ClanBossMonster clanBossMonster(int64_t monsterId) {
    const DataRow* row = rowOf(kMonsterTable, monsterId);
    // No warning here; a caller that needs the row checks `found`, as clanBossStand does.
    if (!row) return {};
    ClanBossMonster m;
    m.found = true;
    m.ModelID = row->integer("ModelID");
    const std::string name = row->text("MonsterName");
    // Keeps what stands before the first underscore: "Wolf_12" becomes "Wolf". Without one, find
    // gives npos and substr keeps the whole name.
    m.name = name.substr(0, name.find('_'));
    m.Level = row->integer("Level");
    m.dwMaxHP = row->integer("dwMaxHP");
    m.nDC = row->integer("nDC");
    m.nDef = row->integer("nDef");
    m.nNicetyRate = row->integer("nNicetyRate");
    m.nJuckRate = row->integer("nJuckRate");
    m.bigHitRate = row->integer("bigHitRate");
    m.RenXingRate = row->integer("RenXingRate");
    m.DamageUpPercent = row->integer("DamageUpPercent");
    m.DamageReducePercent = row->integer("DamageReducePercent");
    return m;
}

engine::Ref<engine::Node> clanBossStand(int64_t monsterId) {
    const ClanBossMonster monster = clanBossMonster(monsterId);
    if (!monster.found) {
        engine::logWarn(kTag, "monster ", monsterId, " has no row; no boss animation");
        return nullptr;
    }
    const std::string model = std::to_string(monster.ModelID);
    // ModelID 305 loads "Role_Action/305/305_stand/A4".
    return loadAnimation_Plus_s("Role_Action/" + model + "/" + model + "_stand/A4", 0.5, 0.5, -1, {},
                                AnimationOwner(1));
}

void clanBossShowStand(engine::Node* holder, int64_t monsterId) {
    if (!holder) return;
    // Cleared before the new boss is loaded, so a monster without a row leaves the holder empty
    // instead of showing the previous boss.
    holder->removeAllChildren();
    if (engine::Ref<engine::Node> stand = clanBossStand(monsterId)) {
        const engine::Size size = holder->getContentSize();
        // The middle in the holder's own coordinates: a 200 by 120 holder puts the boss at (100,
        // 60).
        stand->setPosition(size.width / 2, size.height / 2);
        holder->addChild(stand.get());
    }
}

void clanBossSetText(engine::Node* label, const std::string& text) {
    // A failed dynamic_cast gives null, so a null label or a node of neither kind is left alone.
    if (auto* plain = dynamic_cast<engine::Text*>(label)) plain->setString(text);
    if (auto* digits = dynamic_cast<engine::TextAtlas*>(label)) digits->setString(text);
}

}  // namespace client
