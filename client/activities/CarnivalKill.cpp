/*
 * Runs the kill-spree event's two screens from one shared state. g_CarnivalKill looks up the
 * player's level bracket, stores its map and score in the figures, then opens or closes the panel;
 * the 28-171 and 28-172 messages fill in the other figures and redraw it. The info screen reads
 * the tables when it is opened and offers walking or flying to the bracket's map, both through
 * target(). The countdown timer lives apart from the panel, so the time left goes on falling while
 * the panel is closed.
 */
#include "client/activities/CarnivalKill.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "about_logic_1.pb.h"
#include "client/activities/ActivityRewards.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/DailyActivityTable.h"
#include "client/activities/DayActivities.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/WaySearch.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "activities";
constexpr int64_t kCarnivalType = 30;
// kCarnivalType picks the entry in the daily table by dwType, while this index is what
// isDayActivityOpen gets when g_CarnivalKill is called without a state. The info screen takes its
// index from the entry's timeHuodong instead.
constexpr int64_t kCarnivalIndex = 6;
constexpr int64_t kVipRow = 3;
constexpr int kVipMsg = 380125, kThereMsg = 380126, kClosedMsg = 380127;
constexpr int kFlyToMap = 5;
constexpr float kTextGap = 10;
constexpr float kTimeWidth = 290, kRulesWidth = 291, kTargetWidth = 527, kLineWidth = 222;
constexpr float kSlide = 110, kSlideStep = 20;
constexpr int kLineButtonTag = 3;
const std::string kIndent(15, ' ');

