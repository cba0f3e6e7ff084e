// The actor registry of the world: every creature and object on the map (the main role, other
// players, NPCs, monsters, pets and dropped items), one record per actor key, and the only
// place where actors are created and removed. Records are plain mutable records handed out by
// pointer: a field written by one part of the client is seen at once by every other, and
// reaches the screen when the writer asks for a redraw (Player_Update).
//
// Actor keys are "Player-", "NPC-", "Monster-" or "Item-" and a whole number, the server's
// temporary id of the creature (of the ground drop for items); scripted scenes use fixed keys
// of their own. The kind of an actor is decided by its key's prefix alone.
//
// The templates creation reads are data tables of res/config/: RoleConfig.json (the two role
// templates, rows 1 and 2: RunSpeed and the starting values of a player's Attribute, Level,
// Exp, MaxExp, HP, HPMax, MP, MPMax, FightScore), mydb_npcgen_tbl, wx2_mydb_monster_tbl and
// mydb_item_base_tbl. A template key without a row creates the actor with its kind's start
// values (no model, empty name, no HP, speed 5) and a log line naming key and template.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/effects/ActorKey.h"
#include "client/frame/DataTables.h"
#include "client/mapgrid/WalkGrid.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"

namespace netData {
class stSeeDropItem;
}

namespace client {

// The kinds of actor, by key prefix.
inline constexpr int kActorPlayer = 1;
inline constexpr int kActorNPC = 2;
inline constexpr int kActorMonster = 3;
inline constexpr int kActorItem = 4;
// The monsters' table.
inline constexpr const char* kMonsterTable = "wx2_mydb_monster_tbl";
// The system message that refuses a request of a stunned main role (Stun above 0).
inline constexpr int kStunnedMsg = 200048;

// The key of a player actor: "Player-" and its temporary id.
ActorKey playerActorKey(uint32_t tmpId);

// A cell of the map, in whole cells of 64 x 64 map pixels.
using CellPos = MapCell;

// A point in map pixels (from the map's top-left corner, y downward).
struct MapPoint {
    double x = 0;
    double y = 0;
    bool operator==(const MapPoint&) const = default;
};

// One skill of the main role.
struct Actor_Skill_Data {
    int64_t nID = 0;
    int64_t nLevel = 0;
    // Cooldown left in milliseconds; the skill bar counts it down by wall time.
    int64_t leftMs = 0;
    // 0 the skill's own cooldown, 1 a group cooldown imposed by another skill.
    int CDType = 0;
    bool boAuto = false;
    int64_t nSkillAmuletLevel = 0;
    // 10: a pet bond skill.
    int64_t nSkillBelong = 0;
    int64_t nSkillGradeLevel = 0;
    int64_t nSkillGradevalue = 0;
};

// Levels, hit points and fight values of an actor.
struct Actor_Attribute {
    int64_t Level = 0;
    int64_t Exp = 0;
    int64_t MaxExp = 0;
    // Absent: the actor counts as alive whatever happens to it.
    std::optional<int64_t> HP;
    int64_t HPMax = 0;
    int64_t MP = 0;
    int64_t MPMax = 0;
    int64_t FightScore = 0;
    // Monsters: the kind of the template (0 boss, 3, 6 friendly, 7, 27); absent otherwise.
    std::optional<int64_t> Type;
    // The HUD head's copies (absent until it draws).
    std::optional<int64_t> Last_Level;
    std::optional<int64_t> Last_FightScore;
    int64_t petJiBanSkillID = 0;
    // The main role's skills in the order the server listed them.
    std::vector<Actor_Skill_Data> Skill;
    // The ability values of 2-59.
    int64_t nDC = 0, nDef = 0, nNicetyRate = 0, nJuckRate = 0, nBigHitRate = 0, nDefBigHit = 0;
    int64_t DamageUpPercent = 0, DamageReducePercent = 0, realDamageAttr = 0;
    int64_t nAddHpPercent = 0, nDCPercent = 0, nDefPercent = 0;
    int64_t CriticalStrikeDamage = 0, CriticalStrikeDamageReduce = 0;
    int64_t nDamageReducePercentForPlayer = 0, DamageUpPercentForMonster = 0;
    int64_t moreExp = 0, perHpBack = 0, perMpBack = 0, nSkillDamageUp = 0, nSkillDamageDown = 0;
    int64_t RunSpeed = 0;
    // Monsters: their template row as read (name, model, speed and the fight values).
    std::optional<DataRow> Template;
};

// One buff or status on an actor (Buffs.h keeps the list): at most one entry per status id.
struct Actor_Buff_Data {
    int64_t statusid = 0;
    int64_t lev = 0;
    // Milliseconds left; -1 without expiry. The buff cleaner counts it down.
    double ResidualTime = -1;
    // The caster (may be absent) and the carrier.
    std::optional<ActorKey> masterid = std::nullopt;
    std::optional<ActorKey> targetid = std::nullopt;
    // Server seconds at which it ends; -1 without expiry.
    double offTime = -1;
};

// The martial-soul state of the main role.
struct WuHunInfo {
    int64_t dwID = 0;
    int64_t dwSpeed = 0;
    int64_t _Ltimes = 0;
    // The activation flag of 18-1; kept, read by no screen.
    bool _bIsAct = false;
};

// The main role's rune state of 2-35: the position of the current rune word and the template
// inlaid in each of its six holes (0: empty).
struct RuneWordsInfo {
    int64_t cur_pos = 0;
    std::array<int64_t, 6> cur_holes_info{};
};

// One actor. The position records, the path, the buff list and Attribute are held by pointer
// so that Player_DataCopy shares them between the two records, as their writers expect.
struct Actor_Data {
    // Identity and kind.
    ActorKey id = ActorKey(std::string());
    int64_t TmpId = 0;
    int Type = 0;
    int64_t TableModelID = 0;
    int64_t sex = 0;
    std::string Name;
    int64_t HeadIcon = 0;
    int64_t OnlyID = 0;
    int64_t GroupId = 0;
    std::string MasterName;
    int64_t StepLevel = 1;
    int64_t job = 0;  // the class; 0 until the server names one
    // Absent until an appearance names it; 0 for none.
    std::optional<int64_t> ClanID;
    std::string ClanName;
    int64_t dwMasterClanId = 0;
    int64_t TitleID = 0;
    int64_t VIPLevel = 0;
    int64_t viplvl = 0;
    int64_t vipExp = 0;
    int64_t nRealmLvl = 0;
    int64_t graytime = 0;
    int64_t dwPKValue = 0;
    int64_t btPKModel = 0;
    std::optional<int64_t> nZone;
    std::optional<WuHunInfo> tWuHunInfo;
    // Absent until the first 2-35 after the rune manager exists.
    std::optional<RuneWordsInfo> rune_words_info;
    std::string szSignature;
    int64_t dwFortuneCount = 0;
    int64_t nMoney = 0;
    // Currencies of the main role.
    int64_t dwGold = 0, yb = 0, bindyb = 0, nWuhunMoney = 0, LingShi = 0, JingHun = 0;
    int64_t dwARBattlePoint = 0;

