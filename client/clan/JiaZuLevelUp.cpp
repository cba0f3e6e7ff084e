/*
 * Shows the clan's progress towards its next level and leads on to the other clan screens. Opening
 * binds the taps and then draws everything in one pass from the clan record and two rows of the
 * level table, the current level's and the next one's. Update is empty, so an open screen shows
 * changed data only if Init runs again. Most buttons push another screen and close this one, while
 * dissolving the clan goes through a confirmation first.
 */
#include "client/clan/JiaZuLevelUp.h"

#include <algorithm>

#include "about_clan_1.pb.h"
#include "about_clan_2.pb.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/ClanText.h"
#include "client/clan/JiaZuDonation.h"
#include "client/clan/JiaZuGlory.h"
#include "client/clan/JiaZuInfo.h"
#include "client/clan/JiaZuMenber.h"
#include "client/clan/JiaZuMenu.h"
#include "client/clan/JiaZuSure.h"
#include "client/effects/Fades.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

// "帮派界面12".
constexpr int kFlag = 74142, kFlagToo = 74143, kLevel = 74144, kNextLevel = 74145, kExp = 74146, kNeed = 74147,
              kCurrentText = 74148, kNextText = 74149, kBar = 74150, kMarkers = 74151, kMarkerParts = 74155,
              kNextPanel = 74159, kTopMark = 74160, kClose = 74161, kInfo = 74162, kMembers = 74163, kLog = 74164,
              kList = 74165, kShop = 74166, kDissolve = 74167;
constexpr float kTextWidth = 300;
constexpr float kFigureWidth = 200;
constexpr const char* kDissolveQuestion = "请问您是否确定解散本家族？";

ScreenSlot& page() {
    static ScreenSlot slot("帮派界面12", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

// Passed with a tap to add the button sound; a tap bound without it, such as the shop's, uses the
// slot's own settings.
const SlotTap kSound{.enableTouch = true, .sound = playButtonSound};

// Null when the table is missing or has no such level, so callers test the row before reading it.
const DataRow* levelRow(int64_t level) {
    const DataTable* table = findDataTable(kClanLevelTable);
    return table ? table->row(level) : nullptr;
}

void setFigure(int tag, int64_t value) {
    if (auto* label = page().need<engine::Text>(tag)) label->setString(std::to_string(value));
}

// Opening tag for the experience figures; the number is appended straight after it.
std::string expRun() { return "</F01,22," + std::string(g_rich_color.Orange) + ",noneF/> "; }
std::string textRun() { return "</F01,22," + std::string(g_rich_color.PaleGold) + ",noneF/>"; }

// A member whose btClanPower is not kClanLeader gets a message and no question. The request itself
// sits in the callback handed to the confirmation screen, so opening the question sends nothing.
// Once run, the callback closes the clan screens right after sending, without waiting for a reply.
void dissolve() {
    const JiaZu_Menber_Data* me = ownClanMember();
    if (me && me->btClanPower != kClanLeader) {
        pushMsg(kClanNoRightToDissolve);
        return;
    }
    PushUI(UI_JiaZu_SURE("</F0,20,255-255-255-255,noneF/>" + std::string(kDissolveQuestion) + "\n", [] {
        send_msg(make_cmd(6, 124), netData::stDisposeClan{});
        CloseUI_JiaZu_Info();
        CloseUI_JiaZu_Menber();
        CloseUI_JiaZu_Power();
        CloseUI_JiaZu_Menu();
        CloseUI_JiaZu_RiZhi();
        CloseUI_JiaZu_LevelUp();
        CloseUI_JiaZu_Info_Glory();
        CloseUI_JiaZu_Info_Power();
        CloseUI_JiaZu_Info_JunXian();
    }));
}

// The new screen is built as the argument, so it exists before this one closes. UI_JiaZu_Info
// returns null when its tab is already open; this screen closes in that case too.
void pushAndClose(engine::Node* screen) {
    PushUI(screen);
    CloseUI_JiaZu_LevelUp();
}

void bindControls() {
    page().onTap(kClose, CloseUI_JiaZu_LevelUp, kSound);
    page().onTap(kInfo,
                 [] {
                     // Sent before the tab is built; the other screen buttons here send no request
                     // of their own.
                     send_msg(make_cmd(6, 28), netData::stCertGetClanMsg{});
                     pushAndClose(UI_JiaZu_Info());
                 },
                 kSound);
    page().onTap(kMembers, [] { pushAndClose(UI_JiaZu_Menber()); }, kSound);
    page().onTap(kLog, [] { pushAndClose(UI_JiaZu_RiZhi()); }, kSound);
    // Pushed without closing, so the level screen stays open beneath the list.
    page().onTap(kList, [] { PushUI(UI_JiaZu_Show(nullptr)); }, kSound);
    page().onTap(kShop, [] { pushAndClose(UI_JiaZu_Shop()); });
    page().onTap(kDissolve, dissolve, kSound);
}

}  // namespace

// Horizontal scale of the bar, a quarter for each level gained plus the current level's share of
// the next quarter. Level 3 with 50 of 200 experience gives 0.25 * 2 + 0.25 * 0.25 = 0.5625.
// Surplus experience is clamped, so it never runs into the following quarter, and a need of 0 or
// less counts as a full share. From kClanTopLevel on the bar is full whatever the experience.
float clanLevelBarScale(int64_t level, int64_t exp, int64_t need) {
    if (level >= kClanTopLevel) return 1.0f;
    const double share = need <= 0 ? 1.0 : std::clamp(static_cast<double>(exp) / static_cast<double>(need), 0.0, 1.0);
    return static_cast<float>(0.25 * static_cast<double>(level - 1) + 0.25 * share);
}

engine::Node* UI_JiaZu_LevelUp() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the clan level screen does not open");
    if (!root) return nullptr;
    bindControls();
    InitUI_JiaZu_LevelUp();
    return root;
}

