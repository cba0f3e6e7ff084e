// The headless demo's typing on the login screen as the client shows it: the account box
// comes filled with the account the run before saved, and the typing ./run gives after its
// tap on the box must leave the box holding the demo's account alone, run after run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client/app/Options.h"
#include "client/app/ScriptedInput.h"
#include "client/login/test_login_fixture.h"
#include "engine/core/Director.h"
#include "engine/ui/EditBox.h"

using namespace client;

namespace {

// The options ./run gives the client for the account: its tap on the account box and the
// typing that follows it, as the script has them.
std::vector<std::string> runScriptAccountOptions() {
    std::ifstream script(std::string(CLIENT_SOURCE_DIR) + "/run");
    std::stringstream text;
    text << script.rdbuf();
    std::vector<std::string> words;
    for (std::string word; text >> word;) words.push_back(word);
    const std::string boxTap = "@" + std::to_string(kLoginAccountBoxTag) + "+";
    for (size_t i = 0; i + 3 < words.size(); ++i) {
        if (words[i] == "--tap" && words[i + 1].rfind(boxTap, 0) == 0) {
            return {words[i], words[i + 1], words[i + 2], words[i + 3]};
        }
    }
    return {};
}

class DemoTypingTest : public testsupport::LoginFixture {
protected:
    static engine::EditBox* accountBox() {
        return dynamic_cast<engine::EditBox*>(
            FindWidByTag(getLoginMainNode(), kLoginAccountBoxTag, kLoginLayout));
    }
    // The login screen opened over the saved account, then the scripted options run on it
    // for a second, each frame ended as the program ends it.
    std::string typedOver(const std::string& saved, const std::vector<std::string>& args) {
        engine::keyValueStore().setString("account", saved);
        SetMainUI(UI_Login());
        frames(2);
        EXPECT_EQ(accountBox() ? accountBox()->getText() : "", saved) << "the box shows it";
        Options o;
        EXPECT_FALSE(parseOptions(args, o));
        ScriptedInput script(o.taps, o.typing);
        for (int i = 0; i < 60; ++i) {
            frames(1);
            script.afterFrame(engine::Director::instance().frameCount());
        }
        EXPECT_TRUE(script.waitingDone());
        const std::string inBox = accountBox() ? accountBox()->getText() : "no box";
        EXPECT_EQ(Get_NULL_MyCount(), inBox) << "the account the login button sends";
        CloseUI_Login();
        frames(1);
        return inBox;
    }
};

TEST_F(DemoTypingTest, RunsTypingReplacesTheSavedAccountWhereTypeGoesAfterIt) {
    const std::vector<std::string> run = runScriptAccountOptions();
    ASSERT_EQ(run.size(), 4u) << "./run taps the account box and types after it";
    EXPECT_EQ(run[3], "demo01");
    EXPECT_EQ(typedOver("demo01", run), "demo01") << run[2] << " " << run[3];
    EXPECT_EQ(typedOver("云中君12", run), "demo01") << "any saved account, whatever its characters";
    EXPECT_EQ(typedOver("", run), "demo01") << "the first run";
    // --type keeps typing after what the box holds.
    EXPECT_EQ(typedOver("demo01", {run[0], run[1], "--type", "demo01"}), "demo01demo01");
}

}  // namespace
