/*
 * Opens, fills and closes the copies' small popups, each on a page slot of its own that lasts as
 * long as the program. An opening function refuses to run twice, opens its slot, binds the taps,
 * stores what it was given in the shared PopupState and then calls its Init function, which draws
 * from that state; the re-entry prompt instead closes and rebuilds itself. Data for the drop list
 * goes from the table through readDropRows into a list handler that builds item cells row by row.
 * Closing a popup puts its part of the shared state back, while resetCopyPopups replaces the whole
 * state at once.
 */
#include "client/copies/CopyPopups.h"

#include <memory>

#include "about_activities_4.pb.h"
#include "about_equip.pb.h"
#include "about_fight.pb.h"
#include "client/effects/ScreenTweens.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/StringTools.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemTips.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "copies";

// "多人副本02" (a drop cell) and "多人副本09" (the drop list).
constexpr const char* kCellLayout = "多人副本02";
constexpr int kCellLock = 67202;
constexpr int kDropClose = 67301, kDropList = 67302;
// Cell i of a drop row starts at x = 5 + 95 * i, so five cells start at 5, 100, 195, 290 and 385.
constexpr float kDropRowWidth = 400, kDropRowHeight = 82, kDropCellStart = 5, kDropCellStep = 95;
// "多人副本11".
constexpr int kReviveText = 67401, kReviveSeconds = 67402, kReviveButton = 67403;
// The shift is added to the label's x once, when the count leaves two digits for one.
constexpr float kReviveTextWidth = 403, kReviveDigitShift = 17;
constexpr int kReviveWaitMsg = 380007;
constexpr int kReviveAtPoint = 2;
// "系统提示03", the kit's message box.
constexpr int kTipsText = 15321, kTipsClose = 39318, kTipsCancel = 51172, kTipsConfirm = 9175;
constexpr float kTipsWidth = 358;
// "多人副本13".
constexpr int kEndImageA = 67501, kEndImageB = 67502, kEndRay = 67503, kEndButton = 67504;
constexpr double kEndRaySpeed = 100;
// "招魂幡01" to "招魂幡03".
constexpr int kMainLevel = 67601, kMainScore = 67602, kMainCells = 67605, kMainClose = 67606;
constexpr int kMainButtons[] = {67607, 67608, 67609, 67610};
constexpr int kDeathButtons[] = {67701, 67702};
constexpr int64_t kMainItems[] = {1, 2, 3, 4, 5, 65, 67};
constexpr float kMainCellStep = 82;

// Shared by every page below, so a change here alters the log tag, the missing-control line and
// the touch setting of all of them.
const SlotOptions kOptions{.logTag = kTag, .missing = SlotMissingLine::isMissing("control"), .tap = {.enableTouch = true}};

// The page functions each return a function-local static: the slot is built at the first call and
// the same one comes back afterwards, so isOpen() in one function sees what open() did in another.
ScreenSlot& dropPage() {
    static ScreenSlot slot("多人副本09", kOptions);
    return slot;
}
ScreenSlot& revivePage() {
    static ScreenSlot slot("多人副本11", kOptions);
    return slot;
}
ScreenSlot& tipsPage() {
    static ScreenSlot slot("系统提示03", kOptions);
    return slot;
}
ScreenSlot& endPage() {
    static ScreenSlot slot("多人副本13", kOptions);
    return slot;
}
ScreenSlot& mainPage() {
    static ScreenSlot slot("招魂幡01", kOptions);
    return slot;
}
ScreenSlot& deathPage() {
    static ScreenSlot slot("招魂幡02", kOptions);
    return slot;
}
ScreenSlot& fightingPage() {
    static ScreenSlot slot("招魂幡03", kOptions);
    return slot;
}

using DropRow = std::vector<int64_t>;

// One instance serves all the popups. The fields must be set before the matching Init function
// runs, since Init reads them from here and takes no arguments.
struct PopupState {
    std::vector<DropRow> dropRows;
    // Present from the drop list's Init until its close or a reset; null otherwise, hence the
    // checks before release().
    std::unique_ptr<AutoListViewHandler<DropRow>> dropList;
    engine::Ref<engine::Layout> cellTemplate;
    std::string killer, reviveText;
    int reviveSeconds = kReviveWaitSeconds;
    // Whether the digit shift has been applied in this opening; without it the label would creep
    // right at every second below 10.
    bool reviveShifted = false;
    // Kind 0 swaps two images in the end popup; other kinds keep those of the layout. It is also
    // the value while the popup is closed.
    int endKind = 0;
};

