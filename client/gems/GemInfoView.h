// The gem tip: one gem's name, level, icon, attributes, damage-versus-target bonuses,
// description and fight score on layout "新装备展示01", with the sell, use and split buttons of
// a bag gem on the button panel "装备展示03". It shows a stored gem (item mode), a gem template
// (template mode) or a record the caller holds (record mode). UI_GemInfoView itself is declared
// in GemScreens.h, where the item tip finds it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace client {

struct Item_Data;

inline constexpr const char* kGemTipLayout = "新装备展示01";
inline constexpr const char* kGemTipButtonsLayout = "装备展示03";
inline constexpr float kGemTipWidth = 373;
inline constexpr float kGemTipAreaMax = 340;
// The button places of "装备展示03" in the layout's order: unbind, use, sell, compose, batch
// use, split.
inline constexpr int kGemTipUnbindTag = 30076, kGemTipUseTag = 46706, kGemTipSellTag = 10103,
                     kGemTipComposeTag = 29494, kGemTipBatchTag = 39651, kGemTipSplitTag = 30066;

// What the open tip shows (tests and pictures).
struct GemTipView {
    enum class Mode { Item, Template, Record } mode = Mode::Item;
    std::vector<std::string> baseRows, specialRows;
    bool score = false;
    int64_t scoreValue = 0;
    float areaHeight = 0;
    bool scrolls = false;
    // The buttons shown, top place first, by tag.
    std::vector<int> buttons;
};
std::optional<GemTipView> gemTipView();
engine::Node* gemTipPanel();
engine::Node* gemTipButton(int tag);

void InitUI_GemInfoView();
void UpdateUI_GemInfoView();
void CloseUI_GemInfoView();

void resetGemInfoView();

}  // namespace client
