/*
 * Draws the VIP page from three inputs: the main role's level and experience, the config table's
 * rows, and the claimed mask kept in state(). UpdateUI_VIP_Info redraws bar, list and head;
 * drawList picks a level and sends it through select and showLevel to drawClaim, so one update
 * refreshes the whole page. A tap on a list item enters the same chain at select. Claims leave
 * through sendClaim, and the two callbacks handle the answers and ask for a redraw. The state
 * outlives the page, so a mask received while it is closed is used at the next opening.
 */
#include "client/shop/VipInfo.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "about_logic_2.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/DropsManager.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/shop/PayUi.h"
#include "client/shop/ShopCells.h"
#include "client/shop/VipBlessing.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "shop";
constexpr const char* kItemLayout = "vip界面02";
constexpr const char* kPointerImage = "res/img/10575.png";
constexpr const char* kBarTip = "每充值一元宝可增加1点VIP经验";
constexpr double kOpenSoundDelay = 0.3;
// Serves both as the layout width of the privileges text and as the width of its list entry, so
// text and entry stay equally wide.
constexpr float kPrivilegesWidth = 500;
constexpr int kDimmed = 178;  // 70 % colour
// Degrees left to turn at which the pointer's swing counts as finished. Each tick takes a tenth
// off the rest, which shrinks but does not land on 0, so a threshold is needed.
constexpr double kPointerStopAngle = 2;
constexpr double kPointerBob = 5;

ScreenSlot& page() {
    static ScreenSlot slot("vip界面01", {.logTag = kTag,
                                         .namedLookups = true,
                                         .missing = SlotMissingLine::isMissing("VIP widget")});
    return slot;
}

ScreenSlot& chargePage() {
    static ScreenSlot slot("VIP界面04", {.logTag = kTag, .missing = SlotMissingLine::isMissing("charge page widget")});
    return slot;
}

// Lives apart from the page's widgets and survives closing. A timer id of 0 stands for no timer,
// which is why finished timers set their id back to 0.
struct VipState {
    // One bit per level, at position level - 1: a mask of 5 (binary 101) means that the gifts of
    // levels 1 and 3 are taken.
    int64_t mask = 0;
    // A message changed what the open screen shows: it is drawn again at the frame (not when
    // it closed since, for an opening's preselection is used by its first drawing).
    bool redrawDue = false;
    // Level that the next drawing of the list selects, 0 for none. drawList clears it while
    // reading it, so it works once.
    int64_t preselected = 0;
    // Level of the last claim sent. The reply handler takes the level from here to know which gift
    // to animate.
    int64_t claimLevel = 0;
    // Not reset on closing: if the experience changed in the meantime, a reopened page eases from
    // the values it last showed.
    VipBarState bar;
    // Level whose details are on show. The blessing button reads it at the moment of the tap, not
    // when the page opens.
    int64_t selected = 0;
    int barTimer = 0;
    int turnTimer = 0;
    int bobTimer = 0;
};
VipState& state() {
    static VipState s;
    return s;
}

// Puts the size and colour prefix in front of a piece of text. Each piece carries its own prefix,
// so pieces of different colours can simply be joined with + into one line.
std::string run(int size, std::string_view colour, const std::string& text) {
    return "</F01," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" + text;
}

// The main role's VIP level read within 0 to 13 (a value outside is logged).
int64_t vipLevel() {
    const Actor_Data* role = Player_GetPlayers();
    const int64_t level = role ? role->viplvl : 0;
    if (level < 0 || level > kVipTopLevel) {
        engine::logWarn(kTag, "VIP level ", level, " is outside 0 to ", kVipTopLevel, "; read as ",
                        level < 0 ? 0 : kVipTopLevel);
        return level < 0 ? 0 : kVipTopLevel;
    }
    return level;
}

int64_t vipExp() {
    const Actor_Data* role = Player_GetPlayers();
    return role ? role->vipExp : 0;
}

// The range check has to come before the shift: level 0 would shift by -1, which is undefined in
// C++. Levels outside 1 to 13 count as unclaimed.
bool claimed(int64_t level) {
    return level >= 1 && level <= kVipTopLevel && (state().mask >> (level - 1)) & 1;
}

