/*
 * Runs the leaderboard window: type tabs over one list, the main role's own place and value, and a
 * refresh button that is locked after opening. Opening the window or changing the tab records the
 * shown type and sends a query; the rows are drawn when UpdateUI_RankMain runs, from the ranking
 * store and for the type shown by then. The tab table supplies each type's label, own value, image
 * and destination. The helpers that take a slot do not depend on this page.
 */
#include "client/ranks/RankMain.h"

#include <memory>

#include "about_fight.pb.h"
#include "about_logic_3.pb.h"
#include "client/duels/DuelPoints.h"
#include "client/duels/DuelScreens.h"
#include "client/effects/NodeLooks.h"
#include "client/equip/EquipCalls.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimerSeconds.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceScreens.h"
#include "client/kit/FullScreen.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetScreens.h"
#include "client/ranks/RankData.h"
#include "client/ranks/RankRow.h"
#include "client/ranks/RankScreens.h"
#include "client/treasure/TreasureCalls.h"
#include "client/world/Actors.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "ranks";
constexpr float kNameWidth = 265, kValueWidth = 230;
constexpr const char* kLeft = "左对齐";

ScreenSlot& page() {
    static ScreenSlot slot(kRankMainLayout, {.logTag = kTag,
                                             .namedLookups = true,
                                             .missing = SlotMissingLine::isMissing("leaderboard widget"),
                                             .tap = {.enableTouch = true, .sound = nullptr}});
    return slot;
}

// Lives for the run and is overwritten in place, since the countdown timer holds a reference to
// countdown.
struct Window {
    int shownType = kRankDefaultType;
    int64_t countdown = 0;
    // The layout's medal image, the first place's.
    std::string firstPlace;
};
Window& window() {
    static Window w;
    return w;
}

const Actor_Data* me() { return Player_GetPlayers(); }
int64_t attribute(int64_t Actor_Attribute::*field) { return rankOwnAttribute(field); }

std::string number(int64_t n) { return std::to_string(n); }

// Floor 0 gives the bare "0层". For floor 12 the time follows in brackets, in red, with a missing
// time counting as 0 seconds; the font then returns to pale gold for the closing bracket.
std::string towerOwnValue() {
    const int64_t floor = getTopFloor();
    if (floor == 0) return "0层";
    return number(floor) + "层(" + rankFont(g_rich_color.Red) + Return_BigTime_All(static_cast<double>(getTopFloorTime().value_or(0))) +
           rankFont(g_rich_color.PaleGold) + " )";
}

// A type without a tab, such as an event ranking, leaves the tabs unselected and the go-to image
// as it was.
void showTabs(int type) {
    showRankTabs(page(), kRMFirstTab, type);
    if (const RankTab* tab = findRankTab(type))
        if (auto* goTo = page().need<engine::Button>(kRMGoTo))
            goTo->loadTextureNormal(std::string(kRankImages) + tab->goToImage);
}

void tabTap(int type) {
    if (type == window().shownType) return;
    showTabs(type);
    // Redraws go by this value, not by the type of the answer, so without it the old type would be
    // drawn again.
    window().shownType = type;
    sendMsg_QueryRank(type);
}

void goToTap() {
    if (const RankTab* tab = findRankTab(window().shownType)) tab->goTo();
    CloseUI_RankMain();
}

void refreshTap() {
    netData::stRankFush msg;
    msg.set_ranktype(window().shownType);
    send_msg(make_cmd(22, 9), msg);
}

void startCountdown() {
    window().countdown = kRankRefreshSeconds;
    startRankRefreshCountdown(page(), window().countdown, kRMRefresh, kRMRefreshCaption, kRMCountdown);
}

// Without a main role the VIP level reads 0 and the name is blank. Only sex 0 swaps the portrait;
// otherwise the layout's own image stays.
void fillHeader() {
    const Actor_Data* role = me();
    if (auto* vip = page().need<engine::Text>(kRMVip)) vip->setString(number(role ? role->VIPLevel : 0));
    if (role && role->sex == 0)
        if (auto* portrait = page().need<engine::ImageView>(kRMPortrait)) portrait->loadTexture(kRankFemalePortrait);
    if (engine::Node* name = page().need(kRMName))
        MMR_EditRichText_Plus(name, rankFont(g_rich_color.PaleGold) + "玩家名称：" + RichText_Escape(role ? role->Name : ""),
                              kLeft, std::nullopt, std::nullopt, kNameWidth);
}

