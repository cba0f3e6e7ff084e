// The board game: the player's record on the three boards of 25 grids (its 27-2 state and the
// 27-3 operations answered by 27-4), the board screen "大富翁01" with its die and the marker's
// walk, and the board's popups: the wishing well "大富翁02", the purchase dialog of dice and
// wish times ("系统提示03"), the wish reward "大富翁04", the board shop "神秘商店04" with its
// rows "神秘商店06", and the gift reward "大富翁03", which claims itself after 20 s.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/kit/ListViewPlus.h"
#include "client/lottery/LotteryScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stBigRichInfo_Ret;
class stQueryBigRichOperate_Ret;
}  // namespace netData

namespace client {

inline constexpr const char* kBigRichStatusTable = "mydb_big_rich_status_tbl";
inline constexpr const char* kBigRichDicePointTable = "mydb_big_rich_dice_point_tbl";
inline constexpr const char* kBigRichDiceTimeTable = "mydb_big_rich_dice_time_tbl";
inline constexpr const char* kBigRichWishTimesTable = "mydb_big_rich_wish_times_tbl";
inline constexpr const char* kBigRichWishWellTable = "mydb_big_rich_wish_well_tbl";
inline constexpr const char* kBigRichGiftTable = "mydb_big_rich_gift_tbl";
inline constexpr const char* kBigRichQuestionTable = "mydb_big_rich_question_mark_tbl";
inline constexpr const char* kBigRichShopTable = "mydb_big_rich_bussiness_tbl";
// A refused operation shows this base + its code.
inline constexpr int kBigRichRefusedBase = 199000;
// The message that carries the question-mark texts and the cleared-board text.
inline constexpr int kBigRichNoticeMsg = 380185;
inline constexpr int kBoardGrids = 25;
inline constexpr int kBoardCount = 3;

// Grid kinds (`status` of the status table).
enum ZillionaireGridKind : int {
    SM_SHOP = 1,
    QUESTION_MARK = 2,
    TREVI = 3,
    PACKAGE = 4,
    NUMBER = 5,
};
// Operation kinds of 27-3 and 27-4.
enum BigRichOperate : int {
    BIGRICH_BUSSINESS = 0,
    BIGRICH_WISH = 1,
    BIGRICH_BUY_WISH_TIMES = 2,
    BIGRICH_BUY_DICE_TIMES = 3,
    BIGRICH_QUESTION_MARK = 4,
    BIGRICH_GIFT = 5,
    BIGRICH_THROW_DICE = 6,
};
inline constexpr int BIGRICH_THROWFREE_DICE = 6;

// The player's record for the run.
struct ZillionaireRecord {
    // gridtype of the last 27-2: 1..3, above 3 every board cleared.
    int64_t currentBoard = 1;
    // The board the board screen shows; back to 1 when it closes.
    int64_t shownBoard = 1;
    // curgridstep of the last 27-2: 0 or less the start, 1..25 a grid, 26 or more past the end.
    int64_t serverPosition = 0;
    // Where the marker stands on the screen; a throw's walk starts from it.
    int64_t drawnPosition = 0;
    int64_t diceLeft = 0;
    int64_t diceBoughtToday = 0;
    int64_t dicePurchasesLeft = 0;
    int64_t wishBoughtToday = 0;
    // The same number again, for getCurBuyTime.
    int64_t curBuyTime = 0;
    int64_t wishPurchasesLeft = 0;
    bool stateRequested = false;
};
ZillionaireRecord& Zillionaire_State();
void resetZillionaireState();

void setZillionaireLevel(int64_t board);
int64_t getTodayBuyDiceTime();
int64_t getCanBuyDiceTime();
int64_t getTodayBuyWishTime();
int64_t getCanBuyWishTime();
int64_t getCurBuyTime();

// 27-3 (27-1, SendMsg_27_1, and the board's opener and close are in LotteryScreens.h).
void SendMsg_27_3(int operateType, int64_t itempos, int64_t itemid);
void CallBack_27_2(const netData::stBigRichInfo_Ret& msg);
void CallBack_27_4(const netData::stQueryBigRichOperate_Ret& msg);

// One grid of the board screen: its holder's tag and its kind on the board painted last.
struct Zillionaire_Grid {
    int BtnImg_Tag = 0;
    int Btn_Status = 0;
};

// Widgets of "大富翁01".
inline constexpr int kZilBackground = 2, kZilClose = 3, kZilThrow = 4, kZilBuyDice = 5, kZilPrev = 6,
                     kZilNext = 7, kZilDiceLeft = 8, kZilDiceFace = 9, kZilStart = 10, kZilEnd = 11,
                     kZilGrid1 = 101;
// Children the screen puts on its holders.
inline constexpr int kZilMarkerTag = 7001, kZilPrizeTag = 7002, kZilPrizeEffectTag = 7003, kZilRollTag = 7004;

// The board screen's refresh.
void UpdateUI_Activity_Zillionaire();
void SetVisibleUI_Activity_Zillionaire(bool visible);
std::optional<bool> GetVisibleUI_Activity_Zillionaire();
// The next-board, throw and previous-board buttons together.
void ZillionaireDirectBtn_isTouchEnabel(bool on);
void Zillionaire_ShowDiceLeft(int64_t n);
void Zillionaire_WalkStep(int64_t position, int64_t target, int direction);
void Zillionaire_GridEvent(int kind);
// The board screen's root and its grid list (tests).
engine::Node* zillionaireRoot();
const std::vector<Zillionaire_Grid>& zillionaireGrids();
// The holder of a position: the start (0 or less), a grid (1..25) or the end (26 or more).
engine::Node* zillionaireHolder(int64_t position);

// Widgets of "大富翁02" (the well's holders are kTreviHolder1 + position - 1).
inline constexpr int kTreviDim = 2, kTreviClose = 4, kTreviBuy = 5, kTreviWish = 6, kTreviCount = 7,
                     kTreviYb = 8, kTreviLeft = 9, kTreviHolder1 = 11;
inline constexpr int kTreviIconTag = 7011;
engine::Node* UI_Activity_Trevi();
void UpdateUI_Activity_Trevi();
void CloseUI_Activity_Trevi();
void SetVisibleUI_Activity_Trevi(bool visible);
std::optional<bool> GetVisibleUI_Activity_Trevi();
// Stores the number the remaining-times text shows; no message of the board game supplies it,
// so nothing in the client calls it.
void setTreviNum(int64_t n);
engine::Node* treviRoot();

// The purchase dialog on "系统提示03": kind 1 wish times, 2 dice; the kind is 0 while closed.
inline constexpr int kTreviTipWishTimes = 1, kTreviTipDice = 2;
inline constexpr int kTipText = 15321, kTipClose = 39318, kTipCancel = 51172, kTipConfirm = 9175;
engine::Node* UI_TreviTip(int kind);
void UpdateUI_TreviTip();
void CloseUI_TreviTip();
int treviTipKind();
engine::Node* treviTipRoot();

// Widgets of "大富翁04".
inline constexpr int kTreviRewardClose = 3, kTreviRewardHolder = 4;
engine::Node* UI_Activity_TreviReward(int64_t wishpos);
void CloseUI_Activity_TreviReward();
void SetVisibleUI_Activity_TreviReward(bool visible);
std::optional<bool> GetVisibleUI_Activity_TreviReward();
engine::Node* treviRewardRoot();

// One item of the board shop: a copy of its table row with the fields the shop adds.
struct Zillionaire_ShopEntry {
    int64_t row = 0;
    int64_t gridType = 0;
    std::string item;
    int64_t limitTime = 0;
    int64_t nItemID = 0;
    int64_t nLimit = 0;
    int64_t Index = 0;
    int64_t itemPos = 0;
    int64_t itemPrice = 0;
    // The entries hold the number bought; the rows' copies the number left.
    int64_t CurCanBuy = 2;
};
// One line of the shop's list: entries 2r - 1 and 2r (absent on an odd count's last line).
struct Zillionaire_ShopRow {
    Zillionaire_ShopEntry tbl1;
    std::optional<Zillionaire_ShopEntry> tbl2;
};
const std::vector<Zillionaire_ShopEntry>& zillionaireShopEntries();
const std::vector<Zillionaire_ShopRow>& zillionaireShopRows();

// Widgets of "神秘商店04" and of its row "神秘商店06" (the second cell is kZShopCell2 with the
// same parts + 10).
inline constexpr int kZShopClose = 3, kZShopRecharge = 4, kZShopList = 5, kZShopGold = 6, kZShopYb = 7,
                     kZShopBindYb = 8;
inline constexpr int kZShopCell1 = 10, kZShopCell2 = 20, kZShopIcon = 11, kZShopName = 12, kZShopPrice = 13,
                     kZShopLimit = 14, kZShopBuy = 15;
inline constexpr int kZShopIconTag = 7021;
inline constexpr const char* kZShopRowLayout = "神秘商店06";
void Init_ZillionaireSMShopItem();
void ZillionaireSMShopItem_CurCanBuyChange(const std::vector<int64_t>& buyinfos);
engine::Node* UI_Zillionaire_SMShop();
void UpdateUI_Zillionaire_SMShop();
void CloseUI_Zillionaire_SMShop();
void SetVisibleUI_Zillionaire_SMShop(bool visible);
std::optional<bool> GetVisibleUI_Zillionaire_SMShop();
engine::Node* zillionaireShopRoot();

ListView_ItemFUNs ListView_Zill_ShopItem();
engine::Widget* UI_Zill_ShopItem(int index, bool circular = false);
void CloseUI_Zill_ShopItem();
void SetDataUI_Zill_ShopItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                             std::optional<float> gap);
bool UpdateUI_Zill_ShopItem(int index);
// The made row widget of a line (tests).
engine::Widget* zillShopRow(int index);

