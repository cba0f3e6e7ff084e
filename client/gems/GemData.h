// The gem state: which gem template sits in which of the four sockets of each of the ten gem
// positions, and which gem set is active, as the server last reported it (18-45, 18-48); the
// sums the inlay screen shows of it (attributes of the inlaid gems, of the active set and of
// the king gems, and their power); the inlay and remove requests and their replies.
//
// Gem_RegisterMsg (the route table's first batch, at every game-server login) replaces
// GemDataManage with a new, empty object; a reader that kept the old one still holds a valid
// object. Sockets count 1..4 in the state (the wire's index + 1); socket 4 is the king socket.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/frame/DataTables.h"

namespace netData {
class stGemStoneInfo;
class stQueryInlayGem;
class stQueryRemoveGem;
class stOneGemStoneInfo;
}  // namespace netData

namespace client {

inline constexpr const char* kGemAbilityTable = "mydb_GemStoneAbility_tbl";
inline constexpr const char* kGemPosLevTable = "mydb_GemStonePosLev_tbl";
inline constexpr const char* kGemSetTable = "mydb_GemStoneSet_tbl";
inline constexpr int kGemPositions = 10;
inline constexpr int kGemSockets = 4;
inline constexpr int kKingSocket = 4;
inline constexpr int kGemInlayRefusedBase = 155000;
inline constexpr int kGemRemoveRefusedBase = 156000;
inline constexpr int kGemInlaidMsg = 380214;
inline constexpr int kGemRemovedMsg = 380213;

// The gem positions by the wire's nPart.
inline constexpr struct {
    int POS_HELMET = 0;
    int POS_WEAPON = 1;
    int POS_CLOTHES = 2;
    int POS_VICE_WEAPON = 3;
    int POS_BELT = 4;
    int POS_RING = 5;
    int POS_NECKLACE = 6;
    int POS_JADE = 7;
    int POS_SHOES = 8;
    int POS_BRACELET = 9;
} GemPosition;

// The inlay results of stQueryInlayGem.
inline constexpr struct {
    int EC_SUCC = 0;
    int EC_NOITEM = 1;
    int EC_NOLEV = 2;
    int EC_ERPOS = 3;
    int EC_ERID = 4;
    int EC_HASGEM = 5;
    int EC_KING = 6;
    int EC_TYPE = 7;
    int EC_ETC = 8;
    int EC_NOTKING = 9;
} ErrorCode;

// The king fields of a gem row and their display names, in this order. Values are hundredths
// of a percent.
struct KingGemField {
    const char* field;
    const char* name;
};
using KingGemTable = std::array<KingGemField, 5>;
// Made when the inlay screen's module loads (loadGemMainModule); empty before.
extern std::vector<KingGemField> kingGemPro;
const KingGemTable& kingGemFields();

// Attribute code -> summed value; king field name -> summed value.
using GemAttrList = std::map<int, double>;
using GemKingList = std::map<std::string, double>;

struct GemPartEntry {
    int nPart = 0;
    // Socket number 1..4 at index 0..3; 0 empty.
    std::array<int64_t, kGemSockets> nGemStoneID{};
};

// What a gem row says; a gem without a row is a plain gem of level 0 and type 0.
struct GemRowInfo {
    int64_t nGemLev = 0;
    int64_t nGemType = 0;
    bool bKing = false;
};

class CGemData {
public:
    CGemData() { initGemList(); }
    void initGemList();
    // nSetID and the entries; no data changes nothing.
    void setGemInfo(const int64_t* setId, const std::vector<GemPartEntry>* entries);
    // Sets the set id and, in every entry of the position, socket index + 1. A position 0 to 9
    // without an entry gains one with its other sockets empty.
    void setOnlyGemInfo(int64_t setId, int nPart, int nIndex, int64_t templateId);
    const std::vector<GemPartEntry>& getGemPutOnInfo() const { return gemInfo; }
    int64_t getGemSetID() const { return gemSeriesId; }
    // The sockets of the first entry of the position; empty without one.
    std::vector<int64_t> getGemOnePutInfo(int position) const;
    // 0 when socket (1..4) of position + 1 is open at the main role's level, else the level
    // that opens it.
    int64_t getGemPosIsOpen(int positionPlusOne, int socketNumber) const;
    int64_t getOenPosGemFight(int position) const;
    GemAttrList getOnePosGemPro(int position) const;
    int64_t getGemTotalFight() const;
    GemAttrList getGemAllPro() const;
    GemAttrList getGemBasePro() const;
    GemAttrList getGemSetPro() const;
    GemKingList getKingGemPro() const;
    // The last set row whose nID is the id, or null (an empty record).
    const DataRow* getGemSetInfo(int64_t setId) const;
    static GemAttrList getGemPro(int64_t templateId);
    // The same, held for the run of the loaded table.
    static const GemAttrList& gemProOf(int64_t templateId);
    bool getPlayerIsPutGem() const;

    int64_t gemSeriesId = 0;
    std::vector<GemPartEntry> gemInfo;
};

extern std::shared_ptr<CGemData> GemDataManage;

// The gem row of a template (null without one, logged once) and what it says.
const DataRow* gemRow(int64_t templateId);
GemRowInfo gemRowInfo(int64_t templateId);
// The attributes a row holds under the attribute field names, present and not 0.
GemAttrList gemRowPro(const DataRow& row);

void Gem_RegisterMsg();
void g_sendMsgGemPutOn(int64_t gemItemId, int position, int socketIndex);
void g_sendMsgGemCastOff(int position, int socketIndex);
void CallBack_18_45(const netData::stGemStoneInfo& msg);
void CallBack_18_46(const netData::stQueryInlayGem& msg);
void CallBack_18_47(const netData::stQueryRemoveGem& msg);
void CallBack_18_48(const netData::stOneGemStoneInfo& msg);

// What the last request noted: the inlaid gem's template, the set id and the position.
struct GemRequestMemory {
    int64_t templateId = 0;
    int64_t setId = 0;
    int position = 0;
};
const GemRequestMemory& gemRequestMemory();

// The messages module: the named handlers and the registrar.
void loadGemMsgModule();
void resetGemData();

}  // namespace client
