/*
 * Holds which gems sit in which equipment sockets, works out the attributes they give, and
 * exchanges the 18-45 to 18-48 messages with the server. 18-45 replaces the whole socket list and
 * 18-48 changes one socket; the answers 18-46 and 18-47 change no sockets, they report the result
 * and mark the screen for redraw. The send functions store position and set id in a shared request
 * memory that the later handlers read. loadGemMsgModule has to run before Gem_RegisterMsg, which
 * looks up the handlers by name and creates the gem state.
 */
#include "client/gems/GemData.h"

#include <optional>
#include <set>
#include <unordered_map>
#include <string>

#include "about_equip_3.pb.h"
#include "client/frame/Binding.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/gems/GemMain.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetDataManage.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {

// Null until Gem_RegisterMsg runs and again after resetGemData, so code that may run outside that
// span checks it first.
std::shared_ptr<CGemData> GemDataManage;

namespace {

constexpr const char* kTag = "gems";
constexpr const char* kRegistrar = "Gem_RegisterMsg";

// An attribute list together with the address of the row storage it came from; a different address
// means the list must be read again.
struct CachedPro {
    const void* store = nullptr;
    GemAttrList list;
};

struct MsgState {
    GemRequestMemory memory;
    // The attribute list of each gem template, with the table storage it was read from.
    std::unordered_map<int64_t, CachedPro> pro;
    // Templates and sockets already reported as missing a row.
    std::set<int64_t> missingGemRows;
    // Keyed by the id getGemPosIsOpen builds, position plus one times 1000 plus socket number.
    std::set<int64_t> missingOpenRows;
};
MsgState& state() {
    static MsgState s;
    return s;
}

// The gem screen redraws once a frame however many answers arrive: the one position they all
// named, or every position when they named several.
constexpr const char* kGemMainRedraw = "UpdateUI_Gem_Main";
// Read when the redraw runs; no value stands for every position.
std::optional<int> g_gemRedrawPosition;

// The first mark of a frame sets the position and a later, different one widens it to every
// position. Marks for 3, 3 and 5 leave no value, and a further 3 differs from no value, so it
// stays wide.
void markGemMainChanged(std::optional<int> position) {
    if (!isScreenMarkedChanged(kGemMainRedraw)) {
        g_gemRedrawPosition = position;
    } else if (g_gemRedrawPosition != position) {
        g_gemRedrawPosition = std::nullopt;
    }
    // The function reads the global when it runs, not a captured copy, so a position widened after
    // this mark still takes effect.
    markScreenChanged(kGemMainRedraw, [] { UpdateUI_Gem_Main(g_gemRedrawPosition); });
}

// The main role's level; 0 without a role.
int64_t roleLevel() {
    const Actor_Data* me = Player_GetPlayers();
    return me && me->Attribute ? me->Attribute->Level : 0;
}

// Codes found in both lists are added together; a code new to sum starts from zero.
void addInto(GemAttrList& sum, const GemAttrList& more) {
    for (const auto& [code, value] : more) sum[code] += value;
}

// The name of a template as a font run in its quality colour (an empty name without a row).
std::string nameRun(int64_t templateId) {
    const Item_Base_Data* base = templateId != 0 ? findItemBase(templateId) : nullptr;
    if (!base) {
        engine::logWarn(kTag, "gem template ", templateId, " has no item row; the message names no gem");
    }
    // Without a row the quality counts as 0; a quality that has no colour falls back to white.
    const int quality = base ? base->nQuality : 0;
    return "</F01,20," + std::string(g_rich_quality_color[quality].value_or(g_rich_color.White)) + ",noneF/>" +
           RichText_Escape(base ? base->szName : std::string());
}

// Fills the gem's name into the text of message id; if that message has no row the text is empty,
// but the push still happens.
void showNamed(int id, int64_t templateId) {
    const SysMsgRow* row = findSysMsgRow(id);
    pushMsg(id, fillPlaceholders(row ? row->CONTENT : std::string(), {nameRun(templateId)}));
}

// Positions and socket indexes count from 0, with the upper limit excluded. Both checks guard
// numbers that come from the server before they are used as places in the list.
bool validPosition(int64_t part) { return part >= 0 && part < kGemPositions; }
bool validIndex(int64_t index) { return index >= 0 && index < kGemSockets; }

}  // namespace