// The second list-item module of the shop's form, on "神秘商店05": its rows draw nothing.
ListView_ItemFUNs ListView_Zillionaire_ShopItem();
engine::Widget* UI_Zillionaire_ShopItem(int index, bool circular = false);
void CloseUI_Zillionaire_ShopItem();
void SetDataUI_Zillionaire_ShopItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                    std::optional<float> gap);
bool UpdateUI_Zillionaire_ShopItem(int index);

// Widgets of "大富翁03" (its four slots are kZRewardSlot1 ..).
inline constexpr int kZRewardClaim = 3, kZRewardCountdown = 4, kZRewardSlot1 = 11;
inline constexpr int kZRewardSlots = 4;
inline constexpr int kZRewardIconTag = 7031;
inline constexpr int kZRewardSeconds = 20;
// The prizes of row index of the gift table (source absent) or the question-mark table (1).
engine::Node* UI_Zillionaire_Reward(int64_t index, std::optional<int> source = std::nullopt);
void CloseUI_Zillionaire_Reward();
// Sets the prize row index; nothing in the client calls it.
void setRwdGiftIndex(int64_t index);
void SetVisibleUI_Zillionaire_Reward(bool visible);
std::optional<bool> GetVisibleUI_Zillionaire_Reward();
engine::Node* zillionaireRewardRoot();
const std::vector<int>& zillionaireRewardIcons();
const std::vector<engine::Vec2>& zillionaireRewardPoints();

// "id:n" pieces joined by ",": the pairs that read as numbers (others skipped with a log
// line), at most `most`.
std::vector<std::pair<int64_t, int64_t>> bigRichPrizes(const std::string& text, size_t most);

void declareZillionaireTables();
void loadZillionaireModule();
void resetZillionaireScreens();
void resetTreviScreens();
void resetZillionaireShop();

}  // namespace client
