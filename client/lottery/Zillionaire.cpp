/*
 * Runs the board game's screen and its two server messages: 27-2 brings the player's state into
 * g_record, 27-4 answers one operation sent with SendMsg_27_3. A throw goes out from throwDice,
 * returns through CallBack_27_4 to roll and afterRoll, and Zillionaire_WalkStep then moves the
 * marker grid by grid on timers. On the target grid, arrive starts Zillionaire_GridEvent, which
 * opens a popup, sends the next operation or just frees the throw button. The screen can show
 * another board than the player's own, so shownBoard and currentBoard are kept apart. Painting
 * relies on g_grids, which buildGrids must have filled first.
 */
#include "client/lottery/Zillionaire.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "about_activities_5.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/LotteryText.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "lottery";
constexpr const char* kBoardLayout = "大富翁01";
// Indexed by board - 1, so a further board needs its own entry here as well as a larger
// kBoardCount.
constexpr const char* kBackgrounds[kBoardCount] = {
    "res/UIEditor/zerarurezudare/xubao/dfw_00.png",
    "res/UIEditor/zerarurezudare/xubao/dfw_00_001.png",
    "res/UIEditor/zerarurezudare/xubao/dfw_00_002.png",
};
constexpr const char* kNumberGrid = "res/UIEditor/zerarurezudare/xubao/dfw_03_";
// The kind is appended to the trailing 1: kind 3 loads dfw_04_13.png.
constexpr const char* kKindGrid = "res/UIEditor/zerarurezudare/xubao/dfw_04_1";
constexpr const char* kDiceFace = "res/UIEditor/zerarurezudare/xubao/dfw_06_";
constexpr const char* kMarkerMale = "res/UIEditor/zerarurezudare/map/dt_09.png";
constexpr const char* kMarkerOther = "res/UIEditor/zerarurezudare/map/dt_09_02.png";
constexpr const char* kPrizeEffect = "Effect_Action/VIP_3";
constexpr const char* kRollEffect = "Effect_Action/shaizi";
constexpr float kMarkerBelowTop = 20;
// The least time per grid: a walk of 6 grids takes at least 6 × 0.255 = 1.53 s.
constexpr double kStepSeconds = 0.255;
constexpr double kEventDelay = 0.5;
constexpr double kFaceShown = 1.0;
// The grids lie above the board's other widgets, the die's face above everything.
constexpr int kGridZ = 10;
constexpr int kFaceZ = 1000;
constexpr int kDiceLeftSize = 18;

// Outlives the screen: closing the board resets only shownBoard, so reopening starts from the last
// known state.
ZillionaireRecord g_record;
// Grid n is at n - 1. Empty until buildGrids runs; paintBoard overwrites the kinds whenever
// another board is shown.
std::vector<Zillionaire_Grid> g_grids;

// The slot is made on the first call and shared by every function here, so the screen's widgets
// and timers all go through this one object.
ScreenSlot& board() {
    static ScreenSlot slot(kBoardLayout, {.logTag = kTag,
                                          .missing = SlotMissingLine::isMissing("board widget"),
                                          .tap = {.enableTouch = true}});
    return slot;
}

// Board 4 or more stands for "all cleared" and is a normal value of the record, so this check must
// come before a board number is used as an index.
bool validBoard(int64_t b) { return b >= 1 && b <= kBoardCount; }

// The purchase tables hold one row per purchase, so the row count is the daily limit: 10 rows and
// 3 bought leave 7. An absent table counts as 0 rows.
int64_t ladderRows(const char* table) {
    const DataTable* t = findDataTable(table);
    return t ? static_cast<int64_t>(t->rows.size()) : 0;
}

// The free throws are in row 1 of the table; without the table or the row there are none.
int64_t freeThrows() {
    const DataTable* t = findDataTable(kBigRichDicePointTable);
    const DataRow* row = t ? t->row(1) : nullptr;
    return row ? row->integer("freetimes") : 0;
}

// Without player data the second picture is used. The anchor at the bottom centre makes the
// marker's position the point where its foot stands.
engine::Ref<engine::ImageView> makeMarker() {
    const Actor_Data* me = Player_GetPlayers();
    engine::Ref<engine::ImageView> marker =
        engine::ImageView::create(me && me->sex == 1 ? kMarkerMale : kMarkerOther);
    if (marker) marker->setAnchorPoint({0.5f, 0});
    return marker;
}

