// Small drawing helpers the welfare and activeness screens share: reward pairs read from table
// texts, item cells put into holders, coloured rich-text runs and the grey look of a button.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node/Node.h"

namespace client {

class CBagCell;

struct RewardPair {
    int64_t id = 0;
    int64_t count = 0;
};
// The pairs of a text such as "10016,2|10110,3" (within and between given): a pair that
// does not read as two whole numbers is skipped with a log line naming the source.
std::vector<RewardPair> readRewardPairs(std::string_view text, char within, char between, std::string_view source);

// An item cell of the template with its count put into the holder (its earlier cell of the
// tag goes first), centred; a tap shows the tip when tip is set. Null without a holder.
CBagCell* putItemCell(engine::Node* holder, int64_t id, int64_t count, bool tip, int tag = 1);
// The holder's cell of the tag, or null.
CBagCell* cellIn(engine::Node* holder, int tag = 1);
void removeCell(engine::Node* holder, int tag = 1);

// A font run of size 20 in the rich-text markup: "</F01,20,colour,noneF/>" + text.
std::string run(std::string_view colour, std::string_view text, int size = 20);
inline constexpr std::string_view kLabelColour = "246-208-162-255";
inline constexpr std::string_view kValueColour = "239-116-3-255";

void setText(engine::Node* node, const std::string& text);
void setImage(engine::Node* node, const std::string& path);
void show(engine::Node* node, bool shown);
// Greyed (the 178.5 grey look, button and caption), disabled; or back to normal and enabled.
void setButtonGrey(engine::Node* button, bool grey, int captionTag = 0);
// The local date of a time as a period's pages write it: "%Y年%m月%d日0时".
std::string periodDate(int64_t epochSeconds);
// The screen images' folder.
inline constexpr const char* kScreenImages = "res/UIEditor/zerarurezudare/";

}  // namespace client
