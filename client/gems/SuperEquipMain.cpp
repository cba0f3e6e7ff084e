// The fashion screen: every fashion as a row (icon, name, fight value, worn and selection
// marks, grow and activate buttons) and the panel of the selected fashion (picture, wear or
// take off, where to get it, the condition). The older fashion list shares the layout and rows.
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityScreens.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemScreens.h"
#include "client/gems/GemsCommon.h"
#include "client/gems/SuperEquipData.h"
#include "client/gems/SuperEquipScreens.h"
#include "client/items/BagCell.h"
#include "client/items/BagInfoJumper.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "gems";
constexpr const char* kLockImage = "res/UIEditor/zerarurezudare/beibao/suo_32_2.png";
constexpr const char* kNotOpenText = "时装碎片获取途径尚未开放";
constexpr int kNotOpenMsg = 32003;
constexpr float kRowTextWidth = 150, kConditionWidth = 300;
const engine::Vec2 kCellCentre{41, 41};
const engine::Color3B kInactiveTint{178, 178, 178};

// A fashion's model id as the records hold it: the raw table text until the first merge.
using ModelKey = std::variant<std::string, int64_t>;

// Both lists load the one layout.
SlotOptions listOptions() {
    return {.logTag = kTag,
            .missing = SlotMissingLine::layoutHasNo(kFashionMainLayout, "widget"),
            .tap = {.enableTouch = true, .sound = playButtonSound}};
}

ScreenSlot& screen() {
    static ScreenSlot slot(kFashionMainLayout, listOptions());
    return slot;
}

// A slot of its own, although the layout is the same, so the older list opens and closes
// independently of the fashion screen.
ScreenSlot& oldScreen() {
    static ScreenSlot slot(kFashionMainLayout, listOptions());
    return slot;
}

struct MainState {
    // The data object the screen shows; kept so that a new login's object does not pull the
    // rows from under an open screen.
    std::shared_ptr<CSuperEquipData> data;
    std::optional<ModelKey> selection;  // kept after closing
};
MainState& state() {
    static MainState s;
    return s;
}

struct OldState {
    std::shared_ptr<CSuperEquipData> data;
};
OldState& oldState() {
    static OldState s;
    return s;
}

// The ids follow the order of the record list, which matters because the fill functions pick a
// record by row position and not by id. Without a data object the list is empty.
ListData idsOf(const CSuperEquipData* data) {
    std::vector<int64_t> ids;
    if (data) {
        for (const SuperEquipRecord& r : data->SuperEquip) ids.push_back(r.idNum);
    }
    return ListData(std::move(ids));
}

// Finds the record by model key on each call instead of keeping a pointer, so the selection
// survives a change of the data object. The result points into that object's list and should not
// be kept.
const SuperEquipRecord* selectedRecord() {
    const MainState& s = state();
    if (!s.data || !s.selection) return nullptr;
    for (const SuperEquipRecord& r : s.data->SuperEquip) {
        // Two keys are equal only when they hold the same kind of value: the text "203033" does
        // not match the number 203033.
        if (r.ModelId == *s.selection) return &r;
    }
    return nullptr;
}

// The first selection: the lowest fashion id, or the worn fashion when the worn id names one.
void chooseFirstSelection() {
    MainState& s = state();
    s.selection.reset();
    if (!s.data || s.data->SuperEquip.empty()) return;
    const std::vector<SuperEquipRecord>& list = s.data->SuperEquip;
    s.selection = list.front().ModelId;
    // NowId is read from the first record only, since it names the worn fashion and not the record
    // it is stored in. 0 means nothing is worn, and an id that finds no record keeps the first one
    // selected.
    const int64_t worn = list.front().NowId;
    if (worn == 0) return;
    if (const SuperEquipRecord* r = s.data->getSuperEquipOnlyInfo(worn)) s.selection = r->ModelId;
}