// Positions go through zillionaireHolder, so 0 and below clear the start and 26 and above clear
// the end.
void removeMarker(int64_t position) {
    if (engine::Node* holder = zillionaireHolder(position)) holder->removeChildByTag(kZilMarkerTag);
}

// A marker in the holder, unless one stands there already (replace: a new one in any case).
void putMarker(int64_t position, bool replace) {
    engine::Node* holder = zillionaireHolder(position);
    if (!holder) return;
    if (holder->getChildByTag(kZilMarkerTag)) {
        if (!replace) return;
        holder->removeChildByTag(kZilMarkerTag);
    }
    engine::Ref<engine::ImageView> marker = makeMarker();
    if (!marker) return;
    const engine::Size size = holder->getContentSize();
    // Centred, with the foot 20 below the holder's top edge: in a holder 100 high it stands at y =
    // 80.
    marker->setPosition(size.width / 2, size.height - kMarkerBelowTop);
    holder->addChild(marker.get(), 1, kZilMarkerTag);
}

void setTouch(int tag, bool on) {
    if (auto* w = board().find<engine::Widget>(tag)) w->setTouchEnabled(on);
}

// Board 1 has no previous button and board 3 no next one; with board 4, all cleared, both are
// hidden.
void setPageButtons() {
    const int64_t b = g_record.shownBoard;
    if (engine::Node* prev = board().find(kZilPrev)) prev->setVisible(validBoard(b) && b != 1);
    if (engine::Node* next = board().find(kZilNext)) next->setVisible(validBoard(b) && b != kBoardCount);
}

// Goes through the whole status table and takes the rows of board b. It stores each grid's kind
// for the event at the end of a walk and loads its picture. A grid without a row keeps the kind
// and picture it had before.
void paintBoard(int64_t b) {
    const DataTable* t = findDataTable(kBigRichStatusTable);
    if (!t) return;
    for (const auto& [id, row] : t->rows) {
        if (row.integer("gridType") != b) continue;
        const int64_t grid = row.integer("gridID");
        // Must precede the index grid - 1 below, which is valid only for 1..25.
        if (grid < 1 || grid > kBoardGrids) {
            engine::logWarn(kTag, kBigRichStatusTable, " row ", id, ": grid ", grid, " is not on the board");
            continue;
        }
        const int64_t kind = row.integer("status");
        // A number grid has a picture of its own, the other kinds share one per kind: number grid
        // 7 loads dfw_03_7.png, whatever its board.
        const std::string image = kind == NUMBER ? kNumberGrid + std::to_string(grid) + ".png"
                                                 : kKindGrid + std::to_string(kind) + ".png";
        Zillionaire_Grid& g = g_grids[static_cast<size_t>(grid - 1)];
        g.Btn_Status = static_cast<int>(kind);
        if (auto* holder = board().find<engine::ImageView>(g.BtnImg_Tag)) holder->loadTexture(image);
    }
}

void placePrize() {
    engine::Node* end = board().find(kZilEnd);
    if (!end) return;
    // The old icon goes first, so a board whose row is absent shows no prize instead of the
    // previous board's.
    end->removeChildByTag(kZilPrizeTag);
    const DataTable* t = findDataTable(kBigRichStatusTable);
    // The prize is read from the board's first row, with 25 rows to a board: board 2 reads row (2
    // - 1) × 25 + 1 = 26.
    const DataRow* row = t ? t->row((g_record.shownBoard - 1) * kBoardGrids + 1) : nullptr;
    if (!row) return;
    if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(row->integer("gridIcon"))) {
        const engine::Size size = end->getContentSize();
        icon->setPosition(size.width / 2, size.height / 2);
        end->addChild(icon.get(), 2, kZilPrizeTag);
    }
}

// A step beyond board 1 or 3 changes nothing. The refresh also decides whether the throw button
// works on the new page.
void turnPage(int by) {
    const int64_t b = g_record.shownBoard + by;
    if (b < 1 || b > kBoardCount) return;
    g_record.shownBoard = b;
    setPageButtons();
    UpdateUI_Activity_Zillionaire();
}

