/*
 * Turns JSON texts of animation rows into two tables and prepares sprites that play them. A load
 * runs through readRows(), which tries a quick reader on the whole text and falls back to one that
 * reports bad rows, and then take(), which puts the rows into a table and drops converted frames
 * they make stale. For a play, resolveAnimation() picks the entry and drawing mode,
 * animationFrames() gives its timed sheet rectangles, and setUpAnimationSprite() builds the
 * sprite. All of them share one static Tables object. A resolved animation points into a table, so
 * use it before the tables are cleared.
 */
#include "client/effects/FrameTables.h"

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/effects/ResourceNames.h"
#include "client/frame/DebugLog.h"
#include "client/frame/FastJson.h"
#include "client/frame/ImageCache.h"
#include "client/frame/ReadOnce.h"
#include "client/frame/StringTools.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace client {
namespace {

using nlohmann::json;

constexpr const char* kTag = "effects";
constexpr const char* kFailure = "ERROR:严重的特效资源错误，资源名为";
constexpr float kEnlarged = 1.9f;
// The one enlarged effect with a shape of its own.
constexpr std::string_view kWideBomb = "Skill_Action/43003_bomb";
// These scales replace kEnlarged for kWideBomb. That name has to stay in kEnlargedEffects too,
// because setUpAnimationSprite() compares with it only after RetScaleResource() has said yes.
constexpr float kWideBombX = 1.2f, kWideBombY = 1.5f;

// The count is part of the type: with a name removed and 17 kept, the last entry would be an empty
// view, and among() would then match an empty name.
constexpr std::array<std::string_view, 17> kAlternativeSheets = {
    "Skill_Action/43001_start", "Skill_Action/43003_bomb",  "Skill_Action/43004_bomb",
    "Skill_Action/43004_start", "Skill_Action/43005_start", "Skill_Action/43006_start",
    "Skill_Action/43006_bomb",  "Skill_Action/43012_bomb",  "Skill_Action/43014_bomb",
    "Skill_Action/43101_bomb",  "Skill_Action/43116_bomb",  "Skill_Action/43201_bomb",
    "Skill_Action/43205_bomb",  "Skill_Action/43207_end",   "Skill_Action/43208_bomb",
    "Skill_Action/44148_start", "Skill_Action/44149_start"};

// Each of these is also in kAlternativeSheets, so a name that went through animationSheetName()
// carries "_2"; setUpAnimationSprite() cuts that off before it looks here.
constexpr std::array<std::string_view, 7> kEnlargedEffects = {
    "Skill_Action/43003_bomb", "Skill_Action/43005_start", "Skill_Action/43006_bomb",
    "Skill_Action/43201_bomb", "Skill_Action/43208_bomb",  "Skill_Action/44148_start",
    "Skill_Action/44149_start"};

// Each table may be shared with what read-once data keeps (a start after a reset takes a kept
// table whole); a change goes through own(), which first takes a copy of its own when it is.
struct Tables {
    // Neither table pointer may be null: the lookups dereference them unchecked, so clearing puts
    // in new empty tables.
    std::shared_ptr<EffectAniTable> first = std::make_shared<EffectAniTable>();
    std::shared_ptr<EffectAniTable> second = std::make_shared<EffectAniTable>();
    // Resolved name -> converted frames, shared by every play of the name.
    std::unordered_map<std::string, AnimationFrames> converted;
};

Tables& tables() {
    // Built at the first call, so a load from another static's initialiser finds it ready.
    static Tables t;
    return t;
}

std::shared_ptr<EffectAniTable>& slot(FrameTable which) {
    return which == FrameTable::First ? tables().first : tables().second;
}

// Change rows through the reference this returns, not through one taken earlier, since the slot
// may hold a fresh copy afterwards.
EffectAniTable& own(FrameTable which) { return readonce::own(slot(which)); }

template <size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::string_view n : names) {
        if (n == name) return true;
    }
    return false;
}