// The need is measured against the role's whole experience, not against the part gained since the
// previous level: with a need of 1000 and 400 experience, remaining gives 600. Without a row the
// need is 0.
int64_t needMoney(int64_t level) {
    const std::optional<VipConfigRow> row = vipConfigRow(level);
    return row ? row->nNeedMoney : 0;
}

// Remaining yuanbao to level L (0 at the top level).
int64_t remaining(int64_t level) { return vipLevel() == kVipTopLevel ? 0 : needMoney(level) - vipExp(); }

void replaceAnimation(engine::Node* parent, const char* name) {
    if (!parent) return;
    // The old animation goes first, so repeated drawing never stacks two of them under one parent.
    // If the new one does not load, the parent is left without any.
    parent->removeChildByTag(kVipAnimationTag);
    if (engine::Ref<engine::Node> play = loadAnimation_Plus_s(name, 0.5, 0.5, -1, {}, AnimationOwner(1))) {
        const engine::Size size = parent->getContentSize();
        play->setPosition(size.width / 2, size.height / 2);
        parent->addChild(play.get(), 5, kVipAnimationTag);
    }
}

// A rich-text tip over a widget while it is held; release or cancel removes it.
void holdTip(engine::Widget* widget, std::function<std::optional<std::string>()> text,
             std::function<void()> onRelease = nullptr) {
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([text = std::move(text), onRelease = std::move(onRelease)](engine::Widget* w, int phase) {
        if (phase == engine::kTouchBegan) {
            const std::optional<std::string> shown = text();
            // An empty result means there is nothing to tell in the present state, so no tip
            // appears. The text is asked for at each press and therefore follows the current level
            // and experience.
            if (!shown) return;
            w->removeChildByTag(kVipHeldTipTag);
            engine::Ref<engine::Layout> tip = engine::Layout::create(engine::Size{300, 30});
            const engine::Size size = w->getContentSize();
            tip->setPosition(size.width / 2 - 150, size.height + 10);
            w->addChild(tip.get(), 20, kVipHeldTipTag);
            MMR_EditRichText_Plus(tip.get(), *shown, "居中", std::nullopt, std::nullopt, 300);
        } else if (phase == engine::kTouchEnded || phase == engine::kTouchCancelled) {
            w->removeChildByTag(kVipHeldTipTag);
            // Only a real release triggers the action; a cancelled touch just removes the tip. On
            // the claim button this is what separates claiming from sliding off.
            if (phase == engine::kTouchEnded && onRelease) onRelease();
        }
    });
}

void setFill(double s) {
    engine::Node* fill = page().find(kVipBarFill);
    engine::Node* spark = page().find(kVipSpark);
    if (!fill) return;
    // The fill stays inside its frame: a 28-45 ahead of its 2-11 puts the experience past the
    // need (s above 1), and a negative scale would draw the fill mirrored.
    const double shown = std::clamp(s, 0.0, 1.0);
    // With the horizontal anchor at 0 the scale shrinks the fill towards its left end, and the
    // spark's position below relies on that.
    fill->setAnchorPoint({0, fill->getAnchorPoint().y});
    fill->setScaleX(static_cast<float>(shown));
    if (spark) {
        // The spark sits at the fill's right end: at a share of 0.5 it is 262 to the right of the
        // fill's start, half of the bar width of 524.
        spark->setPositionX(fill->getPositionX() + static_cast<float>(shown) * kVipBarWidth);
        spark->setVisible(s > 0.01);
    }
}

