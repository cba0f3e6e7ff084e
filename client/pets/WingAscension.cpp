// The wing ascension panels: the ascension panel ("翅膀羽化01", rows "翅膀羽化02") with the
// current and next level, what the next level adds, its materials and price, the card and
// yuanbao options and the ascend press that checks what it can and sends 19-55; the bonus
// panel ("翅膀羽化03") with what the current level adds, closed by a touch.
#include <algorithm>

#include "client/duels/DuelCalls.h"
#include "client/effects/Animation.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemBase.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/PetCalls.h"
#include "client/pets/WingCommon.h"
#include "client/pets/WingScreens.h"
#include "client/social/SocialCalls.h"
#include "client/world/Actors.h"
#include "engine/action/Action.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

// Two panels share this code, each with its own ScreenSlot and its own remembered wing number.
// UI_Wing_YH_Fly opens the ascension panel and fills FlyState; UpdateUI_Wing_YH_Fly picks the row
// for the wing's current level, closes the panel if there is nothing left to gain, and otherwise
// passes the row to fill. The option taps flip flags that drawChance shows and ascend reads.
// ascend runs its checks in order and sends the request directly or after a question. The bonus
// panel just lists what the wing already has and closes at a touch.
constexpr const char* kTag = "wings";
constexpr const char* kLayout = "翅膀羽化01";
constexpr const char* kRowLayout = "翅膀羽化02";
constexpr const char* kProLayout = "翅膀羽化03";
constexpr int kClose = 49946, kAscend = 37919, kCardOption = 29724, kCardTick = 50812, kYbOption = 61983,
              kYbTick = 14906, kChance = 43288, kLevel = 39982, kNextLevel = 24377, kLabel = 52801,
              kNextLabel = 47533, kBadge = 3751, kNextBadge = 40065, kImage = 55010, kNextImage = 35880,
              kPrice = 7425, kAttrList = 64942;
// Up to three materials. The same index names the holder, name, count and source button of one
// material in these four arrays, so they must keep equal length and order.
constexpr int kHolders[] = {31870, 29769, 19447};
constexpr int kNames[] = {19096, 61758, 45191};
constexpr int kCounts[] = {34768, 33061, 28853};
constexpr int kSources[] = {64533, 4898, 38823};
constexpr int kRowValue = 35373, kRowGain = 30691, kRowArrow = 6287;
constexpr int kProLine = 18433, kProList = 57079, kProRaised = 61055;
constexpr int kMsgTop = 380193, kMsgShort = 380192, kMsgNoCard = 380195, kMsgOwnCap = 380199;
constexpr int64_t kHeartItem = 16000006, kFeatherItem = 16000029;
// The chance starts at 60 percent and each option adds 20, so 60, 80 and 100 are the possible
// values.
constexpr int kBaseChance = 60, kOptionChance = 20;
constexpr float kCellScale = 0.7f;
constexpr float kArrowDrop = 5, kArrowTime = 0.5f;
constexpr float kLabelWrap = 189, kNextLabelWrap = 200, kPriceWrap = 39, kRowWrap = 200, kNameWrap = 142,
                kCountWrap = 116, kChanceWrap = 58, kProWrap = 300, kProRowWrap = 287;
constexpr float kProRowHeight = 24;
constexpr float kRowWidth = 290, kRowHeight = 24;
// Large enough to reach far beyond the bonus panel, so that a touch outside it closes the panel as
// well.
constexpr float kLayerSize = 10000;
constexpr int kEffectZ = 3;
constexpr const char* kAskText = "羽化飞仙几率不到100%，如果失败所有材料都将消失，是否继续?";
constexpr const char* kAskKind = "YHFLY";

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag});
    return slot;
}
ScreenSlot& proPage() {
    static ScreenSlot slot(kProLayout, {.logTag = kTag});
    return slot;
}

