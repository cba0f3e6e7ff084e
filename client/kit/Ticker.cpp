/*
 * Keeps one MsgTipsManager, made on first request, which records a screen position per tip kind;
 * the push functions have empty bodies.
 */
#include "client/kit/Ticker.h"

#include <memory>

namespace client {
namespace {

std::unique_ptr<MsgTipsManager>& tipsInstance() {
    static std::unique_ptr<MsgTipsManager> instance;
    return instance;
}

}  // namespace

void g_push_msg(int /*type*/, const std::string& /*content*/) {}

MsgTipsManager& MsgTipsManager::get_instance() {
    auto& instance = tipsInstance();
    if (!instance) instance = std::make_unique<MsgTipsManager>();
    return *instance;
}

void MsgTipsManager::define_user_msg(int kind, float x, float y) { positions_[kind] = {x, y}; }

std::optional<engine::Vec2> MsgTipsManager::user_msg_position(int kind) const {
    const auto it = positions_.find(kind);
    if (it == positions_.end()) return std::nullopt;
    return it->second;
}

void MsgTipsManager::push_user_msg(int /*kind*/, engine::Node* /*tip*/) {}

// Destroys the manager with its positions, so a reference from get_instance must not be kept
// across this call; the next get_instance starts empty.
void resetMsgTips() { tipsInstance().reset(); }

}  // namespace client