ScreenSlot& info() {
    static ScreenSlot slot(kCarnivalInfoLayout, {.logTag = kTag, .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}
ScreenSlot& panel() {
    static ScreenSlot slot(kCarnivalPanelLayout, {.logTag = kTag, .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// Shared by the message handlers, the timers and the panel. A timer id of 0 means that timer is
// not running, which slide() and carnivalSliding() rely on.
struct CarnivalState {
    CarnivalFigures figures;
    int countdownTimer = 0;
    int slideTimer = 0;
    bool up = true;  // the direction of the next slide
};
CarnivalState& state() {
    static CarnivalState s;
    return s;
}

int64_t playerLevel() { return mainRoleLevel(); }
int64_t playerVip() {
    const Actor_Data* me = Player_GetPlayers();
    return me ? me->viplvl : 0;
}

const DataRow* carnivalEntry() {
    for (const DataRow* row : dailyActivityRows()) {
        if (row->integer("dwType") == kCarnivalType) return row;
    }
    return nullptr;
}

// A missing table or row gives 0. A player of VIP level 0 may then fly, since fly() refuses only a
// level below the need.
int64_t neededVip() {
    const DataTable* global = findDataTable("mydb_Global_tbl");
    const DataRow* row = global ? global->row(kVipRow) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "carnival: no global row ", kVipRow, "; flying needs no VIP level");
        return 0;
    }
    return row->integer("NeedViplevel");
}

struct Bracket {
    int64_t map = 0, score = 0;
};
// Both ends of a bracket count as inside it: with downLv 30 and upLv 39, levels 30 and 39 match
// and 40 does not. Where brackets overlap, the first in the table's order wins. A level in none
// gives nullopt, which callers treat as having no map to go to.
std::optional<Bracket> bracketOf(int64_t level) {
    const DataTable* table = findDataTable(kKillSpreeTable);
    if (!table) return std::nullopt;
    for (const auto& [id, row] : table->rows) {
        if (row.integer("downLv") <= level && level <= row.integer("upLv")) {
            return Bracket{row.integer("mapId"), row.integer("awardScore")};
        }
    }
    return std::nullopt;
}

// True for the map of any bracket, not just the player's own, so the panel can open on a map where
// drawTargetLine still shows the way to another one.
bool isCarnivalMap(int64_t map) {
    const DataTable* table = findDataTable(kKillSpreeTable);
    if (!table) return false;
    return std::any_of(table->rows.begin(), table->rows.end(),
                       [map](const auto& r) { return r.second.integer("mapId") == map; });
}

std::string mapName(int64_t map) {
    const MapInfo_Data* m = findMapInfo(static_cast<int>(map));
    return m ? m->MapName : std::string();
}

void richText(ScreenSlot& slot, int tag, const std::string& text, float width) {
    if (engine::Node* n = slot.find(tag)) {
        MMR_EditRichText_Plus(n, "</F0,20,255-255-255-255,noneF/>" + text, "", 0, n->getContentSize().height, width);
    }
}

// The info screen's target: the event must be open and the level in a bracket.
std::optional<int64_t> target() {
    // The event is checked before the level, so a closed event gets its message, while a level
    // outside the brackets ends the tap silently.
    const DataRow* entry = carnivalEntry();
    if (!entry || !isDayActivityOpen(entry->integer("timeHuodong"))) {
        pushMsg(kClosedMsg);
        return std::nullopt;
    }
    const std::optional<Bracket> bracket = bracketOf(playerLevel());
    if (!bracket) return std::nullopt;
    return bracket->map;
}

void go() {
    const std::optional<int64_t> map = target();
    if (!map) return;
    if (GameScene_GetNowMapID() == *map) {
        pushMsg(kThereMsg);
        return;
    }
    Map_WaySearch(std::to_string(*map), std::nullopt, std::nullopt);
    CloseUI_Carnival_Kill();
}

void fly() {
    const int64_t need = neededVip();
    // The VIP check comes before target(), so a player below the level sees the VIP message even
    // while the event is closed. The needed level is filled into that message's placeholder.
    if (playerVip() < need) {
        const SysMsgRow* row = findSysMsgRow(kVipMsg);
        pushMsg(kVipMsg, fillPlaceholders(row ? row->CONTENT : "", {std::to_string(need)}));
        return;
    }
    const std::optional<int64_t> map = target();
    if (!map) return;
    if (GameScene_GetNowMapID() == *map) {
        pushMsg(kThereMsg);
        return;
    }
    netData::stQueryFlyMove msg;
    msg.set_flytype(kFlyToMap);
    msg.set_parmvalue(static_cast<int32_t>(*map));
    send_msg(make_cmd(2, 63), msg);
    CloseUI_Carnival_Kill();
}

void walkToBracket() {
    const std::optional<int64_t> map = state().figures.bracketMap;
    if (!map || GameScene_GetNowMapID() == *map) return;
    Map_WaySearch(std::to_string(*map), std::nullopt, std::nullopt);
}

void drawTargetLine() {
    if (!panel().isOpen()) return;
    const std::optional<int64_t> map = state().figures.bracketMap;
    // Three cases follow. On the own map the own kills and their caption show and the line is
    // hidden; on another map it is the reverse; with no bracket all of them are hidden.
    const bool there = map && GameScene_GetNowMapID() == *map;
    for (int tag : {kCarnivalOwnCaption, kCarnivalOwnKills}) {
        if (engine::Node* n = panel().find(tag)) n->setVisible(there);
    }
    engine::Node* line = panel().find(kCarnivalLine);
    if (!line) return;
    line->setVisible(!there && map);
    if (there || !map) return;
    const auto layout = MMR_EditRichText_Plus(
        line, "</F0,20,255-255-255-255,noneF/>前往</F0,20,0-252-0-255,noneF/>" + mapName(*map) +
                  "</F0,20,255-255-255-255,noneF/>杀敌",
        "", 0, line->getContentSize().height, kLineWidth, true);
    // The button is made only when the line has none under this tag, and is found again on later
    // redraws. It is fully transparent but takes touches, which makes the line act as a link.
    auto* button = dynamic_cast<engine::Button*>(line->getChildByTag(kLineButtonTag));
    if (!button) {
        engine::Ref<engine::Button> made = engine::Button::create();
        made->setOpacity(0);
        made->setTouchEnabled(true);
        ScreenSlot::bindTap(made.get(), walkToBracket);
        line->addChild(made.get(), 2, kLineButtonTag);
        button = made.get();
    }
    // The touch area follows the text as just laid out, since map names differ in length, and
    // falls back to the node's size when no measure comes back.
    const float width = layout && layout->width ? *layout->width : line->getContentSize().width;
    const float height = layout ? layout->height : line->getContentSize().height;
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({width, height});
    button->setAnchorPoint({0, 1});
    button->setPosition(0, line->getContentSize().height);
}

void slideTick(float startY, float direction, int step) {
    CarnivalState& s = state();
    engine::Node* body = panel().find(kCarnivalBody);
    auto* toggle = panel().find<engine::Widget>(kCarnivalToggle);
    // The position is worked out from the start and the tick number, not added to the last one, so
    // rounding can't pile up. From 200 upwards, tick 1 gives 220 and tick 6 gives min(110, 120),
    // hence 310, which ends the slide.
    const float moved = std::min(kSlide, kSlideStep * static_cast<float>(step));
    if (body) body->setPositionY(startY + direction * moved);
    if (moved >= kSlide) {
        Timer_Delete(s.slideTimer);
        s.slideTimer = 0;
        if (toggle) toggle->setTouchEnabled(true);
    }
}

void slide() {
    CarnivalState& s = state();
    // One slide at a time: a second would start from a halfway height and leave the body off its
    // two resting places.
    if (s.slideTimer) return;
    engine::Node* body = panel().find(kCarnivalBody);
    if (!body) return;
    const float startY = body->getPositionY();
    const float direction = s.up ? 1.0f : -1.0f;
    s.up = !s.up;
    if (auto* toggle = panel().find<engine::Widget>(kCarnivalToggle)) toggle->setTouchEnabled(false);
    auto step = std::make_shared<int>(0);
    s.slideTimer = Timer_Create([startY, direction, step] { slideTick(startY, direction, ++*step); }, "杀敌狂欢上下伸缩");
}

}  // namespace

engine::Node* UI_Carnival_Kill() {
    if (info().isOpen()) return nullptr;
    engine::Node* root = info().open("the carnival info screen does not open");
    if (!root) return nullptr;
    info().onTap(kCarnivalClose, CloseUI_Carnival_Kill);
    info().onTap(kCarnivalGo, go);
    info().onTap(kCarnivalFly, fly);
    InitUI_Carnival_Kill();
    return root;
}

void InitUI_Carnival_Kill() {
    const DataRow* entry = carnivalEntry();
    // The entry's timeHuodong leads to the timed row that holds the texts and rewards. Without
    // either, the screen stays as its layout drew it and a warning is logged.
    const DataRow* row = entry ? dayActivityInfoRow(entry->integer("timeHuodong")) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "carnival: no daily entry of type 30 with its timed row");
        return;
    }
    if (auto* l = info().find<engine::Text>(kCarnivalLevel)) l->setString(std::to_string(row->integer("needReamlv")));
    if (auto* l = info().find<engine::Text>(kCarnivalPower)) l->setString(row->text("fighting"));
    richText(info(), kCarnivalTime, kIndent + row->text("showTime"), kTimeWidth);
    richText(info(), kCarnivalRules, kIndent + row->text("word2"), kRulesWidth);
    fillActivityRewards(info().find(kCarnivalRewards), activityRewardIds(row->text("reward")), kTextGap);
    const int64_t need = neededVip();
    // The badge shows only while the player falls short: with 3 needed it shows at level 2 and is
    // gone at level 3.
    if (engine::Node* badge = info().find(kCarnivalVip)) badge->setVisible(playerVip() < need);
    if (auto* l = info().find<engine::Text>(kCarnivalVipText)) l->setString("需要VIP" + std::to_string(need));
    engine::Node* line = info().find(kCarnivalTarget);
    const std::optional<Bracket> bracket = bracketOf(playerLevel());
    const MapInfo_Data* map = bracket ? findMapInfo(static_cast<int>(bracket->map)) : nullptr;
    if (line) line->setVisible(map != nullptr);
    if (line && map) {
        MMR_EditRichText_Plus(line,
                              "</F0,20,255-255-255-255,noneF/>您当前</F0,20,0-252-0-255,noneF/>" +
                                  std::to_string(playerLevel()) + "</F0,20,255-255-255-255,noneF/>级,请前往</F0,20,0-252-0-255,noneF/>" +
                                  map->MapName + "</F0,20,255-255-255-255,noneF/>参与活动.",
                              "", 0, line->getContentSize().height, kTargetWidth);
    }
}

