/*
 * Builds and refreshes the name, clan, owner and title plates and the ground rings that hang as
 * tagged children on an actor's node. Player_UpdatePlates branches on the actor type,
 * Player_UpdateRings on whether the actor is the selected target. Apart from the red names, a
 * plate is rebuilt only when the Last_ fields of the record do not match the current values, and
 * the old child is found and removed by its tag. ShowPosY in the record is the running height that
 * one plate function leaves for the next, so their order matters. Rings turn by timers kept per
 * actor in actorRingTimers(), which the drawing and the clearing of rings share.
 */
#include "client/world/ActorPlates.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "client/effects/ActorAnimation.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/Timer.h"
#include "client/world/ActorEffects.h"
#include "client/world/Actors.h"
#include "client/world/BattleShow.h"
#include "client/world/HudHooks.h"
#include "client/world/NpcClick.h"
#include "client/world/WorldHooks.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "world";

constexpr const char* kPlateFont = "res/font/msyh.ttf";
constexpr const char* kBeastFont = "Arial";
constexpr int kPlateDepth = 10000;
constexpr int kNameSize = 23;
constexpr int kEliteNameSize = 22;
constexpr int kClanSize = 20;
constexpr int kOwnerSize = 20;
constexpr int kBeastSize = 20;

// A player whose name equals this text counts as not named yet: neither the name nor the level
// alone then makes playerNamePlate draw.
constexpr const char* kUnnamedPlayer = "玩家类型";
constexpr const char* kPetOwnerSuffix = "的宠物";
constexpr const char* kLevelSuffix = "级 ";
constexpr const char* kStepSuffix = "阶 ";
constexpr const char* kRoyalClan = "王城家族[";

// Players: the plates stack from here, the clan plate and the title stand at fixed heights.
constexpr double kPlayerPlateStart = 125;
constexpr float kPlayerNameX = -20;
constexpr float kPlayerNameVipX = 0;
constexpr float kPlayerClanY = 148;
constexpr float kTitleY = 173;
constexpr double kPlateYAfterTitle = 218;
constexpr engine::Color3B kClanPkColour{209, 161, 75};

// NPCs.
constexpr const char* kNpcTable = "mydb_npcgen_tbl";
constexpr float kStatueIconY = 75;
constexpr float kVacantStatueIconY = 34;
constexpr float kNpcIconY = 50;
constexpr double kStatueIconDrop = 150;
constexpr float kNpcNameLift = 20;
constexpr float kNpcClanLift = 23;
constexpr const char* kHeadIconFolder = "res/img/NPC_HeadIcon/";
constexpr const char* kBeastMark = "res/UIEditor/zerarurezudare/task/qs_18.png";
constexpr float kBeastMarkY = 34;
constexpr float kBeastBracketY = 65;
constexpr float kBeastCountdownY = 85;
constexpr double kBeastCountdownPeriod = 1;
constexpr const char* kBeastCountdownComment = "奇兽离开倒计时";

// Monsters.
constexpr int64_t kBossKind = 0;
// Kinds are compared with the Type in the monster's Attribute; 27 gets no special plate or ring,
// only a call of update_blood.
constexpr int64_t kEliteKind = 3;
constexpr int64_t kLargeBarKind = 27;
constexpr int64_t kRedNameTemplates[] = {2760, 2761};
constexpr float kPetOwnerLift = 32;
constexpr float kMonsterNameLift = 20;
constexpr float kVipShift = 20;
// File names in the head icon folder: an elite shows 8.png, a boss 9.png.
constexpr int64_t kEliteHeadIcon = 8;
constexpr int64_t kBossHeadIcon = 9;
constexpr float kMonsterIconY = 50;

