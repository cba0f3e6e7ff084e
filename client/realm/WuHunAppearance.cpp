/*
 * Lets the player leaf through the glow pages that the martial soul's level has reached.
 * UI_newWuHun02 opens the screen slot, wires the arrows and has InitUI_newWuHun02 build a strip
 * holding the reached pages, with the highest one in view. An arrow tap goes through moveLeft or
 * moveRight, which choose the new currID, then through slide, which moves the pages and refreshes
 * arrows and title when the motion ends. The slot and the strip are function-level statics that
 * share one life: the strip is made after the slot opens and dropped after it closes.
 */
#include "client/realm/WuHunAppearance.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/TouchHelpers.h"
#include "client/realm/WuHunEffects.h"
#include "client/realm/WuHunState.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

constexpr const char* kTag = "wuhun";
constexpr float kSlideSeconds = 1;
constexpr int kAwakening = 10;
// The order matters twice: wuHunLookColour uses the index as the row position in the look table,
// and the strip is built in this order, so the last page pushed is the highest.
constexpr std::array<int, 5> kPages = {3, 5, 7, 9, kAwakening};

ScreenSlot& pages() {
    static ScreenSlot slot(kNewWuHun02Layout, wuHunSlotOptions());
    return slot;
}

std::optional<NewWuHunEquipAppearanceWidgetClass>& strip() {
    static std::optional<NewWuHunEquipAppearanceWidgetClass> s;
    return s;
}

void setTouchable(engine::Widget* w, bool on) {
    if (w) w->setTouchEnabled(on);
}
void setShown(engine::Node* n, bool on) {
    if (n) n->setVisible(on);
}

}  // namespace

void declareWuHunLookTable() {
    declareTableFields(kWuHunLookTable, {{"effectID", FieldType::Integer}});
}

// The row is found by position and not by key: page 7 has index 2 in kPages and so reads the third
// row of the table.
std::optional<int> wuHunLookColour(int pageNo) {
    size_t position = kPages.size();
    for (size_t i = 0; i < kPages.size(); ++i) {
        if (kPages[i] == pageNo) position = i;
    }
    const DataTable* looks = findDataTable(kWuHunLookTable);
    // A position equal to kPages.size() means the page number is unknown. The row count is checked
    // before std::next, which must not step past the end.
    if (position == kPages.size() || !looks || looks->rows.size() <= position) {
        engine::logWarn(kTag, kWuHunLookTable, " has no row for page ", pageNo,
                        "; the default outline");
        return std::nullopt;
    }
    const DataRow& row = std::next(looks->rows.begin(), static_cast<long>(position))->second;
    if (!row.has("effectID")) return std::nullopt;
    return static_cast<int>(row.integer("effectID"));
}

// The layer is stored before the effect is loaded, so an effect that fails to load leaves an empty
// layer and the page still gets built.
void NewWuHunEquipAppearanceClass::create(const std::string& effectName,
                                          std::optional<int> colour) {
    engine::Ref<engine::Layout> layer = engine::Layout::create(engine::Size{1, 1});
    layer->setAnchorPoint({0.5f, 0.5f});
    uMainLayer = layer;
    engine::Ref<engine::Layout> effect = loadAnimation_Plus("Effect_Action/" + effectName, 0.5, 0.5,
                                                            -1, {}, AnimationOwner(int64_t{1}));
    if (!effect) return;
    effect->setName(effectName);
    layer->addChild(effect.get());
    // The outline is put on the effect's child with tag 1; an effect without such a child is shown
    // with no outline.
    if (engine::Node* sprite = effect->getChildByTag(1)) FUN_Shader_MiaoBian(sprite, colour);
}

