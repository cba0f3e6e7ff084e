/*
 * Finds skill and status rows by id and level, and plays the effects of skills on actor nodes.
 * Skill and status lookups use an index of row copies built once, the stage lookup an index of
 * pointers that follows reloads, and lookups by row key read the loaded table. Effects mostly
 * start at Skill_Play, which turns a cast away at a low frame rate, in a crowd or as a repeat
 * within the frame, and otherwise hangs nodes on the actor; timers that hold references to those
 * nodes then move, fade and remove them. One state object keeps the indexes and the play log until
 * it is reset.
 */
#include "client/skills/SkillTable.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <set>
#include <tuple>
#include <memory>
#include <unordered_map>
#include <utility>

#include "client/effects/ActorAnimation.h"
#include "client/effects/Animation.h"
#include "client/effects/Particles.h"
#include "client/frame/Timer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"

namespace client {
namespace {

constexpr const char* kTag = "skills";
constexpr const char* kEffectFolder = "Skill_Action/";
// At this frame rate or below no effect plays.
constexpr int kLowestEffectFps = 20;
// The one name that get_spe_skill_eff loads without additive blending. It is compared with the
// name alone, not with folder and name joined.
constexpr const char* kOpaqueEffect = "43005_start";

// An index of a table by (id, level): copies of the rows, whose id is their row key. Built
// once, the first time a lookup finds the table loaded; later loads of the table do not reach
// it (the copies keep the fields they were built with).
struct LevelIndex {
    bool built = false;
    std::unordered_map<int64_t, std::unordered_map<int64_t, DataRow>> entries;  // id -> level
};

// The first stage row (in key order) of each skill id and stage, pointing into the loaded
// table; rebuilt whenever the table was loaded again (its rows then live in another store; the
// index keeps the store it was built from alive, so a new one never takes its address).
struct LearnIndex {
    const DataTable* table = nullptr;
    decltype(DataRow::store) store;
    // Checked beside table and store, so that a table whose number of rows changed in place is
    // indexed again.
    size_t count = 0;
    std::unordered_map<int64_t, std::unordered_map<int64_t, const DataRow*>> rows;
};

struct State {
    LevelIndex skills;
    LevelIndex statuses;
    // Built on first use after a reset, so that a reset lets it go with the rest.
    LearnIndex learn;
    // Gains a record for each play that passes the early checks, even one then dropped as a repeat
    // of the same frame; only a reset empties it.
    std::vector<SkillPlayRecord> plays;
    // The effects started in the frame of that number, by actor node, name, direction and
    // attacker: the same effect started again on the same node in the same frame would cover
    // the first exactly, so it is not started twice (a burst of casts or hits piles nothing).
    uint64_t playFrame = 0;
    std::set<std::tuple<uint64_t, std::string, int, std::string>> playedThisFrame;
};

State& state() {
    static State s;
    return s;
}

// The level field of a row: skill rows name it nSkillLev, status rows level; older sample rows
// use level, nLevel or SkillLevel.
int64_t levelOf(const DataRow& row, const char* levelField) {
    // The first field present wins, even when it holds 0. A row with none of them is filed under
    // level 0.
    for (const char* field : {levelField, "level", "nLevel", "SkillLevel"}) {
        if (row.has(field)) return row.integer(field);
    }
    return 0;
}

LevelIndex& indexed(LevelIndex& index, const char* table, const char* idField,
                    const char* levelField) {
    if (index.built) return index;
    const DataTable* t = findDataTable(table);
    if (!t) return index;
    // Set only after the table was found, so a lookup made too early leaves the next one free to
    // try again. A loaded table without rows counts as built.
    index.built = true;
    // A later row of the same pair replaces the earlier copy.
    for (const auto& [key, row] : t->rows) {
        index.entries[row.integer(idField)].insert_or_assign(levelOf(row, levelField), row);
    }
    return index;
}

LevelIndex& skillIndex() { return indexed(state().skills, kSkillTable, "nSkillID", "nSkillLev"); }
LevelIndex& buffIndex() { return indexed(state().statuses, kStatusTable, "nID", "level"); }

// Both numbers must match exactly; there is no fall back to a lower level. The pointer leads into
// the index, so it survives a reload of the table but not resetSkillTable.
const DataRow* entryOf(const LevelIndex& index, int64_t id, int64_t level) {
    auto it = index.entries.find(id);
    if (it == index.entries.end()) return nullptr;
    auto lv = it->second.find(level);
    return lv == it->second.end() ? nullptr : &lv->second;
}

// A number, or the whole number a text spells ("10200", " 7", "3.0"); nothing otherwise.
std::optional<int64_t> numberOf(const DataValue& v) {
    if (const auto* i = std::get_if<int64_t>(&v)) return *i;
    if (const auto* d = std::get_if<double>(&v)) {
        // 3.0 passes as 3, while 3.5, infinity and NaN give nothing.
        if (!std::isfinite(*d) || *d != std::floor(*d)) return std::nullopt;
        return static_cast<int64_t>(*d);
    }
    if (const auto* s = std::get_if<std::string>(&v)) {
        const char* begin = s->c_str();
        char* end = nullptr;
        // strtod sets errno on a range error but does not clear it on success, so a value left by
        // an earlier call would turn away a good number.
        errno = 0;
        const double d = std::strtod(begin, &end);
        // Nothing was read, as with an empty text or plain words, or the number is out of range.
        if (end == begin || errno != 0) return std::nullopt;
        while (*end == ' ' || *end == '\t') ++end;
        // Blanks after the number were skipped above and strtod skips those before it, so " 7 " is
        // 7 while "7x" is no number.
        if (*end != '\0') return std::nullopt;
        // Back through the double branch, which applies the whole-number test: "3.0" gives 3,
        // "3.5" nothing, and "inf", which strtod accepts, nothing either.
        return numberOf(DataValue(d));
    }
    return std::nullopt;
}

// Null both for a table that is not loaded and for an unknown key. The row belongs to the loaded
// table, unlike the copies in the level indexes.
const DataRow* rowOf(const char* table, int64_t key) {
    const DataTable* t = findDataTable(table);
    return t ? t->row(key) : nullptr;
}

}  // namespace

// The id of a copied row is its row key, so the result can be given to skillRowByKey.
std::optional<int64_t> FindSkillIndexByIDandLevel(int64_t skillId, int64_t level) {
    const DataRow* entry = FindSkillByIDandLevel(skillId, level);
    return entry ? std::optional<int64_t>(entry->id) : std::nullopt;
}

const DataRow* FindSkillByIDandLevel(int64_t skillId, int64_t level) {
    return entryOf(skillIndex(), skillId, level);
}

// Stricter than the status overload: the text "10200" or the double 3.0 finds nothing here, while
// FindBuffByIDandLevel accepts both.
const DataRow* FindSkillByIDandLevel(const DataValue& skillId, const DataValue& level) {
    // Only numbers are keys: a text names no skill.
    const auto* id = std::get_if<int64_t>(&skillId);
    const auto* lev = std::get_if<int64_t>(&level);
    return id && lev ? FindSkillByIDandLevel(*id, *lev) : nullptr;
}

std::optional<int64_t> FindSkillIndexByIDandLevel(const DataValue& skillId,
                                                  const DataValue& level) {
    const DataRow* entry = FindSkillByIDandLevel(skillId, level);
    return entry ? std::optional<int64_t>(entry->id) : std::nullopt;
}

const DataRow* FindSkillLearnByIDandLevel(int64_t skillId, int64_t stage) {
    const DataTable* t = findDataTable(kSkillLearnTable);
    // An empty table has no first row to take the store from, so it must leave before the next
    // step.
    if (!t || t->rows.empty()) return nullptr;
    LearnIndex& index = state().learn;
    const auto& store = t->rows.begin()->second.store;
    // The first row's store stands for the whole table. A difference in any of the three marks
    // means the stored pointers may be stale, so the index is replaced as a whole before it is
    // read.
    if (index.table != t || index.store != store || index.count != t->rows.size()) {
        index = LearnIndex{t, store, t->rows.size(), {}};
        for (const auto& [key, row] : t->rows) {
            // A row without an id or a level is left out instead of being filed under a made-up
            // number.
            if (!row.has("nID") || !row.has("level")) continue;
            // try_emplace keeps the row already there, so the first row of a pair wins; the level
            // indexes do the reverse and keep the last. The stored pointer is good only while the
            // table's rows stay in place.
            index.rows[row.integer("nID")].try_emplace(row.integer("level"), &row);
        }
    }
    const auto it = index.rows.find(skillId);
    if (it == index.rows.end()) return nullptr;
    const auto lv = it->second.find(stage);
    return lv == it->second.end() ? nullptr : lv->second;
}

const DataRow* skillRowByKey(int64_t rowKey) { return rowOf(kSkillTable, rowKey); }

// Takes the smallest row key among the copies of the skill's levels: keys 12, 10 and 11 give row
// 10. This need not be the lowest level.
const DataRow* firstSkillRowOf(int64_t skillId) {
    const LevelIndex& index = skillIndex();
    auto it = index.entries.find(skillId);
    if (it == index.entries.end() || it->second.empty()) return nullptr;
    int64_t first = it->second.begin()->second.id;
    // The levels sit in an unordered map, so its first entry means nothing and all of them have to
    // be compared.
    for (const auto& [level, entry] : it->second) first = std::min(first, entry.id);
    // Read from the loaded table, not from the copy, so the result is null if a later load no
    // longer has that key.
    return rowOf(kSkillTable, first);
}

std::optional<int64_t> FindBuffIndexByIDandLevel(int64_t statusId, int64_t level) {
    const DataRow* entry = FindBuffByIDandLevel(statusId, level);
    return entry ? std::optional<int64_t>(entry->id) : std::nullopt;
}

const DataRow* FindBuffByIDandLevel(int64_t statusId, int64_t level) {
    return entryOf(buffIndex(), statusId, level);
}

// Takes numbers written as text too, so "10200" and 10200 find the same status; a part that is no
// whole number gives null.
const DataRow* FindBuffByIDandLevel(const DataValue& statusId, const DataValue& level) {
    const std::optional<int64_t> id = numberOf(statusId);
    const std::optional<int64_t> lev = numberOf(level);
    return id && lev ? FindBuffByIDandLevel(*id, *lev) : nullptr;
}

std::optional<int64_t> FindBuffIndexByIDandLevel(const DataValue& statusId,
                                                 const DataValue& level) {
    const DataRow* entry = FindBuffByIDandLevel(statusId, level);
    return entry ? std::optional<int64_t>(entry->id) : std::nullopt;
}

const DataRow* buffRowByKey(int64_t rowKey) { return rowOf(kStatusTable, rowKey); }

// Turns a field into an effect name. Absent, empty, 0 and "0" all mean no effect. A double loses
// its fraction before the test, so 43005.0 becomes "43005" and 0.4 becomes "0" and thus nothing.
std::optional<std::string> effectField(const DataRow& row, const std::string& field) {
    const std::optional<DataValue> v = row.value(field);
    if (!v) return std::nullopt;
    std::string text;
    if (const auto* s = std::get_if<std::string>(&*v)) {
        text = *s;
    } else if (const auto* i = std::get_if<int64_t>(&*v)) {
        text = std::to_string(*i);
    } else if (const auto* d = std::get_if<double>(&*v)) {
        text = std::to_string(static_cast<int64_t>(*d));
    }
    if (text.empty() || text == "0") return std::nullopt;
    return text;
}

namespace {

// One pass of a named effect at 0.075 s a frame, additive, owned by the key; null when the
// frame tables lack the name.
engine::Ref<engine::Node> oneShot(const std::string& name, const ActorKey& owner,
                                  double repeats = 0) {
    return loadAnimation_Lazy(std::string(kEffectFolder) + name, 0.5, 0.5, repeats, {}, owner,
                              nullptr, {}, false, false, false, std::nullopt, {}, {}, true);
}

// The lower bound is 1, not 0, which the offsets below count on: -10 + roll(20) starts at -9.
int64_t roll(int64_t n) { return engine::randomSource().uniformInt(1, n); }

bool isOneOf(const std::string& s, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        if (s == n) return true;
    }
    return false;
}

// The image, or an empty sprite when it is missing (the texture cache logs it), so that the
// effect keeps its timing.
engine::Ref<engine::Sprite> imageSprite(const std::string& path) {
    engine::Ref<engine::Sprite> sprite = engine::Sprite::create(path);
    return sprite ? sprite : engine::Sprite::create();
}

engine::Ref<engine::Sprite> additiveSprite(const std::string& path) {
    engine::Ref<engine::Sprite> sprite = imageSprite(path);
    sprite->setBlendFunc(engine::BlendFunc::additive());
    return sprite;
}

// Four sprites of the image on top of each other at the height, fading in over four frames and
// out by fadeStep a frame.
void glow(engine::Node* actorNode, const std::string& image, float height, float sx, float sy,
          double fadeStep) {
    // Shared, because the timers go on using the sprites after this function has returned.
    auto sprites = std::make_shared<std::vector<engine::Ref<engine::Sprite>>>();
    for (int i = 0; i < 4; ++i) {
        engine::Ref<engine::Sprite> s = additiveSprite(image);
        s->setPosition(0, height);
        s->setScaleX(sx);
        s->setScaleY(sy);
        s->setOpacity(0);
        actorNode->addChild(s.get(), kSkillGlowOrder);
        sprites->push_back(s);
    }
    auto setAll = [sprites](int opacity) {
        for (const auto& s : *sprites) s->setOpacity(opacity);
    };
    auto frame = std::make_shared<int>(0);
    Timer_Create(
        [sprites, setAll, frame, fadeStep] {
            // Ticks one to four set opacity 63, 126, 189 and 252; the fifth hands over to the
            // fading timer and ends this one.
            if (++*frame <= 4) {
                setAll(63 * *frame);
                return true;
            }
            // The fade counts down from 255: a step of 10 removes the sprites on its 26th tick, a
            // step of 15.5 on its 17th. It is a double so that half steps add up.
            auto value = std::make_shared<double>(255);
            Timer_Create(
                [sprites, setAll, value, fadeStep] {
                    *value -= fadeStep;
                    if (*value <= 0) {
                        for (const auto& s : *sprites) s->removeFromParent();
                        return false;
                    }
                    setAll(static_cast<int>(std::floor(*value)));
                    return true;
                },
                "test2");
            return false;
        },
        "test");
}

void lunaEffect(engine::Node* actorNode) {
    glow(actorNode, "res/Particle/LunaShineGround.png", 0, 2, 1, 10);
    glow(actorNode, "res/Particle/LunaShine1.png", 200, 0.5f, 1, 15.5);
    // Without particles the two glows and the shake still happen.
    if (engine::Ref<engine::Node> particles = Create_Particle("Luna", nullptr, nullptr, 0.5)) {
        actorNode->addChild(particles.get(), kSkillGlowOrder);
    }
    skillEffectHooks().shake(5, 10);
}

// The red or blue flash over the screen with its animation on the actor; the animation, or
// null when it cannot be made (then nothing shows).
engine::Ref<engine::Node> screenFlash(const ActorKey& actor, bool red) {
    // The animation is owned by the main role, while the shadow below goes to the actor.
    const ActorKey owner = skillEffectHooks().mainRole();
    engine::Ref<engine::Node> ani =
        red ? loadAnimation_Plus_s(std::string(kEffectFolder) + "44149_start", 0.5, 0.5, 0, {},
                                   owner, nullptr, {}, false, false, false, std::nullopt, {}, {},
                                   true)
            : oneShot("44148_start", owner);
    if (!ani) return nullptr;
    ani->setScale(0.03f);
    engine::Node* layer = skillEffectHooks().worldLayer();
    engine::Ref<engine::Sprite> overlay = additiveSprite("res/img/W_Blank.png");
    const engine::Size visible = engine::visibleSize();
    overlay->setScaleX(visible.width / 96);
    overlay->setScaleY(visible.height / 64);
    overlay->setColor(red ? engine::Color3B{255, 0, 0} : engine::Color3B{0, 0, 255});
    overlay->setOpacity(255);
    // Without a world layer the overlay is never attached, yet the timer still runs, as it also
    // grows the animation.
    if (layer) {
        // The middle of the screen is turned into the layer's own coordinates, so the overlay
        // covers the view wherever the layer has been moved.
        overlay->setPosition(layer->convertToNodeSpace(
            engine::Vec2(visible.width / 2, visible.height / 2)));
        layer->addChild(overlay.get(), kScreenFlashOrder);
    }
    // Drops by 5 a tick, so the flash is over after 51 ticks.
    auto opacity = std::make_shared<int>(255);
    Timer_Create(
        [overlay, ani, opacity] {
            *opacity -= 5;
            // The animation grows for the first twelve ticks and then keeps its size: opacity 250
            // gives scale 0.24, opacity 195 gives 2.88.
            if (*opacity > 190) ani->setScale(static_cast<float>(0.24 * (51 - *opacity / 5)));
            if (*opacity <= 0) {
                overlay->removeFromParent();
                return false;
            }
            overlay->setOpacity(*opacity);
            return true;
        },
        "");
    if (red) {
        skillEffectHooks().shadow(actor, 5, 1, 0.15);
    } else {
        skillEffectHooks().shadow(actor, 0.5, 0.5, std::nullopt);
    }
    return ani;
}

// A tier counts from its lowest level, from. child colours the 02 picture, sprite the 01 picture
// that carries it.
struct BladeTint {
    int64_t from;
    engine::Color3B child, sprite;
};
// From the highest total enchant level down; 400 and more are untinted.
constexpr BladeTint kBladeTints[] = {
    {300, {30, 255, 30}, {200, 255, 200}},
    {200, {255, 0, 255}, {200, 150, 255}},
    {100, {255, 0, 0}, {255, 255, 180}},
};

// One blade flash on the target; false when the series ends.
bool bladeFlash(const engine::Ref<engine::Node>& target, const ActorKey& attacker) {
    // A target taken off its parent ends the series, although the timer still holds the node.
    if (!target->getParent()) return false;
    // Asked anew for each flash, so the tint follows a change of level, and an attacker whose
    // level is no longer known ends the series.
    const std::optional<int64_t> level = skillEffectHooks().enchantLevel(attacker);
    if (!level) return false;
    engine::Ref<engine::Sprite> flash = additiveSprite("res/img/daoguang/01.png");
    flash->setPosition(static_cast<float>(-10 + roll(20)), static_cast<float>(30 + roll(10)));
    engine::Ref<engine::Sprite> child = additiveSprite("res/img/daoguang/02.png");
    child->setPosition(43, 201);
    flash->addChild(child.get(), kSkillGlowOrder);
    if (*level < 400) {
        // The first match wins, so the table must stay sorted downwards: 250 passes over the 300
        // tier and takes the 200 one. Below 100 nothing matches and both pictures keep their
        // colours.
        for (const BladeTint& t : kBladeTints) {
            if (*level < t.from) continue;
            child->setColor(t.child);
            flash->setColor(t.sprite);
            break;
        }
    }
    // The cast keeps the fraction: a roll of 3 gives 0.4 + 0.6 = 1, where whole-number division
    // would add 0.
    const double size = 0.4 + static_cast<double>(roll(8)) / 5;
    flash->setRotation(static_cast<float>(roll(180)));
    flash->setScale(0);
    target->addChild(flash.get(), kSkillEffectOrder);
    auto grown = std::make_shared<double>(0);
    // Runs down only once the flash is fully grown, by 30 for each 16 ms. The first 300 pass at
    // full opacity in about ten frames; the last 255 serve as the opacity itself and last about
    // nine more.
    auto life = std::make_shared<double>(555);
    Timer_Create(
        [flash, child, grown, life, size](double dt) {
            if (!flash->getParent()) return false;
            // Time in frames of 16 ms, so a slow frame of 32 ms moves everything two steps and the
            // flash lasts equally long at any rate.
            const double frames = dt / 0.016;
            *grown += 0.16 * frames;
            if (*grown < size) {
                flash->setScale(static_cast<float>(*grown));
                return true;
            }
            *grown = size;
            *life -= 30 * frames;
            if (*life <= 0) {
                flash->removeFromParent();
                return false;
            }
            if (*life > 255) {
                flash->setScaleX(static_cast<float>(size));
                flash->setOpacity(255);
                child->setOpacity(255);
            } else {
                // Only the width shrinks, so the flash thins to a line while it fades: at life
                // 127.5 it has half its width.
                flash->setScaleX(static_cast<float>(size * *life / 255));
                flash->setOpacity(static_cast<int>(*life));
                child->setOpacity(static_cast<int>(*life));
            }
            return true;
        },
        "刀光");
    return true;
}

void bladeFlashes(engine::Node* targetNode, const ActorKey& attacker, int64_t enchant) {
    if (enchant >= kBladeFlashEnchantCap) {
        // Logs the cap once for each attacker. The set lives outside State, so resetSkillTable
        // does not make the line appear again.
        static std::set<std::string> logged;
        if (logged.insert(attacker.text()).second) {
            engine::logInfo(kTag, "enchant level " + std::to_string(enchant) + " of " +
                                      attacker.text() + " flashes as " +
                                      std::to_string(kBladeFlashEnchantCap));
        }
        enchant = kBladeFlashEnchantCap;
    }
    // The reference keeps the node alive between flashes, so bladeFlash can still ask it for its
    // parent.
    engine::Ref<engine::Node> target(targetNode);
    // Whole hundreds count: the division comes before the cast, so level 350 passes 3 as the
    // timer's repeat count.
    Timer_Create([target, attacker] { return bladeFlash(target, attacker); }, 0.03,
                 static_cast<double>(enchant / 100), std::string("多段攻击效果"));
}

}  // namespace

