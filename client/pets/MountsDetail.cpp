// The mount detail ("战骑界面01"): one mount's picture, power, grade, level, attributes,
// experience, star material and stars, and the hub for activating, riding, levelling,
// advancing, raising stars and flight. The arrows step through every mount in display order.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "client/effects/ActorLooks.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/Particles.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/pets/MountsMsg.h"
#include "client/pets/MountsScreens.h"
#include "client/pets/PetCell.h"
#include "client/pets/PetTables.h"
#include "client/pets/WingCommon.h"
#include "client/story/GuideButtons.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "mounts";
constexpr const char* kLayout = "战骑界面01";
constexpr int kClose = 41101, kPrev = 57312, kNext = 25478, kActivate = 61137, kRide = 41139,
              kGetOff = 29742, kItemSource = 62350, kLevelUp = 17307, kAdvance = 43597,
              kStars = 60380, kStarSource = 63169, kExpSource = 34253, kFly = 1964, kOwnedOnly = 63234;
constexpr int kPicture = 35001, kPower = 19156, kGrade = 62227, kLevel = 8553, kName = 6106,
              kExpText = 62368, kExpBar = 63748, kStarText = 44310, kStarBar = 61335,
              kStarStrip = 55144, kNotActive = 62021, kNeedText = 44582, kNeedMark = 10895,
              kLevelLook = 22700, kStarLook = 25700, kFixed = 3450, kOwnedPart = 56550,
              kAttrHolder = 13880;
// kStarStrip's tag 55144 is in this list too, so drawStars hides all five holders first and then
// shows that one again for an owned mount.
constexpr int kStarHolders[] = {10416, 41030, 55144, 39010, 53685};
// Tags given to nodes this page adds at run time. kPictureTag is how drawPicture finds the picture
// of the previous draw in order to remove it.
constexpr int kPictureTag = 11, kPowerEffectTag = 12;
constexpr const char* kRedDot = "res/img/FB_02.png";
constexpr const char* kPowerEffect = "Effect_Action/44078_start";
constexpr const char* kBigStar = "res/UIEditor/zerarurezudare/skill/jn_11_3.png";
constexpr const char* kSmallStar = "res/UIEditor/zerarurezudare/skill/jn_11_2.png";
constexpr const char* kBurst = "反向扩散";
// kMsgNotOwned is also sent with a text of its own when a mount is already at its top level or top
// star, so the id alone does not say which case the player met.
constexpr int kMsgNotOwned = 380179, kMsgLowLevel = 380205, kMsgSoon = 380173;
constexpr int64_t kGreyFromLevel = 50, kFlyFromLevel = 30, kHighMount = 700;
constexpr float kPictureScale = 1.3f, kHigherPicture = 70;
constexpr float kListWidth = 380, kListHeight = 74, kRowWidth = 437, kRowHeight = 25,
                kSecondColumn = 200;
constexpr size_t kArrowsAbove = 8;
constexpr float kArrowJump = 5, kArrowJumps = 4, kArrowPeriod = 2;
constexpr float kBarWidth = 175, kBarHeight = 18, kStarGap = 37, kFlyTurn = 1.5f;
constexpr int kGreyTint = 178;  // 178.5 of 255, as a channel takes it
constexpr int kBurstNear = 76, kBurstFar = 150;
constexpr double kBurstFade = 0.2, kBurstSeconds = 1, kBurstPull = 10000;

// The one slot for this layout, built on first use. Every widget lookup, tap binding and open
// check in this file goes through it.
ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag});
    return slot;
}

// What the page remembers between redraws. The nodes are kept as handles and each use tests get()
// for null, because the draw functions can run when makeList found no place for the list.
// powerEffect records that drawPower has already tried to add its effect to the open page.
struct DetailState {
    MountRecord mount;
    engine::NodeHandle list, upArrow, downArrow;
    bool powerEffect = false;
};

DetailState& state() {
    static DetailState s;
    return s;
}

