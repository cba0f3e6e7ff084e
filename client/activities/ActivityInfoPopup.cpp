/*
 * Builds the popup in two stages that meet in one shared PopupState. Opening the view draws the
 * entry's texts and stores the measured heights of the time and description texts;
 * Show_ActivityInfo then sizes the frame from them and nests view, frame and covering layer.
 * Drawing therefore has to come before sizing. A tap on the layer and a new call of
 * Show_ActivityInfo both go through Close_ActivityInfo, which takes the nest down.
 */
#include "client/activities/ActivityInfoPopup.h"

#include <string>

#include "client/activities/ActivityTime.h"
#include "client/activities/DailyActivityTable.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/RichText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

namespace client {
namespace {

constexpr const char* kTag = "activities";
constexpr const char* kFrameImage = "res/UIEditor/zerarurezudare/beibao/10950.png";
const engine::Rect kFrameInsets(20, 20, 80, 16);
constexpr float kBaseWidth = 310, kBaseHeight = 130;
constexpr float kOneLine = 24;
constexpr float kTextWidth = 285;
constexpr float kViewX = 15;
constexpr float kDesignHeight = 640;
constexpr std::string_view kTextColour = "239-116-3-255";

ScreenSlot& view() {
    static ScreenSlot slot(kActivityInfoLayout, {.logTag = kTag});
    return slot;
}

struct PopupState {
    float timeHeight = 0, readMeHeight = 0;
    // The layer is held from its building until the popup closes: the caller puts it on the
    // scene after it is returned.
    engine::Ref<engine::Layout> held;
    engine::NodeHandle layer, frame;
};
PopupState& popup() {
    static PopupState s;
    return s;
}

// Returns the height the text took once laid out within kTextWidth. A missing widget or a failed
// layout gives 0, which is below kOneLine, so the frame then keeps its base height.
float richLine(int tag, const std::string& text) {
    engine::Node* widget = view().find(tag);
    if (!widget) return 0;
    // Font "01" of the rich text is its plain style.
    const std::string run = "</F01,20," + std::string(kTextColour) + ",noneF/>" + text;
    const auto layout = MMR_EditRichText_Plus(widget, run, "", 0, widget->getContentSize().height, kTextWidth);
    return layout ? layout->height : 0;
}

void orangeLabel(int tag, const std::string& text) {
    auto* label = view().find<engine::Text>(tag);
    if (!label) return;
    label->setString(text);
    label->setColor(g_color.Orange);
    FUN_Shader_Font(label);
}

}  // namespace

void Item_ClickEvent_ActivityInfo(int64_t id) {
    engine::Node* layer = Show_ActivityInfo(id);
    if (!layer) return;
    if (native::GameScene* scene = native::GameDirector::getInstance().get_game_scene()) {
        scene->pushMessage(layer);
    }
}

engine::Node* Show_ActivityInfo(int64_t id) {
    // UI_ActivityInfoView returns null while the view is open, so an earlier popup has to go first
    // or a second entry could not be shown.
    Close_ActivityInfo();
    engine::Node* root = UI_ActivityInfoView(id);
    if (!root) return nullptr;
    engine::Ref<engine::ImageView> frame = engine::ImageView::create(kFrameImage);
    frame->setScale9Enabled(true);
    frame->setCapInsets(kFrameInsets);
    float height = kBaseHeight;
    float grow = 0;
    PopupState& s = popup();
    // Only the height beyond one line counts: a time text of 72 gives an excess of 48, so the
    // frame becomes 178 high and the description with its caption moves down by 48.
    if (s.timeHeight > kOneLine) {
        const float excess = s.timeHeight - kOneLine;
        grow += excess;
        height += excess;
        for (int tag : {kInfoReadMeCaption, kInfoReadMe}) {
            if (engine::Node* n = view().find(tag)) n->setPositionY(n->getPositionY() - excess);
        }
    }
    // This excess adds to the first and moves no widget: a description of 48 on top of the example
    // above gives grow 72 and height 202.
    if (s.readMeHeight > kOneLine) {
        const float excess = s.readMeHeight - kOneLine;
        grow += excess;
        height += excess;
    }
    frame->setContentSize({kBaseWidth, height});
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    // The content rises by the growth and sinks by half the difference between screen and design
    // height: on a 720 high screen with grow 72, y is 72 - 40 = 32.
    root->setPosition(kViewX, grow - (visibleSize.height - kDesignHeight) / 2);
    root->removeFromParent();
    frame->addChild(root);
    engine::Ref<engine::Layout> layer = engine::Layout::create(visibleSize);
    layer->setTouchEnabled(true);
    layer->addChild(frame.get());
    ScreenSlot::bindTap(layer.get(), Close_ActivityInfo);
    s.layer = engine::NodeHandle(layer.get());
    s.frame = engine::NodeHandle(frame.get());
    s.held = layer;
    return layer.get();
}

engine::Node* UI_ActivityInfoView(int64_t id) {
    if (view().isOpen()) return nullptr;
    engine::Node* root = view().open("the activity info popup does not open");
    if (!root) return nullptr;
    InitUI_ActivityInfoView(id);
    return root;
}

void InitUI_ActivityInfoView(int64_t id) {
    PopupState& s = popup();
    // Cleared before the row is looked up, so an entry without a row gets the base frame and not
    // the heights of the last popup.
    s.timeHeight = s.readMeHeight = 0;
    const DataRow* row = dailyActivityRow(id);
    if (!row || !view().isOpen()) return;
    orangeLabel(kInfoName, row->text("des"));
    orangeLabel(kInfoLevel, std::to_string(row->integer("dwLevel")));
    s.timeHeight = richLine(kInfoTime, std::string(15, ' ') + row->text("dwTime"));
    s.readMeHeight = richLine(kInfoReadMe, std::string(8, ' ') + row->text("ReadMe"));
}

void UpdateUI_ActivityInfoView() {}

void CloseUI_ActivityInfoView() { view().close(); }

void SetVisibleUI_ActivityInfoView(bool visible) { view().setVisible(visible); }
std::optional<bool> GetVisibleUI_ActivityInfoView() { return view().visible(); }

void Close_ActivityInfo() {
    PopupState& s = popup();
    if (!view().isOpen() && !s.layer.alive()) return;
    CloseUI_ActivityInfoView();
    if (engine::Node* layer = s.layer.get()) layer->removeFromParent();
    // Released only after the layer has left its parent, so the pointer used above stays valid
    // through the removal.
    s.held = nullptr;
    s.layer = {};
    s.frame = {};
}

engine::Node* activityInfoFrame() { return popup().frame.get(); }

}  // namespace client