void InitUI_JiaZu_LevelUp() {
    if (!page().isOpen()) return;
    const JiaZuData& record = Player_JiaZu_Data();
    const int64_t level = record.stClanDB.dwLevel;
    // May be null: the need then reads 0, the current text is empty, and the bar shows this
    // level's quarter as full.
    const DataRow* row = levelRow(level);
    if (!row) engine::logWarn("clan", kClanLevelTable, " has no row for clan level ", level, "; its figures read 0");
    const int64_t need = row ? row->integer("dwNeedDOP") : 0;
    for (int tag : {kFlag, kFlagToo}) {
        if (engine::Node* flag = page().need(tag)) FUN_3D_Eff(flag, record.stClanDB.btClanFlag);
    }
    setFigure(kLevel, level);
    setFigure(kNextLevel, level + 1);
    clanRich(page().need(kExp), expRun() + std::to_string(record.dwNowExp64), kClanLeft, kFigureWidth);
    clanRich(page().need(kNeed), expRun() + std::to_string(need), kClanLeft, kFigureWidth);
    const DataRow* next = levelRow(level + 1);
    clanRich(page().need(kCurrentText), textRun() + (row ? row->text("AscensionInstructions") : std::string()),
             kClanLeft, kTextWidth);
    // Without a row for the next level, the current level's text is repeated here; with neither
    // row the text is empty.
    const DataRow* shownNext = next ? next : row;
    clanRich(page().need(kNextText),
             textRun() + (shownNext ? shownNext->text("AscensionInstructions") : std::string()), kClanLeft,
             kTextWidth);
    if (engine::Node* bar = page().need(kBar)) bar->setScaleX(clanLevelBarScale(level, record.dwNowExp64, need));
    const bool top = level >= kClanTopLevel;
    // The markers of levels 2 to 5, each of two images.
    for (int i = 0; i < 4; ++i) {
        // Marker i stands for level i + 2. At level 3 the markers for 2 and 3 are lit and those
        // for 4 and 5 grey; at the top level none is grey.
        const bool grey = !top && level < i + 2;
        for (int tag : {kMarkers + i, kMarkerParts + i}) clanSetGrey(page().need(tag), grey);
    }
    if (engine::Node* panel = page().need(kNextPanel)) panel->setVisible(!top);
    if (engine::Node* mark = page().need(kTopMark)) mark->setVisible(top);
    // The needed experience was filled in above all the same; at the top level its label is
    // hidden, and the top mark shows in place of the next-level panel.
    if (engine::Node* needed = page().need(kNeed)) needed->setVisible(!top);
}

void CloseUI_JiaZu_LevelUp() { page().close(); }
// Does nothing; drawing is done by InitUI_JiaZu_LevelUp, which returns at once when the screen is
// closed.
void UpdateUI_JiaZu_LevelUp() {}
void SetVisibleUI_JiaZu_LevelUp(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_LevelUp() { return page().visible(); }

}  // namespace client
