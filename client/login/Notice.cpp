#include "client/login/Notice.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "client/frame/ScreenBuilder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace client {
namespace {

constexpr const char* kTag = "login";

// Never destroyed: the screen's root may outlive the program's statics at exit.
engine::Ref<engine::Node>& root() {
    static auto* r = new engine::Ref<engine::Node>;
    return *r;
}

// Today's local date as the notice stores it: four, two and two digits joined by "_".
std::string today() {
    const std::time_t now = static_cast<std::time_t>(engine::clock().epochSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d_%02d_%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return buf;
}

bool silencedToday() {
    auto& store = engine::keyValueStore();
    return store.getString("ShowDate") == today() && store.getString("isNotShowToday") == "true";
}

}  // namespace

engine::Node* UI_ShowNotice(bool force) {
    if (!force && silencedToday()) return nullptr;
    if (root()) return nullptr;
    engine::Ref<engine::Layout> built = LoadUI(kNoticeLayout);
    if (!built) {
        engine::logError(kTag, "layout \"", kNoticeLayout, "\" is missing; no notice");
        return nullptr;
    }
    root() = built;
    return built.get();
}

void CloseUI_ShowNotice() {
    engine::Ref<engine::Node> r = std::move(root());
    if (r) r->removeFromParent();
}

engine::Node* noticeRoot() { return root().get(); }

}  // namespace client