    // Position and movement.
    std::shared_ptr<CellPos> LogicPos = std::make_shared<CellPos>();
    std::shared_ptr<CellPos> TagLogicPos = std::make_shared<CellPos>();
    std::shared_ptr<MapPoint> PointPos = std::make_shared<MapPoint>();
    MapPoint L_PointPos;
    // Waypoints: the last element is the next cell.
    std::shared_ptr<std::vector<CellPos>> A_Star = std::make_shared<std::vector<CellPos>>();
    std::shared_ptr<MapPoint> RunDir = std::make_shared<MapPoint>();
    // Map pixels per 1/60 s.
    double RunSpeed = 5;
    double ActionSpeed = 1;
    bool RunLock = false;
    int MoveAction = 1;
    int KnockDown = 0;
    int FaceTo = 0;
    int ActionLevel = 7;
    int LimiteMove = 0;
    int Stun = 0;
    bool Item_4_Spe_BeenSet = false;
    int OpValue = 255;

    // Looks; 0 is none for every id.
    int64_t YiFu_Ani_ID = 0;
    int64_t WuQi_Ani_ID = 0;
    int64_t L_ChiBang_Ani_ID = 0;
    int64_t R_ChiBang_Ani_ID = 0;
    int64_t FLY_ID = 0;
    int64_t FM_ID = 0;
    int64_t F_FB_ID = 0;
    int64_t S_FB_ID = 0;
    int YiFu_ShaderMode = 0, WuQi_ShaderMode = 0, L_ChiBang_ShaderMode = 0,
        R_ChiBang_ShaderMode = 0;
    int Body_Color = 0;
    double ShowPosY = 0;
    int QiShou = 0;
    // The roaming beast's leaving countdown; its label, once the plates make it.
    int64_t PlayerLeftTime = 0;
    engine::NodeHandle PlayerLeftTimeLabel;
    std::optional<int64_t> Overheadeffects;
    std::optional<int64_t> AutoFaceTo;

