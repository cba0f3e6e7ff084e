/*
 * Runs the input pad as one shared state (callback, pinyin buffer, typed pieces, candidates, page)
 * behind a single screen slot. UI_Keyboard() resets that state, opens the slot and binds the keys;
 * a key handler changes the state and then calls UpdateUI_Keyboard(), which looks the buffer up in
 * the word table and redraws the labels and candidate keys. confirm() joins the pieces, hands them
 * to the callback and closes the pad. The word table is loaded by the first lookup and outlives
 * the screen.
 */
#include "client/kit/Keyboard.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "client/frame/ScreenSlot.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "keyboard";
constexpr const char* kLayout = "虚拟键盘输入法";
constexpr const char* kInputWordsFile = "res/config/InputWords.json";
constexpr int kPerPage = 10;

constexpr int kHintLabel = 6902;
constexpr int kPinyinLabel = 2173;
constexpr int kInputLabel = 9506;
constexpr int kBackspace = 4708;
constexpr int kCaseButton = 23059;
constexpr int kCaseLabel = 38134;
constexpr int kLanguageButton = 46604;
constexpr int kLanguageLabel = 22276;
constexpr int kPrevButton = 11010;
constexpr int kPrevLabel = 26020;
constexpr int kNextButton = 15137;
constexpr int kNextLabel = 42979;
constexpr int kConfirmButton = 56557;
constexpr int kCloseButton = 17124;

// Button i and label i form one candidate key, so the two arrays must keep the same order.
constexpr std::array<int, kPerPage> kCandidateButtons = {22424, 62906, 31080, 32779, 2035,
                                                         3733,  1786,  5337,  36409, 2018};
constexpr std::array<int, kPerPage> kCandidateLabels = {26792, 13374, 23969, 56596, 7467,
                                                        35365, 55538, 14688, 42033, 13109};

struct Key {
    char letter;
    int tag;
};
constexpr std::array<Key, 26> kLetters = {{
    {'q', 52742}, {'w', 38179}, {'e', 28290}, {'r', 48983}, {'t', 36840}, {'y', 43205},
    {'u', 52141}, {'i', 51492}, {'o', 8108},  {'p', 23032}, {'a', 58160}, {'s', 57294},
    {'d', 11819}, {'f', 56645}, {'g', 7740},  {'h', 55074}, {'j', 43702}, {'k', 50843},
    {'l', 32209}, {'z', 7643},  {'x', 43237}, {'c', 38820}, {'v', 54609}, {'b', 16020},
    {'n', 7459},  {'m', 41647},
}};

struct SignKey {
    const char* text;
    int tag;
};
constexpr std::array<SignKey, 18> kSigns = {{
    {"1", 52663},
    {"2", 54697},
    {"3", 6650},
    {"4", 34797},
    {"5", 43293},
    {"6", 9768},
    {"7", 5473},
    {"8", 24691},
    {"9", 1889},
    {"0", 29604},
    {"-", 37451},
    {"+", 52806},
    {"!", 43101},
    {"?", 60283},
    {".", 23112},
    {"/", 55122},
    {",", 56754},
    {" ", 23791},
}};

struct Keyboard {
    KeyboardCallback callback;
    KeyboardState state;
};

Keyboard& board() {
    static Keyboard k;
    return k;
}

ScreenSlot& screen() {
    static ScreenSlot slot(
        kLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kLayout, "key")});
    return slot;
}

struct WordsTable {
    InputWordsTable table;
    // True after any attempt to load, even a failed one, so the file is tried once and an empty
    // table is then kept.
    bool loaded = false;
};

WordsTable& words() {
    static WordsTable w;
    return w;
}