// One frame of the bar; false ends its timer.
bool barFrame() {
    if (!page().isOpen()) return false;
    VipState& st = state();
    const int64_t level = vipLevel();
    // The bar runs towards the next level; at the top level it keeps that level's own need.
    const int64_t target = level == kVipTopLevel ? kVipTopLevel : level + 1;
    const std::optional<VipConfigRow> row = vipConfigRow(target);
    const double need = row ? static_cast<double>(row->nNeedMoney) : 0;
    // Without a need there is no share to compute, so the bar is shown full. Leaving here also
    // keeps shownNeed above 0, which the division further down depends on.
    if (need <= 0) {
        setFill(1);
        st.barTimer = 0;
        return false;
    }
    const double exp = static_cast<double>(vipExp());
    // The jump in share is moved into the offset, so the drawn value starts from where it was and
    // then catches up. From 200/1000 to 500/1000 the offset becomes -0.3; after this frame's decay
    // it is -0.27 and the bar shows 0.23, in the next frame about 0.257. When a level is gained
    // and the need grows, the offset is positive and the bar slides back instead.
    if (need != st.bar.shownNeed || exp != st.bar.shownExp) {
        st.bar.offset += st.bar.shownExp / st.bar.shownNeed - exp / need;
        st.bar.shownExp = exp;
        st.bar.shownNeed = need;
    }
    st.bar.offset *= 0.9;
    // The top level's need is met, so the share can no longer change visibly and the timer may
    // stop at once, without waiting for the offset to fade.
    if (target == kVipTopLevel && need <= exp) {
        setFill(1);
        st.barTimer = 0;
        return false;
    }
    const double s = exp / need + st.bar.offset;
    setFill(s);
    // The timer goes on even after the offset has faded, so that experience gained while the page
    // is open is noticed by the comparison above without a redraw.
    if (s > 0.01) return true;
    st.barTimer = 0;
    return false;
}

void drawBar() {
    const int64_t level = vipLevel();
    const int64_t target = level == kVipTopLevel ? kVipTopLevel : level + 1;
    MMR_EditRichText_Plus(page().need(kVipBarText),
                          run(22, g_rich_color.PaleGold, std::to_string(vipExp()) + "/" + std::to_string(needMoney(target))),
                          "居中");
    if (engine::Node* spark = page().need(kVipSpark)) FUN_Shader_Shine(spark);
    VipState& st = state();
    // The previous timer has to go first, since each redraw comes through here. Two running timers
    // would apply the decay twice per frame and lose one of the ids.
    page().deleteTimer(st.barTimer);
    st.barTimer = page().timer([] { return barFrame(); }, "VIP经验条");
}

void drawHead() {
    const int64_t level = vipLevel();
    replaceAnimation(page().need(kVipToken), "Effect_Action/VIP_1");
    if (auto* number = page().need<engine::Text>(kVipLevelNumber)) number->setString(std::to_string(level));
    MMR_EditRichText_Plus(page().need(kVipLevelText), run(20, g_rich_color.Orange, "至尊" + std::to_string(level)));
    replaceAnimation(page().need(kVipBarFrame), "Effect_Action/VIP_2");
}

// Takes the pointer, the glow and both timers away. The timers are stopped even when the button is
// null, so drawClaim can call this before its own null check.
void removePointer(engine::Node* claim) {
    VipState& st = state();
    page().deleteTimer(st.turnTimer);
    page().deleteTimer(st.bobTimer);
    st.turnTimer = st.bobTimer = 0;
    if (claim) {
        claim->removeChildByTag(kVipPointerTag);
        claim->removeChildByTag(kVipClaimGlowTag);
    }
}

void hangPointer(engine::Node* claim) {
    engine::Ref<engine::ImageView> pointer = engine::ImageView::create(kPointerImage);
    if (!pointer) return;
    FUN_Shader_MiaoBian(pointer.get());
    // Anchored at its top edge and placed on the button's upper edge, the picture first hangs down
    // over the button; the turn of nearly 180 degrees swings it up to stand above.
    pointer->setAnchorPoint({0.5f, 1.0f});
    const engine::Size size = claim->getContentSize();
    const float top = size.height;
    pointer->setPosition(size.width / 2, top);
    claim->addChild(pointer.get(), 10, kVipPointerTag);
    // Held by a shared pointer so the value lasts from tick to tick. The rest goes 180, 162, 145.8
    // and so on, giving rotations of 18, then 34.2; after 43 ticks about 1.9 degrees are left and
    // the swing ends.
    auto left = std::make_shared<double>(180);
    state().turnTimer = page().timer(
        [left, top] {
            // Button and pointer are looked up again at each tick instead of being captured, so a
            // pointer that was removed ends the timer and no stale node is touched.
            engine::Node* button = page().find(kVipClaim);
            engine::Node* p = button ? button->getChildByTag(kVipPointerTag) : nullptr;
            if (!p) return false;
            *left *= 0.9;
            p->setRotation(static_cast<float>(180 - *left));
            if (*left > kPointerStopAngle) return true;
            // Cleared because this timer ends by returning false; removePointer must not delete an
            // id that is no longer in use. The bobbing begins only now, as both would otherwise
            // move the pointer together.
            state().turnTimer = 0;
            auto t = std::make_shared<double>(0);
            state().bobTimer = page().timer(
                [t, top] {
                    engine::Node* b = page().find(kVipClaim);
                    engine::Node* q = b ? b->getChildByTag(kVipPointerTag) : nullptr;
                    if (!q) return false;
                    *t += 0.1;
                    // Swings up to 5 above and below the button's upper edge. The phase grows by
                    // 0.1 per tick, so one full swing takes about 63 ticks.
                    q->setPositionY(top + static_cast<float>(kPointerBob * std::sin(*t)));
                    return true;
                },
                "VIP指针浮动");
            return false;
        },
        "VIP指针转动");
}

