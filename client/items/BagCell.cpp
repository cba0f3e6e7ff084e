/*
 * Draws one item into a fixed-size cell and keeps it cheap to redraw. setItem decides whether an
 * id means a stored item or a template and calls setCellData, which draws icon, quality and
 * fragment mask for both kinds, then goes on to drawOwnedMarks and runCD for stored items only.
 * The ...Value_ fields remember what was drawn last, so a picture or a visibility changes only
 * when its value does. The function that weighs equipment is shared by all cells, while everything
 * else belongs to the single cell.
 */
#include "client/items/BagCell.h"

#include <algorithm>
#include <cmath>

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/DataTables.h"
#include "client/frame/TimeManager.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemTips.h"
#include "client/kit/TouchHelpers.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace client {
namespace {

constexpr const char* kTag = "items";
constexpr int kNumFontSize = 18;
constexpr int kNumZOrder = 2;
constexpr int kFragZOrder = 3;
// Tag put on the sweep action that runCD starts.
constexpr int kSweepActionTag = 7107;
// A redraw moves a running sweep only when it is this many points off.
constexpr float kSweepSmoothness = 10;
constexpr int kMaxQuality = 5;

// Holder shared by all cells, created on first use; it stays empty until setCellFightValue fills
// it, and fightValueOf then falls back to the equipment score.
std::function<double(const Item_Data&)>& fightValue() {
    static std::function<double(const Item_Data&)> value;
    return value;
}

double fightValueOf(const Item_Data& record) {
    if (fightValue()) return fightValue()(record);
    return static_cast<double>(Item_GetEquipStr(record));
}

// A sprite of the picture; a missing picture leaves it empty (logged by the texture cache).
engine::Ref<engine::Sprite> picture(const std::string& path) {
    engine::Ref<engine::Sprite> sprite = engine::Sprite::create();
    sprite->setTexture(path);
    return sprite;
}

// Corner marks start hidden, so a cell that has not been drawn yet shows none of them; the redraw
// decides which appear.
engine::Ref<engine::Sprite> mark(const char* path, engine::Vec2 anchor, engine::Vec2 at, int tag) {
    engine::Ref<engine::Sprite> sprite = picture(path);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    sprite->setTag(tag);
    sprite->setVisible(false);
    return sprite;
}

// The overlay of a quality: none for 0, a sprite for 1 and 2, an endless animation above.
engine::Ref<engine::Node> overlayOf(int quality) {
    switch (quality) {
        case 1: return picture(std::string(cellart::kBeibao) + "10901_3.png");
        case 2: return picture(std::string(cellart::kBeibao) + "10901_4.png");
        case 3: return loadAnimation_Plus_s("Effect_Action/44130", 0.5, 0.5, -1, {}, 1);
        case 4: return loadAnimation_Plus_s("Effect_Action/44131", 0.5, 0.5, -1, {}, 1);
        case 5: return loadAnimation_Plus_s("Effect_Action/44132_start", 0.5, 0.5, -1, {}, 1);
        default: return nullptr;
    }
}

// The quality of a treasure at a level (any level when none is given): quality + 1 of the
// first mydb_precious_tbl row of the template; nothing without such a row.
std::optional<int> treasureQuality(int64_t templateId, std::optional<int64_t> level) {
    const DataTable* table = findDataTable("mydb_precious_tbl");
    if (!table) return std::nullopt;
    // The first match in table order wins, so without a level the result depends on the order of
    // the rows. A matching row with quality 2 gives 3, which overlayOf turns into the first of the
    // animations.
    for (const auto& [id, row] : table->rows) {
        if (row.integer("ItemID") != templateId) continue;
        if (level && row.integer("level") != *level) continue;
        return static_cast<int>(row.integer("quality")) + 1;
    }
    return std::nullopt;
}

// Reads the quality from the equipment table, unchanged, unlike treasureQuality, which adds 1. A
// missing table or row gives nothing, and the caller chooses the default.
std::optional<int> equipRowQuality(int64_t templateId) {
    const DataTable* table = findDataTable("mydb_item_equip_tbl");
    const DataRow* row = table ? table->row(templateId) : nullptr;
    if (!row) return std::nullopt;
    return static_cast<int>(row->integer("Equipmentquality"));
}

// 1 better than the worn piece of its kind, 2 worse, 0 equal or nothing to weigh.
int compareWithWorn(const Item_Data& record) {
    if (Item_GetItemTypeById(record.i64ItemID) != g_ItemType.Type_Equip) return 0;
    const Item_Base_Data* base = record.Attribute();
    if (!base) return 0;
    // The first worn piece with the same dwType and another id decides, and later ones are not
    // weighed. The id check keeps a worn item from being compared with itself. A value of 120
    // against a worn 100 returns 1, and 100 against 120 returns 2.
    for (const Item_Data* worn : Item_GetItemFormBag(LOC.EQUIP)) {
        const Item_Base_Data* wornBase = worn->Attribute();
        if (!wornBase || wornBase->dwType != base->dwType || worn->id == record.id) continue;
        const double mine = fightValueOf(record), theirs = fightValueOf(*worn);
        if (theirs < mine) return 1;
        if (mine < theirs) return 2;
        return 0;
    }
    return 0;
}

}  // namespace

