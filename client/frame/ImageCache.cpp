#include "client/frame/ImageCache.h"

#include <deque>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/frame/BuildConfig.h"
#include "client/frame/FrameServices.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/Timer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/texture/TextureCache.h"

namespace client {
namespace {

constexpr const char* kTag = "image cache";
const engine::Vec2 kFlightGoalOffset{35, 10};

struct Request {
    engine::Ref<engine::Sprite> wid;
    std::string path;
    std::optional<engine::Rect> Rect;
    bool GL_Add = false;
};

struct Cache {
    SavedImages loaded;
    // The loader serves the last entry; normal requests enter at the front, urgent ones at the
    // back.
    std::deque<Request> queue;
    // Where each waiting sprite's frontmost request stands, as a place number: the queue's
    // first entry has number `front` and the numbers count up towards the back, so entries
    // added at either end leave the numbers of the others as they are.
    std::unordered_map<const engine::Sprite*, int64_t> frontmost;
    int64_t front = 0;
    int loaderTimer = 0;
    bool loading = false;
    bool probeUsable = true;
    std::set<std::string> failures;
    // Completions of loads started before a reset find another generation and do nothing.
    uint64_t generation = 0;
};

Cache& cache() {
    static Cache c;
    return c;
}

void applyLook(engine::Sprite& sprite, const std::optional<engine::Rect>& rect, bool additive) {
    if (rect) sprite.setTextureRect(*rect);
    if (additive) sprite.setBlendFunc(engine::BlendFunc::additive());
}

void ensureLoaderTimer(Cache& c) {
    if (c.loaderTimer != 0 && Timer_GetAllInfo().count(c.loaderTimer)) return;
    c.loaderTimer = Timer_Create([] { Loading_IMG_Thread(); }, "多线程加载动画");
}

// Numbers the queue from 0 again and finds each sprite's frontmost request.
void renumber(Cache& c) {
    c.front = 0;
    c.frontmost.clear();
    for (size_t i = c.queue.size(); i-- > 0;) {
        c.frontmost[c.queue[i].wid.get()] = static_cast<int64_t>(i);
    }
}

void onSheetLoaded(uint64_t generation, const std::string& path,
                   const engine::TexturePtr& texture) {
    Cache& c = cache();
    if (generation != c.generation) return;
    int served = 0;
    int released = 0;
    // Visited from the last entry forward, as the loader serves them; the requests that end
    // here are let go once the queue is whole again.
    std::deque<Request> kept;
    std::vector<Request> done;
    for (size_t i = c.queue.size(); i-- > 0;) {
        Request& r = c.queue[i];
        if (!r.wid->getParent()) {
            done.push_back(std::move(r));
        } else if (r.path == path) {
            if (texture) {
                r.wid->setTexture(texture);
                applyLook(*r.wid, r.Rect, r.GL_Add);
                ++served;
            } else {
                ++released;
            }
            done.push_back(std::move(r));
        } else {
            kept.push_front(std::move(r));
        }
    }
    c.queue.swap(kept);
    renumber(c);
    c.loading = false;
    if (texture) {
        c.loaded[path] = served;
    } else if (c.failures.insert(path).second) {
        engine::logWarn(kTag, "the sheet \"", path, "\" did not load; ", released,
                        " waiting sprite(s) keep their images and a later request tries again");
    }
}

// Where the node's anchor point stands in world coordinates.
engine::Vec2 worldPosition(const engine::Node& node) {
    const engine::Node* parent = node.getParent();
    return parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

void setWorldPosition(engine::Node& node, engine::Vec2 world) {
    const engine::Node* parent = node.getParent();
    node.setPosition(parent ? parent->convertToNodeSpace(world) : world);
}

void iosLogout() {
    g_luaoc_instance().callStaticMethod("AppController", "lengJingLogout",
                                        {{}, [](const BridgeRecord&) {}});
}

}  // namespace

void Load_Img(engine::Sprite* sprite, const std::string& path, std::optional<engine::Rect> rect,
              bool additive, bool urgent) {
    if (!sprite) {
        engine::logError(kTag, "Load_Img without a sprite for \"", path, "\"");
        return;
    }
    Cache& c = cache();
    engine::Ref<engine::Sprite> hold(sprite);
    if (auto it = c.loaded.find(path); it != c.loaded.end()) {
        it->second += 1;
        sprite->setTexture(path);
        applyLook(*sprite, rect, additive);
        return;
    }
    if (!urgent) {
        if (c.probeUsable) {
            const int megabytes = Get_Video_Menmory();
            if (megabytes == -1) {
                c.probeUsable = false;
            } else if (megabytes >= kImagePurgeMegabytes) {
                engine::textureCache().purgeUnused();
            }
        } else if (c.loaded.size() > kImageMaxPathsWithoutProbe) {
            engine::logDebug(kTag, "refused \"", path, "\": ", c.loaded.size(),
                             " sheets loaded and no memory figure");
            return;
        }
    }
    // A sprite's frontmost request is updated in place unless it is the last entry (then it
    // is its only one).
    auto waiting = c.frontmost.find(sprite);
    if (waiting != c.frontmost.end()) {
        const auto at = static_cast<size_t>(waiting->second - c.front);
        if (at + 1 < c.queue.size()) {
            Request& r = c.queue[at];
            r.path = path;
            r.Rect = rect;
            r.GL_Add = additive;
            return;
        }
    }
    Request request{std::move(hold), path, rect, additive};
    if (urgent) {
        c.queue.push_back(std::move(request));
        if (waiting == c.frontmost.end()) {
            c.frontmost.emplace(sprite, c.front + static_cast<int64_t>(c.queue.size()) - 1);
        }
    } else {
        c.queue.push_front(std::move(request));
        c.frontmost[sprite] = --c.front;
    }
    ensureLoaderTimer(c);
}

void Loading_IMG_Thread() {
    Cache& c = cache();
    if (c.queue.empty() || c.loading) return;
    c.loading = true;
    std::string path = c.queue.back().path;
    engine::textureCache().addImageAsync(
        path, [generation = c.generation, path](engine::TexturePtr texture) {
            onSheetLoaded(generation, path, texture);
        });
}

const SavedImages& get_saved_img_data() { return cache().loaded; }

void Clean_UnUse_Texture() {
    cache().loaded.clear();
    engine::textureCache().purgeUnused();
}

void dropSheetsNaming(const std::vector<std::string>& ids) {
    if (ids.empty()) return;
    SavedImages& loaded = cache().loaded;
    std::vector<std::string> marked;
    for (const auto& [path, count] : loaded) {
        for (const std::string& id : ids) {
            if (path.find(id) != std::string::npos) {
                marked.push_back(path);
                break;
            }
        }
    }
    for (const std::string& path : marked) {
        engine::textureCache().removeByKey(path);
        loaded.erase(path);
    }
}

void WaitExitGame() {
    if (engine::isIOS()) {
        iosLogout();
        return;
    }
    engine::Director::instance().end();
}

void ExitGame() {
    if (engine::isIOS()) iosLogout();
    if (Game_SDK == "39") frameServices().channelExit();
    engine::Director::instance().end();
}

void Tools_MoveWidToWid_REV(engine::Node* widget, engine::Node* target,
                            std::function<void()> done) {
    if (!widget || !target) {
        engine::logError(kTag, "Tools_MoveWidToWid_REV needs a widget and a target");
        return;
    }
    const engine::Vec2 start = worldPosition(*widget);
    const engine::Vec2 goal = worldPosition(*target) + kFlightGoalOffset;
    const engine::Vec2 way = goal - start;
    const float length = way.length();
    if (length == 0) {
        if (done) done();
        return;
    }
    const engine::Vec2 step = way * (kFlightStep / length);
    // The flight also ends once it has covered the whole way: otherwise a goal below the start
    // and nearer than one step, or a goal so nearly level that the steps' rise is lost in
    // rounding, would be flown past for ever.
    Timer_Create(
        [held = engine::Ref<engine::Node>(widget), step, goal, length, travelled = 0.0f,
         done = std::move(done)]() mutable {
            const engine::Vec2 at = worldPosition(*held) + step;
            setWorldPosition(*held, at);
            travelled += kFlightStep;
            if (at.y < goal.y && travelled < length) return true;
            if (done) done();
            return false;
        },
        "显示新功能UI");
}

void resetImageCache() {
    Cache& c = cache();
    if (c.loaderTimer != 0) Timer_Delete(c.loaderTimer);
    const uint64_t next = c.generation + 1;
    c = Cache();
    c.generation = next;
}

}  // namespace client
