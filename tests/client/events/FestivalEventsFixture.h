// The festival-family screens on the shipped sample rows: their layouts, the event tables,
// the item templates and system messages, a running game scene to tap on, the HUD's dots
// captured, and builders for the family messages.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <tuple>

#include "about_activities_2.pb.h"
#include "client/events/EventData.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/support/LaidText.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/WorldMsgHooks.h"
#include "native/GameDirector.h"

namespace festivaltest {

// Builds the surroundings of a festival screen test: layouts, tables, messages and a running game
// scene to tap on. A test makes server messages with opening() and detail(), taps through tapOn(),
// and reads the outcome from the recorded requests, the recent system messages and hudDots. The
// base fixture is set up first and taken down last, because the scene and the hooks are used on
// top of it.
class EventsFixture : public testsupport::ScreenDataFixture {
protected:
    EventsFixture(const std::string& file, int layouts) : ScreenDataFixture(file, layouts) {}
    void SetUp() override {
        ScreenDataFixture::SetUp();
        // The loader's result must be at least 1 for each file, so a layout that is missing or
        // empty stops the test here and not later at a null widget.
        for (const char* file : {"fuben_trips.json", "pay_ui.json", "confirm_once.json", "dreamland.json", "open_service.json"})
            ASSERT_GE(client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file), 1) << file;
        client::loadEventTables();
        for (const char* table : {"mydb_midscoremarket_tbl", "mydb_midcardpricetbl_tbl", "mydb_midcardprizetbl_tbl"})
            client::loadDataTable(table);
        ASSERT_TRUE(client::loadSysMsgTable());
        ASSERT_TRUE(client::loadItemBaseTable());
        // Keeps the last state per tag, not the order of the calls. The lambda holds this
        // fixture's pointer, so TearDown puts a hook that does nothing in its place before the
        // fixture is destroyed.
        client::worldMsgHudHooks().functionTipsShow = [this](int tag, bool on) { hudDots[tag] = on; };
        setenv("TZ", "UTC", 1);
        // The C library takes up a changed TZ here; with UTC the begin time in detail() falls on
        // midnight.
        tzset();
        native::GameDirector::getInstance().run_game_scene();
    }
    void TearDown() override {
        client::worldMsgHudHooks().functionTipsShow = [](int, bool) {};
        native::GameDirector::getInstance().reset();
        ScreenDataFixture::TearDown();
    }

    // A family's opening message: (row, isopen, hasdot) per entry.
    static netData::stLeftRedDot opening(int family, std::initializer_list<std::tuple<int, int, int>> rows) {
        netData::stLeftRedDot msg;
        msg.set_mainid(family);
        for (const auto& [row, open, dot] : rows) {
            netData::RedDotSubInfo* info = msg.add_infos();
            info->set_subid(row);
            info->set_isopen(open);
            info->set_hasdot(dot);
        }
        return msg;
    }
    static netData::stQueryDetailOAInfo_RET detail(int family, int row, int64_t can, int64_t awarded,
                                                   int value = 0, int lines = 0) {
        netData::stQueryDetailOAInfo_RET reply;
        reply.set_thecode(0);
        reply.set_mainid(family);
        reply.set_subid(row);
        reply.set_canawardbit(static_cast<int32_t>(can));
        reply.set_awardedbit(static_cast<int32_t>(awarded));
        reply.set_dbindexvalue(value);
        reply.set_begintime(1462233600);  // 2016-05-03 00:00 UTC
        reply.set_duretime(7);
        // Adds one entry per line with no awards taken; by default the reply has none.
        for (int i = 0; i < lines; ++i) reply.add_infos()->set_nawardedtime(0);
        return reply;
    }
    // The tab's detail asked for last (28-129).
    int64_t askedRow() const {
        // Without a request there is no message to read, so the count is checked first and -1
        // stands for none.
        return socket.count(client::make_cmd(28, 129)) == 0
                   ? -1
                   : socket.last<netData::stQueryDetailOAInfo>(client::make_cmd(28, 129)).subid();
    }
    std::pair<int, int> lastClaim() const {
        // {-1, -1} means that nothing was claimed; otherwise the pair is family and row.
        if (socket.count(client::make_cmd(28, 38)) == 0) return {-1, -1};
        const auto claim = socket.last<netData::stClickOAItem>(client::make_cmd(28, 38));
        return {claim.mainid(), claim.subid()};
    }
    static engine::Node* under(engine::Node* root, int tag) { return root ? client::FindWidByTagEx(root, tag) : nullptr; }
    // A null node or one that is not a widget counts as not touchable, since the cast gives null
    // for both.
    static bool touchable(engine::Node* node) {
        auto* widget = dynamic_cast<engine::Widget*>(node);
        return widget && widget->isTouchEnabled();
    }
    static bool shown(engine::Node* node) { return node && node->isVisible(); }
    // Looks in the recent list, so a message that was not kept there counts as not shown.
    static bool showed(int id) {
        for (const auto& r : client::sysMsgRecentList())
            if (r._nMsgId == id) return true;
        return false;
    }
    void tapOn(engine::Node* node) {
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(node);
        // One frame runs first, so the tap meets the scene after its pending updates.
        frames(1);
        tap(node);
    }

    std::map<int, bool> hudDots;
};

}  // namespace festivaltest
