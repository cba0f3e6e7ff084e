// The director runs the frame. Inside one frame, in this order: input, then what worker
// threads posted (socket messages, HTTP answers, image loads), then scheduler entries, then
// actions, then drawing. Leaving the running scene ends the program.
//
// While the application is in the background (the phone's life cycle; on a desktop, a
// minimised window) frames still take input and posted work, so nothing that arrives is
// lost, but scheduler entries and actions wait and nothing is drawn: whatever the scheduler
// drives, such as the server clock's tick, falls behind until the application comes back,
// and the first frame after it does not catch up.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/node/Node.h"

namespace engine {

class VirtualClock;

// What a backend does for the director: feed input and draw the tree.
class Backend {
public:
    virtual ~Backend() = default;
    // Reads pending input and feeds it to input(); false when the user closed the window.
    virtual bool pollInput() = 0;
    virtual void draw(Node* scene) = 0;
    virtual bool isHeadless() const = 0;
};

// The backend of tests and of runs without a display: no input of its own, no drawing.
class HeadlessBackend final : public Backend {
public:
    bool pollInput() override { return true; }
    void draw(Node*) override { ++frames_; }
    bool isHeadless() const override { return true; }
    uint64_t framesDrawn() const { return frames_; }

private:
    uint64_t frames_ = 0;
};

class Director {
public:
    static Director& instance();

    void setBackend(Backend* backend);  // not owned; null: headless
    Backend& backend();

    // Makes scene the running scene (replacing any earlier one).
    void runWithScene(Ref<Node> scene);
    Node* runningScene() const { return scene_.get(); }
    // Leaves the running scene, which ends the program.
    void end();
    bool hasEnded() const { return ended_; }

    Scheduler& scheduler() { return scheduler_; }

    void setAnimationInterval(double seconds);
    double animationInterval() const { return interval_; }

    // One frame with the time since the last frame read from the clock (never negative).
    void mainLoopStep();
    // One frame with the given time step. At its end the log writes the counts of the lines
    // it folded in a second that is over.
    void stepFrame(float dt);
    // n frames of dt seconds each, advancing the virtual clock first when one is given.
    void runFrames(int n, float dt, VirtualClock* clock = nullptr);

    // The application went to the background or came back. Each change calls the life-cycle
    // listener once (true: to the background); a repeated call changes nothing.
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return background_; }
    using LifeCycleListener = std::function<void(bool background)>;
    void setLifeCycleListener(LifeCycleListener listener) { lifeCycle_ = std::move(listener); }

    // Called before each frame is drawn, after the frame's scheduler entries and actions, so
    // that what they changed is in place when the frame is drawn (a list that takes many items
    // in a frame laid out once). A listener added during that pass is first called at the next
    // frame. Kept through reset(), like the backend.
    using DrawListener = std::function<void()>;
    int addBeforeDrawListener(DrawListener listener);
    void removeBeforeDrawListener(int id);

    uint64_t frameCount() const { return frames_; }
    float lastDeltaTime() const { return lastDt_; }

    // Back to a fresh state: no scene, no entries, no actions, in the foreground with no
    // life-cycle listener (tests).
    void reset();

private:
    Director();
    void runFrame(float dt);
    Backend* backend_ = nullptr;
    HeadlessBackend headless_;
    Ref<Node> scene_;
    Scheduler scheduler_;
    double interval_ = 1.0 / 60.0;
    double lastTime_ = -1;
    uint64_t frames_ = 0;
    float lastDt_ = 0;
    bool ended_ = false;
    bool background_ = false;
    LifeCycleListener lifeCycle_;
    struct BeforeDraw {
        int id;
        DrawListener fn;
        bool removed;
    };
    std::vector<BeforeDraw> beforeDraw_;
    // Added during the pass, joining the others after it.
    std::vector<BeforeDraw> drawListenersAdded_;
    bool drawListening_ = false;
    int nextDrawListener_ = 1;
};

// A scene: the root of the running tree.
class Scene : public Node {
public:
    static Ref<Scene> create() { return make<Scene>(); }
    const char* typeName() const override { return "Scene"; }
    // Makes this node and its tree running (the director does this for the running scene).
    void enterStage() { onEnterTree(true); }
    void leaveStage() { onEnterTree(false); }

private:
    void onEnterTree(bool running);
};

}  // namespace engine
