/*
 * Opens, fills and closes the tournament's pairing, promotion, report, championship, rules, reward
 * and bout-result screens. Each screen lives in a ScreenSlot that page() keeps under its layout
 * name, and the opening functions follow one path: return null if the slot is open, open it, wire
 * its close button, then fill widgets by tag. Data that must outlast a call sits in the single
 * Lists object behind lists(). Scrolling lists draw through static ListItemModules whose callbacks
 * take an entry number counted from 1. The bout result also starts a countdown that closes it
 * together with the replay unless the button does so first.
 */
#include "client/duels/TournamentLists.h"

#include <algorithm>
#include <memory>

#include "about_battleserver.pb.h"
#include "client/duels/DuelCalls.h"
#include "client/duels/DuelText.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/items/ItemIcons.h"
#include "client/kit/HelpPage.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

constexpr const char* kTag = "duels";
constexpr const char* kLeitai = "res/UIEditor/zerarurezudare/leitai/";
// The first countdown text in UpdateUI_Tournaments_Win spells out 10 itself, so a new value here
// needs that text changed too.
constexpr int kWinSeconds = 10;
// Points a won bout is shown to gain; a lost one shows 0.
constexpr int kWonPoints = 3;
constexpr float kRuleWidth = 403;
constexpr float kRuleRowWidth = 390;
// Tag of the cell node inside the "背包格子" layout, which the reward popup lifts out for each item.
constexpr int kCellBg = 71070;

// Creates the slot for a layout at its first use and returns the same one from then on, so open
// state, taps and timers of a screen all meet in one object. The key is a std::string, so slots
// are matched by the text of the name and not by the pointer. A slot is never erased, which keeps
// the returned references valid.
ScreenSlot& page(const char* layout) {
    static std::map<std::string, std::unique_ptr<ScreenSlot>> slots;
    auto& s = slots[layout];
    if (!s)
        s = std::make_unique<ScreenSlot>(
            layout, SlotOptions{.logTag = kTag,
                                .missing = SlotMissingLine::isMissing("tournament widget"),
                                .tap = {.enableTouch = true}});
    return *s;
}
ScreenSlot& pairPage() { return page("武道会06"); }
ScreenSlot& promotionPage() { return page("武道会09"); }
ScreenSlot& reportPage() { return page("武道会02"); }
ScreenSlot& championPage() { return page("武道会12"); }
ScreenSlot& rulePage() { return page("武道会03"); }
ScreenSlot& rewardPage() { return page("武道会08"); }
ScreenSlot& winPage() { return page("武道会05"); }

// State shared by the screens of this namespace. The pairings and the promotion areas are filled
// before their screens open; the win fields belong to the bout result and its countdown.
struct Lists {
    std::vector<Tournaments_Pairing_Data> pairs;
    std::vector<Tournaments_Promotion_Data> promotion;
    std::vector<Tournaments_Player_Data> report, champion;
    int reportPlayers = 0;
    // Set when the bout result opens and put back to 0 when it closes, so tournamentWinPoints()
    // has a value just in between.
    int winPoints = 0;
    // Seconds left before the bout result closes by itself; counted down by the timer and refilled
    // to kWinSeconds at each start.
    int winLeft = kWinSeconds;
    // Id of the countdown timer, kept so that a restart can delete the previous one; 0 before the
    // first start and after the close.
    int winTimer = 0;
};

Lists& lists() {
    static Lists l;
    return l;
}

// Width is the box the text is centred in, hence the different values callers pass, such as 230
// for a pairing name and 450 for a result line.
void centred(engine::Node* label, const std::string& text, float width) {
    MMR_EditRichText_Plus(label, text, "居中", std::nullopt, std::nullopt, width);
}