// Finds a widget of the page by tag and type. The callers treat a null result as "skip this part",
// so a missing widget leaves the rest of the page drawn.
template <class T = engine::Node>
T* widget(int tag) {
    return page().find<T>(tag);
}

void show(int tag, bool visible) {
    if (auto* w = widget(tag)) w->setVisible(visible);
}

// Builds one run of rich text markup: font 1, the size and the colour, then the text. The text
// goes in unescaped, so a string from a table has to pass through RichText_Escape first, as
// drawActivation does with the item name.
std::string run(std::string_view colour, int size, const std::string& text) {
    return "</F1," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" + text;
}

void richText(int tag, const std::string& text, const char* align) {
    if (auto* w = widget(tag)) MMR_EditRichText_Plus(w, text, align);
}

// The grey look with the 178.5 tint, or the plain look in white.
void setLook(int tag, bool grey) {
    engine::Node* n = widget(tag);
    if (!n) return;
    if (grey) {
        FUN_Shader_HD(n);
        n->setColor({kGreyTint, kGreyTint, kGreyTint});
    } else {
        FUN_Shader_Close(n);
        n->setColor({255, 255, 255});
    }
}

// A bar of full width w: the part of have over need; a need of 0 or less is full once have
// reaches it and empty otherwise.
void setBar(int tag, int64_t have, int64_t need, bool full) {
    auto* bar = widget<engine::Widget>(tag);
    if (!bar) return;
    double part = 1;
    if (!full) {
        // The test for need <= 0 comes first so that the division below it cannot have a zero
        // divisor.
        part = need <= 0 ? (have >= need ? 1.0 : 0.0) : std::clamp(static_cast<double>(have) / need, 0.0, 1.0);
    }
    // The widget must stop taking its size from its content, or the width set on the next line
    // would not hold.
    bar->ignoreContentAdaptWithSize(false);
    bar->setContentSize({static_cast<float>(kBarWidth * part), kBarHeight});
}

// The dot is created on the first call for a button and found again by its tag afterwards, so
// repeated updates only switch its visibility and do not stack dots. Its top right corner sits on
// the button's top right corner.
void redDot(int buttonTag, bool on) {
    auto* button = widget(buttonTag);
    if (!button) return;
    engine::Node* dot = button->getChildByTag(kRedDotTag);
    if (!dot) {
        engine::Ref<engine::ImageView> made = engine::ImageView::create(kRedDot);
        made->setAnchorPoint({1, 1});
        const engine::Size size = button->getContentSize();
        made->setPosition(size.width, size.height);
        made->setTag(kRedDotTag);
        button->addChild(made.get(), 3);
        dot = made.get();
    }
    dot->setVisible(on);
}

// An id without an item row gives an empty name, so the material line is still drawn, only without
// a name.
std::string itemName(int64_t id) {
    const Item_Base_Data* item = findItemBase(id);
    return item ? item->szName : std::string();
}

// Uses <= rather than ==, so a level beyond the table's maximum also counts as the top. atTopStar
// follows the same rule for stars.
bool atTopLevel(const Mounts_Data& m) { return CMountsData::getMountsMaxLev(m) <= m.ridelev; }
bool atTopStar(const Mounts_Data& m) { return CMountsData::getMountsMaxStartLev(m.rideid) <= m.flylev; }
// True when the level row has _Grade 1 and its experience is filled. The update then swaps the
// level button for the advance button, and advance() refuses to open its panel unless this holds.
// With _ExpMax 1000, 999 experience still shows the level button and 1000 shows the other one.
bool onFullGate(const Mounts_Data& m) {
    return m.mountsBaseInfos->_Grade == 1 && m.nowexp >= m.mountsBaseInfos->_ExpMax;
}