// The ascension panel's state. It keeps the wing's number, not a pointer, and shown() looks the
// record up anew each time, so a replaced record does no harm.
struct FlyState {
    int64_t wingId = 0;
    // The ascension row at the wing's current level, which holds the materials and price of the
    // next ascension. Borrowed from the tables and set again at each update.
    const DataRow* row = nullptr;
    int64_t topLevel = 0;
    // Clock seconds of the opening or of the last accepted ascend press; ascend measures its wait
    // from here.
    int64_t stamp = 0;
    bool card = false, yb = false;
};

FlyState& state() {
    static FlyState s;
    return s;
}

// The wing of the bonus panel, kept apart from FlyState because the two panels open and close on
// their own; 0 while there is none.
int64_t proWing = 0;

// Gives the mark that sets size and colour for the text after it. Callers append their text, and
// item and wing names go through RichText_Escape so that their characters are not read as marks.
std::string run(int size, std::string_view colour) {
    return "</F1," + std::to_string(size) + "," + std::string(colour) + ",noneF/>";
}

// Null when the manager is gone or no longer knows the wing; each caller has to test it.
const Pet_Data* shown() { return PetDataManage ? PetDataManage->getPetById(state().wingId) : nullptr; }

void rich(ScreenSlot& slot, int tag, const std::string& text, const char* align, float wrap) {
    if (auto* w = slot.find(tag)) MMR_EditRichText_Plus(w, text, align, std::nullopt, std::nullopt, wrap);
}

// Stages below 1 are raised to 1, so a wing that has not reached a stage yet shows the first
// badge. A stage without an image hides the badge.
void setBadge(int tag, int level) {
    if (auto* badge = page().find<engine::ImageView>(tag)) {
        const std::optional<std::string> image = wingBadge(std::max(1, wingStage(level)));
        badge->setVisible(image.has_value());
        if (image) badge->loadTexture(*image);
    }
}

// An unknown item gives an empty name, so that callers can build their text without a test.
std::string itemName(int64_t id) {
    const Item_Base_Data* item = findItemBase(id);
    return item ? item->szName : std::string();
}

// Redraws the chance and both ticks from the same flags, so they cannot disagree. With just the
// card chosen it shows 60 + 20 = 80%. The number is for display; the request carries the flags.
void drawChance() {
    const int chance = kBaseChance + (state().card ? kOptionChance : 0) + (state().yb ? kOptionChance : 0);
    rich(page(), kChance, run(20, g_rich_color.Green) + std::to_string(chance) + "%", "居中", kChanceWrap);
    if (auto* tick = page().find(kCardTick)) tick->setVisible(state().card);
    if (auto* tick = page().find(kYbTick)) tick->setVisible(state().yb);
}