// Rings.
constexpr const char* kRingHolder = "res/img/ept.png";
// The squeeze sits on the holder, not on the ring picture. The picture turns in its own plane and
// is flattened afterwards, so it looks like a circle lying on the ground; scaled itself, the
// ellipse would tumble as it turns.
constexpr float kRingSqueeze = 0.5f;
constexpr int kRingDepth = 1;
// Ring heights are in the holder's space and are halved with it: -40 ends up 20 units below the
// holder's origin as the actor's node measures it, -50 ends up 25 below.
constexpr float kStandingRingY = -40;
constexpr float kSelectionRingY = -50;
constexpr float kRingStep = 3;
constexpr float kFullTurn = 360;
constexpr const char* kEliteRing = "res/img/Ani/img_xz01.png";
constexpr const char* kHostileRing = "res/img/Ani/img_xz02.png";
constexpr const char* kMainRoleRing = "res/img/Ani/img_xz03.png";
constexpr const char* kFriendlyRing = "res/img/Ani/img_xz04.png";
constexpr const char* kBossRingA = "res/img/Ani/img_xz05.png";
constexpr const char* kBossRingB = "res/img/Ani/img_xz05_02.png";
constexpr const char* kRingComment = "目标选中圈";
constexpr const char* kBossRingComment = "目标选中圈Boss外";
// The selection rings this step builds carry this name, so that the main role's own marker
// (tag 16 too) is told apart from them.
constexpr const char* kSelectionRingName = "目标选中圈";
// Compared as text with the result of Player_GetRoleRelationship, so it must match that wording
// exactly.
constexpr const char* kHostile = "敌对";
// Values for YiFu_ShaderMode, set along with the ring: none for the main role, red for hostile
// actors and selected elites or bosses, blue for other selected actors.
constexpr int kNoOutline = 0;
constexpr int kRedOutline = 1;
constexpr int kBlueOutline = 3;

// Level 7 gives res/BattleImg/Level/7.png. The badges of players, pets and elites all take their
// path from here.
std::string levelPicture(int64_t level) {
    return "res/BattleImg/Level/" + std::to_string(level) + ".png";
}

engine::Color4B opaque(engine::Color3B c) { return {c.r, c.g, c.b, 255}; }

// Plates, their pictures and the rings are centred on their place unless said otherwise.
const engine::Vec2 kCentre{0.5f, 0.5f};

// Text colours are set with an alpha, hence the conversion through opaque(). The text is given at
// creation, so callers can read the content width at once to place badges and icons beside or over
// it.
engine::Ref<engine::Text> plateText(const std::string& text, int size,
                                    engine::Color3B colour = g_color.White,
                                    const char* font = kPlateFont) {
    engine::Ref<engine::Text> label = engine::Text::create(text, font, size);
    label->setTextColor(opaque(colour));
    label->setAnchorPoint(kCentre);
    return label;
}

// A picture of the plates; nothing (the plate is built without it) when the file is missing.
engine::Ref<engine::Sprite> platePicture(const std::string& path) {
    engine::Ref<engine::Sprite> sprite = engine::Sprite::create(path);
    if (!sprite) {
        engine::logDebug(kTag, "plate picture ", path, " is missing; left out");
        return nullptr;
    }
    sprite->setAnchorPoint(kCentre);
    return sprite;
}

// getChildByTag yields one child at a time, so the loop goes on until none with this tag is left;
// a new plate then never shares its tag with an old one.
void removeTag(engine::Node& sender, int tag) {
    while (engine::Node* child = sender.getChildByTag(tag)) child->removeFromParent();
}

// The tag is what later updates use to find, recolour or remove the plate. The default depth of
// 10000 keeps plates above the rings, which are added at depth 1.
void addPlate(engine::Node& sender, engine::Node* plate, int tag, engine::Vec2 at,
              int depth = kPlateDepth) {
    plate->setTag(tag);
    plate->setPosition(at.x, at.y);
    sender.addChild(plate, depth);
}

// A picture centred over a plate at a height in the plate's own space.
void addCentred(engine::Node& plate, engine::Node* child, float y, int tag = -1) {
    // x is half the plate's width, read now: a plate 140 wide puts the child at 70. The plate must
    // have its final text before this call. A tag below 0 leaves the child untagged.
    child->setPosition(plate.getContentSize().width / 2, y);
    if (tag >= 0) child->setTag(tag);
    plate.addChild(child);
}

// Null both when no child has the tag and when the child is no text, so callers need a single
// check.
engine::Text* textOf(engine::Node& sender, int tag) {
    return dynamic_cast<engine::Text*>(sender.getChildByTag(tag));
}

bool isMainRole(const Actor_Data& a) { return a.id == Player_GetMainRole(); }

int64_t levelOf(const Actor_Data& a) { return a.Attribute ? a.Attribute->Level : 0; }

