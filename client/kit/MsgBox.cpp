/*
 * Shows message boxes in four styles that share one implementation and differ only in a table of
 * layouts, widget tags and result codes. The public functions pass their style number to open,
 * which replaces any box of that style, wires the taps, stores the callback and has init lay out
 * the text. A tap on a control goes through onResult, which closes the box and then reports the
 * control's result. Each style has its own slot and state, so boxes of different styles can be
 * open together, but not two of the same style.
 */
#include "client/kit/MsgBox.h"

#include <array>
#include <utility>
#include <vector>

#include "client/frame/ScreenSlot.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "msgbox";
constexpr float kStyle2Width = 358;

// A tappable widget of the layout and the result its tap hands to the callback; silent leaves out
// the button sound.
struct Control {
    int tag;
    int result;
    bool silent = false;
};

// What tells one style from another.
struct StyleDef {
    int style = 0;
    const char* layout = "";
    int textTag = 0;
    // Style 2 lays its text at a fixed width; the others take the row's ROW_WIDTH.
    std::optional<float> fixedWidth = std::nullopt;
    std::vector<Control> controls = {};
    bool checkBox = false;
    int frameTag = 0;
    int tickTag = 0;
    // Style 2 names its layout when it looks its text widget up.
    bool layoutHint = false;
};

// The style must be 1 to 4, and the entries stand in that order because the lookup is by style -
// 1. The table is static, since the tap handlers keep references into it long after open has
// returned.
const StyleDef& styleDef(int style) {
    static const std::array<StyleDef, 4> styles{{
        {.style = 1,
         .layout = "系统提示02",
         .textTag = 39379,
         .controls = {{9325, ENUM_TIPS1_CLICK_EVENT.CLOSE}, {30062, ENUM_TIPS1_CLICK_EVENT.YES}}},
        {.style = 2,
         .layout = "系统提示03",
         .textTag = 15321,
         .fixedWidth = kStyle2Width,
         .controls = {{39318, ENUM_TIPS2_CLICK_EVENT.CLOSE},
                      {51172, ENUM_TIPS2_CLICK_EVENT.NO},
                      {9175, ENUM_TIPS2_CLICK_EVENT.YES}},
         .layoutHint = true},
        {.style = 3,
         .layout = "系统提示01",
         .textTag = 27146,
         .controls = {{32265, ENUM_TIPS3_CLICK_EVENT.YES},
                      {48510, ENUM_TIPS3_CLICK_EVENT.NO},
                      {48365, ENUM_TIPS3_CLICK_EVENT.CLOSE}},
         .checkBox = true,
         .frameTag = 55239,
         .tickTag = 55014},
        {.style = 4,
         .layout = "系统提示04",
         .textTag = 61486,
         .controls = {{61219, ENUM_TIPS4_CLICK_EVENT.YES},
                      {25611, ENUM_TIPS4_CLICK_EVENT.CLOSE, true}},
         .checkBox = true,
         .frameTag = 59015,
         .tickTag = 18189},
    }};
    return styles[static_cast<size_t>(style - 1)];
}

// The open box of one style.
struct Box {
    // Empty once the box has been answered or closed, so one opening reports at most one result.
    SysTipsCallback callback;
    // Not reset by close, so the last state stays readable until the next open of the style
    // overwrites it.
    bool checked = false;
};

Box& box(int style) {
    static std::array<Box, 4> boxes;
    return boxes[static_cast<size_t>(style - 1)];
}

ScreenSlot::Options slotOptions(const StyleDef& s) {
    return {.logTag = kTag,
            .namedLookups = s.layoutHint,
            .emptyOnClose = true,
            .missing = SlotMissingLine::layoutHasNo(s.layout, "widget"),
            .tap = {.enableTouch = true}};
}

ScreenSlot& screen(int style) {
    static std::array<ScreenSlot, 4> slots{{
        ScreenSlot(styleDef(1).layout, slotOptions(styleDef(1))),
        ScreenSlot(styleDef(2).layout, slotOptions(styleDef(2))),
        ScreenSlot(styleDef(3).layout, slotOptions(styleDef(3))),
        ScreenSlot(styleDef(4).layout, slotOptions(styleDef(4))),
    }};
    return slots[static_cast<size_t>(style - 1)];
}

// Drops the callback without calling it: a box closed from code, or replaced by a new one of its
// style, reports nothing.
void close(int style) {
    box(style).callback = nullptr;
    screen(style).close();
}

// The order matters. The callback is moved out first because close clears it, and the box is
// closed before the call so that a callback may open the same style again without its new box
// being closed afterwards. Styles without a check box report no checked value rather than false.
void onResult(const StyleDef& s, const Control& control) {
    Box& b = box(s.style);
    SysTipsCallback callback = std::move(b.callback);
    const std::optional<bool> checked = s.checkBox ? std::optional<bool>(b.checked) : std::nullopt;
    close(s.style);
    if (callback) callback(control.result, checked);
}

// The state is stored even when the layout lacks the tick widget, so the reported value doesn't
// depend on the picture.
void setChecked(const StyleDef& s, bool checked) {
    box(s.style).checked = checked;
    if (engine::Node* tick = screen(s.style).need(s.tickTag)) tick->setVisible(checked);
}

