// The sky tower's first-clear message, the floor reward view and the reward list of a
// difficulty. The first-clear panel itself shares the personal instances' panel
// (FirstClearPanel.cpp).
#include <cmath>

#include "about_equip.pb.h"
#include "about_fight_2.pb.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/BagCells.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceData.h"
#include "client/instances/SinglePersonal.h"
#include "client/instances/SkyTower.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
// Added to the server's error code by sysMsgIdOfCode to find the refusal text.
constexpr int kClaimRefusedBase = 140000;
constexpr int kBestFontSize = 24;

// Both values are in seconds. A leftTime of 0 stands for no time received, which CallBack_7_90
// relies on.
struct Timing {
    double allTime = 0;
    double leftTime = 0;
};
Timing& timing() {
    static Timing t;
    return t;
}

ScreenSlot& floorPage() {
    static ScreenSlot slot(kTowerFloorRewardLayout,
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("floor reward widget")});
    return slot;
}
ScreenSlot& listPage() {
    static ScreenSlot slot(kTowerRewardListLayout,
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("reward list widget")});
    return slot;
}

// The category is a copy of the page entry, and the rows read their top floor from it.
struct ListState {
    std::vector<TTTRewardRow> rows;
    FuBen_PageEntry category;
};
ListState& listState() {
    static ListState s;
    return s;
}

// Null if the node is missing or is no list view; otherwise the list is also switched to
// horizontal.
engine::ListView* horizontal(engine::Node* node) {
    auto* list = dynamic_cast<engine::ListView*>(node);
    if (list) list->setDirection(engine::ScrollDirection::Horizontal);
    return list;
}

// Appends one cell for each pair in the row's FirstPrize text. It doesn't empty the list, so a
// list that is filled again must be cleared by the caller.
void addPrizes(engine::ListView* list, int64_t row) {
    for (const auto& [item, count] : firstPrizePairs(instanceText(row, "FirstPrize"))) addBagCell(list, item, count);
    if (list) list->refreshView();
}

// Declared ahead because the two functions need each other: the module is built with
// fillRewardRow, which in turn reads its data from the module.
void fillRewardRow(engine::Widget* row, int index);
ListItemModule& rewardRows() {
    static ListItemModule module(kTowerRewardRowLayout, fillRewardRow);
    return module;
}

// The index counts from 1. One outside the data leaves the row as it was.
void fillRewardRow(engine::Widget* row, int index) {
    const auto* data = rewardRows().data().get<TTTRewardRow>();
    if (!data || index < 1 || index > static_cast<int>(data->size())) return;
    const TTTRewardRow& r = (*data)[static_cast<size_t>(index - 1)];
    const auto find = [row](int tag) { return FindWidByTag(row, tag, kTowerRewardRowLayout); };
    if (auto* floor = dynamic_cast<engine::Text*>(find(kTTTRowFloor))) floor->setString(std::to_string(r.index));
    // With a top floor of 7, rows 1 to 7 get the reached picture and rows from 8 on the other.
    if (auto* bg = dynamic_cast<engine::ImageView*>(find(kTTTRowBg)))
        bg->loadTexture(r.index <= listState().category.nTopFloor ? kTTTReached : kTTTNotReached);
    engine::ListView* prizes = horizontal(find(kTTTRowPrizes));
    // A row can be filled more than once, and without this its prizes would pile up.
    if (prizes) prizes->removeAllItems();
    // NanDu counts from 1 and the degree from 0: NanDu 3 on floor 5 gives row 7305.
    addPrizes(prizes, towerFloorRow(r.NanDu - 1, r.index));
}

}  // namespace

void set_TTTAllTime(double seconds) { timing().allTime = seconds; }
void set_tttLeftTime(double seconds) { timing().leftTime = seconds; }
double tttAllTime() { return timing().allTime; }
double tttLeftTime() { return timing().leftTime; }

// Copy 13 gives 3. An unknown number gives 1, the same as copy 6, so the result can't tell the two
// apart.
int towerIndexOfCopy(int copyNumber) {
    for (int degree = 0; degree < 5; ++degree) {
        if (kTowerDegrees[degree].copyNumber == copyNumber) return degree + 1;
    }
    return 1;
}

// Opens the panel even when the floor is unknown; it then gets configId 0 and has no prizes to
// show.
void CallBack_7_90(const netData::stFTFirstAwardPanel& msg) {
    const int index = towerIndexOfCopy(msg.ncopyid());
    int64_t configId = towerFloorRow(index - 1, msg.nfloor());
    // The floor's range is tested before the row, because a floor out of range can land on another
    // degree's row: floor 101 of degree 0 gives 7201, which is floor 1 of degree 1.
    if (msg.nfloor() < 1 || msg.nfloor() > kTowerFloors || !findDataTable(kInstanceTable) ||
        !findDataTable(kInstanceTable)->row(configId)) {
        engine::logWarn(kTag, "7-90: floor ", msg.nfloor(), " of copy ", msg.ncopyid(), " has no row: no prizes");
        configId = 0;
    }
    const Timing& t = timing();
    // Time used, plus one second: 600 in all with 480 left gives 121. Without a left time it is
    // -1, so that no false clear time is passed on.
    const double clearTime = t.leftTime == 0 ? -1 : t.allTime + 1 - t.leftTime;
    PushUI(UI_TTTFirstReward(clearTime, configId));
}

// The icons fly to the bag only once the server has accepted the claim; any other code becomes a
// system message.
void CallBack_7_91(const netData::stQueryGetFTFirstAward& msg) {
    if (msg.nerrorcode() == 0) {
        tttFirstRewardFly();
        return;
    }
    pushMsg(sysMsgIdOfCode(kClaimRefusedBase, msg.nerrorcode()));
}