// An actor without an Attribute has no kind. That must stay distinct from 0, because 0 is the boss
// kind: an empty optional compares unequal to it, so such an actor gets neither boss plate nor
// ring.
std::optional<int64_t> monsterKind(const Actor_Data& a) {
    return a.Attribute ? a.Attribute->Type : std::nullopt;
}

bool eliteOrBoss(const Actor_Data& a) {
    const std::optional<int64_t> kind = monsterKind(a);
    return a.Type == kActorMonster && (kind == kEliteKind || kind == kBossKind);
}

// The plates of NPCs, pets and elites start from the height of the body animation; players use the
// fixed start of 125 instead.
double headHeight(const Actor_Data& a) {
    return Per_CheckAniHeight(static_cast<int>(a.YiFu_Ani_ID));
}

// ---- players

// Whether the plate shows this level already (no record of one: it does not).
bool levelDrawn(const Actor_Data& a, int64_t level) {
    if (!a.Attribute || !a.Attribute->Last_Level.has_value()) return false;
    return *a.Attribute->Last_Level == level;
}

// Draws level, name and realm badge as one plate, for example "35级 " followed by the name, and
// moves ShowPosY up by the name size for what follows.
void playerNamePlate(Actor_Data& a, engine::Node& sender) {
    const int64_t level = levelOf(a);
    const bool named = a.Name != kUnnamedPlayer;
    const bool nameChanged = a.Last_Name != a.Name || !levelDrawn(a, level);
    // Two separate reasons to draw: a real name whose text or level changed, or a changed realm.
    // With the placeholder name a new level is not enough, but a new realm still draws the plate.
    if (!(named && nameChanged) && a.Last_nRealmLvl == a.nRealmLvl) return;
    if (isMainRole(a)) {
        actorHooks().realmTrialDot();
        actorHooks().bondSkillButton(std::nullopt, false);
    }
    a.Last_Name = a.Name;
    if (a.Attribute) a.Attribute->Last_Level = level;
    a.Last_nRealmLvl = a.nRealmLvl;
    removeTag(sender, kActorNamePlateTag);
    if (auto* standIn = dynamic_cast<engine::Text*>(a.V_Sender.get())) standIn->setString(a.Name);

    // The main role always sees its own name. For the others the mask replaces the whole line,
    // level included, while the badge is still added.
    const bool masked = g_GetMaskName() && !isMainRole(a);
    engine::Ref<engine::Text> plate =
        plateText(masked ? kMaskedName : std::to_string(level) + kLevelSuffix + a.Name, kNameSize);
    if (engine::Ref<engine::Sprite> badge = platePicture(realmBadgePath(a.nRealmLvl))) {
        // The badge starts at the right end of the text, with a quarter of its height below the
        // text's bottom edge.
        badge->setAnchorPoint({0, 0.25f});
        badge->setPosition(plate->getContentSize().width, 0);
        plate->addChild(badge.get());
    }
    const float x = a.VIPLevel > 0 ? kPlayerNameVipX : kPlayerNameX;
    addPlate(sender, plate.get(), kActorNamePlateTag, {x, static_cast<float>(a.ShowPosY)});
    a.ShowPosY += kNameSize;
}

void playerClanPlate(Actor_Data& a, engine::Node& sender) {
    if (a.Last_ClanName == a.ClanName) return;
    // Recorded before the empty check, so leaving a clan removes the plate once and later calls
    // return at the top.
    a.Last_ClanName = a.ClanName;
    removeTag(sender, kActorClanPlateTag);
    if (a.ClanName.empty()) return;
    // The royal form needs a clan id that is present and equal to dwMasterClanId; other clans get
    // plain brackets.
    const bool royal = a.ClanID && *a.ClanID == a.dwMasterClanId;
    engine::Ref<engine::Text> plate =
        plateText((royal ? kRoyalClan : "[") + a.ClanName + "]", kClanSize);
    // Under the mask the plate is built but hidden, so it can still be found by its tag and
    // coloured.
    plate->setVisible(!g_GetMaskName());
    addPlate(sender, plate.get(), kActorClanPlateTag, {0, kPlayerClanY});
    a.ShowPosY += kClanSize;
}