void drawPower(const Mounts_Data& m) {
    auto* label = widget<engine::Text>(kPower);
    if (!label) return;
    // The text is set before the label is measured below, so that the centring uses the width of
    // the new number and not of the previous one.
    label->setString(std::to_string(MountsDataManage().getOneFight(*m.mountsBaseInfos)));
    engine::Node* parent = label->getParent();
    if (!parent) return;
    label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    label->setPositionX((parent->getContentSize().width - label->getContentSize().width) / 2);
    // The effect is added once per opened page, while the number above is refreshed on every
    // update. The flag is set before loading, so a load that yields nothing is not tried again on
    // each redraw; InitUI_Mounts_Detail and resetMountsDetail clear it.
    if (state().powerEffect) return;
    state().powerEffect = true;
    if (engine::Ref<engine::Layout> effect =
            loadAnimation_Plus(kPowerEffect, 0.5, 0.5, -1, {}, AnimationOwner(int64_t{1}))) {
        effect->setTag(kPowerEffectTag);
        effect->setPosition(parent->getContentSize().width / 2,
                            label->getPositionY() - label->getContentSize().height / 2);
        // The effect takes the label's z order and the label then moves up by one, which keeps the
        // number in front of the effect.
        parent->addChild(effect.get(), label->getLocalZOrder());
        label->setLocalZOrder(label->getLocalZOrder() + 1);
    }
}

// Rebuilds the picture on every update, as the arrows may have switched to another mount. The old
// box is removed by tag first, otherwise pictures would pile up in the holder. The box is added
// even when no picture can be made, so the next call still finds something under the tag.
void drawPicture(const Mounts_Data& m) {
    auto* holder = widget(kPicture);
    if (!holder) return;
    holder->removeChildByTag(kPictureTag);
    engine::Ref<engine::Layout> box = engine::Layout::create();
    box->setScale(kPictureScale);
    const engine::Size size = holder->getContentSize();
    // Mount 700 sits 70 units above the centre of the holder; the others are centred.
    box->setPosition(size.width / 2, size.height / 2 + (m.rideid == kHighMount ? kHigherPicture : 0));
    box->setTag(kPictureTag);
    if (engine::Ref<engine::Node> picture = Effect_Get_ZhanQi(static_cast<int>(m.mountsFlyInfos->_RideExtID))) {
        box->addChild(picture.get());
    }
    holder->addChild(box.get(), 1);
}

// Sorts the mount into one of three cases: owned, ready to be activated, or still short of
// material. Each case sets the visibility of the widgets it depends on itself, because the
// previous draw may have been for a mount in another case.
void drawActivation(const Mounts_Data& m) {
    const MountLevelRow& row = *m.mountsBaseInfos;
    if (m.isEmployed) {
        for (int tag : {kNotActive, kNeedText, kNeedMark, kItemSource, kActivate}) show(tag, false);
        // For an owned mount exactly one of the two buttons shows: state 0 offers riding, any
        // other value offers getting off. The taps send 1 and 0 respectively through
        // g_sendMsgChangMounts.
        show(kRide, m.state == 0);
        show(kGetOff, m.state != 0);
        return;
    }
    for (int tag : {kRide, kGetOff, kActivate, kOwnedOnly, kOwnedPart}) show(tag, false);
    if (m.canEmploy) {
        for (int tag : {kNotActive, kNeedText, kNeedMark, kItemSource, kGetOff}) show(tag, false);
        show(kActivate, true);
        return;
    }
    show(kNotActive, true);
    show(kNeedText, true);
    show(kNeedMark, true);
    // The item name comes from a table and is escaped, so that characters in it are not read as
    // markup of the line.
    richText(kNeedText,
             run(g_rich_color.PaleGold, 20,
                 "需要材料:" + RichText_Escape(itemName(row._GetItemID)) + std::to_string(row._GetItemCount) + "个"),
             "居中");
    // The source button appears only while the bag is short: with 30 needed it shows at 29 and is
    // hidden at 30.
    show(kItemSource, Item_GetItemNumByModelID(row._GetItemID) < row._GetItemCount);
}

// Sets the arrows for a freshly filled list, which starts at its top: no up arrow, and a down
// arrow only from nine attributes on. After that the scroll listener from makeList switches them.
void drawArrows(size_t count) {
    const bool many = count > kArrowsAbove;
    if (auto* up = state().upArrow.get()) up->setVisible(false);
    if (auto* down = state().downArrow.get()) down->setVisible(many);
}