engine::Ref<engine::Node> cellart::qualityOverlay(int quality) { return overlayOf(quality); }

const char* cellart::frameOf(int quality) {
    static constexpr const char* kFrames[] = {
        "res/UIEditor/zerarurezudare/beibao/gezi_3.png", "res/UIEditor/zerarurezudare/beibao/gezi_4.png",
        "res/UIEditor/zerarurezudare/beibao/gezi_5.png", "res/UIEditor/zerarurezudare/beibao/gezi_6.png",
        "res/UIEditor/zerarurezudare/beibao/gezi_7.png", "res/UIEditor/zerarurezudare/beibao/gezi_8.png"};
    // The range check keeps the index inside the six frames; drawQuality takes the empty string as
    // the sign that there is no frame to draw.
    return quality >= 0 && quality <= kMaxQuality ? kFrames[quality] : "";
}

// Replaces the function for all cells; an empty one brings the equipment score back. Cells already
// drawn keep their arrow until their next redraw.
void setCellFightValue(std::function<double(const Item_Data&)> value) {
    fightValue() = std::move(value);
}

CBagCell::CBagCell() {
    setContentSize({kSize, kSize});
    setAnchorPoint({0, 0});
    setName("sender");
    const engine::Vec2 centre = centerPos();

    icon_ = engine::Sprite::create();
    icon_->setAnchorPoint({0.5f, 0.5f});
    icon_->setPosition(centre);
    icon_->setTag(kIconTag);
    addChild(icon_.get());

    timeCD_ = engine::RadialProgress::create(picture(cellart::kSweep));
    timeCD_->setReverseDirection(true);
    timeCD_->setAnchorPoint({0.5f, 0.5f});
    timeCD_->setPosition(centre);
    timeCD_->setVisible(false);
    addChild(timeCD_.get());

    quality_ = engine::Sprite::create();
    quality_->setAnchorPoint({0.5f, 0.5f});
    quality_->setPosition(centre);
    quality_->setTag(kQualityTag);
    addChild(quality_.get());

    // Lock, use and compose share the upper right corner, and bind and sell share the lower left
    // one. The redraw shows use only for non-fragments and compose only for fragments, so those
    // two do not meet.
    imgStr_ = mark(cellart::kBetter, {1, 0}, {kSize, 0}, kArrowTag);
    bind_ = mark(cellart::kBind, {0, 0}, {8, 8}, kBindTag);
    lock_ = mark(cellart::kLock, {1, 1}, {kSize, kSize}, kLockTag);
    use_ = mark(cellart::kUse, {1, 1}, {kSize, kSize}, kUseTag);
    compose_ = mark(cellart::kCompose, {1, 1}, {kSize, kSize}, kComposeTag);
    fragMask_ = mark(cellart::kFrag, {0, 1}, {10, 72}, kFragTag);
    for (engine::Sprite* child : {imgStr_.get(), bind_.get(), lock_.get(), use_.get(), compose_.get()}) {
        addChild(child);
    }
    // The mask and the count get a higher order than the quality overlay, which drawQuality adds
    // anew at the default order on each redraw.
    addChild(fragMask_.get(), kFragZOrder);

    num_ = engine::Text::create("", "Arial", kNumFontSize);
    num_->setAnchorPoint({1, 0});
    num_->setPosition({74, 8});
    num_->setTag(kNumTag);
    addChild(num_.get(), kNumZOrder);

    sell_ = mark(cellart::kSell, {0, 0}, {8, 8}, kSellTag);
    addChild(sell_.get());
}