void UpdateUI_Carnival_Kill() {}
void CloseUI_Carnival_Kill() { info().close(); }
void SetVisibleUI_Carnival_Kill(bool visible) { info().setVisible(visible); }
std::optional<bool> GetVisibleUI_Carnival_Kill() { return info().visible(); }

engine::Node* UI_Carnival_Kill2() {
    if (panel().isOpen()) {
        drawTargetLine();
        return nullptr;
    }
    engine::Node* root = panel().open("the carnival panel does not open");
    if (!root) return nullptr;
    panel().onTap(kCarnivalToggle, slide);
    InitUI_Carnival_Kill2();
    return root;
}

void InitUI_Carnival_Kill2() {
    UpdateUI_Carnival_Kill2();
    drawTargetLine();
}

void UpdateUI_Carnival_Kill2() {
    if (!panel().isOpen()) return;
    const CarnivalFigures& f = state().figures;
    if (auto* l = panel().find<engine::Text>(kCarnivalLeft)) l->setString(Return_BigTime_All(std::floor(f.timeLeft)));
    if (auto* l = panel().find<engine::Text>(kCarnivalKills)) {
        l->setString(std::to_string(f.totalKills) + "/" + std::to_string(f.target));
    }
    if (auto* l = panel().find<engine::Text>(kCarnivalOwnKills)) l->setString(std::to_string(f.ownKills));
    if (auto* l = panel().find<engine::Text>(kCarnivalScore)) {
        // The score is worked out here, not sent: 2 a kill and 15 own kills give 30. Without a
        // bracket it reads 0.
        l->setString(std::to_string(f.scorePerKill.value_or(0) * f.ownKills));
    }
}

