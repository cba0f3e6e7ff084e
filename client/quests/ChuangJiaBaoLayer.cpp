/*
 * Builds the menu window from the data set beforehand and reports taps through one callback. Each
 * show_data call replaces the content label and the option node, while the background and the
 * input box are created on the first call and then reused. A tap carries the option's number and
 * whatever the input box holds at that moment, so set_data and set_click_callback may be called
 * again at any time, but new data shows only after show_data.
 */
#include "client/quests/ChuangJiaBaoLayer.h"

#include "client/frame/ScreenSlot.h"
#include "engine/core/Log.h"
#include "engine/node/Scale9Sprite.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

namespace client {

namespace {

constexpr const char* kBackground = "res/img/123.png";
constexpr const char* kInputBackground = "res/UIEditor/GUI/listview.png";
constexpr const char* kFont = "Arial";
constexpr int kFontSize = 20;
constexpr int kBackgroundOpacity = 127;
constexpr float kBackgroundWidth = 500;
constexpr float kContentAbove = 200;
constexpr float kFirstOptionAbove = 120;
constexpr float kOptionStep = 28;
constexpr float kInputBelow = 50;
constexpr float kInputWidth = 200;
constexpr float kInputHeight = 80;

}  // namespace

ChuangJiaBaoLayer::ChuangJiaBaoLayer() { setContentSize(engine::visibleSize()); }

// Finds the button by the tag show_data gave it. The result is null before the first show_data and
// for a number without an option.
engine::Text* ChuangJiaBaoLayer::option(int index) const {
    return MainMenu ? dynamic_cast<engine::Text*>(MainMenu->getChildByTag(index)) : nullptr;
}

void ChuangJiaBaoLayer::show_data() {
    const engine::Size size = engine::visibleSize();
    const float cx = size.width / 2;
    const float cy = size.height / 2;
    // Removing the old node takes all its option buttons along, so a shorter list leaves no stale
    // ones behind.
    if (MainMenu) MainMenu->removeFromParent();
    if (!background) {
        background = engine::Sprite::create(kBackground);
        if (!background) {
            engine::logWarn("quests", "menu background ", kBackground, " is missing");
            // An empty sprite stands in for a missing image, so the lines below and later calls
            // can rely on a non-null background.
            background = engine::Sprite::create();
        }
        background->setAnchorPoint({0.5f, 0.5f});
        background->setPosition(cx, cy);
        background->setOpacity(kBackgroundOpacity);
        background->setScaleX(kBackgroundWidth / size.width / 2);
        addChild(background.get());
    }
    // The menu covers the screen with its origin at the centre, as the options are placed.
    MainMenu = engine::Node::create();
    MainMenu->setPosition(cx, cy);
    addChild(MainMenu.get(), 1);

    if (content_label) content_label->removeFromParent();
    content_label = engine::Text::create(data.content, kFont, kFontSize);
    content_label->setAnchorPoint({0.5f, 0.5f});
    content_label->setPosition(cx, cy + kContentAbove);
    addChild(content_label.get(), 1);

    const int n = static_cast<int>(data.options.size());
    for (int i = 1; i <= n; ++i) {
        engine::Ref<engine::Text> item =
            engine::Text::create(data.options[static_cast<size_t>(i - 1)].v, kFont, kFontSize);
        item->setAnchorPoint({0.5f, 0.5f});
        // The position is relative to the centred menu node: options 1, 2 and 3 sit 92, 64 and 36
        // above the centre.
        item->setPosition(0, kFirstOptionAbove - kOptionStep * static_cast<float>(i));
        item->setTag(i);
        ScreenSlot::bindTap(
            item.get(),
            [this, i] {
                // Copies first: the callback may close this window.
                const ClickCallback callback = click_item_callback;
                const std::string typed = input_box ? input_box->getText() : std::string();
                if (callback) callback(i, typed);
            },
            {.enableTouch = true});
        MainMenu->addChild(item.get(), i);
    }

    if (!input_box) {
        const engine::Size box{kInputWidth, kInputHeight};
        engine::Ref<engine::Scale9Sprite> frame = engine::Scale9Sprite::create(
            kInputBackground, engine::Rect(0, 0, kInputWidth, kInputHeight), {});
        // If the stretchable frame cannot be made, the box is created from the image path instead.
        input_box = frame ? engine::EditBox::create(box, frame)
                          : engine::EditBox::create(box, kInputBackground);
        input_box->setAnchorPoint({0.5f, 1.0f});
        addChild(input_box.get(), 1);
    }
    // The box moves with the number of options. On a screen 720 high with 3 options, y is 360 +
    // 120 - 84 - 50 = 346; without options it is 360 - 50 = 310.
    const float inputY = n > 0 ? cy + kFirstOptionAbove - kOptionStep * static_cast<float>(n) - kInputBelow
                               : cy - kInputBelow;
    input_box->setPosition(cx, inputY);
}

}  // namespace client
