// Role choice and role creation: the name checks, the creation exchange with its refusal and
// the new role's entry, the random name, and the one 1-8 handler of the run.
#include "test_login_fixture.h"
#include "engine/platform/Random.h"
#include "engine/ui/EditBox.h"

using namespace client;

namespace {

class LoginRolesTest : public testsupport::LoginFixture {
protected:
    void openCreation() {
        login();
        answerPreLogin();
        answerLogin({});
        ASSERT_TRUE(roleCreateRoot());
    }
    static engine::EditBox* nameBox() {
        return FindWidByTag<engine::EditBox>(roleCreateRoot(), kRoleNameBoxTag, kRoleCreateLayout);
    }
    void create(const std::string& name) {
        nameBox()->setText(name);
        onRoleCreatePressed();
    }
};

TEST_F(LoginRolesTest, NamesAreCheckedBeforeAnythingIsSent) {
    openCreation();
    struct Case {
        const char* name;
        bool sent;
        std::vector<std::string> tips;  // of message 380086
    };
    const Case cases[] = {
        {"一二三四五六七", true, {}},
        {"一二三四五六七八", false, {""}},
        {"", false, {}},
        {"云中😀君", false, {kRoleNameWarning, std::string("😀") + kRoleBadCharSuffix}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSysMsg();
        socket.clear();
        create(c.name);
        EXPECT_EQ(socket.count(make_cmd(1, 44)), c.sent ? 1 : 0);
        EXPECT_EQ(tips(kRoleNameRefusedMsg), c.tips);
    }
}

TEST_F(LoginRolesTest, TheAllowedCharacterTableNarrowsTheNames) {
    openCreation();
    setAllowedNameCharacters(std::string("云中君"));
    create("云中人");
    EXPECT_EQ(socket.count(make_cmd(1, 44)), 0);
    EXPECT_EQ(tips(kRoleNameRefusedMsg),
              (std::vector<std::string>{kRoleNameWarning, std::string("人") + kRoleBadCharSuffix}));
    create("君中云");
    EXPECT_EQ(socket.count(make_cmd(1, 44)), 1);
}

TEST_F(LoginRolesTest, ARefusedCreationCanBeTriedAgainAndTheNewRoleEnters) {
    set_serverID(3);
    PushUI(UI_SererListUi());
    openCreation();
    // The server-select screen under it loses its account button.
    EXPECT_FALSE(FindWidByTag(getServerListNode(), kServerSelectAccountButtonTag)->isVisible());
    setRoleCreateSex(1);
    create("云中君");
    const auto sent = socket.last<netData::stCreatePlayerCmd>(make_cmd(1, 44));
    EXPECT_EQ(sent.name(), Return_ASC("云中君"));
    EXPECT_EQ(sent.sex(), 1);
    EXPECT_EQ(sent.oldzoneid(), 3);

    netData::stCreatePlayerCmdRet refused;
    refused.set_errorcode(5);
    socket.feed(make_cmd(1, 45), refused);
    EXPECT_EQ(tips(kRoleCreateErrorBase - 5), std::vector<std::string>{""});
    EXPECT_TRUE(roleCreateRoot());
    // A code whose message id would pass the int range shows nothing and keeps the screen.
    refused.set_errorcode(INT32_MIN);
    socket.feed(make_cmd(1, 45), refused);
    EXPECT_TRUE(roleCreateRoot());
    EXPECT_EQ(socket.count(make_cmd(1, 7)), 0);

    create("风无痕");
    socket.feed(make_cmd(1, 45), netData::stCreatePlayerCmdRet());
    netData::stUpdateUserList roles;
    roles.add_players()->set_szname(Return_ASC("风无痕"));
    socket.feed(make_cmd(1, 48), roles);
    EXPECT_EQ(socket.last<netData::stUserSelPlayer>(make_cmd(1, 7)).szname(), Return_ASC("风无痕"));
    EXPECT_TRUE(SDK_NEED_INFO_DATA.isCreat);
    EXPECT_TRUE(roleCreationReportPending());
}

TEST_F(LoginRolesTest, TheRandomNameJoinsAFirstAndASecondPartAndASexSwitchDrawsAgain) {
    engine::randomSource().seed(7);
    const DataTable* names = findDataTable(kPlayerNameTable);
    ASSERT_TRUE(names);
    auto partOf = [&](const std::string& name, int mark) {
        for (const auto& [id, row] : names->rows) {
            if (row.integer("Mark") == mark && name.rfind(row.text("Name"), 0) == 0) return true;
        }
        return false;
    };
    const std::string name = randomRoleName();
    EXPECT_TRUE(partOf(name, 1)) << name;

    openCreation();
    std::set<std::string> drawn;
    for (int i = 0; i < 6; ++i) {
        setRoleCreateSex(i % 2);
        drawn.insert(nameBox()->getText());
        EXPECT_EQ(roleCreateSex(), i % 2);
    }
    EXPECT_GT(drawn.size(), 1u);

    // A mark no row has leaves its part empty instead of drawing for ever.
    useTable(kPlayerNameTable,
             R"({"1": {"Name": "云", "Mark": 1}, "2": {"Name": "风", "Mark": 1}})");
    const std::string firstOnly = randomRoleName();
    EXPECT_TRUE(firstOnly == "云" || firstOnly == "风") << firstOnly;
}

TEST_F(LoginRolesTest, TheFirstRoleChoiceBindsTheOneHandlerThatEntersWithTheCurrentName) {
    login();
    answerPreLogin();
    PlayerEnterGame(Return_ASC("甲"));
    PlayerEnterGame(Return_ASC("乙"));
    EXPECT_EQ(socket.count(make_cmd(1, 7)), 2);
    answerSelect();
    const auto relogin = socket.last<netData::stUserReLoginGameSvr>(make_cmd(1, 5));
    EXPECT_EQ(relogin.szplayername(), Return_ASC("乙"));
    EXPECT_EQ(relogin.gamesvr_id_type(), 5);
    EXPECT_EQ(relogin.btrelogintype(), 0);
    EXPECT_EQ(relogin.dwuseronlyid(), 9007199254740993LL);
    // No 1-11 came: the token is all zeros.
    EXPECT_EQ(relogin.tokencheck(), 0);
    const netData::stLoginToken& t = relogin.token();
    for (int64_t v :
         {int64_t{t.createtime()}, int64_t{t.updatetime()}, int64_t{t.tokencheck()},
          int64_t{t.ip()}, int64_t{t.loginsvr_id()}, int64_t{t.tmp()}, int64_t{t.dwtmpid()}}) {
        EXPECT_EQ(v, 0);
    }
    // The game server is the login server's host at the port of 1-8, not the address of 1-8.
    EXPECT_EQ(getIpv6(), "127.0.0.1");
    EXPECT_TRUE(net().isConnected());
}

TEST_F(LoginRolesTest, ARefusedChoiceOnlyLogs) {
    login();
    answerPreLogin();
    PlayerEnterGame(Return_ASC("甲"));
    answerSelect(3);
    EXPECT_EQ(socket.count(make_cmd(1, 5)), 0);
    EXPECT_FALSE(netErrorShown());
    EXPECT_EQ(log.count("role choice refused with code 3"), 1);
    // The wait for the reply ended with it.
    run(loginSettings().replyTimeoutSeconds + 1);
    EXPECT_FALSE(netErrorShown());
}

TEST_F(LoginRolesTest, ASilentRoleChoiceUnbindsItsHandler) {
    login();
    answerPreLogin();
    PlayerEnterGame(Return_ASC("甲"));
    run(loginSettings().replyTimeoutSeconds + 0.5);
    EXPECT_TRUE(netErrorShown());
    EXPECT_FALSE(LuaDirector::get_instance().has_registerd(make_cmd(1, 8)));
    answerSelect();
    EXPECT_EQ(socket.count(make_cmd(1, 5)), 0);
}

}  // namespace
