// The native game director: creates and runs the game scene, delivers every received message
// to the one registered handler on the main thread (one at a time, in arrival order, each
// inside the error boundary), and holds the main screen and the pushed screens as direct
// children of the game scene.
#pragma once

#include <functional>

#include "engine/core/Director.h"
#include "native/Delivery.h"
#include "native/SMessage.h"

namespace native {

class GameScene : public engine::Scene {
public:
    static engine::Ref<GameScene> create() { return engine::make<GameScene>(); }
    const char* typeName() const override { return "GameScene"; }
    // Makes node the main screen (a direct child of the scene), replacing the previous one.
    void setMainUI(engine::Node* node, int zOrder = 0);
    engine::Node* getMainUI() const;
    // Adds node above the main screen as a direct child of the scene.
    void pushMessage(engine::Node* node, int zOrder = 0);
    // The world layer, drawn under every screen (a direct child at kBackGroupZOrder),
    // replacing the previous one; null removes it.
    static constexpr int kBackGroupZOrder = -1000000;
    void setBackGroup(engine::Node* layer);
    engine::Node* getBackGroup() const;

private:
    engine::NodeHandle main_;
    engine::NodeHandle back_;
};

class GameDirector {
public:
    static GameDirector& getInstance();

    using MessageHandler = std::function<void(const SMessage&)>;
    // A handler of one message at a time; it may register another one while it runs.
    void register_lua_msg_handler(MessageHandler fn);
    // A handler of a run of messages, called with its context (see Delivery.h).
    void register_lua_msg_handler(MessageSink::Entry entry, void* context);

    void create_game_scene();
    void run_game_scene();
    GameScene* get_game_scene() const { return scene_.get(); }

    // Hands one message to the handler, on the main thread.
    void deliver(const SMessage& message);
    // The socket engine's sink: hands the messages of a read to the handler, on the main
    // thread; director is the game director.
    static void receive(void* director, Delivery& messages);

    // Back to no scene and no handler (tests).
    void reset();

private:
    GameDirector() = default;
    MessageSink handler_;
    engine::Ref<GameScene> scene_;
};

}  // namespace native
