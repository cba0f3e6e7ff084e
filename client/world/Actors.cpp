/*
 * Keeps the one registry of actors in the world and carries each record from creation to removal.
 * A key such as "Monster-12" drives it: the prefix chooses the fill function that reads the
 * template row, and the number is entered in a map from server ids to keys. ActorTable holds the
 * records in insertion order with indexes by key text, temporary id and NPC cell beside the list,
 * so a change of an actor's cell has to be reported through cellChanged. Creation fills a record
 * first, then puts it into the table, and after that calls the functions that look it up by key.
 */
#include "client/world/Actors.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/effects/ActorAnimation.h"
#include "client/effects/Animation.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/kit/Tools.h"
#include "client/mapgrid/CellSets.h"
#include "client/mapgrid/MapHeader.h"
#include "client/world/ActorChecks.h"
#include "client/world/ActorMounts.h"
#include "client/world/ActorMove.h"
#include "client/world/ActorSheets.h"
#include "client/world/BattleShow.h"
#include "client/world/Buffs.h"
#include "client/world/Camera.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/MapInfo.h"
#include "client/world/MainRolePos.h"
#include "client/world/PlayerMsg.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/WorldHooks.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "world";

constexpr const char* kPlayerPrefix = "Player";
constexpr const char* kNpcPrefix = "NPC";
constexpr const char* kMonsterPrefix = "Monster";
constexpr const char* kItemPrefix = "Item";

constexpr const char* kRoleTable = "RoleConfig";
constexpr const char* kNpcTable = "mydb_npcgen_tbl";

constexpr int kCellSize = 64;
constexpr int kSenderDepth = 100;
// Four cells of 64: an item sorts as if it lay four rows further up, so actors near it are drawn
// over it.
constexpr int kItemDepthLift = 256;
constexpr int kHalfOpacity = 128;
constexpr int kFullOpacity = 255;
// Children of this tag keep their own opacity when the main role turns half-transparent.
constexpr int kOwnOpacityTag = 17;

constexpr const char* kPlayerNameDefault = "玩家类型";
constexpr int64_t kHeadIconSex0 = 50021;
constexpr int64_t kHeadIconOther = 50017;
constexpr int64_t kPlayerBody = 201002;
constexpr int64_t kPlayerWeapon = 60003;
constexpr int kNpcDefaultFace = 4;
constexpr double kMonsterOverheadY = 180;

constexpr const char* kStandInText = "玩家对象";
constexpr const char* kStandInFont = "res/font/msyh.ttf";
constexpr int kStandInFontSize = 20;

constexpr const char* kMarkerName = "Effect_Action/Selected/NPC";
// The same number as the ring tag of the redraw, so Player_SelectedChanged finds either node under
// it.
constexpr int kMarkerTag = 16;
constexpr double kMarkerLoops = 99999;
constexpr float kMarkerY = -30;
constexpr int kMarkerDepth = 1;

constexpr int64_t kDropInMark = 38;
constexpr int kTrialMap = 6011;
constexpr int64_t kTintedTemplate = 1402;
constexpr int kTintColour = 5;
constexpr int64_t kBossKind = 0;
constexpr int64_t kFriendlyKind = 6;

// Used twice: as the least height of the fall, and as the distance from the ground at which a boss
// sets off its bomb.
constexpr double kDropInLift = 300;
constexpr double kDropInStep = 400;
constexpr double kDropInTop = 3000;
constexpr const char* kDropInComment = "跳跃至地图指定坐标";
constexpr const char* kDropInBomb = "Effect_Action/44027_bomb";
constexpr const char* kDropInBombOwner = "需要慢放的特效44027_bomb";
constexpr double kDropInBombSpeed = 0.5;
constexpr int kDropInBombDepth = 99;

constexpr const char* kBannerPicture = "res/UIEditor/zerarurezudare/duoren/ZH_36.png";
constexpr double kBannerStartScale = 5;
constexpr double kBannerShrink = 20;
constexpr double kBannerHold = 3;
constexpr int kBannerFadeStep = 3;

constexpr double kDeadMonsterDelay = 3;
constexpr const char* kDeadMonsterComment = "移除对象";

constexpr int kDefaultPlayerCap = 15;

struct Registry {
    ActorTable actors;
    // Keys of different kinds can carry one number, such as "Player-7" and "Monster-7". The map
    // holds the one entered last, and forgetServerId passes the entry on when that actor goes.
    std::map<int64_t, ActorKey> serverIds;
    std::optional<ActorKey> mainRole;
    int playerCap = kDefaultPlayerCap;
    // The ids are kept nowhere else in this registry, so a timer has to be deleted before its
    // entry is erased.
    std::map<ActorKey, int> ringTimers;
};

// Both statics are built on the first call, the hook after the registry that it clears.
Registry& registry() {
    static Registry r;
    // The records hold their nodes; they go with the screens at exit.
    static const ReleaseHook release([] { Player_RemoveAll(); });
    return r;
}

struct KeyParts {
    std::string prefix;
    std::optional<int64_t> tmpId;
};

// Splits at the first dash: "Monster-12" gives the prefix "Monster" and the id 12. A key without a
// dash is all prefix and has no id.
KeyParts splitKey(const ActorKey& key) {
    const std::string& text = key.text();
    const size_t dash = text.find('-');
    KeyParts parts;
    parts.prefix = text.substr(0, dash);
    if (dash == std::string::npos) return parts;
    const std::string rest = text.substr(dash + 1);
    try {
        size_t used = 0;
        const int64_t n = std::stoll(rest, &used);
        // std::stoll stops at the first character that is not a digit, so the whole rest must have
        // been used: "12a" gives no id instead of 12. Text without digits or a number out of range
        // throws, which also leaves the id empty.
        if (used == rest.size()) parts.tmpId = n;
    } catch (const std::exception&) {
    }
    return parts;
}