void playerPkColour(Actor_Data& a, engine::Node& sender) {
    // While siege colours apply this returns before recording the value. A PK change during that
    // time therefore still counts as new, and is coloured at the first update after the siege
    // colours end.
    if (actorHooks().siegeColours() || a.dwPKValue == a.Last_dwPKValue) return;
    a.Last_dwPKValue = a.dwPKValue;
    removeTag(sender, kActorSiegePanelTag);
    if (engine::Text* name = textOf(sender, kActorNamePlateTag))
        name->setTextColor(opaque(pkNameColour(a.graytime, a.dwPKValue)));
    // The clan text takes one fixed colour, whatever the PK value; only the name follows
    // pkNameColour.
    if (engine::Text* clan = textOf(sender, kActorClanPlateTag))
        clan->setTextColor(opaque(kClanPkColour));
}

void playerTitle(Actor_Data& a, engine::Node& sender) {
    if (a.TitleID == a.Last_TitleID) return;
    // Recorded before the picture is requested, so a title that cannot be built logs one warning
    // per change of TitleID and not one per update.
    a.Last_TitleID = a.TitleID;
    removeTag(sender, kActorTitleTag);
    if (a.TitleID == 0) return;
    engine::Ref<engine::Node> title = actorHooks().titlePicture(a.TitleID, a.id);
    if (!title) {
        engine::logWarn(kTag, "actor ", a.id, ": title ", a.TitleID,
                        " has no picture or animation; no title shown");
        return;
    }
    title->setVisible(!g_GetMaskName());
    addPlate(sender, title.get(), kActorTitleTag, {0, kTitleY});
    a.ShowPosY = kPlateYAfterTitle;
}

void playerPlates(Actor_Data& a, engine::Node& sender) {
    // The height starts anew on each update, so a redrawn name lands at 125 again. Drawing name
    // and clan in one call takes it from 125 to 148 and then 168; a new title sets it to 218. The
    // PK colour comes after both plates because it tints the texts it finds there.
    a.ShowPosY = kPlayerPlateStart;
    playerNamePlate(a, sender);
    playerClanPlate(a, sender);
    playerPkColour(a, sender);
    playerTitle(a, sender);
}

// ---- NPCs

const DataRow* npcRow(const Actor_Data& a) {
    const DataTable* t = findDataTable(kNpcTable);
    return t ? t->row(a.TableModelID) : nullptr;
}

// The countdown is written at once and then every second into the label the record holds, as
// long as the actor stands.
void startBeastCountdown(const Actor_Data& a) {
    // The closure keeps the key, not the record's address, and looks the actor up on each run,
    // since the record may be gone by then. Returning false ends the countdown; a missing label
    // alone does not.
    const ActorKey key = a.id;
    const auto write = [key] {
        const Actor_Data* beast = Player_GetPlayers(key);
        if (!beast || !beast->Sender) return false;
        if (auto* label = dynamic_cast<engine::Text*>(beast->PlayerLeftTimeLabel.get()))
            label->setString(beastCountdownText(actorHooks().beastSecondsLeft()));
        return true;
    };
    write();
    Timer_Create(write, kBeastCountdownPeriod, std::nullopt, std::string(kBeastCountdownComment));
}

void beastParts(Actor_Data& a, engine::Text& plate) {
    if (engine::Ref<engine::Sprite> mark = platePicture(kBeastMark))
        addCentred(plate, mark.get(), kBeastMarkY, kBeastMarkTag);
    const DataTable* table = findDataTable(kBeastTable);
    if (const DataRow* row = table ? table->row(a.TableModelID) : nullptr) {
        engine::Ref<engine::Text> bracket =
            plateText(std::to_string(row->integer("DownLv")) + "~" +
                          std::to_string(row->integer("UpLv")) + "级可杀",
                      kBeastSize, g_color.White, kBeastFont);
        // The anchor is the middle of the top edge, so the heights 65 and 85 mark where bracket
        // and countdown begin, and both hang down from there. A row with DownLv 30 and UpLv 50
        // reads "30~50级可杀".
        bracket->setAnchorPoint({0.5f, 1});
        addCentred(plate, bracket.get(), kBeastBracketY, kBeastBracketTag);
    } else {
        engine::logWarn(kTag, "roaming beast ", a.id, ": template ", a.TableModelID, " has no row in ",
                        kBeastTable, "; no level bracket");
    }
    engine::Ref<engine::Text> countdown = plateText("", kBeastSize, g_color.Red, kBeastFont);
    countdown->setAnchorPoint({0.5f, 1});
    addCentred(plate, countdown.get(), kBeastCountdownY, kBeastCountdownTag);
    // The handle must be in the record before the countdown starts: the first write happens inside
    // startBeastCountdown and finds the label through the record. In the other order the label
    // would stay empty until the timer's first run.
    a.PlayerLeftTimeLabel = engine::NodeHandle(countdown.get());
    startBeastCountdown(a);
}

