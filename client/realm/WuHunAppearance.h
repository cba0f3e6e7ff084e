// The martial soul's appearance pages (layout "武魂新02"): one page per weapon glow reached, for
// levels 3, 5, 7 and 9 and the awakening (page 10), each showing the two glow effects in that
// glow's outline colour (mydb_wuhun_waiguan_tbl, rows read by position). The previous and next
// arrows slide the strip by a page in 1 s. The pages are built once at opening.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"
#include "engine/node/Ref.h"
#include "engine/ui/Widget.h"

namespace client {

inline constexpr const char* kNewWuHun02Layout = "武魂新02";
inline constexpr const char* kWuHunLookTable = "mydb_wuhun_waiguan_tbl";
inline constexpr int kNwh2Container = 66102, kNwh2Previous = 66103, kNwh2Next = 66104,
                     kNwh2LevelTitle = 66105, kNwh2LevelImage = 66106, kNwh2AwakeTitle = 66107,
                     kNwh2Close = 66108;
inline constexpr float kNwh2PageWidth = 564, kNwh2PageHeight = 402;

// The outline colour of a page (3, 5, 7, 9, 10): effectID of its row; nothing for the default
// outline (or a page without a row).
std::optional<int> wuHunLookColour(int pageNo);

// One glow effect: a 1 x 1 layer anchored at its centre holding the looping effect.
class NewWuHunEquipAppearanceClass {
public:
    engine::Ref<engine::Node> uMainLayer;

    NewWuHunEquipAppearanceClass() = default;
    void create(const std::string& effectName, std::optional<int> colour);
};

// One page: a 564 x 402 layer anchored at its centre with the two effects.
class NewWuHunEquipAppearancePageClass {
public:
    engine::Ref<engine::Node> uMainLayer;

    NewWuHunEquipAppearancePageClass() = default;
    void create(int pageNo);
};

// The strip of pages with its arrows.
class NewWuHunEquipAppearanceWidgetClass {
public:
    engine::Node* uMainLayer = nullptr;
    std::vector<engine::Node*> array;
    std::vector<int> pageNumbers;  // the page number of each entry of array
    int actStatus = 0;
    int currID = 3;
    engine::Widget* buttonLeft = nullptr;
    engine::Widget* buttonRight = nullptr;
    engine::Node* uLvNumber = nullptr;

    NewWuHunEquipAppearanceWidgetClass() = default;
    void push(engine::Node* page, int pageNo);
    void upLvShow();
    void create(int64_t level, engine::Widget* previousArrow, engine::Widget* nextArrow,
                engine::Node* levelImage);
    void moveLeft();
    void moveRight();
    // The strip's layer until the screen adds it to its page container.
    engine::Ref<engine::Node> takeLayer() { return std::move(made_); }

private:
    engine::Ref<engine::Node> made_;
    void slide(float dx, bool toLeft);
};

engine::Node* UI_newWuHun02();
void InitUI_newWuHun02();
void UpdateUI_newWuHun02();
void CloseUI_newWuHun02();
void SetVisibleUI_newWuHun02(bool visible);
std::optional<bool> GetVisibleUI_newWuHun02();
// The strip of the open pages (null while closed).
NewWuHunEquipAppearanceWidgetClass* newWuHun02Strip();

void declareWuHunLookTable();
void resetNewWuHun02();

}  // namespace client
