// The four dialog boxes in which pushMsg shows system messages of kinds 1 to 4. Each style is
// a screen of its own on its own layout; at most one box per style is open, and a newer
// message of a style replaces its open box without calling the older callback. A box stays
// until the player touches one of its result controls; it then closes itself and calls the
// callback with the control's result code (and, for styles 3 and 4, the check state).
//
// Style 1: layout "系统提示02", text 39379 at the row's ROW_WIDTH; 9325 CLOSE, 30062 YES.
// Style 2: layout "系统提示03", text 15321 always 358 px wide; 39318 CLOSE, 51172 NO, 9175 YES.
// Style 3: layout "系统提示01", text 27146 at ROW_WIDTH; 32265 YES, 48510 NO, 48365 CLOSE;
//          check box frame 55239 with tick 55014.
// Style 4: layout "系统提示04", text 61486 at ROW_WIDTH; 61219 YES, 25611 CLOSE (silent);
//          check box frame 59015 with tick 18189.
//
// Kind 3 (YESCHECKBOX) is shown by style 4 and kind 4 (YESNOCHECKBOX) by style 3: the style
// numbers follow the box screens, not the kinds.
#pragma once

#include <optional>
#include <string>

#include "client/kit/SysMsg.h"
#include "engine/node/Node.h"

namespace client {

// Result codes, one table per style.
inline constexpr struct {
    int CLOSE = 0;
    int YES = 1;
} ENUM_TIPS1_CLICK_EVENT;
struct SysTipsClickEvent {
    int CLOSE = 0;
    int YES = 1;
    int NO = 2;
};
inline constexpr SysTipsClickEvent ENUM_TIPS2_CLICK_EVENT;
inline constexpr SysTipsClickEvent ENUM_TIPS3_CLICK_EVENT;
// Style 4 has no control that gives NO.
inline constexpr SysTipsClickEvent ENUM_TIPS4_CLICK_EVENT;

// Check states; the state is also whether the tick is shown.
struct SysTipsCheckState {
    bool NO = false;
    bool YES = true;
};
inline constexpr SysTipsCheckState ENUM_TIPS3_CHECK_BOX_VISIBLE;
inline constexpr SysTipsCheckState ENUM_TIPS4_CHECK_BOX_VISIBLE;

// The alignment word laid into a box from a row's ALIGN: 1 "居中", 2 "左对齐", 3 "右对齐",
// anything else the empty word.
std::string sysTipsAlignWord(int align);

// Constructors: build the box for system message id (the row gives CONTENT, ALIGN and
// ROW_WIDTH; text replaces CONTENT) and return its root, not yet on screen. An open box of
// the same style is closed first. Null, with a log line, when the style's layout is missing.
engine::Node* UI_SysTipsVorte1(int id, SysTipsCallback callback,
                               std::optional<std::string> text = std::nullopt);
engine::Node* UI_SysTipsVorte2(int id, SysTipsCallback callback,
                               std::optional<std::string> text = std::nullopt);
engine::Node* UI_SysTipsVorte3(int id, SysTipsCallback callback, bool ticked,
                               std::optional<std::string> text = std::nullopt);
engine::Node* UI_SysTipsVorte4(int id, SysTipsCallback callback, bool ticked,
                               std::optional<std::string> text = std::nullopt);

// Fill the open box: the tick (styles 3 and 4) and the text.
void InitUI_SysTipsVorte1(int id, const std::optional<std::string>& text);
void InitUI_SysTipsVorte2(int id, const std::optional<std::string>& text);
void InitUI_SysTipsVorte3(int id, const std::optional<std::string>& text);
void InitUI_SysTipsVorte4(int id, const std::optional<std::string>& text);

// Do nothing: a box has nothing to refresh.
void UpdateUI_SysTipsVorte1();
void UpdateUI_SysTipsVorte2();
void UpdateUI_SysTipsVorte3();
void UpdateUI_SysTipsVorte4();

// Close the style's open box, if any, without calling its callback.
void CloseUI_SysTipsVorte1();
void CloseUI_SysTipsVorte2();
void CloseUI_SysTipsVorte3();
void CloseUI_SysTipsVorte4();

// The root of style 1..4's open box, or null.
engine::Node* sysTipsBoxRoot(int style);
// The check state of style 3 or 4 (false for the other styles).
bool sysTipsChecked(int style);

}  // namespace client