engine::Ref<CBagCell> CBagCell::create() { return engine::make<CBagCell>(); }

// Looks the item up by id at each call instead of keeping a pointer, so an item that has left the
// store yields null and not a stale record.
const Item_Data* CBagCell::record() const {
    const int64_t* id = std::get_if<int64_t>(&item_);
    return id ? Item_GetItem(*id, true, true) : nullptr;
}

// For a template the row pointer itself is kept, so the row must stay where it is for as long as
// the cell shows it.
const Item_Base_Data* CBagCell::model() const {
    const Item_Base_Data* const* row = std::get_if<const Item_Base_Data*>(&item_);
    return row ? *row : nullptr;
}

void CBagCell::setItem(std::optional<int64_t> id) {
    // Ids below 1 stand for empty (-1) and locked (-2) places: the cell shows nothing.
    if (!id || *id < 1) {
        setVisible(false);
        return;
    }
    // The store is asked first and templates second, which is what lets a stored item win when
    // both have the same number.
    if (const Item_Data* stored = Item_GetItem(*id, true, true)) {
        item_ = stored->i64ItemID;
        isModel_ = false;
    } else if (const Item_Base_Data* row = findItemBase(*id)) {
        item_ = row;
        modelId_ = *id;
        isModel_ = true;
    } else {
        // Forgets the previous item, so that hasItem() turns false and later redraws do nothing.
        item_ = std::monostate{};
        setVisible(false);
        return;
    }
    setVisible(true);
    setCellData();
}

void CBagCell::setTouchEvent() {
    // Needs setItem to have found an item first; called earlier, it leaves the cell untouchable.
    if (!hasItem()) return;
    setTouchEnabled(true);
    addTouchEventListener([this](engine::Widget*, int phase) {
        if (phase != engine::kTouchEnded) return;
        playEffect(kButtonSound);
        if (isModel_) {
            Item_ClickEvent_Model(modelId_);
            return;
        }
        // The record is fetched at the tap, because the item may have been used up or sold since
        // the cell was drawn.
        const Item_Data* owned = record();
        if (!owned) return;
        // An item without a template row has no tip to show.
        if (!owned->Attribute()) {
            engine::logDebug(kTag, "item cell: no tip for item ", owned->i64ItemID, " of template ",
                             owned->dwBaseID, " without a row");
            return;
        }
        g_Item_ClickEvent(owned->i64ItemID);
    });
}

void CBagCell::setStrVisible(bool flag) {
    imgStrShow_ = flag;
    imgStr_->setVisible(flag);
}

void CBagCell::setNumVisible(bool flag) {
    numShow_ = flag;
    num_->setVisible(flag);
}

void CBagCell::setCDVisible(bool flag) {
    cdShow_ = flag;
    FUN_Shader_Close(icon_.get());
}

void CBagCell::setLockVisible(bool flag) {
    lockShow_ = flag;
    lock_->setVisible(flag);
}