// The first string of each pair is both the table column getKingGemPro reads and the key it sums
// under, so it must match the column name exactly.
const KingGemTable& kingGemFields() {
    static const KingGemTable t = {{{"CriticalStrikeDamage", "暴伤加成"},
                                    {"CriticalStrikeDamageReduce", "暴伤减免"},
                                    {"PlayerAddDamagePer", "对玩家伤害加成"},
                                    {"nAddDamageForMonster", "对所有怪物伤害加成"},
                                    {"nDamageReducePercentForPlayer", "对玩家伤害减免"}}};
    return t;
}

// Finds the gem's row, or null when the table or the row is absent. The insert succeeds just once
// per template, so a gem looked up repeatedly logs one warning until resetGemData clears the set.
// Callers skip template 0, an empty socket, before coming here.
const DataRow* gemRow(int64_t templateId) {
    const DataTable* table = findDataTable(kGemAbilityTable);
    const DataRow* row = table ? table->row(templateId) : nullptr;
    if (!row && state().missingGemRows.insert(templateId).second) {
        engine::logWarn(kTag, "gem ", templateId, " has no ", kGemAbilityTable,
                        " row; it counts as a plain gem of level 0 without attributes");
    }
    return row;
}

GemRowInfo gemRowInfo(int64_t templateId) {
    GemRowInfo info;
    if (const DataRow* row = gemRow(templateId)) {
        info.nGemLev = row->integer("nGemLev");
        info.nGemType = row->integer("nGemType");
        info.bKing = row->integer("bKing") == 1;
    }
    return info;
}

// Reads one column per known attribute code and leaves zeros out, so the list holds just what the
// row really gives. Set rows go through here too and therefore use the same column names.
GemAttrList gemRowPro(const DataRow& row) {
    GemAttrList out;
    for (const auto& [code, field] : AffixexToAttrTypeStrEng) {
        const double v = row.number(field);
        if (v != 0) out[code] = v;
    }
    return out;
}

void CGemData::initGemList() {
    gemSeriesId = 0;
    gemInfo.clear();
}

// Replaces the whole state. If either pointer is null nothing changes, so a set id is never stored
// without its sockets.
void CGemData::setGemInfo(const int64_t* setId, const std::vector<GemPartEntry>* entries) {
    if (!setId || !entries) return;
    gemSeriesId = *setId;
    gemInfo = *entries;
}

// Writes one socket; template 0 empties it. The set id is taken even when the index is out of
// range, because it describes the whole outfit and not this socket.
void CGemData::setOnlyGemInfo(int64_t setId, int nPart, int nIndex, int64_t templateId) {
    gemSeriesId = setId;
    if (!validIndex(nIndex)) return;
    bool found = false;
    // No break after a match: setGemInfo does not merge entries, so a position listed twice gets
    // the change in both.
    for (GemPartEntry& e : gemInfo) {
        if (e.nPart != nPart) continue;
        e.nGemStoneID[static_cast<size_t>(nIndex)] = templateId;
        found = true;
    }
    // A position not listed yet gets its own entry, provided it is in range.
    if (!found && validPosition(nPart)) {
        GemPartEntry e;
        e.nPart = nPart;
        e.nGemStoneID[static_cast<size_t>(nIndex)] = templateId;
        gemInfo.push_back(e);
    }
}

// An empty result means the position has no entry; otherwise there is one element per socket, with
// 0 for an empty one.
std::vector<int64_t> CGemData::getGemOnePutInfo(int position) const {
    for (const GemPartEntry& e : gemInfo) {
        if (e.nPart == position) return {e.nGemStoneID.begin(), e.nGemStoneID.end()};
    }
    return {};
}

