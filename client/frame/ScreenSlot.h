// One screen's holder: the layout it loads, its root while it is open, widget lookup by tag,
// the tap binding of its controls and the timers that live while it is open. The screen
// functions stay as thin wrappers around one slot:
//
//     ScreenSlot& page() {
//         static ScreenSlot slot("LogTest", {.logTag = "devscreens",
//                                            .missing = SlotMissingLine::isMissing("control"),
//                                            .tap = {.enableTouch = true}});
//         return slot;
//     }
//     engine::Node* UI_LogTest() {
//         if (page().isOpen()) return nullptr;
//         engine::Node* root = page().open("no log page");  // logs a missing layout
//         if (!root) return nullptr;
//         page().onTap(kNext, [] { turnPage(+1); });        // on the ended phase (2)
//         page().onTap(kClose, CloseUI_LogTest, {.sound = playButtonSound});
//         page().timer(blink, 0.5, std::nullopt, "闪烁");    // deleted when the page closes
//         if (auto* title = page().find<engine::Text>(kTitle)) title->setString("日志");
//         return root;
//     }
//     void CloseUI_LogTest() { page().close(); }
//     void SetVisibleUI_LogTest(bool shown) { page().setVisible(shown); }
//     std::optional<bool> GetVisibleUI_LogTest() { return page().visible(); }
//
// A root built in code instead of from a layout is held with hold(). Every slot lets go of
// its root and deletes its timers when the frame resets and when the program ends
// (releaseScreenSlots), while the engine that nodes report to when they go still exists:
// nothing of a screen is left to the destruction of the program's statics.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "engine/core/Log.h"
#include "engine/node/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace client {

// Something that holds screen nodes without a slot (an announcement strip, a row cache): its
// release function runs with the slots' release while the hook exists.
class ReleaseHook {
public:
    explicit ReleaseHook(std::function<void()> release);
    ~ReleaseHook();
    ReleaseHook(const ReleaseHook&) = delete;
    ReleaseHook& operator=(const ReleaseHook&) = delete;

    void run() const {
        if (release_) release_();
    }

private:
    std::function<void()> release_;
};

// Every slot's root and timers let go, and every release hook run, latest made first. The
// frame's reset and the program's exit call it; screen code is not called.
void releaseScreenSlots();

// What a screen slot's tap binding does besides calling its action on the ended phase.
struct SlotTap {
    // Makes the widget touchable first.
    bool enableTouch = false;
    // Played before the action (the kit's button sound), when given.
    void (*sound)() = nullptr;
};

// The line logged when a slot's tap binding or need() finds no widget: before + the tag +
// after, at level under the slot's log tag. No line when both texts are empty.
struct SlotMissingLine {
    engine::LogLevel level = engine::LogLevel::Error;
    std::string before = {};
    std::string after = {};

    // "<what> <tag> is missing".
    static SlotMissingLine isMissing(const std::string& what,
                                     engine::LogLevel level = engine::LogLevel::Error) {
        return {level, what + " ", " is missing"};
    }
    // 'layout "<layout>" has no <what> <tag>'.
    static SlotMissingLine layoutHasNo(const std::string& layout, const std::string& what) {
        return {engine::LogLevel::Error, "layout \"" + layout + "\" has no " + what + " ", ""};
    }
};

struct SlotOptions {
    const char* logTag = "screen";
    // Lookups name the layout (the screen builder keeps it as its hint for later lookups).
    bool namedLookups = false;
    // The root's children are taken off before the root leaves its parent on close.
    bool emptyOnClose = false;
    SlotMissingLine missing = {};
    // How onTap binds unless told otherwise.
    SlotTap tap = {};
    // Where the options are written: the slot's lines are logged as that place's, so that each
    // screen's fold apart from the others'.
    engine::SourceLocation logPlace = engine::SourceLocation::current();
};

class ScreenSlot {
public:
    using Tap = SlotTap;
    using MissingLine = SlotMissingLine;
    using Options = SlotOptions;
    // When a timer of the screen goes once the screen has closed.
    enum class TimerEnd {
        AtClose,   // the close deletes it
        NextTick,  // it ends at its first tick after the close, without being called
    };

