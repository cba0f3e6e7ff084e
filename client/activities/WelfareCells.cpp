/*
 * Parses reward texts and does small drawing jobs on nodes that may be missing. The node helpers
 * accept null, and those that need a certain widget type check it with a cast and skip other
 * nodes, so callers can pass a lookup's result straight in. Item cells are found again by their
 * child tag, which is how a new cell replaces the old one.
 */
#include "client/activities/WelfareCells.h"

#include <charconv>
#include <ctime>

#include "client/effects/NodeLooks.h"
#include "client/items/BagCell.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr engine::Color3B kGreyTint{178, 178, 178};
constexpr engine::Color3B kWhite{255, 255, 255};

// The whole text must be one number once outer spaces are gone: " 12 " reads as 12, while "12a",
// "+3", an empty text and an overflowing number fail. The output may already be written when it
// returns false, as with "12a".
bool readWhole(std::string_view text, int64_t& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::vector<RewardPair> readRewardPairs(std::string_view text, char within, char between, std::string_view source) {
    std::vector<RewardPair> out;
    size_t start = 0;
    // Start may equal the size, which gives one last empty entry after a trailing separator; the
    // step past the end then stops the loop.
    while (start <= text.size()) {
        size_t end = text.find(between, start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view entry = text.substr(start, end - start);
        start = end + 1;
        if (entry.empty()) continue;
        // The cut is at the first inner separator, so "1,2,3" leaves "2,3" as the count and is
        // skipped.
        const size_t cut = entry.find(within);
        RewardPair pair;
        if (cut == std::string_view::npos || !readWhole(entry.substr(0, cut), pair.id) ||
            !readWhole(entry.substr(cut + 1), pair.count)) {
            engine::logWarn("activities", source, ": the reward \"", std::string(entry),
                            "\" is not two numbers; skipped");
            continue;
        }
        out.push_back(pair);
    }
    return out;
}

CBagCell* cellIn(engine::Node* holder, int tag) {
    return holder ? dynamic_cast<CBagCell*>(holder->getChildByTag(tag)) : nullptr;
}

void removeCell(engine::Node* holder, int tag) {
    if (engine::Node* old = holder ? holder->getChildByTag(tag) : nullptr) old->removeFromParent();
}

// The holder owns the cell once it is added, so the returned pointer is good only while the cell
// stays there.
CBagCell* putItemCell(engine::Node* holder, int64_t id, int64_t count, bool tip, int tag) {
    if (!holder) return nullptr;
    removeCell(holder, tag);
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setItem(id);
    const engine::Size size = holder->getContentSize();
    cell->setPosition((size.width - CBagCell::kSize) / 2, (size.height - CBagCell::kSize) / 2);
    cell->setTag(tag);
    if (cell->num()) {
        cell->num()->setString(std::to_string(count));
        cell->num()->setVisible(true);
    }
    if (tip) {
        cell->setTouchEnabled(true);
        cell->setTouchEvent();
    }
    holder->addChild(cell.get());
    return cell.get();
}

// The hour is a fixed 0 in the pattern, so the time of day is dropped.
std::string periodDate(int64_t epochSeconds) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%Y年%m月%d日0时", &local);
    return buffer;
}

std::string run(std::string_view colour, std::string_view text, int size) {
    return "</F01," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" + std::string(text);
}

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(node)) label->setString(text);
}

void setImage(engine::Node* node, const std::string& path) {
    if (auto* image = dynamic_cast<engine::ImageView*>(node)) image->loadTexture(path);
}

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Caption tag 0 means no caption. A node that is not a widget changes its look but has no touch to
// switch.
void setButtonGrey(engine::Node* button, bool grey, int captionTag) {
    if (!button) return;
    engine::Node* caption = captionTag ? button->getChildByTag(captionTag) : nullptr;
    if (auto* widget = dynamic_cast<engine::Widget*>(button)) {
        widget->setEnabled(!grey);
        widget->setTouchEnabled(!grey);
    }
    for (engine::Node* node : {button, caption}) {
        if (!node) continue;
        if (grey) {
            FUN_Shader_HD(node);
            node->setColor(kGreyTint);
        } else {
            FUN_Shader_Close(node);
            node->setColor(kWhite);
        }
    }
}

}  // namespace client