void Skill_Play(engine::Node* actorNode, const ActorKey& owner, const std::string& effect,
                int direction, std::optional<int64_t>, std::optional<ActorKey> attacker) {
    if (!actorNode) return;
    // The first rate is used when it is above zero, the second one otherwise.
    const int fps = Get_Now_DFPS() > 0 ? Get_Now_DFPS() : Get_Now_Fps();
    if (fps <= kLowestEffectFps) return;
    // The first pair of brackets fetches the installed function, the second calls it.
    if (skillMonsterCount()() >= kCrowdedMonsters) return;
    if (effect.empty() || effect == "0") return;
    State& st = state();
    st.plays.push_back({owner, effect, direction});
    const uint64_t frame = engine::Director::instance().frameCount();
    // A new frame number empties the set, so it holds the keys of a single frame.
    if (st.playFrame != frame) {
        st.playFrame = frame;
        st.playedThisFrame.clear();
    }
    // emplace reports false for a key already there. Two attackers hitting one node in a frame
    // both show, as the attacker is part of the key; a missing attacker counts as an empty text.
    if (!st.playedThisFrame.emplace(actorNode->id(), effect, direction, attacker ? attacker->text() : std::string())
             .second) {
        return;
    }

    engine::Ref<engine::Node> main;
    // The order of the branches matters. The first three names play alike in every direction; the
    // names below the -1 branch get their special treatment only with a direction, so 44149_start
    // with -1 is a plain animation without the screen flash.
    if (effect == "43001_start") {
        main = oneShot(effect, owner, 99);
        if (main) main->setName("SkillBuff_Jian_43001_start");
    } else if (effect == "ProEff_Luna") {
        lunaEffect(actorNode);
    } else if (effect == "43019_bomb") {
        // Each spark turned along its flight.
        main = Create_Particle("火星四溅", [](Particle_Unit& unit) {
            // Without horizontal speed the division has no result, so the spark keeps its
            // rotation. Speeds of 10 and 10 turn it to -45 degrees.
            if (!unit.Sender || unit.speedX == 0) return;
            unit.Sender->setRotation(
                static_cast<float>(-std::atan(unit.speedY / unit.speedX) * 180 / 3.1415926));
        });
    } else if (direction == -1) {
        main = oneShot(effect, owner);
    } else if (effect == "43028_start") {
        main = oneShot(effect, owner);
        Skill_Eff_Add(actorNode, "res/img/Ani/img_xz05.png");
    } else if (isOneOf(effect, {"43005_start", "43030_start"})) {
        // Cast without a picture of its own.
    } else if (isOneOf(effect, {"43113_start", "43108_start", "43201_bomb"})) {
        main = oneShot(effect, owner);
    } else if (isOneOf(effect,
                       {"43204_bomb", "43205_bomb", "43013_bomb", "wing07_02", "43208_bomb"})) {
        main = oneShot(effect, owner);
        skillEffectHooks().shadow(owner, 0.5, 0.5, std::nullopt);
    } else if (effect == "44149_start" || effect == "44148_start") {
        main = screenFlash(owner, effect == "44149_start");
    } else {
        // An ordinary directed effect has one animation per direction: direction 3 adds /A3 to the
        // name.
        main = oneShot(effect + "/A" + std::to_string(direction), owner);
    }
    // Null after the branches that make no animation and when one could not be loaded.
    if (main) {
        actorNode->addChild(main.get(), kSkillEffectOrder, kHitEffectTag);
        // With special effects off the node is still added, only hidden.
        main->setVisible(skillEffectHooks().specialEffects());
    }
    // Does not depend on main, so the blades flash even when the hit animation is missing. Below
    // level 100 the division in bladeFlashes would give a count of zero, hence the limit.
    if (Particle_GetLevel() == 2 && attacker && direction == -1) {
        const std::optional<int64_t> enchant = skillEffectHooks().enchantLevel(*attacker);
        if (enchant && *enchant >= 100) bladeFlashes(actorNode, *attacker, *enchant);
    }
}

