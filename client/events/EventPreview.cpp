/*
 * Shows a one-time picture preview of announced events. CallBack_28_235 stores the rows and starts
 * a timer; foreShowCheckTick waits until the map and level allow it, then opens the screen and
 * ends the timer. The open screen works on its own copy of the rows and a page number counted from
 * 1, which the two arrows move.
 */
#include "client/events/EventPreview.h"

#include <string>

#include "about_activities_5.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/events/EventOrders.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "events";
constexpr const char* kPictureFolder = "res/UIEditor/zerarurezudare/huodong/";
constexpr int kOperatingFamily = 2;

ScreenSlot& page() {
    static ScreenSlot slot(kPreviewLayout, {.logTag = kTag,
                                            .missing = SlotMissingLine::isMissing("preview widget"),
                                            .tap = {.enableTouch = true}});
    return slot;
}

struct PreviewState {
    // True until the first 28-235, even one that names no rows; later announcements are then
    // ignored until resetForeShow.
    bool pending = true;
    // The announcement held by the waiting check until the preview shows.
    std::vector<int64_t> announced;
    int timer = 0;
    std::vector<int64_t> rows;
    int page = 1;
};
PreviewState& state() {
    static PreviewState s;
    return s;
}

int count() { return static_cast<int>(state().rows.size()); }

// Changes the look alone. A grey arrow still takes taps, so previous and next test the range
// themselves.
void dim(int tag, bool dimmed) {
    engine::Node* arrow = page().find(tag);
    if (!arrow) return;
    if (dimmed) {
        FUN_Shader_HD(arrow);
    } else {
        FUN_Shader_Close(arrow);
    }
}

// The picture of the current row; a row without a table row or isNotice shows none.
void showPicture() {
    auto* picture = page().need<engine::ImageView>(kPreviewPicture);
    if (!picture || state().page < 1 || state().page > count()) return;
    const int64_t id = state().rows[static_cast<size_t>(state().page - 1)];
    const DataTable* table = findDataTable(kEventRowTable);
    const DataRow* row = table ? table->row(id) : nullptr;
    std::string name = row ? row->text("isNotice") : std::string();
    // The column may hold text or a number, so the number is tried when the text is empty. A value
    // of 7 loads 7.png; 0 counts as no picture.
    if (row && name.empty() && row->has("isNotice")) {
        if (const int64_t number = row->integer("isNotice")) name = std::to_string(number);
    }
    if (name.empty() || name == "0") {
        engine::logWarn(kTag, "announced event ", id, " has no row or no preview picture; none shown");
        // Hiding it keeps the last row's picture from standing in for this one.
        picture->setVisible(false);
        return;
    }
    picture->loadTexture(kPictureFolder + name + ".png");
    picture->setVisible(true);
}

void previous() {
    if (state().page > 1) {
        --state().page;
        dim(kPreviewPrev, state().page == 1);
        dim(kPreviewNext, false);
    }
    showPicture();
}

void next() {
    if (state().page < count()) {
        ++state().page;
        dim(kPreviewNext, state().page == count());
        dim(kPreviewPrev, false);
    }
    showPicture();
}

}  // namespace

// Returning true keeps the timer running and false ends it. The timer id is zeroed on the way out,
// so resetForeShow does not delete one that has already ended.
bool foreShowCheckTick() {
    const int map = GameScene_GetNowMapID();
    if (map == kPrologueMap || map == 0) return true;
    if (mainRoleLevel() < kPreviewLevel) return true;
    std::vector<int64_t> rows = std::move(state().announced);
    state().announced.clear();
    state().timer = 0;
    PushUI(UI_UI_ForeShow(rows));
    return false;
}

void CallBack_28_235(const netData::stOANoticeInfo& msg) {
    if (msg.infos_size() > 0 && state().pending) {
        state().announced.assign(msg.infos().begin(), msg.infos().end());
        state().timer = Timer_Create([] { return foreShowCheckTick(); }, kPreviewCheckSeconds, std::nullopt,
                                     "精彩活动预告");
    }
    state().pending = false;
}

engine::Node* UI_UI_ForeShow(const std::vector<int64_t>& rowIds) {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the event preview does not open");
    if (!root) return nullptr;
    page().onTap(kPreviewClose, CloseUI_UI_ForeShow);
    page().onTap(kPreviewPrev, previous);
    page().onTap(kPreviewNext, next);
    InitUI_UI_ForeShow(rowIds);
    return root;
}

void InitUI_UI_ForeShow(const std::vector<int64_t>& rowIds) {
    // Appends to the list, so it relies on CloseUI_UI_ForeShow having emptied it after the last
    // showing.
    state().rows.insert(state().rows.end(), rowIds.begin(), rowIds.end());
    state().page = 1;
    dim(kPreviewPrev, true);
    // With a single row both arrows start grey.
    dim(kPreviewNext, count() == 1);
    showPicture();
    page().onTap(kPreviewOperating, [] { g_OrderActivity(kOperatingFamily); });
}

void UpdateUI_UI_ForeShow() {}

void CloseUI_UI_ForeShow() {
    if (!page().isOpen()) return;
    state().page = 1;
    state().rows.clear();
    dim(kPreviewPrev, false);
    dim(kPreviewNext, false);
    page().close();
}

void SetVisibleUI_UI_ForeShow(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_UI_ForeShow() { return page().visible(); }

bool foreShowPending() { return state().pending; }
int foreShowPage() { return state().page; }
const std::vector<int64_t>& foreShowRows() { return state().rows; }

void loadForeShowModule() { registerHandler("CallBack_28_235", CallBack_28_235); }

// The timer goes first, because its id is lost once the state is replaced. Afterwards a new
// announcement is accepted again.
void resetForeShow() {
    Timer_Delete(state().timer);
    state() = PreviewState{};
}

}  // namespace client
