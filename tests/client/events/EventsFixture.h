// The events' tests on a small world with the main role: the shipped event tables and system
// messages, the HUD's family setters and dots recorded in order, and the local time zone fixed
// at UTC+8 so that dates read the same on every machine.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "client/events/EventData.h"
#include "client/events/EventHooks.h"
#include "client/kit/SysMsg.h"
#include "client/support/WalkWorldFixture.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/platform/Files.h"

namespace eventstest {

class EventsFixture : public testsupport::WalkWorldFixture {
protected:
    EventsFixture() : WalkWorldFixture(client::ActorKey(std::string("Player-1"))) {}
    void SetUp() override {
        WalkWorldFixture::SetUp();
        const char* tz = std::getenv("TZ");
        savedTz_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "CST-8", 1);
        tzset();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        client::loadEventTables();
        ASSERT_TRUE(client::loadSysMsgTable());
        savedHud_ = client::eventHudHooks();
        savedWorldHud_ = client::worldMsgHudHooks();
        client::EventHudHooks& hud = client::eventHudHooks();
        auto record = [this](const char* name) {
            return [this, name](bool on) { setters.emplace_back(name, on); };
        };
        hud.setOpenActivityVisible = record("open");
        hud.setOperatingActivity = record("operating");
        hud.setMergeActivity = record("merge");
        hud.setFestivalActivity = record("festival");
        hud.setLuckyDialActivity = record("dial");
        hud.setLotteryActivity = record("lottery");
        hud.setPlayerChargeActivity = record("charge");
        hud.setPlayerSpendActivity = record("spend");
        hud.setLuckyStar2 = record("star2");
        hud.setBigRich = record("rich");
        hud.setServerRankCharge = record("serverCharge");
        hud.setServerRankSpend = record("serverSpend");
        client::worldMsgHudHooks().functionTipsShow = [this](int tag, bool on) { dots.emplace_back(tag, on); };
    }
    void TearDown() override {
        client::eventHudHooks() = savedHud_;
        client::worldMsgHudHooks() = savedWorldHud_;
        engine::files().setResourceRoot({});
        if (savedTz_) setenv("TZ", savedTz_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
        WalkWorldFixture::TearDown();
    }
    // Keeps the message in the recent list however often it shows.
    static void keep(int id) {
        if (client::SysMsgRow* row = client::editSysMsgRow(id)) row->frequency = 1000;
    }
    static std::vector<int> shown() {
        std::vector<int> ids;
        for (const auto& r : client::sysMsgRecentList()) ids.push_back(r._nMsgId);
        return ids;
    }
    // Seconds since 1970 of a local date and hour.
    static int64_t localTime(int year, int month, int day, int hour = 0) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_isdst = -1;
        return static_cast<int64_t>(std::mktime(&t));
    }

    std::vector<std::pair<std::string, bool>> setters;
    std::vector<std::pair<int, bool>> dots;

private:
    std::optional<std::string> savedTz_;
    client::EventHudHooks savedHud_;
    client::WorldMsgHudHooks savedWorldHud_;
};

}  // namespace eventstest
