// The on-screen input pad (layout "虚拟键盘输入法"): Latin letters, digits, a few signs and a
// pinyin input method that offers Chinese characters ten to a page; the typed text goes to a
// callback. The login screen's developer server picker uses it.
//
// The input is a list of pieces, one per key or chosen character. In Chinese mode letters
// collect in the pinyin buffer, and the syllable that the whole buffer spells offers its
// characters; in English mode each letter is a piece of its own. The case and the mode are
// kept from one opening to the next.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace client {

// The input method's table: each entry is a pinyin syllable in lower-case Latin letters
// followed by its candidate characters, in the order offered. Read on first use from
// "res/config/InputWords.json", a JSON array of such arrays; entries that are not arrays of
// texts starting with a lower-case syllable are reported and left out.
using InputWordsEntry = std::vector<std::string>;
using InputWordsTable = std::vector<InputWordsEntry>;
const InputWordsTable& InputWords();
// Reads a table from JSON text, `file` naming it in log lines; false (and an empty table)
// when the text is not a JSON array.
bool loadInputWords(const std::string& jsonText, const std::string& file);
// Replaces the table (tests).
void setInputWords(InputWordsTable table);

using KeyboardCallback = std::function<void(const std::string& text)>;

// Closes an open keyboard, builds a new one showing the hint and returns its root for
// PushUI; null when the layout is missing.
engine::Node* UI_Keyboard(KeyboardCallback callback, const std::string& hint = "");
void CloseUI_Keyboard();
// Shows the buffer, the input and the candidates of the page (page 1 when none is given; the
// page is kept within the pages there are).
void UpdateUI_Keyboard(std::optional<int> page = std::nullopt);

// State, for diagnostics and tests.
struct KeyboardState {
    std::string pinyin;
    std::vector<std::string> pieces;
    bool upperCase = false;
    bool chineseMode = true;
    int page = 1;
    std::vector<std::string> candidates;
};
const KeyboardState& keyboardState();
engine::Node* keyboardRoot();

// Back to the state at start, the screen closed (tests).
void resetKeyboard();

}  // namespace client
