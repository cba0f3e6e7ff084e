/*
 * Keeps one texture for each resolved file and reads the image size for new ones, on the calling
 * thread or on a single worker. An asynchronous request is noted in loading_ and its key queued in
 * jobs_; the worker reads the header and posts complete to the main queue, where the texture is
 * inserted and the waiting callbacks are answered. The mutex guards jobs_, busy_ and stopping_,
 * while the maps and failure counts belong to the main thread. The worker therefore hands over a
 * key and a size, never a texture.
 */
#include "engine/texture/TextureCache.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr const char* kTag = "texture";

// Each callback gets the same texture, null after a failed load, in a guarded call of its own;
// empty callbacks are skipped.
void completeAll(std::vector<TextureCache::Callback>& waiting, const TexturePtr& texture) {
    for (auto& done : waiting) {
        if (done) guarded("texture load", [&] { done(texture); });
    }
}

}  // namespace

TextureCache::TextureCache() {
    // The queue must outlive the cache: the destructor still posts to it.
    mainQueue();
    // Started last, because work uses the mutex, the job queue and alive_ from its first moments.
    worker_ = std::thread([this] { work(); });
}

TextureCache::~TextureCache() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The join has to come before alive_ is reset, since the worker reads alive_ for each
    // completion it posts.
    worker_.join();
    // Completions already posted see the cache gone and do nothing; their callers, like
    // those still waiting, get null here.
    alive_.reset();
    for (auto& [key, load] : loading_) {
        // The callbacks are moved into the posted call, which uses nothing of the cache and so can
        // run after it is gone.
        mainQueue().post(
            [waiting = std::move(load.waiting)]() mutable { completeAll(waiting, nullptr); });
    }
}

std::string TextureCache::keyFor(const std::string& path) const {
    // A path that is itself a key needs no file lookup, whether its texture is cached or still
    // loading.
    if (textures_.count(path) || loading_.count(path)) return path;
    if (aliasGeneration_ == files().generation()) {
        auto alias = aliases_.find(path);
        if (alias != aliases_.end()) return alias->second;
    }
    return files().fullPath(path);
}

TexturePtr TextureCache::find(const std::string& path) const {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    // A name as the callers give it ("res/x.png") resolves to a key through the file lookup,
    // which asks the file system; what it resolved to is kept until the lookup may change.
    if (aliasGeneration_ != files().generation()) {
        aliases_.clear();
        aliasGeneration_ = files().generation();
    }
    auto alias = aliases_.find(path);
    if (alias == aliases_.end()) {
        std::string key = files().fullPath(path);
        // A path that resolves to nothing is not remembered, so the next find asks the lookup
        // again.
        if (key.empty()) return nullptr;
        alias = aliases_.emplace(path, std::move(key)).first;
    }
    it = textures_.find(alias->second);
    return it == textures_.end() ? nullptr : it->second;
}

TexturePtr TextureCache::insert(std::string key, int width, int height) {
    auto texture = std::make_shared<Texture>(std::move(key), width, height);
    // A texture already under that key goes first: the entry's key is a view of its key.
    textures_.erase(texture->key());
    // The view must come from the texture's own string, as the argument has been moved from.
    // emplace keeps an existing entry, so without the erase above the new texture would not be
    // cached.
    textures_.emplace(texture->key(), texture);
    return texture;
}

void TextureCache::reportFailure(const std::string& path) {
    // A path stays in the set until resetReports, so a repeated failure is not counted again even
    // after a summary has set the count to zero.
    if (!reported_.insert(path).second) return;
    ++unsummarised_;
    logDebug(kTag, "cannot load the image \"", path, "\"");
}

void TextureCache::logMissingSummary() {
    if (unsummarised_ == 0) return;
    logWarn(kTag, unsummarised_, unsummarised_ == 1 ? " image" : " images",
            " could not be loaded (--log-level debug names each)");
    unsummarised_ = 0;
}