// The match is exact. 0 stands for an unknown kind: Player_Create then makes a bare record, and
// Player_AddPlayer leaves the type at 0.
int kindOfPrefix(const std::string& prefix) {
    if (prefix == kPlayerPrefix) return kActorPlayer;
    if (prefix == kNpcPrefix) return kActorNPC;
    if (prefix == kMonsterPrefix) return kActorMonster;
    if (prefix == kItemPrefix) return kActorItem;
    return 0;
}

// The name up to the first "_".
std::string shownName(const std::string& name) { return name.substr(0, name.find('_')); }

const DataRow* templateRow(const char* table, int64_t key) {
    const DataTable* t = findDataTable(table);
    return t ? t->row(key) : nullptr;
}

void noTemplate(const ActorKey& id, const char* table, int64_t key) {
    engine::logWarn(kTag, "actor ", id, ": template ", key, " has no row in ", table,
                    "; it keeps the start values of its kind");
}

const MapInfo_Data* currentMap() { return findMapInfo(GameScene_GetNowMapID()); }

int roll100() { return static_cast<int>(engine::randomSource().uniformInt(1, 100)); }

// Without a map node the new node gets no parent; the record still holds it.
void addToMapNode(engine::Node* node, int depth) {
    engine::Node* map = game_Map_Return();
    if (map && node) map->addChild(node, depth);
}

void removeFromParent(const engine::Ref<engine::Node>& node) {
    if (node && node->getParent()) node->removeFromParent();
}

// The mount particles of a key on the map node.
void removeParticles(const ActorKey& id) { removeMountParticles(id); }

// Called with the key alone, so it also works after the record has left the table, as
// Player_InitAll needs.
void stopActorTimers(const ActorKey& id) {
    Player_PUSH_PULL_Del(id);
    Player_PUSH_Del(id);
    Registry& r = registry();
    auto it = r.ringTimers.find(id);
    if (it == r.ringTimers.end()) return;
    Timer_Delete(it->second);
    r.ringTimers.erase(it);
}

void fillPlayer(Actor_Data& a, int64_t sex) {
    a.Type = kActorPlayer;
    a.Name = kPlayerNameDefault;
    a.YiFu_Ani_ID = kPlayerBody;
    a.WuQi_Ani_ID = kPlayerWeapon;
    a.HeadIcon = sex == 0 ? kHeadIconSex0 : kHeadIconOther;
    a.Last_TitleID = -1;
    // The role table is keyed by sex, but sex 0 reads row 2; any other value is used as the row
    // key unchanged.
    const int64_t r = sex == 0 ? 2 : sex;
    const DataRow* row = templateRow(kRoleTable, r);
    if (!row) {
        noTemplate(a.id, kRoleTable, r);
        return;
    }
    a.RunSpeed = row->number("RunSpeed", a.RunSpeed);
    Actor_Attribute& at = *a.Attribute;
    at.Level = row->integer("Level");
    at.Exp = row->integer("Exp");
    at.MaxExp = row->integer("MaxExp");
    // HP is written only when the row has it; otherwise the attribute keeps the value it started
    // with.
    if (row->has("HP")) at.HP = row->integer("HP");
    at.HPMax = row->integer("HPMax");
    at.MP = row->integer("MP");
    at.MPMax = row->integer("MPMax");
    at.FightScore = row->integer("FightScore");
    at.Last_Level = 0;
}

// Writes through the pointers the record already has, so they must be set. Cell (3, 2) gives the
// point (192, 128), or (224, 160) when centred.
void placeOnCell(Actor_Data& a, const CellPos& cell, bool centre) {
    *a.LogicPos = cell;
    *a.TagLogicPos = cell;
    const double half = centre ? kCellSize / 2.0 : 0;
    *a.PointPos = {static_cast<double>(cell.x * kCellSize) + half,
                   static_cast<double>(cell.y * kCellSize) + half};
}

// The values set before the lookup hold for an NPC with a template row. Without a row, some of
// them are replaced and the HP is removed altogether instead of staying at 1.
void fillNpc(Actor_Data& a, int64_t key, const CellPos& cell) {
    a.Type = kActorNPC;
    placeOnCell(a, cell, false);
    a.RunSpeed = 0;
    a.Attribute->Level = 1;
    a.Attribute->HPMax = 1;
    a.Attribute->HP = 1;
    const DataRow* row = templateRow(kNpcTable, key);
    if (!row) {
        noTemplate(a.id, kNpcTable, key);
        a.RunSpeed = 5;
        a.Attribute->HP.reset();
        a.FaceTo = kNpcDefaultFace;
        return;
    }
    a.Name = shownName(row->text("NpcName"));
    const int64_t model = row->integer("ModelID");
    // A random number is drawn only for models that are replaced at random. For the others
    // substituteModel does not look at the roll, so 0 is passed.
    a.YiFu_Ani_ID = substituteModel(model, modelDraws(model) ? roll100() : 0);
    a.HeadIcon = row->integer("HeadID");
    if (row->has("Overheadeffects")) a.Overheadeffects = row->integer("Overheadeffects");
    if (row->has("AutoFaceTo")) a.AutoFaceTo = row->integer("AutoFaceTo");
    // The test for presence keeps a stored direction of 0 apart from a missing one, which becomes
    // 4.
    a.FaceTo = row->has("FaceTo") ? static_cast<int>(row->integer("FaceTo")) : kNpcDefaultFace;
    a.QiShou = row->integer("NpcType") == 0 ? 0 : 1;
}

