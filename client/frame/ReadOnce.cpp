#include "client/frame/ReadOnce.h"

#include <atomic>
#include <utility>
#include <vector>

#include "engine/platform/Files.h"

namespace client {
namespace {

std::atomic<bool> kept{false};
std::atomic<size_t> takenCount{0}, keptCount{0};

std::vector<std::function<void()>>& forgetters() {
    static std::vector<std::function<void()>> f;
    return f;
}

}  // namespace

void keepReadOnceData(bool keep) {
    kept = keep;
    engine::files().keepLookups(keep);
    takenCount = 0;
    keptCount = 0;
    if (!keep) {
        for (const auto& fn : forgetters()) fn();
    }
}

bool readOnceDataKept() { return kept; }

ReadOnceCounts readOnceCounts() { return {takenCount, keptCount}; }

namespace readonce {

void countTaken() { ++takenCount; }
void countKept() { ++keptCount; }
void onForget(std::function<void()> fn) { forgetters().push_back(std::move(fn)); }

}  // namespace readonce
}  // namespace client