void npcNamePlate(Actor_Data& a, engine::Node& sender) {
    // The name alone decides on a redraw; the head icon and the beast parts are children of this
    // plate and are renewed only together with it.
    if (a.Last_Name == a.Name) return;
    a.Last_Name = a.Name;
    removeTag(sender, kActorNamePlateTag);
    engine::Ref<engine::Text> plate = plateText(a.Name, kNameSize, g_color.Green);
    const DataRow* row = npcRow(a);
    const bool statue = row && row->integer("functions") == kNpcStatue;
    const int64_t icon = a.Overheadeffects.value_or(0);
    bool iconShown = false;
    if (icon != 0) {
        if (engine::Ref<engine::Sprite> head =
                platePicture(kHeadIconFolder + std::to_string(icon) + ".png")) {
            // The icon's height depends on the NPC: 50 for an ordinary one, 34 for a statue
            // bearing the vacant name, 75 for any other statue.
            const float y = !statue ? kNpcIconY
                            : a.Name == kVacantStatue ? kVacantStatueIconY
                                                       : kStatueIconY;
            addCentred(*plate, head.get(), y);
        }
        iconShown = true;
    }
    // A statue with an icon has its plate lowered by 150: with a head height of 200, ShowPosY
    // becomes 50 and the name stands at 70. This has to be set before npcClanPlate runs, which
    // measures from it.
    a.ShowPosY = headHeight(a) - (statue && iconShown ? kStatueIconDrop : 0);
    if (a.QiShou == 1) beastParts(a, *plate);
    addPlate(sender, plate.get(), kActorNamePlateTag,
             {0, static_cast<float>(a.ShowPosY) + kNpcNameLift});
}

void npcClanPlate(Actor_Data& a, engine::Node& sender) {
    if (a.Last_ClanName == a.ClanName) return;
    a.Last_ClanName = a.ClanName;
    removeTag(sender, kActorClanPlateTag);
    if (a.ClanName.empty()) return;
    // An NPC's clan is always written in the royal form, with no comparison of clan ids.
    engine::Ref<engine::Text> plate = plateText(kRoyalClan + a.ClanName + "]", kClanSize);
    addPlate(sender, plate.get(), kActorClanPlateTag,
             {0, static_cast<float>(a.ShowPosY) + kNpcClanLift});
    a.ShowPosY += kClanSize;
}

// ---- monsters

bool ownerIsMainRole(const Actor_Data& pet) {
    const Actor_Data* role = Player_GetPlayers();
    return role && pet.MasterName == role->Name;
}

