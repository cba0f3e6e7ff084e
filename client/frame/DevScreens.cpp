#include "client/frame/DevScreens.h"

#include <algorithm>
#include <utility>

#include "client/frame/FrameModules.h"
#include "client/frame/FrameServices.h"
#include "client/frame/LocalServer.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Storage.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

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

struct LogPage {
    engine::Ref<engine::Node> root;
    LogTestState state;
};

// Never destroyed: the roots may outlive the program's statics at exit.
LogPage& logPage() {
    static LogPage& p = *new LogPage;
    return p;
}

engine::Ref<engine::Node>& reportsRoot() {
    static engine::Ref<engine::Node>& r = *new engine::Ref<engine::Node>;
    return r;
}

void onEnded(engine::Node* root, int tag, std::function<void()> action) {
    auto* widget = dynamic_cast<engine::Widget*>(FindWidByTag(root, tag));
    if (!widget) {
        engine::logError(kTag, "developer screen control ", tag, " is missing");
        return;
    }
    widget->addTouchEventListener([action = std::move(action)](engine::Widget*, int phase) {
        if (phase == engine::kTouchEnded) action();
    });
}

void setLine(int tag, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(FindWidByTag(logPage().root.get(), tag))) {
        label->setString(text);
    }
}

void clearLines() {
    for (int tag = kFirstLine; tag <= kLastLine; ++tag) setLine(tag, "");
}

void showCounter() {
    const LogTestState& s = logPage().state;
    auto* counter = dynamic_cast<engine::Text*>(FindWidByTag(logPage().root.get(), kCounter));
    if (counter) {
        counter->setString(std::to_string(s.page) + "/" + std::to_string(s.pages.size()));
    }
}

// The 16 labels from the page shown; an empty text where the page has no line.
void showPage() {
    const LogTestState& s = logPage().state;
    const std::vector<std::string>* page =
        s.page >= 1 && s.page <= static_cast<int>(s.pages.size()) ? &s.pages[s.page - 1] : nullptr;
    for (int i = 0; i < kLinesPerPage; ++i) {
        const bool has = page && i < static_cast<int>(page->size());
        setLine(kFirstLine + i, has ? (*page)[i] : std::string());
    }
}

void turnPage(int step) {
    LogTestState& s = logPage().state;
    const int pages = static_cast<int>(s.pages.size());
    if (pages > 0) s.page = std::clamp(s.page + step, 1, pages);
    showCounter();
    showPage();
}

void toggleRecording() {
    LogTestState& s = logPage().state;
    s.recording = !s.recording;
    if (require(kLocalServerModule)) Get_Sprite_Reload();
}

}  // namespace

engine::Node* UI_LogTest() {
    LogPage& p = logPage();
    if (p.root) return nullptr;
    engine::Ref<engine::Layout> root = LoadUI(kLogLayout);
    if (!root) {
        engine::logError(kTag, "layout \"", kLogLayout, "\" is missing; no log page");
        return nullptr;
    }
    p.root = root;
    onEnded(root.get(), kNextButton, [] { turnPage(+1); });
    onEnded(root.get(), kPrevButton, [] { turnPage(-1); });
    onEnded(root.get(), kRecordButton, toggleRecording);
    InitUI_LogTest();
    return root.get();
}

void InitUI_LogTest() {
    LogPage& p = logPage();
    if (!p.root) return;
    for (int tag = kFirstLine; tag <= kLastLine; ++tag) {
        if (engine::Node* line = FindWidByTag(p.root.get(), tag)) {
            if (auto* label = dynamic_cast<engine::Text*>(line)) label->setString("");
            line->setPosition(kLineX, -(tag - kFirstLine) * kLineStep);
        }
    }
    if (engine::Node* mark = FindWidByTag(p.root.get(), kRecordingMark)) {
        mark->setOpacity(kRecordingMarkOpacity);
        mark->setVisible(p.state.recording);
    }
}

void UpdateUI_LogTest() {}

void CloseUI_LogTest() {
    LogPage& p = logPage();
    if (!p.root) return;
    engine::Ref<engine::Node> root = std::move(p.root);
    root->removeAllChildren();
    root->removeFromParent();
}

void SetVisibleUI_LogTest(bool visible) {
    if (logPage().root) logPage().root->setVisible(visible);
}

std::optional<bool> GetVisibleUI_LogTest() {
    if (!logPage().root) return std::nullopt;
    return logPage().root->isVisible();
}

void Set_LogTest(const std::string& text) {
    LogPage& p = logPage();
    LogTestState& s = p.state;
    if (!s.recording || !p.root) return;
    if (s.slot == kFirstLine) {
        s.pages.emplace_back();
        s.page = static_cast<int>(s.pages.size());
        clearLines();
        showCounter();
    }
    std::vector<std::string>& newest = s.pages.back();
    newest.resize(static_cast<size_t>(s.slot - kFirstLine + 1));
    newest[static_cast<size_t>(s.slot - kFirstLine)] = text;
    if (s.page == static_cast<int>(s.pages.size())) setLine(s.slot, text);
    s.slot = s.slot == kLastLine ? kFirstLine : s.slot + 1;
}

const LogTestState& logTestState() { return logPage().state; }

engine::Node* UI_NoobsDlg() {
    engine::Ref<engine::Node>& root = reportsRoot();
    if (root) return nullptr;
    engine::Ref<engine::Layout> built = LoadUI(kReportsLayout);
    if (!built) {
        engine::logError(kTag, "layout \"", kReportsLayout, "\" is missing; no report viewer");
        return nullptr;
    }
    root = built;
    onEnded(built.get(), kReportsClose, CloseUI_NoobsDlg);
    InitUI_NoobsDlg();
    return built.get();
}

void InitUI_NoobsDlg() {
    engine::Node* root = reportsRoot().get();
    if (!root) return;
    // The stored reports come from device storage: shown as plain text, never as markup.
    std::string text;
    for (int i = 1; i <= kReportsShown; ++i) {
        text += frameServices().escapeRichText(Load_Local_Data(0, "errorCode" + std::to_string(i)));
        text += "\n";
    }
    if (engine::Node* area = FindWidByTag(root, kReportsText)) {
        frameServices().richText(area, text, {}, kReportsWidth);
    }
}

void UpdateUI_NoobsDlg() {}

void CloseUI_NoobsDlg() {
    engine::Ref<engine::Node> root = std::move(reportsRoot());
    if (root) root->removeFromParent();
}

void SetVisibleUI_NoobsDlg(bool visible) {
    if (reportsRoot()) reportsRoot()->setVisible(visible);
}

std::optional<bool> GetVisibleUI_NoobsDlg() {
    if (!reportsRoot()) return std::nullopt;
    return reportsRoot()->isVisible();
}

void resetDevScreens() {
    CloseUI_LogTest();
    CloseUI_NoobsDlg();
    logPage().state = LogTestState{};
}

}  // namespace client