    explicit ScreenSlot(std::string layout = {}, Options options = Options());
    // A slot that still holds a root when the program's statics go lets it be: the engine
    // that the nodes would report to may be gone by then.
    ~ScreenSlot();
    ScreenSlot(const ScreenSlot&) = delete;
    ScreenSlot& operator=(const ScreenSlot&) = delete;

    const std::string& layout() const { return layout_; }
    bool isOpen() const { return root_ != nullptr; }
    engine::Node* root() const { return root_; }

    // Builds the layout and holds its root; null when the layout is missing. An open slot
    // builds nothing, keeps its root and gives null.
    engine::Layout* open();
    // The same, logging the error 'layout "<layout>" is missing; <lost>' when it is.
    engine::Layout* open(std::string_view lost);
    // Holds a root built elsewhere (null: none). A root held before is let go as it is; it
    // does not leave its parent.
    void hold(engine::Node* root);

    // Deletes the timers that end with the close, takes the root out of the slot and removes
    // it from its parent. Nothing when the slot is closed.
    void close();
    // The close without the removal: the caller gets the root and removes it, now or later.
    engine::Ref<engine::Node> take();

    void setVisible(bool shown) const {
        if (root_) root_->setVisible(shown);
    }
    std::optional<bool> visible() const {
        if (!root_) return std::nullopt;
        return root_->isVisible();
    }

    // The widget with the tag under the root, of kind T; null when the slot is closed, the
    // widget is missing or is of another kind.
    template <class T = engine::Node>
    T* find(int tag) const {
        if (!root_) return nullptr;
        const std::string_view name = options_.namedLookups ? std::string_view(layout_) : "";
        engine::Node* found = FindWidByTag(root_, tag, name);
        return dynamic_cast<T*>(found);
    }
    // The same, logging the missing line when the slot is open and the widget is not found.
    template <class T = engine::Node>
    T* need(int tag) const {
        T* found = find<T>(tag);
        if (!found && root_) reportMissing(tag);
        return found;
    }

    // Binds action to the ended phase of touches on the widget with the tag; false (and the
    // missing line) when there is no such widget.
    bool onTap(int tag, std::function<void()> action) {
        return onTap(tag, std::move(action), options_.tap);
    }
    bool onTap(int tag, std::function<void()> action, Tap how);
    // The same on a widget found otherwise (a row of a list, a child the screen made).
    static void bindTap(engine::Widget* widget, std::function<void()> action, Tap how = Tap());

    // A frame timer (as Timer_Create) that goes with this opening of the screen; its id.
    int timer(TimerCallback fn, std::optional<double> interval, std::optional<double> loops,
              const std::string& comment, TimerEnd end = TimerEnd::AtClose);
    int timer(TimerCallback fn, const std::string& comment, TimerEnd end = TimerEnd::AtClose) {
        return timer(std::move(fn), std::nullopt, std::nullopt, comment, end);
    }
    // Deletes one of the slot's timers; 0 or an id of none is ignored.
    void deleteTimer(int id);

    // The root and every timer let go without calling screen code (the frame's reset).
    void release();

private:
    struct OwnedTimer {
        int id;
        uint64_t opening;
        TimerEnd end;
    };
    void reportMissing(int tag) const;
    // The slot's log tag, at the place its options were written.
    engine::LogTag logTag() const {
        return engine::LogTag(options_.logTag, engine::LogPlace::of(options_.logPlace));
    }
    // Deletes the timers that end with the close; the others end at their next tick, since
    // the opening changes.
    void endTimers();

    std::string layout_;
    Options options_;
    // Retained while held; a raw pointer so that the destructor can leave it alone.
    engine::Node* root_ = nullptr;
    // Counts the openings; a timer made in an earlier one ends at its next tick.
    std::shared_ptr<uint64_t> opening_ = std::make_shared<uint64_t>(0);
    std::vector<OwnedTimer> timers_;
    // Last, so that it is the first to go.
    ReleaseHook hook_;
};

}  // namespace client
