// The typed message binding: the parsed body reaches the handler, the command table's check
// when a handler is bound, what a body that does not parse does, and the work that comes
// before the parse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_login.pb.h"
#include "about_package.pb.h"
#include "client/support/FrameFixture.h"
#include "client/frame/Binding.h"
#include "client/frame/Registry.h"

using namespace client;

namespace {

class BindingTest : public testsupport::FrameFixture {
protected:
    bool bound(int a, int b) const {
        return LuaDirector::get_instance().has_registerd(make_cmd(a, b));
    }
    std::vector<std::string> steps;
};

struct Manager {
    void onToken(const netData::stUserUpdateToken& update) {
        tokens.push_back(update.tokencheck());
    }
    std::vector<uint32_t> tokens;
};

TEST_F(BindingTest, TheHandlerReceivesTheParsedBodyAndTheLastBindingWins) {
    bindMsg(1, 11, [this](const netData::stUserUpdateToken& update) {
        steps.push_back("token " + std::to_string(update.tokencheck()));
    });
    // 1-2 carries a body; a handler that reads none is called whatever the bytes are.
    bindMsg(1, 2, [this] { steps.push_back("pre-login"); });
    netData::stUserUpdateToken token;
    token.set_tokencheck(77);
    socket.feed(make_cmd(1, 11), token);
    socket.feed(make_cmd(1, 2), "\xff\xff");
    EXPECT_EQ(steps, (std::vector<std::string>{"token 77", "pre-login"}));

    // A manager's method; then a later binding of either kind replaces the earlier one.
    Manager manager;
    bindMsg(1, 11, TypedHandler(&Manager::onToken, &manager));
    socket.feed(make_cmd(1, 11), token);
    EXPECT_EQ(manager.tokens, (std::vector<uint32_t>{77}));
    CallbackMsg(1, 11, [this](const MSG&) { steps.push_back("raw"); });
    socket.feed(make_cmd(1, 11), token);
    EXPECT_EQ(manager.tokens.size(), 1u);
    EXPECT_EQ(steps.back(), "raw");
    EXPECT_EQ(LuaDirector::get_instance().msg_handler_map().size(), 2u);
}

// A body type the command table does not list for the command from the server, or a command
// it does not list from the server at all, is refused when bound: an error line, and the
// command is left unbound, even where it had a handler before.
TEST_F(BindingTest, AHandlerThatDoesNotFitTheCommandTableIsRefusedWhenBound) {
    struct Case {
        int a, b;
        TypedHandler handler;
        const char* why;
    };
    const Case cases[] = {
        // 1-11 carries stUserUpdateToken.
        {1, 11, [](const netData::stUserLoginRet&) {},
         "the handler of 1-11 reads netData.stUserLoginRet, but the command table lists "
         "netData.stUserUpdateToken for it from the server"},
        // 1-1 only goes from the client to the server.
        {1, 1, [](const netData::stUserPreLogin&) {},
         "the command table lists no 1-1 from the server"},
        {1, 1, [] {}, "the command table lists no 1-1 from the server"},
        // 7-8 is listed without a body.
        {7, 8, [](const netData::stCretWearItemRet&) {},
         "the handler of 7-8 reads netData.stCretWearItemRet, but the command table lists no "
         "body for it from the server"},
    };
    for (const Case& c : cases) {
        CallbackMsg(c.a, c.b, [](const MSG&) {});
        log.clear();
        bindMsg(c.a, c.b, c.handler);
        EXPECT_EQ(log.count(std::string("binding refused: ") + c.why), 1) << c.a << "-" << c.b;
        EXPECT_FALSE(bound(c.a, c.b)) << c.a << "-" << c.b;
    }
    // An empty handler is the dispatcher's registration failure, as with CallbackMsg.
    bindMsg(3, 43, TypedHandler(&Manager::onToken, static_cast<Manager*>(nullptr)));
    EXPECT_EQ(log.count("error:消息3-43注册失败！函数为空"), 1);
    EXPECT_FALSE(bound(3, 43));
    EXPECT_EQ(bindingMismatch(make_cmd(3, 43), [](const netData::stCretWearItemRet&) {}), "");
}

// By default a body that does not parse is logged and dropped; a handler may name its own
// failure. Work before the parse runs at every arrival, first.
TEST_F(BindingTest, ABodyThatDoesNotParseIsDroppedOrGoesToTheHandlersFailure) {
    const std::string broken = "\xff\xff";
    bindMsg(3, 43, [this](const netData::stCretWearItemRet&) { steps.push_back("read"); });
    socket.feed(make_cmd(3, 43), broken);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(log.count("message 3-43 dropped"), 1);

    bindMsg(1, 4,
            TypedHandler([this](const netData::stUserLoginRet& ret) {
                steps.push_back("verdict " + std::to_string(ret.nerrorcode()));
            })
                .before([this] {
                    steps.push_back("arrived, " + std::to_string(log.count("message 1-4 dropped")) +
                                    " dropped");
                })
                .onBadBody([this] {
                    steps.push_back("failed, " + std::to_string(log.count("message 1-4 dropped")) +
                                    " dropped");
                }));
    netData::stUserLoginRet ret;
    ret.set_nerrorcode(3);
    socket.feed(make_cmd(1, 4), ret);
    socket.feed(make_cmd(1, 4), broken);
    EXPECT_EQ(steps, (std::vector<std::string>{"arrived, 0 dropped", "verdict 3",
                                               "arrived, 0 dropped", "failed, 1 dropped"}));
}

// The label travels with the binding; a refused or empty binding leaves none behind, even
// where an earlier binding had one.
TEST_F(BindingTest, TheLabelStaysBesideTheBindingAndGoesWithIt) {
    const auto& labels = LuaDirector::get_instance().binding_labels();
    bindMsg(1, 11, [](const netData::stUserUpdateToken&) {}, {"onUpdateToken", "login"});
    ASSERT_EQ(labels.count(make_cmd(1, 11)), 1u);
    EXPECT_EQ(labels.at(make_cmd(1, 11)).handler, "onUpdateToken");
    EXPECT_EQ(labels.at(make_cmd(1, 11)).by, "login");

    bindMsg(1, 11, [](const netData::stUserLoginRet&) {}, {"wrong", "login"});
    EXPECT_EQ(labels.count(make_cmd(1, 11)), 0u);
    bindMsg(1, 2, [] {}, {"onPreLoginRet", "login"});
    bindMsg(1, 2, TypedHandler(), {"onPreLoginRet", "login"});
    EXPECT_EQ(labels.count(make_cmd(1, 2)), 0u);
}

TEST_F(BindingTest, TheRegistryKeepsTheTypeAndTheFunctionOfEachName) {
    registerHandler("CallBack_1_11", [](const netData::stUserUpdateToken&) {});
    registerHandler("CallBack_1_2", [] {});
    EXPECT_EQ(findHandler("CallBack_1_11").bodyType(), "netData.stUserUpdateToken");
    EXPECT_FALSE(findHandler("CallBack_1_2").readsBody());
    EXPECT_FALSE(findHandler("CallBack_9_17"));

    void (*token)(const netData::stUserUpdateToken&) = [](const netData::stUserUpdateToken&) {};
    registerHandler("CallBack_1_11", token);
    TypedHandler found = findHandler("CallBack_1_11");
    ASSERT_TRUE(found.target<void (*)(const netData::stUserUpdateToken&)>());
    EXPECT_EQ(*found.target<void (*)(const netData::stUserUpdateToken&)>(), token);
}

}  // namespace