// Stops a slide halfway if need be and sets the direction back, so the next panel's first slide
// goes up. The bracket is forgotten, but time, target and kills stay and the countdown goes on, so
// a reopened panel shows current figures.
void CloseUI_Carnival_Kill2() {
    CarnivalState& s = state();
    Timer_Delete(s.slideTimer);
    s.slideTimer = 0;
    s.up = true;
    s.figures.bracketMap.reset();
    s.figures.scorePerKill.reset();
    panel().close();
}

void SetVisibleUI_Carnival_Kill2(bool visible) { panel().setVisible(visible); }
std::optional<bool> GetVisibleUI_Carnival_Kill2() { return panel().visible(); }

void g_CarnivalKill(std::optional<bool> isOpen) {
    const bool open = isOpen.value_or(isDayActivityOpen(kCarnivalIndex));
    const bool onMap = isCarnivalMap(GameScene_GetNowMapID());
    CarnivalState& s = state();
    const std::optional<Bracket> bracket = bracketOf(playerLevel());
    // The figures are stored before the panel opens, because opening draws the target line and the
    // score from them.
    s.figures.bracketMap = bracket ? std::optional<int64_t>(bracket->map) : std::nullopt;
    s.figures.scorePerKill = bracket ? std::optional<int64_t>(bracket->score) : std::nullopt;
    if (open && onMap) {
        PushUI(UI_Carnival_Kill2());
    } else {
        CloseUI_Carnival_Kill2();
    }
}

const CarnivalFigures& carnivalFigures() { return state().figures; }
bool carnivalSliding() { return state().slideTimer != 0; }

void CallBack_28_171(const netData::stSendKPInfo& msg) {
    CarnivalState& s = state();
    s.figures.timeLeft = static_cast<double>(msg.dwlefttime());
    s.figures.target = msg.dwtargetcnt();
    UpdateUI_Carnival_Kill2();
    // The old countdown is removed first, so a repeated message restarts the clock from the new
    // time instead of leaving two timers that would both take seconds off.
    Timer_Delete(s.countdownTimer);
    s.countdownTimer = Timer_Create(
        [](double elapsed) {
            CarnivalState& c = state();
            // Takes off the elapsed time it is given, not a fixed second. At or below 0 the value
            // is pinned to 0 and shown once more, and the id is cleared before the callback
            // returns false.
            c.figures.timeLeft -= elapsed;
            if (c.figures.timeLeft <= 0) {
                c.figures.timeLeft = 0;
                UpdateUI_Carnival_Kill2();
                c.countdownTimer = 0;
                return false;
            }
            UpdateUI_Carnival_Kill2();
            return true;
        },
        1.0, std::nullopt, "杀敌狂欢倒计时");
}

void CallBack_28_172(const netData::stSendKPKillNum& msg) {
    state().figures.totalKills = msg.ntotalkillcnt();
    state().figures.ownKills = msg.nmykillcnt();
    UpdateUI_Carnival_Kill2();
}

void resetCarnivalKill() {
    CarnivalState& s = state();
    // The timers go before the state is overwritten, since their ids are kept there and would be
    // lost.
    Timer_Delete(s.countdownTimer);
    Timer_Delete(s.slideTimer);
    info().release();
    panel().release();
    s = CarnivalState{};
}

}  // namespace client