// The hook on the first line runs before the record is in the table, so looking the key up at that
// moment finds no actor.
void fillMonster(Actor_Data& a, int64_t key, const CellPos& cell) {
    actorHooks().realmTrialBoss(a.id);
    a.Type = kActorMonster;
    placeOnCell(a, cell, false);
    const DataRow* row = templateRow(kMonsterTable, key);
    if (!row) {
        noTemplate(a.id, kMonsterTable, key);
        return;
    }
    a.Name = shownName(row->text("MonsterName"));
    const int64_t model = row->integer("ModelID");
    a.YiFu_Ani_ID = substituteModel(model, modelDraws(model) ? roll100() : 0);
    // A larger MoveSpeed makes a slower monster: 199 gives 1000 / 200 = 5. The added 1 keeps a
    // MoveSpeed of 0 from dividing by zero and gives 1000.
    a.RunSpeed = 1000.0 / (row->number("MoveSpeed") + 1);
    Actor_Attribute& at = *a.Attribute;
    at.Template = *row;
    at.Type = row->integer("Type");
    at.Level = row->integer("Level");
    at.HP = at.HPMax = row->integer("dwMaxHP");
    at.MP = at.MPMax = row->integer("dwMaxMP");
    at.FightScore = row->integer("FightScore");
    a.HeadIcon = row->integer("HeadID");
    // A missing column leaves Overheadeffects unset, while 0 is stored but loads nothing. Another
    // value, say 12, loads "Effect_Action/12_start" and hangs it above the monster.
    if (!row->has("Overheadeffects")) return;
    const int64_t overhead = row->integer("Overheadeffects");
    a.Overheadeffects = overhead;
    if (overhead == 0) return;
    engine::Ref<engine::Node> anim = loadAnimation(
        "Effect_Action/" + std::to_string(overhead) + "_start", -1, a.id, nullptr, 0.15);
    if (!anim) return;
    anim->setPositionY(static_cast<float>(kMonsterOverheadY));
    a.Sender->addChild(anim.get());
}

// Items lose their Attribute here, so code that walks over all actors has to test it before use.
// They are the one kind placed at the centre of the cell instead of its corner.
void fillItem(Actor_Data& a, int64_t key, const CellPos& cell,
              const netData::stSeeDropItem* itemData) {
    a.Type = kActorItem;
    a.Attribute.reset();
    placeOnCell(a, cell, true);
    // An unknown item is still created with its drop node; it just keeps the name it started with.
    if (const std::optional<ItemTemplateLook> item = actorHooks().itemTemplate(key)) {
        a.Name = item->Name;
    } else {
        noTemplate(a.id, "mydb_item_base_tbl", key);
    }
    actorHooks().addDropNode(a.Sender.get(), itemData);
}

// The label starts hidden because the actor's own node starts visible. Player_SetVisible keeps the
// two opposite, so the label shows where a hidden player stands.
void makeStandIn(Actor_Data& a) {
    engine::Ref<engine::Text> label = engine::Text::create(kStandInText, kStandInFont,
                                                           kStandInFontSize);
    label->setVisible(false);
    a.V_Sender = label;
    addToMapNode(label.get(), kSenderDepth);
}

// The monster falls onto its cell from above.
void startDropIn(const ActorKey& id, const CellPos& cell) {
    // Not tested for null: Player_Create calls this after it has put the record into the table.
    Actor_Data* a = Player_GetPlayers(id);
    const double ground = static_cast<double>(cell.y * kCellSize);
    // The roll of 1 to 100 varies the height, so the monster starts 301 to 400 above the ground.
    // For row 10 the ground is 640, and a roll of 100 starts the fall at 240.
    auto y = std::make_shared<double>(ground - roll100() - kDropInLift);
    a->PointPos->y = *y + kCellSize / 2.0;
    const std::optional<int64_t> kind = a->Attribute ? a->Attribute->Type : std::nullopt;
    if (kind != 0 && kind != 3 && kind != 7) return;
    // The timer's callback runs after this function has returned and changes these values from
    // tick to tick, so they live in shared pointers that the callback owns.
    auto speed = std::make_shared<double>(0);
    auto bombed = std::make_shared<bool>(false);
    const bool boss = kind == kBossKind;
    Timer_Create(
        [id, ground, y, speed, bombed, boss](double dt) {
            // Looked up again on each tick, because the actor may have been deleted or replaced
            // since the last one and a kept pointer would dangle. Returning false ends the timer.
            Actor_Data* actor = Player_GetPlayers(id);
            if (!actor || !actor->Sender || !Player_CheckIsLife(id)) return false;
            // The speed grows per tick, not per second: 400, 800 and so on up to 2800, and one
            // last step to 3200, after which the test stops it.
            if (*speed < kDropInTop) *speed += kDropInStep;
            *y = std::min(*y + *speed * dt, ground);
            actor->PointPos->y = *y + kCellSize / 2.0;
            // The fall starts more than 300 above the ground, so the bomb waits until the boss has
            // come closer. The flag keeps it to one bomb, as the condition stays true for the rest
            // of the fall.
            if (!*bombed && *y >= ground - kDropInLift && boss) {
                *bombed = true;
                // The bomb has a fixed owner key instead of the actor's, and the call after this
                // one uses that key to halve its speed.
                engine::Ref<engine::Node> bomb = loadAnimation_Plus_s(
                    kDropInBomb, 0.5, 0.5, std::nullopt, {}, ActorKey(kDropInBombOwner));
                Animation_Plus_PlaySpeed(ActorKey(kDropInBombOwner), kDropInBombSpeed);
                if (bomb) actor->Sender->addChild(bomb.get(), kDropInBombDepth);
            }
            // The height is capped at the ground, so this turns false on the tick that lands,
            // after the final position has been written.
            return *y < ground;
        },
        std::string(kDropInComment));
}

