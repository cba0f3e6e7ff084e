#include "client/frame/ScreenSlot.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"

namespace client {
namespace {

// Every hook alive, in the order they were made. Made by the first hook, so it outlives all.
std::vector<const ReleaseHook*>& hooks() {
    static std::vector<const ReleaseHook*> h;
    return h;
}

bool alive(const ReleaseHook* hook) {
    const auto& h = hooks();
    return std::find(h.begin(), h.end(), hook) != h.end();
}

}  // namespace

ReleaseHook::ReleaseHook(std::function<void()> release) : release_(std::move(release)) {
    hooks().push_back(this);
}

ReleaseHook::~ReleaseHook() { std::erase(hooks(), this); }

void releaseScreenSlots() {
    // A release may end other holders; each is checked before it runs.
    const std::vector<const ReleaseHook*> all = hooks();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (alive(*it)) (*it)->run();
    }
}

ScreenSlot::ScreenSlot(std::string layout, Options options)
    : layout_(std::move(layout)), options_(std::move(options)), hook_([this] { release(); }) {}

ScreenSlot::~ScreenSlot() {
    // Timers still waiting for their next tick end there instead of calling a screen that is
    // gone.
    ++*opening_;
}

engine::Layout* ScreenSlot::open() {
    if (root_) return nullptr;
    engine::Ref<engine::Layout> built = LoadUI(layout_);
    if (!built) return nullptr;
    hold(built.get());
    return built.get();
}

engine::Layout* ScreenSlot::open(std::string_view lost) {
    if (root_) return nullptr;
    engine::Layout* built = open();
    if (!built) engine::logError(logTag(), "layout \"", layout_, "\" is missing; ", lost);
    return built;
}

void ScreenSlot::hold(engine::Node* root) {
    if (root == root_) return;
    if (root) root->retain();
    endTimers();
    if (engine::Node* old = std::exchange(root_, root)) old->release();
    ++*opening_;
    // Timers of earlier openings end at their next tick by themselves.
    std::erase_if(timers_, [now = *opening_](const OwnedTimer& t) { return t.opening != now; });
}

void ScreenSlot::close() {
    engine::Ref<engine::Node> root = take();
    if (!root) return;
    if (options_.emptyOnClose) root->removeAllChildren();
    root->removeFromParent();
}

engine::Ref<engine::Node> ScreenSlot::take() {
    engine::Ref<engine::Node> root(root_);
    if (root) hold(nullptr);
    return root;
}

void ScreenSlot::release() {
    for (const OwnedTimer& t : std::exchange(timers_, {})) Timer_Delete(t.id);
    if (engine::Ref<engine::Node> root = take()) root->removeFromParent();
}

void ScreenSlot::endTimers() {
    std::erase_if(timers_, [](const OwnedTimer& t) {
        if (t.end != TimerEnd::AtClose) return false;
        Timer_Delete(t.id);
        return true;
    });
}

int ScreenSlot::timer(TimerCallback fn, std::optional<double> interval, std::optional<double> loops,
                      const std::string& comment, TimerEnd end) {
    if (!fn) return Timer_Create(std::move(fn), interval, loops, comment);
    const uint64_t now = *opening_;
    const int id = Timer_Create([opening = opening_, now, fn = std::move(fn)](
                                    double dt) -> bool { return *opening == now && fn(dt); },
                                interval, loops, comment);
    if (id != 0) timers_.push_back({id, now, end});
    return id;
}

void ScreenSlot::deleteTimer(int id) {
    if (id == 0) return;
    Timer_Delete(id);
    std::erase_if(timers_, [id](const OwnedTimer& t) { return t.id == id; });
}

bool ScreenSlot::onTap(int tag, std::function<void()> action, Tap how) {
    auto* widget = need<engine::Widget>(tag);
    if (!widget) return false;
    bindTap(widget, std::move(action), how);
    return true;
}

void ScreenSlot::bindTap(engine::Widget* widget, std::function<void()> action, Tap how) {
    if (!widget) return;
    if (how.enableTouch) widget->setTouchEnabled(true);
    widget->addTouchEventListener(
        [action = std::move(action), sound = how.sound](engine::Widget*, int phase) {
            if (phase != engine::kTouchEnded) return;
            if (sound) sound();
            action();
        });
}

void ScreenSlot::reportMissing(int tag) const {
    const MissingLine& m = options_.missing;
    if (m.before.empty() && m.after.empty()) return;
    engine::logAt(m.level, logTag(), m.before, tag, m.after);
}

}  // namespace client