// Draws everything that depends on the level: both levels with labels and badges, the price, the
// gains and the materials. The row must be the one at the wing's current level.
void fill(const Pet_Data& wing, const DataRow& row) {
    const int64_t level = row.integer("yuHuaLevel");
    const int64_t next = row.integer("nextLevel");
    if (auto* t = page().find<engine::Text>(kLevel)) t->setString(std::to_string(level));
    if (auto* t = page().find<engine::Text>(kNextLevel)) t->setString(std::to_string(next));
    const std::string name = RichText_Escape(wing.petBaseInfo ? wing.petBaseInfo->text("Name") : "");
    rich(page(), kLabel, run(20, g_rich_color.Orange) + wingLevelLabel(static_cast<int>(level)) + " " + name, "左对齐",
         kLabelWrap);
    rich(page(), kNextLabel, run(20, g_rich_color.Orange) + wingLevelLabel(static_cast<int>(next)) + " " + name,
         "左对齐", kNextLabelWrap);
    rich(page(), kPrice, run(20, g_rich_color.PaleGold) + wingField(&row, "nYuanbao"), "居中", kPriceWrap);
    setBadge(kBadge, static_cast<int>(level));
    setBadge(kNextBadge, static_cast<int>(next));

    // The row at a level lists the totals held after ascending from it. What the wing has now
    // therefore stands in the row one level below, which is read next to work out the gains.
    const auto [attrs, items] = PetDataManage->GetNeedItemAndProYH(&row);
    AttrMap previous;
    // At level 0 there is no row below; the earlier totals stay empty and each total counts fully
    // as gain.
    if (level != 0) {
        if (const DataRow* before = PetDataManage->getWingYuHuaInfo(wing._Petnumber, wing.yuhuaLev - 1)) {
            previous = PetDataManage->GetNeedItemAndProYH(before).first;
        } else {
            engine::logWarn(kTag, "wing ", wing._Petnumber, " has no ascension row at ", wing.yuhuaLev - 1,
                            "; the gains count from 0");
        }
    }
    if (auto* list = page().find<engine::ListView>(kAttrList)) {
        list->removeAllItems();
        for (const auto& [code, total] : attrs) {
            auto it = previous.find(code);
            // If the row below gives 300 and this one 450, the line shows 300 with a gain of 150.
            // An attribute missing below counts from 0.
            const int64_t current = it == previous.end() ? 0 : it->second;
            engine::Ref<engine::Layout> r = LoadUI(kRowLayout);
            if (!r) continue;
            r->setContentSize({kRowWidth, kRowHeight});
            if (auto* w = FindWidByTagEx(r.get(), kRowValue)) {
                MMR_EditRichText_Plus(w, run(20, g_rich_color.Orange) + wingAttrName(code) + ":" + wingAttrValue(code, current),
                                      "左对齐", std::nullopt, std::nullopt, kRowWrap);
            }
            if (auto* w = FindWidByTagEx(r.get(), kRowGain)) {
                MMR_EditRichText_Plus(w, run(20, g_rich_color.Green) + wingAttrValue(code, total - current), "左对齐",
                                      std::nullopt, std::nullopt, kRowWrap);
            }
            if (auto* arrow = FindWidByTagEx(r.get(), kRowArrow)) {
                // The arrow moves down 5 and back up 5, half a second each way, so it ends where
                // it began and does not drift as it repeats. Earlier actions are stopped first,
                // since two running together would add up.
                engine::stopAllActions(arrow);
                engine::runAction(arrow, engine::RepeatForever(engine::Sequence(
                                             {engine::MoveBy(kArrowTime, {0, -kArrowDrop}),
                                              engine::MoveBy(kArrowTime, {0, kArrowDrop})})));
            }
            list->pushBackCustomItem(r.get());
        }
    }
    // Hidden first because the number of materials can differ between levels; the loop below shows
    // the holders it fills.
    for (int tag : kHolders) {
        if (auto* h = page().find(tag)) h->setVisible(false);
    }
    // Stops at the shorter of the two lists. A fourth material would find no holder here, though
    // ascend still checks it.
    for (size_t i = 0; i < items.size() && i < std::size(kHolders); ++i) {
        const PetItemNeed& need = items[i];
        if (auto* holder = page().find(kHolders[i])) {
            holder->setVisible(true);
            putWingItemCell(holder, need.id, kCellScale, false);
        }
        // The button's name carries the item id. source() reads it back as a number, so nothing
        // else may rename these buttons.
        if (auto* source = page().find(kSources[i])) source->setName(std::to_string(need.id));
        rich(page(), kNames[i], run(20, g_rich_color.Orange) + RichText_Escape(itemName(need.id)), "左对齐", kNameWrap);
        const int64_t held = wingBagCount(need.id);
        // Red while fewer are held than needed, green from the exact number on: 4/5 is red, 5/5 is
        // green.
        rich(page(), kCounts[i],
             run(20, held < need.num ? g_rich_color.Red : g_rich_color.Green) + std::to_string(held) + "/" +
                 std::to_string(need.num),
             "左对齐", kCountWrap);
    }
}

