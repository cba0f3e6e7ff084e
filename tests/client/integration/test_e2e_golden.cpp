// The golden walk: the login road from the login screen into the world, walked as
// LoginRoadTest.FromTheLoginScreenIntoTheWorld walks it, with three golden files that must
// not change while code moves between folders: the modules the start requests, step by step;
// the bindings in force once the client is in the world; the client's normalised log.
// UPDATE_GOLDEN=1 writes them (see support/Golden.h).
#include <algorithm>
#include <map>
#include <tuple>

#include "e2e_fixture.h"
#include "engine/texture/TextureCache.h"
#include "support/Golden.h"
#include "support/GoldenLog.h"

using namespace client;
using e2e::cmd;

namespace {

class GoldenWalkTest : public e2e::ClientPeerTest {
protected:
    // "a-b handler by" for every bound command, by family and index.
    static std::vector<std::string> bindingLines() {
        const LuaDirector& director = LuaDirector::get_instance();
        std::vector<std::tuple<int, int, std::string>> rows;
        for (const auto& [command, fn] : director.msg_handler_map()) {
            auto label = director.binding_labels().find(command);
            const BindingLabel none{"?", "?"};
            const BindingLabel& l = label == director.binding_labels().end() ? none : label->second;
            rows.emplace_back(
                cmd_family(command), cmd_index(command),
                (l.handler.empty() ? "?" : l.handler) + " " + (l.by.empty() ? "?" : l.by));
        }
        std::ranges::sort(rows);
        std::vector<std::string> out;
        for (const auto& [a, b, text] : rows) {
            out.push_back(std::to_string(a) + "-" + std::to_string(b) + " " + text);
        }
        return out;
    }
};

// Lines of loader_steps.txt: "<step> <path>", the step being the one the loader runs (0 before
// the loader starts, 18 for the tick that ends it), a nested request indented by two spaces
// per level under the module whose loading requests it.
TEST_F(GoldenWalkTest, TheLoginRoadRequestsBindsAndLogsAsBefore) {
    testsupport::GoldenLogCapture walkLog(
        {{dir_.string(), "<test folder>"}, {CLIENT_SOURCE_DIR, "<source>"}});
    std::vector<std::string> requests;
    setRequireObserver([&requests](const std::string& path, int depth) {
        requests.push_back(std::to_string(loaderNextStep()) + " " +
                           std::string(static_cast<size_t>(depth) * 2, ' ') + path);
    });
    startPeer("demo.json");
    startClient();
    setRequireObserver(nullptr);
    // Counts what reaches the dispatcher, so that the walk ends once the last answers are in.
    std::map<int, int> received;
    native::GameDirector::getInstance().register_lua_msg_handler(
        [&received](const native::SMessage& message) {
            ++received[message.get_msg_id()];
            LuaDirector::get_instance().msg_handler(MSG(message));
        });
    ASSERT_TRUE(until(noticeArrived)) << "the notice text did not arrive";
    loginFromTheLoginScreen();
    ASSERT_TRUE(inTheWorld());
    EXPECT_TRUE(peer_->waitEnded(5));
    // The peer has answered every relation list: the four 10-2 are on their way.
    ASSERT_TRUE(until([&received] { return received[make_cmd(10, 2)] == 4; }));
    // As the client ends a run: the images it could not load, in one line.
    engine::textureCache().logMissingSummary();
    walkLog.stop();

    testsupport::expectGolden("loader_steps.txt", requests);
    testsupport::expectGolden("bindings_in_the_world.txt", bindingLines());
    testsupport::expectGolden("login_road.log", walkLog.normalisedLines());
    // A healthy run warns of nothing in the data the client ships (the missing art aside,
    // which the count line reports).
    for (const std::string& line : walkLog.normalisedLines()) {
        const bool warning = line.rfind("warn ", 0) == 0 || line.rfind("error ", 0) == 0;
        EXPECT_FALSE(warning && line.find("res/") != std::string::npos) << line;
    }
}

}  // namespace