void NewWuHunEquipAppearancePageClass::create(int pageNo) {
    engine::Ref<engine::Layout> page =
        engine::Layout::create(engine::Size{kNwh2PageWidth, kNwh2PageHeight});
    page->setAnchorPoint({0.5f, 0.5f});
    page->setName(std::to_string(pageNo));
    uMainLayer = page;
    const std::optional<int> colour = wuHunLookColour(pageNo);
    const std::array<std::pair<const char*, float>, 2> effects = {
        {{"47007_start", 160}, {"47009_start", 395}}};
    for (const auto& [name, x] : effects) {
        NewWuHunEquipAppearanceClass glow;
        glow.create(name, colour);
        if (!glow.uMainLayer) continue;
        glow.uMainLayer->setPosition(x, kNwh2PageHeight / 2);
        page->addChild(glow.uMainLayer.get());
    }
}

// Each earlier page moves one width left, so the newest sits in view at x 282. After three pushes
// the pages stand at -846, -282 and 282.
void NewWuHunEquipAppearanceWidgetClass::push(engine::Node* page, int pageNo) {
    if (!page || !uMainLayer) return;
    for (engine::Node* p : array) p->setPositionX(p->getPositionX() - kNwh2PageWidth);
    page->setPosition(kNwh2PageWidth / 2, kNwh2PageHeight / 2);
    uMainLayer->addChild(page);
    array.push_back(page);
    pageNumbers.push_back(pageNo);
}

void NewWuHunEquipAppearanceWidgetClass::upLvShow() {
    engine::Node* title = pages().find(kNwh2LevelTitle);
    engine::Node* awake = pages().find(kNwh2AwakeTitle);
    if (currID == kAwakening) {
        setShown(awake, true);
        setShown(title, false);
        setShown(uLvNumber, false);
        return;
    }
    setShown(title, true);
    setShown(uLvNumber, true);
    setShown(awake, false);
    // Page 10 has returned above, so the last branch serves page 9.
    const char* image = currID == 3   ? "wh_12_05.png"
                        : currID == 5 ? "wh_12_07.png"
                        : currID == 7 ? "11596.png"
                                      : "11598.png";
    if (auto* view = dynamic_cast<engine::ImageView*>(uLvNumber)) {
        view->loadTexture(std::string("res/UIEditor/zerarurezudare/wuhun/") + image);
    }
}

// currID is the highest page the level reaches: level 6 gives 5, with pages 3 and 5 built. A level
// below 3 builds no page but keeps currID at 3, so the title still has a picture to show.
void NewWuHunEquipAppearanceWidgetClass::create(int64_t level, engine::Widget* previousArrow,
                                                engine::Widget* nextArrow,
                                                engine::Node* levelImage) {
    engine::Ref<engine::Layout> layer =
        engine::Layout::create(engine::Size{kNwh2PageWidth, kNwh2PageHeight});
    layer->setClippingEnabled(true);
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition(kNwh2PageWidth / 2, kNwh2PageHeight / 2);
    // uMainLayer is a plain pointer; made_ owns the layer until takeLayer hands it to the screen.
    uMainLayer = layer.get();
    made_ = layer;
    buttonLeft = previousArrow;
    buttonRight = nextArrow;
    uLvNumber = levelImage;
    // The strip opens on its last page, so there is nothing further to show. Below level 5 there
    // is at most one page, and the previous arrow goes too.
    setShown(buttonRight, false);
    if (level < 5) setShown(buttonLeft, false);
    currID = level <= 4 ? 3 : level <= 6 ? 5 : level <= 8 ? 7 : level <= 10 ? 9 : kAwakening;
    for (int pageNo : kPages) {
        // The awakening page is numbered 10 but needs level 11; at level 10 the strip ends with
        // page 9.
        const bool reached = pageNo == kAwakening ? level >= 11 : level >= pageNo;
        if (!reached) continue;
        NewWuHunEquipAppearancePageClass page;
        page.create(pageNo);
        push(page.uMainLayer.get(), pageNo);
    }
    upLvShow();
}