void throwDice() {
    // Locked only when a throw is left. The request goes out either way, and a refusal in
    // CallBack_27_4 unlocks the buttons again.
    if (g_record.diceLeft > 0) ZillionaireDirectBtn_isTouchEnabel(false);
    SendMsg_27_3(BIGRICH_THROW_DICE, 0, 0);
}

// Must run after the layout is open and before paintBoard, which indexes g_grids and finds the
// holders by the tags set here. Grid 1 gets z 35 and grid 25 gets z 11.
void buildGrids() {
    g_grids.assign(kBoardGrids, {});
    for (int i = 0; i < kBoardGrids; ++i) {
        g_grids[static_cast<size_t>(i)].BtnImg_Tag = kZilGrid1 + i;
        // Each grid lies above those after it.
        if (engine::Node* holder = board().find(kZilGrid1 + i)) holder->setLocalZOrder(kGridZ + kBoardGrids - i);
    }
}

void showFace(int64_t face) {
    auto* image = board().find<engine::ImageView>(kZilDiceFace);
    if (!image) return;
    image->loadTexture(kDiceFace + std::to_string(face) + ".png");
    // A placeholder means the face's picture did not load; the die is then hidden, and the walk
    // still follows.
    if (image->isPlaceholder()) {
        engine::logWarn(kTag, "the die has no image of face ", face);
        image->setVisible(false);
        return;
    }
    image->setVisible(true);
}

void afterRoll(int64_t start, int64_t face) {
    // The roll's animation may end after the player has closed the board; nothing may then be
    // shown or walked.
    if (!board().isOpen()) return;
    showFace(face);
    board().timer(
        [start, face](double) {
            if (auto* image = board().find(kZilDiceFace)) image->setVisible(false);
            // The target is not cut at 25: from 23 with a face of 5 it is 28, and
            // Zillionaire_WalkStep handles the way past the end.
            Zillionaire_WalkStep(start, start + face, 1);
            return false;
        },
        kFaceShown, 0, "大富翁骰子");
}

// Start is handed along by value through the animation and the timer, because a 27-2 that comes
// during the roll changes drawnPosition.
void roll(int64_t start, int64_t face) {
    engine::Node* image = board().find(kZilDiceFace);
    engine::Node* root = board().root();
    if (!image || !root) return;
    // Drops a roll that is still on the screen, so that two never lie over each other.
    root->removeChildByTag(kZilRollTag);
    engine::Ref<engine::Layout> play =
        loadAnimation_Plus(kRollEffect, 0.5, 0.5, 1, {}, AnimationOwner(int64_t{1}),
                           [start, face](const AnimationOwner&, int, int, const std::any&) { afterRoll(start, face); });
    // The walk hangs on the animation's end callback, so without an animation the chain has to be
    // continued by hand.
    if (!play) {
        engine::logWarn(kTag, kRollEffect, " does not play; the face shows at once");
        afterRoll(start, face);
        return;
    }
    const engine::Size size = image->getContentSize();
    // The face may sit deep inside the layout while the animation is a child of the root, so the
    // face's centre is taken in world space and made relative to the root's origin.
    play->setPosition(image->convertToWorldSpace({size.width / 2, size.height / 2}) -
                      root->convertToWorldSpace({0, 0}));
    root->addChild(play.get(), kFaceZ + 1, kZilRollTag);
}

// A per-frame timer that adds up the frame time and acts once the step's time has passed.
void afterStep(std::function<void()> act) {
    // Shared, so that the sum lives on between calls and in every copy of the callback. With
    // frames of 0.1 s the sum goes 0.1, 0.2, 0.3, and the third frame acts.
    auto elapsed = std::make_shared<double>(0);
    board().timer(
        [elapsed, act](double dt) {
            *elapsed += dt;
            if (*elapsed < kStepSeconds) return true;
            act();
            return false;
        },
        "大富翁走格");
}

void arrive(int64_t position, int64_t target) {
    putMarker(position, false);
    board().timer(
        [target](double) {
            const int kind = target >= 1 && target <= kBoardGrids
                                 ? g_grids[static_cast<size_t>(target - 1)].Btn_Status
                                 : 0;
            Zillionaire_GridEvent(kind);
            return false;
        },
        kEventDelay, 0, "大富翁格子事件");
}

}  // namespace

ZillionaireRecord& Zillionaire_State() { return g_record; }
void resetZillionaireState() { g_record = ZillionaireRecord(); }

