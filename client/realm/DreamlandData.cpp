/*
 * Keeps the dreamland's progress in one model for the whole run and serves the screens with values
 * worked out from it, from the data tables and from level numbers. A server update enters through
 * updateDreamlandData, which fills the model first and then redraws the progress screen and the
 * level path, so both read finished values. The table readers look up a row by a computed key and,
 * when it is absent, log a warning and return an empty result or 0. The senders pass a message to
 * send_msg and leave the model unchanged, so progress moves only when the server answers.
 */
#include "client/realm/DreamlandData.h"

#include <charconv>
#include <string_view>

#include "about_equip.pb.h"
#include "about_logic_4.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/instances/InstanceData.h"
#include "client/items/ItemMsg.h"
#include "client/pets/PetDataManage.h"
#include "client/realm/DreamlandScreens.h"
#include "client/realm/RealmScreens.h"
#include "client/world/GameScene.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "dreamland";
constexpr const char* kFunctionOpenTable = "mydb_FunctionOpen_tbl";

int64_t nowSeconds() { return engine::clock().epochSeconds(); }

// The refill time gets a target in the future before any update has arrived, so a countdown drawn
// early has something to count to.
Dreamland_Data startData() {
    Dreamland_Data d;
    d.timePoint = nowSeconds() + kDreamlandRefillSeconds;
    return d;
}

// The pending look and the deferral flag sit beside the progress, so resetDreamlandData clears all
// three with one assignment.
struct Model {
    Dreamland_Data data = startData();
    std::optional<Dreamland_CloneLook> look;
    bool flipDeferred = false;
};

Model& model() {
    static Model m;
    return m;
}

// C++ division cuts towards zero, which would put level 0 on page 1. Here -1 / 10 becomes -1
// instead of 0, so level 0 falls on page 0.
int floorDiv(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// For a positive b the result lies in 0..b-1, also for a negative a: -1 with 10 gives -1 + 10 = 9.
int floorMod(int a, int b) { return a - floorDiv(a, b) * b; }

// Strips spaces at both ends and then demands that the whole rest is one number. "12x", an empty
// text and a value too large for 64 bits give nothing; "-3" is accepted.
std::optional<int64_t> wholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

Dreamland_Data& dreamlandData() { return model().data; }

// Levels count from 1, so one is taken off before the division and put back after it: level 10 is
// page 1, node 10, and level 11 is page 2, node 1.
int dreamlandPageOf(int level) { return floorDiv(level - 1, kDreamlandNodesPerPage) + 1; }
int dreamlandNodeOf(int level) { return floorMod(level - 1, kDreamlandNodesPerPage) + 1; }

int dreamlandEventKind(int eventId) {
    // 100 is inside the range but still yields 0, since 100 % 10 is 0. Id 23 yields 3.
    if (eventId < 1 || eventId > 100) return 0;
    return eventId % 10;
}

bool dreamlandIsFightMap(int mapId) {
    return mapId >= kDreamlandFirstFightMap && mapId <= kDreamlandLastFightMap;
}

void updateDreamlandData(int scene, int level, int times, int eventId, int64_t nextTime) {
    Dreamland_Data& d = dreamlandData();
    d.sceneID = scene;
    d.selectLevel = level;
    d.nowSection = dreamlandPageOf(level);
    // The shown page jumps back to the page of the current level, even if the player had turned to
    // another one.
    d.section = d.nowSection;
    d.leftTimes = times;
    d.eventID = eventId;
    // A level with an open event is not passed yet, so level 37 counts 36. Without an event only
    // the two ends are settled, level 1 as 0 and level 50 as 50; for a level between them the
    // former count stays.
    if (eventId != 0) {
        d.passedCount = level - 1;
    } else if (level == 1) {
        d.passedCount = 0;
    } else if (level == kDreamlandLevels) {
        d.passedCount = kDreamlandLevels;
    }
    const int64_t now = nowSeconds();
    // A refill time that is not in the future is replaced by a full interval from now, so the
    // remaining time below is above 0.
    d.timePoint = nextTime > now ? nextTime : now + kDreamlandRefillSeconds;
    d.nextAddTimes = d.timePoint - now;
    UpdateUI_DreamlandHurdles();
    // The path takes the node counted from 0: level 37 hands over 36 mod 10 = 6, and the receiver
    // adds the one back to reach node 7.
    updateChildNodeData(scene, floorMod(level - 1, kDreamlandNodesPerPage), eventId);
}

int g_getLeftTimes() { return dreamlandData().leftTimes; }
int g_returnSceneID() { return dreamlandData().sceneID; }
bool g_ifInDreamlandFuben() { return dreamlandIsFightMap(GameScene_GetNowMapID()); }

std::optional<Dreamland_CloneLook> getReadyChangeInfo() { return model().look; }
void setReadyChangeInfo(Dreamland_CloneLook look) { model().look = std::move(look); }
void g_setBaseDataNil() { model().look.reset(); }

void g_rewardClosed(bool flag) { model().flipDeferred = flag; }
bool dreamlandFlipDeferred() { return model().flipDeferred; }

void declareDreamlandTables() {
    declareTableFields(kFantasyEventTable, {{"SceneName", FieldType::Text},
                                            {"nRealmLev", FieldType::Integer},
                                            {"RewardPreview", FieldType::Text}});
    declareTableFields(kFantasyExteriorTable, {{"manSuitId", FieldType::Integer},
                                               {"manWeaponId", FieldType::Integer},
                                               {"womanSuitId", FieldType::Integer},
                                               {"womanWeaponId", FieldType::Integer}});
}

std::optional<DreamlandScene> dreamlandScene(int scene) {
    const DataTable* table = findDataTable(kFantasyEventTable);
    // Scene 3 is row 31. Chest rows share this table with keys from scene * 100 + 1, so scenes 1
    // to 6 use 11..61 here and 101..605 there without meeting.
    const DataRow* row = table ? table->row(static_cast<int64_t>(scene) * 10 + 1) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "no scene row ", scene * 10 + 1, " in ", kFantasyEventTable);
        return std::nullopt;
    }
    return DreamlandScene{row->text("SceneName"), row->integer("nRealmLev")};
}