bool readNumber(const json& obj, const char* field, double& out) {
    auto it = obj.find(field);
    if (it == obj.end() || !it->is_number()) return false;
    // out is written before the range check, so it counts only when the result is true. 1e39 is
    // refused: finite as a double, but above the float maximum of about 3.4e38.
    out = it->get<double>();
    // Every number of a row is kept as a float.
    return std::isfinite(out) && std::fabs(out) <= std::numeric_limits<float>::max();
}

// One row; false with the first field that does not read.
bool readRow(const json& row, Effect_Ani_Data& out, std::string& bad) {
    // The comma expression names the bad field and gives false in one statement; the same form is
    // used for each field below.
    if (!row.is_object()) return bad = "the row", false;
    double mw, mh, mwc, mhc = 1;
    if (!readNumber(row, "mw", mw) || mw <= 0) return bad = "mw", false;
    if (!readNumber(row, "mh", mh) || mh <= 0) return bad = "mh", false;
    // convert() divides by mwc and takes remainders, so it must be a whole number of at least 1;
    // 4.5 is refused. The upper limit keeps the cast to int in range.
    if (!readNumber(row, "mwc", mwc) || mwc < 1 || mwc != std::floor(mwc) || mwc > 1e6) {
        return bad = "mwc", false;
    }
    // A missing mhc counts as 1, while one that is present must read. A fraction passes and is cut
    // by the cast below, 2.5 to 2.
    if (row.contains("mhc") && (!readNumber(row, "mhc", mhc) || mhc < 1 || mhc > 1e6)) {
        return bad = "mhc", false;
    }
    auto group = row.find("group");
    // An empty group is refused, so every entry taken from a text has a first frame.
    if (group == row.end() || !group->is_array() || group->empty()) return bad = "group", false;
    // This also empties out.group, whose size is from here on the index of the frame being read.
    // The error text relies on it: a bad third frame is named group[2].
    out = Effect_Ani_Data{static_cast<float>(mw),
                          static_cast<float>(mh),
                          static_cast<int>(mwc),
                          static_cast<int>(mhc),
                          {}};
    for (const json& f : *group) {
        double t, x, y, w, h;
        if (!f.is_object() || !readNumber(f, "t", t) || t < 0 || !readNumber(f, "x", x) ||
            !readNumber(f, "y", y) || !readNumber(f, "w", w) || w < 0 || !readNumber(f, "h", h) ||
            h < 0) {
            return bad = "group[" + std::to_string(out.group.size()) + "]", false;
        }
        out.group.push_back({t, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                             static_cast<float>(h)});
    }
    return true;
}

// ---- the quick road (FastJson.h): a text whose every row reads ----

using fastjson::GiveUp;
using Element = simdjson::dom::element;

// readNumber() of a simdjson value; GiveUp where it gives false.
double quickNumber(std::optional<Element> v) {
    // A missing field arrives as an empty optional and ends in the same GiveUp as a value that is
    // not a number.
    const std::optional<double> d = v ? fastjson::number(*v) : std::nullopt;
    if (!d || !std::isfinite(*d) || std::fabs(*d) > std::numeric_limits<float>::max()) {
        throw GiveUp{};
    }
    return *d;
}

