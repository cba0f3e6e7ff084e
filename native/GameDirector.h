// The native game director: creates and runs the game scene, delivers every received message
// to the one registered handler on the main thread (one at a time, in arrival order, each
// inside the error boundary), and holds the main screen and the pushed screens as direct
// children of the game scene.
#pragma once

#include <functional>

#include "engine/core/Director.h"
#include "engine/core/ReplaceableCall.h"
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
    void register_lua_msg_handler(MessageHandler fn);

    void create_game_scene();
    void run_game_scene();
    GameScene* get_game_scene() const { return scene_.get(); }

    // Called by the socket engine on the main thread for each received message.
    void deliver(const SMessage& message);

    // Back to no scene and no handler (tests).
    void reset();

private:
    GameDirector() = default;
    // The handler may register another one while it runs.
    engine::ReplaceableCall<const SMessage&> handler_;
    engine::Ref<GameScene> scene_;
};

}  // namespace native