void setButton(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Draws one row from its record; selection answers whether the record is the selected one.
void drawRow(engine::Widget* row, const SuperEquipRecord& r, bool selected) {
    if (engine::Node* holder = FindWidByTagEx(row, kFashionRowIconTag)) {
        // The icon is added once per row and recognised by its name on later draws, so updating
        // the list does not pile up cells.
        if (!holder->getChildByName("shizhuang")) {
            engine::Ref<CBagCell> cell = CBagCell::create();
            cell->setName("shizhuang");
            cell->setAnchorPoint({0.5f, 0.5f});
            cell->setPosition(kCellCentre);
            cell->setItem(r.BaseInfos.integer("nPhotograph"));
            holder->addChild(cell.get());
        }
        // Any old lock is removed before a new one may be added. This way a fashion that has just
        // been obtained loses its lock, and one still locked never carries two.
        if (engine::Node* lock = holder->getChildByName("suo")) holder->removeChild(lock);
        if (!r.IsObtain) {
            engine::Ref<engine::ImageView> lock = engine::ImageView::create(kLockImage);
            lock->setName("suo");
            lock->setAnchorPoint({0.5f, 0.5f});
            lock->setPosition(kCellCentre);
            holder->addChild(lock.get(), 1);
        }
    }
    // A quality without an entry in the colour table falls back to white.
    const std::string colour(g_rich_quality_color[static_cast<int>(r.Quality)].value_or(g_rich_color.White));
    if (engine::Node* name = FindWidByTagEx(row, kFashionRowNameTag)) {
        labelRich(name, "</F1,26," + colour + ",noneF/>" + RichText_Escape(r.Name), "居中", kRowTextWidth);
        // The name, fight value and worn mark take no touch of their own; selecting a row is the
        // job of its separate touch area.
        if (auto* w = dynamic_cast<engine::Widget*>(name)) w->setTouchEnabled(false);
    }
    if (engine::Node* fight = FindWidByTagEx(row, kFashionRowFightTag)) {
        // A fashion that is not obtained shows 0 instead of the value it would have.
        const int64_t value = r.IsObtain ? CSuperEquipData::getSuperEquipTotalOnlyFight(r) : 0;
        labelRich(fight, "/dj战斗力:" + std::to_string(value), "居中", kRowTextWidth);
        if (auto* w = dynamic_cast<engine::Widget*>(fight)) w->setTouchEnabled(false);
    }
    if (engine::Node* worn = FindWidByTagEx(row, kFashionRowWornTag)) {
        // Each record carries the worn id, so a row can tell whether it is the worn one by
        // comparing that with its own id, without looking at other records.
        worn->setVisible(r.NowId == r.idNum);
        if (auto* w = dynamic_cast<engine::Widget*>(worn)) w->setTouchEnabled(false);
    }
    setButton(FindWidByTagEx(row, kFashionRowSelectTag), selected);

    const int64_t fashionId = r.idNum;
    if (auto* touch = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kFashionRowTouchTag))) {
        const ModelKey key = r.ModelId;
        ScreenSlot::bindTap(touch, [key] {
            // A resolved model id is handed to the update, which stores it as the selection. The
            // update's parameter holds numbers only, so a raw text key has to be stored directly
            // before the rows are redrawn.
            if (const int64_t* id = std::get_if<int64_t>(&key)) return UpdateUI_SuperEquip_Main(*id);
            // A row of an unresolved model id selects itself by its raw text.
            state().selection = key;
            UpdateUI_SuperEquip_Main();
        }, {.enableTouch = true});
    }
    if (auto* grow = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kFashionRowGrowTag))) {
        grow->setVisible(r.IsObtain);
        grow->setLocalZOrder(2);
        ScreenSlot::bindTap(grow, [fashionId] {
            // The record is looked up at the tap, so the growth screen opens with the current data
            // and not with what the row was drawn from. If the data or the record is gone, nothing
            // opens.
            const SuperEquipRecord* rec = state().data ? state().data->getSuperEquipOnlyInfo(fashionId) : nullptr;
            if (rec) PushUI(UI_SuperEquip_GrowUp(*rec));
        }, {.enableTouch = true, .sound = playButtonSound});
    }
    if (auto* activate = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kFashionRowActivateTag))) {
        activate->setVisible(!r.IsObtain);
        activate->setLocalZOrder(2);
        // The button is visible only while the fashion is not obtained, so its look matters only
        // then. Both branches set shader and colour, so that a button that becomes usable loses
        // its grey tint.
        if (!r.IsObtain) {
            activate->setEnabled(r.IsCanObtain);
            activate->setTouchEnabled(r.IsCanObtain);
            if (r.IsCanObtain) {
                FUN_Shader_Close(activate);
                activate->setColor(g_color.White);
            } else {
                FUN_Shader_HD(activate);
                activate->setColor(kInactiveTint);
            }
        }
        // Touch is deliberately not enabled here, because it was set above from IsCanObtain.
        // Enabling it would let a fashion that cannot be obtained yet send the request.
        ScreenSlot::bindTap(activate, [fashionId] { g_msgSuperEquipObtain(fashionId); },
                            {.enableTouch = false, .sound = playButtonSound});
        setButton(FindWidByTagEx(row, kFashionRowActivateLabelTag), !r.IsObtain);
    }
}

// The rows of one list: the record list of the data object the screen holds.
void fillMainRow(engine::Widget* row, int entry) {
    const MainState& s = state();
    if (!row || !s.data || entry < 1 || entry > static_cast<int>(s.data->SuperEquip.size())) return;
    const SuperEquipRecord& r = s.data->SuperEquip[static_cast<size_t>(entry - 1)];
    drawRow(row, r, s.selection && r.ModelId == *s.selection);
}