// An empty string is refused explicitly, because all_of() is true for an empty range.
bool isSyllable(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

void setLabel(int tag, const std::string& text) {
    if (auto* label = screen().find<engine::Text>(tag)) label->setString(text);
}

void setShown(int tag, bool shown) {
    if (engine::Node* node = screen().find(tag)) node->setVisible(shown);
}

std::string joined(const std::vector<std::string>& pieces) {
    std::string out;
    for (const std::string& p : pieces) out += p;
    return out;
}

void showCaseLabel() { setLabel(kCaseLabel, board().state.upperCase ? "大写" : "小写"); }

void showLanguageLabel() {
    setLabel(kLanguageLabel, board().state.chineseMode ? "空格(中文)" : "Sapce(English)");
}

// In Chinese mode the letter stays lower case whatever the case key says, since the table's
// syllables are lower case. In English mode upper case shifts the code by a fixed distance: 'q' -
// 'a' + 'A' is 'Q'.
void typeLetter(char letter) {
    KeyboardState& s = board().state;
    if (s.chineseMode) {
        s.pinyin += letter;
    } else {
        const char shown = s.upperCase ? static_cast<char>(letter - 'a' + 'A') : letter;
        s.pieces.emplace_back(1, shown);
    }
    UpdateUI_Keyboard();
}

// Signs go straight to the pieces in both modes; letters waiting in the pinyin buffer stay there.
void typePiece(const std::string& piece) {
    board().state.pieces.push_back(piece);
    UpdateUI_Keyboard();
}

// The unfinished pinyin is eaten before the typed pieces. A piece is removed whole, so a Chinese
// character of several bytes disappears in one press and is never cut in the middle.
void backspace() {
    KeyboardState& s = board().state;
    if (!s.pinyin.empty()) {
        s.pinyin.pop_back();
    } else if (!s.pieces.empty()) {
        s.pieces.pop_back();
    }
    UpdateUI_Keyboard();
}

void chooseCandidate(int k) {
    KeyboardState& s = board().state;
    // k counts from 1 and so does the page: key 3 on page 2 gives (2 - 1) * 10 + 3 - 1 = 12, the
    // thirteenth candidate. A blank key on the last page lies past the end and adds nothing, but
    // the buffer is cleared all the same.
    const size_t index = static_cast<size_t>((s.page - 1) * kPerPage + k - 1);
    if (index < s.candidates.size()) s.pieces.push_back(s.candidates[index]);
    s.pinyin.clear();
    UpdateUI_Keyboard();
}

void confirm() {
    Keyboard& k = board();
    if (!k.callback) return;
    // The callback is copied and the text joined before the call, because the callback may close
    // or reopen the keyboard, which replaces the stored callback and clears the pieces while it is
    // still running. Letters still in the pinyin buffer are not part of the text.
    KeyboardCallback callback = k.callback;
    const std::string text = joined(k.state.pieces);
    const engine::Node* open = screen().root();
    callback(text);
    // The callback may have opened a keyboard of its own; that one stays.
    if (screen().root() == open) CloseUI_Keyboard();
}

// Needs the slot to be open already; UI_Keyboard() calls it after each successful open. The
// handlers capture their letter, text or number by value, as the loop variables are gone when a
// key is tapped.
void bindKeys() {
    ScreenSlot& keys = screen();
    for (const Key& key : kLetters) keys.onTap(key.tag, [c = key.letter] { typeLetter(c); });
    for (const SignKey& key : kSigns) keys.onTap(key.tag, [t = key.text] { typePiece(t); });
    keys.onTap(kBackspace, backspace);
    keys.onTap(kCaseButton, [] {
        board().state.upperCase = !board().state.upperCase;
        showCaseLabel();
    });
    keys.onTap(kLanguageButton, [] {
        KeyboardState& s = board().state;
        // Letters collected in Chinese mode are dropped, so none stay behind in the buffer once
        // the pad is in English mode.
        s.pinyin.clear();
        s.chineseMode = !s.chineseMode;
        showLanguageLabel();
        UpdateUI_Keyboard();
    });
    for (int k = 1; k <= kPerPage; ++k) {
        keys.onTap(kCandidateButtons[k - 1], [k] { chooseCandidate(k); });
    }
    // The page may be one too low or too high here; UpdateUI_Keyboard() brings it back into range.
    keys.onTap(kPrevButton, [] { UpdateUI_Keyboard(board().state.page - 1); });
    keys.onTap(kNextButton, [] { UpdateUI_Keyboard(board().state.page + 1); });
    keys.onTap(kConfirmButton, confirm);
    keys.onTap(kCloseButton, CloseUI_Keyboard);
}

}  // namespace

bool loadInputWords(const std::string& jsonText, const std::string& file) {
    WordsTable& w = words();
    w.table.clear();
    w.loaded = true;
    const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        engine::logError(kTag, file, ": not a JSON array of entries; the input method is empty");
        return false;
    }
    int row = 0;
    for (const nlohmann::json& entry : doc) {
        // Counts the skipped entries too, so the number in the log line is the entry's position in
        // the file, starting at 1.
        ++row;
        InputWordsEntry out;
        bool ok = entry.is_array() && !entry.empty();
        for (size_t i = 0; ok && i < entry.size(); ++i) {
            ok = entry[i].is_string();
            if (ok) out.push_back(entry[i].get<std::string>());
        }
        // ok is tested first: it is true only when at least one text was read, so front() never
        // sees an empty entry.
        if (!ok || !isSyllable(out.front())) {
            engine::logError(kTag, file, ": entry ", row,
                             " is not a lower-case syllable followed by its characters; left out");
            continue;
        }
        w.table.push_back(std::move(out));
    }
    return true;
}