// Copies the fields out of the message, win counts included, so a stored pairing does not depend
// on the message after the handler returns. The name is converted here once, and the later
// comparisons with tournamentMainRoleName() use the converted form.
Tournaments_Pairing_Player pairingPlayer(const netData::stFightPlayerInfo& p) {
    Tournaments_Pairing_Player d;
    d.szPlayerName = Return_UTF8_Name(p.szplayername());
    d.nRank = p.nrank();
    d.bChampion = p.bchampion();
    d.nPoint = p.npoint();
    d.nWinTimes.assign(p.nwintimes().begin(), p.nwintimes().end());
    return d;
}

// The callback fetches its data by calling pairRows() again. That works because rows are drawn
// after the static module has been constructed; calling it during the construction would re-enter
// the initialisation.
ListItemModule& pairRows() {
    static ListItemModule module("武道会07", [](engine::Widget* row, int entry) {
        const auto* pairs = pairRows().data().get<Tournaments_Pairing_Data>();
        // Entries count from 1, so entry 1 reads element 0, and an entry of 0 or past the end
        // leaves the row untouched.
        if (!pairs || entry < 1 || entry > static_cast<int>(pairs->size())) return;
        // A copy, because the next step replaces an empty name with "无" and the stored pairing has
        // to keep its empty name.
        Tournaments_Pairing_Data pair = (*pairs)[static_cast<size_t>(entry - 1)];
        for (auto* p : {&pair.Player1, &pair.Player2})
            if (p->szPlayerName.empty()) p->szPlayerName = "无";
        const std::string me = tournamentMainRoleName();
        // One match colours the whole row: both names turn green when either is the player's own.
        const bool mine = pair.Player1.szPlayerName == me || pair.Player2.szPlayerName == me;
        const std::string_view colour = mine ? g_rich_color.Green : g_rich_color.White;
        // Names are escaped so that characters a player chose are drawn as text and not read as
        // rich-text markup.
        centred(FindWidByTagEx(row, kPairName1),
                duelFontRun(1, colour, 20, RichText_Escape(pair.Player1.szPlayerName)), 230);
        centred(FindWidByTagEx(row, kPairName2),
                duelFontRun(1, colour, 20, RichText_Escape(pair.Player2.szPlayerName)), 230);
    });
    return module;
}

// Draws one area per row: its number as a heading, such as "3组" for area 3, and up to four names,
// one for each level.
ListItemModule& promotionRows() {
    static ListItemModule module("武道会10", [](engine::Widget* row, int entry) {
        const auto* areas = promotionRows().data().get<Tournaments_Promotion_Data>();
        if (!areas || entry < 1 || entry > static_cast<int>(areas->size())) return;
        const Tournaments_Promotion_Data& area = (*areas)[static_cast<size_t>(entry - 1)];
        centred(FindWidByTagEx(row, kPromotionArea),
                duelFontRun(1, g_rich_color.PaleGold, 18, std::to_string(area.nRaceArea) + "组"),
                100);
        // A later player of a level overwrites the earlier one's slot: only the last of each
        // level is drawn.
        const Tournaments_PromotionPlayer_Data* shown[4] = {};
        // Levels outside 1 to 4 are skipped, since they would index past the four elements of
        // shown. The pointers lead into the area itself and are used within this callback.
        for (const Tournaments_PromotionPlayer_Data& p : area.AllPlayerInfo) {
            if (p.Level >= 1 && p.Level <= 4) shown[p.Level - 1] = &p;
        }
        const std::string me = tournamentMainRoleName();
        for (int level = 1; level <= 4; ++level) {
            const Tournaments_PromotionPlayer_Data* p = shown[level - 1];
            // A level without a player writes nothing to its widget. Otherwise the level picks the
            // tag: level 1 is kPromotionSlot1 (11402) and level 4 is 11405.
            if (!p) continue;
            const std::string_view colour =
                p->szPlayerName == me ? g_rich_color.Green : g_rich_color.Yellow;
            centred(FindWidByTagEx(row, kPromotionSlot1 + level - 1),
                    duelFontRun(1, colour, 18, RichText_Escape(p->szPlayerName)), 184);
        }
    });
    return module;
}