// The boss banner of the trial map: it shrinks onto the screen, holds and fades.
void showBossBanner() {
    engine::Ref<engine::Sprite> banner = engine::Sprite::create(kBannerPicture);
    if (!banner) {
        engine::logWarn(kTag, "no boss banner picture ", kBannerPicture);
        return;
    }
    const engine::Size vis = engine::visibleSize();
    banner->setPosition(vis.width / 2, vis.height * 2 / 3);
    banner->setScale(static_cast<float>(kBannerStartScale));
    PushUI(banner.get());
    // The callbacks run later, when the banner may already have gone with its screen. They ask the
    // handle each time and stop when it gives no node.
    const engine::NodeHandle handle(banner.get());
    auto scale = std::make_shared<double>(kBannerStartScale);
    Timer_Create(
        [handle, scale](double dt) {
            engine::Node* node = handle.get();
            if (!node) return false;
            *scale = std::max(1.0, *scale - kBannerShrink * dt);
            node->setScale(static_cast<float>(*scale));
            // Shrinking from 5 to 1 at 20 a second takes about 0.2 seconds. On the tick that
            // reaches 1 this timer starts the hold and then ends, so the hold is started once.
            if (*scale > 1) return true;
            Timer_Create(
                [handle] {
                    // Made when the hold is over, so the fade begins from full opacity.
                    auto opacity = std::make_shared<int>(kFullOpacity);
                    Timer_Create(
                        [handle, opacity] {
                            engine::Node* n = handle.get();
                            if (!n) return false;
                            *opacity = std::max(0, *opacity - kBannerFadeStep);
                            n->setOpacity(static_cast<uint8_t>(*opacity));
                            // At 3 a tick the fade from 255 takes 85 ticks. The value is held at 0
                            // or above, so the cast to uint8_t cannot wrap round to opaque.
                            if (*opacity > 0) return true;
                            n->removeFromParent();
                            return false;
                        },
                        std::string("淡出"));
                },
                kBannerHold, 0.0, std::string("延时执行"));
            return false;
        },
        std::string("Boos登场变小"));
}

// The server-id entry of a removed key goes to the last created actor still standing with
// that temporary id, or goes. A key is only ever entered under the id its own text carries.
void forgetServerId(const ActorKey& id) {
    Registry& r = registry();
    const std::optional<int64_t> tmpId = splitKey(id).tmpId;
    if (!tmpId) return;
    auto it = r.serverIds.find(*tmpId);
    // If the id already points to another key, that newer entry stays as it is.
    if (it == r.serverIds.end() || it->second != id) return;
    std::optional<ActorKey> heir;
    for (const ActorKey& key : r.actors.keysWithTmpId(*tmpId)) {
        // The actor being removed can still be in the table at this point, so it is skipped. The
        // keys come in table order, and the last match wins.
        if (key != id) heir = key;
    }
    if (heir) {
        it->second = *heir;
    } else {
        r.serverIds.erase(it);
    }
}

}  // namespace

// For code that changes an actor's cell or type directly; without this call the NPC index keeps
// the old cell.
void Actor_CellChanged(const ActorKey& key) { registry().actors.cellChanged(key); }

// The record stays owned by the table. The pointer should not be kept past a call that may erase
// or replace the actor.
Actor_Data* ActorTable::find(const ActorKey& key) const {
    auto it = index_.find(key.text());
    return it == index_.end() ? nullptr : it->second->second.get();
}

// A record put under a known key takes over the old one's place in the order instead of moving to
// the end.
void ActorTable::put(const ActorKey& key, ActorPtr record) {
    auto it = index_.find(key.text());
    if (it != index_.end()) {
        // Both calls read the old record, its TmpId and its address, so they must come before the
        // new one is moved in.
        unindexTmpId(it->second);
        unindexNpc(key.text());
        it->second->second = std::move(record);
        indexTmpId(it->second, true);
        indexNpc(key.text(), it->second->second.get());
        return;
    }
    list_.emplace_back(key, std::move(record));
    // The key index and the temporary id index both keep this iterator, so List has to leave
    // iterators valid while other entries come and go.
    const auto at = std::prev(list_.end());
    index_.emplace(key.text(), at);
    indexTmpId(at, false);
    indexNpc(key.text(), at->second.get());
}

void ActorTable::erase(const ActorKey& key) {
    auto it = index_.find(key.text());
    if (it == index_.end()) return;
    // The indexes go first, because they find their entries through the record that the list is
    // about to free.
    unindexTmpId(it->second);
    unindexNpc(key.text());
    list_.erase(it->second);
    // Erased by iterator, so the key is not read again; it may have been a reference into the
    // entry just freed.
    index_.erase(it);
}

void ActorTable::clear() {
    list_.clear();
    index_.clear();
    byTmpId_.clear();
    npcAt_.clear();
    npcCells_.clear();
}

void ActorTable::indexTmpId(List::iterator at, bool inPlace) {
    if (!at->second) return;
    std::vector<List::iterator>& same = byTmpId_[at->second->TmpId];
    // Records enter at the end, so appending keeps the table's order; a record replaced in
    // its place is put back where the table has it.
    same.push_back(at);
    // Finding the order takes a pass over the whole list, so it is done only for a replaced record
    // that shares its id with others.
    if (inPlace && same.size() > 1) {
        std::unordered_map<const Entry*, size_t> place;
        size_t n = 0;
        for (const Entry& e : list_) place[&e] = n++;
        std::sort(same.begin(), same.end(), [&place](List::iterator a, List::iterator b) {
            return place[&*a] < place[&*b];
        });
    }
}

// The bucket is found by the record's present TmpId, so that field must not change while the
// record is in the table.
void ActorTable::unindexTmpId(List::iterator at) {
    if (!at->second) return;
    auto it = byTmpId_.find(at->second->TmpId);
    if (it == byTmpId_.end()) return;
    std::vector<List::iterator>& same = it->second;
    same.erase(std::remove(same.begin(), same.end(), at), same.end());
    if (same.empty()) byTmpId_.erase(it);
}

// Gives the earliest record in table order, whereas Player_GetPlayer_K gives the key entered last.
// The id is compared again in case a record's field no longer matches its bucket.
Actor_Data* ActorTable::firstWithTmpId(int64_t tmpId) const {
    auto it = byTmpId_.find(tmpId);
    if (it == byTmpId_.end()) return nullptr;
    for (List::iterator at : it->second) {
        if (at->second && at->second->TmpId == tmpId) return at->second.get();
    }
    return nullptr;
}