int64_t getZillionaireLevel() { return g_record.currentBoard; }
void setZillionaireLevel(int64_t board) { g_record.currentBoard = board; }
int64_t getTodayBuyDiceTime() { return g_record.diceBoughtToday; }
int64_t getCanBuyDiceTime() { return g_record.dicePurchasesLeft; }
int64_t getTodayBuyWishTime() { return g_record.wishBoughtToday; }
int64_t getCanBuyWishTime() { return g_record.wishPurchasesLeft; }
int64_t getCurBuyTime() { return g_record.curBuyTime; }

// The flag tells the next 27-2 to switch the screen to the player's board and repaint it. A 27-2
// nobody asked for updates the record without turning the page the player is looking at.
void SendMsg_27_1() {
    g_record.stateRequested = true;
    send_msg(make_cmd(27, 1));
}

// Position and item travel as 32-bit numbers, so both must fit that range. Operations that need
// neither pass 0.
void SendMsg_27_3(int operateType, int64_t itempos, int64_t itemid) {
    netData::stQueryBigRichOperate m;
    m.set_operatetype(operateType);
    m.set_itempos(static_cast<int32_t>(itempos));
    m.set_itemid(static_cast<int32_t>(itemid));
    send_msg(make_cmd(27, 3), m);
}

void CallBack_27_2(const netData::stBigRichInfo_Ret& msg) {
    g_record.diceBoughtToday = msg.buydicetimes();
    g_record.dicePurchasesLeft = ladderRows(kBigRichDiceTimeTable) - msg.buydicetimes();
    g_record.wishBoughtToday = msg.buywishtimes();
    g_record.curBuyTime = msg.buywishtimes();
    g_record.wishPurchasesLeft = ladderRows(kBigRichWishTimesTable) - msg.buywishtimes();
    // Set before the two shop calls, so that they already find this message's board in the record.
    setZillionaireLevel(msg.gridtype());
    Init_ZillionaireSMShopItem();
    ZillionaireSMShopItem_CurCanBuyChange(std::vector<int64_t>(msg.buyinfos().begin(), msg.buyinfos().end()));
    g_record.serverPosition = msg.curgridstep();
    // Free throws left plus bought ones left: 3 free with 1 used, 2 left over from before, 2
    // bought today and 1 bought one used give 3 - 1 + 2 - 1 + 2 = 5.
    g_record.diceLeft = freeThrows() - msg.usefreedicetimes() + msg.buyleftdicetimes() - msg.usebuydicetimes() +
                        msg.buydicetimes();
    // The shop's money, the wishing well, its purchase dialog and the dice count draw once a
    // frame from the last state, however many states come.
    markScreenChanged("Zillionaire_State", [] {
        UpdateUI_Zillionaire_SMShop();
        UpdateUI_Activity_Trevi();
        UpdateUI_TreviTip();
        // Reads the record when the redraw runs, so after several states in one frame the label
        // shows the last count.
        Zillionaire_ShowDiceLeft(g_record.diceLeft);
    });
    if (g_record.stateRequested) {
        g_record.stateRequested = false;
        g_record.shownBoard = msg.gridtype();
        UpdateUI_Activity_Zillionaire();
    }
    // Must come after the refresh, which removes the old marker at drawnPosition and puts the new
    // one at serverPosition. When the position goes from 3 to 7, setting this earlier would leave
    // a marker on 3.
    g_record.drawnPosition = g_record.serverPosition;
}