// readRow() of a simdjson row; GiveUp where it gives false, or where a field is given twice.
Effect_Ani_Data quickRow(Element v) {
    // One GiveUp abandons the quick road for the whole text, not just for this row; the other
    // reader then starts over and says which rows are bad.
    const simdjson::dom::object row = fastjson::object(v);
    const double mw = quickNumber(fastjson::field(row, "mw"));
    const double mh = quickNumber(fastjson::field(row, "mh"));
    const double mwc = quickNumber(fastjson::field(row, "mwc"));
    // Tested for presence first, because a missing mhc is allowed but one of the wrong type is
    // not.
    const std::optional<Element> hasMhc = fastjson::field(row, "mhc");
    const double mhc = hasMhc ? quickNumber(hasMhc) : 1;
    // Keep these limits equal to those in readRow(); otherwise what a text loads to would depend
    // on which reader took it.
    if (mw <= 0 || mh <= 0 || mwc < 1 || mwc != std::floor(mwc) || mwc > 1e6 || mhc < 1 ||
        mhc > 1e6) {
        throw GiveUp{};
    }
    const std::optional<Element> group = fastjson::field(row, "group");
    simdjson::dom::array frames;
    // get() returns an error code, which is nonzero, and so true, when the value is not an array.
    if (!group || group->get_array().get(frames) || frames.size() == 0) throw GiveUp{};
    Effect_Ani_Data out{static_cast<float>(mw), static_cast<float>(mh), static_cast<int>(mwc),
                        static_cast<int>(mhc), {}};
    out.group.reserve(frames.size());
    for (Element f : frames) {
        const simdjson::dom::object frame = fastjson::object(f);
        const double t = quickNumber(fastjson::field(frame, "t"));
        const double x = quickNumber(fastjson::field(frame, "x"));
        const double y = quickNumber(fastjson::field(frame, "y"));
        const double w = quickNumber(fastjson::field(frame, "w"));
        const double h = quickNumber(fastjson::field(frame, "h"));
        if (t < 0 || w < 0 || h < 0) throw GiveUp{};
        out.group.push_back({t, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                             static_cast<float>(h)});
    }
    return out;
}

AnimationFrames convert(const Effect_Ani_Data& data) {
    AnimationFrames frames;
    frames.reserve(data.group.size());
    const auto columns = static_cast<size_t>(data.mwc);
    for (size_t i = 0; i < data.group.size(); ++i) {
        const Effect_Ani_Frame& f = data.group[i];
        const float left = static_cast<float>(i % columns) * data.mw;
        const float top = static_cast<float>(i / columns) * data.mh;
        // The rectangle has the frame's own w and h, not the cell's, so a frame smaller than its
        // cell shows the cell's top-left part.
        frames.push_back({f.t * kAnimationTimeUnit, f.x, f.y, f.w, f.h, {left, top, f.w, f.h}});
    }
    return frames;
}

}  // namespace

// Don't keep the reference across a load or a clear: either may put another table in the slot.
const EffectAniTable& Effect_LL_Ani() { return *tables().first; }
const EffectAniTable& Effect_LL_Ani2() { return *tables().second; }

namespace {

using QuickRows = std::vector<std::pair<std::string, Effect_Ani_Data>>;

// What a text of rows reads to: the rows taken as a table (the quick reader's, or the other's,
// which logs each row it leaves out), and how many; -1 when it is not an object of rows.
struct ReadRows {
    // Stays -1 until the text proves to be an object, so 0 means an object from which no row was
    // taken.
    int taken = -1;
    std::shared_ptr<EffectAniTable> rows;
};

// The texts read before, while read-once data is kept.
constexpr readonce::Kind kKeptTexts{"effect animation texts", 16};

std::shared_ptr<const ReadRows> readRows(const std::string& text, const std::string& file) {
    auto out = std::make_shared<ReadRows>();
    out->rows = std::make_shared<EffectAniTable>();
    EffectAniTable& into = *out->rows;
    if (std::optional<QuickRows> rows = fastjson::namedEntries(text, quickRow)) {
        for (auto& [name, data] : *rows) into[name] = std::move(data);
        out->taken = static_cast<int>(rows->size());
        return out;
    }
    // With exceptions off, a malformed text gives a discarded value. That is not an object either,
    // so it takes the same branch as, say, a JSON array.
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::logError(kTag, file, ": not a JSON object of animations");
        return out;
    }
    out->taken = 0;
    for (const auto& [name, row] : doc.items()) {
        Effect_Ani_Data data;
        std::string bad;
        // A bad row costs only itself: it is logged and the loop goes on with the next.
        if (!readRow(row, data, bad)) {
            engine::logError(kTag, file, ": animation \"", name, "\": ", bad, " does not read");
            continue;
        }
        into[name] = std::move(data);
        ++out->taken;
    }
    return out;
}