// One attribute line at x in a row, its background transparent.
void mountsAttrLine(engine::Layout* row, float x, const std::string& text) {
    CPetCell2 line = CPetCell2::create(row, x, 0);
    if (engine::Node* bg = line.img()) bg->setOpacity(0);
    line.setStrValue(text);
}

// Fills the list with two attributes per row. Each text shows the value without the star share,
// then that share in green brackets: a total of 500 with 120 from stars reads 380(120). A code
// absent from upStarAttr shows a share of 0.
void drawAttributes(const Mounts_Data& m) {
    auto* list = dynamic_cast<engine::ListView*>(state().list.get());
    if (!list) return;
    // The list outlives each update, so it is emptied first; otherwise every redraw would append
    // the attributes again.
    list->removeAllItems();
    drawArrows(m.AttrList.size());
    if (m.AttrList.empty()) return;
    engine::Layout* row = nullptr;
    size_t index = 0;
    for (const auto& [code, total] : m.AttrList) {
        // The loop has no early exit, so if a code occurs twice in upStarAttr the last value
        // counts.
        int64_t star = 0;
        for (const auto& [c, v] : m.upStarAttr) {
            if (c == code) star = v;
        }
        auto name = AffixexToAttrTypeStr.find(code);
        const std::string text = run(g_rich_color.PaleGold, 18,
                                     (name == AffixexToAttrTypeStr.end() ? std::string() : name->second) +
                                         "：" + mountsAttrValueText(code, total - star)) +
                                 run(g_rich_color.Green, 18, "(" + mountsAttrValueText(code, star) + ")");
        // Even positions open a new row and odd ones fill its second column, so the third
        // attribute (index 2) starts row two. Index 0 is even, which guarantees that row is set
        // before its first use.
        if (index % 2 == 0) {
            engine::Ref<engine::Layout> made = engine::Layout::create({kRowWidth, kRowHeight});
            // The raw pointer is used again in the next round, after the local reference has
            // ended. It relies on the list holding the row.
            row = made.get();
            list->pushBackCustomItem(made.get());
        }
        mountsAttrLine(row, index % 2 == 0 ? 0 : kSecondColumn, text);
        ++index;
    }
}

// A mount at its top level shows a fixed text and a full bar, whatever experience it has. Below
// that, experience beyond the need still appears in the text, such as 1300/1200, while the bar
// stops at full.
void drawExp(const Mounts_Data& m) {
    const int64_t need = m.mountsBaseInfos->_ExpMax;
    if (atTopLevel(m)) {
        richText(kExpText, run(g_rich_color.PaleGold, 18, "已满级"), "居中");
    } else {
        richText(kExpText,
                 run(g_rich_color.PaleGold, 18, "经验   " + std::to_string(m.nowexp) + "/" + std::to_string(need)),
                 "左对齐");
    }
    setBar(kExpBar, m.nowexp, need, m.nowexp >= need || atTopLevel(m));
}

void drawGrade(const Mounts_Data& m) {
    if (auto* grade = widget<engine::ImageView>(kGrade)) {
        // Pictures exist in this scheme for grades 1 to 10, numbered 10052 to 10061, so grade 3
        // loads 10054.png. Outside that range the image is hidden and nothing is loaded.
        const int64_t g = m.mountsBaseInfos->_GradeNum;
        grade->setVisible(g >= 1 && g <= 10);
        if (g >= 1 && g <= 10) grade->loadTexture("res/UIEditor/zerarurezudare/Pet/" + std::to_string(10051 + g) + ".png");
    }
    show(kLevel, true);
    richText(kLevel, run(g_rich_color.BightOrange, 22, "等级：" + std::to_string(m.ridelev)), "左对齐");
    if (auto* name = widget<engine::ImageView>(kName)) {
        name->loadTexture("res/UIEditor/zerarurezudare/wing/" + m.mountsFlyInfos->_NamePic + ".png");
    }
}