void setLook(engine::Node* node, bool normal, bool dim = false) {
    if (!node) return;
    if (normal) {
        FUN_Shader_Close(node);
    } else {
        FUN_Shader_Paint(node);
    }
    const uint8_t c = dim ? kDimmed : 255;
    node->setColor({c, c, c});
}

// Sends the request and notes the level, but does not mark the gift as taken. The mask changes
// only when the server sends a new one in CallBack_2_111.
void sendClaim(int64_t level) {
    netData::stVipLevelAward m;
    m.set_index(static_cast<int32_t>(level));
    send_msg(make_cmd(2, 163), m);
    state().claimLevel = level;
    engine::logInfo(kTag, "VIP gift of level ", level, " claimed");
}

// Three cases: a reached, unclaimed level gets the normal look with glow and pointer; a claimed
// one is dimmed and untouchable; an unreached one is dimmed but still takes touches, so that
// holding it can show how much is missing.
void drawClaim(int64_t level) {
    auto* claim = page().need<engine::Widget>(kVipClaim);
    engine::Node* label = page().need(kVipClaimLabel);
    // Old pointer, glow and timers belong to the level shown before and have to go before
    // hangPointer stores new timer ids.
    removePointer(claim);
    if (!claim) return;
    const bool done = claimed(level);
    const bool reached = level <= vipLevel();
    if (reached && !done) {
        if (engine::Ref<engine::Node> glow =
                loadAnimation_Plus_s("Effect_Action/JJ_button_3", 0.5, 0.5, -1, {}, AnimationOwner(1))) {
            const engine::Size size = claim->getContentSize();
            glow->setPosition(size.width / 2, size.height / 2);
            claim->addChild(glow.get(), 5, kVipClaimGlowTag);
        }
        setLook(claim, true);
        setLook(label, true);
        hangPointer(claim);
    } else {
        setLook(claim, false, true);
        setLook(label, false, true);
    }
    holdTip(
        claim,
        [level]() -> std::optional<std::string> {
            if (vipLevel() >= level) return std::nullopt;
            return run(20, g_rich_color.PaleGold, "再充值") + run(20, g_rich_color.Orange, std::to_string(remaining(level))) +
                   run(20, g_rich_color.PaleGold, "元宝，可以领取至尊") + run(20, g_rich_color.Orange, std::to_string(level)) +
                   run(20, g_rich_color.PaleGold, "的奖励");
        },
        [level] {
            // Checked again at the release, because the level may have changed since the button
            // was drawn.
            if (vipLevel() >= level) sendClaim(level);
        });
    // Must follow holdTip, which switches touch on for whatever widget it gets; set earlier, a
    // claimed gift's button would react again.
    claim->setTouchEnabled(!done);
}

