// What the formation screens share: rich text in a label, images placed in holders, the
// table fields read as text, the names of the skill rows and the 0.3 s opening sound.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/treasure/DeployInfo.h"
#include "engine/node/Node.h"
#include "engine/ui/ImageView.h"

namespace client {

// How the formation screens' slots log and bind: the treasure tag, a line naming the layout for
// a missing widget, taps that make their widget touchable.
SlotOptions deploySlotOptions(const char* layout);
// The live records of the formation list, in its order; empty without the manager.
std::vector<Deploy_Data*> deployLiveRecords();
// The level badge of a formation level: 1 "qh_02.png", 2 to 10 "qh_02_2.png" to
// "qh_02_10.png" under "res/UIEditor/zerarurezudare/beibao/"; "" at 0 or above 10.
std::string deployBadgeImage(int64_t level);

// A field read as a text, a number given as its digits; "" when absent.
std::string deployFieldText(const DataRow& row, const std::string& field);
// A font run of that size and colour around text (text escaped first).
std::string deployRun(std::string_view colour, const std::string& text, int size);
// Lays rich text out in a label from its top-left corner; nothing without a label.
void deployRich(engine::Node* label, const std::string& text, const std::string& align,
                float wrapWidth);
// An image named `name` centred in holder, replacing a child of that name; null without a
// holder.
engine::ImageView* deployImageIn(engine::Node* holder, const std::string& path,
                                 const std::string& name);
// The same image put in the place of a widget (same parent, position, anchor and Z order),
// the widget hidden, replacing an earlier one; null without the widget.
engine::ImageView* deployImageOver(engine::Node* widget, const std::string& path,
                                   const std::string& name);
// Removes the child of that name, if any.
void deployRemoveChild(engine::Node* parent, const std::string& name);
// The 0.3 s one-shot timer of an opening screen that plays the interface sound while the
// screen is still open.
void deployOpeningSound(ScreenSlot& page);
// System message id with its text's placeholders filled by the values, in order.
void deployMsgWith(int id, const std::vector<std::string>& values);
// The skill icon path of a skill row field ("res/img/skill_icon/" + n + ".png").
std::string deploySkillIcon(const DataRow& skill, const std::string& field);

}  // namespace client