PopupState& state() {
    static PopupState s;
    return s;
}

// An item cell of the template with its item, lock hidden; a tap opens the item's tip.
engine::Ref<engine::Layout> itemCell(int64_t id) {
    engine::Ref<engine::Layout> cell = LoadUI(kCellLayout);
    // Null only when the layout cannot be loaded. A missing lock or icon still gives a usable
    // cell.
    if (!cell) return nullptr;
    if (engine::Node* lock = FindWidByTag(cell.get(), kCellLock)) lock->setVisible(false);
    const engine::Size size = cell->getContentSize();
    if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(id, true)) {
        icon->setPosition(size.width / 2, size.height / 2);
        cell->addChild(icon.get());
    }
    cell->setName(std::to_string(id));
    // The id is captured by value, so the tap does not depend on the row data the cell was filled
    // from.
    ScreenSlot::bindTap(cell.get(), [id] { Item_ClickEvent_Model(id); }, {.enableTouch = true});
    return cell;
}

// Gives only the empty row of fixed size; fillDropRow puts the cells in, so the data is not needed
// here.
engine::Ref<engine::Widget> makeDropRow(const DropRow&) {
    return engine::Layout::create(engine::Size{kDropRowWidth, kDropRowHeight});
}

// Starts by emptying the row, so filling the same widget a second time replaces its cells and does
// not stack new ones on top.
engine::Widget* fillDropRow(engine::Widget* row, const DropRow& ids) {
    row->removeAllChildren();
    for (size_t i = 0; i < ids.size(); ++i) {
        engine::Ref<engine::Layout> cell = itemCell(ids[i]);
        if (!cell) continue;
        // The place follows the index in ids, not the number of cells added, so a cell that failed
        // to load leaves a gap and the others keep their places.
        cell->setPosition(kDropCellStart + kDropCellStep * static_cast<float>(i), 0);
        row->addChild(cell.get());
    }
    return row;
}

// Takes the comma-separated ids of table row 1, leaves out entries that come back without a value,
// and cuts the rest into rows of kDropRowItems. Seven ids give one row of five and one of two; no
// ids give no rows. A missing table or row is logged and also gives an empty list.
std::vector<DropRow> readDropRows() {
    const DataTable* waves = findDataTable("wx2_mydb_zuduifuben_tbl");
    const DataRow* row = waves ? waves->row(1) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "wx2_mydb_zuduifuben_tbl has no row 1; the drop list is empty");
        return {};
    }
    DropRow ids;
    for (const auto& id : SplitForInt(row->text("AllItem"), ",")) {
        if (id) ids.push_back(static_cast<int64_t>(*id));
    }
    std::vector<DropRow> rows;
    for (size_t at = 0; at < ids.size(); at += kDropRowItems) {
        // The end is capped at the list's size because the last row may be short: with seven ids
        // and at = 5 it runs to min(10, 7) = 7.
        rows.emplace_back(ids.begin() + static_cast<std::ptrdiff_t>(at),
                          ids.begin() + static_cast<std::ptrdiff_t>(std::min(at + kDropRowItems, ids.size())));
    }
    return rows;
}

// Called by Init and by each tick. The text is written every time, but the label moves only at the
// first value below the starting 10, that is at 9, where one digit takes the place of two.
void drawReviveSeconds() {
    if (auto* label = revivePage().find<engine::Text>(kReviveSeconds)) {
        label->setString(std::to_string(state().reviveSeconds));
        if (state().reviveSeconds < kReviveWaitSeconds && !state().reviveShifted) {
            state().reviveShifted = true;
            const engine::Vec2 at = label->getPosition();
            label->setPosition(at.x + kReviveDigitShift, at.y);
        }
    }
}

// Reached from the button and from the countdown. With time left it only reports the wait, for
// example "需要等待4秒", and sends nothing. At 0 it sends 7-13 and closes the popup, which sets the
// seconds back to 10, so another call straight after would meet the wait branch and not send a
// second request.
void revive() {
    if (state().reviveSeconds > 0) {
        pushMsg(kReviveWaitMsg, "需要等待" + std::to_string(state().reviveSeconds) + "秒");
        return;
    }
    netData::stFightRelive msg;
    msg.set_relivetype(kReviveAtPoint);
    send_msg(make_cmd(7, 13), msg);
    CloseUI_Multiplayer_FuBen_FightTips();
}

