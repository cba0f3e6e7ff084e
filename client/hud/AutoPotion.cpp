/*
 * Drinks potions for the player from a timer that AutoAddBM switches on and off. Each tick
 * autoPotionFrame runs three steps in order, HP, MP and instant heal, each with its own switch,
 * line and countdown. A step that is due gathers the matching carried potions by grade and offers
 * them to usePotion until one is sent. The instant step also keeps the preferred potion in the
 * settings and reports a change through the callback, so the panel can follow.
 */
#include "client/hud/AutoPotion.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "client/duels/DuelScreens.h"
#include "client/frame/DataTables.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"
#include "client/hud/AutoFight.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemMsg.h"
#include "client/items/ItemStore.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"

namespace client {
namespace {

constexpr double kAttemptInterval = 1;
// A cooldown counts as over this long before its server second.
constexpr double kCooldownMargin = 0.1;

// The callback lives beside the timer but is not part of a run: resetAutoPotion clears the timer
// and the countdowns and leaves it bound.
struct PotionTimer {
    std::optional<int> timer;
    AutoPotionCountdowns cd;
    std::function<void(int64_t)> instantChanged;
};

PotionTimer& pt() {
    static PotionTimer p;
    return p;
}

const DataRow* medicineRow(int64_t templateId) {
    const DataTable* t = findDataTable("mydb_Medicine_tbl");
    return t ? t->row(templateId) : nullptr;
}

// HP × 100 / max strictly below the line; a maximum of 0 never counts as below.
bool below(int64_t value, int64_t max, int line) {
    // Worked in doubles, so fractions count: 299 of 1000 is 29.9 and below a line of 30, while 300
    // is exactly 30 and is not.
    return max > 0 && static_cast<double>(value) * 100 / static_cast<double>(max) < line;
}

struct Candidate {
    int64_t id = 0;
    int64_t templateId = 0;
    int64_t grade = 0;
};

// The carried potions of a kind, lowest Usegrade first.
std::vector<Candidate> candidates(const ItemList& potions, int reco,
                                  std::initializer_list<int> kinds) {
    std::vector<Candidate> out;
    for (const Item_Data* item : potions) {
        const DataRow* med = medicineRow(item->dwBaseID);
        if (!med || med->integer("nRecoType") != reco) continue;
        const int64_t kind = med->integer("nAttrType");
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) continue;
        out.push_back({item->id, item->dwBaseID, med->integer("Usegrade")});
    }
    // The sort is stable, so potions of equal grade keep the order in which they are carried.
    std::stable_sort(out.begin(), out.end(),
                     [](const Candidate& a, const Candidate& b) { return a.grade < b.grade; });
    return out;
}

// Sends one use of the item unless something stands against it.
bool usePotion(int64_t itemId, const Actor_Data& role) {
    const Item_Data* item = Item_GetItem(itemId, std::nullopt, true);
    if (!item) return false;
    auto cd = g_item_cd.find(item->dwBaseID);
    if (cd != g_item_cd.end() &&
        cd->second + kCooldownMargin - static_cast<double>(TimeManager.GetServerTimeSeconds()) > 0) {
        return false;
    }
    const Actor_Attribute& a = *role.Attribute;
    const Item_Base_Data* base = item->Attribute();
    if (base && base->dwNeedLevel > a.Level) return false;
    if (const DataRow* med = medicineRow(item->dwBaseID)) {
        const int64_t kind = med->integer("nAttrType");
        // Kinds 4 and 5 are judged by their per-use columns, the others by their totals.
        const bool perUse = kind == 4 || kind == 5;
        const double hp = med->number(perUse ? "nPerHP" : "nTotalAddHp");
        const double mp = med->number(perUse ? "nPerMP" : "nTotalAddMp");
        const bool hpFull = a.HP.value_or(0) >= a.HPMax;
        const bool mpFull = a.MP >= a.MPMax;
        // A potion for one bar is refused when that bar is full, a potion for both only when both
        // are full. With HP full and MP at half, a mixed potion still goes out.
        if (hp > 0 && mp < 1 && hpFull) return false;
        if (mp > 0 && hp < 1 && mpFull) return false;
        if (hp > 0 && mp > 0 && hpFull && mpFull) return false;
    }
    if (SpanService) return false;
    sendMsg_UseItem(item->id);
    return true;
}

// The setting is written before the callback runs, because a listener may read the name from the
// settings.
void setPreferred(int64_t templateId) {
    autoFightSettings().addBloodSpeedyID = templateId;
    if (pt().instantChanged) pt().instantChanged(templateId);
}

}  // namespace