ListItemModule& ruleRows() {
    static ListItemModule module("武道会04", [](engine::Widget* row, int entry) {
        const auto* texts = ruleRows().data().get<std::string>();
        if (!texts || entry < 1 || entry > static_cast<int>(texts->size())) return;
        MMR_EditRichText_Plus(FindWidByTagEx(row, kRuleRowText),
                              (*texts)[static_cast<size_t>(entry - 1)], "", std::nullopt,
                              std::nullopt, kRuleRowWidth);
    });
    return module;
}

// A win-count image for the element, hidden when the player has none.
void winImage(ScreenSlot& slot, int tag, const Tournaments_Player_Data& p, int index) {
    auto* image = slot.need<engine::ImageView>(tag);
    if (!image) return;
    // No count and a count of 0 differ: without a value the image is hidden, while 0 wins still
    // shows an image, xs_15_1.png.
    const std::optional<int64_t> wins = tournamentWins(p.nWinTimes, index);
    image->setVisible(wins.has_value());
    if (wins) image->loadTexture(tournamentWinImage(*wins));
}

std::string playerName(const Tournaments_Player_Data& p) {
    return duelFontRun(1, g_rich_color.PaleGold, 20, RichText_Escape(p.szPlayerName));
}

// Used by both the button and the countdown, so either way out closes the replay along with the
// result.
void closeWinAndReplay() {
    CloseUI_Tournaments_Win();
    CloseUI_DaoHu_TiaoZhan_Main();
}

// Empties the list before closing the slot, because the list widget is looked up through that
// slot.
void closeList(ScreenSlot& slot, int listTag) {
    if (auto* list = slot.find<engine::Widget>(listTag)) Cls_MMR_ListView(list);
    slot.close();
}

}  // namespace

const std::vector<Tournaments_Pairing_Data>& tournamentPairings() { return lists().pairs; }

int tournamentWinIndex(int players) {
    switch (players) {
        case 16: return 1;
        case 8: return 2;
        case 4: return 3;
        case 2: return 4;
        default: return 0;
    }
}

std::string tournamentWinImage(int64_t wins) {
    return std::string(kLeitai) + "xs_15_" + std::to_string(wins + 1) + ".png";
}

// A message without pairings changes nothing and opens nothing, so the previous list stays.
// Otherwise the list is rebuilt from scratch and shown.
void CallBack_30_7(const netData::stPointFightInfo& msg) {
    if (msg.pkinfo().empty()) return;
    std::vector<Tournaments_Pairing_Data>& pairs = lists().pairs;
    pairs.clear();
    for (const auto& pk : msg.pkinfo())
        pairs.push_back({pairingPlayer(pk.player1()), pairingPlayer(pk.player2())});
    const std::string me = tournamentMainRoleName();
    auto mine = std::find_if(pairs.begin(), pairs.end(), [&me](const Tournaments_Pairing_Data& p) {
        return p.Player1.szPlayerName == me || p.Player2.szPlayerName == me;
    });
    // Brings the player's own pairing to the top and keeps the others in order: A, B, own, C
    // becomes own, A, B, C. Without an own pairing the server's order stands.
    if (mine != pairs.end()) std::rotate(pairs.begin(), mine, mine + 1);
    PushUI(UI_Tournaments_BattleList());
}

