#include "client/frame/StateReset.h"

#include <utility>

#include "client/frame/ScreenSlot.h"
#include "engine/texture/TextureCache.h"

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
    // A fresh run has loaded no image: the textures that nothing holds any more go too, so
    // that what one run loaded is neither found ready nor freed by the next.
    engine::textureCache().purgeUnused();
    // A fresh run has reported no image yet: what a walk logs does not depend on the tests
    // that ran before it in the same process.
    engine::textureCache().resetReports();
}

std::vector<std::string> stateResetNames() {
    std::vector<std::string> out;
    for (const Reset& r : resets()) out.push_back(r.name);
    return out;
}

}  // namespace client
