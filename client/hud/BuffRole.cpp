/*
 * Shows the current buffs as a scrolling list of icon, name, description and remaining time.
 * UI_BuffRole opens the window, InitUI_BuffRole makes the list handler and UpdateUI_BuffRole fills
 * it from the buff manager. Each row widget owns its CBuffRoleCell through its user data and
 * carries its buff key as its name, which is how UpdateUI_BuffRole_Time finds the buff again.
 * Closing releases the handler before the window.
 */
#include "client/hud/BuffRole.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/TimeManager.h"
#include "client/hud/TapCatcher.h"
#include "client/hud/BuffView.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/skills/SkillTable.h"
#include "client/world/Buffs.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "buffrole";
constexpr const char* kIconFolder = "res/img/buff/";
constexpr const char* kDetailFont = "Arial";
constexpr int kDetailFontSize = 20;
constexpr float kDetailWidth = 350, kDetailHeight = 70;
constexpr int kListZ = 999;

ScreenSlot& window() {
    static ScreenSlot slot(kBuffRoleLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kBuffRoleLayout, "widget")});
    return slot;
}

// The rows' handler, made again at each opening; each row widget keeps its cell.
std::unique_ptr<AutoListViewHandler<int64_t>> g_rows;
// The handler's list view goes with the frame's reset and the exit.
ReleaseHook g_rowsRelease([] { g_rows.reset(); });

// The pointer form of any_cast gives null instead of throwing when the user data holds something
// else, as with the bare row makeRow returns for a missing layout. Callers must therefore test the
// result.
CBuffRoleCell* cellOf(engine::Widget* row) {
    if (!row) return nullptr;
    auto* cell = std::any_cast<std::shared_ptr<CBuffRoleCell>>(&row->userData());
    return cell ? cell->get() : nullptr;
}

// The name is set even when the row has no cell, and it has to follow the key at every refill,
// since the time update reads the key back from it.
engine::Widget* fillRow(engine::Widget* row, const int64_t& key) {
    if (CBuffRoleCell* cell = cellOf(row)) cell->setBuffData(key);
    if (row) row->setName(std::to_string(key));
    return row;
}

engine::Ref<engine::Widget> makeRow(const int64_t& key) {
    engine::Ref<engine::Layout> row = LoadUI(kBuffRoleRowLayout);
    if (!row) {
        engine::logError(kTag, "layout \"", kBuffRoleRowLayout, "\" is missing; an empty row");
        return engine::Layout::create();
    }
    row->setName(std::to_string(key));
    // A shared_ptr is used because std::any accepts only copyable contents. The cell lives as long
    // as the row's user data holds it.
    row->userData() = std::make_shared<CBuffRoleCell>(row.get());
    return row;
}

std::vector<int64_t> rows() {
    // Short lists are padded with empty rows up to kBuffRoleRows; longer ones are kept whole.
    std::vector<int64_t> keys = BuffInfoManage().getBuffList();
    while (keys.size() < static_cast<size_t>(kBuffRoleRows)) keys.push_back(kNoBuffRow);
    return keys;
}

}  // namespace

CBuffRoleCell::CBuffRoleCell(engine::Node* root) : root_(root) {
    if (!root) return;
    icon_ = engine::NodeHandle(FindWidByTag(root, kBuffRowIconTag));
    name_ = engine::NodeHandle(FindWidByTag(root, kBuffRowNameTag));
    time_ = engine::NodeHandle(FindWidByTag(root, kBuffRowTimeTag));
    if (engine::Text* time = lblTime()) {
        time->setTextHorizontalAlignment(engine::TextHAlignment::Right);
    }
    // The place only marks where the description goes. The text is added to the place's parent, so
    // hiding the place does not hide it and the copied position keeps its meaning. Without a place
    // detail_ stays unset, and setBuffData skips the description.
    engine::Node* place = FindWidByTag(root, kBuffRowDetailTag);
    if (!place || !place->getParent()) {
        engine::logError(kTag, "layout \"", kBuffRoleRowLayout, "\" has no detail place ",
                         kBuffRowDetailTag);
        return;
    }
    place->setVisible(false);
    engine::Ref<engine::Text> detail = engine::Text::create("", kDetailFont, kDetailFontSize);
    detail->setColor(g_color.PaleGold);
    detail->setAnchorPoint({0, 1});
    detail->setTextAreaSize({kDetailWidth, kDetailHeight});
    detail->setPosition(place->getPosition());
    place->getParent()->addChild(detail.get());
    detail_ = engine::NodeHandle(detail.get());
}

