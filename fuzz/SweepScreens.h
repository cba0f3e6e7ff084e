// The screens the handler sweep opens: every UI_* opener that any header of a client folder
// declares and that can be called without an argument, and the screens that need a state
// first (a mail list, an event's map, an argument), each opened on the fresh start of the
// server-message fuzzer's harness (fuzz/ServerMessages.h). The openers the sweep cannot open
// on the world state it runs in (they end it, or they are the developer's test screens), and
// the UI_* names that build no screen, are in a list of their own with the reason for each.
// A test (tests/client/fuzzing) reads every header of client/ and finds an opener in neither.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}
namespace native {
class Inbound;
}

namespace fuzzserver {

struct SweepScreen {
    std::string name;    // "UI_Mail_Main", or "UI_ActBattleView/9" for a screen opened on a state
    std::string folder;  // the client folder that declares it
    // Builds the screen on the fresh start (fuzzserver::startInWorld), after delivering on inbound
    // any state it needs; returns its root, or null when it built none.
    std::function<engine::Node*(native::Inbound&)> open;
    bool pushed = false;          // open showed the screen itself (no PushUI after it)
    std::vector<int> serves = {}; // commands it serves besides those the sweep's rules find
};
// The fuzzer's screen openers (screenOpeners(), in their order), then the other headers'
// openers by folder, then the screens opened on a state (fuzz/SweepScreens.cpp).
const std::vector<SweepScreen>& sweepScreens();

// An opener that takes no argument and that the sweep does not open, and why.
struct LeftOutScreen {
    const char* name;
    const char* why;
};
const std::vector<LeftOutScreen>& sweepScreensLeftOut();

}  // namespace fuzzserver
