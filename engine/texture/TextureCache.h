// The texture cache. Textures are keyed by the resolved file path; a lookup accepts that key
// or any path that resolves to it. Images load on demand (addImage) or on a worker thread
// (addImageAsync), whose completion runs on the main thread through the main queue. Every
// method but waitIdle is for the main thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/texture/ImageInfo.h"
#include "engine/texture/Texture.h"

namespace engine {

class TextureCache {
public:
    using Callback = std::function<void(TexturePtr)>;

    TextureCache();
    // Loads still waiting complete with null.
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The cached texture, or the image loaded now. Null when the file is missing or is not a
    // readable image: the path is logged once per process, at debug level, and counted for the
    // next summary (logMissingSummary).
    TexturePtr addImage(const std::string& path);
    // done runs on the main thread with the texture, or with null when the load failed. It
    // always runs, even for a cached texture (then at the next drain). Requests for a path
    // already loading share that load.
    void addImageAsync(const std::string& path, Callback done);

    TexturePtr find(const std::string& path) const;
    // Drops the cache's reference; holders keep their texture.
    void removeByKey(const std::string& path);
    void removeIf(const std::function<bool(const std::string& key)>& predicate);
    // Drops every texture that nobody but the cache holds. Returns how many went.
    size_t purgeUnused();
    void removeAll();

    // In order.
    std::vector<std::string> keys() const;
    size_t count() const { return textures_.size(); }
    size_t bytesHeld() const;
    // "count,kilobytes held".
    std::string summary() const;

    // Images that could not be loaded since the last summary, each path counted once.
    size_t missingSinceSummary() const { return unsummarised_; }
    // One warning with that count, which starts again at zero; nothing when it is zero. A game
    // that does not ship every image would otherwise warn once for each of them.
    void logMissingSummary();
    // Forgets which paths were reported and the count, as at the start of a process (tests).
    void resetReports();

    // Blocks until the worker has no load left and has posted every completion. For tests:
    // waitIdle() then drain the main queue.
    void waitIdle();

private:
    std::string keyFor(const std::string& path) const;
    TexturePtr insert(std::string key, int width, int height);
    void reportFailure(const std::string& path);
    void complete(const std::string& key, std::optional<ImageSize> size);
    void work();

    struct Load {
        std::string requested;  // the path of the first request, for the log
        std::vector<Callback> waiting;
    };

    // The storage of the entries below, used again as textures come and go: the cache is
    // emptied and filled with the same images again and again (purges, starts again).
    std::pmr::unsynchronized_pool_resource entryPool_;
    // Hashed: every widget built looks its images up here. Keyed by a view of the key the
    // texture holds, which lives as long as the entry holds the texture.
    std::pmr::unordered_map<std::string_view, TexturePtr> textures_{&entryPool_};
    // Names as asked for and the keys they resolved to, within one generation of the file
    // lookup (Files::generation), whether or not the key's texture is still cached.
    mutable std::unordered_map<std::string, std::string> aliases_;
    mutable uint64_t aliasGeneration_ = 0;
    // Loads in flight, by key.
    std::map<std::string, Load> loading_;
    std::set<std::string> reported_;
    size_t unsummarised_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::string> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

// The process-wide cache.
TextureCache& textureCache();

}  // namespace engine