void Skill_Eff_Add(engine::Node* actorNode, const std::string&) {
    if (!actorNode) return;
    // The flattening sits on the parent and the turning on the child, so the picture spins within
    // a flat ellipse, like a ring on the ground. Both on one node would turn the ellipse itself.
    engine::Ref<engine::Sprite> ring = imageSprite("res/img/ept.png");
    ring->setScaleY(0.5f);
    engine::Ref<engine::Sprite> image = additiveSprite("res/img/Ani/img_xz05.png");
    image->setPosition(0, -60);
    image->setOpacity(0);
    ring->addChild(image.get());
    actorNode->addChild(ring.get(), kTargetRingOrder);
    auto turn = std::make_shared<double>(0);
    auto phase = std::make_shared<double>(0);
    Timer_Create(
        [ring, image, turn, phase](double dt) {
            const double frames = dt / 0.016;
            *turn += 14 * frames;
            if (*turn > 360) *turn = 0;
            *phase += 0.06 * frames;
            // Half a sine wave drives opacity and size: up to full, back to nothing. At 0.06 a
            // frame it turns negative after about 53 frames, some 0.85 s, and that ends the ring.
            const double v = std::sin(*phase);
            if (v < 0) {
                ring->removeFromParent();
                return false;
            }
            image->setRotation(static_cast<float>(*turn));
            image->setOpacity(static_cast<int>(255 * v));
            image->setScale(static_cast<float>(0.75 * v));
            return true;
        },
        "目标选中圈");
}