// Grey means that stars cannot be raised now, either because the mount is not owned or because it
// has its top star. The look is set on every draw, so stepping from an unowned mount to an owned
// one brings the colour back. The buttons stay tappable when grey, and raiseStars answers with a
// message.
void drawStarMaterial(const Mounts_Data& m) {
    const MountStarRow& star = *m.mountsFlyInfos;
    const int64_t have = Item_GetItemNumByModelID(star._CostItem);
    const int64_t need = star._CostItemCount;
    setLook(kStars, !m.isEmployed);
    setLook(kStarLook, !m.isEmployed);
    if (atTopStar(m)) {
        setLook(kStars, true);
        setLook(kStarLook, true);
        // At the top star the bar is forced to full, so the amounts of material passed here have
        // no effect.
        setBar(kStarBar, have, need, true);
        richText(kStarText, run(g_rich_color.PaleGold, 18, "满星级"), "居中");
        return;
    }
    richText(kStarText,
             run(g_rich_color.PaleGold, 18, "碎片   " + std::to_string(have) + "/" + std::to_string(need)),
             "左对齐");
    setBar(kStarBar, have, need, false);
}

// Draws the star level as big stars worth five and small stars worth one, the big ones first.
// Level 13 gives 13 / 5 = 2 big and 13 % 5 = 3 small, so five images 37 units apart. An unowned
// mount shows none, because the holders were hidden before the return.
void drawStars(const Mounts_Data& m) {
    for (int tag : kStarHolders) show(tag, false);
    auto* holder = widget(kStarStrip);
    if (!holder || !m.isEmployed) return;
    holder->setVisible(true);
    holder->setOpacity(0);
    // The strip still holds the stars of the previous draw, which must go before the new ones are
    // added.
    holder->removeAllChildren();
    const int64_t big = m.flylev / 5;
    const int64_t count = big + m.flylev % 5;
    for (int64_t i = 0; i < count; ++i) {
        engine::Ref<engine::ImageView> star = engine::ImageView::create(i < big ? kBigStar : kSmallStar);
        star->setAnchorPoint({0, 0.5f});
        star->setPosition(static_cast<float>(i) * kStarGap, holder->getContentSize().height / 2);
        holder->addChild(star.get());
    }
}

// Copying the record keeps the mount alive through the call, even if opening a panel or showing a
// message changes the page's state. The other tap handlers do the same. Ownership is tested before
// the top level, so an unowned mount gets the ownership message.
void levelUp() {
    MountRecord m = state().mount;
    if (!m) return;
    if (!m->isEmployed) {
        pushMsg(kMsgNotOwned);
    } else if (atTopLevel(*m)) {
        pushMsg(kMsgNotOwned, "已满级");
    } else if (engine::Node* panel = UI_Mounts_UpLevel(m->rideid)) {
        PushUI(panel);
    }
}

void advance() {
    MountRecord m = state().mount;
    // The gate is checked again at the tap, since the button's visibility only reflects the last
    // redraw.
    if (!m || !onFullGate(*m)) return;
    if (engine::Node* panel = UI_Mounts_UpLevStrong(m)) PushUI(panel);
}

void raiseStars() {
    MountRecord m = state().mount;
    if (!m) return;
    if (!m->isEmployed) {
        pushMsg(kMsgNotOwned);
    } else if (atTopStar(*m)) {
        pushMsg(kMsgNotOwned, "升星已满级");
    } else if (engine::Node* panel = UI_Mounts_UpStar(m)) {
        PushUI(panel);
    }
}

void fly() {
    MountRecord m = state().mount;
    if (!m) return;
    if (!m->isEmployed) {
        pushMsg(kMsgNotOwned);
    } else if (m->ridelev < kFlyFromLevel) {
        // Ownership is tested first, so this message reaches only owners of a mount below level
        // 30.
        pushMsg(kMsgLowLevel);
    } else if (engine::Node* panel = UI_Mounts_Fly(m)) {
        PushUI(panel);
    }
}