void autoPotionFrame(double dt) {
    const MapInfo_Data* map = findMapInfo(GameScene_GetNowMapID());
    // For a type of 0 or more this tests the bit worth 32: 32 to 63 and 96 stop here, 64 gives 0
    // and goes on.
    if (!map || map->MapType % 64 >= 32) return;
    const Actor_Data* role = Player_GetPlayers();
    if (!role || !role->Attribute || role->ActionLevel == 1) return;
    const Actor_Attribute& a = *role->Attribute;
    AutoFightSettings& s = autoFightSettings();
    AutoPotionCountdowns& cd = pt().cd;
    std::optional<ItemList> carried;
    // The carried potions, read once a frame; false when there are none.
    auto readCarried = [&] {
        if (!carried) carried = Item_GetByTypes({ITEM_TYPE.ITEM_TYPE_DRUG});
        return !carried->empty();
    };
    // Returns false only when a due step finds no carried potions, which ends the frame for the
    // later steps too. The countdown runs down even while the step is off. It must be below 0, so
    // with dt 0.25 an attempt in frame 1 leaves 0.75 and the next comes in frame 6 at the
    // earliest.
    auto overTime = [&](bool on, bool low, double& countdown, int order,
                        std::initializer_list<int> kinds) {
        if (on && low && countdown < 0) {
            countdown = kAttemptInterval;
            if (!readCarried()) return false;
            const std::vector<Candidate> list = candidates(*carried, 1, kinds);
            // The list is sorted upwards, so order 1 walks it backwards from the highest grade. A
            // refused potion just passes the turn to the next.
            if (order == 1) {
                for (auto it = list.rbegin(); it != list.rend(); ++it)
                    if (usePotion(it->id, *role)) break;
            } else {
                for (const Candidate& c : list)
                    if (usePotion(c.id, *role)) break;
            }
        }
        countdown -= dt;
        return true;
    };
    if (!overTime(s.addBlood == 1, below(a.HP.value_or(0), a.HPMax, s.addBloodLine), cd.hp,
                  s.addBloodOrder, {1, 3, 4})) {
        return;
    }
    if (!overTime(s.addMagic == 1, below(a.MP, a.MPMax, s.addMagicLine), cd.mp, s.addMagicOrder,
                  {2, 3, 5})) {
        return;
    }
    if (s.addBloodSpeedy == 1 && below(a.HP.value_or(0), a.HPMax, s.addBloodSpeedyLine) &&
        cd.instant < 0) {
        cd.instant = kAttemptInterval;
        if (!readCarried()) return;
        const std::vector<Candidate> list = candidates(*carried, 3, {4, 6});
        // With no instant potion left, the preference falls back to the default.
        if (list.empty()) {
            setPreferred(kDefaultInstantPotion);
            return;
        }
        bool sent = false;
        // The preferred potion gets the first try. Only if none of its stacks can be used does the
        // loop below take the lowest usable grade, which then becomes the preferred one.
        for (const Candidate& c : list) {
            if (c.templateId == s.addBloodSpeedyID && usePotion(c.id, *role)) {
                sent = true;
                break;
            }
        }
        if (sent) return;
        for (const Candidate& c : list) {
            if (usePotion(c.id, *role)) {
                setPreferred(c.templateId);
                break;
            }
        }
    }
    cd.instant -= dt;
}

// A toggle: a second call deletes the timer, so callers that want it on should check
// autoPotionTimerId first.
void AutoAddBM() {
    PotionTimer& p = pt();
    if (p.timer) {
        Timer_Delete(*p.timer);
        p.timer.reset();
        return;
    }
    p.timer = Timer_Create([](double dt) { autoPotionFrame(dt); }, 0.0, -1,
                           std::string("自动加血加蓝"));
}

std::optional<int> autoPotionTimerId() { return pt().timer; }

// Hands back the previous callback, so a caller can restore it later.
std::function<void(int64_t)> setInstantPotionChanged(std::function<void(int64_t)> changed) {
    return std::exchange(pt().instantChanged, std::move(changed));
}

AutoPotionCountdowns autoPotionCountdowns() { return pt().cd; }

void resetAutoPotion() {
    PotionTimer& p = pt();
    if (p.timer) Timer_Delete(*p.timer);
    p.timer.reset();
    p.cd = {};
}

}  // namespace client