// Calls oneShot directly, so the frame-rate, crowd and repeat checks of Skill_Play do not apply
// and nothing enters the play log.
void Skill_Play_Repeat(engine::Node* actorNode, const ActorKey& owner, const std::string& effect,
                       int direction, int times) {
    if (!actorNode || times <= 0) return;
    engine::Ref<engine::Node> target(actorNode);
    const std::string name = effect + "/A" + std::to_string(direction);
    Timer_Create(
        [target, owner, name] {
            if (!target->getParent()) return false;
            if (engine::Ref<engine::Node> play = oneShot(name, owner)) {
                // A small random shift sideways, so that the repeats do not all lie on the same
                // spot.
                play->setPositionX(static_cast<float>(roll(10) - 5));
                target->addChild(play.get(), kSkillEffectOrder);
            }
            return true;
        },
        0.2, static_cast<double>(times - 1), std::string("特效连播"));
}

engine::Ref<engine::Node> Skill_Eff_Circle(const std::string& image) {
    engine::Ref<engine::Node> ring = engine::Node::create();
    // Flattened on the parent for the same reason as in Skill_Eff_Add.
    ring->setScaleY(0.5f);
    engine::Ref<engine::Sprite> picture = imageSprite(image);
    picture->setPosition(0, -60);
    ring->addChild(picture.get());
    Timer_Create(
        [ring, picture] {
            // The caller has to attach the ring before the timer's first tick, or the turning ends
            // for good. Later, taking the ring off its parent is what stops the timer.
            if (!ring->getParent()) return false;
            picture->setRotation(picture->getRotation() + 3);
            return true;
        },
        "圈");
    return ring;
}