std::vector<ActorKey> ActorTable::keysWithTmpId(int64_t tmpId) const {
    std::vector<ActorKey> keys;
    auto it = byTmpId_.find(tmpId);
    if (it == byTmpId_.end()) return keys;
    for (List::iterator at : it->second) {
        if (at->second && at->second->TmpId == tmpId) keys.push_back(at->first);
    }
    return keys;
}

// Records that are not NPCs, or have no cell, are passed over, so callers need not check the kind
// first.
void ActorTable::indexNpc(const std::string& key, const Actor_Data* record) {
    if (!record || record->Type != kActorNPC || !record->LogicPos) return;
    const MapCell cell = *record->LogicPos;
    // The filed cell is remembered by key, because the record's own cell may have changed by the
    // time it has to be taken out.
    npcAt_[key] = cell;
    npcCells_[cell].push_back(record);
}

// Must run while index_ still leads to the record that was filed, since that record's address is
// what is removed from the cell.
void ActorTable::unindexNpc(const std::string& key) {
    auto at = npcAt_.find(key);
    if (at == npcAt_.end()) return;
    auto cell = npcCells_.find(at->second);
    auto record = index_.find(key);
    if (cell != npcCells_.end() && record != index_.end()) {
        std::vector<const Actor_Data*>& here = cell->second;
        here.erase(std::remove(here.begin(), here.end(), record->second->second.get()),
                   here.end());
        if (here.empty()) npcCells_.erase(cell);
    }
    npcAt_.erase(at);
}

// Also covers a record that has become an NPC or stopped being one, as can happen when
// Player_DataCopy copies the type. An NPC still on its filed cell costs two lookups and changes
// nothing.
void ActorTable::cellChanged(const ActorKey& key) {
    auto it = index_.find(key.text());
    if (it == index_.end()) return;
    const Actor_Data* record = it->second->second.get();
    auto at = npcAt_.find(key.text());
    const bool npc = record && record->Type == kActorNPC && record->LogicPos;
    if (at != npcAt_.end() && npc && at->second == *record->LogicPos) return;
    unindexNpc(key.text());
    indexNpc(key.text(), record);
}

bool ActorTable::npcOn(const MapCell& cell) const {
    auto it = npcCells_.find(cell);
    if (it == npcCells_.end()) return false;
    for (const Actor_Data* npc : it->second) {
        // The NPC's present cell is compared too, so one that moved without a report does not
        // count as standing here.
        if (npc->Type == kActorNPC && *npc->LogicPos == cell) return true;
    }
    return false;
}

ActorKey playerActorKey(uint32_t tmpId) {
    return ActorKey(std::string(kPlayerPrefix) + "-" + std::to_string(tmpId));
}

Actor_Data* Player_GetPlayers() { return Player_GetPlayers(Player_GetMainRole()); }

// Gives 0 when there is no main role or it has no attributes.
int64_t mainRoleLevel() {
    const Actor_Data* role = Player_GetPlayers();
    return role && role->Attribute ? role->Attribute->Level : 0;
}

Actor_Data* Player_GetPlayers(const ActorKey& key) { return registry().actors.find(key); }

Actor_Data* Player_GetPlayers(const char* key) { return Player_GetPlayers(ActorKey(key)); }

// Goes through the server id map, so when actors share a number it finds the one the map points
// to, not the first in the table.
Actor_Data* Player_GetPlayers(int64_t tmpId) {
    const std::optional<ActorKey> key = Player_GetPlayer_K(tmpId);
    return key ? registry().actors.find(*key) : nullptr;
}

const ActorTable& Player_GetAllPlayers() { return registry().actors; }

// Until a main role is set this gives the key 1, so calls that default to the main role still have
// a key; they find an actor only if one is stored under it.
ActorKey Player_GetMainRole() { return registry().mainRole.value_or(ActorKey(1)); }

std::optional<ActorKey> Player_GetPlayer_K(int64_t tmpId) {
    const auto& ids = registry().serverIds;
    auto it = ids.find(tmpId);
    if (it == ids.end()) return std::nullopt;
    return it->second;
}

// With rolls from 1 to 100 the four replacements get 24, 25, 25 and 26 of them: 24 still gives
// 41006, 25 gives 41009, and 75 to 100 give 41054. Models in the second list have one fixed
// replacement, and others come back unchanged.
int64_t substituteModel(int64_t modelId, int roll) {
    static const std::vector<int64_t> kToBlend = {40012, 40020, 40023, 40033, 40035,
                                                  40036, 40039, 40044, 40051, 40055};
    if (modelDraws(modelId)) {
        if (roll < 25) return 41006;
        if (roll < 50) return 41009;
        if (roll < 75) return 41033;
        return 41054;
    }
    if (std::find(kToBlend.begin(), kToBlend.end(), modelId) != kToBlend.end()) return 40048;
    return modelId;
}

bool modelDraws(int64_t modelId) {
    static const std::vector<int64_t> kDrawn = {40313, 40314, 40315, 40316, 41014, 41019, 41028,
                                                41032, 41037, 41042, 41048, 41051, 41055, 41059,
                                                41060, 41061, 41065, 41079, 41085, 41097};
    return std::find(kDrawn.begin(), kDrawn.end(), modelId) != kDrawn.end();
}