engine::Node* UI_Tournaments_BattleList() {
    ScreenSlot& slot = pairPage();
    if (slot.isOpen()) return nullptr;
    engine::Layout* root = slot.open("the pairing list does not open");
    if (!root) return nullptr;
    slot.onTap(kPairClose, CloseUI_Tournaments_BattleList);
    slot.onTap(kPairOk, CloseUI_Tournaments_BattleList);
    // The layout's own title image serves the other race types; the top eight swaps in a different
    // one.
    if (Return_TournamentsRaceType() == ERT_TOP8)
        if (auto* title = slot.need<engine::ImageView>(kPairTitle))
            title->loadTexture(std::string(kLeitai) + "xs_22_1_2.png");
    if (auto* list = slot.need<engine::Widget>(kPairList))
        MMR_ListView_Plus(list, ListView_Tournaments_BattleListItem, 1, ListData(lists().pairs), 0,
                          1, 0);
    return root;
}
void CloseUI_Tournaments_BattleList() { closeList(pairPage(), kPairList); }
ListView_ItemFUNs ListView_Tournaments_BattleListItem() { return pairRows().functions(); }

std::vector<Tournaments_Promotion_Data>& getListPromotionItem() { return lists().promotion; }
void ClearPromotionList() { lists().promotion.clear(); }

engine::Node* UI_Tournament_Promotion() {
    ScreenSlot& slot = promotionPage();
    if (slot.isOpen()) return nullptr;
    engine::Layout* root = slot.open("the promotion list does not open");
    if (!root) return nullptr;
    slot.onTap(kPromotionClose, CloseUI_Tournament_Promotion);
    if (auto* list = slot.need<engine::Widget>(kPromotionList))
        MMR_ListView_Plus(list, ListView_Tournaments_PromotionItem, 1, ListData(lists().promotion),
                          0, 1, 0);
    return root;
}
// The rows are removed before the data they were built from is cleared.
void CloseUI_Tournament_Promotion() {
    closeList(promotionPage(), kPromotionList);
    lists().promotion.clear();
}
ListView_ItemFUNs ListView_Tournaments_PromotionItem() { return promotionRows().functions(); }

// Both players are checked before the slot opens, so a missing one leaves no half-filled screen. A
// round of 8 shows win element 2 under the heading "8强赛况", and a round of 2 shows element 4 under
// "冠军赛".
engine::Node* UI_Tournaments_Report(const Tournaments_Player_Data* a,
                                    const Tournaments_Player_Data* b, int players) {
    ScreenSlot& slot = reportPage();
    if (slot.isOpen() || !a || !b) return nullptr;
    engine::Layout* root = slot.open("the match report does not open");
    if (!root) return nullptr;
    slot.onTap(kReportClose, CloseUI_Tournaments_Report);
    // Copies both players, so the caller's pointers need not stay valid after this call.
    lists().report = {*a, *b};
    lists().reportPlayers = players;
    const int index = tournamentWinIndex(players);
    const auto& r = lists().report;
    winImage(slot, kReportWinA, r[0], index);
    winImage(slot, kReportWinB, r[1], index);
    centred(slot.need(kReportNameA), playerName(r[0]), 160);
    centred(slot.need(kReportNameB), playerName(r[1]), 160);
    centred(slot.need(kReportHeading),
            duelFontRun(1, g_rich_color.PaleGold, 22,
                        players == 2 ? std::string("冠军赛") : std::to_string(players) + "强赛况"),
            300);
    for (int tag : {kReportDecoA, kReportDecoB})
        if (auto* deco = slot.need<engine::ImageView>(tag))
            deco->loadTexture("res/UIEditor/zerarurezudare/faction/bp_22_1.png");
    return root;
}
void CloseUI_Tournaments_Report() {
    reportPage().close();
    lists().report.clear();
}