// Previous (-1) or next (+1) in display order, wrapping.
void step(int by) {
    if (!state().mount) return;
    const std::vector<MountRecord>& all = MountsDataManage().getAllMountsData();
    auto at = std::find_if(all.begin(), all.end(),
                           [](const MountRecord& r) { return r->rideid == state().mount->rideid; });
    if (at == all.end()) return;
    const auto n = static_cast<std::ptrdiff_t>(all.size());
    // Adding n before the remainder keeps the value from going negative: with six mounts, -1 from
    // index 0 gives (0 - 1 + 6) % 6 = 5, and +1 from index 5 gives 0.
    const std::ptrdiff_t i = ((at - all.begin()) + by + n) % n;
    state().mount = all[static_cast<size_t>(i)];
    UpdateUI_Mounts_Detail();
}

// Puts the attribute list next to the layout's holder, with the same anchor and position and one z
// level above it, and the two arrows one level above the list. Without the holder or its parent
// nothing is made, and the empty handles make drawAttributes return early. Each call adds a new
// list, so it belongs once to each opening of the page.
void makeList() {
    auto* holder = widget<engine::Widget>(kAttrHolder);
    engine::Node* parent = holder ? holder->getParent() : nullptr;
    if (!parent) return;
    engine::Ref<engine::ListView> list = engine::ListView::create();
    list->setDirection(engine::ScrollDirection::Vertical);
    list->setBounceEnabled(true);
    list->setContentSize({kListWidth, kListHeight});
    list->setAnchorPoint(holder->getAnchorPoint());
    list->setPosition(holder->getPosition());
    parent->addChild(list.get(), holder->getLocalZOrder() + 1);
    state().list = engine::NodeHandle(list.get());
    auto arrow = [&](const char* file, float y) {
        engine::Ref<engine::ImageView> a = engine::ImageView::create(file);
        a->setPosition(holder->getPositionX() + kListWidth / 2, y);
        a->setVisible(false);
        parent->addChild(a.get(), holder->getLocalZOrder() + 2);
        const float half = kArrowPeriod / kArrowJumps / 2;
        engine::runAction(a.get(), engine::RepeatForever(engine::Sequence(
                                       {engine::MoveBy(half, {0, kArrowJump}), engine::MoveBy(half, {0, -kArrowJump})})));
        return engine::NodeHandle(a.get());
    };
    state().upArrow = arrow(kWingArrowUp, holder->getPositionY() + kListHeight);
    state().downArrow = arrow(kWingArrowDown, holder->getPositionY());
    // The listener captures nothing and reads the handles through state(), so it does not depend
    // on this function's locals. It reacts only to reaching either end; in between the arrows stay
    // as they were.
    list->addEventListener([](engine::Widget*, engine::ScrollEvent e) {
        auto* up = state().upArrow.get();
        auto* down = state().downArrow.get();
        if (!up || !down) return;
        if (e == engine::ScrollEvent::ScrollToTop) {
            up->setVisible(false);
            down->setVisible(true);
        } else if (e == engine::ScrollEvent::ScrollToBottom) {
            up->setVisible(true);
            down->setVisible(false);
        }
    });
}

}  // namespace

// Sends the player to the place where a mount's material is found. Mount 600 only gets a notice,
// and an id outside the table does nothing. The jump receives CloseUI_Mounts_Detail as its
// callback.
void mountsWhereToGet(int64_t rideid) {
    // Built at the first call and kept, so the g_BagInfoType values are read once.
    static const std::map<int64_t, int> kinds = {
        {100, g_BagInfoType.Mounts_100}, {200, g_BagInfoType.Mounts_200}, {300, g_BagInfoType.Mounts_300},
        {400, g_BagInfoType.Mounts_400}, {500, g_BagInfoType.Mounts_500}, {700, g_BagInfoType.Mounts_700}};
    if (rideid == 600) {
        pushMsg(kMsgSoon, "战骑即将开启，敬请期待");
        return;
    }
    auto it = kinds.find(rideid);
    if (it != kinds.end()) g_resourceEnterJumper(it->second, CloseUI_Mounts_Detail);
}