    // State, lists and nodes. Attribute is null for dropped items and once the actor is gone.
    std::shared_ptr<Actor_Attribute> Attribute = std::make_shared<Actor_Attribute>();
    std::shared_ptr<std::vector<Actor_Buff_Data>> Buff =
        std::make_shared<std::vector<Actor_Buff_Data>>();
    // The actor's node on the map node, null once the actor is gone; the stand-in name label
    // of a hidden player.
    engine::Ref<engine::Node> Sender;
    engine::Ref<engine::Node> V_Sender;

    // What the drawing has on screen; a copy that differs from its field rebuilds that child.
    int64_t Last_YiFu_Ani_ID = 0, Last_WuQi_Ani_ID = 0, Last_L_ChiBang_Ani_ID = 0,
            Last_R_ChiBang_Ani_ID = 0;
    int Last_YiFu_ShaderMode = 0, Last_WuQi_ShaderMode = 0, Last_L_ChiBang_ShaderMode = 0,
        Last_R_ChiBang_ShaderMode = 0;
    int Last_Body_Color = 0;
    int64_t Last_F_FB_ID = 0, Last_S_FB_ID = 0, Last_dwPKValue = 0;
    int64_t Last_FLY_ID = -1, Last_FM_ID = -1;
    int64_t Last_TitleID = 0;
    // Absent differs from every name, so the first drawing builds the plates.
    std::optional<std::string> Last_Name, Last_ClanName;
    int64_t Last_viplvl = -1;
    std::optional<int64_t> Last_nRealmLvl;
    std::optional<std::string> Last_MasterName;
    std::optional<int64_t> Last_StepLevel;
    std::optional<int> Last_FaceTo, Last_ActionLevel;
};

using ActorPtr = std::shared_ptr<Actor_Data>;

// The actor table: records by key, iterated in the order they were entered (the "first met"
// order every scan of the world uses).
class ActorTable {
public:
    using Entry = std::pair<const ActorKey, ActorPtr>;
    using List = std::list<Entry>;

    List::const_iterator begin() const { return list_.begin(); }
    List::const_iterator end() const { return list_.end(); }
    size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    Actor_Data* find(const ActorKey& key) const;
    // Enters a record at the end; a record under the key is replaced in its place.
    void put(const ActorKey& key, ActorPtr record);
    void erase(const ActorKey& key);
    void clear();

    // The first record of the table whose TmpId is the id, or null, without a scan: the
    // records are indexed by the TmpId they had when entered (it comes from the key).
    Actor_Data* firstWithTmpId(int64_t tmpId) const;
    // The keys of the records with the TmpId, in the table's order.
    std::vector<ActorKey> keysWithTmpId(int64_t tmpId) const;

    // The cells NPCs stand on, kept as they move: whoever moves an actor's LogicPos (or
    // changes its kind) tells the table with cellChanged, so a path search asks npcOn without
    // gathering every NPC. A cell is answered only while an NPC there still stands on it.
    void cellChanged(const ActorKey& key);
    bool npcOn(const MapCell& cell) const;
    size_t npcCellCount() const { return npcCells_.size(); }

private:
    struct CellHash {
        size_t operator()(const MapCell& c) const {
            return std::hash<int64_t>()(c.x * 1000003 + c.y);
        }
    };
    void indexTmpId(List::iterator at, bool inPlace);
    void unindexTmpId(List::iterator at);
    void indexNpc(const std::string& key, const Actor_Data* record);
    void unindexNpc(const std::string& key);