// Opens the dialog that tells where a material comes from. The id is taken from the button's name,
// where fill put it.
void source(int tag) {
    auto* button = page().find(tag);
    if (!button) return;
    int64_t id = 0;
    // stoll throws when the name does not start with a number, as on a button that fill has not
    // named, or when the number is too large. Either way the press ends with a warning.
    try {
        id = std::stoll(button->getName());
    } catch (const std::exception&) {
        engine::logWarn(kTag, "source button ", tag, " names no material");
        return;
    }
    // The item decides first: the two known materials have their own kinds. For other items the
    // wing decides, with one kind for the first two wings and this default for the rest.
    int kind = g_BagInfoType.WingGet_2;
    if (id == kHeartItem) {
        kind = g_BagInfoType.WingUpgrade;
    } else if (id == kFeatherItem) {
        kind = g_BagInfoType.WingYuHua;
    } else if (state().wingId == kWingFirst || state().wingId == kWingSecond) {
        kind = g_BagInfoType.WingGet;
    }
    g_resourceEnterJumper(kind, CloseUI_WingDetail);
}

// The checks run in a fixed order and the first that fails ends the press: wait, table's top
// level, materials, card, yuanbao, the wing's own cap. Each one returns before the stamp is set,
// so a refused press does not restart the wait.
void ascend() {
    const Pet_Data* wing = shown();
    if (!wing || !state().row) return;
    const int64_t now = engine::clock().epochSeconds();
    // The clock counts whole seconds, so this turns away a press in the same second as the last
    // one (0 is below 0.5) and lets through one in the next second. The stamp is also set at
    // opening, so a press in that same second is ignored too.
    if (static_cast<double>(now - state().stamp) < 0.5) return;
    if (state().topLevel <= wing->yuhuaLev) {
        pushMsg(kMsgTop);
        return;
    }
    // The first material that is short ends the press, and the message names that one. Should the
    // message row be missing, its text is empty.
    for (const PetItemNeed& need : PetDataManage->GetNeedItemAndProYH(state().row).second) {
        if (wingBagCount(need.id) < need.num) {
            const SysMsgRow* msg = findSysMsgRow(kMsgShort);
            pushMsg(kMsgShort, fillPlaceholders(msg ? msg->CONTENT : "", {RichText_Escape(itemName(need.id))}));
            return;
        }
    }
    const int usecard = state().card ? 1 : 0;
    // The option can be ticked without holding a card, so the card is checked here.
    if (usecard && wingBagCount(kWingBlessCard) < 1) {
        pushMsg(kMsgNoCard);
        return;
    }
    const int useYB = state().yb ? 1 : 0;
    if (useYB) {
        const Actor_Data* me = Player_GetPlayers();
        // A missing player record is treated like too little yuanbao. Holding exactly the price is
        // enough.
        if (!me || me->yb < state().row->integer("nYuanbao")) {
            PushUI(UI_DaoHu_BuyTips_NoYb());
            return;
        }
    }
    const DataRow* base = wing->petBaseInfo;
    // A second cap, from the wing's own row and apart from the top level of the ascension table.
    // It comes after the costs, so a player short of materials is told that first.
    if (!base || base->integer("nMaxYHLevel") <= wing->yuhuaLev) {
        pushMsg(kMsgOwnCap);
        return;
    }
    const int64_t guid = wing->_I64Guid;
    // With both options the chance is 100 percent and the request goes out at once. At 60 or 80
    // percent the player is asked first, because a failure uses up the materials.
    if (usecard && useYB) {
        sendMsg_YH_Fly(guid, usecard, useYB);
    } else {
        // The answer may come after the panel has closed and its state has been wiped, so the
        // callback carries copies of the guid and both flags and does not read state().
        PushUI(UI_Friends_Ask(run(20, g_rich_color.PaleGold) + kAskText,
                              [guid, usecard, useYB] { sendMsg_YH_Fly(guid, usecard, useYB); }, kAskKind));
    }
    // Set as soon as the question is shown, whatever the answer will be.
    state().stamp = now;
}

}  // namespace

