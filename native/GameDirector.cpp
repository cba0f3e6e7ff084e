#include "native/GameDirector.h"

#include "engine/core/Log.h"

namespace native {
namespace {

constexpr std::string_view kTag = "director";

// Removes what a handle still points at from this scene, when it is there.
void detach(engine::NodeHandle& handle, engine::Node* scene) {
    if (engine::Node* n = handle.get(); n && n->getParent() == scene) n->removeFromParent();
    handle = engine::NodeHandle();
}

// Adds node as a direct child of scene at z, taking it from any earlier parent.
void adopt(engine::Node* scene, engine::Node* node, int zOrder) {
    if (node->getParent() == scene) {
        node->setLocalZOrder(zOrder);
        return;
    }
    engine::Ref<engine::Node> keep(node);  // removal from the old parent must not free it
    node->removeFromParent(false);
    scene->addChild(node, zOrder);
}

}  // namespace

void GameScene::setMainUI(engine::Node* node, int zOrder) {
    if (!node) return;
    if (main_.get() != node) detach(main_, this);
    adopt(this, node, zOrder);
    main_ = engine::NodeHandle(node);
}

engine::Node* GameScene::getMainUI() const {
    engine::Node* n = main_.get();
    return n && n->getParent() == this ? n : nullptr;
}

void GameScene::pushMessage(engine::Node* node, int zOrder) {
    if (node) adopt(this, node, zOrder);
}

void GameScene::setBackGroup(engine::Node* layer) {
    if (back_.get() != layer) detach(back_, this);
    if (!layer) return;
    adopt(this, layer, kBackGroupZOrder);
    back_ = engine::NodeHandle(layer);
}

engine::Node* GameScene::getBackGroup() const {
    engine::Node* n = back_.get();
    return n && n->getParent() == this ? n : nullptr;
}

GameDirector& GameDirector::getInstance() {
    static GameDirector director;
    return director;
}

void GameDirector::register_lua_msg_handler(MessageHandler fn) { handler_.set(std::move(fn)); }

void GameDirector::register_lua_msg_handler(MessageSink::Entry entry, void* context) {
    handler_.set(entry, context);
}

void GameDirector::create_game_scene() { scene_ = GameScene::create(); }

void GameDirector::run_game_scene() {
    if (!scene_) create_game_scene();
    engine::Director::instance().runWithScene(scene_);
}

void GameDirector::deliver(const SMessage& message) {
    Delivery one(message);
    receive(this, one);
}

void GameDirector::receive(void* director, Delivery& messages) {
    auto& self = *static_cast<GameDirector*>(director);
    while (messages.holds()) {
        if (self.handler_) {
            self.handler_.run(messages);
            // Still set: the handler has taken what it wanted. Taken away: each message left
            // is dropped with a log line.
            if (self.handler_) return;
            continue;
        }
        const SMessage* message = messages.next();
        engine::logWarn(kTag, "message ", message->get_msg_id() & 0xff, "-",
                        message->get_msg_id() >> 8, " dropped: no message handler registered");
    }
}

void GameDirector::reset() {
    handler_.set(nullptr, nullptr);
    scene_.reset();
}

}  // namespace native