void CallBack_20_6(const netData::stQueryCopyAward& msg) {
    engine::logDebug(kTag, "20-6: copy ", msg.btcopynum(), " kind ", msg.bttype());
}

// --- the floor reward view ------------------------------------------------------------------

engine::Node* UI_TTT_Floor_Reward() {
    // Shows the current floor's possible drops and its first-clear prizes. Returns null if the
    // view is already open or can't be opened.
    ScreenSlot& p = floorPage();
    if (p.isOpen()) return nullptr;
    engine::Node* root = p.open("the floor reward view does not open");
    if (!root) return nullptr;
    p.onTap(kTTTFRClose, CloseUI_TTT_Floor_Reward, {.enableTouch = true, .sound = playButtonSound});
    const int64_t row = towerFloorRow(getTTT_degree(), getTTTFightData().Floor);
    const std::string drops = instanceText(row, "DropList");
    engine::ListView* dropList = horizontal(p.find(kTTTFRDrops));
    // Both an empty text and "0" mean no drops. The first-clear title and list then take over the
    // places of the hidden drop title and list, so no gap is left.
    if (drops.empty() || drops == "0") {
        engine::Node* dropTitle = p.find(kTTTFRDropTitle);
        engine::Node* firstTitle = p.find(kTTTFRFirstTitle);
        engine::Node* firstList = p.find(kTTTFRFirst);
        if (dropTitle && firstTitle) firstTitle->setPosition(dropTitle->getPosition());
        if (dropList && firstList) firstList->setPosition(dropList->getPosition());
        if (dropTitle) dropTitle->setVisible(false);
        if (dropList) dropList->setVisible(false);
    } else {
        for (const std::string& id : splitDropList(drops)) {
            // An id for which dropTemplate gives 0 gets no cell.
            if (const int64_t item = dropTemplate(id)) addBagCell(dropList, item);
        }
        if (dropList) dropList->refreshView();
    }
    // Runs with or without drops, as the first-clear prizes don't depend on them.
    addPrizes(horizontal(p.find(kTTTFRFirst)), row);
    return root;
}

void CloseUI_TTT_Floor_Reward() { floorPage().close(); }
std::optional<bool> GetVisibleUI_TTT_Floor_Reward() { return floorPage().visible(); }

// --- the reward list ------------------------------------------------------------------------

std::vector<TTTRewardRow>& ST_ReWard() { return listState().rows; }
void setTTTCategory(const FuBen_PageEntry& entry) { listState().category = entry; }
const FuBen_PageEntry& getTTTCategory() { return listState().category; }

// Finds the difficulty by its type name; k counts from 1, and 0 means no match. The entries of
// FuBen_Page4_Data are picked by the same number, so they must stand in the order of
// kTowerDegrees.
engine::Node* UI_TTT_ReWard(const std::string& typeName) {
    ScreenSlot& p = listPage();
    if (p.isOpen()) return nullptr;
    int k = 0;
    for (int degree = 0; degree < 5; ++degree) {
        if (typeName == kTowerDegrees[degree].typeName) k = degree + 1;
    }
    std::vector<FuBen_PageEntry>& entries = FuBen_Page4_Data();
    if (k == 0 || static_cast<size_t>(k) > entries.size()) {
        engine::logWarn(kTag, "reward list: \"", typeName, "\" is no tower difficulty");
        return nullptr;
    }
    engine::Node* root = p.open("the reward list does not open");
    if (!root) return nullptr;
    p.onTap(kTTTRLClose, CloseUI_TTT_ReWard, {.enableTouch = true, .sound = playButtonSound});
    const FuBen_PageEntry& entry = entries[static_cast<size_t>(k - 1)];
    ListState& s = listState();
    s.rows.clear();
    for (int i = 1; i <= kTowerFloors; ++i) s.rows.push_back({i, entry.NanDu});
    // Has to be set before the list is built, because fillRewardRow compares each floor with this
    // entry's top floor.
    setTTTCategory(entry);
    if (auto* best = p.find<engine::Text>(kTTTRLBest)) {
        best->setFontSize(kBestFontSize);
        best->setString(std::to_string(entry.nTopFloor));
    }
    if (auto* list = p.find<engine::Widget>(kTTTRLList))
        MMR_ListView_Plus(list, ListView_TTT_ReWardItem, 1, ListData(s.rows), 0, 1, 0.0f);
    openingSoundLater(p);
    return root;
}

void CloseUI_TTT_ReWard() {
    // The list is found through the open page, so it has to be cleared before the page closes.
    if (auto* list = listPage().find<engine::Widget>(kTTTRLList)) Cls_MMR_ListView(list);
    listPage().close();
}
std::optional<bool> GetVisibleUI_TTT_ReWard() { return listPage().visible(); }
engine::Node* getTTTReWardNode() { return listPage().root(); }

ListView_ItemFUNs ListView_TTT_ReWardItem() { return rewardRows().functions(); }
engine::Widget* UI_TTT_ReWardItem(int index, bool circular) { return rewardRows().create(index, circular); }
bool UpdateUI_TTT_ReWardItem(int index) { return rewardRows().update(index); }
void SetDataUI_TTT_ReWardItem(const ListData& data, std::optional<int> direction, std::optional<int> perRow,
                              std::optional<float> gap) {
    rewardRows().setData(data, direction, perRow, gap);
}
void CloseUI_TTT_ReWardItem() { rewardRows().close(); }

// Clears the timing, the rows and the category; it doesn't close either view.
void resetTowerRewards() {
    timing() = Timing();
    listState() = ListState();
}

}  // namespace client