std::optional<std::pair<int64_t, int64_t>> dreamlandCloneDress(int sex, int64_t lev) {
    const DataTable* table = findDataTable(kFantasyExteriorTable);
    const DataRow* row = table ? table->row(lev) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "no clone look row ", lev, " in ", kFantasyExteriorTable,
                        "; the clone keeps its suit and weapon");
        return std::nullopt;
    }
    // Sex 0 takes the woman's columns and any other value the man's. The pair is suit first,
    // weapon second.
    if (sex == 0) return std::make_pair(row->integer("womanSuitId"), row->integer("womanWeaponId"));
    return std::make_pair(row->integer("manSuitId"), row->integer("manWeaponId"));
}

// Reads "id,count" pairs split by semicolons; empty pieces, such as one after a closing semicolon,
// are skipped in silence. "101,2;;102,x" gives the one pair (101, 2) and a log line for the
// second.
std::vector<std::pair<int64_t, int64_t>> parseRewardPreview(const std::string& text) {
    std::vector<std::pair<int64_t, int64_t>> out;
    std::string_view rest(text);
    while (!rest.empty()) {
        const size_t semi = rest.find(';');
        const std::string_view pair = rest.substr(0, semi);
        rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
        if (pair.empty()) continue;
        const size_t comma = pair.find(',');
        std::optional<int64_t> id, count;
        if (comma != std::string_view::npos) {
            id = wholeNumber(pair.substr(0, comma));
            count = wholeNumber(pair.substr(comma + 1));
        }
        if (!id || !count) {
            engine::logWarn(kTag, "reward preview pair \"", pair, "\" is not id,count; left out");
            continue;
        }
        out.emplace_back(*id, *count);
    }
    return out;
}

// chestIndex counts from 0, so the first chest of scene 2 is row 201.
std::vector<std::pair<int64_t, int64_t>> dreamlandChestPreview(int scene, int chestIndex) {
    const int64_t id = static_cast<int64_t>(scene) * 100 + chestIndex + 1;
    const DataTable* table = findDataTable(kFantasyEventTable);
    const DataRow* row = table ? table->row(id) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "no chest row ", id, " in ", kFantasyEventTable, "; no preview");
        return {};
    }
    return parseRewardPreview(row->text("RewardPreview"));
}

std::optional<int64_t> dreamlandFlopAllCost(int64_t vipLevel) {
    const DataTable* table = findDataTable(kVipTable);
    const DataRow* row = table ? table->row(vipLevel) : nullptr;
    // The column is checked as well as the row, so a table without it gives no price instead of a
    // value read from an absent field.
    if (!row || !row->has("nFlopAllCost")) {
        engine::logWarn(kTag, "no card price for VIP level ", vipLevel, " in ", kVipTable);
        return std::nullopt;
    }
    return row->integer("nFlopAllCost");
}

int64_t dreamlandOpenLevel() {
    const DataTable* table = findDataTable(kFunctionOpenTable);
    const DataRow* row = table ? table->row(kDreamlandFunctionRow) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "no row ", kDreamlandFunctionRow, " in ", kFunctionOpenTable,
                        "; the dreamland opens at level 0");
        return 0;
    }
    return row->integer("dwOpenLevel");
}

std::string dreamlandRealmName(int64_t realmLevel) {
    // The negative case must be caught before the cast to size_t below, which would turn it into a
    // huge index.
    if (realmLevel < 0 || realmLevel >= static_cast<int64_t>(g_PetLingXiuString.size())) {
        engine::logWarn(kTag, "realm level ", realmLevel, " has no name");
        return {};
    }
    return g_PetLingXiuString[static_cast<size_t>(realmLevel)];
}

void sendDreamlandChoose(int scene) {
    netData::stQueryFanstasyChoose m;
    m.set_nsceneid(scene);
    send_msg(make_cmd(2, 114), m);
}

void sendDreamlandEnter() { send_msg(make_cmd(2, 139), netData::stQueryFanstasyEnter()); }
void sendDreamlandFlee() { send_msg(make_cmd(2, 136), netData::stQueryFantasyFlee()); }

void sendDreamlandChestClaim(int index) {
    netData::stQueryChestBoxReward m;
    m.set_nindex(index);
    send_msg(make_cmd(2, 144), m);
}

void sendDreamlandFlop(int pos) {
    netData::stQueryFlopReward m;
    m.set_npos(pos);
    m.set_bgetall(false);
    send_msg(make_cmd(2, 132), m);
}

void sendDreamlandFlopAll() {
    netData::stQueryFlopReward m;
    m.set_bgetall(true);
    send_msg(make_cmd(2, 132), m);
}

// Uses the same message type as a card request but leaves it unfilled; the command number tells
// the two apart.
void sendDreamlandFlopDone() { send_msg(make_cmd(2, 133), netData::stQueryFlopReward()); }
void sendDreamlandLeave() { send_msg(make_cmd(7, 51), netData::InsStatus()); }
void sendDreamlandUseItem(int64_t itemId, int64_t count) { sendMsg_BatchUseItems(itemId, count); }

// The new model reads the clock again, so the refill target is counted from the reset and not from
// the program's start.
void resetDreamlandData() { model() = Model(); }

}  // namespace client