void Skill_Eff_Sub(const ActorKey&) {
    // Rings keep no timers of their own: each ends by itself.
}

SkillEffectHooks& skillEffectHooks() {
    static SkillEffectHooks hooks;
    return hooks;
}

// Returned by reference so that a counter can be assigned to it; until then the count is 0.
std::function<int()>& skillMonsterCount() {
    static std::function<int()> count = [] { return 0; };
    return count;
}

engine::Ref<engine::Node> get_spe_skill_eff(const std::string& folder, const std::string& name,
                                            const ActorKey& owner) {
    return loadAnimation_Plus(folder + name, 0.5, 0.5, -1, {}, owner, nullptr, {}, false,
                              false, false, std::nullopt, {}, {}, name != kOpaqueEffect);
}

engine::Ref<engine::Node> Skill_Duqiu(int count, double speed, double maxLength) {
    engine::Ref<engine::Node> root = engine::Node::create();
    root->setContentSize(engine::Size(1, 1));
    // Each ball keeps the sine and cosine of its angle, so a step needs no trigonometry, and its
    // own path length.
    struct Ball {
        engine::Ref<engine::Sprite> node;
        double sin = 0, cos = 0, travelled = 0;
    };
    auto balls = std::make_shared<std::vector<Ball>>();
    for (int i = 0; i < count; ++i) {
        // 0 up, 90 right.
        const double a = 45.0 * i / (static_cast<double>(count) / 8);
        engine::Ref<engine::Sprite> ball =
            imageSprite(std::string("res/NewEffect/") + kEffectFolder + "43118_fly/ALL.png");
        ball->setRotation(static_cast<float>(a - 90));
        root->addChild(ball.get());
        const double rad = a * M_PI / 180;
        balls->push_back({ball, std::sin(rad), std::cos(rad), 0});
    }
    Timer_Create(
        [root, balls, speed, maxLength](double dt) {
            // The root must be attached and running by the first tick, or the effect removes
            // itself. A count of 0 ends here as well, as there are no balls.
            if (!root->getParent() || !root->isRunning() || balls->empty()) {
                root->removeFromParent();
                return false;
            }
            // Time counts in whole hundredths of a second: 0.016 s is one step of speed, 0.033 s
            // three.
            const double step = std::floor(dt * 100) * speed;
            for (auto it = balls->begin(); it != balls->end();) {
                it->travelled += step;
                if (it->travelled >= maxLength) {
                    it->node->removeFromParent();
                    // erase returns the next ball, so the loop goes on without advancing the
                    // iterator.
                    it = balls->erase(it);
                    continue;
                }
                const engine::Vec2 p = it->node->getPosition();
                const engine::Vec2 q(p.x + static_cast<float>(step * it->sin),
                                     p.y + static_cast<float>(step * it->cos));
                it->node->setPosition(q);
                const double d = std::hypot(q.x, q.y);
                // Fades over the outer half of the way: with a maxLength of 400, a ball 300 from
                // the root has opacity 127.
                if (d > maxLength / 2) {
                    it->node->setOpacity(
                        static_cast<int>(255 - (d - maxLength / 2) / (maxLength / 2) * 255));
                }
                ++it;
            }
            // The last ball takes the root with it, so the caller need not remove it.
            if (!balls->empty()) return true;
            root->removeFromParent();
            return false;
        },
        "毒球技能");
    return root;
}

// A view of the live log: later plays add to it and a reset empties it.
const std::vector<SkillPlayRecord>& skillPlays() { return state().plays; }

// Drops both level indexes, the stage index, the log and the frame's keys, so row pointers from
// the level lookups must not be used afterwards. Installed hooks and the monster counter live
// elsewhere and stay.
void resetSkillTable() { state() = State(); }

}  // namespace client