// Returns 0 when the socket is open, otherwise the role level it needs. Position-plus-one 2 and
// socket 3 give id 2003; if that row's nLev is 40, a role of level 30 gets 40 back and one of
// level 40 gets 0. Without a role the level is 0, so a socket with a positive requirement is
// closed.
int64_t CGemData::getGemPosIsOpen(int positionPlusOne, int socketNumber) const {
    const int64_t id = static_cast<int64_t>(positionPlusOne) * 1000 + socketNumber;
    const DataTable* table = findDataTable(kGemPosLevTable);
    const DataRow* row = nullptr;
    if (table) {
        // The id is compared with the nID column, not the row key, so the rows are walked until
        // the first match.
        for (const auto& [key, r] : table->rows) {
            if (r.integer("nID") == id) {
                row = &r;
                break;
            }
        }
    }
    if (!row) {
        if (state().missingOpenRows.insert(id).second) {
            engine::logWarn(kTag, "socket ", id, " has no ", kGemPosLevTable,
                            " row; it counts as open");
        }
        return 0;
    }
    const int64_t need = row->integer("nLev");
    return roleLevel() < need ? need : 0;
}

int64_t CGemData::getOenPosGemFight(int position) const {
    const GemAttrList list = getOnePosGemPro(position);
    return CPetDataManage::getPetFight(&list);
}

GemAttrList CGemData::getOnePosGemPro(int position) const {
    GemAttrList sum;
    for (const GemPartEntry& e : gemInfo) {
        if (e.nPart != position) continue;
        for (int64_t t : e.nGemStoneID) {
            // Skipping 0 also keeps empty sockets from being reported as gems without a row.
            if (t != 0) addInto(sum, gemProOf(t));
        }
    }
    return sum;
}

int64_t CGemData::getGemTotalFight() const {
    const GemAttrList list = getGemAllPro();
    return CPetDataManage::getPetFight(&list);
}

// Socket gems plus the set bonus. The fields summed by getKingGemPro are not part of this list,
// nor of the fight value made from it.
GemAttrList CGemData::getGemAllPro() const {
    GemAttrList sum = getGemBasePro();
    addInto(sum, getGemSetPro());
    return sum;
}

GemAttrList CGemData::getGemBasePro() const {
    GemAttrList sum;
    for (const GemPartEntry& e : gemInfo) {
        for (int64_t t : e.nGemStoneID) {
            if (t != 0) addInto(sum, gemProOf(t));
        }
    }
    return sum;
}

// Set id 0 means no set is active; a set without a row gives an empty list as well.
GemAttrList CGemData::getGemSetPro() const {
    if (gemSeriesId == 0) return {};
    const DataRow* row = getGemSetInfo(gemSeriesId);
    return row ? gemRowPro(*row) : GemAttrList{};
}

// Sums by column name instead of attribute code and counts just gems whose bKing is 1. It reads
// the rows on each call, without the cache gemProOf uses.
GemKingList CGemData::getKingGemPro() const {
    GemKingList sum;
    for (const GemPartEntry& e : gemInfo) {
        for (int64_t t : e.nGemStoneID) {
            if (t == 0) continue;
            const DataRow* row = gemRow(t);
            if (!row || row->integer("bKing") != 1) continue;
            for (const KingGemField& k : kingGemFields()) {
                const double v = row->number(k.field);
                if (v != 0) sum[k.field] += v;
            }
        }
    }
    return sum;
}

// Walks to the end, so when several rows share an nID the last one wins, unlike the first match in
// getGemPosIsOpen.
const DataRow* CGemData::getGemSetInfo(int64_t setId) const {
    const DataTable* table = findDataTable(kGemSetTable);
    if (!table) return nullptr;
    const DataRow* last = nullptr;
    for (const auto& [key, r] : table->rows) {
        if (r.integer("nID") == setId) last = &r;
    }
    return last;
}