void CBagCell::drawQuality() {
    // The overlay can change its type between qualities, from a sprite to an animation, so the old
    // node is removed and a new one is made. For a quality outside 0..5 the method returns early
    // and quality() is null.
    if (quality_) quality_->removeFromParent();
    quality_ = nullptr;
    const char* frame = cellart::frameOf(qualityValue_);
    if (*frame == '\0') return;
    loadTexture(frame);
    quality_ = overlayOf(qualityValue_);
    // Quality 0 has a frame but no overlay; an empty sprite takes its place so that a child with
    // kQualityTag still exists.
    if (!quality_) quality_ = engine::Sprite::create();
    if (dynamic_cast<engine::Sprite*>(quality_.get())) quality_->setAnchorPoint({0.5f, 0.5f});
    quality_->setPosition(centerPos());
    quality_->setTag(kQualityTag);
    addChild(quality_.get());
}

void CBagCell::setCellData() {
    const Item_Data* owned = record();
    const Item_Base_Data* base = owned ? owned->Attribute() : model();
    // Past this check a cell without a stored item surely has a template row, which the branches
    // for models below rely on when they read base unchecked.
    if (!owned && !base) return;

    // 1. Icon (none for an item without a template row).
    const int64_t iconId = base ? base->IconID : 0;
    // iconValue_ starts at -1, so the first redraw sets the texture; later ones skip it while the
    // icon id is the same.
    if (iconId != iconValue_) {
        iconValue_ = iconId;
        if (base) {
            icon_->setTexture(itemIconPath(base->IconID));
        } else {
            icon_->setTexture(engine::TexturePtr{});
        }
    }

    // 2. Quality value.
    if (!owned) {
        if (Item_GetItemTypeByBaseId(modelId_) == g_ItemType.Type_Equip) {
            if (base->dwType == ITEM_TYPE.ITEM_TYPE_PRECIOUS) {
                if (auto q = treasureQuality(modelId_, std::nullopt)) qualityValue_ = *q;
            } else {
                qualityValue_ = equipRowQuality(modelId_).value_or(0);
            }
        } else {
            qualityValue_ = base->nQuality;
        }
    } else if (base && Item_GetItemTypeById(owned->i64ItemID) == g_ItemType.Type_Equip) {
        if (base->dwType == ITEM_TYPE.ITEM_TYPE_PRECIOUS) {
            // A treasure's quality depends on its level, so a stored one is looked up with its
            // EatLevel, while a model takes the first row of any level.
            if (auto q = treasureQuality(owned->dwBaseID, owned->EatLevel)) qualityValue_ = *q;
        } else {
            qualityValue_ = owned->E_Attribute
                                ? static_cast<int>(owned->E_Attribute->integer("Equipmentquality"))
                                : 0;
        }
    } else {
        qualityValue_ = base ? base->nQuality : 0;
    }

    // 3. Frame and overlay, rebuilt at every redraw.
    drawQuality();

    // 8. Fragment mask, for models too.
    const int kind = base ? base->dwType : 0;
    fragMask_->setVisible(kind == ITEM_TYPE.ITEM_TYPE_COMPOSE);
    // Models stop here: the remaining marks, the count and the cooldown need a stored record. The
    // step numbers jump because the mask is drawn before this exit.
    if (!owned) return;
    drawOwnedMarks(*owned);
    runCD();
}