// Unlike the match report, this accepts null for any of the four players. One win index, taken
// from the round size, serves the finalists and the third-place pair alike.
engine::Node* UI_Tournaments_Champion(const Tournaments_Player_Data* f1,
                                      const Tournaments_Player_Data* f2, int players,
                                      const Tournaments_Player_Data* t1,
                                      const Tournaments_Player_Data* t2) {
    ScreenSlot& slot = championPage();
    if (slot.isOpen()) return nullptr;
    engine::Layout* root = slot.open("the championship result does not open");
    if (!root) return nullptr;
    slot.onTap(kChampionClose, CloseUI_Tournaments_Champion);
    const int index = tournamentWinIndex(players);
    lists().champion.clear();
    const Tournaments_Player_Data* four[] = {f1, f2, t1, t2};
    // The position in the array selects the widgets: t1 has i = 2, so its name goes to tag 11604
    // and its win image to 11608.
    for (int i = 0; i < 4; ++i) {
        const Tournaments_Player_Data* p = four[i];
        if (p) lists().champion.push_back(*p);
        centred(slot.need(kChampionName1 + i), p ? playerName(*p) : std::string(), 160);
        // An absent player has no record to pass to winImage, so the image is hidden directly and
        // the name is written as an empty text.
        if (p) {
            winImage(slot, kChampionWin1 + i, *p, index);
        } else if (engine::Node* image = slot.need(kChampionWin1 + i)) {
            image->setVisible(false);
        }
    }
    centred(slot.need(kChampionFinalHeading), duelFontRun(1, g_rich_color.PaleGold, 22, "冠军赛况"),
            300);
    centred(slot.need(kChampionThirdHeading), duelFontRun(1, g_rich_color.PaleGold, 22, "季军赛况"),
            300);
    return root;
}
void CloseUI_Tournaments_Champion() {
    championPage().close();
    lists().champion.clear();
}

engine::Node* UI_Tournaments_Rule(int kind) {
    ScreenSlot& slot = rulePage();
    if (slot.isOpen()) return nullptr;
    engine::Layout* root = slot.open("the rules popup does not open");
    if (!root) return nullptr;
    slot.onTap(kRuleClose, CloseUI_Tournaments_Rule);
    const std::string topic = kind == 1 ? "赛会规则" : "奖励规则";
    if (auto* title = slot.need<engine::ImageView>(kRuleTitle))
        title->loadTexture(std::string(kLeitai) + (kind == 1 ? "xs_16_2.png" : "xs_16_1.png"));
    const HelpTexts& help = Help_Data_UI_Config_GongLue();
    auto it = help.find(topic);
    // A missing topic is logged and the popup still opens, with an empty text.
    if (it == help.end()) engine::logError(kTag, "the help texts have no topic ", topic);
    auto* list = slot.need<engine::ListView>(kRuleList);
    if (!list) return root;
    // The box starts with height 0 because the height is known only once the text has been laid
    // out at the fixed width. A text 600 high makes the box 403 by 600, and it enters the list
    // after that so that the list receives the final size.
    engine::Ref<engine::Layout> box = engine::Layout::create({kRuleWidth, 0});
    const std::optional<RichTextLayout> laid = MMR_EditRichText_Plus(
        box.get(), it == help.end() ? std::string() : it->second, "", 0, 0, kRuleWidth);
    const float height = laid ? laid->height : 0;
    box->setContentSize({kRuleWidth, height});
    // Moves the text container to the top edge of the resized box, with y counting upward; at its
    // old position it would not line up with the new height.
    if (engine::Node* text = box->getChildByTag(kRichTextContainerTag)) text->setPositionY(height);
    list->pushBackCustomItem(box.get());
    return root;
}
void CloseUI_Tournaments_Rule() {
    if (auto* list = rulePage().find<engine::ListView>(kRuleList)) list->removeAllItems();
    rulePage().close();
}