// Opens the panel for a wing. The state is wiped and filled before InitUI_Wing_YH_Fly, which finds
// the wing through state().wingId.
engine::Node* UI_Wing_YH_Fly(const Pet_Data* wing) {
    if (page().isOpen() || !wing || !PetDataManage) return nullptr;
    engine::Layout* root = page().open("the wing ascension panel does not open");
    if (!root) return nullptr;
    state() = FlyState();
    state().wingId = wing->_Petnumber;
    state().topLevel = PetDataManage->getWingYuHuaMaxLev(wing->_Petnumber);
    state().stamp = engine::clock().epochSeconds();
    page().onTap(kClose, CloseUI_Wing_YH_Fly, {.enableTouch = true, .sound = playButtonSound});
    for (int tag : kSources) page().onTap(tag, [tag] { source(tag); }, {.enableTouch = true});
    page().onTap(kAscend, ascend, {.enableTouch = true, .sound = playButtonSound});
    InitUI_Wing_YH_Fly();
    // The first update closes the panel when the wing is at the top level or has no row, so the
    // root is returned only if the page is still open; otherwise the caller would hold a closed
    // panel.
    return page().isOpen() ? root : nullptr;
}

void InitUI_Wing_YH_Fly() {
    const Pet_Data* wing = shown();
    if (!page().isOpen() || !wing) return;
    // Both pictures show the same model, since an ascension here changes the level and not the
    // picture.
    for (int tag : {kImage, kNextImage}) {
        if (auto* image = page().find<engine::ImageView>(tag)) {
            image->loadTexture(kWingImageDir + wingField(wing->petBaseInfo, "UIModelID") + ".png");
        }
    }
    // A tap flips the flag and redraws the chance. Whether the player can pay for the option is
    // left to ascend.
    page().onTap(kCardOption,
                 [] {
                     state().card = !state().card;
                     drawChance();
                 },
                 {.enableTouch = true});
    page().onTap(kYbOption,
                 [] {
                     state().yb = !state().yb;
                     drawChance();
                 },
                 {.enableTouch = true});
    // Both options start unticked. drawChance comes after the update, and just if the page is
    // still open, because the update may have closed it.
    state().card = state().yb = false;
    UpdateUI_Wing_YH_Fly();
    if (page().isOpen()) drawChance();
}

// Reads the level from the record again and picks the row to match, so after an ascension the
// panel moves on. It is registered as an item hook too, so it has to cope with a closed page.
void UpdateUI_Wing_YH_Fly() {
    if (!page().isOpen() || !PetDataManage) return;
    const Pet_Data* wing = shown();
    if (!wing) return;
    state().row = PetDataManage->getWingYuHuaInfo(wing->_Petnumber, wing->yuhuaLev);
    // At the top level there is nothing to draw: with topLevel 10 a wing at 10 closes the panel,
    // while one at 9 still shows its last step.
    if (state().topLevel <= wing->yuhuaLev) {
        CloseUI_Wing_YH_Fly();
        return;
    }
    if (!state().row) {
        engine::logInfo(kTag, "wing ", wing->_Petnumber, " has no ascension row at ", wing->yuhuaLev,
                        "; the ascension panel closes");
        CloseUI_Wing_YH_Fly();
        return;
    }
    fill(*wing, *state().row);
}

// Refreshes the wing detail screen before closing, then wipes the state so that shown() no longer
// looks for the old wing. A second call returns at the first line.
void CloseUI_Wing_YH_Fly() {
    if (!page().isOpen()) return;
    UpdateUI_WingDetail();
    page().close();
    state() = FlyState();
}

