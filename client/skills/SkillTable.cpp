#include "client/skills/SkillTable.h"

#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "client/effects/Animation.h"
#include "client/frame/Timer.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"

namespace client {
namespace {

constexpr const char* kTag = "skills";
constexpr const char* kEffectFolder = "Skill_Action/";
// At this frame rate or below no effect plays.
constexpr int kLowestEffectFps = 20;
constexpr const char* kOpaqueEffect = "43005_start";

// An index of a table by (id field, level), rebuilt when the table loaded again.
struct LevelIndex {
    const DataTable* table = nullptr;
    size_t rows = 0;
    std::string file;
    std::unordered_map<int64_t, std::map<int64_t, int64_t>> keys;  // id -> level -> row key
};

struct State {
    LevelIndex skills;
    LevelIndex statuses;
    bool specialShown = false;
    std::vector<SkillPlayRecord> plays;
};

State& state() {
    static State s;
    return s;
}

const DataTable* indexed(LevelIndex& index, const char* table, const char* idField) {
    const DataTable* t = findDataTable(table);
    if (!t) return nullptr;
    if (index.table == t && index.rows == t->rows.size() && index.file == t->file) return t;
    index.table = t;
    index.rows = t->rows.size();
    index.file = t->file;
    index.keys.clear();
    for (const auto& [id, row] : t->rows) {
        // The first row of a level wins, as a scan in row order would find it.
        // Skill rows name their level "level"; older sample rows "nLevel" or "SkillLevel".
        const char* levelField = row.has("level")    ? "level"
                                 : row.has("nLevel") ? "nLevel"
                                                     : "SkillLevel";
        index.keys[row.integer(idField)].emplace(row.integer(levelField), id);
    }
    return t;
}

std::optional<int64_t> keyOf(LevelIndex& index, const char* table, const char* idField,
                             int64_t id, int64_t level) {
    if (!indexed(index, table, idField)) return std::nullopt;
    auto it = index.keys.find(id);
    if (it == index.keys.end()) return std::nullopt;
    auto lv = it->second.find(level);
    if (lv == it->second.end()) return std::nullopt;
    return lv->second;
}

const DataRow* rowOf(const char* table, int64_t key) {
    const DataTable* t = findDataTable(table);
    return t ? t->row(key) : nullptr;
}

}  // namespace

std::optional<int64_t> FindSkillIndexByIDandLevel(int64_t skillId, int64_t level) {
    return keyOf(state().skills, kSkillTable, "nSkillID", skillId, level);
}

const DataRow* FindSkillByIDandLevel(int64_t skillId, int64_t level) {
    const std::optional<int64_t> key = FindSkillIndexByIDandLevel(skillId, level);
    return key ? rowOf(kSkillTable, *key) : nullptr;
}

const DataRow* skillRowByKey(int64_t rowKey) { return rowOf(kSkillTable, rowKey); }

const DataRow* firstSkillRowOf(int64_t skillId) {
    LevelIndex& index = state().skills;
    if (!indexed(index, kSkillTable, "nSkillID")) return nullptr;
    auto it = index.keys.find(skillId);
    if (it == index.keys.end() || it->second.empty()) return nullptr;
    int64_t first = it->second.begin()->second;
    for (const auto& [level, key] : it->second) first = std::min(first, key);
    return rowOf(kSkillTable, first);
}

std::optional<int64_t> FindBuffIndexByIDandLevel(int64_t statusId, int64_t level) {
    return keyOf(state().statuses, kStatusTable, "nID", statusId, level);
}

const DataRow* FindBuffByIDandLevel(int64_t statusId, int64_t level) {
    const std::optional<int64_t> key = FindBuffIndexByIDandLevel(statusId, level);
    return key ? rowOf(kStatusTable, *key) : nullptr;
}

const DataRow* buffRowByKey(int64_t rowKey) { return rowOf(kStatusTable, rowKey); }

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

void Skill_Play(engine::Node* actorNode, const ActorKey& owner, const std::string& effect,
                int direction, std::optional<int64_t>, std::optional<ActorKey>) {
    if (!actorNode || effect.empty() || effect == "0") return;
    if (Get_Now_Fps() <= kLowestEffectFps) return;
    if (skillMonsterCount()() >= kCrowdedMonsters) return;
    state().plays.push_back({owner, effect, direction});
    engine::Ref<engine::Node> play = loadAnimation_Plus_s(std::string(kEffectFolder) + effect, 0.5,
                                                          0.5, 0, {}, owner);
    if (!play) return;
    if (direction == -1) {
        if (engine::Node* old = actorNode->getChildByTag(kHitEffectTag)) old->removeFromParent();
        actorNode->addChild(play.get(), kSkillEffectOrder, kHitEffectTag);
    } else {
        actorNode->addChild(play.get(), kSkillEffectOrder);
    }
}

std::function<int()>& skillMonsterCount() {
    static std::function<int()> count = [] { return 0; };
    return count;
}

engine::Ref<engine::Node> get_spe_skill_eff(const std::string& folder, const std::string& name,
                                            const ActorKey& owner) {
    return loadAnimation_Plus_s(folder + name, 0.5, 0.5, -1, {}, owner, nullptr, {}, false,
                                false, false, std::nullopt, {}, {}, name != kOpaqueEffect);
}

engine::Ref<engine::Node> Skill_Duqiu(int count, double speed, double maxLength) {
    engine::Ref<engine::Node> root = engine::Node::create();
    struct Ball {
        engine::Ref<engine::Node> node;
        double dx = 0, dy = 0;
    };
    auto balls = std::make_shared<std::vector<Ball>>();
    for (int i = 0; i < count; ++i) {
        const double a = 2 * M_PI * i / std::max(count, 1);
        engine::Ref<engine::Node> ball =
            loadAnimation_Plus_s(std::string(kEffectFolder) + "43118_ball", 0.5, 0.5, -1, {},
                                 ActorKey("Skill_Duqiu"));
        if (!ball) ball = engine::Node::create();
        root->addChild(ball.get());
        balls->push_back({ball, std::cos(a), std::sin(a)});
    }
    auto travelled = std::make_shared<double>(0);
    // The burst ends when its balls went the whole length, or when its caster's node let it go.
    Timer_Create(
        [root, balls, travelled, speed, maxLength] {
            if (!root->getParent()) return false;
            *travelled += speed;
            for (Ball& b : *balls) {
                b.node->setPosition(static_cast<float>(b.dx * *travelled),
                                    static_cast<float>(b.dy * *travelled));
            }
            if (*travelled < maxLength) return true;
            root->removeFromParent();
            return false;
        },
        "毒球");
    return root;
}

void ShowSpecalSkill() {
    state().specialShown = true;
    engine::logDebug(kTag, "special skill shown");
}

void HideSpecalSkill() { state().specialShown = false; }
bool specalSkillShown() { return state().specialShown; }

const std::vector<SkillPlayRecord>& skillPlays() { return state().plays; }

void resetSkillTable() { state() = State(); }

}  // namespace client