// Returns a reference into the cache, or to a shared empty list when there is no row. The cached
// list can be rewritten after a table reload and is gone after resetGemData, so callers use it at
// once; getGemPro hands out a copy.
const GemAttrList& CGemData::gemProOf(int64_t templateId) {
    static const GemAttrList none;
    const DataRow* row = gemRow(templateId);
    if (!row) return none;
    // Rows read once per loaded table: a reload gives the rows a new store.
    CachedPro& cached = state().pro[templateId];
    if (cached.store != row->store.get()) {
        cached.store = row->store.get();
        cached.list = gemRowPro(*row);
    }
    return cached.list;
}

GemAttrList CGemData::getGemPro(int64_t templateId) { return gemProOf(templateId); }

bool CGemData::getPlayerIsPutGem() const {
    for (const GemPartEntry& e : gemInfo) {
        for (int64_t t : e.nGemStoneID) {
            if (t != 0) return true;
        }
    }
    return false;
}

const GemRequestMemory& gemRequestMemory() { return state().memory; }

// Starts from an empty gem state and binds messages 18-45 to 18-48. The handler is looked up by
// the name made from the command number, so that name must equal the one given in
// loadGemMsgModule.
void Gem_RegisterMsg() {
    GemDataManage = std::make_shared<CGemData>();
    GemDataManage->initGemList();
    for (int b = 45; b <= 48; ++b) {
        const std::string name = handlerName(make_cmd(18, b));
        bindMsg(18, b, findHandler(name), {name, std::string("A:") + kRegistrar});
    }
}

void g_sendMsgGemPutOn(int64_t gemItemId, int position, int socketIndex) {
    GemRequestMemory& m = state().memory;
    const Item_Data* item = Item_GetItem(gemItemId);
    // The template is noted at sending because the success message names the gem from this memory.
    // An item that is not found gives 0, and the message then names no gem.
    m.templateId = item ? item->dwBaseID : 0;
    // The set id before the change; CallBack_18_48 compares the new one with it.
    m.setId = GemDataManage ? GemDataManage->getGemSetID() : 0;
    m.position = position;
    netData::stQueryInlayGem msg;
    msg.set_ngemstone64id(gemItemId);
    msg.set_npart(position);
    msg.set_nindex(socketIndex);
    send_msg(make_cmd(18, 46), msg);
}

// Leaves templateId as it was: the removal message takes its gem from g_getGemOffId instead.
void g_sendMsgGemCastOff(int position, int socketIndex) {
    GemRequestMemory& m = state().memory;
    m.setId = GemDataManage ? GemDataManage->getGemSetID() : 0;
    m.position = position;
    netData::stQueryRemoveGem msg;
    msg.set_npart(position);
    msg.set_nindex(socketIndex);
    send_msg(make_cmd(18, 47), msg);
}

// Builds a fresh list from the message and swaps it in whole, so positions the server leaves out
// end up without gems. Entries with a bad position are dropped, while surplus sockets are cut off
// and the rest of the entry kept.
void CallBack_18_45(const netData::stGemStoneInfo& msg) {
    if (!GemDataManage) {
        engine::logWarn(kTag, "18-45 before the gem state exists; dropped");
        return;
    }
    std::vector<GemPartEntry> entries;
    // One line a message for each kind of fault, naming the first: a long list of bad entries
    // costs no line per entry.
    size_t badPositions = 0, longParts = 0;
    int firstBadPosition = 0, firstLongPart = 0, firstLongSockets = 0;
    for (const netData::stGemPartInfo& part : msg.partinfos()) {
        if (!validPosition(part.npart())) {
            if (badPositions++ == 0) firstBadPosition = part.npart();
            continue;
        }
        // The size test comes first, so longParts grows just for entries that are too long, and
        // the first of them is remembered for the log.
        if (part.ngemstoneid_size() > kGemSockets && longParts++ == 0) {
            firstLongPart = part.npart();
            firstLongSockets = part.ngemstoneid_size();
        }
        GemPartEntry e;
        e.nPart = part.npart();
        for (int i = 0; i < part.ngemstoneid_size() && i < kGemSockets; ++i) {
            e.nGemStoneID[static_cast<size_t>(i)] = part.ngemstoneid(i);
        }
        entries.push_back(e);
    }
    if (badPositions > 0) {
        engine::logWarn(kTag, "18-45 names ", badPositions, " gem positions outside 0 to ", kGemPositions - 1,
                        " (the first ", firstBadPosition, "); left out");
    }
    if (longParts > 0) {
        engine::logWarn(kTag, "18-45 gives ", longParts, " positions more than ", kGemSockets, " sockets (position ",
                        firstLongPart, " ", firstLongSockets, "); the first ", kGemSockets, " of each are kept");
    }
    const int64_t setId = msg.nsetid();
    GemDataManage->setGemInfo(&setId, &entries);
}

