/*
 * Holds the display and sound switches in memory and applies them to the actors, effects and
 * weather of the running world. loadSettingsModule fills the shared flags from storage; before
 * that, g_GetBasicSetings answers with defaults, while basicSetings hands out the live flags at
 * any time. The set functions for wings, effects, pets and weather change only what is shown and
 * neither read nor write the flags, so a caller updates both. Boss_optimize does so itself, with
 * bossMap remembering that a marked map was entered.
 */
#include "client/hud/Settings.h"

#include <optional>
#include <string>

#include "client/effects/SceneEffects.h"
#include "client/effects/Weather.h"
#include "client/frame/Storage.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/GroundEffects.h"
#include "client/world/MapInfo.h"
#include "engine/core/Log.h"

namespace client {
namespace {

bool loaded = false;
BasicSetings flags;
// Set on entering a marked map even when nothing gets hidden, and cleared on leaving, so the
// restore in Boss_optimize runs once per visit.
bool bossMap = false;

constexpr int kBossMapMark = 45;
constexpr int kCrowdedPlayers = 2;
constexpr int kPlayerType = 1, kPetType = 3;
constexpr int kLeftWing = 11, kRightWing = 19;
constexpr int kBuffFront = 4, kBuffBack = 15;
constexpr int kPetFirstLayer = 1, kPetLastLayer = 25, kShadowLayer = 24;

// A stored switch: "false" turns it off; a key never written leaves it on.
bool storedSwitch(const char* key) { return Load_Local_Data(kAccountScope, key) != "false"; }

// The stored performance level (2 when none is stored) sets the player cap.
void applyStoredPlayerCap() {
    const std::string stored = Load_Local_Data(kAccountScope, kMaxCountPlayerKey);
    int64_t level = 2;
    if (!stored.empty()) {
        // Stored text that is not a number becomes 0 and gets the warning. A bad level such as 0
        // or 7 is only logged and still goes to playerCapOfLevel.
        level = storedNumber(kAccountScope, kMaxCountPlayerKey).value_or(0);
        if (level < 1 || level > 3)
            engine::logWarn("hud", "stored performance level \"", stored, "\" is not 1 to 3");
    }
    Player_SetMaxCount(playerCapOfLevel(level));
}

}  // namespace

std::optional<int64_t> storedNumber(int scope, const char* key) {
    const std::string stored = Load_Local_Data(scope, key);
    if (stored.empty()) return std::nullopt;
    try {
        size_t used = 0;
        const int64_t n = std::stoll(stored, &used);
        // The whole text must be used up: "12ab" parses as 12 with 2 of 4 characters used and
        // gives nothing. Text without leading digits and values too large for the type throw, and
        // end as nothing too.
        if (used == stored.size()) return n;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void showActorLayer(const Actor_Data& actor, int tag, bool on) {
    if (!actor.Sender) return;
    if (engine::Node* layer = actor.Sender->getChildByTag(tag)) layer->setVisible(on);
}

bool isOthersPet(const Actor_Data& actor) {
    if (actor.Type != kPetType || actor.MasterName.empty()) return false;
    const Actor_Data* role = Player_GetPlayers();
    // While there is no main role, every pet with an owner counts as another player's.
    return !role || actor.MasterName != role->Name;
}

void loadSettingsModule() {
    // Starts from the defaults, so a second load also turns the switches that are not read here
    // back on.
    flags = BasicSetings{};
    flags.music = storedSwitch(basickey::kMusic);
    flags.soundEffect = storedSwitch(basickey::kSoundEffect);
    applyStoredPlayerCap();
    loaded = true;
}

bool hasBasicSetings() { return loaded; }

BasicSetings g_GetBasicSetings() { return loaded ? flags : BasicSetings{}; }

BasicSetings& basicSetings() { return flags; }

void setWingVisible(bool on) {
    const ActorKey main = Player_GetMainRole();
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (!actor || key == main) continue;
        showActorLayer(*actor, kLeftWing, on);
        showActorLayer(*actor, kRightWing, on);
    }
}

void setSpecialEffects(bool on) {
    for (const auto& [id, entry] : g_Skill_Monster_Group()) {
        SceneEffectPtr effect = Effect_GetStatic(entry.ID);
        // The effect now found under the ID must be the very one the entry recorded; a different
        // effect under the same ID is left alone.
        if (effect && effect == entry.effect && effect->Sender) effect->Sender->setVisible(on);
    }
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (!actor) continue;
        showActorLayer(*actor, kBuffBack, on);
        showActorLayer(*actor, kBuffFront, on);
    }
}

void setShowPet(bool on) {
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (!actor || !isOthersPet(*actor)) continue;
        for (int layer = kPetFirstLayer; layer <= kPetLastLayer; ++layer) showActorLayer(*actor, layer, on);
        // Layer 24 lies inside the loop's 1 to 25, so hiding a pet has just hidden its shadow as
        // well; this brings it back whatever the value of on.
        showActorLayer(*actor, kShadowLayer, true);
    }
}

void setWeatherEffect(bool on) {
    const auto& table = Weather_Cfg_Map();
    auto it = table.find(GameScene_GetNowMapID());
    if (on && it != table.end()) {
        Weather_Setting(it->second.Types, it->second.Bourden);
        Map_Particle_Setting(it->second.Surface);
        return;
    }
    // Reached when the effect is switched off and also when the current map has no row in the
    // table, so nothing of the previous map's weather stays.
    Map_Particle_Setting(std::nullopt);
    Weather_Setting("none", 0);
}

bool getbWing() { return flags.wings; }
bool getbSpecialEffects() { return flags.specialEffects; }
void setbSpecialEffects(bool on) { flags.specialEffects = on; }

void Boss_optimize(int mapId) {
    const MapInfo_Data* map = findMapInfo(mapId);
    if (map && map->nSpecialMark == kBossMapMark) {
        bossMap = true;
        int players = 0;
        for (const auto& [key, actor] : Player_GetAllPlayers()) players += actor && actor->Type == kPlayerType;
        // Two players leave everything as it is, the third triggers the hiding. If the number
        // drops again on the same map, nothing is restored until the map is left.
        if (players > kCrowdedPlayers) {
            flags.wings = false;
            flags.showPet = false;
            setWingVisible(false);
            setShowPet(false);
        }
        return;
    }
    if (!bossMap) return;
    bossMap = false;
    // The flag in memory may have been overwritten by the hiding above, so the player's own choice
    // is read back from storage.
    flags.wings = Load_Local_Data(kAccountScope, basickey::kWings) != "false";
    flags.showPet = true;
    setWingVisible(flags.wings);
    setShowPet(flags.showPet);
}

bool onBossMap() { return bossMap; }

void resetSettingsModule() {
    loaded = false;
    flags = BasicSetings{};
    bossMap = false;
}

}  // namespace client
