#include "client/effects/Animation.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "client/frame/DebugLog.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Files.h"

namespace client {
namespace {

using nlohmann::json;

constexpr const char* kTag = "effects";
// Loops at or above this count play without end in practice.
constexpr int kEndlessLoops = 9999999;

EffectAniTable& table() {
    static EffectAniTable t;
    return t;
}

bool readNumber(const json& obj, const char* field, double& out) {
    auto it = obj.find(field);
    if (it == obj.end() || !it->is_number()) return false;
    out = it->get<double>();
    // Every number of a row is kept as a float.
    return std::isfinite(out) && std::fabs(out) <= std::numeric_limits<float>::max();
}

// One row; false with the first field that does not read.
bool readRow(const json& row, Effect_Ani_Data& out, std::string& bad) {
    if (!row.is_object()) return bad = "the row", false;
    double mw, mh, mwc, mhc = 1;
    if (!readNumber(row, "mw", mw) || mw <= 0) return bad = "mw", false;
    if (!readNumber(row, "mh", mh) || mh <= 0) return bad = "mh", false;
    if (!readNumber(row, "mwc", mwc) || mwc < 1 || mwc != std::floor(mwc) || mwc > 1e6) {
        return bad = "mwc", false;
    }
    if (row.contains("mhc") && (!readNumber(row, "mhc", mhc) || mhc < 1 || mhc > 1e6)) {
        return bad = "mhc", false;
    }
    auto group = row.find("group");
    if (group == row.end() || !group->is_array() || group->empty()) return bad = "group", false;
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

// The frame's texture rectangle in the sheet: cells of mw x mh, mwc to a row, from the top-left.
engine::Rect frameRect(const Effect_Ani_Data& data, size_t index) {
    const size_t column = index % static_cast<size_t>(data.mwc);
    const size_t row = index / static_cast<size_t>(data.mwc);
    const Effect_Ani_Frame& f = data.group[index];
    return {static_cast<float>(column) * data.mw, static_cast<float>(row) * data.mh, f.w, f.h};
}

void showFrame(engine::Sprite& sprite, const Effect_Ani_Data& data, size_t index) {
    const Effect_Ani_Frame& f = data.group[index];
    sprite.setTextureRect(frameRect(data, index));
    sprite.setPosition(f.x + f.w / 2, f.y + f.h / 2);
}

}  // namespace

const EffectAniTable& Effect_LL_Ani() { return table(); }

int loadEffectAniText(const std::string& text, const std::string& file) {
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::logError(kTag, file, ": not a JSON object of animations");
        return -1;
    }
    int taken = 0;
    for (const auto& [name, row] : doc.items()) {
        Effect_Ani_Data data;
        std::string bad;
        if (!readRow(row, data, bad)) {
            engine::logError(kTag, file, ": animation \"", name, "\": ", bad, " does not read");
            continue;
        }
        table()[name] = std::move(data);
        ++taken;
    }
    return taken;
}

bool loadEffectAniTable(const std::string& path) {
    std::string text;
    if (!engine::files().readFile(path, text)) {
        engine::logError(kTag, path, ": missing or unreadable");
        return false;
    }
    return loadEffectAniText(text, path) >= 0;
}

void clearEffectAniTable() { table().clear(); }

engine::Ref<engine::Layout> loadAnimation_Plus(const std::string& name, float ax, float ay,
                                               int loops, bool holdLast, int ownerTag) {
    auto it = table().find(name);
    if (it == table().end()) {
        cclog("ERROR:严重的特效资源错误，资源名为" + name + "的普通特效不存在");
        return nullptr;
    }
    const Effect_Ani_Data& data = it->second;
    if (loops < 0) loops = kEndlessLoops;

    auto root = engine::Layout::create({kAnimationBox, kAnimationBox});
    root->setTouchEnabled(false);
    root->setAnchorPoint({ax, ay});

    const std::string sheet = "res/NewEffect/" + name + "/ALL.png";
    auto sprite = getSprite(sheet);
    if (!sprite) sprite = engine::Sprite::create();
    sprite->setAnchorPoint({0.5f, 0.5f});
    showFrame(*sprite, data, 0);
    root->addChild(sprite, 0, kAnimationSpriteTag);

    // The play holds its box until it ends; it ends when the box has left its parent.
    struct Play {
        engine::Ref<engine::Layout> root;
        engine::Ref<engine::Sprite> sprite;
        Effect_Ani_Data data;
        size_t index = 0;
        double clock = 0;
        int loopsLeft;
        bool holdLast;
        bool holding = false;
    };
    auto play = std::make_shared<Play>(Play{root, sprite, data, 0, 0, loops, holdLast});
    Timer_Create(
        [play](double dt) -> bool {
            if (!play->root->getParent()) {
                play->root.reset();
                return false;
            }
            if (play->holding) return true;
            play->clock += dt;
            const double shown = play->data.group[play->index].t * kAnimationTimeUnit;
            if (play->clock < shown) return true;
            play->clock = 0;
            if (play->index + 1 < play->data.group.size()) {
                ++play->index;
            } else if (play->loopsLeft > 0) {
                --play->loopsLeft;
                play->index = 0;
            } else if (play->holdLast) {
                play->holding = true;
                return true;
            } else {
                play->root->removeFromParent();
                play->root.reset();
                return false;
            }
            showFrame(*play->sprite, play->data, play->index);
            return true;
        },
        std::nullopt, std::nullopt, "动画系统", 0);
    return root;
}

}  // namespace client