// Replaces an actor already stored under the key, with its nodes, timers and selection. For a
// player kindArg is the sex, for the other kinds the template id; both fields of the record
// receive it.
void Player_Create(const ActorKey& id, int64_t kindArg, std::optional<CellPos> cell,
                   const netData::stSeeDropItem* itemData) {
    Registry& r = registry();
    const KeyParts parts = splitKey(id);
    // The selection is cleared while the old record can still be found, because changing it
    // redraws the previous target. Player_Delete clears it as well, but only after the erase.
    if (Player_GetPlayers(id) && worldStateHooks().selectedTarget() == id) {
        worldStateHooks().selectTarget(std::nullopt);
    }
    Player_Delete(id);
    if (parts.tmpId) {
        // Has to follow Player_Delete, which takes the key's entry out of this map and would
        // remove the new one.
        r.serverIds.insert_or_assign(*parts.tmpId, id);
    } else {
        engine::logWarn(kTag, "actor key ", id, " carries no temporary id");
    }

    auto record = std::make_shared<Actor_Data>();
    Actor_Data& a = *record;
    a.id = id;
    a.TmpId = parts.tmpId.value_or(0);
    a.sex = a.TableModelID = kindArg;
    a.Sender = engine::Node::create();
    const CellPos at = cell.value_or(CellPos{});
    switch (kindOfPrefix(parts.prefix)) {
    case kActorPlayer:
        fillPlayer(a, kindArg);
        break;
    case kActorNPC:
        fillNpc(a, kindArg, at);
        break;
    case kActorMonster:
        fillMonster(a, kindArg, at);
        break;
    case kActorItem:
        fillItem(a, kindArg, at, itemData);
        break;
    default:
        engine::logWarn(kTag, "actor key ", id, " names no kind of actor; a bare record is made");
        break;
    }
    // Done after the fill, because the indexes read the type, the temporary id and the cell. The
    // calls that follow find the record by its key, so they cannot come earlier.
    r.actors.put(id, record);
    a.Sender->setLocalZOrder(kSenderDepth);
    // Sets the depth from the actor's position before the node joins the map, which then receives
    // it with its final order.
    Player_UpdateDepth(id);
    addToMapNode(a.Sender.get(), a.Sender->getLocalZOrder());

    if (a.Type == kActorPlayer) {
        makeStandIn(a);
        if (id != Player_GetMainRole()) Player_SetVisible(id, worldHudHooks().showOtherPlayers());
    }
    if (a.Type == kActorMonster) {
        const MapInfo_Data* map = currentMap();
        const bool dropIn =
            (map && map->nSpecialMark == kDropInMark) || actorHooks().copyDropInMap();
        if (dropIn) startDropIn(id, at);
        const int mapId = GameScene_GetNowMapID();
        if (kindArg == kTintedTemplate && mapId == kTrialMap) a.Body_Color = kTintColour;
        if (a.Attribute->Type == kBossKind && mapId == kTrialMap) showBossBanner();
    }
    // The first redraw comes after the tint is set, so it already has the body colour.
    Player_Update(id);
    if (a.Type == kActorMonster && a.Attribute && a.Attribute->Type == kBossKind)
        Player_BattelShow(id, 0, 0, id);
}

// Without a key the main role is deleted. The steps also run when no record exists, which clears
// timers and entries left under the key.
void Player_Delete(const std::optional<ActorKey>& key) {
    const ActorKey id = key.value_or(Player_GetMainRole());
    Registry& r = registry();
    forgetServerId(id);
    actorHooks().forgetDrop(id);
    Actor_Data* a = r.actors.find(id);
    if (a) {
        removeFromParent(a->V_Sender);
        a->V_Sender = nullptr;
        if (a->Sender) {
            a->Sender->removeAllChildren();
            removeFromParent(a->Sender);
        }
        a->Sender = nullptr;
        a->Attribute.reset();
    }
    removeParticles(id);
    stopActorTimers(id);
    // Must come before the erase, because it reads the weapon and clothes ids from the record in
    // the table.
    Del_Player_Texture(id);
    r.actors.erase(id);
    Animation_ForgetOwner(id);
    if (worldStateHooks().selectedTarget() == id) worldStateHooks().selectTarget(std::nullopt);
}

// The key is remembered even when no such actor exists yet, so one created later under it counts
// as the main role; the marker, though, is added only if the actor is already there.
void Player_SetMainRole(const ActorKey& id) {
    Registry& r = registry();
    r.mainRole = id;
    Actor_Data* a = r.actors.find(id);
    if (!a) {
        engine::logWarn(kTag, "no actor ", id, " to mark as the main role");
        return;
    }
    removeFromParent(a->V_Sender);
    a->V_Sender = nullptr;
    Player_BattelShow(id, 0, std::nullopt, id);
    if (!a->Sender) return;
    if (engine::Ref<engine::Node> marker = loadAnimation_Plus_s(kMarkerName, 0.5, 0.5,
                                                                kMarkerLoops, {}, id)) {
        marker->setTag(kMarkerTag);
        marker->setPositionY(kMarkerY);
        a->Sender->addChild(marker.get(), kMarkerDepth);
    }
    a->Sender->setVisible(true);
}

void Player_InitAll(bool keepMain) {
    Registry& r = registry();
    const ActorKey main = Player_GetMainRole();
    // The keys are gathered first, because erasing while walking the table would invalidate the
    // loop's iterator.
    std::vector<ActorKey> keys;
    for (const auto& [key, record] : r.actors) keys.push_back(key);
    for (const ActorKey& key : keys) {
        if (keepMain && key == main) continue;
        Actor_Data* a = r.actors.find(key);
        removeFromParent(a->Sender);
        removeFromParent(a->V_Sender);
        a->Sender = nullptr;
        a->V_Sender = nullptr;
        a->Attribute.reset();
        r.actors.erase(key);
        Animation_ForgetOwner(key);
    }
    if (!keepMain) r.mainRole.reset();
    // Runs over all the gathered keys, so a main role that was kept loses its timers and mount
    // particles too.
    for (const ActorKey& key : keys) {
        stopActorTimers(key);
        removeParticles(key);
    }
    // The key was read before the main role was reset. A role is found here only if it was kept,
    // and its last point is cleared.
    if (Actor_Data* role = r.actors.find(main)) role->L_PointPos = {};
    Buff_StartCleaner();
    UnPer_loadAnimation();
}

