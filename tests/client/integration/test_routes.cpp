// The route table: what each batch binds, the rows with their own handler names, handlers and
// registrars that nobody registered, rebinding at re-entry, and the server timing test.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/support/FrameFixture.h"
#include "client/frame/FrameModules.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"

using namespace client;

namespace {

std::set<int> unionOf(const std::vector<int>& x, const std::vector<int>& y) {
    std::set<int> out(x.begin(), x.end());
    out.insert(y.begin(), y.end());
    return out;
}

// Every handler and registrar that the table names, registered as recorders, the way the
// features register theirs: a registrar binds its commands to the handlers named after them.
class RouteTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        for (const RouteBatch* batch : {&routeBatchA(), &routeBatchB()}) {
            for (const auto& binding : batch->bindings)
                registerHandler(binding.handler, recorder(binding.handler));
            for (const auto& call : batch->registrars) {
                for (int cmd : call.commands)
                    registerHandler(handlerName(cmd), recorder(handlerName(cmd)));
                registerRegistrar(call.name, [this, name = call.name] {
                    ++registrarCalls[name];
                    registrarOrder.push_back(name + "@" + std::to_string(bound()));
                    bindRegistrarCommands(name);
                });
            }
        }
    }
    TypedHandler recorder(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }
    // The handler names that a message on cmd reaches, joined by ",": "" when it is dropped.
    std::string reached(int a, int b) {
        calls.clear();
        socket.feed(make_cmd(a, b));
        std::string out;
        for (const auto& name : calls) out += (out.empty() ? "" : ",") + name;
        return out;
    }
    size_t bound() const { return LuaDirector::get_instance().msg_handler_map().size(); }

    std::vector<std::string> calls;
    std::map<std::string, int> registrarCalls;
    // Each registrar call with the number of commands bound when it ran.
    std::vector<std::string> registrarOrder;
};

TEST(RouteTableData, BatchesBindTheirCountsOfCommands) {
    const RouteBatch& a = routeBatchA();
    const RouteBatch& b = routeBatchB();
    EXPECT_EQ(a.bindings.size(), 14u);
    EXPECT_EQ(a.registrars.size(), 2u);
    EXPECT_EQ(batchCommands(a).size(), 29u);
    EXPECT_EQ(b.registrars.size(), 14u);
    EXPECT_EQ(batchCommands(b).size(), 432u);
    EXPECT_EQ(unionOf(batchCommands(a), batchCommands(b)).size(), 459u);

    size_t registrarCommandCount = 0;
    for (const auto& call : b.registrars) registrarCommandCount += call.commands.size();
    EXPECT_EQ(registrarCommandCount, 101u);
    EXPECT_TRUE(registrarCommands("Biography_RegisterMsg").empty());

    // 2-59 and 7-73 stand in both batches, under the same handler each time.
    std::vector<int> both;
    std::ranges::set_intersection(batchCommands(a), batchCommands(b), std::back_inserter(both));
    EXPECT_EQ(both, (std::vector<int>{make_cmd(2, 59), make_cmd(7, 73)}));
    std::map<int, std::string> names;
    for (const RouteBatch* batch : {&a, &b}) {
        for (const auto& binding : batch->bindings) {
            auto [it, fresh] = names.emplace(binding.cmd(), binding.handler);
            EXPECT_EQ(it->second, binding.handler) << binding.a << "-" << binding.b;
        }
    }
}

TEST(RouteTableData, RowsWithTheirOwnHandlerNames) {
    std::map<int, std::string> names;
    for (const RouteBatch* batch : {&routeBatchA(), &routeBatchB()}) {
        for (const auto& binding : batch->bindings) names[binding.cmd()] = binding.handler;
    }
    struct Row {
        int a, b;
        const char* handler;
    };
    for (Row row : {Row{2, 1, "CallBack_2_1_ChangeMapPos"}, Row{2, 2, "CallBack_2_2_MapCreate"},
                    Row{2, 3, "CallBack_2_3_MapRemove"}, Row{2, 5, "CallBack_2_5_ChangeValue"},
                    Row{2, 31, "CallBack_2_31_ErrorPos"}, Row{2, 40, "CallBack_2_40_ChangeFeature"},
                    Row{2, 59, "CallBack_2_59_ChangeAbility"}, Row{7, 8, "CallBack_7_7"},
                    Row{9, 17, "CallBack_9_17"}, Row{28, 236, "CallBack_28_236"},
                    Row{18, 31, "CallBack_18_31"}}) {
        EXPECT_EQ(names[make_cmd(row.a, row.b)], row.handler) << row.a << "-" << row.b;
    }
    EXPECT_EQ(names.count(make_cmd(7, 7)), 0u);

    std::vector<std::string> undefined;
    for (const auto& binding : routeBatchB().bindings) {
        if (!binding.defined) undefined.push_back(binding.handler);
    }
    EXPECT_EQ(undefined, (std::vector<std::string>{"CallBack_6_136", "CallBack_11_44",
                                                   "CallBack_28_30", "CallBack_28_65"}));
    for (const auto& binding : routeBatchA().bindings) EXPECT_TRUE(binding.defined);
    EXPECT_EQ(names.count(make_cmd(20, 77)), 0u);  // bound by the entry step on 2-1
}

