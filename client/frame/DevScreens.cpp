/*
 * Drives two screens, each held in a function-local static slot that its free functions share.
 * Lines arriving at Set_LogTest go into the log state first and then into the labels, while the
 * page buttons redraw the labels from that state. The report viewer keeps no state of its own and
 * rebuilds its text from device storage each time it is initialised.
 */
#include "client/frame/DevScreens.h"

#include <algorithm>

#include "client/frame/FrameModules.h"
#include "client/frame/FrameServices.h"
#include "client/frame/LocalServer.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/Storage.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "devscreens";

constexpr const char* kLogLayout = "LogTest";
constexpr int kNextButton = 44976;
constexpr int kPrevButton = 35113;
constexpr int kRecordButton = 39688;
constexpr int kRecordingMark = 14777;
constexpr int kCounter = 15489;
constexpr int kFirstLine = 100;
constexpr int kLastLine = 115;
constexpr int kLinesPerPage = kLastLine - kFirstLine + 1;
constexpr float kLineX = 350;
constexpr float kLineStep = 22;
constexpr int kRecordingMarkOpacity = 100;

constexpr const char* kReportsLayout = "新手引导对话框";
constexpr int kReportsClose = 29773;
constexpr int kReportsText = 22831;
constexpr float kReportsWidth = 864;
constexpr int kReportsShown = 19;

// What the developer screens say of a control they do not find.
const ScreenSlot::MissingLine kMissingControl =
    SlotMissingLine::isMissing("developer screen control");

// The log page's state lasts the run, also across closing and reopening the page.
LogTestState& logState() {
    static LogTestState s;
    return s;
}

ScreenSlot& logPage() {
    static ScreenSlot slot(kLogLayout,
                           {.logTag = kTag, .emptyOnClose = true, .missing = kMissingControl});
    return slot;
}

ScreenSlot& reports() {
    static ScreenSlot slot(kReportsLayout, {.logTag = kTag, .missing = kMissingControl});
    return slot;
}

// A tag with no text label is skipped, so callers need not check for it.
void setLine(int tag, const std::string& text) {
    if (auto* label = logPage().find<engine::Text>(tag)) label->setString(text);
}

void clearLines() {
    for (int tag = kFirstLine; tag <= kLastLine; ++tag) setLine(tag, "");
}

void showCounter() {
    const LogTestState& s = logState();
    if (auto* counter = logPage().find<engine::Text>(kCounter)) {
        counter->setString(std::to_string(s.page) + "/" + std::to_string(s.pages.size()));
    }
}

// The 16 labels from the page shown; an empty text where the page has no line.
void showPage() {
    const LogTestState& s = logState();
    // The shown page counts from 1 and the vector from 0, so page 2 reads pages[1]. Page 0 gives
    // null, which blanks every label.
    const std::vector<std::string>* page =
        s.page >= 1 && s.page <= static_cast<int>(s.pages.size()) ? &s.pages[s.page - 1] : nullptr;
    for (int i = 0; i < kLinesPerPage; ++i) {
        const bool has = page && i < static_cast<int>(page->size());
        setLine(kFirstLine + i, has ? (*page)[i] : std::string());
    }
}

void turnPage(int step) {
    LogTestState& s = logState();
    const int pages = static_cast<int>(s.pages.size());
    // With 3 pages, a step of +1 from page 3 stays on 3. The check for no pages keeps std::clamp
    // from getting an upper bound below its lower one, which is undefined.
    if (pages > 0) s.page = std::clamp(s.page + step, 1, pages);
    showCounter();
    showPage();
}

void toggleRecording() {
    LogTestState& s = logState();
    s.recording = !s.recording;
    // Runs after every switch, on or off, provided the module can be required.
    if (require(kLocalServerModule)) Get_Sprite_Reload();
}

}  // namespace