// The rows into a table: shared whole by an empty one (a start after a reset), else each row
// over what it holds. A replaced row is converted afresh at its next play.
int take(const ReadRows& read, FrameTable into) {
    // A failed read leaves the table and the converted frames as they were.
    if (read.taken < 0) return -1;
    auto& converted = tables().converted;
    if (!converted.empty()) {
        // The cache is keyed by name alone, whichever table the row came from, so a loaded name is
        // dropped from it for either table.
        for (const auto& row : *read.rows) converted.erase(row.first);
    }
    std::shared_ptr<EffectAniTable>& target = slot(into);
    if (target->empty()) {
        // No rows are copied here, and the table now belongs to the kept read as well. Later
        // changes must go through own(), or they would alter what the next load of this text gets.
        target = read.rows;
    } else {
        EffectAniTable& table = own(into);
        for (const auto& [name, data] : *read.rows) table[name] = data;
    }
    return read.taken;
}

}  // namespace

int loadEffectAniText(const std::string& text, const std::string& file, FrameTable into) {
    // The log lines come from inside the lambda, so a text answered from kept data does not log
    // its bad rows again.
    return take(*readonce::once<ReadRows>(kKeptTexts, readonce::Inputs(file).text(text),
                                          [&] { return readRows(text, file); }),
                into);
}

bool loadEffectAniTable(const std::string& path, FrameTable into) {
    const std::string full = engine::files().fullPath(path);
    if (full.empty()) {
        engine::logError(kTag, path, ": missing or unreadable");
        return false;
    }
    std::shared_ptr<const ReadRows> read = readonce::once<ReadRows>(
        kKeptTexts, readonce::Inputs(path).file(full),
        [&](const readonce::FileBytes& bytes) -> std::shared_ptr<const ReadRows> {
            // A null result means the bytes could not be read, and it gets the same log line as a
            // missing path. A text that reads badly gives a ReadRows with taken at -1 instead.
            if (!bytes[0]) return nullptr;
            return readRows(*bytes[0], path);
        });
    if (!read) {
        engine::logError(kTag, path, ": missing or unreadable");
        return false;
    }
    // True says the file held an object, even if each of its rows was left out.
    return take(*read, into) >= 0;
}

void clearEffectAniTable() {
    // New tables rather than clear() on the old ones, which may be shared with kept read-once data
    // and would be emptied there too.
    tables().first = std::make_shared<EffectAniTable>();
    tables().second = std::make_shared<EffectAniTable>();
    tables().converted.clear();
}

const Effect_Ani_Data* findAnimation(std::string_view name) {
    // The map has no lookup by string_view, so the name is copied into a string for the search.
    const std::string key(name);
    const EffectAniTable& first = *tables().first;
    const EffectAniTable& second = *tables().second;
    if (auto it = first.find(key); it != first.end()) return &it->second;
    if (auto it = second.find(key); it != second.end()) return &it->second;
    return nullptr;
}

bool RetChangeResourse(std::string_view name) { return among(kAlternativeSheets, name); }

bool RetScaleResource(std::string_view name) { return among(kEnlargedEffects, name); }

std::span<const std::string_view> alternativeSheetEffects() { return kAlternativeSheets; }

std::string animationSheetName(const std::string& name) {
    // Applying this twice does no harm: a name that already ends in "_2" matches none of the exact
    // names.
    return RetChangeResourse(name) ? name + "_2" : name;
}