void fillOldRow(engine::Widget* row, int entry) {
    const OldState& s = oldState();
    if (!row || !s.data || entry < 1 || entry > static_cast<int>(s.data->SuperEquip.size())) return;
    // The older list's selection reads a field the records do not have: nothing is selected.
    drawRow(row, s.data->SuperEquip[static_cast<size_t>(entry - 1)], false);
}

ListItemModule& rows() {
    static ListItemModule module(kFashionRowLayout, fillMainRow);
    return module;
}

// A module is tied to one fill function when it is built, so the older list needs its own even
// though the row layout is the same.
ListItemModule& oldRows() {
    static ListItemModule module(kFashionRowLayout, fillOldRow);
    return module;
}

ListView_ItemFUNs oldRowFunctions() { return oldRows().functions(); }

// Shows the selected fashion in one of three states. Not obtained: the condition and where to get
// it. Obtained but not worn: the wear button. Worn: the take-off button. Without a selected record
// the panel stays as it was.
void drawPanel() {
    ScreenSlot& slot = screen();
    const SuperEquipRecord* r = selectedRecord();
    if (!r) return;
    const bool active = r->IsObtain;
    const bool worn = r->NowId == r->idNum;
    setButton(slot.find(kFashionCondFrameTag), !active);
    setButton(slot.find(kFashionCondTag), !active);
    setButton(slot.find(kFashionSourceTag), !active);
    setButton(slot.find(kFashionWearTag), active && !worn);
    setButton(slot.find(kFashionTakeOffTag), active && worn);
    // The condition text is only set while its label is visible; for an obtained fashion the label
    // is hidden above.
    if (!active) {
        labelRich(slot.find(kFashionCondTag),
                  "</F1,20," + std::string(g_rich_color.Red) + ",noneF/>" +
                      RichText_Escape(r->BaseInfos.text("TextUI")),
                  "居中", kConditionWidth);
    }
    auto* picture = slot.find<engine::ImageView>(kFashionPictureTag);
    if (!picture) return;
    if (std::optional<int64_t> model = r->modelId()) {
        picture->loadTexture(superEquipPicture(*model));
    } else {
        engine::logWarn(kTag, "fashion ", r->idNum, ": model id not resolved yet; no picture");
        picture->loadTexture("");
    }
}

// Wear or take off the selected fashion.
void dress(bool on) {
    // Sends only the request. The buttons do not change here but on the next drawPanel, which
    // reads NowId from the records again.
    if (const SuperEquipRecord* r = selectedRecord()) g_msgSuperEquipCD(r->idNum, on);
}

// Chooses the destination by fashion id: up to 3 opens the activities, 4 goes through the item
// jumper, and the rest only get a message. Id 5, for instance, leaves the screen open and shows
// kNotOpenText.
void whereToGetIt() {
    const SuperEquipRecord* r = selectedRecord();
    if (!r) return;
    if (r->idNum <= 3) {
        PushUI(UI_AcitivityInfo_All());
        CloseUI_SuperEquip_Main();
    } else if (r->idNum == 4) {
        // The close function is handed over to the jumper instead of being called here, unlike in
        // the branch above, which closes the fashion screen itself.
        g_resourceEnterJumper(g_BagInfoType.SuperEquip_SuperMan, CloseUI_SuperEquip_Main);
    } else {
        pushMsg(kNotOpenMsg, std::string(kNotOpenText));
    }
}

engine::Widget* listWidget(const ScreenSlot& slot) { return slot.find<engine::Widget>(kFashionListTag); }

}  // namespace

std::string superEquipPicture(int64_t modelId) {
    // Two models share one picture: 204033 is drawn with res/img/flag/203033.png. All other ids
    // name their own file. The growth screen uses this function too, so both screens show the same
    // image.
    if (modelId == 204033) modelId = 203033;
    return "res/img/flag/" + std::to_string(modelId) + ".png";
}

// Returns null when the screen is already open or its layout fails. The handlers read the
// selection when tapped, so they are bound once here and need no rebinding when another fashion is
// selected.
engine::Node* UI_SuperEquip_Main() {
    ScreenSlot& slot = screen();
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the fashion screen does not open");
    if (!root) return nullptr;
    slot.onTap(kFashionCloseTag, CloseUI_SuperEquip_Main);
    slot.onTap(kFashionWearTag, [] { dress(true); });
    slot.onTap(kFashionTakeOffTag, [] { dress(false); });
    slot.onTap(kFashionSourceTag, whereToGetIt);
    slot.onTap(kFashionDecomposeTag, [] { PushUI(UI_SuperEquip_FenJie()); });
    // Called before the first draw, so whatever it changes in the records at once is already there
    // when the rows are filled.
    g_getSuperEquipObtainStaus();
    InitUI_SuperEquip_Main();
    return root;
}