// Shows icons for the ids in "id,count" entries: "1001,5;1002,1" fills two slots with 1001 and
// 1002 and hides the other six. The count must be a number for the entry to be accepted, but it is
// not drawn.
engine::Node* UI_Tournaments_Reward(const std::string& rewards) {
    ScreenSlot& slot = rewardPage();
    if (slot.isOpen()) return nullptr;
    engine::Layout* root = slot.open("the reward popup does not open");
    if (!root) return nullptr;
    slot.onTap(kRewardClose, CloseUI_Tournaments_Reward);
    std::vector<int64_t> ids;
    for (const std::string& entry : Split(rewards, ";")) {
        // An empty piece, such as the one a trailing ";" can leave, is passed over without a
        // warning.
        if (entry.empty()) continue;
        const std::vector<std::optional<double>> parts = SplitForInt(entry, ",");
        if (parts.size() != 2 || !parts[0] || !parts[1]) {
            engine::logWarn(kTag, "the reward entry \"", entry, "\" is not id,count; left out");
            continue;
        }
        ids.push_back(static_cast<int64_t>(*parts[0]));
    }
    // Runs over the slots and not over the ids, so ids beyond the eighth are never read and unused
    // slots are hidden.
    for (int i = 0; i < kRewardSlots; ++i) {
        engine::Node* slotNode = slot.need(kRewardSlot1 + i);
        if (!slotNode) continue;
        const bool used = i < static_cast<int>(ids.size());
        slotNode->setVisible(used);
        if (!used) continue;
        engine::Ref<engine::Layout> cellRoot = LoadUI("背包格子");
        engine::Node* cell = cellRoot ? FindWidByTagEx(cellRoot.get(), kCellBg) : nullptr;
        if (!cell) continue;
        // Holds the cell while it has no parent: removing it drops the loaded layout's reference,
        // and it could be destroyed before slotNode takes it.
        engine::Ref<engine::Node> held(cell);
        cell->removeFromParent();
        // Without an icon for the id, the slot still gets the bare cell.
        if (engine::Ref<engine::ImageView> icon =
                Item_GetSender_ModelID(ids[static_cast<size_t>(i)])) {
            icon->setPosition({40, 40});
            cell->addChild(icon.get());
        }
        slotNode->addChild(cell);
    }
    return root;
}
void CloseUI_Tournaments_Reward() { rewardPage().close(); }
ListView_ItemFUNs ListView_Tournaments_RuleItem() { return ruleRows().functions(); }

engine::Node* UI_Tournaments_Win(const DuelPKFighter& me, const DuelPKFighter& enemy) {
    ScreenSlot& slot = winPage();
    if (slot.isOpen()) return nullptr;
    engine::Layout* root = slot.open("the bout result does not open");
    if (!root) return nullptr;
    slot.onTap(kWinButton, closeWinAndReplay);
    // A winner value of 1 counts as a loss for the player; any other value is treated as a win,
    // which keeps the layout's own title and picture.
    const bool lost = me.winner == 1;
    lists().winPoints = lost ? 0 : kWonPoints;
    if (lost) {
        if (auto* title = slot.need<engine::ImageView>(kWinTitle))
            title->loadTexture(std::string(kLeitai) + "xs_20_2.png");
        if (auto* picture = slot.need<engine::ImageView>(kWinPicture)) {
            // With the anchor in the middle, a replacement picture of another size spreads evenly
            // around the same point.
            ChangeAnchor(picture, 0.5f, 0.5f);
            picture->loadTexture(std::string(kLeitai) + "xs_18.png");
        }
    }
    const int64_t match = Return_TournamentsMatchTime();
    // The comparison relies on the order of the race-type values: a type above ERT_HEATS counts as
    // knockout, and only within a group or peak match.
    const bool knockout =
        (match == EMT_GORUP || match == EMT_PEAK) && Return_TournamentsRaceType() > ERT_HEATS;
    std::string first, second;
    // A knockout shows both names and the score, such as 2:1, and a missing win count reads as 0.
    // Other bouts show points: the total is nPoint exactly as the fighter record gives it, with
    // the points gained on a line of their own and not added in.
    if (knockout) {
        first = duelFontRun(1, g_rich_color.White, 22, RichText_Escape(me.Name)) +
                duelFontRun(1, g_rich_color.LightRed, 25, "VS") +
                duelFontRun(1, g_rich_color.White, 22, RichText_Escape(enemy.Name));
        second = duelFontRun(1, g_rich_color.Orange, 22, "当前比分:") +
                 duelFontRun(1, g_rich_color.LightRed, 22,
                             std::to_string(me.WinTime.value_or(0)) + ":" +
                                 std::to_string(enemy.WinTime.value_or(0)));
    } else {
        first = duelFontRun(1, g_rich_color.Orange, 22, "总积分:") +
                duelFontRun(1, g_rich_color.LightRed, 22, std::to_string(me.nPoint.value_or(0)));
        second = duelFontRun(1, g_rich_color.Orange, 22, "获得积分:") +
                 duelFontRun(1, g_rich_color.LightRed, 22, std::to_string(lists().winPoints));
    }
    centred(slot.need(kWinLineA), first, 450);
    centred(slot.need(kWinLineB), second, 450);
    // Starts the countdown; it has to follow the opening, because the function returns at once
    // while the slot is closed.
    UpdateUI_Tournaments_Win();
    return root;
}