void Player_SetPos(const std::optional<ActorKey>& key, int64_t x, int64_t y, bool resetCamera) {
    // Comes before the lookup, so the camera is reset even when the actor does not exist.
    if (resetCamera) Camera_SetPos(0, 0);
    const ActorKey id = key.value_or(Player_GetMainRole());
    Actor_Data* a = Player_GetPlayers(id);
    if (!a) return;
    // New cells are made instead of writing into the old ones, because after Player_DataCopy two
    // records can point to the same cells and both would move.
    a->LogicPos = std::make_shared<CellPos>(CellPos{x, y});
    a->TagLogicPos = std::make_shared<CellPos>(CellPos{x, y});
    // An empty path drops the route the actor was following, which led on from its old place.
    a->A_Star = std::make_shared<std::vector<CellPos>>();
    const engine::Vec2 centre = cellCentre(static_cast<int>(x), static_cast<int>(y));
    *a->PointPos = {centre.x, centre.y};
    // The cell was replaced without the table knowing, so an NPC would otherwise stay filed under
    // its old one. The depth comes next, as it depends on the new point.
    registry().actors.cellChanged(id);
    Player_UpdateDepth(id);
    if (id == Player_GetMainRole()) SendMainRolePos(x, y);
}

void Player_SetFaceTo(const ActorKey& key, std::optional<int> face) {
    if (key.text().rfind("Item", 0) == 0) return;
    Actor_Data* actor = Player_GetPlayers(key);
    if (!actor) return;
    // The remainder of a negative number is negative in C++, so 8 is added before the second one:
    // -1 becomes 7, and 9 becomes 1. Without a face the actor is just redrawn.
    if (face) actor->FaceTo = ((*face % 8) + 8) % 8;
    Player_Update(key);
}

// Copies the look and state but not the identity: the target keeps its own key, temporary id and
// nodes. A missing key on either side means the main role, and copying a record onto itself does
// nothing.
void Player_DataCopy(const std::optional<ActorKey>& dstId, const std::optional<ActorKey>& srcId) {
    Actor_Data* dst = Player_GetPlayers(dstId.value_or(Player_GetMainRole()));
    const Actor_Data* src = Player_GetPlayers(srcId.value_or(Player_GetMainRole()));
    if (!src || !dst || src == dst) return;
    dst->sex = src->sex;
    dst->Type = src->Type;
    dst->Name = src->Name;
    dst->HeadIcon = src->HeadIcon;
    dst->GroupId = src->GroupId;
    dst->ClanName = src->ClanName;
    dst->ClanID = src->ClanID;
    dst->VIPLevel = src->VIPLevel;
    dst->MasterName = src->MasterName;
    dst->RunLock = src->RunLock;
    dst->RunDir = src->RunDir;
    // This copies the pointer, not the cell, so both records share one cell until Player_SetPos
    // gives one of them a new one.
    dst->LogicPos = src->LogicPos;
    dst->TagLogicPos = src->TagLogicPos;
    dst->PointPos = src->PointPos;
    dst->A_Star = src->A_Star;
    dst->Stun = src->Stun;
    dst->LimiteMove = src->LimiteMove;
    dst->KnockDown = src->KnockDown;
    dst->WuQi_Ani_ID = src->WuQi_Ani_ID;
    dst->YiFu_Ani_ID = src->YiFu_Ani_ID;
    dst->L_ChiBang_Ani_ID = src->L_ChiBang_Ani_ID;
    dst->R_ChiBang_Ani_ID = src->R_ChiBang_Ani_ID;
    dst->FaceTo = src->FaceTo;
    dst->ActionLevel = src->ActionLevel;
    dst->MoveAction = src->MoveAction;
    dst->Buff = src->Buff;
    dst->RunSpeed = src->RunSpeed;
    dst->ActionSpeed = src->ActionSpeed;
    dst->Attribute = src->Attribute;
    dst->dwPKValue = src->dwPKValue;
    dst->btPKModel = src->btPKModel;
    dst->graytime = src->graytime;
    dst->OpValue = src->OpValue;
    dst->YiFu_ShaderMode = src->YiFu_ShaderMode;
    dst->WuQi_ShaderMode = src->WuQi_ShaderMode;
    dst->L_ChiBang_ShaderMode = src->L_ChiBang_ShaderMode;
    dst->R_ChiBang_ShaderMode = src->R_ChiBang_ShaderMode;
    dst->Body_Color = src->Body_Color;
    dst->ShowPosY = src->ShowPosY;
    dst->TitleID = src->TitleID;
    dst->nRealmLvl = src->nRealmLvl;
    dst->dwMasterClanId = src->dwMasterClanId;
    dst->dwGold = src->dwGold;
    dst->yb = src->yb;
    dst->bindyb = src->bindyb;
    dst->LingShi = src->LingShi;
    dst->viplvl = src->viplvl;
    dst->nWuhunMoney = src->nWuhunMoney;
    dst->dwARBattlePoint = src->dwARBattlePoint;
    dst->szSignature = src->szSignature;
    dst->F_FB_ID = src->F_FB_ID;
    dst->S_FB_ID = src->S_FB_ID;
    dst->tWuHunInfo = src->tWuHunInfo;
    dst->rune_words_info = src->rune_words_info;
    // The type and the cell may both have changed, so the target is filed again in the NPC index.
    registry().actors.cellChanged(dst->id);
}

