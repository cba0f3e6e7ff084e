// The lottery's screens on the shop's small world: the shipped board-game tables, the
// lottery's layouts and the purchase dialog's, the main role, and helpers that feed the
// board-game messages.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_activities_5.pb.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/Zillionaire.h"
#include "client/shop/ShopFixture.h"
#include "engine/ui/Widget.h"

namespace lotterytest {

// Puts the board game on the shop's world and gives its tests short ways to drive and read it.
// Data goes in as protobuf answers handed straight to the 27-2 and 27-4 callbacks, and is read
// back from the widgets under the screen's root, the recorded requests and the recent system
// messages. The board's state lives in the client's globals, so it is reset on both sides of a
// test. A test normally starts with openBoard, then feeds results and lets frames run.
class BoardFixture : public shoptest::ShopFixture {
protected:
    BoardFixture() : ShopFixture({"zillionaire.json", "sys_tips_2.json"}) {}
    void SetUp() override {
        ShopFixture::SetUp();
        for (const char* t : {client::kBigRichStatusTable, client::kBigRichDicePointTable,
                              client::kBigRichDiceTimeTable, client::kBigRichWishTimesTable,
                              client::kBigRichWishWellTable, client::kBigRichGiftTable,
                              client::kBigRichQuestionTable, client::kBigRichShopTable})
            client::loadDataTable(t);
        client::declareZillionaireTables();
        client::FUN_Shader_Admin_Init();
        resetBoard();
        role()->sex = 1;
        role()->yb = 345;
    }
    void TearDown() override {
        // The screens close before the state is reset, and both happen before the base fixture
        // takes its world down.
        client::CloseUI_Activity_Zillionaire();
        client::CloseUI_TreviTip();
        client::CloseUI_Activity_TreviReward();
        resetBoard();
        ShopFixture::TearDown();
    }
    // The wheels' and stars' layouts and the event tables they read.
    static void loadEventScreens() {
        // A failed load returns from this helper only: the tables below stay unloaded, but the
        // calling test goes on.
        ASSERT_GE(client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/lucky_wheels.json"), 1);
        client::loadDataTable("mydb_huodongzhu_tbl");
        client::loadDataTable("mydb_huodongzi_tbl");
    }
    static void resetBoard() {
        client::resetZillionaireState();
        client::resetTreviScreens();
        client::resetZillionaireShop();
    }

    struct State {
        int board = 1, step = 0, usedFree = 0, boughtDice = 0, leftBought = 0, usedBought = 0, boughtWish = 0;
        std::vector<int> buyinfos = {};
    };
    // Feeds a whole 27-2 answer. Fields the caller leaves out go in at State's defaults, so a
    // second call replaces the earlier position and does not add to it. The marked redraws run at
    // once, so widgets can be read without a frame.
    static void state(const State& s) {
        netData::stBigRichInfo_Ret m;
        m.set_gridtype(s.board);
        m.set_curgridstep(s.step);
        m.set_usefreedicetimes(s.usedFree);
        m.set_buydicetimes(s.boughtDice);
        m.set_buyleftdicetimes(s.leftBought);
        m.set_usebuydicetimes(s.usedBought);
        m.set_buywishtimes(s.boughtWish);
        for (int n : s.buyinfos) m.add_buyinfos(n);
        client::CallBack_27_2(m);
        client::runMarkedRedraws();
    }
    struct Result {
        int op = 0, code = 0, dice = 0, step = 0, event = 0, gift = 0, wish = 0;
    };
    // Feeds a 27-4 answer and runs no redraws or frames afterwards; a caller who wants to see its
    // effect over time runs them with seconds().
    static void result(const Result& r) {
        netData::stQueryBigRichOperate_Ret m;
        m.set_thecode(r.code);
        m.set_operatetype(r.op);
        m.set_dicenum(r.dice);
        m.set_movestep(r.step);
        m.set_eventid(r.event);
        m.set_giftindex(r.gift);
        m.set_wishpos(r.wish);
        client::CallBack_27_4(m);
    }
    // The HUD's way in: 27-1, the screen, and the answer at the server's position.
    void openBoard(const State& s) {
        client::SendMsg_27_1();
        client::PushUI(client::UI_Activity_Zillionaire());
        // Without a root the helper stops here and the state is never fed.
        ASSERT_TRUE(client::zillionaireRoot());
        state(s);
    }
    // Null while the screen is closed, which lets touchable() answer false then, as it does for a
    // node that is no widget.
    static engine::Node* board(int tag) {
        return client::zillionaireRoot() ? client::FindWidByTag(client::zillionaireRoot(), tag, "") : nullptr;
    }
    static bool touchable(int tag) {
        auto* w = dynamic_cast<engine::Widget*>(board(tag));
        return w && w->isTouchEnabled();
    }
    // The positions whose holders carry a marker.
    static std::vector<int> markers() {
        std::vector<int> out;
        // Both ends are included, so the positions before the first grid and after the last are
        // looked at too.
        for (int p = 0; p <= client::kBoardGrids + 1; ++p) {
            engine::Node* holder = client::zillionaireHolder(p);
            if (holder && holder->getChildByTag(client::kZilMarkerTag)) out.push_back(p);
        }
        return out;
    }
    std::vector<int> opsSent() const {
        std::vector<int> out;
        for (const auto& s : socket.sent()) {
            // Other requests are skipped; the operate types of the 27-3 ones come out in the order
            // sent.
            if (s.cmd != client::make_cmd(27, 3)) continue;
            netData::stQueryBigRichOperate m;
            m.ParseFromString(s.body);
            out.push_back(m.operatetype());
        }
        return out;
    }
    static bool wears(engine::Node* node, client::ShaderKey key) {
        return client::lookTarget(node)->getShaderProgram() == client::ShaderControl(key);
    }
    // The text of the latest showing of a message.
    static std::string lastShown(int id) {
        const auto& recent = client::sysMsgRecentList();
        // Walks from the newest entry back, so a message shown twice gives its later text. An
        // empty result means either that the id was not shown or that it carried no text.
        for (auto it = recent.rbegin(); it != recent.rend(); ++it)
            if (it->_nMsgId == id) return it->_sMsg.value_or("");
        return "";
    }
    // Seconds on the virtual clock, a frame at a time.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
};

}  // namespace lotterytest