void CallBack_27_4(const netData::stQueryBigRichOperate_Ret& msg) {
    // The walk never writes drawnPosition, only a 27-2 moves it. The answer to a throw therefore
    // has to be handled before the 27-2 with its new position, or the walk would begin at its own
    // goal.
    const int64_t start = g_record.drawnPosition;
    if (msg.thecode() != 0) {
        if (const std::optional<int> id = sysMsgIdOfCode(kBigRichRefusedBase, msg.thecode())) pushMsg(*id);
        ZillionaireDirectBtn_isTouchEnabel(true);
        return;
    }
    switch (msg.operatetype()) {
        // The buttons stay locked here; the walk that follows the roll decides when they come
        // back.
        case BIGRICH_THROW_DICE: roll(start, msg.dicenum()); return;
        case BIGRICH_GIFT:
            PushUI(UI_Zillionaire_Reward(msg.giftindex()));
            ZillionaireDirectBtn_isTouchEnabel(true);
            return;
        // The question mark's outcome is in eventid, handled by the second switch.
        case BIGRICH_QUESTION_MARK: break;
        case BIGRICH_WISH:
            PushUI(UI_Activity_TreviReward(msg.wishpos()));
            ZillionaireDirectBtn_isTouchEnabel(true);
            return;
        case BIGRICH_BUSSINESS:
        case BIGRICH_BUY_WISH_TIMES:
        case BIGRICH_BUY_DICE_TIMES: return;
        default:
            engine::logWarn(kTag, "27-4 of unknown operation ", msg.operatetype());
            ZillionaireDirectBtn_isTouchEnabel(true);
            return;
    }
    const std::string steps = std::to_string(msg.movestep());
    switch (msg.eventid()) {
        case 0:
            // For a prize, movestep is no distance but the row of the question-mark table, which
            // the 1 selects as source.
            PushUI(UI_Zillionaire_Reward(msg.movestep(), 1));
            ZillionaireDirectBtn_isTouchEnabel(true);
            return;
        case 1:
            pushMsg(kBigRichNoticeMsg, "向前移动" + steps + "步");
            Zillionaire_WalkStep(start, start + msg.movestep(), 1);
            return;
        case 2:
            pushMsg(kBigRichNoticeMsg, "向后移动" + steps + "步");
            // Distances count from start: from 5 with 3 steps back the target is 2. It can fall
            // below 1, and the walk then stops at the start.
            Zillionaire_WalkStep(start, start - msg.movestep(), 0);
            return;
        case 3:
            pushMsg(kBigRichNoticeMsg, std::string("获取自动掷骰子机会一次"));
            // Throws on the player's behalf. After a walk the throw button is still off, since
            // Zillionaire_GridEvent frees only the paging buttons before it asks for the event.
            SendMsg_27_3(BIGRICH_THROW_DICE, 0, 0);
            return;
        default:
            engine::logWarn(kTag, "27-4 question mark of unknown event ", msg.eventid());
            ZillionaireDirectBtn_isTouchEnabel(true);
            return;
    }
}

// Returns null both when the board is already open and when the layout does not load, so a second
// call never builds a second screen.
engine::Node* UI_Activity_Zillionaire() {
    if (board().isOpen()) return nullptr;
    engine::Node* root = board().open("the board game does not open");
    if (!root) return nullptr;
    engine::logDebug(kTag, "UI_Activity_Zillionaire on board ", g_record.currentBoard);
    board().onTap(kZilClose, CloseUI_Activity_Zillionaire);
    board().onTap(kZilThrow, throwDice);
    board().onTap(kZilBuyDice, [] { PushUI(UI_TreviTip(kTreviTipDice)); });
    board().onTap(kZilPrev, [] { turnPage(-1); });
    board().onTap(kZilNext, [] { turnPage(+1); });
    // A provisional count of the full free allowance; the next 27-2 replaces it.
    g_record.diceLeft = freeThrows();
    g_record.shownBoard = g_record.currentBoard;
    buildGrids();
    if (engine::Node* face = board().find(kZilDiceFace)) {
        face->setVisible(false);
        // The grids reach z 35 at most, so the face covers them all.
        face->setLocalZOrder(kFaceZ);
    }
    // With all boards cleared there is neither a board to paint nor a place for the marker.
    if (validBoard(g_record.currentBoard)) {
        paintBoard(g_record.currentBoard);
        putMarker(g_record.serverPosition, true);
        placePrize();
    }
    if (engine::Node* end = board().find(kZilEnd)) {
        if (engine::Ref<engine::Layout> glow = loadAnimation_Plus(kPrizeEffect, 0.5, 0.5, -1, {}, AnimationOwner(int64_t{1}))) {
            const engine::Size size = end->getContentSize();
            glow->setPosition(size.width / 2, size.height / 2);
            // Lies at z 1, beneath the prize icon that placePrize adds at z 2.
            end->addChild(glow.get(), 1, kZilPrizeEffectTag);
        }
    }
    return root;
}