void SetVisibleUI_Wing_YH_Fly(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Wing_YH_Fly() { return page().visible(); }

// Plays one effect for success, any value but 0, and another for failure. It hangs on the running
// scene, so it does not need the ascension panel to be open.
void g_WingYuHuaOver(int success) {
    engine::Node* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    if (engine::Ref<engine::Node> effect = loadAnimation_Plus_s(
            success != 0 ? "Effect_Action/yh_01" : "Effect_Action/yh_02", 0.5, 0.5, 0, {}, AnimationOwner(int64_t{1}))) {
        effect->setPosition(visibleSize.width / 2, visibleSize.height / 2);
        scene->addChild(effect.get(), kEffectZ);
    }
}

// The wing's number must be stored before InitUI_Wing_YH_Pro, which looks the wing up by it.
engine::Node* UI_Wing_YH_Pro(const Pet_Data* wing) {
    if (proPage().isOpen() || !wing) return nullptr;
    engine::Layout* root = proPage().open("the wing ascension bonus panel does not open");
    if (!root) return nullptr;
    proWing = wing->_Petnumber;
    InitUI_Wing_YH_Pro();
    return root;
}

// Builds the text and the touch layer. The layer is added on each run, so this is meant to run
// once for each opening.
void InitUI_Wing_YH_Pro() {
    engine::Node* root = proPage().root();
    const Pet_Data* wing = PetDataManage ? PetDataManage->getPetById(proWing) : nullptr;
    if (!root || !wing) return;
    const std::string gold = run(20, g_rich_color.PaleGold);
    rich(proPage(), kProLine, gold + "当前羽化等级" + wingLevelLabel(wing->yuhuaLev) + ",增加属性:", "居中", kProWrap);
    if (auto* list = proPage().find<engine::ListView>(kProList)) {
        list->removeAllItems();
        // All lines go into one block as high as their number asks. Positions count from the
        // bottom, so y starts at the full height and drops before each line: 3 attributes give 72,
        // with lines at 48, 24 and 0, the first on top.
        const float height = kProRowHeight * static_cast<float>(wing->yuhuaPro.size());
        engine::Ref<engine::Layout> block = engine::Layout::create({kProRowWrap, height});
        float y = height;
        for (const auto& [code, value] : wing->yuhuaPro) {
            engine::Ref<engine::Layout> line = engine::Layout::create({kProRowWrap, kProRowHeight});
            y -= kProRowHeight;
            line->setPosition(0, y);
            block->addChild(line.get());
            MMR_EditRichText_Plus(line.get(), gold + wingAttrName(code) + ":" + "  " + wingAttrValue(code, value),
                                  "左对齐", 0, kProRowHeight, kProRowWrap);
        }
        list->pushBackCustomItem(block.get());
    }
    // A layer centred on the panel that catches touches and closes it.
    engine::Ref<engine::Layout> layer = engine::Layout::create({kLayerSize, kLayerSize});
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition(root->getContentSize().width / 2, root->getContentSize().height / 2);
    ScreenSlot::bindTap(layer.get(), CloseUI_Wing_YH_Pro, {.enableTouch = true});
    int top = 0;
    // Finds the highest order among the root's children, at least 0. The layer goes one above it
    // and the raised part two above, so with 4 as the highest they get 5 and 6, and the raised
    // part stays in front of the layer.
    for (const auto& child : root->getChildren()) top = std::max(top, child->getLocalZOrder());
    root->addChild(layer.get(), top + 1);
    if (auto* raised = proPage().find(kProRaised)) {
        if (engine::Node* parent = raised->getParent(); parent == root) {
            raised->setLocalZOrder(top + 2);
        } else {
            // Raised with the branch of the root that holds it.
            engine::Node* branch = raised;
            while (branch->getParent() && branch->getParent() != root) branch = branch->getParent();
            branch->setLocalZOrder(top + 2);
        }
    }
}

void UpdateUI_Wing_YH_Pro() {}
// Forgets the wing as well, so a later InitUI_Wing_YH_Pro does not look for the old one.
void CloseUI_Wing_YH_Pro() {
    proPage().close();
    proWing = 0;
}
void SetVisibleUI_Wing_YH_Pro(bool visible) { proPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_Wing_YH_Pro() { return proPage().visible(); }

// Clears what both panels remember but does not close their pages.
void resetWingAscension() {
    state() = FlyState();
    proWing = 0;
}

}  // namespace client
