#include "client/frame/DebugLog.h"

#include "client/frame/Commands.h"
#include "client/frame/Storage.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#ifndef CLIENT_DEVELOPER_FEATURES
#define CLIENT_DEVELOPER_FEATURES 1
#endif

namespace client {

bool USE_FRESH_BRID_MODE = true;

namespace {

bool g_developerFeatures = CLIENT_DEVELOPER_FEATURES != 0;
bool g_debugMode = false;
int g_errorIndex = 0;
constexpr int kErrorRingSize = 20;

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

bool developerFeatures() {
    return g_developerFeatures;
}
void setDeveloperFeatures(bool on) {
    g_developerFeatures = on;
}

bool isDebugMode() {
    return g_debugMode;
}
void setDebugMode(bool on) {
    g_debugMode = on;
}

void decideDebugMode() {
    const bool windows = engine::targetPlatform() == engine::TargetPlatform::Windows;
    g_debugMode = windows || (developerFeatures() && Load_Local_Data(0, "Cheat") == "True");
}

void cclogLine(const std::string& line, const std::string& first) {
    engine::logLine(engine::LogLevel::Info, "cclog", line);
    addLog(std::string_view(first));
}

void recordBUG(const std::string& value) {
    if (++g_errorIndex > kErrorRingSize) g_errorIndex = 1;
    Save_Local_Data(0, "errorCode" + std::to_string(g_errorIndex), value);
}

void DebugOverlay::create() {
    if (!created_) {
        engine::Size visible = engine::visibleSize();
        buttonPos_ = {visible.width / 2 - 120, visible.height};
        listY_ = kHiddenY;
        shown_ = false;
        created_ = true;
    }
}

void DebugOverlay::addLog(std::string_view text) {
    if (!created_) return;
    if (contains(text, "VideoRAM")) return;
    if (++counter_ > kMaxLines) {
        lines_.clear();
        counter_ = 0;
    }
    const bool error = contains(text, "error") || contains(text, "Error");
    lines_.push_back({std::string(text), error ? kErrorColor : kDefaultColor});
}

void DebugOverlay::onButtonTouch(int phase) {
    if (phase != 2 || !created_) return;
    listY_ = shown_ ? kHiddenY : kShownY;
    shown_ = !shown_;
}

DebugOverlay& debugOverlay() {
    static DebugOverlay overlay;
    return overlay;
}

void debugInfo() {
    debugOverlay().create();
}

void addLog(std::string_view text) {
    debugOverlay().addLog(text);
}

void loadGlobals() {
    USE_FRESH_BRID_MODE = true;
    Test_OffLine_Mode = false;
    g_errorIndex = 0;
    decideDebugMode();
}

}  // namespace client