// Expects currID to be the target page already. actStatus and the untouchable arrows block a
// second slide until done runs, and done holds this, so the strip must outlive the motion.
void NewWuHunEquipAppearanceWidgetClass::slide(float dx, bool toLeft) {
    actStatus = 1;
    setTouchable(buttonLeft, false);
    setTouchable(buttonRight, false);
    const bool lastPage = !pageNumbers.empty() && currID == pageNumbers.back();
    auto done = [this, toLeft, lastPage] {
        actStatus = 0;
        if (toLeft && lastPage) {
            setShown(buttonLeft, true);
            setShown(buttonRight, false);
        } else if (!toLeft && currID == 3) {
            setShown(buttonLeft, false);
            setShown(buttonRight, true);
        } else {
            setShown(buttonLeft, true);
            setShown(buttonRight, true);
        }
        upLvShow();
        setTouchable(buttonLeft, true);
        setTouchable(buttonRight, true);
    };
    // Every page moves by the same distance, but the last entry alone calls done, so the arrows
    // and the title are refreshed once per slide.
    for (size_t i = 0; i < array.size(); ++i) {
        const bool last = i + 1 == array.size();
        engine::runAction(array[i], engine::Sequence({engine::MoveBy(kSlideSeconds, {dx, 0}),
                                                      engine::CallFunc([done, last] {
                                                          if (last) done();
                                                      })}));
    }
}

// Moves the strip left to bring the next higher page into view. Pages are 2 apart except from 9 to
// 10, and a page that was not built for this level ends the call before any state changes.
void NewWuHunEquipAppearanceWidgetClass::moveLeft() {
    if (currID == kAwakening || actStatus == 1) return;
    const int next = currID == 9 ? kAwakening : currID + 2;
    if (std::find(pageNumbers.begin(), pageNumbers.end(), next) == pageNumbers.end()) return;
    currID = next;
    slide(-kNwh2PageWidth, true);
}

// The mirror of moveLeft: from 10 it goes back to 9, otherwise down by 2, stopping at 3.
void NewWuHunEquipAppearanceWidgetClass::moveRight() {
    if (currID == 3 || actStatus == 1) return;
    const int previous = currID == kAwakening ? 9 : currID - 2;
    if (std::find(pageNumbers.begin(), pageNumbers.end(), previous) == pageNumbers.end()) return;
    currID = previous;
    slide(kNwh2PageWidth, false);
}

engine::Node* UI_newWuHun02() {
    if (pages().isOpen()) return nullptr;
    engine::Node* root = pages().open("the martial-soul appearance pages are not shown");
    if (!root) return nullptr;
    // The strip is looked up at the tap, because InitUI_newWuHun02 may have replaced it since. The
    // next arrow calls moveLeft, named after the direction the pages travel.
    pages().onTap(kNwh2Next, [] {
        if (strip()) strip()->moveLeft();
    });
    pages().onTap(kNwh2Previous, [] {
        if (strip()) strip()->moveRight();
    });
    pages().onTap(kNwh2Close, CloseUI_newWuHun02, {.sound = playButtonSound});
    InitUI_newWuHun02();
    return root;
}

void InitUI_newWuHun02() {
    if (!pages().isOpen()) return;
    strip().emplace();
    strip()->create(wuHunAppearanceLevel(), pages().need<engine::Widget>(kNwh2Previous),
                    pages().need<engine::Widget>(kNwh2Next), pages().need(kNwh2LevelImage));
    // The local reference keeps the layer alive until the container takes it as a child.
    engine::Ref<engine::Node> layer = strip()->takeLayer();
    if (engine::Node* container = pages().need(kNwh2Container)) container->addChild(layer.get());
}

void UpdateUI_newWuHun02() {}

void CloseUI_newWuHun02() {
    pages().close();
    strip().reset();
}

void SetVisibleUI_newWuHun02(bool visible) { pages().setVisible(visible); }
std::optional<bool> GetVisibleUI_newWuHun02() { return pages().visible(); }
NewWuHunEquipAppearanceWidgetClass* newWuHun02Strip() { return strip() ? &*strip() : nullptr; }

void resetNewWuHun02() { strip().reset(); }

}  // namespace client