void CBagCell::drawOwnedMarks(const Item_Data& owned) {
    const Item_Base_Data* base = owned.Attribute();
    const int kind = base ? base->dwType : 0;

    // 4. Comparison arrow.
    if (!imgStrShow_) {
        imgStr_->setVisible(false);
    } else {
        const int state = compareWithWorn(owned);
        // The texture and visibility are touched only when the comparison changes, for example
        // from 1 to 2 after a better piece has been put on.
        if (state != imgStrValue_) {
            imgStrValue_ = state;
            imgStr_->setVisible(state != 0);
            if (state != 0) imgStr_->setTexture(std::string(state == 1 ? cellart::kBetter : cellart::kWorse));
        }
    }

    // 5. Bound mark.
    if (owned.btBinding != bindValue_) {
        bindValue_ = owned.btBinding;
        bind_->setVisible(owned.btBinding == 1);
    }

    // 6. Tradeable mark.
    if (isCanSell) {
        // Bound items never get this mark, so it does not cover the bound mark in the same corner.
        // While isCanSell is false the sprite is not touched at all.
        sell_->setVisible(owned.btBinding != 1 && base && base->bCanNotTrade == 0);
    }

    // 7. Lock mark.
    if (lockShow_) {
        const int locked = g_equip_isLock(owned.i64ItemID) ? 1 : 0;
        if (locked != lockValue_) {
            lockValue_ = locked;
            lock_->setVisible(locked == 1);
        }
    } else {
        lock_->setVisible(false);
    }

    // 9. Usable mark: a use script, or a kind above 50 up to 60; never a fragment.
    const bool usable = kind != 0 && kind != ITEM_TYPE.ITEM_TYPE_COMPOSE &&
                        ((base && base->dwScriptid != 0) || (kind > 50 && kind <= 60));
    if (static_cast<int>(usable) != useValue_) {
        useValue_ = usable;
        use_->setVisible(usable);
    }

    // 10. Ready-to-compose mark.
    bool ready = false;
    if (kind == ITEM_TYPE.ITEM_TYPE_COMPOSE) {
        const DataTable* recipes = findDataTable("mydb_item_synthesis_tbl");
        const DataRow* recipe = recipes ? recipes->row(owned.dwBaseID) : nullptr;
        // Counts this stack alone, not all stacks of the template: with 5 needed, a stack of 5 is
        // ready and two stacks of 3 are not. No recipe means not ready.
        ready = recipe && owned.dwCount >= recipe->integer("m_unSrcItemNum");
    }
    if (static_cast<int>(ready) != composeValue_) {
        composeValue_ = ready;
        compose_->setVisible(ready);
    }

    // 11. Count.
    if (!numShow_) {
        num_->setVisible(false);
    } else if (owned.dwCount != numValue_) {
        // A count of 1 hides the number; the old text stays in the hidden label until a count
        // above 1 replaces it.
        numValue_ = owned.dwCount;
        num_->setVisible(owned.dwCount > 1);
        if (owned.dwCount > 1) num_->setString(std::to_string(owned.dwCount));
    }
}

void CBagCell::runCD() {
    const Item_Data* owned = record();
    if (!owned || !cdShow_) return;
    // Hidden first, so that each early return below leaves no sweep on a cell whose cooldown is
    // over or unknown.
    timeCD_->setVisible(false);
    const auto end = g_item_cd.find(owned->dwBaseID);
    if (end == g_item_cd.end()) return;
    const double remaining =
        end->second - static_cast<double>(TimeManager.GetServerTimeSeconds());
    if (!(remaining > 0)) return;
    // Without a full length (a cooldown known only from the server's list) the remaining
    // time is the whole; a full length of 0 or less is no length at all: no sweep.
    const auto full = g_item_cd_max.find(owned->dwBaseID);
    if (full != g_item_cd_max.end() && !(full->second > 0)) return;
    // With 15 s left of 60 the sweep starts at 25 percent; without a known full length it starts
    // at 100.
    const double length = full != g_item_cd_max.end() ? full->second : remaining;
    timeCD_->setVisible(true);
    float percent = static_cast<float>(remaining / length * 100);
    percent = std::clamp(percent, 0.0f, 100.0f);
    // A sweep close enough to the right place keeps running, so frequent redraws do not make it
    // jump: 50 wanted against 45 shown is left alone, 50 against 30 is restarted.
    if (std::fabs(percent - timeCD_->getPercentage()) <= kSweepSmoothness) return;
    // The old action has to stop first, or two actions would drive the same percentage.
    engine::stopAllActions(timeCD_.get());
    timeCD_->setPercentage(percent);
    // Runs down to 0 over the remaining time, so the sweep ends together with the cooldown and
    // needs no further redraw.
    engine::IntervalPtr sweep = engine::ProgressTo(static_cast<float>(remaining), 0);
    sweep->tag = kSweepActionTag;
    engine::runAction(timeCD_.get(), sweep);
}

}  // namespace client