// Returns null when the page is already open, when there is no mount or when the layout fails to
// open; the state is changed only after these checks. The mount has to be stored before
// InitUI_Mounts_Detail, whose update draws from it.
engine::Node* UI_Mounts_Detail(const MountRecord& mount) {
    if (page().isOpen() || !mount) return nullptr;
    engine::Node* root = page().open("the mount detail does not open");
    if (!root) return nullptr;
    state().mount = mount;
    page().onTap(kClose, CloseUI_Mounts_Detail);
    // The handlers look up state().mount at the moment of the tap instead of capturing the mount
    // passed in, since these arrows replace it while the page stays open.
    page().onTap(kPrev, [] { step(-1); });
    page().onTap(kNext, [] { step(+1); });
    page().onTap(kActivate, [] {
        if (state().mount) g_sendMsgGetMounts(state().mount->rideid);
    });
    page().onTap(kRide, [] {
        if (state().mount) g_sendMsgChangMounts(state().mount->rideid, 1);
    });
    page().onTap(kGetOff, [] {
        if (state().mount) g_sendMsgChangMounts(state().mount->rideid, 0);
    });
    page().onTap(kItemSource, [] {
        if (state().mount) mountsWhereToGet(state().mount->rideid);
    });
    page().onTap(kStarSource, [] {
        if (state().mount) mountsWhereToGet(state().mount->rideid);
    });
    page().onTap(kExpSource, [] { g_resourceEnterJumper(g_BagInfoType.MountsExp, CloseUI_Mounts_Detail); });
    page().onTap(kLevelUp, levelUp);
    page().onTap(kAdvance, advance);
    page().onTap(kStars, raiseStars);
    page().onTap(kFly, fly);
    InitUI_Mounts_Detail();
    return root;
}

// One-time setup after opening, followed by the first draw. Running it twice on the same page
// would add a second list and a second endless turn; to refresh, call UpdateUI_Mounts_Detail.
void InitUI_Mounts_Detail() {
    if (!page().isOpen()) return;
    state().powerEffect = false;
    show(kFly, true);
    show(kFixed, true);
    if (auto* fixed = widget<engine::Widget>(kFixed)) fixed->setTouchEnabled(false);
    // Has to come before the update at the end, which fills this list and sets its arrows.
    makeList();
    setLook(kStars, true);
    setLook(kStarLook, true);
    mountsTurnForever(widget(kFly), kFlyTurn);
    UpdateUI_Mounts_Detail();
}

// Redraws the whole page from one record. It may be called at any time, as it does nothing while
// the page is closed or has no mount. Arrows and the closing flight panel come through here, and
// the draw functions each undo what the previous mount left behind.
void UpdateUI_Mounts_Detail() {
    if (!page().isOpen() || !state().mount) return;
    // The manager's current record of the mount (a new manager after a re-entry).
    if (MountRecord current = MountsDataManage().getOneMountsData(state().mount->rideid)) state().mount = current;
    const Mounts_Data& m = *state().mount;
    CMountsData& manager = MountsDataManage();
    redDot(kLevelUp, manager.isMountsCanUpLeve(m));
    redDot(kAdvance, manager.isMountsCanUpLeveStrong(m));
    redDot(kStars, manager.isMountsCanUpStar(m));
    drawPower(m);
    drawPicture(m);
    for (int tag : {kLevelUp, kLevelLook}) {
        if (engine::Node* n = widget(tag)) {
            // The grey is removed before it is decided again, so a step from a level 50 mount to a
            // level 20 one does not leave the button grey.
            FUN_Shader_Close(n);
            if (m.ridelev >= kGreyFromLevel) FUN_Shader_HD(n);
        }
    }
    // Both calls use the same test, so exactly one of the two buttons is visible.
    show(kLevelUp, !onFullGate(m));
    show(kAdvance, onFullGate(m));
    drawActivation(m);
    drawAttributes(m);
    drawExp(m);
    drawGrade(m);
    drawStarMaterial(m);
    drawStars(m);
}