void showLevel(int64_t level) {
    const std::optional<VipConfigRow> row = vipConfigRow(level);
    if (!row) engine::logWarn(kTag, kVipConfigTable, " has no row ", level, "; the level shows empty");
    // Gift cells.
    for (int n = 1; n <= static_cast<int>(kGiftCells); ++n) {
        if (engine::Node* holder = page().need(kVipGiftBase + n)) {
            holder->removeChildByTag(kVipGiftCellTag);
            holder->removeChildByTag(kVipAnimationTag);
        }
    }
    const std::vector<GiftItem> gifts = row ? readGiftItems(row->nRewardItems, ',', kVipConfigTable) : std::vector<GiftItem>{};
    for (size_t n = 0; n < gifts.size(); ++n) {
        engine::Node* holder = page().need(kVipGiftBase + static_cast<int>(n) + 1);
        placeGiftCell(holder, gifts[n], kVipGiftCellTag);
        if (n == 0) replaceAnimation(holder, "Effect_Action/VIP_3");
    }
    // Privileges.
    if (auto* list = page().need<engine::ListView>(kVipPrivileges)) {
        list->removeAllItems();
        engine::Ref<engine::Layout> entry = engine::Layout::create(engine::Size{kPrivilegesWidth, 20});
        if (const std::optional<RichTextLayout> laid =
                MMR_EditRichText_Plus(entry.get(), row ? row->nDescribe : "", {}, 0, std::nullopt, kPrivilegesWidth)) {
            // The text's height is known only after it has been laid out. The provisional height
            // of 20 is replaced here and the text container is moved up to the new height, before
            // the entry goes into the list.
            entry->setContentSize({kPrivilegesWidth, laid->height});
            if (engine::Node* c = entry->getChildByTag(kRichTextContainerTag)) c->setPositionY(laid->height);
        }
        list->pushBackCustomItem(entry.get());
        list->refreshView();
        list->jumpToTop();
    }
    // Need line.
    const int64_t n = remaining(level);
    const std::string line =
        n <= 0 ? run(20, g_rich_color.Orange, "已达成该至尊等级")
               : run(20, g_rich_color.PaleGold, "继续充值") + run(20, g_rich_color.Orange, std::to_string(n) + "元宝") +
                     run(20, g_rich_color.PaleGold, "，可升级至") +
                     run(20, g_rich_color.Orange, "至尊" + std::to_string(level)) +
                     run(20, g_rich_color.PaleGold, "。(1元=10元宝)");
    MMR_EditRichText_Plus(page().need(kVipNeedLine), line);
    // Blessing and claim.
    engine::Node* blessing = page().need(kVipBlessing);
    if (blessing) {
        if (vipLevel() < level) {
            FUN_Shader_Paint(blessing);
        } else {
            FUN_Shader_Close(blessing);
        }
    }
    drawClaim(level);
}

// Common path of a tap and of a full redraw. The highlight is set by comparing each item's tag,
// which drawList made equal to the level number.
void select(int64_t level) {
    state().selected = level;
    if (auto* list = page().find<engine::ListView>(kVipLevelList)) {
        for (engine::Widget* item : list->getItems()) {
            if (engine::Node* mark = FindWidByTag(item, kVipItemHighlight, kItemLayout))
                mark->setVisible(item->getTag() == level);
        }
    }
    showLevel(level);
}

void drawList() {
    auto* list = page().need<engine::ListView>(kVipLevelList);
    const int64_t level = vipLevel();
    int64_t firstMarked = 0;
    if (list) list->removeAllItems();
    for (int64_t l = 1; l <= kVipTopLevel; ++l) {
        // Marked means that a gift is waiting: the level is reached and its bit is still clear.
        const bool marked = l <= level && !claimed(l);
        if (marked && firstMarked == 0) firstMarked = l;
        // Without the list widget the loop still runs on, because firstMarked is needed for the
        // choice below.
        if (!list) continue;
        engine::Ref<engine::Layout> item = LoadUI(kItemLayout);
        if (!item) continue;
        item->setTag(static_cast<int>(l));
        if (auto* number = FindWidByTag<engine::Text>(item.get(), kVipItemNumber, kItemLayout))
            number->setString(std::to_string(l));
        if (engine::Node* marker = FindWidByTag(item.get(), kVipItemMarker, kItemLayout)) marker->setVisible(marked);
        if (auto* face = FindWidByTag<engine::Widget>(item.get(), kVipItemFace, kItemLayout))
            ScreenSlot::bindTap(face, [l] { select(l); }, {.enableTouch = true});
        list->pushBackCustomItem(item.get());
    }
    if (list) list->refreshView();
    VipState& st = state();
    int64_t chosen = st.preselected;
    st.preselected = 0;
    // Order of choice: a valid preselection, the lowest level with a waiting gift, then the next
    // level up to 13. At level 4 with mask 3 (levels 1 and 2 taken) the page opens on 3; with mask
    // 15 it opens on 5. Redraws choose the same way, so after a claim the view moves on to the
    // next waiting gift.
    if (chosen < 1 || chosen > kVipTopLevel) chosen = firstMarked;
    if (chosen == 0) chosen = std::min<int64_t>(level + 1, kVipTopLevel);
    // Comes after the items were added, since select sets the highlight on the items it finds in
    // the list.
    select(chosen);
}

}  // namespace