void CallBack_18_46(const netData::stQueryInlayGem& msg) {
    if (msg.thecode() != ErrorCode.EC_SUCC) {
        // A refusal code without a message id shows nothing.
        if (auto id = sysMsgIdOfCode(kGemInlayRefusedBase, msg.thecode())) pushMsg(*id);
        return;
    }
    const GemRequestMemory m = state().memory;
    markGemMainChanged(m.position);
    showNamed(kGemInlaidMsg, m.templateId);
}

void CallBack_18_47(const netData::stQueryRemoveGem& msg) {
    if (msg.thecode() != 0) {
        if (auto id = sysMsgIdOfCode(kGemRemoveRefusedBase, msg.thecode())) pushMsg(*id);
        return;
    }
    markGemMainChanged(state().memory.position);
    int64_t removed = 0;
    // The id arrives as text, and stoll throws when it is empty, not numeric or too large; the id
    // then becomes 0 and the message appears without a gem name.
    try {
        removed = std::stoll(g_getGemOffId());
    } catch (const std::exception&) {
        removed = 0;
    }
    showNamed(kGemRemovedMsg, removed);
}

// Stores one changed socket. Position and index are checked before anything is stored, so a bad
// message leaves the set id unchanged too.
void CallBack_18_48(const netData::stOneGemStoneInfo& msg) {
    if (!GemDataManage) {
        engine::logWarn(kTag, "18-48 before the gem state exists; dropped");
        return;
    }
    if (!validPosition(msg.npart()) || !validIndex(msg.nindex())) {
        engine::logWarn(kTag, "18-48 names position ", msg.npart(), " socket index ", msg.nindex(),
                        "; left out");
        return;
    }
    GemDataManage->setOnlyGemInfo(msg.nsetid(), msg.npart(), msg.nindex(), msg.ngemstoneid());
    // No position is named, so this also widens a redraw that 18-46 or 18-47 marked earlier in the
    // frame.
    markGemMainChanged(std::nullopt);
    // The effect plays at the frame: each play replaces the one before, so a burst of set
    // changes shows the one play a frame that a play for each would leave.
    if (msg.nsetid() != 0 && msg.nsetid() != state().memory.setId) {
        // Plays when a set is active and differs from the one held at the last request: 2 to 3
        // plays, while 2 to 2 and 2 to 0 do not.
        markScreenChanged("g_GemSetOffSeccuss", [] { g_GemSetOffSeccuss(); });
    }
}

void loadGemMsgModule() {
    registerHandler("CallBack_18_45", CallBack_18_45);
    registerHandler("CallBack_18_46", CallBack_18_46);
    registerHandler("CallBack_18_47", CallBack_18_47);
    registerHandler("CallBack_18_48", CallBack_18_48);
    registerRegistrar(kRegistrar, Gem_RegisterMsg);
}

// Drops the request memory, the attribute cache and the sets of reported rows along with the gem
// state, so missing rows are logged afresh.
void resetGemData() {
    GemDataManage.reset();
    state() = MsgState{};
}

}  // namespace client