const InputWordsTable& InputWords() {
    WordsTable& w = words();
    if (!w.loaded) {
        std::string text;
        if (engine::files().readFile(kInputWordsFile, text)) {
            loadInputWords(text, kInputWordsFile);
        } else {
            engine::logError(kTag, kInputWordsFile, ": missing; the input method is empty");
            w.loaded = true;
        }
    }
    return w.table;
}

// The entries are taken unchecked. None may be empty, because UpdateUI_Keyboard() reads the front
// of the entries it passes.
void setInputWords(InputWordsTable table) {
    words().table = std::move(table);
    words().loaded = true;
}

engine::Node* UI_Keyboard(KeyboardCallback callback, const std::string& hint) {
    // Must come before the new callback is stored, since closing clears the callback of the
    // keyboard that was open.
    CloseUI_Keyboard();
    Keyboard& k = board();
    k.callback = std::move(callback);
    k.state.pinyin.clear();
    k.state.pieces.clear();
    k.state.candidates.clear();
    k.state.page = 1;
    engine::Node* root = screen().open("no keyboard");
    if (!root) {
        // Without a screen there is nothing to confirm, so the callback and whatever it captured
        // are let go.
        k.callback = nullptr;
        return nullptr;
    }
    setLabel(kHintLabel, hint);
    bindKeys();
    showCaseLabel();
    showLanguageLabel();
    UpdateUI_Keyboard();
    return root;
}

void CloseUI_Keyboard() {
    Keyboard& k = board();
    // Taking the root empties the slot first, and the local reference keeps the node until it is
    // detached. The pieces are left in the state until the next opening clears them.
    engine::Ref<engine::Node> root = screen().take();
    if (!root) return;
    k.callback = nullptr;
    k.state.pinyin.clear();
    root->removeFromParent();
}

void UpdateUI_Keyboard(std::optional<int> page) {
    Keyboard& k = board();
    if (!screen().isOpen()) return;
    KeyboardState& s = k.state;
    s.candidates.clear();
    for (const InputWordsEntry& entry : InputWords()) {
        // The whole buffer has to equal the syllable; a mere beginning offers nothing. When a
        // syllable occurs twice in the table, the first entry wins.
        if (entry.front() == s.pinyin) {
            s.candidates.assign(entry.begin() + 1, entry.end());
            break;
        }
    }
    setLabel(kPinyinLabel, s.pinyin);
    setLabel(kInputLabel, joined(s.pieces));
    // Everything is hidden first, so keys left over from a longer candidate list do not stay
    // visible.
    for (int i = 0; i < kPerPage; ++i) {
        setShown(kCandidateButtons[i], false);
        setShown(kCandidateLabels[i], false);
    }
    for (int tag : {kPrevButton, kPrevLabel, kNextButton, kNextLabel}) setShown(tag, false);

    const int count = static_cast<int>(s.candidates.size());
    const int pages = count / kPerPage + 1;
    // Without a page argument the view returns to page 1, which is what happens after a typed
    // letter, as the candidates have changed.
    s.page = std::clamp(page.value_or(1), 1, pages);
    // 7 candidates show 7 keys and no paging keys. 23 candidates make 3 pages of ten keys each; on
    // page 3 the indices 20 to 22 have characters and the other seven keys are blank.
    const int shown = pages == 1 ? count : kPerPage;
    for (int i = 0; i < shown; ++i) {
        const int index = (s.page - 1) * kPerPage + i;
        setShown(kCandidateButtons[i], true);
        setShown(kCandidateLabels[i], true);
        setLabel(kCandidateLabels[i], index < count ? s.candidates[index] : "");
    }
    if (pages > 1) {
        for (int tag : {kPrevButton, kPrevLabel, kNextButton, kNextLabel}) setShown(tag, true);
    }
}

const KeyboardState& keyboardState() { return board().state; }

engine::Node* keyboardRoot() { return screen().root(); }

// Unlike closing, this also restores the default case and mode and forgets the word table, so the
// next lookup reads the file again.
void resetKeyboard() {
    CloseUI_Keyboard();
    board().state = KeyboardState{};
    words() = WordsTable{};
}

}  // namespace client