// An unknown copy is logged and gives an empty name; the prompt is still shown, with nothing
// between its brackets.
std::string instanceName(int copyId) {
    const DataTable* instances = findDataTable("mydb_InstanceInfo_tbl");
    const DataRow* row = instances ? instances->row(copyId) : nullptr;
    if (!row) engine::logWarn(kTag, "mydb_InstanceInfo_tbl has no row ", copyId, "; the prompt names no copy");
    return row ? row->text("InsName") : std::string();
}

}  // namespace

engine::Node* UI_Multiplayer_FuBen_Drop() {
    if (dropPage().isOpen()) return nullptr;
    engine::Layout* root = dropPage().open("the drop list does not open");
    if (!root) return nullptr;
    dropPage().onTap(kDropClose, CloseUI_Multiplayer_FuBen_Drop);
    InitUI_Multiplayer_FuBen_Drop();
    return root;
}

// Rows are read into the shared state before the handler is given them. The handler is made even
// when the list's place is not found, and the close function disposes of it either way.
void InitUI_Multiplayer_FuBen_Drop() {
    PopupState& s = state();
    s.cellTemplate = LoadUI(kCellLayout);
    s.dropRows = readDropRows();
    s.dropList = std::make_unique<AutoListViewHandler<DropRow>>();
    if (auto* place = dropPage().need<engine::Widget>(kDropList)) {
        s.dropList->init(place, engine::ScrollDirection::Vertical, fillDropRow, makeDropRow, s.dropRows);
    }
}

void UpdateUI_Multiplayer_FuBen_Drop() {}

// The handler is released first, while the rows and the page's widgets it was set up with still
// exist; only then are the rows cleared and the page closed.
void CloseUI_Multiplayer_FuBen_Drop() {
    if (!dropPage().isOpen()) return;
    PopupState& s = state();
    if (s.dropList) s.dropList->release();
    s.dropList.reset();
    s.cellTemplate = nullptr;
    s.dropRows.clear();
    dropPage().close();
}