// The number and the not-ranked mark exclude each other. Places 1 to 3 also get a medal: place 2
// shows its number and kRankMedal2, place 4 its number alone.
void drawOwnRank(int type) {
    const Rank_ListData* own = getRankOwnRow(type);
    auto* rank = page().need<engine::Text>(kRMOwnRank);
    auto* medal = page().need<engine::ImageView>(kRMMedal);
    engine::Node* mark = page().need(kRMNotRanked);
    if (mark) mark->setVisible(own == nullptr);
    if (rank) {
        rank->setVisible(own != nullptr);
        if (own) rank->setString(number(own->rank));
    }
    if (!medal) return;
    if (!own || own->rank < 1 || own->rank > 3) {
        medal->setVisible(false);
        return;
    }
    medal->setVisible(true);
    // One image widget serves every tab, so place 1 has to load the remembered file back after
    // medal 2 or 3 was shown.
    medal->loadTexture(own->rank == 1 ? window().firstPlace : own->rank == 2 ? kRankMedal2 : kRankMedal3);
}

void rebuildList(int type) {
    auto* list = page().need<engine::Widget>(kRMList);
    if (!list) return;
    // The same widget is refilled on each redraw, so its former list data is cleared before the
    // new rows are set.
    if (findListViewData(list)) Cls_MMR_ListView(list);
    MMR_ListView_Plus(list, ListView_RankMainItem, 1, ListData(getRankList(type)));
}

void greyRefresh(ScreenSlot& slot, int button, int caption, bool grey) {
    for (int tag : {button, caption}) {
        if (engine::Node* n = slot.need(tag)) grey ? FUN_Shader_HD(n) : FUN_Shader_Close(n);
    }
    if (auto* b = slot.need<engine::Widget>(button)) b->setTouchEnabled(!grey);
}

}  // namespace

// The member pointer lets one check serve every attribute; 0 stands for a missing role or a role
// without attributes.
int64_t rankOwnAttribute(int64_t Actor_Attribute::*field) {
    const Actor_Data* role = Player_GetPlayers();
    return role && role->Attribute ? (*role->Attribute).*field : 0;
}

// Tab i sits at tag firstTab + i, so the layout's buttons must carry consecutive tags in the order
// of rankTabs().
void showRankTabs(ScreenSlot& slot, int firstTab, int type) {
    const auto& tabs = rankTabs();
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (auto* b = slot.need<engine::Button>(firstTab + static_cast<int>(i)))
            b->loadTextureNormal(tabs[i].type == type ? kRankTabSelectedImage : kRankTabImage);
    }
}

// The timer keeps slot and left by reference, so both must outlive it, and the caller sets left
// beforehand. The number stays hidden until the first tick.
void startRankRefreshCountdown(ScreenSlot& slot, int64_t& left, int button, int caption, int number) {
    greyRefresh(slot, button, caption, true);
    if (engine::Node* n = slot.need(number)) n->setVisible(false);
    auto carry = std::make_shared<double>(0);
    slot.timer(
        [&slot, &left, button, caption, number, carry](double seconds) {
            if (!slot.isOpen()) return false;
            // The whole seconds passed, so the lock keeps time at any frame rate.
            left -= takeWholeSeconds(*carry, seconds);
            auto* shown = slot.need<engine::Text>(number);
            // One tick can take off several seconds and pass below 0, so testing for exactly 0
            // could miss the end.
            if (left <= 0) {
                if (shown) shown->setVisible(false);
                greyRefresh(slot, button, caption, false);
            } else if (shown) {
                shown->setString(std::to_string(left));
                shown->setVisible(true);
            }
            return true;
        },
        1.0, std::nullopt, kRankRefreshTimer, ScreenSlot::TimerEnd::NextTick);
}

std::string rankFont(std::string_view colour) { return "</F0,20," + std::string(colour) + ",noneF/>"; }

std::string rankTowerLine(int64_t floor, int64_t seconds) {
    return "挑战用时：" + number(floor) + "层(" + rankFont(g_rich_color.Red) + Return_BigTime_All(static_cast<double>(seconds)) +
           rankFont(g_rich_color.PaleGold) + " )";
}