// The order matters: the data object first, then the selection taken from it, and only then the
// list and the panel, which read both. An earlier selection is dropped here, so each opening
// starts from the worn or the first fashion.
void InitUI_SuperEquip_Main() {
    MainState& s = state();
    s.data = SuperEquipDataManage;
    if (!s.data) engine::logWarn(kTag, "the fashion screen opens before the fashion state exists; no rows");
    chooseFirstSelection();
    if (engine::Widget* list = listWidget(screen())) {
        MMR_ListView_Plus(list, ListView_SuperEquip_Members, 1, idsOf(s.data.get()), 0, 1, 0);
    }
    drawPanel();
}

// Redraws the rows and the panel from the current data object, which may have been replaced since
// the last draw. Without an argument the selection stays; with one it moves to that model id,
// which is not the fashion id.
void UpdateUI_SuperEquip_Main(std::optional<int64_t> modelId) {
    if (!screen().isOpen()) return;
    MainState& s = state();
    if (modelId) s.selection = *modelId;
    // Has to be set before the list update, as fillMainRow reads the records from the state and
    // the ids passed here must come from the same object.
    s.data = SuperEquipDataManage;
    if (engine::Widget* list = listWidget(screen())) MMR_ListView_Update(list, idsOf(s.data.get()));
    drawPanel();
}

// The rows are removed before the data reference is released, because they are filled from it. The
// selection is left in place for g_getNowSuperEquipId.
void CloseUI_SuperEquip_Main() {
    ScreenSlot& slot = screen();
    if (!slot.isOpen()) return;
    if (engine::Widget* list = listWidget(slot)) Cls_MMR_ListView(list);
    state().data.reset();
    slot.close();
    // Comes after this screen is closed: closing the growth screen calls UpdateUI_SuperEquip_Main,
    // which then returns at once instead of taking the data again and redrawing rows that were
    // just removed.
    CloseUI_SuperEquip_GrowUp();
}

void SetVisibleUI_SuperEquip_Main(bool visible) { screen().setVisible(visible); }
std::optional<bool> GetVisibleUI_SuperEquip_Main() { return screen().visible(); }

// Returns the model id of the selection, not the fashion's idNum. A selection still held as raw
// table text counts as none, just like no selection at all.
std::optional<int64_t> g_getNowSuperEquipId() {
    const std::optional<ModelKey>& sel = state().selection;
    if (!sel) return std::nullopt;
    if (const int64_t* id = std::get_if<int64_t>(&*sel)) return *id;
    return std::nullopt;
}

// This and the following functions expose the row module of the fashion screen. The older list
// passes oldRowFunctions instead and is not reached through them.
ListView_ItemFUNs ListView_SuperEquip_Members() { return rows().functions(); }
engine::Widget* UI_SuperEquip_Members(int index, bool circular) { return rows().create(index, circular); }
void CloseUI_SuperEquip_Members() { rows().close(); }
void SetDataUI_SuperEquip_Members(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                  std::optional<float> spacing) {
    rows().setData(data, mode, perRow, spacing);
}
bool UpdateUI_SuperEquip_Members(int index) { return rows().update(index); }

// Opens the rows without selection or panel. It keeps its own reference to the data object, set
// before the list is built because fillOldRow reads the records from there.
engine::Node* UI_SuperEauip_Main() {
    ScreenSlot& slot = oldScreen();
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the older fashion list does not open");
    if (!root) return nullptr;
    slot.onTap(kFashionCloseTag, CloseUI_SuperEauip_Main);
    // The older list has no panel: only the rows and the close button show.
    for (int tag : {kFashionPictureTag, kFashionWearTag, kFashionTakeOffTag, kFashionSourceTag,
                    kFashionDecomposeTag, kFashionCondFrameTag, kFashionCondTag}) {
        setButton(slot.find(tag), false);
    }
    oldState().data = SuperEquipDataManage;
    if (engine::Widget* list = listWidget(slot)) {
        MMR_ListView_Plus(list, oldRowFunctions, 1, idsOf(oldState().data.get()), 0, 1, 0);
    }
    return root;
}

// Follows the same order as the fashion screen, rows first and data after, but does not touch the
// growth screen.
void CloseUI_SuperEauip_Main() {
    ScreenSlot& slot = oldScreen();
    if (!slot.isOpen()) return;
    if (engine::Widget* list = listWidget(slot)) Cls_MMR_ListView(list);
    oldState().data.reset();
    slot.close();
}

// Releases both references to the data object and forgets the selection. No screen is closed; a
// row filled afterwards finds no data and stays undrawn until an opening or update sets it again.
void resetSuperEquipMain() {
    state() = MainState{};
    oldState() = OldState{};
}

}  // namespace client
