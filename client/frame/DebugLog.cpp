/*
 * Keeps the debug switches, a ring of stored error reports and an on-screen log. A logged text
 * passes from cclogLine through addLog into one shared overlay, which drops it until create() has
 * run. Lines are stored and, where a list widget exists, added to it at once, while the layout
 * waits for a listener that runs before the frame is drawn. The widgets are held through handles
 * and looked up at each use, since they can vanish with their scene.
 */
#include "client/frame/DebugLog.h"

#include "client/frame/Commands.h"
#include "client/frame/FrameModules.h"
#include "client/frame/LocalServer.h"
#include "client/frame/Registry.h"
#include "client/frame/Storage.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

#ifndef CLIENT_DEVELOPER_FEATURES
#define CLIENT_DEVELOPER_FEATURES 1
#endif

namespace client {

bool Is_Debug_Mode = false;
bool USE_FRESH_BRID_MODE = true;
bool detail::debugMode = false;

namespace {

// Starts from the build setting but stays a variable, so that setDeveloperFeatures can change it
// at run time.
bool g_developerFeatures = CLIENT_DEVELOPER_FEATURES != 0;
int g_errorIndex = 0;
constexpr int kErrorRingSize = 20;

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

bool developerFeatures() { return g_developerFeatures; }
void setDeveloperFeatures(bool on) { g_developerFeatures = on; }

void setDebugMode(bool on) { detail::debugMode = on; }

// On Windows the stored key is not read at all. Running this again overwrites a value forced with
// setDebugMode.
void decideDebugMode() {
    const bool windows = engine::targetPlatform() == engine::TargetPlatform::Windows;
    detail::debugMode = windows || (developerFeatures() && Load_Local_Data(0, "Cheat") == "True");
}

void cclogLine(const std::string& line, const std::string& first, engine::LogPlace place) {
    // The console line is a developer's diagnostic: at the debug level, so that a healthy run
    // at the default level stays short; --log-level debug shows it. It folds by the caller's
    // place; the overlay below keeps every line.
    engine::logAt(engine::LogLevel::Debug, engine::LogTag("cclog", place), line);
    addLog(std::string_view(first));
}

void printuserdata() {
    if (require(kLocalServerModule)) Get_Sprite_Reload();
}

void recordBUG(const std::string& value) {
    // Raised before use, so the first report goes to errorCode1 and the twentieth to errorCode20;
    // the 21st wraps to 1 and overwrites the oldest of the run.
    if (++g_errorIndex > kErrorRingSize) g_errorIndex = 1;
    Save_Local_Data(0, "errorCode" + std::to_string(g_errorIndex), value);
}

void DebugOverlay::create() {
    if (!created_) {
        engine::Size visible = engine::visibleSize();
        // Worked out at the first creation only: a visible size of 960 by 640 gives (360, 640),
        // and a button made again later returns to the same spot.
        buttonPos_ = {visible.width / 2 - 120, visible.height};
        created_ = true;
    }
    native::GameScene* scene = native::GameDirector::getInstance().get_game_scene();
    if (!scene) return;
    // From here on a missing list means the widgets are gone, no longer that the overlay runs
    // without them; addLog and onButtonTouch then do nothing until create() makes them again.
    withWidgets_ = true;
    // The static registers the listener once per run, however often create() is called. It goes
    // through debugOverlay(), so it still serves the overlay after reset().
    static const bool listening = [] {
        engine::Director::instance().addBeforeDrawListener(
            [] { debugOverlay().layOutIfChanged(); });
        return true;
    }();
    (void)listening;
    engine::Button* button = this->button();
    if (!button) {
        engine::Ref<engine::Button> made = engine::Button::create(kButtonImage);
        made->setAnchorPoint({1, 1});
        made->setTouchEnabled(true);
        made->setPosition(buttonPos_);
        engine::Ref<engine::Text> caption = engine::Text::create("调试信息", "Arial", 20);
        caption->setAnchorPoint({0, 0});
        caption->setPosition(16, 14);
        caption->setTouchEnabled(false);
        made->addChild(caption.get());
        made->addTouchEventListener(
            [](engine::Widget*, int phase) { debugOverlay().onButtonTouch(phase); });
        scene->addChild(made.get(), kZOrder);
        button_ = engine::NodeHandle(made.get());
        button = made.get();
    }
    // Also true when the button was just made again, as the list is its child. The new list starts
    // empty and hidden; lines kept in lines_ are not put back into it.
    if (!list()) {
        engine::Ref<engine::ListView> made = engine::ListView::create();
        made->setDirection(engine::ScrollDirection::Vertical);
        made->setContentSize({200, 300});
        made->setBounceEnabled(true);
        made->setBackGroundImage(kListImage);
        made->setAnchorPoint({0.5f, 1});
        made->setPosition(260, kHiddenY);
        // The lines of a frame are laid out once, before the frame is drawn.
        made->setLayoutOnChange(false);
        button->addChild(made.get());
        list_ = engine::NodeHandle(made.get());
        listY_ = kHiddenY;
        shown_ = false;
    }
}

engine::Button* DebugOverlay::button() const {
    return dynamic_cast<engine::Button*>(button_.get());
}

engine::ListView* DebugOverlay::list() const {
    return dynamic_cast<engine::ListView*>(list_.get());
}

void DebugOverlay::addLog(std::string_view text) {
    if (!created_) return;
    if (contains(text, "VideoRAM")) return;
    engine::ListView* list = this->list();
    if (withWidgets_ && !list) return;
    // The 501st line clears the store and is then added itself, with the counter at 0, so from
    // then on the counter is one less than the number of lines held.
    if (++counter_ > kMaxLines) {
        lines_.clear();
        if (list) list->removeAllItems();
        counter_ = 0;
    }
    // The match is case-sensitive: "ERROR" keeps the default colour.
    const bool error = contains(text, "error") || contains(text, "Error");
    lines_.push_back({std::string(text), error ? kErrorColor : kDefaultColor});
    if (!list) return;
    engine::Ref<engine::Text> line = engine::Text::create(std::string(text), "Arial", 12);
    line->setContentSize({200, 10});
    line->setTouchEnabled(false);
    line->setColor(lines_.back().color);
    list->pushBackCustomItem(line.get());
    layoutPending_ = true;
}

void DebugOverlay::layOutIfChanged() {
    if (!layoutPending_) return;
    // Cleared before the list is looked up, so a request for a list that has gone is dropped and
    // not carried over to the next one.
    layoutPending_ = false;
    engine::ListView* list = this->list();
    if (!list) return;
    list->refreshView();
    // Scrolled to the newest line, at the bottom.
    list->setInnerContainerPosition({list->getInnerContainerPosition().x, 0});
}

void DebugOverlay::onButtonTouch(int phase) {
    if (phase != 2 || !created_) return;
    if (withWidgets_ && (!button() || !list())) return;
    // Reads shown_ before it flips: a hidden list (false) gets kShownY, then shown_ becomes true.
    listY_ = shown_ ? kHiddenY : kShownY;
    shown_ = !shown_;
    if (engine::ListView* list = this->list()) list->setPositionY(listY_);
}

void DebugOverlay::reset() {
    // Must come before the assignment, which discards the handle; the list leaves with the button
    // as its child.
    if (engine::Node* button = button_.get()) button->removeFromParent();
    *this = DebugOverlay();
}

DebugOverlay& debugOverlay() {
    static DebugOverlay overlay;
    return overlay;
}

void debugInfo() { debugOverlay().create(); }

void addLog(std::string_view text) { debugOverlay().addLog(text); }

void loadGlobals() {
    USE_FRESH_BRID_MODE = true;
    Test_OffLine_Mode = false;
    g_errorIndex = 0;
    decideDebugMode();
}

}  // namespace client
