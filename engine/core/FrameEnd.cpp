#include "engine/core/FrameEnd.h"

#include <utility>
#include <vector>

#include "engine/core/Error.h"

namespace engine {
namespace {

struct Listeners {
    // A removed listener is emptied in place while the pass runs and erased after it.
    std::vector<std::pair<int, std::function<void()>>> list;
    int next = 1;
    bool running = false;
};

Listeners& listeners() {
    static Listeners l;
    return l;
}

void eraseRemoved(Listeners& l) {
    std::erase_if(l.list, [](const auto& entry) { return !entry.second; });
}

}  // namespace

int addFrameEndListener(std::function<void()> listener) {
    Listeners& l = listeners();
    const int id = l.next++;
    l.list.emplace_back(id, std::move(listener));
    return id;
}

void removeFrameEndListener(int id) {
    Listeners& l = listeners();
    for (auto& [at, fn] : l.list) {
        if (at == id) fn = nullptr;
    }
    if (!l.running) eraseRemoved(l);
}

void runFrameEndListeners() {
    Listeners& l = listeners();
    l.running = true;
    const size_t count = l.list.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy: a listener that adds another may move the list.
        if (const std::function<void()> fn = l.list[i].second) guarded("frame end listener", fn);
    }
    l.running = false;
    eraseRemoved(l);
}

}  // namespace engine