void petPlates(Actor_Data& a, engine::Node& sender) {
    const int64_t step = a.StepLevel;
    // A missing step record counts as step 0, so for a pet of step 0 it is the owner's name that
    // triggers the first drawing.
    if (a.Last_MasterName != a.MasterName || a.Last_StepLevel.value_or(0) != step) {
        a.Last_MasterName = a.MasterName;
        a.Last_StepLevel = step;
        if (a.Attribute) a.Attribute->Last_Level = a.Attribute->Level;
        a.ShowPosY = headHeight(a);
        removeTag(sender, kActorNamePlateTag);
        // The step picks the name's colour, white where the table has no entry; a pet of step 3
        // reads "3阶 " and its name.
        const engine::Color3B colour =
            g_petName_color[static_cast<int>(step)].value_or(g_color.White);
        engine::Ref<engine::Text> name =
            plateText(std::to_string(step) + kStepSuffix + a.Name, kNameSize, colour);
        addPlate(sender, name.get(), kActorNamePlateTag, {0, static_cast<float>(a.ShowPosY)});
        removeTag(sender, kActorClanPlateTag);
        // The mask spares the main role's own pet. The owner line uses the clan plate's tag, which
        // is how the badge code below finds it.
        const bool masked = g_GetMaskName() && !ownerIsMainRole(a);
        engine::Ref<engine::Text> owner = plateText(
            masked ? kMaskedPetOwner : a.MasterName + kPetOwnerSuffix, kOwnerSize, g_color.Cyan);
        addPlate(sender, owner.get(), kActorClanPlateTag,
                 {0, static_cast<float>(a.ShowPosY) + kPetOwnerLift});
        Player_BattelShow(a.id, 0, 0, a.id);
    }
    if (a.Last_nRealmLvl != a.nRealmLvl) {
        a.Last_nRealmLvl = a.nRealmLvl;
        removeTag(sender, kActorPetRealmTag);
        const engine::Node* owner = sender.getChildByTag(kActorClanPlateTag);
        if (engine::Ref<engine::Sprite> badge = platePicture(levelPicture(a.nRealmLvl))) {
            badge->setAnchorPoint({0, 0.5f});
            const float x = owner ? owner->getContentSize().width / 2 : 0;
            addPlate(sender, badge.get(), kActorPetRealmTag,
                     {x, static_cast<float>(a.ShowPosY) + kPetOwnerLift}, 0);
        }
    }
    // Done on every update, outside the change checks, so that switching the display of other pets
    // takes effect without a redraw. The main role's own pet is left alone.
    if (!ownerIsMainRole(a)) Player_SetVisible(a.id, worldHudHooks().showOtherPets());
}

void redNamePlate(Actor_Data& a, engine::Node& sender) {
    removeTag(sender, kActorNamePlateTag);
    engine::Ref<engine::Text> name = plateText(a.Name, kNameSize, g_color.Red);
    addPlate(sender, name.get(), kActorNamePlateTag,
             {0, static_cast<float>(a.ShowPosY) + kMonsterNameLift});
}

// Like the player's plate, it puts the level before the name and hangs the badge at the right end
// of the text, but it adds the head icon and measures its height from the body animation.
void eliteNamePlate(Actor_Data& a, engine::Node& sender, bool boss) {
    const int64_t level = levelOf(a);
    if (a.Last_Name == a.Name && levelDrawn(a, level)) return;
    a.Last_Name = a.Name;
    if (a.Attribute) a.Attribute->Last_Level = level;
    removeTag(sender, kActorNamePlateTag);
    engine::Ref<engine::Text> plate =
        plateText(std::to_string(level) + kLevelSuffix + a.Name, kEliteNameSize);
    if (engine::Ref<engine::Sprite> badge = platePicture(levelPicture(a.nRealmLvl))) {
        badge->setAnchorPoint({0, 0});
        badge->setPosition(plate->getContentSize().width, 0);
        plate->addChild(badge.get());
    }
    const int64_t icon = boss ? kBossHeadIcon : kEliteHeadIcon;
    if (engine::Ref<engine::Sprite> head =
            platePicture(kHeadIconFolder + std::to_string(icon) + ".png")) {
        addCentred(*plate, head.get(), kMonsterIconY);
    }
    a.ShowPosY = headHeight(a);
    // The plate stands 20 above the head height, and is moved 20 to the right when VIPLevel is
    // above 0.
    addPlate(sender, plate.get(), kActorNamePlateTag,
             {a.VIPLevel > 0 ? kVipShift : 0, static_cast<float>(a.ShowPosY) + kMonsterNameLift});
}

// ---- rings

// A ring picture inside a ring holder; left out when the picture is missing.
void addRingPicture(engine::Node& holder, const char* path, float y, bool additive) {
    engine::Ref<engine::Sprite> ring = platePicture(path);
    if (!ring) return;
    if (additive) ring->setBlendFunc(engine::BlendFunc::additive());
    ring->setPosition(0, y);
    holder.addChild(ring.get());
}

// The empty picture squeezed to half height that holds a ring (tag 16, depth 1).
engine::Ref<engine::Node> ringHolder(engine::Node& sender) {
    // When the holder picture cannot be loaded an empty sprite takes its place, so callers always
    // get a node to hang ring pictures on and to turn.
    engine::Ref<engine::Node> holder = engine::Sprite::create(kRingHolder);
    if (!holder) holder = engine::Sprite::create();
    holder->setAnchorPoint(kCentre);
    holder->setScaleY(kRingSqueeze);
    holder->setTag(kActorRingTag);
    sender.addChild(holder.get(), kRingDepth);
    return holder;
}

