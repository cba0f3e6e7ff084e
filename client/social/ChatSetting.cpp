/*
 * Keeps the hidden-channel flags, runs the dialog that edits them, and masks banned words. The
 * dialog works on a copy: opening fills it from the live settings, the switches change it, and
 * only OK writes it back and refreshes the chat window. The filter is separate state, a list of
 * compiled patterns that loading replaces as a whole and FilterChat applies.
 */
#include "client/social/ChatSetting.h"

#include <nlohmann/json.hpp>

#include "client/frame/ScreenSlot.h"
#include "client/kit/TextPattern.h"
#include "client/kit/TouchHelpers.h"
#include "client/social/ChatFiling.h"
#include "client/social/ChatMain.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace client {

ChatPassSetting Pass_Info_Setting;

namespace {

constexpr const char* kTag = "chat";
constexpr double kOpeningSoundDelay = 0.3;

ScreenSlot& dialog() {
    static ScreenSlot slot(kChatSettingLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kChatSettingLayout, "widget"),
                            .tap = {.enableTouch = true}});
    return slot;
}

// Changes dropped by cancel may linger here, but the next opening overwrites them.
ChatPassSetting& working() {
    static ChatPassSetting copy;
    return copy;
}

// The index follows the order of the tag arrays: system, near, world, family. Anything above 2
// means family, so callers keep to 0 to 3.
bool* flagOf(ChatPassSetting& s, int index) {
    switch (index) {
        case 0: return &s.Sys;
        case 1: return &s.Near;
        case 2: return &s.World;
        default: return &s.Family;
    }
}

std::vector<TextPattern>& filterList() {
    static std::vector<TextPattern> list;
    return list;
}

}  // namespace

bool chatChannelShown(int64_t type) {
    if (isSystemChannel(type)) return !Pass_Info_Setting.Sys;
    if (type == kChatNear) return !Pass_Info_Setting.Near;
    if (type == kChatFamily) return !Pass_Info_Setting.Family;
    if (type == kChatWorld) return !Pass_Info_Setting.World;
    return false;
}

engine::Node* UI_Chat_Setting() {
    if (dialog().isOpen()) return nullptr;
    engine::Node* root = dialog().open("no channel settings");
    if (!root) return nullptr;
    // The copy must be made before InitUI_Chat_Setting, which draws the marks from it.
    working() = Pass_Info_Setting;
    for (int i = 0; i < 4; ++i) {
        dialog().onTap(kChatSettingSwitchTags[i], [i] {
            bool* flag = flagOf(working(), i);
            *flag = !*flag;
            UpdateUI_Chat_Setting();
        });
    }
    dialog().onTap(
        kChatSettingOkTag,
        [] {
            // The settings are stored before the full refresh, so that it can already go by the
            // new ones.
            Pass_Info_Setting = working();
            CloseUI_Chat_Setting();
            UpdateUI_Chat_Main(true);
        },
        {.enableTouch = true, .sound = playButtonSound});
    dialog().onTap(kChatSettingCancelTag, CloseUI_Chat_Setting,
                   {.enableTouch = true, .sound = playButtonSound});
    dialog().timer([] { playEffect(kInterfaceSound); }, kOpeningSoundDelay, 0, "延时播放音效");
    InitUI_Chat_Setting();
    return root;
}

void InitUI_Chat_Setting() { UpdateUI_Chat_Setting(); }

// A visible mark means that the channel is hidden.
void UpdateUI_Chat_Setting() {
    if (!dialog().isOpen()) return;
    for (int i = 0; i < 4; ++i)
        if (engine::Node* mark = dialog().need(kChatSettingMarkTags[i]))
            mark->setVisible(*flagOf(working(), i));
}

void CloseUI_Chat_Setting() { dialog().close(); }
void SetVisibleUI_Chat_Setting(bool visible) { dialog().setVisible(visible); }
std::optional<bool> GetVisibleUI_Chat_Setting() { return dialog().visible(); }

bool setFilterChat(std::string_view json, const std::string& file) {
    std::vector<TextPattern>& list = filterList();
    // The old list goes before the text is parsed, so a bad text leaves no filter rather than the
    // previous one.
    list.clear();
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        engine::logError(kTag, file, ": not a JSON list of banned words; nothing is masked");
        return false;
    }
    size_t row = 0;
    for (const nlohmann::json& entry : doc) {
        // Rejected entries count as well, so the logged number is the entry's position in the
        // file, from 1.
        ++row;
        if (!entry.is_string()) {
            engine::logError(kTag, file, ": entry ", row, " is not a text; left out");
            continue;
        }
        std::string why;
        std::optional<TextPattern> pattern = TextPattern::compile(entry.get<std::string>(), &why);
        if (!pattern) {
            engine::logWarn(kTag, file, ": entry ", row, " is not a pattern (", why,
                             "); left out");
            continue;
        }
        list.push_back(std::move(*pattern));
    }
    // True even if single entries were left out; only a text that is no list fails.
    return true;
}

void loadFilterChat() {
    std::string text;
    if (!engine::files().readFile(kFilterChatFile, text)) {
        filterList().clear();
        engine::logError(kTag, kFilterChatFile, ": missing; nothing is masked");
        return;
    }
    setFilterChat(text, kFilterChatFile);
}

size_t filterChatSize() { return filterList().size(); }

// Each entry works on the result of the one before, so the order matters. With "ab" then "b", the
// text "abb" becomes "*b" and then "**"; in the reverse order it ends as "a**".
std::string FilterChat(std::string_view text) {
    std::string out(text);
    for (const TextPattern& entry : filterList()) out = entry.replaceAll(out, "*");
    return out;
}

void resetChatSetting() {
    Pass_Info_Setting = ChatPassSetting();
    working() = ChatPassSetting();
    filterList().clear();
}

}  // namespace client