void TextureCache::resetReports() {
    reported_.clear();
    unsummarised_ = 0;
}

TexturePtr TextureCache::addImage(const std::string& path) {
    if (TexturePtr cached = find(path)) return cached;
    // find has just brought aliases_ up to date, so keyFor can reuse the key it resolved.
    std::string key = keyFor(path);
    std::optional<ImageSize> size;
    if (!key.empty()) size = imageSizeFromFile(key);
    if (!size) {
        reportFailure(path);
        return nullptr;
    }
    return insert(std::move(key), size->width, size->height);
}

void TextureCache::addImageAsync(const std::string& path, Callback done) {
    if (TexturePtr cached = find(path)) {
        mainQueue().post([done = std::move(done), cached] {
            if (done) done(cached);
        });
        return;
    }
    std::string key = keyFor(path);
    if (key.empty()) {
        reportFailure(path);
        mainQueue().post([done = std::move(done)] {
            if (done) done(nullptr);
        });
        return;
    }
    Load& load = loading_[key];
    load.waiting.push_back(std::move(done));
    // The first request for a key queues the job, and later ones only add their callback: three
    // requests make one job and three answers. Empty callbacks are added too, so the size counts
    // requests.
    if (load.waiting.size() > 1) return;
    load.requested = path;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(key);
    }
    wake_.notify_one();
}

void TextureCache::complete(const std::string& key, std::optional<ImageSize> size) {
    auto it = loading_.find(key);
    if (it == loading_.end()) return;
    // The entry is taken out before the callbacks run, so one that asks for the same key after a
    // failure starts a new load instead of joining a list already being answered.
    Load load = std::move(it->second);
    loading_.erase(it);
    TexturePtr texture = find(key);  // a synchronous add may have come first
    if (!texture && size) texture = insert(key, size->width, size->height);
    if (!texture) reportFailure(load.requested);
    completeAll(load.waiting, texture);
}

void TextureCache::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Stopping wins over queued jobs: they are dropped unread, and the destructor answers
        // their callers.
        if (stopping_) return;
        std::string key = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // The file is read without the lock, so the main thread can queue more jobs meanwhile.
        lock.unlock();
        std::optional<ImageSize> size = imageSizeFromFile(key);
        // The cache may be gone when this call runs; the weak pointer detects that without keeping
        // alive_ in existence.
        mainQueue().post([this, alive = std::weak_ptr<bool>(alive_), key, size] {
            if (alive.lock()) complete(key, size);
        });
        lock.lock();
        // Cleared only after the post, or waitIdle could return before the completion is in the
        // queue.
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

void TextureCache::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return (jobs_.empty() && !busy_) || stopping_; });
}

void TextureCache::removeByKey(const std::string& path) {
    if (textures_.erase(path) == 0) textures_.erase(files().fullPath(path));
}

void TextureCache::removeIf(const std::function<bool(const std::string& key)>& predicate) {
    std::erase_if(textures_, [&](const auto& entry) { return predicate(entry.second->key()); });
}

size_t TextureCache::purgeUnused() {
    return std::erase_if(textures_,
                         [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::removeAll() { textures_.clear(); }

std::vector<std::string> TextureCache::keys() const {
    std::vector<std::string> out;
    out.reserve(textures_.size());
    for (const auto& [key, texture] : textures_) out.emplace_back(key);
    // The map is hashed, so its own order cannot be relied on.
    std::sort(out.begin(), out.end());
    return out;
}

size_t TextureCache::bytesHeld() const {
    size_t bytes = 0;
    for (const auto& [key, texture] : textures_) bytes += texture->byteSize();
    return bytes;
}

// Kilobytes are rounded down: a single 100 x 100 texture takes 40000 bytes and gives "1,39".
std::string TextureCache::summary() const { return concat(count(), ",", bytesHeld() / 1024); }

TextureCache& textureCache() {
    static TextureCache instance;
    return instance;
}

}  // namespace engine