// Turns the holder's pictures by 3 degrees a frame (the second one, when there is one, the
// other way) until the record is gone or the holder is no longer its tag 16.
void turnRing(const ActorKey& key, engine::Node& holder, const char* comment) {
    std::map<ActorKey, int>& timers = actorRingTimers();
    // An actor has at most one registered ring timer: the one of an earlier ring is ended before
    // the new one takes its entry.
    if (auto it = timers.find(key); it != timers.end()) Timer_Delete(it->second);
    const engine::NodeHandle handle(&holder);
    auto angle = std::make_shared<float>(0);
    // The timer's id is known only after Timer_Create returns, while the closure needs it later;
    // the shared value carries it in.
    auto self = std::make_shared<int>(0);
    *self = Timer_Create(
        [key, handle, angle, self] {
            const Actor_Data* a = Player_GetPlayers(key);
            engine::Node* ring = handle.get();
            // The holder must still be the very node under tag 16. If another ring has taken its
            // place, this timer ends and leaves the new ring to its own timer.
            if (!a || !a->Sender || !ring || a->Sender->getChildByTag(kActorRingTag) != ring) {
                std::map<ActorKey, int>& all = actorRingTimers();
                // The entry is erased only if it still holds this timer's id; otherwise it belongs
                // to a newer ring, whose timer could then no longer be found and deleted.
                if (auto it = all.find(key); it != all.end() && it->second == *self) all.erase(it);
                return false;
            }
            *angle += kRingStep;
            // 360 itself is kept and 363 becomes 0, so the angle stays within 0 to 360. At 90 the
            // second picture stands at 270, which makes the two turn against each other.
            if (*angle > kFullTurn) *angle = 0;
            const auto& pictures = ring->getChildren();
            for (size_t i = 0; i < pictures.size(); ++i)
                pictures[i]->setRotation(i == 0 ? *angle : kFullTurn - *angle);
            return true;
        },
        std::string(comment));
    timers[key] = *self;
}

void standingRing(const Actor_Data& a, engine::Node& sender, bool boss) {
    // Called on every plate update; a ring already there is kept, so its turning is not restarted.
    if (sender.getChildByTag(kActorRingTag)) return;
    engine::Ref<engine::Node> holder = ringHolder(sender);
    if (boss) {
        addRingPicture(*holder, kBossRingA, kStandingRingY, true);
        addRingPicture(*holder, kBossRingB, kStandingRingY, true);
    } else {
        addRingPicture(*holder, kEliteRing, kStandingRingY, true);
    }
    // Pictures are added before the turning starts, and their order counts: the first child turns
    // forward, the second of a boss ring backward.
    turnRing(a.id, *holder, boss ? kBossRingComment : kRingComment);
}

void monsterPlates(Actor_Data& a, engine::Node& sender) {
    // A monster with a master's name is a pet. The branches do not exclude one another, so a
    // monster gets the parts of every test it meets.
    if (!a.MasterName.empty()) petPlates(a, sender);
    for (int64_t id : kRedNameTemplates) {
        if (a.TableModelID == id) redNamePlate(a, sender);
    }
    if (eliteOrBoss(a)) {
        const bool boss = monsterKind(a) == kBossKind;
        eliteNamePlate(a, sender, boss);
        standingRing(a, sender, boss);
    }
    if (monsterKind(a) == kLargeBarKind) update_blood(a.id);
}