// Table order decides which button a tab gets: Level is entry 1 and so sits at kRMFirstTab + 1.
// The value functions run at each call, so a redraw reads current figures. The numbers given to
// GetFightValue_TypeSystem are not ranking types: Pet is type 0 but passes 5.
const std::vector<RankTab>& rankTabs() {
    static const std::vector<RankTab> tabs = {
        {Rank_Type::FightScore, "总战斗力：", "nph_03_04.png", [] { return number(attribute(&Actor_Attribute::FightScore)); },
         [] { PushUI(UI_Strengthen2()); }},
        {Rank_Type::Level, "当前等级：", "nph_03_05.png", [] { return number(attribute(&Actor_Attribute::Level)); },
         [] { PushUI(UI_Main_FuBen_Enter("经验副本", nullptr)); }},
        {Rank_Type::ArenaMerit, "功勋点数：", "nph_03_03.png", [] { return number(me() ? me()->dwARBattlePoint : 0); },
         [] { PushUI(UI_LeiTai_Main()); }},
        {Rank_Type::DuelPoints, "积分称号：", "nph_03_02.png", [] { return RichText_Escape(getChengHaoString()); },
         [] { send_msg(make_cmd(7, 70), netData::stQueryRaceUI()); }},
        {Rank_Type::Pet, "宠物战力：", "nph_03_01.png", [] { return number(GetFightValue_TypeSystem(5)); },
         [] { PushUI(UI_PetMain(std::nullopt, nullptr)); }},
        {Rank_Type::Formation, "阵法战力：", "nph_03_06.png", [] { return number(GetFightValue_TypeSystem(7)); },
         [] { PushUI(UI_DeployMain(nullptr)); }},
        {Rank_Type::Wing, "翅膀战力：", "nph_03_08.png", [] { return number(GetFightValue_TypeSystem(8)); },
         [] { PushUI(UI_WingMain(std::nullopt, nullptr)); }},
        {Rank_Type::Treasure, "天书战力：", "nph_03_07.png", [] { return number(GetFightValue_TypeSystem(2)); },
         [] { PushUI(UI_WuXingMain()); }},
        {Rank_Type::WarGodTower, "挑战用时：", "nph_03_09.png", towerOwnValue, [] { PushUI(UI_MarsTower()); }},
    };
    return tabs;
}

// The pointer stays valid for the run, as the table is a constant static; null for a type with no
// tab, such as LuckyDial.
const RankTab* findRankTab(int type) {
    for (const RankTab& t : rankTabs())
        if (t.type == type) return &t;
    return nullptr;
}

// The value goes in as rich text, so the tower's may carry its own fonts, while the duel title is
// escaped in its entry.
std::string rankOwnLine(int type) {
    const RankTab* tab = findRankTab(type);
    if (!tab) return {};
    return rankFont(g_rich_color.PaleGold) + tab->label + tab->ownValue();
}

// Returns null when the window is already open, when the function is locked (the lock's message is
// then shown) or when the page does not open.
engine::Node* UI_RankMain(std::optional<int> type) {
    if (page().isOpen()) return nullptr;
    if (const FunctionLock lock = worldMsgHudHooks().functionLock(kRankFunction); !lock.Learned) {
        pushMsg(lock.msg);
        return nullptr;
    }
    engine::Layout* root = page().open("the leaderboard does not open");
    if (!root) return nullptr;
    const auto& tabs = rankTabs();
    for (size_t i = 0; i < tabs.size(); ++i) {
        const int t = tabs[i].type;
        page().onTap(kRMFirstTab + static_cast<int>(i), [t] { tabTap(t); });
    }
    page().onTap(kRMClose, CloseUI_RankMain);
    page().onTap(kRMRefresh, refreshTap);
    page().onTap(kRMGoTo, goToTap);
    // Clears what the last opening left. The medal's file is read after this, and before a redraw
    // can load another medal over it.
    window() = Window{};
    window().shownType = type.value_or(kRankDefaultType);
    if (auto* medal = page().need<engine::ImageView>(kRMMedal)) window().firstPlace = medal->getFile();
    showTabs(window().shownType);
    sendMsg_QueryRank(window().shownType);
    fillHeader();
    startCountdown();
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

// Answers for other types lead here too; the shown type is then redrawn from its stored list,
// which may still be empty.
void UpdateUI_RankMain() {
    if (!page().isOpen()) return;
    const int type = window().shownType;
    if (engine::Node* line = page().need(kRMOwnLine))
        MMR_EditRichText_Plus(line, rankOwnLine(type), kLeft, std::nullopt, std::nullopt, kValueWidth);
    drawOwnRank(type);
    rebuildList(type);
}

void CloseUI_RankMain() {
    if (!page().isOpen()) return;
    // The list data is cleared while its widget still exists, so before the page closes.
    if (auto* list = page().find<engine::Widget>(kRMList); list && findListViewData(list)) Cls_MMR_ListView(list);
    // Reopened on this type, the window shows the role as not ranked until a valid answer marks
    // the row again.
    clearRankOwnRow(window().shownType);
    page().close();
    Set_FULLSCREEN_UI_OPEN_MODE(false);
}

void SetVisibleUI_RankMain(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_RankMain() { return page().visible(); }

std::optional<int> rankMainType() {
    if (!page().isOpen()) return std::nullopt;
    return window().shownType;
}

engine::Node* rankMainRoot() { return page().root(); }
// After a close this still gives the seconds that were left, since closing does not touch the
// window record.
int rankMainCountdown() { return static_cast<int>(window().countdown); }
void resetRankMain() { window() = Window{}; }

}  // namespace client