void UpdateUI_Tournaments_Win() {
    ScreenSlot& slot = winPage();
    if (!slot.isOpen()) return;
    centred(slot.need(kWinCountdown), duelFontRun(1, g_rich_color.PaleGold, 22, "10秒后自动退出"),
            200);
    // Deletes the earlier timer first, so calling this again restarts the count instead of letting
    // two timers lower winLeft together.
    slot.deleteTimer(lists().winTimer);
    lists().winLeft = kWinSeconds;
    lists().winTimer = slot.timer(
        [] {
            // With 10 at the start, the first tick draws 9, the ninth draws 1, and the tenth
            // reaches 0 and closes both screens. Returning false ends the timer.
            if (--lists().winLeft <= 0) {
                closeWinAndReplay();
                return false;
            }
            centred(
                winPage().need(kWinCountdown),
                duelFontRun(1, g_rich_color.Orange, 22, std::to_string(lists().winLeft) + "秒") +
                    duelFontRun(1, g_rich_color.PaleGold, 22, "后自动退出"),
                200);
            return true;
        },
        1.0, std::nullopt, "武道会结果倒计时", ScreenSlot::TimerEnd::NextTick);
}

void CloseUI_Tournaments_Win() {
    // The check makes 30-20 go out once for each opened result, even if the close is called again.
    if (!winPage().isOpen()) return;
    lists().winPoints = 0;
    lists().winTimer = 0;
    SendMsg_30_20();
    winPage().close();
}
int tournamentWinPoints() { return lists().winPoints; }

void UpdateUI_Tournaments_BattleList() {}
void UpdateUI_Tournament_Promotion() {}
void UpdateUI_Tournaments_Report() {}
void UpdateUI_Tournaments_Champion() {}
void UpdateUI_Tournaments_Rule() {}
void UpdateUI_Tournaments_Reward() {}
void SetVisibleUI_Tournaments_BattleList(bool visible) { pairPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_Tournaments_BattleList() { return pairPage().visible(); }
void SetVisibleUI_Tournament_Promotion(bool visible) { promotionPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_Tournament_Promotion() { return promotionPage().visible(); }
void SetVisibleUI_Tournaments_Report(bool visible) { reportPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_Tournaments_Report() { return reportPage().visible(); }
void SetVisibleUI_Tournaments_Champion(bool visible) { championPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_Tournaments_Champion() { return championPage().visible(); }
void SetVisibleUI_Tournaments_Rule(bool visible) { rulePage().setVisible(visible); }
std::optional<bool> GetVisibleUI_Tournaments_Rule() { return rulePage().visible(); }
void SetVisibleUI_Tournaments_Reward(bool visible) { rewardPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_Tournaments_Reward() { return rewardPage().visible(); }
void SetVisibleUI_Tournaments_Win(bool visible) { winPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_Tournaments_Win() { return winPage().visible(); }

// Assigns into the existing object, so references handed out by tournamentPairings() and
// getListPromotionItem() stay valid and now see empty lists. The screen slots themselves are not
// touched.
void resetTournamentLists() { lists() = Lists(); }

}  // namespace client
