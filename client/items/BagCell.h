// The item cell: the one widget that draws an item wherever the client shows one: a stored
// item (an Item_Data record) or an item kind (a template id of mydb_item_base_tbl, a "model").
// It draws the icon, a frame and an overlay by quality, the count, the corner marks (bound,
// tradeable, locked, usable, ready to compose), a fragment mask, a comparison arrow against
// the worn equipment and a cooldown sweep; a tap opens the item's tip.
//
// The cell never refreshes by itself: screens call setItem or setCellData again when the item
// store changes. Each redraw compares with the values it drew last, so that showing the same
// item again loads no texture: only the frame and the quality overlay are rebuilt each time.
//
// A stored item whose template row is missing shows the quality-0 frame and its count without
// an icon, and a tap on it opens no tip.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "engine/node/Node.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RadialProgress.h"
#include "engine/ui/Text.h"

namespace client {

class CBagCell : public engine::ImageView {
public:
    static constexpr float kSize = 82;
    static constexpr int kIconTag = 999999;
    static constexpr int kNumTag = 99998;
    static constexpr int kQualityTag = 99997;
    static constexpr int kArrowTag = 99996;
    static constexpr int kBindTag = 99995;
    static constexpr int kLockTag = 99994;
    static constexpr int kUseTag = 99993;
    static constexpr int kComposeTag = 99992;
    static constexpr int kFragTag = 99991;
    static constexpr int kSellTag = 99999;

    CBagCell();
    // A new, empty cell: 82 x 82, anchored at its lower-left corner, named "sender", not
    // touchable.
    static engine::Ref<CBagCell> create();

    // Ids below 1 (and ids that are neither a stored item nor a template) hide the cell.
    // Otherwise a stored item in any location, warehouse included, else a template; then the
    // cell shows and redraws. A stored item wins over a template of the same number.
    void setItem(std::optional<int64_t> id);
    // Nothing before an item is set. Then a tap (ended phase) plays "sound/button.wav" and
    // opens the tip of the item shown at the time of the tap; a second call replaces it.
    void setTouchEvent();

    void setStrVisible(bool flag);
    void setNumVisible(bool flag);
    // False keeps later redraws from showing a sweep (one already shown stays); either way
    // the icon's default look comes back.
    void setCDVisible(bool flag);
    void setLockVisible(bool flag);
    // The cooldown sweep of a stored item (see the .cpp).
    void runCD();
    // Redraws from the item shown; nothing without one.
    void setCellData();

    // What the cell shows.
    const Item_Data* record() const;
    const Item_Base_Data* model() const;
    bool hasItem() const { return !std::holds_alternative<std::monostate>(item_); }
    bool isModel() const { return isModel_; }
    int64_t modelId() const { return modelId_; }
    // The centre point of the cell in its own space.
    engine::Vec2 centerPos() const { return {kSize / 2, kSize / 2}; }

    // Screens set it before setItem: the tradeable mark is shown.
    bool isCanSell = false;

    // Children that screens reach directly.
    engine::Text* num() const { return num_.get(); }
    engine::Sprite* icon() const { return icon_.get(); }
    engine::Node* quality() const { return quality_.get(); }
    engine::Sprite* bind() const { return bind_.get(); }
    engine::Sprite* sell() const { return sell_.get(); }
    engine::Sprite* lock() const { return lock_.get(); }
    engine::Sprite* use() const { return use_.get(); }
    engine::Sprite* compose() const { return compose_.get(); }
    engine::Sprite* fragMask() const { return fragMask_.get(); }
    engine::Sprite* imgStr() const { return imgStr_.get(); }
    engine::RadialProgress* timeCD() const { return timeCD_.get(); }
    // The quality value drawn last (-1 before the first redraw).
    int qualityValue() const { return qualityValue_; }

    const char* typeName() const override { return "CBagCell"; }

private:
    void drawQuality();
    void drawOwnedMarks(const Item_Data& owned);

    engine::Ref<engine::Sprite> icon_;
    engine::Ref<engine::RadialProgress> timeCD_;
    engine::Ref<engine::Node> quality_;
    engine::Ref<engine::Sprite> imgStr_;
    engine::Ref<engine::Sprite> bind_;
    engine::Ref<engine::Sprite> lock_;
    engine::Ref<engine::Sprite> use_;
    engine::Ref<engine::Sprite> compose_;
    engine::Ref<engine::Sprite> fragMask_;
    engine::Ref<engine::Text> num_;
    engine::Ref<engine::Sprite> sell_;

    // The stored item's id, or the template shown.
    std::variant<std::monostate, int64_t, const Item_Base_Data*> item_;
    bool isModel_ = false;
    int64_t modelId_ = -1;
    bool cdShow_ = true;
    bool imgStrShow_ = false;
    bool lockShow_ = false;
    bool numShow_ = true;
    int64_t iconValue_ = -1;
    int qualityValue_ = -1;
    int imgStrValue_ = -1;
    int bindValue_ = -1;
    int lockValue_ = -1;
    int useValue_ = -1;
    int composeValue_ = -1;
    int64_t numValue_ = -1;
};

// The fight value the comparison arrow weighs a piece of equipment by; the equipment side
// installs its own. Without one the older equipment score (Item_GetEquipStr) is used.
void setCellFightValue(std::function<double(const Item_Data&)> value);

// The cell pictures.
namespace cellart {
inline constexpr const char* kBeibao = "res/UIEditor/zerarurezudare/beibao/";
inline constexpr const char* kSweep = "res/img/buff/CD70%.png";
inline constexpr const char* kBetter = "res/UIEditor/zerarurezudare/beibao/13176_5.png";
inline constexpr const char* kWorse = "res/UIEditor/zerarurezudare/beibao/13176_6.png";
inline constexpr const char* kBind = "res/UIEditor/zerarurezudare/beibao/13176.png";
inline constexpr const char* kLock = "res/UIEditor/zerarurezudare/wuhun/wh_01.png";
inline constexpr const char* kUse = "res/UIEditor/zerarurezudare/beibao/13176_2.png";
inline constexpr const char* kCompose = "res/UIEditor/zerarurezudare/beibao/13176_1.png";
inline constexpr const char* kFrag = "res/UIEditor/zerarurezudare/beibao/13176_9.png";
inline constexpr const char* kSell = "res/UIEditor/zerarurezudare/beibao/13177.png";
// The frame of a quality 0..5 ("" outside).
const char* frameOf(int quality);
// The overlay of a quality: none for 0 and outside 1..5, a picture for 1 and 2, an endless
// animation above (the item cell's and the chat item picker's).
engine::Ref<engine::Node> qualityOverlay(int quality);
}  // namespace cellart

}  // namespace client