void UpdateUI_Activity_Zillionaire() {
    if (!board().isOpen()) return;
    // Frees all three buttons first; the branch for another board below switches the throw off
    // again, so this order has to stay.
    ZillionaireDirectBtn_isTouchEnabel(true);
    setPageButtons();
    const int64_t b = g_record.shownBoard;
    if (!validBoard(b)) {
        engine::logWarn(kTag, "board ", b, " is not one of the ", kBoardCount, " boards; nothing is painted");
        return;
    }
    if (auto* bg = board().find<engine::ImageView>(kZilBackground)) bg->loadTexture(kBackgrounds[b - 1]);
    paintBoard(b);
    placePrize();
    engine::Node* throwButton = board().find(kZilThrow);
    if (b != g_record.currentBoard) {
        // All boards share the same 25 holders, so the marker must be taken off when a board is
        // shown on which the player does not stand.
        removeMarker(g_record.serverPosition);
        if (throwButton) FUN_Shader_HD(throwButton);
        setTouch(kZilThrow, false);
        return;
    }
    if (throwButton) FUN_Shader_Close(throwButton);
    setTouch(kZilThrow, true);
    // Clears the place where the marker was last drawn before it is set on the server's position;
    // the two differ after a new state.
    removeMarker(g_record.drawnPosition);
    putMarker(g_record.serverPosition, true);
}

void CloseUI_Activity_Zillionaire() {
    // Only the page is reset. The position and counts stay, and opening sets shownBoard from
    // currentBoard anyway.
    g_record.shownBoard = 1;
    CloseUI_Activity_Trevi();
    CloseUI_Zillionaire_Reward();
    CloseUI_Zillionaire_SMShop();
    board().close();
}

void SetVisibleUI_Activity_Zillionaire(bool visible) { board().setVisible(visible); }
std::optional<bool> GetVisibleUI_Activity_Zillionaire() { return board().visible(); }

// Changes touch only; the throw button's grey look is set separately in
// UpdateUI_Activity_Zillionaire.
void ZillionaireDirectBtn_isTouchEnabel(bool on) {
    for (int tag : {kZilNext, kZilThrow, kZilPrev}) setTouch(tag, on);
}

void Zillionaire_ShowDiceLeft(int64_t n) {
    engine::Node* label = board().find(kZilDiceLeft);
    if (!label) return;
    MMR_EditRichText_Plus(label, lotteryRun(kDiceLeftSize, g_rich_color.White, std::to_string(n)), "居中");
}

// Makes one step per call and schedules itself for the next. From 3 to 5 the marker goes to 4,
// then 5, and the call with 5 arrives. Every call locks the buttons again and ends the walk if the
// board has been closed meanwhile.
void Zillionaire_WalkStep(int64_t position, int64_t target, int direction) {
    if (!board().isOpen()) return;
    ZillionaireDirectBtn_isTouchEnabel(false);
    // Past the last grid the walk ends without a grid event. From 24 to 27 the marker stands on
    // 25, vanishes on the step to 26, and boards 1 and 2 then turn to the next page, whose refresh
    // sets the marker if it is the player's board.
    if (position > kBoardGrids) {
        if (g_record.shownBoard < kBoardCount) turnPage(+1);
        return;
    }
    if (direction > 0) {
        // Also true at once for a walk of no steps, which then still triggers the grid's event.
        if (position >= target) {
            arrive(position, target);
            return;
        }
        afterStep([position, target, direction] {
            removeMarker(position);
            if (position + 1 <= kBoardGrids) putMarker(position + 1, false);
            Zillionaire_WalkStep(position + 1, target, direction);
        });
        return;
    }
    if (target >= position) {
        arrive(position, target);
        return;
    }
    afterStep([position, target, direction] {
        removeMarker(position);
        putMarker(position - 1, false);
        // Going back stops at the start whatever the target: from 2 to -1 the marker goes to 1,
        // then to the start. No event follows there, so the buttons are freed here.
        if (position - 1 >= 1) {
            Zillionaire_WalkStep(position - 1, target, direction);
            return;
        }
        ZillionaireDirectBtn_isTouchEnabel(true);
    });
}

