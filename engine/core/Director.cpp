/*
 * Runs the frames and holds the scene, scheduler and life-cycle state they work on. mainLoopStep()
 * derives the time step from the clock, runFrames() takes it from its caller, and both go through
 * stepFrame() to runFrame(). Code called during a frame may end the program or change the draw
 * listeners, so runFrame() tests the scene again after such calls and puts off changes to the
 * listener list.
 */
#include "engine/core/Director.h"

#include "engine/action/Action.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/FrameEnd.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/input/Input.h"

namespace engine {

Director::Director() = default;

Director& Director::instance() {
    static Director d;
    return d;
}

void Director::setBackend(Backend* backend) { backend_ = backend; }

Backend& Director::backend() { return backend_ ? *backend_ : headless_; }

void Director::runWithScene(Ref<Node> scene) {
    if (scene_) {
        // The running scene may be a plain Node; only a Scene gets the stage calls.
        if (auto* s = dynamic_cast<Scene*>(scene_.get())) s->leaveStage();
    }
    scene_ = std::move(scene);
    ended_ = false;
    input().setRoot(scene_.get());
    if (auto* s = dynamic_cast<Scene*>(scene_.get())) s->enterStage();
}

void Director::end() {
    if (scene_) {
        if (auto* s = dynamic_cast<Scene*>(scene_.get())) s->leaveStage();
    }
    // Input was given a bare pointer to the scene, so it is cleared before the reference is
    // dropped.
    input().setRoot(nullptr);
    scene_.reset();
    ended_ = true;
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) interval_ = seconds;
}

void Director::mainLoopStep() {
    double now = clock().now();
    // A negative lastTime_ means no frame to measure from: the step is then one interval, 1/60 s
    // by default, not the whole clock reading.
    float dt = lastTime_ < 0 ? static_cast<float>(interval_) : static_cast<float>(now - lastTime_);
    if (dt < 0) dt = 0;  // the clock went backwards
    lastTime_ = now;
    stepFrame(dt);
}

void Director::stepFrame(float dt) {
    runFrame(dt);
    // The log's folds whose second is over write their counts, however the frame ended.
    logFrameEnded();
}

void Director::runFrame(float dt) {
    if (dt < 0) dt = 0;
    lastDt_ = dt;
    ++frames_;
    // A destructor, so that the listeners also run on the early returns below.
    struct AtFrameEnd {
        ~AtFrameEnd() { runFrameEndListeners(); }
    } const atEnd;
    if (!backend().pollInput()) {
        end();
        return;
    }
    mainQueue().drain();
    if (background_) return;
    scheduler_.tick(dt);
    actionManager().update(dt);
    // An entry or action above may have called end().
    if (!scene_) return;
    // A listener may add or remove listeners: added ones join after the pass, removed ones
    // stay in place, marked, until it is over.
    drawListening_ = true;
    for (BeforeDraw& l : beforeDraw_) {
        // The mark is tested just before each call, so a listener removed by an earlier one in
        // this pass is not called. guarded() swallows exceptions, which would otherwise leave
        // drawListening_ set.
        if (!l.removed) guarded("draw listener", l.fn);
    }
    drawListening_ = false;
    std::erase_if(beforeDraw_, [](const BeforeDraw& l) { return l.removed; });
    for (BeforeDraw& l : drawListenersAdded_) beforeDraw_.push_back(std::move(l));
    drawListenersAdded_.clear();
    // Tested again because a draw listener may have left the scene.
    if (scene_) backend().draw(scene_.get());
}

int Director::addBeforeDrawListener(DrawListener listener) {
    const int id = nextDrawListener_++;
    (drawListening_ ? drawListenersAdded_ : beforeDraw_)
        .push_back({id, std::move(listener), false});
    return id;
}

void Director::removeBeforeDrawListener(int id) {
    for (auto* listeners : {&beforeDraw_, &drawListenersAdded_}) {
        for (BeforeDraw& l : *listeners) {
            if (l.id == id) l.removed = true;
        }
    }
    // The pass does not walk this list, so it can shrink at once. Erasing from beforeDraw_ during
    // the pass would move entries under the loop.
    std::erase_if(drawListenersAdded_, [](const BeforeDraw& l) { return l.removed; });
    if (!drawListening_) std::erase_if(beforeDraw_, [](const BeforeDraw& l) { return l.removed; });
}

void Director::enterBackground() {
    if (background_) return;
    background_ = true;
    if (lifeCycle_) lifeCycle_(true);
}

void Director::enterForeground() {
    if (!background_) return;
    background_ = false;
    lastTime_ = -1;  // the next frame steps one interval, not the whole time away
    if (lifeCycle_) lifeCycle_(false);
}

void Director::runFrames(int n, float dt, VirtualClock* vc) {
    for (int i = 0; i < n && !ended_; ++i) {
        // Advanced before the step, so code in the frame reads the time at the frame's end.
        if (vc) vc->advance(dt);
        stepFrame(dt);
    }
}

void Director::reset() {
    if (scene_) end();
    // end() has just set this; without clearing it runFrames() would run nothing.
    ended_ = false;
    scheduler_.unscheduleAll();
    actionManager().clear();
    frames_ = 0;
    lastTime_ = -1;
    interval_ = 1.0 / 60.0;
    background_ = false;
    lifeCycle_ = nullptr;
}

void Scene::onEnterTree(bool running) {
    // Passes on changes only, so a repeated enterStage() does not enter the tree twice.
    if (running != isRunning()) setRunningRecursive(running);
}

}  // namespace engine