void Player_UpdateDepth(const ActorKey& id) {
    Actor_Data* a = Player_GetPlayers(id);
    if (!a || !a->Sender) return;
    const double lift = a->Type == kActorItem ? kItemDepthLift : 0;
    // Actors further down the map are drawn in front. A monster on row 2 has the point 128 and
    // gets 228; an item there lies at 160 and gets 100 + 160 - 256 = 4. The clamp comes before the
    // cast because converting a double beyond the range of int is undefined.
    const double depth = std::clamp(kSenderDepth + a->PointPos->y - lift, -2.0e9, 2.0e9);
    a->Sender->setLocalZOrder(static_cast<int>(depth));
    if (id != Player_GetMainRole()) return;
    const int mapId = GameScene_GetNowMapID();
    const Map_Info_Data* info = Map_Info_System().find(mapId);
    const Map_Cell_Set* half = Map_Trans_System().find(mapId);
    bool halfOpaque = false;
    if (info && half) {
        // Cells are numbered row by row: on a map 50 cells wide, cell (3, 2) has the index 2 * 50
        // + 3 = 103.
        const double index = static_cast<double>(a->LogicPos->x) +
                             static_cast<double>(a->LogicPos->y) * static_cast<double>(info->Width);
        halfOpaque = half->has(index, info->cellCount());
    }
    // Set on each call, not just inside such cells, so the role turns opaque again when it leaves
    // them or when the map has no table.
    setOpacity(a->Sender.get(), halfOpaque ? kHalfOpacity : kFullOpacity, kOwnOpacityTag, true);
}

void Player_SetMaxCount(int n) { registry().playerCap = n; }

int Player_GetMaxCount() { return registry().playerCap; }

int playerCapOfLevel(int64_t level) {
    switch (level) {
    case 1:
        return 5;
    case 3:
        return 25;
    default:
        return kDefaultPlayerCap;
    }
}

bool Player_CanCreateAnother() {
    int players = 0;
    for (const auto& [key, record] : registry().actors) {
        if (record->Type == kActorPlayer) ++players;
    }
    // The main role is counted as well, so equality still allows one more: with a cap of 15,
    // fifteen players allow another and sixteen do not.
    return players <= registry().playerCap;
}

void Player_SetVisible(const ActorKey& id, bool visible) {
    Actor_Data* a = Player_GetPlayers(id);
    if (!a || !a->Sender) return;
    a->Sender->setVisible(visible);
    if (a->V_Sender) a->V_Sender->setVisible(!visible);
}

// The selection itself redraws the new and the previous target.
void Player_Selected(const std::optional<ActorKey>& key) {
    worldStateHooks().selectTarget(key.value_or(Player_GetMainRole()));
}

void Player_SelectedChanged() {
    const std::optional<ActorKey> selected = worldStateHooks().selectedTarget();
    if (!selected) return;
    const ActorKey target = *selected;
    Actor_Data* a = Player_GetPlayers(target);
    if (!a || !a->Sender) return;
    engine::Node* ring = a->Sender->getChildByTag(kMarkerTag);
    // A target without a ring needs no rebuilding, and its redraw is skipped too.
    if (!ring) return;
    ring->removeFromParent();
    Registry& r = registry();
    if (auto it = r.ringTimers.find(target); it != r.ringTimers.end()) {
        // The timer turns the ring that was just removed, so it goes as well, and the redraw below
        // starts with neither.
        Timer_Delete(it->second);
        r.ringTimers.erase(it);
    }
    Player_Update(target);
}

// An unknown key, an NPC and an item all count as friendly. A monster is hostile unless its
// attributes give it the friendly kind, so one without attributes is hostile.
std::string Player_GetRoleRelationship(const ActorKey& id) {
    static const std::string kHostile = "敌对";
    static const std::string kFriendly = "友好";
    const Actor_Data* a = Player_GetPlayers(id);
    if (!a) return kFriendly;
    if (a->Type == kActorPlayer) return worldHudHooks().playerRelation(id) ? kHostile : kFriendly;
    if (a->Type == kActorMonster) {
        const bool friendly = a->Attribute && a->Attribute->Type == kFriendlyKind;
        return friendly ? kFriendly : kHostile;
    }
    return kFriendly;
}

void Player_Monster_Die_Test(const ActorKey& id, bool forceDead) {
    Actor_Data* a = Player_GetPlayers(id);
    // A monster whose HP is unset is not treated as dead, and forceDead does not change that.
    if (!a || a->Type != kActorMonster || !a->Attribute || !a->Attribute->HP) return;
    if (forceDead) a->Attribute->HP = 0;
    if (*a->Attribute->HP > 0) return;
    Timer_Create(
        [id] {
            // Checked again after the three seconds, because by then the key may belong to a new
            // monster or the HP may have risen. Only one that is still dead is removed.
            const Actor_Data* m = Player_GetPlayers(id);
            if (m && m->Type == kActorMonster && m->Attribute && m->Attribute->HP &&
                *m->Attribute->HP <= 0) {
                Player_Delete(id);
            }
        },
        kDeadMonsterDelay, 0.0, std::string(kDeadMonsterComment));
}

// A reference to the registry's own map: what callers enter here is what stopActorTimers and
// Player_RemoveAll later delete.
std::map<ActorKey, int>& actorRingTimers() { return registry().ringTimers; }

// Stores a finished record without making nodes or redrawing. The key overrides the id in the
// data, and its number, if it has one, overrides the temporary id.
void Player_AddPlayer(const ActorKey& key, Actor_Data data, bool mainRole) {
    Registry& r = registry();
    data.id = key;
    const KeyParts parts = splitKey(key);
    // A type already given in the data wins over the prefix.
    if (data.Type == 0) data.Type = kindOfPrefix(parts.prefix);
    if (const std::optional<int64_t> tmpId = parts.tmpId) {
        data.TmpId = *tmpId;
        r.serverIds.insert_or_assign(*tmpId, key);
    }
    r.actors.put(key, std::make_shared<Actor_Data>(std::move(data)));
    if (mainRole) r.mainRole = key;
}

void Player_RemoveAll() {
    Registry& r = registry();
    for (const auto& [key, record] : r.actors) {
        removeFromParent(record->Sender);
        removeFromParent(record->V_Sender);
    }
    // The timers must be deleted before the assignment below, which discards the map with their
    // ids.
    for (const auto& [key, timer] : r.ringTimers) Timer_Delete(timer);
    // A fresh registry also forgets the main role and puts the player cap back to 15.
    r = Registry{};
    worldStateHooks().selectTarget(std::nullopt);
}

}  // namespace client