// The cast gives null when the node is absent or of another type, so setBuffData tests each part
// separately and a layout lacking one still shows the others.
engine::ImageView* CBuffRoleCell::icon() const {
    return dynamic_cast<engine::ImageView*>(icon_.get());
}
engine::Text* CBuffRoleCell::lblName() const { return dynamic_cast<engine::Text*>(name_.get()); }
engine::Text* CBuffRoleCell::lblTime() const { return dynamic_cast<engine::Text*>(time_.get()); }
engine::Text* CBuffRoleCell::lblDetail() const {
    return dynamic_cast<engine::Text*>(detail_.get());
}

void CBuffRoleCell::setBuffData(int64_t key) {
    engine::ImageView* image = icon();
    engine::Text* name = lblName();
    engine::Text* detail = lblDetail();
    engine::Text* time = lblTime();
    if (key == kNoBuffRow) {
        if (image) image->setVisible(false);
        if (name) name->setString("没有Buff");
        if (detail) detail->setString("当前没有Buff");
        if (time) time->setString("");
        return;
    }
    const DataRow* row = buffRowByKey(key);
    // An unknown key leaves the row's previous contents standing.
    if (!row) return;
    if (image) {
        // Needed because the same row may have shown the empty entry before, which hides the icon.
        image->setVisible(true);
        image->loadTexture(kIconFolder + std::to_string(row->integer("Statusicon")) + ".png");
    }
    if (name) name->setString(row->text("nStatusNameId"));
    if (detail) detail->setString(row->text("StatustextdescriptionID"));
    if (!time) return;
    if (row->integer("totalTime") == -1) {
        time->setString("永久");
        return;
    }
    const std::optional<double> expiry = BuffInfoManage().getResidualTimeByBuff(key);
    // Rounds down to whole seconds: an expiry of 1000.7 at server time 998 leaves 2, while 997.5
    // gives -1. Below zero, or with no known expiry, the time is left blank.
    const double left = expiry ? std::floor(*expiry - static_cast<double>(
                                                          TimeManager.GetServerTimeSeconds()))
                               : -1;
    time->setString(left < 0 ? std::string() : CBuffView::getTimeStr(static_cast<int64_t>(left)));
}

// Returns null when the window is already open, when there are no buffs or when the layout cannot
// be opened, so null does not mean that the window is closed.
engine::Node* UI_BuffRole() {
    if (window().isOpen()) return nullptr;
    if (BuffInfoManage().getBuffList().empty()) return nullptr;
    engine::Node* root = window().open("no buff list");
    if (!root) return nullptr;
    InitUI_BuffRole();
    UpdateUI_BuffRole();
    if (engine::Node* place = window().need(kBuffRoleListTag); place && place->getParent()) {
        place->getParent()->addChild(tapCatcher(CloseUI_BuffRole).get(), kTapCatcherZ);
    }
    return root;
}

void InitUI_BuffRole() {
    // An earlier handler is released before it is replaced, so that opening again does not leave
    // its rows behind.
    if (g_rows) g_rows->release();
    g_rows = std::make_unique<AutoListViewHandler<int64_t>>();
    auto* place = window().need<engine::Widget>(kBuffRoleListTag);
    if (!place) return;
    g_rows->init(place, engine::ScrollDirection::Vertical, fillRow, makeRow, {});
    if (engine::ListView* list = g_rows->list_view.get()) {
        list->setBounceEnabled(false);
        list->setLocalZOrder(kListZ);
    }
}

void UpdateUI_BuffRole() {
    if (!window().isOpen() || !g_rows) return;
    g_rows->refresh_all_item(rows());
}

// Refills existing rows without adding or removing any. A timed buff that has run out keeps its
// row, with a blank time, until UpdateUI_BuffRole builds the list again.
void UpdateUI_BuffRole_Time() {
    if (!window().isOpen() || !g_rows || !g_rows->list_view) return;
    for (engine::Widget* row : g_rows->list_view->getItems()) {
        CBuffRoleCell* cell = cellOf(row);
        if (!cell) continue;
        if (const std::optional<int64_t> key = buffKeyInName(row->getName())) cell->setBuffData(*key);
    }
}

void CloseUI_BuffRole() {
    // The rows go while the window's nodes still exist. With g_rows empty, both update functions
    // return at once.
    if (g_rows) {
        g_rows->release();
        g_rows.reset();
    }
    window().close();
}

void SetVisibleUI_BuffRole(bool visible) { window().setVisible(visible); }
std::optional<bool> GetVisibleUI_BuffRole() { return window().visible(); }

// The pointer belongs to the row widget, so it must not be kept past a refresh or close.
const CBuffRoleCell* buffRoleRow(int index) {
    if (!g_rows) return nullptr;
    return cellOf(g_rows->get_active_item(index));
}

}  // namespace client