    List list_;
    std::unordered_map<std::string, List::iterator> index_;
    std::unordered_map<int64_t, std::vector<List::iterator>> byTmpId_;
    // Each NPC's cell as last told, and the NPCs of each cell.
    std::unordered_map<std::string, MapCell> npcAt_;
    std::unordered_map<MapCell, std::vector<const Actor_Data*>, CellHash> npcCells_;
};

// The actor's cell or kind was changed: the table's NPC cells follow (ActorTable::cellChanged).
void Actor_CellChanged(const ActorKey& key);

// The main role's record, or null while no world exists (update, login, role choice).
Actor_Data* Player_GetPlayers();
// The main role's level: 0 while there is no main role (or its record has no Attribute).
int64_t mainRoleLevel();
// The record of an actor key, or null. A text key is an actor key: "123" finds nothing.
Actor_Data* Player_GetPlayers(const ActorKey& key);
Actor_Data* Player_GetPlayers(const char* key);
// The record of the actor that owns a temporary id in the server-id map, or null.
Actor_Data* Player_GetPlayers(int64_t tmpId);
// The actor table itself.
const ActorTable& Player_GetAllPlayers();
// The main role's key: 1 until one is set.
ActorKey Player_GetMainRole();
// The key that owns a temporary id, or nothing.
std::optional<ActorKey> Player_GetPlayer_K(int64_t tmpId);

// Creates the actor `id`, replacing any actor under the key. kindArg: a player's sex (0 or
// 1), or the template key of an NPC (mydb_npcgen_tbl), monster (wx2_mydb_monster_tbl) or
// item (mydb_item_base_tbl). cell: the cell of NPCs, monsters and items; players are placed
// by Player_SetPos afterwards. itemData: the drop description of an item.
void Player_Create(const ActorKey& id, int64_t kindArg, std::optional<CellPos> cell = std::nullopt,
                   const netData::stSeeDropItem* itemData = nullptr);
// Removes the actor (nothing: the main role) with its nodes, timers and the records other
// modules keep of its key; a key without record still loses those.
void Player_Delete(const std::optional<ActorKey>& id = std::nullopt);
// Makes `id` the main role: its stand-in label goes, its HP bar shows, it gets its marker
// (tag 16) and its node is shown.
void Player_SetMainRole(const ActorKey& id);
// Removes every actor but the main role (every caller passes true; false removes it too).
void Player_InitAll(bool keepMain = true);
// Places the actor (nothing: the main role) on cell (x, y) at once, its path emptied and its
// point at the cell's centre; resetCamera first sets the camera offset to (0, 0). The main
// role's cell is reported to the server.
void Player_SetPos(const std::optional<ActorKey>& id, int64_t x, int64_t y,
                   bool resetCamera = false);
// Sets the facing 0 to 7 (a code outside is taken modulo 8) when one is given and redraws the
// actor; nothing for a drop or a missing actor.
void Player_SetFaceTo(const ActorKey& key, std::optional<int> face);
// Copies the state of one record into another (nothing: the main role for either); lists and
// records are shared by both until the old one goes. Nothing when either is missing.
void Player_DataCopy(const std::optional<ActorKey>& dstId,
                     const std::optional<ActorKey>& srcId = std::nullopt);
// Refreshes the depth of the actor's node and, for the main role, its opacity (128 on the
// map's half-transparent cells, 255 elsewhere; children of tag 17 keep their own).
void Player_UpdateDepth(const ActorKey& id);

// The player cap: at most this many players besides the main role are shown (15 at start).
void Player_SetMaxCount(int n);
int Player_GetMaxCount();
// The cap of a performance level (1 -> 5, 2 -> 15, 3 -> 25, other -> 15).
int playerCapOfLevel(int64_t level);
inline constexpr const char* kMaxCountPlayerKey = "CapabilitySet_MaxCount_Player";
// Whether the appearance handler may create one more player now: the table holds no more
// players (the main role included) than the cap.
bool Player_CanCreateAnother();

// Shows or hides an actor's node; its stand-in label takes the opposite state.
void Player_SetVisible(const ActorKey& id, bool visible);
// Selects an actor as target (nothing: the main role) and redraws it and the previous one.
void Player_Selected(const std::optional<ActorKey>& id = std::nullopt);
// Rebuilds the selection ring of the current target after the PK mode changed.
void Player_SelectedChanged();
// "敌对" or "友好".
std::string Player_GetRoleRelationship(const ActorKey& id);
// A dead monster (forceDead: made dead) leaves after 3 s unless it lives again by then.
void Player_Monster_Die_Test(const ActorKey& id, bool forceDead = false);

// The timers that turn the selection ring under each actor (made by the plates).
std::map<ActorKey, int>& actorRingTimers();

// Model substitution of NPC and monster bodies; roll is the draw from 1 to 100, made only for
// the models that draw.
int64_t substituteModel(int64_t modelId, int roll);
bool modelDraws(int64_t modelId);

// A record put into the table as it is, without nodes (tests and scripted scenes that need a
// bare record); a record without kind takes the kind of its key; mainRole makes it the main
// role.
void Player_AddPlayer(const ActorKey& key, Actor_Data data, bool mainRole = false);
// No actors, no main role, the server-id map, the cap and the ring timers as at start (the
// world is gone, or tests).
void Player_RemoveAll();

}  // namespace client