engine::Node* UI_LogTest() {
    ScreenSlot& page = logPage();
    if (page.isOpen()) return nullptr;
    engine::Node* root = page.open("no log page");
    if (!root) return nullptr;
    page.onTap(kNextButton, [] { turnPage(+1); });
    page.onTap(kPrevButton, [] { turnPage(-1); });
    page.onTap(kRecordButton, toggleRecording);
    // Runs after open() has succeeded, because it returns early while the slot is closed.
    InitUI_LogTest();
    return root;
}

void InitUI_LogTest() {
    ScreenSlot& page = logPage();
    if (!page.isOpen()) return;
    for (int tag = kFirstLine; tag <= kLastLine; ++tag) {
        if (engine::Node* line = page.find(tag)) {
            // The cast concerns only the text; a node of another type under this tag is still
            // positioned.
            if (auto* label = dynamic_cast<engine::Text*>(line)) label->setString("");
            // Lines run downwards from 0: tag 100 sits at y 0, tag 101 at -22 and tag 115 at -330.
            line->setPosition(kLineX, -(tag - kFirstLine) * kLineStep);
        }
    }
    if (engine::Node* mark = page.find(kRecordingMark)) {
        mark->setOpacity(kRecordingMarkOpacity);
        mark->setVisible(logState().recording);
    }
}

void UpdateUI_LogTest() {}

void CloseUI_LogTest() { logPage().close(); }

void SetVisibleUI_LogTest(bool visible) { logPage().setVisible(visible); }

std::optional<bool> GetVisibleUI_LogTest() { return logPage().visible(); }

void Set_LogTest(const std::string& text) {
    LogTestState& s = logState();
    // A dropped line leaves the slot untouched, so recording later resumes at the same place on
    // the newest page.
    if (!s.recording || !logPage().isOpen()) return;
    // The first slot always starts a page, so pages is never empty when a later slot reads back().
    // Starting one also jumps the view to it, even if an older page was being read.
    if (s.slot == kFirstLine) {
        s.pages.emplace_back();
        s.page = static_cast<int>(s.pages.size());
        clearLines();
        showCounter();
    }
    std::vector<std::string>& newest = s.pages.back();
    // The page grows with the slot: slot 102 makes it 3 long and the text lands at index 2.
    newest.resize(static_cast<size_t>(s.slot - kFirstLine + 1));
    newest[static_cast<size_t>(s.slot - kFirstLine)] = text;
    // While an older page is shown the line is only stored; turning to the newest page draws it.
    if (s.page == static_cast<int>(s.pages.size())) setLine(s.slot, text);
    // After slot 115 this wraps to 100, which makes the next recorded line open a new page.
    s.slot = s.slot == kLastLine ? kFirstLine : s.slot + 1;
}

const LogTestState& logTestState() { return logState(); }

engine::Node* UI_NoobsDlg() {
    if (reports().isOpen()) return nullptr;
    engine::Node* root = reports().open("no report viewer");
    if (!root) return nullptr;
    reports().onTap(kReportsClose, CloseUI_NoobsDlg);
    InitUI_NoobsDlg();
    return root;
}

void InitUI_NoobsDlg() {
    if (!reports().isOpen()) return;
    // The stored reports come from device storage: shown as plain text, never as markup.
    std::string text;
    for (int i = 1; i <= kReportsShown; ++i) {
        // Each report is escaped on its own, under the keys errorCode1 to errorCode19, before the
        // line break is added.
        text += frameServices().escapeRichText(Load_Local_Data(0, "errorCode" + std::to_string(i)));
        text += "\n";
    }
    if (engine::Node* area = reports().find(kReportsText)) {
        frameServices().richText(area, text, {}, kReportsWidth);
    }
}

void UpdateUI_NoobsDlg() {}

void CloseUI_NoobsDlg() { reports().close(); }

void SetVisibleUI_NoobsDlg(bool visible) { reports().setVisible(visible); }

std::optional<bool> GetVisibleUI_NoobsDlg() { return reports().visible(); }

void resetDevScreens() {
    CloseUI_LogTest();
    CloseUI_NoobsDlg();
    // Assigns into the same static object, so references from logTestState() stay valid and see
    // the fresh state.
    logState() = LogTestState{};
}

}  // namespace client