// Closes the panels opened from this page before the page itself, while its mount is still set:
// closing the flight panel redraws this page. The state is dropped last.
void CloseUI_Mounts_Detail() {
    if (!page().isOpen()) return;
    CloseUI_Mounts_UpLevStrong();
    CloseUI_Mounts_UpLevel();
    CloseUI_Mounts_Fly();
    CloseUI_Mounts_UpStar();
    page().close();
    resetMountsDetail();
}

void SetVisibleUI_Mounts_Detail(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Mounts_Detail() { return page().visible(); }
// The rideid on display, or 0 when the page is closed or holds no mount.
int64_t mountsDetailShown() { return page().isOpen() && state().mount ? state().mount->rideid : 0; }

// Turns hundredths of a percent into text. The %g format drops trailing zeros: 1250 gives 12.5%,
// 1200 gives 12% and 5 gives 0.05%.
std::string mountsPercentText(int64_t hundredths) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g%%", static_cast<double>(hundredths) / 100.0);
    return buf;
}

std::string mountsAttrValueText(int code, int64_t value) {
    return isPetPercentCode(code) ? mountsPercentText(value) : std::to_string(value);
}

// Moves the anchor to the centre so that the node turns about its middle, and shifts the position
// by the same amount so that it does not jump. A 100 by 40 node anchored at its lower left corner
// moves by (50, 20). Each call adds another endless turn, so call it once per node.
void mountsTurnForever(engine::Node* node, float seconds) {
    if (!node) return;
    const engine::Size size = node->getContentSize();
    const engine::Vec2 at = node->getPosition();
    const engine::Vec2 anchor = node->getAnchorPoint();
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(at.x + size.width * (0.5f - anchor.x), at.y + size.height * (0.5f - anchor.y));
    engine::runAction(node, engine::RepeatForever(engine::RotateBy(seconds, 360)));
}

void mountsStarBurst(engine::Node* holder) {
    if (!holder) return;
    const engine::Size size = holder->getContentSize();
    engine::Ref<engine::Node> burst = Create_Particle(
        kBurst,
        [](Particle_Unit& unit) {
            // Each particle starts at a random distance and angle around the centre. The angle is
            // drawn in whole degrees and converted to radians for the cosine and sine.
            const double distance = static_cast<double>(Rnd(kBurstNear - 1, kBurstFar));
            const double angle = static_cast<double>(Rnd(0, 360)) * M_PI / 180;
            unit.PosX = distance * std::cos(angle);
            unit.PosY = distance * std::sin(angle);
            if (unit.Sender) unit.Sender->setScale(static_cast<float>(Rnd(0, 5)) / 10);
            unit.Gravity = {Particle_Gravity{0, 0, kBurstPull}};
        },
        nullptr, kBurstFade, std::nullopt, kBurstSeconds);
    if (!burst) return;
    burst->setPosition(size.width / 2, size.height / 2);
    burst->setTag(kMountsBurstTag);
    holder->addChild(burst.get(), 2);
}

// Plays the burst only if the mount on the open page has its top star. It tests the record the
// page holds and does not fetch a new one.
void g_MountsUpStarSuccess() {
    if (!page().isOpen() || !state().mount || !atTopStar(*state().mount)) return;
    mountsStarBurst(widget(kPicture));
}

void registerMountsDetailGuide() {
    Res_Btns_CallFuns(kLayout, kClose, [](engine::Widget*, int) { CloseUI_Mounts_Detail(); });
}

// Forgets the mount and the node handles without closing anything. CloseUI_Mounts_Detail calls it
// once the page is closed.
void resetMountsDetail() {
    state().mount.reset();
    state().list = {};
    state().upArrow = {};
    state().downArrow = {};
    state().powerEffect = false;
}

}  // namespace client