// Also serves to replace the text of an open box: the callback and the check mark stay as they
// are. Does nothing when the box is closed.
void init(int style, int id, const std::optional<std::string>& text) {
    const StyleDef& s = styleDef(style);
    if (!screen(style).isOpen()) return;
    // Applies the stored state to the tick widget, which open relies on to show the initial mark.
    if (s.checkBox) setChecked(s, box(style).checked);
    engine::Node* widget = screen(style).need(s.textTag);
    if (!widget) return;
    // A missing row is only logged. A text given by the caller is still shown, but without an
    // alignment word and, except in style 2, without a width.
    const SysMsgRow* row = findSysMsgRow(id);
    if (!row) engine::logWarn(kTag, "box ", style, ": message ", id, " has no row");
    std::optional<float> width = s.fixedWidth;
    if (!width && row) width = static_cast<float>(row->ROW_WIDTH);
    // A given text wins over the row's CONTENT even when it is empty; only an absent one falls
    // back to the row, and without a row to an empty string.
    MMR_EditRichText_Plus(widget, text.value_or(row ? row->CONTENT : std::string()),
                          sysTipsAlignWord(row ? row->ALIGN : 0), std::nullopt, std::nullopt,
                          width);
}

engine::Node* open(int style, int id, SysTipsCallback callback, bool ticked,
                   const std::optional<std::string>& text) {
    const StyleDef& s = styleDef(style);
    // The earlier box of this style goes first, along with its callback, even if the layout then
    // fails to open.
    close(style);
    ScreenSlot& slot = screen(style);
    engine::Node* root = slot.open();
    if (!root) {
        engine::logError(kTag, "box ", style, ": layout \"", s.layout, "\" is missing; message ",
                         id, " is not shown");
        // The callback is never stored on this path, so the caller learns of the failure only from
        // the null result.
        return nullptr;
    }
    for (const Control& control : s.controls) {
        ScreenSlot::Tap how{.enableTouch = true,
                            .sound = control.silent ? nullptr : playButtonSound};
        // Both references point into the static style table, not at locals of this function, so
        // they stay valid for as long as the handler does.
        slot.onTap(
            control.tag, [&s, &control] { onResult(s, control); }, how);
    }
    // The frame only sets the mark and the tick, visible only while it is set, only clears it, so
    // neither handler has to read the current state.
    if (s.checkBox) {
        slot.onTap(s.frameTag, [&s] { setChecked(s, true); });
        slot.onTap(s.tickTag, [&s] { setChecked(s, false); });
    }
    Box& b = box(style);
    b.callback = std::move(callback);
    // Must be set before init, which draws the tick from it. For styles without a check box,
    // ticked is ignored.
    b.checked = s.checkBox && ticked;
    init(style, id, text);
    return root;
}

}  // namespace

// Any value other than 1 to 3 gives an empty word; init passes 0 when the message has no row.
std::string sysTipsAlignWord(int align) {
    switch (align) {
        case 1: return "居中";
        case 2: return "左对齐";
        case 3: return "右对齐";
        default: return {};
    }
}

engine::Node* UI_SysTipsVorte1(int id, SysTipsCallback callback, std::optional<std::string> text) {
    return open(1, id, std::move(callback), false, text);
}
engine::Node* UI_SysTipsVorte2(int id, SysTipsCallback callback, std::optional<std::string> text) {
    return open(2, id, std::move(callback), false, text);
}
engine::Node* UI_SysTipsVorte3(int id, SysTipsCallback callback, bool ticked,
                               std::optional<std::string> text) {
    return open(3, id, std::move(callback), ticked, text);
}
engine::Node* UI_SysTipsVorte4(int id, SysTipsCallback callback, bool ticked,
                               std::optional<std::string> text) {
    return open(4, id, std::move(callback), ticked, text);
}

void InitUI_SysTipsVorte1(int id, const std::optional<std::string>& text) { init(1, id, text); }
void InitUI_SysTipsVorte2(int id, const std::optional<std::string>& text) { init(2, id, text); }
void InitUI_SysTipsVorte3(int id, const std::optional<std::string>& text) { init(3, id, text); }
void InitUI_SysTipsVorte4(int id, const std::optional<std::string>& text) { init(4, id, text); }

void UpdateUI_SysTipsVorte1() {}
void UpdateUI_SysTipsVorte2() {}
void UpdateUI_SysTipsVorte3() {}
void UpdateUI_SysTipsVorte4() {}

void CloseUI_SysTipsVorte1() { close(1); }
void CloseUI_SysTipsVorte2() { close(2); }
void CloseUI_SysTipsVorte3() { close(3); }
void CloseUI_SysTipsVorte4() { close(4); }

engine::Node* sysTipsBoxRoot(int style) {
    // The slot lookup doesn't check its index, so a style out of range has to be turned away here.
    if (style < 1 || style > 4) return nullptr;
    return screen(style).root();
}

// The style test comes first and keeps box from being indexed out of range. Styles 1 and 2 answer
// false, and 3 and 4 keep their last state after closing.
bool sysTipsChecked(int style) { return (style == 3 || style == 4) && box(style).checked; }

}  // namespace client
