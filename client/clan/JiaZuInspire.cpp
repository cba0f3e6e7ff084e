/*
 * Shows what the clan boss buff gives at the current inspiration level and at the next, and sends
 * the purchase. Opening copies the level from the clan record into level(), and each draw reads
 * that copy together with the table row for the clan's level. A purchase changes nothing locally:
 * the level moves when CallBack_6_67 brings the new one, which is written to both the copy and the
 * record and then marks an open screen for redraw. A draw that finds the level at the row's cap
 * closes the screen, so code running after a draw must expect it gone.
 */
#include "client/clan/JiaZuInspire.h"

#include <array>
#include <string>

#include "about_clan_3.pb.h"
#include "client/clan/ClanBossData.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanText.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/ItemDefs.h"
#include "client/kit/SysMsg.h"
#include "client/treasure/WuXingData.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

// "家族Boss04".
constexpr int kClose = 76401, kInspire = 76402, kInspireImage = 76403, kCost = 76404, kReward = 76411,
              kLevelNow = 76412, kLevelNext = 76413;
constexpr std::array<int, 3> kNowLines = {76405, 76406, 76407};
// Both tag lists run parallel to kZeroLines: index i of each is the label that line i is written
// to.
constexpr std::array<int, 3> kNextLines = {76408, 76409, 76410};
constexpr std::array<const char*, 3> kZeroLines = {"/dj生命加成  0%", "/dj攻击加成  0%", "/dj防御加成  0%"};
constexpr float kCostWidth = 46, kLineWidth = 150, kRewardWidth = 200;
// The yuanbao a purchase needs on the client, whatever cost the table shows.
constexpr int64_t kInspireYuanbao = 50;

ScreenSlot& page() {
    static ScreenSlot slot("家族Boss04", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

// Outlives the screen: closing leaves it as it is, and the next opening overwrites it from the
// record.
int64_t& level() {
    static int64_t l = 0;
    return l;
}

// Empty attributes, whether from data not yet loaded or a level without an entry, make drawColumn
// show its three zero lines.
PreciousAttrs attributesAt(int64_t lev) {
    if (!WuXingDataManage) {
        engine::logWarn("clan", "no treasure data yet; inspiration level ", lev, " shows no attributes");
        return {};
    }
    return WuXingDataManage->getSkillProperty(kClanBossBuffStatus, lev).value_or(PreciousAttrs{});
}

void drawColumn(const std::array<int, 3>& tags, const PreciousAttrs& attrs) {
    std::array<std::string, 3> lines;
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = kZeroLines[i];
    size_t at = 0;
    for (const auto& [code, value] : attrs) {
        if (value == 0) continue;
        if (at == lines.size()) break;
        const auto name = AffixexToAttrTypeStr.find(code);
        lines[at++] = "/dj" + (name == AffixexToAttrTypeStr.end() ? std::string() : name->second) + ":" +
                      percentText(static_cast<double>(value));
    }
    for (size_t i = 0; i < tags.size(); ++i) clanRich(page().need(tags[i]), lines[i], kClanCentred, kLineWidth);
}

// A missing role is answered like too little yuanbao: the message appears and nothing is sent.
void inspire() {
    const Actor_Data* role = Player_GetPlayers();
    if (role && role->yb >= kInspireYuanbao) {
        send_msg(make_cmd(6, 63));
    } else {
        pushMsg(kClanBossNoYuanbao);
    }
}

}  // namespace

engine::Node* UI_JiaZu_ZhanYiGuWuAdd() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the inspiration screen does not open");
    if (!root) return nullptr;
    // Must come before the first draw, which reads level() and not the record.
    level() = Player_JiaZu_Data().stClanDB.statuslev;
    page().onTap(kClose, CloseUI_JiaZu_ZhanYiGuWuAdd);
    page().onTap(kInspire, inspire);
    InitUI_JiaZu_ZhanYiGuWuAdd();
    // Asks the slot again instead of returning the local pointer, because the draw above may have
    // closed the screen.
    return page().root();
}

void InitUI_JiaZu_ZhanYiGuWuAdd() { UpdateUI_JiaZu_ZhanYiGuWuAdd(); }

void UpdateUI_JiaZu_ZhanYiGuWuAdd() {
    if (!page().isOpen()) return;
    auto* button = page().need<engine::Widget>(kInspire);
    engine::Node* image = page().find(kInspireImage);
    if (button) {
        FUN_Shader_Close(button);
        button->setTouchEnabled(true);
    }
    if (image) FUN_Shader_Close(image);
    const int64_t l = level();
    const ClanBossLevelRow row = clanBossLevelRow(Player_JiaZu_Data().stClanDB.dwLevel);
    // If nClanBossBuffLev were 10, level 9 would draw the columns for 9 and 10, while level 10
    // would close the screen before any column is drawn.
    if (l >= row.nClanBossBuffLev) {
        if (button) {
            FUN_Shader_HD(button);
            button->setTouchEnabled(false);
        }
        if (image) FUN_Shader_HD(image);
        if (engine::Node* cost = page().find(kCost)) cost->setVisible(false);
        CloseUI_JiaZu_ZhanYiGuWuAdd();
        return;
    }
    const PreciousAttrs now = attributesAt(l), next = attributesAt(l + 1);
    clanRich(page().need(kCost), std::to_string(row.nClanBossBuffCost), kClanCentred, kCostWidth);
    drawColumn(kNowLines, now);
    drawColumn(kNextLines, next);
    clanRich(page().need(kReward), "/dj 个人威望+50", kClanLeft, kRewardWidth);
    clanBossSetText(page().need(kLevelNow), std::to_string(l));
    clanBossSetText(page().need(kLevelNext), std::to_string(l + 1));
}

void CloseUI_JiaZu_ZhanYiGuWuAdd() { page().close(); }
void SetVisibleUI_JiaZu_ZhanYiGuWuAdd(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_ZhanYiGuWuAdd() { return page().visible(); }
engine::Node* getJiaZuZhanYiGuWuAddNode() { return page().root(); }
int64_t jiaZuInspireLevel() { return level(); }

void CallBack_6_67(const netData::stClanBossInspirationRet& msg) {
    // A refusal leaves both levels as they were and shows the message whose id is derived from the
    // base and the code.
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kClanBossInspireBase, msg.thecode()));
        return;
    }
    level() = msg.nlev();
    Player_JiaZu_Data().stClanDB.statuslev = msg.nlev();
    // The open screen is drawn once a frame, from the last level.
    if (page().isOpen()) markScreenChanged("UpdateUI_JiaZu_ZhanYiGuWuAdd", UpdateUI_JiaZu_ZhanYiGuWuAdd);
    pushMsg(kClanBossInspired);
}

void loadJiaZuInspireModule() { registerHandler("CallBack_6_67", CallBack_6_67); }

// Clears the screen's copy alone; the clan record and the page are left as they are.
void resetJiaZuInspire() { level() = 0; }

}  // namespace client