void SetVisibleUI_Multiplayer_FuBen_Drop(bool shown) { dropPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_Drop() { return dropPage().visible(); }
// Refers to the live state, not a copy: the contents go when the list closes or the popups are
// reset.
const std::vector<std::vector<int64_t>>& dropListRows() { return state().dropRows; }

engine::Node* UI_Multiplayer_FuBen_FightTips(const std::string& killerName) {
    if (revivePage().isOpen()) return nullptr;
    engine::Layout* root = revivePage().open("the revive popup does not open");
    if (!root) return nullptr;
    PopupState& s = state();
    s.killer = killerName;
    // Count and shift flag start afresh at every opening and must be set before Init, which draws
    // them at once.
    s.reviveSeconds = kReviveWaitSeconds;
    s.reviveShifted = false;
    // Builds three coloured runs: fixed text, the killer's name, fixed text. The name is escaped
    // because it comes from outside, and markup characters in it would otherwise be read as part
    // of the rich text.
    s.reviveText = "</F1,23,246-208-162-255,noneF/>你被</F1,23,239-116-3-255,noneF/>" + RichText_Escape(killerName) +
                   "</F1,23,246-208-162-255,noneF/>击杀,复活剩余时间:";
    revivePage().onTap(kReviveButton, revive);
    InitUI_Multiplayer_FuBen_FightTips();
    return root;
}

void InitUI_Multiplayer_FuBen_FightTips() {
    if (!revivePage().isOpen()) return;
    if (engine::Node* text = revivePage().find(kReviveText)) {
        MMR_EditRichText_Plus(text, state().reviveText, "居中", std::nullopt, std::nullopt, kReviveTextWidth);
    }
    drawReviveSeconds();
    // Ticks once a second. From 10, the first tick shows 9 and the tenth shows 0 and revives in
    // the same call, so the player need not press the button.
    revivePage().timer(
        [](double) {
            state().reviveSeconds -= 1;
            drawReviveSeconds();
            if (state().reviveSeconds > 0) return true;
            // This closes the page and puts the seconds back to 10, so the timer must end with a
            // plain false; testing the seconds again here would keep it going.
            revive();
            return false;
        },
        1.0, std::nullopt, "复活倒计时");
}

void UpdateUI_Multiplayer_FuBen_FightTips() {}

void CloseUI_Multiplayer_FuBen_FightTips() {
    if (!revivePage().isOpen()) return;
    state().killer.clear();
    state().reviveText.clear();
    // Back to the full wait, so reviveSecondsLeft() reports 10 while the popup is closed.
    state().reviveSeconds = kReviveWaitSeconds;
    revivePage().close();
}

void SetVisibleUI_Multiplayer_FuBen_FightTips(bool shown) { revivePage().setVisible(shown); }
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_FightTips() { return revivePage().visible(); }
int reviveSecondsLeft() { return state().reviveSeconds; }

// Unlike the other openers it closes an open prompt first, so a second call shows the new copy's
// name and does not return null. Null means the page could not be opened.
engine::Node* UI_Tips(int copyId) {
    CloseUI_Tips();
    engine::Layout* root = tipsPage().open("the re-entry prompt does not open");
    if (!root) return nullptr;
    if (engine::Node* text = tipsPage().need(kTipsText)) {
        MMR_EditRichText_Plus(text,
                              "</F1,20,239-116-3-255,noneF/>您的队友仍然在</F1,20,22-210-53-255,noneF/>【" +
                                  RichText_Escape(instanceName(copyId)) +
                                  "】</F1,20,239-116-3-255,noneF/>副本中浴血奋战,是否立即返回战斗?",
                              "居中", std::nullopt, std::nullopt, kTipsWidth);
    }
    const SlotTap withSound{.enableTouch = true, .sound = playButtonSound};
    tipsPage().onTap(kTipsClose, CloseUI_Tips, withSound);
    tipsPage().onTap(kTipsCancel, CloseUI_Tips, withSound);
    tipsPage().onTap(
        kTipsConfirm,
        [] {
            // The prompt goes first, then the request. The message is sent with no field set, so
            // the copy id given to UI_Tips serves only for the text.
            CloseUI_Tips();
            send_msg(make_cmd(28, 155), netData::stQueryReEnterMulCopy());
        },
        withSound);
    InitUI_Tips();
    return root;
}

void InitUI_Tips() {}
void UpdateUI_Tips() {}
void CloseUI_Tips() { tipsPage().close(); }

engine::Node* UI_Multiplayer_FuBen_End(int kind) {
    if (endPage().isOpen()) return nullptr;
    engine::Layout* root = endPage().open("the end popup does not open");
    if (!root) return nullptr;
    // Stored before Init, which chooses the images by it.
    state().endKind = kind;
    // Sends the same empty InsStatus as leaving a copy does, then closes the popup without waiting
    // for a reply.
    endPage().onTap(kEndButton, [] {
        send_msg(make_cmd(7, 51), netData::InsStatus());
        CloseUI_Multiplayer_FuBen_End();
    });
    InitUI_Multiplayer_FuBen_End();
    return root;
}

void InitUI_Multiplayer_FuBen_End() {
    if (!endPage().isOpen()) return;
    UI_Zoom(endPage().root(), 0.1);
    if (state().endKind == 0) {
        if (auto* a = endPage().find<engine::ImageView>(kEndImageA)) a->loadTexture("res/UIEditor/zerarurezudare/daohu/hu_13_2.png");
        if (auto* b = endPage().find<engine::ImageView>(kEndImageB)) b->loadTexture("res/UIEditor/zerarurezudare/duoren/ZH_33.png");
    }
    if (engine::Node* ray = endPage().find(kEndRay)) {
        // The timer keeps a handle and not the raw pointer, so a ray destroyed before the next
        // tick reads as null and ends the turning.
        const engine::NodeHandle handle(ray);
        endPage().timer(
            [handle](double dt) {
                engine::Node* n = handle.get();
                if (!n) return false;
                // The step is scaled by the time passed, so a full turn takes 3.6 s at any frame
                // rate. fmod keeps the angle below 360: from 350, a tick of 0.2 s gives 370,
                // stored as 10.
                n->setRotation(static_cast<float>(std::fmod(n->getRotation() + kEndRaySpeed * dt, 360.0)));
                return true;
            },
            "光芒旋转");
    }
}

void UpdateUI_Multiplayer_FuBen_End() {}

void CloseUI_Multiplayer_FuBen_End() {
    if (!endPage().isOpen()) return;
    // A closed popup therefore reports kind 0, the same as one open with kind 0; only the
    // visibility getter or the slot can tell them apart.
    state().endKind = 0;
    endPage().close();
}

void SetVisibleUI_Multiplayer_FuBen_End(bool shown) { endPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_End() { return endPage().visible(); }
int endPopupKind() { return state().endKind; }

engine::Node* UI_ZhaoHunFan_Main() {
    if (mainPage().isOpen()) return nullptr;
    engine::Layout* root = mainPage().open("the soul-banner screen does not open");
    if (!root) return nullptr;
    mainPage().onTap(kMainClose, CloseUI_ZhaoHunFan_Main);
    for (int tag : kMainButtons) mainPage().onTap(tag, [] {});
    InitUI_ZhaoHunFan_Main();
    return root;
}

void InitUI_ZhaoHunFan_Main() {
    if (auto* level = mainPage().find<engine::Text>(kMainLevel)) level->setString("90");
    if (auto* score = mainPage().find<engine::Text>(kMainScore)) score->setString("99999999");
    engine::Node* row = mainPage().need(kMainCells);
    if (!row) return;
    float x = 0;
    for (int64_t id : kMainItems) {
        engine::Ref<engine::Layout> cell = LoadUI("背包格子");
        // Without the bag cell's layout a bare 82 by 82 box stands in, so the icon still has a
        // size to be centred in and a widget to take the tap.
        if (!cell) cell = engine::Layout::create(engine::Size{kMainCellStep, kMainCellStep});
        for (const char* hidden : {"lock", "lbl_num"}) {
            if (engine::Node* mark = cell->getChildByName(hidden)) mark->setVisible(false);
        }
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(id, true)) {
            const engine::Size size = cell->getContentSize();
            icon->setPosition(size.width / 2, size.height / 2);
            cell->addChild(icon.get());
        }
        ScreenSlot::bindTap(cell.get(), [id] { Item_ClickEvent_Model(id); }, {.enableTouch = true});
        cell->setPosition(x, 0);
        row->addChild(cell.get());
        // Cells go left to right with no wrapping: the seven items start at 0, 82, 164 and so on
        // up to 492.
        x += kMainCellStep;
    }
}

void UpdateUI_ZhaoHunFan_Main() {}
void CloseUI_ZhaoHunFan_Main() { mainPage().close(); }
void SetVisibleUI_ZhaoHunFan_Main(bool shown) { mainPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_ZhaoHunFan_Main() { return mainPage().visible(); }

engine::Node* UI_ZhaoHunFan_Death() {
    if (deathPage().isOpen()) return nullptr;
    engine::Layout* root = deathPage().open("the soul-banner death screen does not open");
    if (!root) return nullptr;
    for (int tag : kDeathButtons) deathPage().onTap(tag, [] {});
    InitUI_ZhaoHunFan_Death();
    return root;
}

void InitUI_ZhaoHunFan_Death() {}
void UpdateUI_ZhaoHunFan_Death() {}
void CloseUI_ZhaoHunFan_Death() { deathPage().close(); }
void SetVisibleUI_ZhaoHunFan_Death(bool shown) { deathPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_ZhaoHunFan_Death() { return deathPage().visible(); }

engine::Node* UI_ZhaoHunFan_Fighting() {
    if (fightingPage().isOpen()) return nullptr;
    engine::Layout* root = fightingPage().open("the soul-banner fight screen does not open");
    if (!root) return nullptr;
    InitUI_ZhaoHunFan_Fighting();
    return root;
}

void InitUI_ZhaoHunFan_Fighting() {}
void UpdateUI_ZhaoHunFan_Fighting() {}
void CloseUI_ZhaoHunFan_Fighting() { fightingPage().close(); }
void SetVisibleUI_ZhaoHunFan_Fighting(bool shown) { fightingPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_ZhaoHunFan_Fighting() { return fightingPage().visible(); }

// The handler is released before the assignment, which destroys it along with the old state. The
// pages themselves are not closed here, so one still open stays on screen with its state back at
// the defaults.
void resetCopyPopups() {
    PopupState& s = state();
    if (s.dropList) s.dropList->release();
    s = PopupState();
}

}  // namespace client