// The four rows whose handler no feature defines stay unbound even when the registry holds a
// handler under that name (the fixture registers one for every name of the table).
TEST_F(RouteTest, BothBatchesBindEveryCommandButTheFourNoFeatureDefines) {
    Res_Msg_RegisterBatchA();
    EXPECT_EQ(bound(), 29u);
    Res_Msg_RegisterBatchB();
    EXPECT_EQ(bound(), 455u);

    EXPECT_EQ(reached(2, 40), "CallBack_2_40_ChangeFeature");
    EXPECT_EQ(reached(7, 8), "CallBack_7_7");
    EXPECT_EQ(reached(19, 32), "CallBack_19_32");  // through Mounts_RegisterMsg
    EXPECT_EQ(reached(7, 7), "");
    // Commands that stand twice in the table still reach one handler, once.
    EXPECT_EQ(reached(30, 7), "CallBack_30_7");
    EXPECT_EQ(reached(20, 2), "CallBack_20_2");
    EXPECT_EQ(reached(2, 59), "CallBack_2_59_ChangeAbility");
    EXPECT_EQ(reached(7, 73), "CallBack_7_73");
    for (auto [a, b] : {std::pair{6, 136}, {11, 44}, {28, 30}, {28, 65}}) {
        EXPECT_EQ(reached(a, b), "") << a << "-" << b;
        EXPECT_EQ(log.count("error:消息" + std::to_string(a) + "-" + std::to_string(b) +
                            "注册失败！函数为空"),
                  1);
    }
}

// Registrars run after their batch's bindings, in the table's call order.
TEST_F(RouteTest, RegistrarsRunAfterTheBindingsInCallOrder) {
    Res_Msg_RegisterBatchA();
    EXPECT_EQ(registrarOrder,
              (std::vector<std::string>{"WuXing_RegisterMsg@14", "Gem_RegisterMsg@25"}));
    registrarOrder.clear();
    LuaDirector::get_instance().reset();
    Res_Msg_RegisterBatchB();
    // 331 commands of bindings, less the four that stay unbound, then what each registrar adds.
    EXPECT_EQ(
        registrarOrder,
        (std::vector<std::string>{
            "Mounts_RegisterMsg@327", "Item_Msg_Register@334", "SuperEquip_RegisterMsg@350",
            "ShopInfoManager.shopMsgRegister@359", "Pet_RegisterMsg@364", "Deploy_RegisterMsg@388",
            "Activity_RegisterMsg@393", "Achieve_RegisterMsg@408", "Title_RegisterMsg@411",
            "g_ConsignBuyMsg@416", "EquipEnchantInfo.registerMsg@418", "Biography_RegisterMsg@421",
            "g_LuckyCatMsg@421", "WareHouse_RegisterMsg@424"}));
    EXPECT_EQ(bound(), 428u);
}

TEST_F(RouteTest, BatchBReplacesTheOneOffHandlersOfTheEntry) {
    CallbackMsg(2, 1, recorder("one-off 2-1"));
    CallbackMsg(2, 40, recorder("one-off 2-40"));
    Res_Msg_RegisterBatchB();
    EXPECT_EQ(reached(2, 1), "CallBack_2_1_ChangeMapPos");
    EXPECT_EQ(reached(2, 40), "CallBack_2_40_ChangeFeature");
}

TEST_F(RouteTest, ReEntryRebindsTheSameHandlersAndCallsEveryRegistrarAgain) {
    for (int entry = 0; entry < 2; ++entry) {
        Res_Msg_RegisterBatchA();
        Res_Msg_RegisterBatchB();
    }
    EXPECT_EQ(bound(), 455u);
    EXPECT_EQ(registrarCalls.size(), 16u);
    for (const auto& [name, n] : registrarCalls) EXPECT_EQ(n, 2) << name;
    EXPECT_EQ(reached(2, 59), "CallBack_2_59_ChangeAbility");
}

TEST_F(RouteTest, UnregisteredNamesAreSkippedAndTheBatchGoesOn) {
    registerHandler("CallBack_2_3_MapRemove", nullptr);
    registerRegistrar("Mounts_RegisterMsg", nullptr);
    registerRegistrar("Item_Msg_Register", [] { throw std::runtime_error("manager failed"); });
    CallbackMsg(2, 3, recorder("earlier"));
    std::vector<std::string> errors;
    engine::setErrorHandler([&](const std::string& m, const std::string&) { errors.push_back(m); });

    Res_Msg_RegisterBatchB();
    EXPECT_EQ(reached(2, 3), "");  // the earlier binding is gone too
    EXPECT_EQ(log.count("error:消息2-3注册失败！函数为空"), 1);
    EXPECT_EQ(log.count("registrar Mounts_RegisterMsg is not registered; skipped"), 1);
    EXPECT_EQ(reached(19, 32), "");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("manager failed"), std::string::npos);
    EXPECT_EQ(registrarCalls.count("WareHouse_RegisterMsg"), 1u);  // the last one still ran
    EXPECT_EQ(reached(3, 37), "CallBack_3_37");
}

TEST_F(RouteTest, TheTimingTestLogsTheSecondsBetween18_31And18_32) {
    defineFrameModules();
    ASSERT_TRUE(require("src/Res_Msg"));
    Res_Msg_RegisterBatchA();
    socket.feed(make_cmd(18, 32));  // no 18-31 yet: measured from time 0
    EXPECT_EQ(log.count("error:【测试】 18-31 ~ 18-32 所耗时间为 1700000000"), 1);

    socket.feed(make_cmd(18, 31));
    clock.advance(2.5);
    socket.feed(make_cmd(18, 32));
    EXPECT_EQ(log.count("error:【测试】 18-31 ~ 18-32 所耗时间为 2.5"), 1);

    // A body that does not parse is dropped before the handler reads it.
    clock.advance(1);
    socket.feed(make_cmd(18, 31), "\xff\xff");
    EXPECT_EQ(log.count("message 18-31 dropped"), 1);
    socket.feed(make_cmd(18, 32));
    EXPECT_EQ(log.count("所耗时间为 3.5"), 1);
}

}  // namespace
