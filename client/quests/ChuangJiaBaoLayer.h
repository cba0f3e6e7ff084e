// The window of a server-scripted NPC menu: the content text, one button per option and a
// one-line input box, over the screens. The manager (ChuangJiaBaoManager.h) gives it the
// option list and gets the taps back with the typed text.
//
// Placed for the visible size W x H and n options: the content at (W/2, H/2 + 200), option i
// (from 1) centred at (W/2, H/2 + 120 - 28 i), the input box hanging from (W/2, H/2 + 120 -
// 28 n - 50), or from (W/2, H/2 - 50) without options. Labels are plain text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node/Node.h"
#include "engine/node/Ref.h"

namespace engine {
class EditBox;
class Sprite;
class Text;
}  // namespace engine

namespace client {

// One option of a menu: t ("f" closes the window before sending), p (the function text sent
// back, or "close()") and v (the label).
struct ChuangJiaBaoOption {
    std::string t;
    std::string p;
    std::string v;
    bool operator==(const ChuangJiaBaoOption&) const = default;
};
struct ChuangJiaBaoData {
    std::string content;
    std::vector<ChuangJiaBaoOption> options;
    bool operator==(const ChuangJiaBaoData&) const = default;
};

class ChuangJiaBaoLayer : public engine::Node {
public:
    // Called with the option's number (from 1) and the input box's text.
    using ClickCallback = std::function<void(int index, const std::string& input)>;

    ChuangJiaBaoLayer();
    static engine::Ref<ChuangJiaBaoLayer> create() { return engine::make<ChuangJiaBaoLayer>(); }

    void set_data(const ChuangJiaBaoData& the_data) { data = the_data; }
    void set_click_callback(ClickCallback the_callback) {
        click_item_callback = std::move(the_callback);
    }
    // Rebuilds the content label and the option buttons; the background and the input box are
    // made once per window, so what was typed stays.
    void show_data();

    // Option button i (from 1), or null.
    engine::Text* option(int index) const;
    engine::Text* content() const { return content_label.get(); }
    engine::EditBox* input() const { return input_box.get(); }
    engine::Sprite* backdrop() const { return background.get(); }

    const char* typeName() const override { return "ChuangJiaBaoLayer"; }

private:
    ChuangJiaBaoData data;
    engine::Ref<engine::Node> MainMenu;
    engine::Ref<engine::Text> content_label;
    engine::Ref<engine::Sprite> background;
    ClickCallback click_item_callback;
    engine::Ref<engine::EditBox> input_box;
};

}  // namespace client