// Reads the table anew at each call and returns a copy, so the caller holds no pointer into the
// table. The column names have to match those in declareVipConfigFields.
std::optional<VipConfigRow> vipConfigRow(int64_t level) {
    const DataTable* table = findDataTable(kVipConfigTable);
    const DataRow* row = table ? table->row(level) : nullptr;
    if (!row) return std::nullopt;
    VipConfigRow r;
    r.nNeedMoney = row->integer("nNeedMoney");
    r.nRewardItems = row->text("nRewardItems");
    r.nDescribe = row->text("nDescribe");
    r.nWishStatusID = row->integer("nWishStatusID");
    r.resetTimeJY = row->integer("resetTimeJY");
    r.resetTimeJG = row->integer("resetTimeJG");
    r.resetTimeCW = row->integer("resetTimeCW");
    r.nTTT6Time = row->integer("nTTT6Time");
    r.nTTT12Time = row->integer("nTTT12Time");
    r.nTTT13Time = row->integer("nTTT13Time");
    r.nTTT14Time = row->integer("nTTT14Time");
    r.nStoryBuyTime = row->integer("nStoryBuyTime");
    r.nInstanceTwo = row->integer("nInstanceTwo");
    r.nInstanceEight = row->integer("nInstanceEight");
    r.nRaceTime = row->integer("nRaceTime");
    r.nRaceBuyTime = row->integer("nRaceBuyTime");
    r.nLtTime = row->integer("nLtTime");
    r.nLtBuyTime = row->integer("nLtBuyTime");
    r.nFlopAllCost = row->integer("nFlopAllCost");
    r.StampDuty = row->integer("StampDuty");
    return r;
}

void declareVipConfigFields() {
    using F = FieldType;
    std::vector<FieldRule> rules = {{"nNeedMoney", F::Integer}, {"nRewardItems", F::Text},
                                    {"nDescribe", F::Text}, {"nWishStatusID", F::Integer}};
    for (const char* name : {"resetTimeJY", "resetTimeJG", "resetTimeCW", "nTTT6Time", "nTTT12Time", "nTTT13Time",
                             "nTTT14Time", "nStoryBuyTime", "nInstanceTwo", "nInstanceEight", "nRaceTime",
                             "nRaceBuyTime", "nLtTime", "nLtBuyTime", "nFlopAllCost", "StampDuty"})
        rules.push_back({name, F::Integer});
    declareTableFields(kVipConfigTable, std::move(rules));
}

engine::Node* UI_VIP_Info(int64_t level) {
    engine::logDebug(kTag, "UI_VIP_Info ", level);
    // An open page is closed and built again, so a call with another level takes effect even while
    // the page is showing.
    CloseUI_VIP_Info();
    engine::Layout* root = page().open("the VIP screen does not open");
    if (!root) return nullptr;
    // Set only after the page has opened, and before InitUI_VIP_Info, whose first drawing uses it
    // up. A level of 0 leaves the choice to drawList.
    if (level != 0) state().preselected = level;
    page().onTap(kVipClose, CloseUI_VIP_Info, {.enableTouch = true, .sound = playButtonSound});
    page().onTap(kVipRecharge, [] { PushUI(UI_PayUi()); }, {.enableTouch = true, .sound = playButtonSound});
    page().onTap(kVipBlessing, [] { PushUI(UI_VIP_Blessing(state().selected)); }, {.enableTouch = true});
    if (auto* frame = page().need<engine::Widget>(kVipBarFrame))
        holdTip(frame, [] { return std::optional(run(20, g_rich_color.PaleGold, kBarTip)); });
    InitUI_VIP_Info();
    return root;
}