// Puts a ring under the selected actor and sets the matching outline. If tag 16 is taken, by an
// earlier selection, a standing ring or the main role's marker, neither ring nor outline is
// changed here.
void selectionRing(Actor_Data& a, engine::Node& sender) {
    if (sender.getChildByTag(kActorRingTag)) return;
    const char* picture = kFriendlyRing;
    int mode = kBlueOutline;
    if (isMainRole(a)) {
        picture = kMainRoleRing;
        mode = kNoOutline;
    } else if (a.Type == kActorNPC) {
        // NPCs are settled before the relationship is asked for, so they get the friendly ring and
        // the blue outline whatever it would say.
        picture = kFriendlyRing;
    } else if (Player_GetRoleRelationship(a.id) == kHostile) {
        picture = kHostileRing;
        mode = kRedOutline;
    }
    a.YiFu_ShaderMode = mode;
    engine::Ref<engine::Node> holder = ringHolder(sender);
    // The name lets Player_UpdateRings tell this ring from the main role's marker when the
    // selection ends.
    holder->setName(kSelectionRingName);
    addRingPicture(*holder, picture, kSelectionRingY, false);
    turnRing(a.id, *holder, kRingComment);
}

}  // namespace

// The tests run from the gravest down and the first match wins. A value of 250 is red even with
// graytime running; 50 is gray while graytime is above 0 and yellow after it; 0 without graytime
// is white.
engine::Color3B pkNameColour(int64_t graytime, int64_t pkValue) {
    if (pkValue >= 1000) return g_color.Purple;
    if (pkValue >= 200) return g_color.Red;
    if (graytime > 0) return g_color.Gray;
    return pkValue > 0 ? g_color.Yellow : g_color.White;
}

// Realm 15 borrows the picture of 14. Only players go through this mapping; pets and elites use
// their realm number directly.
std::string realmBadgePath(int64_t realm) { return levelPicture(realm == 15 ? 14 : realm); }

std::string beastCountdownText(int64_t secondsLeft) {
    // Two-digit minutes: an hour or more reads as the most they show.
    constexpr int64_t kMostShown = 59 * 60 + 59;
    // Examples: 125 seconds read "02分05秒后离开", 3725 are cut to 3599 and read 59 minutes 59 seconds,
    // and a negative rest reads as zero. The limits also keep both numbers at two digits, so the
    // text fits the buffer.
    const int64_t s = std::clamp<int64_t>(secondsLeft, 0, kMostShown);
    char text[64];
    std::snprintf(text, sizeof text, "%02lld分%02lld秒后离开", static_cast<long long>(s / 60),
                  static_cast<long long>(s % 60));
    return text;
}

// Without a node nothing is drawn and nothing recorded, so the changes are still pending when the
// node appears. The checks compare the record and not the node: whoever gives an actor a new node
// must also reset its Last_ fields, or unchanged plates will not be built on it.
void Player_UpdatePlates(Actor_Data& actor) {
    engine::Node* sender = actor.Sender.get();
    if (!sender) return;
    switch (actor.Type) {
    case kActorPlayer:
        playerPlates(actor, *sender);
        break;
    case kActorNPC:
        npcNamePlate(actor, *sender);
        npcClanPlate(actor, *sender);
        break;
    case kActorMonster:
        monsterPlates(actor, *sender);
        break;
    default:
        break;
    }
}

// Brings ring and outline in line with the current selection. It can be called repeatedly, because
// an existing ring is kept.
void Player_UpdateRings(Actor_Data& actor) {
    engine::Node* sender = actor.Sender.get();
    if (!sender) return;
    if (worldStateHooks().selectedTarget() == actor.id) {
        selectionRing(actor, *sender);
        // An elite or boss usually has its standing ring already, so selectionRing returns early
        // and leaves the outline alone; it is set here, after that call, and red applies in either
        // case.
        if (eliteOrBoss(actor)) actor.YiFu_ShaderMode = kRedOutline;
        return;
    }
    // Losing the selection takes only the outline from elites and bosses. Their ring belongs to
    // them and keeps turning.
    if (eliteOrBoss(actor)) {
        actor.YiFu_ShaderMode = kNoOutline;
        return;
    }
    engine::Node* ring = sender->getChildByTag(kActorRingTag);
    if (!ring) return;
    // The main role's own marker is no selection ring and stays.
    if (isMainRole(actor) && ring->getName() != kSelectionRingName) return;
    removeTag(*sender, kActorRingTag);
    std::map<ActorKey, int>& timers = actorRingTimers();
    if (auto it = timers.find(actor.id); it != timers.end()) {
        // The timer is ended together with its ring and its entry dropped, so no stale id remains
        // in the shared map.
        Timer_Delete(it->second);
        timers.erase(it);
    }
    actor.YiFu_ShaderMode = kNoOutline;
}

}  // namespace client
