#include "client/world/AppearMsg.h"

#include <cmath>
#include <string>

#include "about_fight.pb.h"
#include "about_logic_1.pb.h"
#include "about_logic_3.pb.h"
#include "about_login.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/mapgrid/CellSets.h"
#include "client/mapgrid/MapHeader.h"
#include "client/world/Actors.h"
#include "client/world/BattleShow.h"
#include "client/world/Camera.h"
#include "client/world/GameScene.h"
#include "client/world/GroundEffects.h"
#include "client/world/HudHooks.h"
#include "client/world/LoginHooks.h"
#include "client/world/MapLoading.h"
#include "client/world/MapRules.h"
#include "client/world/Movement.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/WorldHooks.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"

namespace client {

bool First_bGameIn = true;

namespace {

constexpr const char* kTag = "world";
constexpr int kNoFacing = -1;
constexpr int kDownFacing = 4;
constexpr int kGreyNameMsg = 200033;
// The actor node's child that keeps its own opacity.
constexpr int kOwnOpacityTag = 17;
constexpr int kHalfOpacity = 128;
constexpr int kFullOpacity = 255;
constexpr int kStandLevel = 7;
// Clothes drawn with another model, and the wing code's threshold.
constexpr int64_t kClothesSwapA = 201008, kClothesSwapAShown = 201010;
constexpr int64_t kClothesSwapB = 202008, kClothesSwapBShown = 202010;
constexpr int64_t kWingCodeMin = 10;
constexpr int kShaderBase = 5;
constexpr int kShortListShader = 7;
constexpr int kWeaponShaderElement = 10;
// Monster template kinds that the cap leaves alone.
constexpr int64_t kExemptKinds[] = {0, 3, 6, 27};

// The element n (from 1) of the equipment list; nothing past its end.
std::optional<int64_t> element(const netData::stCretFeature& f, int n) {
    if (n < 1 || n > f.equippart_size()) return std::nullopt;
    return f.equippart(n - 1);
}

// The outline mode of a server look code (code + kShaderBase), worked out in 64 bits; a code
// whose mode the outline table does not hold is left out (no outline) with a log line.
int outlineOfCode(int64_t code, const char* layer) {
    if (code == 0) return 0;
    const int64_t mode = code + kShaderBase;
    if (mode < 1 || mode > kLastOutlineMode) {
        engine::logWarn(kTag, "the look code ", code, " of the ", layer,
                        " names no outline; it is left out");
        return 0;
    }
    return static_cast<int>(mode);
}

int randomFacing() { return static_cast<int>(engine::randomSource().uniformInt(1, 7)); }

// The client facing of a new actor from the server's: -1 is a random one for players and
// monsters and the table's for NPCs (down when the table has none); players take the value as
// it comes, NPCs and monsters through ChangeFaceTosecer. A value outside -1 to 7 faces down.
int clientFacing(const netData::stMapCreateCret& msg, int kind, int tableFacing) {
    const int64_t face = msg.m_bydefaultface2();
    if (face < kNoFacing || face > 7) {
        engine::logWarn(kTag, "2-2 gives actor ", msg.dwtmpid(), " facing ", face,
                        "; it faces down");
        return kDownFacing;
    }
    if (face == kNoFacing) {
        if (kind != kActorNPC) return randomFacing();
        return tableFacing == kNoFacing ? kDownFacing : tableFacing;
    }
    return kind == kActorPlayer ? static_cast<int>(face) : ChangeFaceTosecer(face);
}

int countOfKind(int kind) {
    int n = 0;
    for (const auto& [key, a] : Player_GetAllPlayers()) n += a && a->Type == kind;
    return n;
}

// Name, looks and place of an actor just created; Player_Create gave it its template values.
void finishCreate(const ActorKey& key, const netData::stMapCreateCret& msg, int face) {
    Player_SetFaceTo(key, face);
    if (Actor_Data* a = Player_GetPlayers(key)) a->Name = Return_UTF8_Name(msg.szshowname());
    Actor_ApplyFeature(key, msg.feature());
    Player_SetPos(key, msg.ncurx(), msg.ncury());
}

void createPlayer(const netData::stMapCreateCret& msg) {
    if (!Player_CanCreateAnother()) return;
    const ActorKey key("Player-" + std::to_string(msg.dwtmpid()));
    Player_Create(key, msg.feature().sex());
    finishCreate(key, msg, clientFacing(msg, kActorPlayer, kNoFacing));
    worldHudHooks().bossOptimize(GameScene_GetNowMapID());
}

void createNpc(const netData::stMapCreateCret& msg) {
    if (getTTT_DisplayNpc() == true) return;
    const ActorKey key("NPC-" + std::to_string(msg.dwtmpid()));
    Player_Create(key, msg.feature().crettypeid(), CellPos{msg.ncurx(), msg.ncury()});
    const Actor_Data* a = Player_GetPlayers(key);
    if (!a) return;
    finishCreate(key, msg, clientFacing(msg, kActorNPC, a->FaceTo));
}

void createMonster(const netData::stMapCreateCret& msg) {
    const int64_t templateId = msg.feature().crettypeid();
    if (!Monster_CanCreateAnother(templateId)) return;
    const ActorKey key("Monster-" + std::to_string(msg.dwtmpid()));
    Player_Create(key, templateId, CellPos{msg.ncurx(), msg.ncury()});
    finishCreate(key, msg, clientFacing(msg, kActorMonster, kNoFacing));
    actorHooks().dressAsClone(key);
}

void setSpeed(Actor_Data& a, int64_t movespeed) {
    if (movespeed > 0) {
        a.RunSpeed = 1000.0 / (static_cast<double>(movespeed) + 1);
    } else if (movespeed < 0) {
        engine::logWarn(kTag, "the look of ", a.id, " gives move speed ", movespeed,
                        "; it keeps speed ", a.RunSpeed);
    }
}

// The map change after its loading screen is shown: 1.5 s, then the switch; 0.5 s, then the
// map counts as entered. The map that cannot be loaded leaves the world where it was.
void changeMapShown(const netData::stMainPlayerChangeMap& msg) {
    WorldHudHooks& hud = worldHudHooks();
    hud.stopAutoFight();
    hud.updateAutoFightBtn();
    hud.activityVisible(msg.mapid());
    worldNoticeHooks().closeActivityLists();
    const int mapId = msg.mapid();
    const int64_t x = msg.ncurx(), y = msg.ncury();
    Timer_Create(
        [mapId, x, y] {
            Player_SetPos(std::nullopt, x, y, true);
            if (!GameScene_SetMap(mapId)) {
                engine::logWarn(kTag, "the map change to ", mapId, " found no map to load");
                return;
            }
            Timer_Create(
                [mapId] {
                    Camera_Lock(false);
                    netData::stUserSelPlayer inWorld;
                    inWorld.set_szname("");
                    send_msg(make_cmd(2, 9), inWorld);
                    worldHudHooks().autoFightMap(mapId);
                    GameScene_MapLoaded();
                    if (Actor_Data* role = Player_GetPlayers()) role->Last_dwPKValue = -1;
                },
                kMapChangeSettleSeconds, 0.0, std::string("切换地图镜头"));
            Camera_Lock(true);
        },
        kMapChangeSwitchSeconds, 0.0, std::string("切换地图"));
}

}  // namespace

int ChangeFaceTosecer(int64_t serverFace) {
    if (serverFace < 0 || serverFace > 7) return 4;
    return static_cast<int>((4 - serverFace + 8) % 8);
}

bool monsterKindExempt(int64_t kind) {
    for (int64_t k : kExemptKinds) {
        if (k == kind) return true;
    }
    return false;
}

bool Monster_CanCreateAnother(int64_t templateId) {
    const DataTable* monsters = findDataTable(kMonsterTable);
    const DataRow* row = monsters ? monsters->row(templateId) : nullptr;
    if (row && monsterKindExempt(row->integer("Type"))) return true;
    return countOfKind(kActorMonster) <= kMonsterCap;
}

Actor_Data* findActorByTmpId(int64_t tmpId) {
    return Player_GetAllPlayers().firstWithTmpId(tmpId);
}

FeatureLooks decodeFeatureLooks(const netData::stCretFeature& f, int kind, int64_t sex) {
    FeatureLooks looks;
    const int64_t clothes = element(f, 3).value_or(0);
    looks.weapon = element(f, 2).value_or(0);
    if (kind == kActorPlayer) {
        looks.clothes = clothes == kClothesSwapA   ? kClothesSwapAShown
                        : clothes == kClothesSwapB ? kClothesSwapBShown
                                                   : clothes;
        FeatureLooks::Wings wings;
        // An absent wing code is no wings.
        const int64_t w = element(f, 6).value_or(0);
        if (w > kWingCodeMin) {
            const int64_t d = (w % 100) / 10;
            const int64_t base = w - 10 * d;
            wings.shader = outlineOfCode(d, "wings");
            wings.left = sex == 0 ? base : base - 1000;
            wings.right = sex == 0 ? base + 1000 : base;
        }
        looks.wings = wings;
    } else if (clothes != 0) {
        looks.clothes = clothes;
    }
    if (const std::optional<int64_t> shader = element(f, kWeaponShaderElement)) {
        looks.weaponShader = outlineOfCode(*shader, "weapon");
    } else {
        looks.weaponShader = kShortListShader;
    }
    return looks;
}

void Actor_ApplyFeature(const ActorKey& id, const netData::stCretFeature& f) {
    Actor_Data* a = Player_GetPlayers(id);
    if (!a) return;
    const bool mainRole = id == Player_GetMainRole();
    // 1. Kind, group, speed, sex, looks, enchant glow.
    if (f.btcrettype() >= kActorPlayer && f.btcrettype() <= kActorMonster) {
        a->Type = f.btcrettype();
        Actor_CellChanged(id);
    } else if (f.btcrettype() != a->Type) {
        engine::logWarn(kTag, "the look of ", id, " names creature kind ", f.btcrettype(),
                        "; it stays of kind ", a->Type);
    }
    a->GroupId = f.dwgroupid();
    setSpeed(*a, f.movespeed());
    a->sex = f.sex();
    const FeatureLooks looks = decodeFeatureLooks(f, a->Type, a->sex);
    if (looks.clothes) a->YiFu_Ani_ID = *looks.clothes;
    a->WuQi_Ani_ID = looks.weapon;
    if (looks.wings) {
        a->L_ChiBang_Ani_ID = looks.wings->left;
        a->R_ChiBang_Ani_ID = looks.wings->right;
        a->L_ChiBang_ShaderMode = a->R_ChiBang_ShaderMode = looks.wings->shader;
    }
    a->WuQi_ShaderMode = looks.weaponShader;
    a->FM_ID = f.enchtotallev();
    // 2. The mount's look at its flight level, or the mount itself.
    const int64_t mount = actorHooks().mountLook(f.rideid(), f.starlev());
    a->FLY_ID = mount != 0 ? mount : f.rideid();
    // 3. Master and pet step; the main role's pet names the pet frame.
    a->MasterName = Return_UTF8_Name(f.szmastername());
    a->StepLevel = f.dwpetlevel();
    if (const Actor_Data* role = Player_GetPlayers();
        role && !a->MasterName.empty() && a->MasterName == role->Name) {
        actorHooks().petFrameName(a->Name + std::to_string(f.dwpetlevel()) + "阶", f.dwpetlevel());
    }
    // 4. Clan; the first look of the run synchronises the clan quest.
    a->OnlyID = f.dwonlyid();
    a->ClanName = Return_UTF8_Name(f.szclanname());
    a->ClanID = f.clanid();
    if (First_bGameIn) {
        First_bGameIn = false;
        actorHooks().clanQuestSync();
    }
    // 5. The channel's role data and the head's clan help button.
    if (mainRole) {
        loginHooks().roleClanVip(a->ClanName, f.viplevel());
        worldHudHooks().clanHelpAble(f.clanid() != 0);
    }
    // 6. VIP, hit points and level (NPCs keep theirs).
    a->viplvl = a->VIPLevel = f.viplevel();
    if (a->Type != kActorNPC && a->Attribute) {
        a->Attribute->HP = f.nowhp();
        a->Attribute->HPMax = f.maxhp();
        a->Attribute->Level = f.level();
        if (a->Sender && a->Sender->getChildByTag(kHpHolderTag)) update_blood(id);
    }
    // 7. The main role turning grey.
    if (mainRole && a->graytime <= 0 && f.graytime() > 0) pushMsg(kGreyNameMsg);
    // 8. PK value, magic weapons, title, realm.
    a->dwPKValue = f.pkvalue();
    a->graytime = f.graytime();
    a->F_FB_ID = f.precious_size() >= 1 ? f.precious(0) : 0;
    a->S_FB_ID = f.precious_size() >= 2 ? f.precious(1) : 0;
    a->TitleID = f.titleid();
    a->nRealmLvl = f.nrealmlvl();
    a->dwMasterClanId = f.dwmasterclanid();
    // 9. The redraw.
    Player_Update(id);
    if (mainRole) worldHudHooks().updatePlayerHead();
}

void CallBack_2_2_MapCreate(const netData::stMapCreateCret& msg) {
    if (Actor_Data* a = findActorByTmpId(msg.dwtmpid())) {
        const bool deadMonster = a->Type == kActorMonster && a->Attribute && a->Attribute->HP &&
                                 *a->Attribute->HP <= 0;
        if (!deadMonster) {
            Actor_ApplyFeature(a->id, msg.feature());
            return;
        }
    }
    switch (msg.feature().btcrettype()) {
    case kActorPlayer:
        createPlayer(msg);
        break;
    case kActorNPC:
        createNpc(msg);
        break;
    case kActorMonster:
        createMonster(msg);
        break;
    default:
        engine::logDebug(kTag, "2-2 for ", msg.dwtmpid(), " names creature kind ",
                         msg.feature().btcrettype(), "; nothing made");
        break;
    }
}

void CallBack_2_40_ChangeFeature(const netData::stCretChangeFeature& msg) {
    Actor_Data* a = findActorByTmpId(msg.dwtmpid());
    if (!a) {
        engine::logDebug(kTag, "2-40 for ", msg.dwtmpid(), ": no such actor");
        return;
    }
    Actor_ApplyFeature(a->id, msg.feature());
}

void CallBack_2_3_MapRemove(const netData::stMapRemoveCret& msg) {
    // A drop is forgotten before its actor goes; the pick-up lists go with the actor below.
    actorHooks().removeDrop(msg.dwtmpid());
    if (GroundEffect_Remove(msg.dwtmpid())) return;
    Actor_Data* a = findActorByTmpId(msg.dwtmpid());
    if (!a) {
        engine::logDebug(kTag, "2-3 for ", msg.dwtmpid(), ": no such actor");
        return;
    }
    // The world cannot go on without its main role: the server never removes it from view.
    if (a->id == Player_GetMainRole()) {
        engine::logWarn(kTag, "2-3 names the main role (", msg.dwtmpid(), "); it stays");
        return;
    }
    Player_Delete(ActorKey(a->id));
}

void CallBack_2_1_ChangeMapPos(const netData::stMainPlayerChangeMap& msg) {
    if (Is_Loading_2()) {
        changeMapShown(msg);
        return;
    }
    PushUI(UI_Loading_2([msg] { changeMapShown(msg); }));
}

void CallBack_2_31_ErrorPos(const netData::stCretMoveRet& msg) {
    Actor_Data* a = findActorByTmpId(msg.dwtmpid());
    if (!a) {
        engine::logDebug(kTag, "2-31 for ", msg.dwtmpid(), ": no such actor");
        return;
    }
    const ActorKey key = a->id;
    if (key == Player_GetMainRole()) {
        if (msg.moveerrorcode() != 0) Player_SetPos(key, msg.ncurx(), msg.ncury());
        return;
    }
    if (msg.moveerrorcode() != 0) return;
    a->ActionLevel = kStandLevel;
    Player_RunTo(key, msg.ncurx(), msg.ncury());
    a = Player_GetPlayers(key);
    if (!a || !a->Sender) return;
    // The cell under the actor's point: a server-moved actor's LogicPos may carry a fraction.
    const int mapId = GameScene_GetNowMapID();
    const Map_Info_Data* info = Map_Info_System().find(mapId);
    const Map_Cell_Set* half = Map_Trans_System().find(mapId);
    bool halfOpaque = false;
    if (info && half) {
        const auto cellX = static_cast<int64_t>(std::floor(a->PointPos->x / 64));
        const auto cellY = static_cast<int64_t>(std::floor(a->PointPos->y / 64));
        halfOpaque = half->has(static_cast<double>(mapCellIndex(cellX, cellY, info->Width)),
                               info->cellCount());
    }
    setOpacity(a->Sender.get(), halfOpaque ? kHalfOpacity : kFullOpacity, kOwnOpacityTag);
}

void CallBack_7_14() {}

void loadAppearMsgModule() {
    registerHandler("CallBack_2_2_MapCreate", CallBack_2_2_MapCreate);
    registerHandler("CallBack_2_40_ChangeFeature", CallBack_2_40_ChangeFeature);
    registerHandler("CallBack_2_3_MapRemove", CallBack_2_3_MapRemove);
    registerHandler("CallBack_2_1_ChangeMapPos", CallBack_2_1_ChangeMapPos);
    registerHandler("CallBack_2_31_ErrorPos", CallBack_2_31_ErrorPos);
    registerHandler("CallBack_2_74", CallBack_2_74);
    registerHandler("CallBack_7_14", CallBack_7_14);
}

void resetAppearMsg() {
    First_bGameIn = true;
    clearGroundEffects();
}

}  // namespace client
