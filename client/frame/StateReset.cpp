#include "client/frame/StateReset.h"

#include <utility>

#include "client/frame/ScreenSlot.h"

namespace client {
namespace {

struct Reset {
    std::string name;
    std::function<void()> run;
};

// Registrations outlive every reset: they are made once, when the client is wired.
std::vector<Reset>& resets() {
    static std::vector<Reset> r;
    return r;
}

}  // namespace

void addStateReset(std::string name, std::function<void()> reset) {
    resets().push_back({std::move(name), std::move(reset)});
}

void resetClientState() {
    for (const Reset& r : resets()) r.run();
    // Whatever a screen still holds once its module's own reset has run.
    releaseScreenSlots();
}

std::vector<std::string> stateResetNames() {
    std::vector<std::string> out;
    for (const Reset& r : resets()) out.push_back(r.name);
    return out;
}

}  // namespace client
