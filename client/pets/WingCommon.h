// What the wing screens share: the ascension stage label and badge, the attribute texts, the
// wing model with its outline, the power label over its animation and the red dot of a button.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/frame/DataTables.h"
#include "client/pets/PetDataManage.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr int64_t kWingFirst = 20101;
inline constexpr int64_t kWingSecond = 20202;
inline constexpr int64_t kWingBlessCard = 16000030;
inline constexpr int kWingAscendLevel = 120;
inline constexpr const char* kWingImageDir = "res/UIEditor/zerarurezudare/wing/";
inline constexpr const char* kWingPetImageDir = "res/UIEditor/zerarurezudare/Pet/";
inline constexpr const char* kWingArrowUp = "res/UIEditor/zerarurezudare/beibao/13176_8.png";
inline constexpr const char* kWingArrowDown = "res/UIEditor/zerarurezudare/beibao/13176_7.png";
inline constexpr const char* kWingRedDot = "res/img/FB_02.png";
inline constexpr int kWingRedDotTag = 1;

// Stage ⌈L / 10⌉ of ascension level L (0 at 0 and below).
int wingStage(int level);
// "stage重sub级": sub is L mod 10, 10 at a positive multiple of 10.
std::string wingLevelLabel(int level);
// The badge picture of a stage 1 to 5; nothing for any other stage.
std::optional<std::string> wingBadge(int stage);
// The orange run of the list and detail: "</F01,20,Orange,noneF/>" + label + " ".
std::string wingStageText(int level);

// A value as shown: the percent codes in hundredths of a percent, shortest form + "%".
std::string wingAttrValue(int code, int64_t value);
// The attribute's name.
std::string wingAttrName(int code);
// name + "：" + value.
std::string wingAttrLine(int code, int64_t value);

// A field of a row as text: a text as it stands, a number in its shortest form; empty when
// absent.
std::string wingField(const DataRow* row, const std::string& field);

// The wing's model in parent at (x, y): the looping "Effect_Action/" + ModelID + "_stand"
// named "show" (the earlier one removed), outlined by the colour digit of Model_Sword.
void showWingModel(engine::Node* parent, float x, float y, const Pet_Data& wing);
// The outline colour digit of a row's Model_Sword: the second-to-last character of the text's
// first "|" piece; nothing for a number, an absent field or a character that is no digit
// (logged).
std::optional<int> wingOutlineColour(const DataRow* row);

// The power label over the looping "Effect_Action/44078_start" (named "effect_action", made
// once in the label's parent), centred horizontally in the parent.
void showWingPower(engine::Node* label, int64_t power);

// A hidden red dot "res/img/FB_02.png" (tag 1, anchored at its top right) at the button's
// top-right corner, once; the dot.
engine::Node* wingRedDot(engine::Node* button, int z = 3);

// The bag count of a template.
int64_t wingBagCount(int64_t templateId);

// The wing's picture (BigIcon), step emblem (StepICON), ascension stage text (left-aligned,
// wrapped at 200) and badge, stage 0 showing the stage-1 badge; a missing widget is skipped.
void drawWingLooks(const Pet_Data& wing, engine::Node* picture, engine::Node* emblem, engine::Node* stageText,
                   engine::Node* badge);

// An item cell of the template centred in the holder at the scale (the holder's earlier cell
// replaced); touch opens the item's tip.
void putWingItemCell(engine::Node* holder, int64_t templateId, float scale, bool touch);

// The skill row's round icon "res/img/skill_icon/" + Skillssmalliconnumber + ".png" (tag 1)
// centred in the holder, cut to a circle when asked.
void putWingSkillIcon(engine::Node* holder, const DataRow& skill, bool round);

// The hints beside a list follow its scrolling: at the top the down hint shows and the up hint
// hides, at the bottom the other way; nothing while either hint is gone.
void followScrollEnds(engine::Node* list, engine::NodeHandle* up, engine::NodeHandle* down);

}  // namespace client