std::optional<ResolvedAnimation> resolveAnimation(const std::string& name, bool allowPointing) {
    if (const Effect_Ani_Data* data = findAnimation(name)) {
        return ResolvedAnimation{name, data, AnimationMode::Direct, 0};
    }
    const size_t n = name.size();
    // The length test comes first because n - 3 would wrap round for a shorter name. Exactly one
    // character may follow "/A", so "x/A12" counts as undirected.
    if (n < 3 || name.compare(n - 3, 2, "/A") != 0) {
        cclog(kFailure + name + "的普通特效不存在");
        return std::nullopt;
    }
    const char d = name[n - 1];
    if (d == '5' || d == '6' || d == '7') {
        std::string mirrored = name;
        // For "x/A6" this gives '8' - '6' + '0' = '2', so "x/A2" is looked up. Mirroring is tried
        // before pointing, even where pointing is allowed.
        mirrored[n - 1] = static_cast<char>('8' - d + '0');  // 5, 6, 7 -> 3, 2, 1
        if (const Effect_Ani_Data* data = findAnimation(mirrored)) {
            return ResolvedAnimation{mirrored, data, AnimationMode::Mirrored, d - '0'};
        }
    }
    if (!allowPointing) {
        cclog(kFailure + name + "的特效不存在,试着启动AutoPoint?");
        return std::nullopt;
    }
    // Only a direction digit can be turned toward.
    const std::string undirected = name.substr(0, n - 3);
    // The digit test also keeps the direction returned below within 0 to 9.
    const Effect_Ani_Data* data = d >= '0' && d <= '9' ? findAnimation(undirected) : nullptr;
    if (!data) {
        cclog(kFailure + name + "的特效不存在,已启动AutoPoint搜索");
        return std::nullopt;
    }
    return ResolvedAnimation{undirected, data, AnimationMode::Pointed, d - '0'};
}

AnimationFrames animationFrames(const ResolvedAnimation& animation) {
    auto& cache = tables().converted;
    auto it = cache.find(animation.name);
    // data is read only on the first call for a name, so the cache stays right only because take()
    // and clearEffectAniTable() drop what they replace.
    if (it == cache.end()) it = cache.emplace(animation.name, convert(*animation.data)).first;
    return it->second;
}

size_t animationFrameCacheSize() { return tables().converted.size(); }

void showAnimationFrame(engine::Sprite& sprite, const AnimationFrame& frame, engine::Vec2 offset) {
    sprite.setTextureRect(frame.rect);
    // The sprite is anchored at its middle, so half the frame's size is added to its lower-left
    // corner: x 232 with w 48 gives 256, the middle of the 512 box.
    sprite.setPosition(frame.x + frame.w / 2 + offset.x, frame.y + frame.h / 2 + offset.y);
}

engine::Ref<engine::Sprite> setUpAnimationSprite(engine::Node& root,
                                                 const ResolvedAnimation& animation,
                                                 const AnimationFrame& first, engine::Vec2 offset,
                                                 bool additive, bool urgent) {
    engine::Ref<engine::Sprite> sprite =
        resourceSprite(kAnimationPlaceholder, "animation placeholder");
    // A bare sprite stands in when the placeholder cannot be had, so the code below and the caller
    // get a sprite in any case.
    if (!sprite) sprite = engine::Sprite::create();
    const Effect_Ani_Data& data = *animation.data;
    // A name that fails this check loads no sheet, but the sprite is still set up and returned.
    if (safeResourceName(animation.name, "animation")) {
        Load_Img(sprite.get(), "res/NewEffect/" + animation.name + "/ALL.png",
                 engine::Rect{0, 0, data.mw, data.mh}, additive, urgent);
    }
    sprite->setAnchorPoint({0.5f, 0.5f});
    root.addChild(sprite.get(), 0, kAnimationSpriteTag);
    // Load_Img() was given a whole cell at the sheet's corner; this sets the first frame's own
    // rectangle and place.
    showAnimationFrame(*sprite, first, offset);
    if (additive) sprite->setBlendFunc(engine::BlendFunc::additive());
    if (animation.mode == AnimationMode::Pointed) {
        // Direction 2 needs no turn: 2 * 45 - 90 = 0. Direction 0 gives -90 and 5 gives 135.
        sprite->setRotation(static_cast<float>(animation.direction * 45 - 90));
    }
    if (animation.mode == AnimationMode::Mirrored) root.setRotationSkewY(180);
    // The list of enlarged effects holds plain names, so "Skill_Action/43201_bomb_2" is cut to
    // "Skill_Action/43201_bomb". Without "_2", find() gives npos and substr() keeps the whole
    // name.
    const std::string base = animation.name.substr(0, animation.name.find("_2"));
    if (RetScaleResource(base)) {
        if (base == kWideBomb) {
            root.setScale(kWideBombX, kWideBombY);
        } else {
            root.setScale(kEnlarged);
        }
    }
    return sprite;
}

}  // namespace client