void InitUI_VIP_Info() {
    if (!page().isOpen()) return;
    page().timer([] { playEffect(kInterfaceSound); }, kOpenSoundDelay, 0, "VIP界面打开音效");
    if (auto* root = dynamic_cast<engine::Widget*>(page().root())) root->setTouchEnabled(true);
    UpdateUI_VIP_Info();
}

void UpdateUI_VIP_Info() {
    if (!page().isOpen()) return;
    drawBar();
    drawList();
    drawHead();
}

void CloseUI_VIP_Info() {
    if (!page().isOpen()) return;
    VipState& st = state();
    st.redrawDue = false;
    page().deleteTimer(st.barTimer);
    // The ids are forgotten, so that the next opening does not delete timers by outdated numbers.
    // The pointer callbacks end by themselves once they no longer find the pointer.
    st.barTimer = st.turnTimer = st.bobTimer = 0;
    if (engine::Node* spark = page().find(kVipSpark)) FUN_Shader_Close(spark);
    page().close();
}

void SetVisibleUI_VIP_Info(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_VIP_Info() { return page().visible(); }

namespace {

// The open screen is drawn again once a frame, from the last mask and claim.
void markVipChanged() {
    if (!page().isOpen()) return;
    // However many messages arrive before the frame, the first run of the callback takes the flag
    // and draws; a further run finds it false and returns.
    state().redrawDue = true;
    markScreenChanged("UpdateUI_VIP_Info", [] {
        if (!std::exchange(state().redrawDue, false)) return;
        UpdateUI_VIP_Info();
    });
}

}  // namespace

void CallBack_2_111(const netData::stVipAwardInfo& msg) {
    state().mask = msg.nviptime();
    markVipChanged();
}

void CallBack_2_164(const netData::stVipLevelAwardRet& msg) {
    engine::logInfo(kTag, "VIP gift claim result ", msg.nret());
    // Result 1 is a refusal with its own message and 0 is success. Other results are only logged
    // and leave the page as it is.
    if (msg.nret() == 1) {
        pushMsg(kVipClaimRefusedMsg);
        return;
    }
    if (msg.nret() != 0) return;
    const std::optional<VipConfigRow> row = vipConfigRow(state().claimLevel);
    const std::vector<GiftItem> gifts = row ? readGiftItems(row->nRewardItems, ',', kVipConfigTable) : std::vector<GiftItem>{};
    std::vector<int> icons;
    std::vector<engine::Vec2> points;
    // Handed over last item first.
    for (size_t n = gifts.size(); n-- > 0;) {
        const Item_Base_Data* base = findItemBase(gifts[n].id);
        engine::Node* holder = page().find(kVipGiftBase + static_cast<int>(n) + 1);
        // Icon and start point are skipped together, because the two lists are matched by
        // position. With no holder to start from, the gift has no flight.
        if (!base || !holder) continue;
        icons.push_back(base->ModelID);
        points.push_back(screenCentre(holder));
    }
    if (!icons.empty()) DropsManager::get_instance().RewardMoveToBag(icons, points);
    markVipChanged();
}

engine::Node* Charge_Page() {
    if (chargePage().isOpen()) return nullptr;
    engine::Layout* root = chargePage().open("the charge page does not open");
    if (!root) return nullptr;
    chargePage().onTap(2, [] { chargePage().close(); }, {.enableTouch = true});
    chargePage().timer([] { playEffect(kInterfaceSound); }, kOpenSoundDelay, 0, "充值页打开音效");
    return root;
}

int64_t vipClaimedMask() { return state().mask; }
int64_t vipSelectedLevel() { return state().selected; }
const VipBarState& vipBarState() { return state().bar; }

// Puts back the starting values, including the mask and the bar's smoothing, so nothing of the
// previous role's claims is carried over.
void resetVipInfo() { state() = VipState(); }

void loadVipInfoModule() {
    registerHandler("CallBack_2_111", CallBack_2_111);
    registerHandler("CallBack_2_164", CallBack_2_164);
}

}  // namespace client