// Paging is free again for every kind. The throw is freed at once where no answer is awaited;
// after a question mark or a package it stays off until CallBack_27_4 has handled the reply.
void Zillionaire_GridEvent(int kind) {
    setTouch(kZilPrev, true);
    setTouch(kZilNext, true);
    switch (kind) {
        case SM_SHOP:
            PushUI(UI_Zillionaire_SMShop());
            setTouch(kZilThrow, true);
            return;
        case QUESTION_MARK: SendMsg_27_3(BIGRICH_QUESTION_MARK, 0, 0); return;
        case TREVI:
            PushUI(UI_Activity_Trevi());
            setTouch(kZilThrow, true);
            return;
        case PACKAGE: SendMsg_27_3(BIGRICH_GIFT, 0, 0); return;
        case NUMBER: setTouch(kZilThrow, true); return;
        // Reached by kind 0, which arrive passes for a target off the grids, and by any table
        // value outside 1..5.
        default:
            engine::logWarn(kTag, "the marker stopped on a grid of unknown kind ", kind);
            setTouch(kZilThrow, true);
            return;
    }
}

engine::Node* zillionaireRoot() { return board().root(); }
const std::vector<Zillionaire_Grid>& zillionaireGrids() { return g_grids; }

engine::Node* zillionaireHolder(int64_t position) {
    if (position <= 0) return board().find(kZilStart);
    if (position > kBoardGrids) return board().find(kZilEnd);
    // Position 7 has the tag 101 + 7 - 1 = 107. The cast cannot lose anything, since only 1..25
    // gets here.
    return board().find(kZilGrid1 + static_cast<int>(position) - 1);
}

// "101:5,102,,x:1" gives (101, 5) and (102, 1): a missing count means 1, the empty piece is passed
// over silently and "x:1" is logged. Skipped pieces do not count towards the limit.
std::vector<std::pair<int64_t, int64_t>> bigRichPrizes(const std::string& text, size_t most) {
    std::vector<std::pair<int64_t, int64_t>> out;
    size_t at = 0;
    while (at <= text.size() && out.size() < most) {
        // Without a further comma the piece runs to the end of the text; the next start then lies
        // past the size and ends the loop.
        const size_t comma = std::min(text.find(',', at), text.size());
        const std::string piece = text.substr(at, comma - at);
        at = comma + 1;
        if (piece.empty()) continue;
        const size_t colon = piece.find(':');
        try {
            size_t used = 0;
            const int64_t id = std::stoll(piece.substr(0, colon), &used);
            // std::stoll stops at the first character that is no digit: in "12x:3" it uses 2
            // characters, but the colon is at 3, so the piece is rejected.
            if (used != colon && colon != std::string::npos) throw std::invalid_argument("id");
            int64_t count = 1;
            if (colon != std::string::npos) {
                const std::string n = piece.substr(colon + 1);
                count = std::stoll(n, &used);
                if (used != n.size()) throw std::invalid_argument("count");
            }
            out.emplace_back(id, count);
        } catch (const std::exception&) {
            engine::logWarn(kTag, "prize \"", piece, "\" is not an item and a count; skipped");
        }
    }
    return out;
}

// The names and types must match what the readers ask for, such as "gridType" in paintBoard and
// "freetimes" in freeThrows.
void declareZillionaireTables() {
    declareTableFields(kBigRichStatusTable, {{"gridType", FieldType::Integer},
                                             {"gridID", FieldType::Integer},
                                             {"status", FieldType::Integer},
                                             {"gridIcon", FieldType::Integer}});
    declareTableFields(kBigRichDicePointTable, {{"freetimes", FieldType::Integer}});
    declareTableFields(kBigRichDiceTimeTable, {{"Price", FieldType::Integer}});
    declareTableFields(kBigRichWishTimesTable, {{"Price", FieldType::Integer}});
    declareTableFields(kBigRichWishWellTable,
                       {{"gridType", FieldType::Integer}, {"pos", FieldType::Integer}, {"prize", FieldType::Text}});
    declareTableFields(kBigRichGiftTable, {{"prize", FieldType::Text}});
    declareTableFields(kBigRichQuestionTable, {{"prize", FieldType::Text}});
    declareTableFields(kBigRichShopTable, {{"gridType", FieldType::Integer},
                                           {"item", FieldType::Text},
                                           {"itemPos", FieldType::Integer},
                                           {"itemPrice", FieldType::Integer},
                                           {"limitTime", FieldType::Integer}});
}

// Binds the two answers to their handlers by name; the tables are declared separately by
// declareZillionaireTables.
void loadZillionaireModule() {
    registerHandler("CallBack_27_2", CallBack_27_2);
    registerHandler("CallBack_27_4", CallBack_27_4);
}

}  // namespace client
