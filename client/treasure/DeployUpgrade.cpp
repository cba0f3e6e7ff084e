// The formation upgrade screen: one formation at a time around its member card, with its name
// image, attributes, the total power, its battle skill at the current level, activate,
// upgrade or top level, the next-level preview, the setup screen, and the slide to the
// previous or next formation in the ring of all formations.
#include <array>
#include <string>
#include <vector>

#include "client/effects/Animation.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/skills/SkillTable.h"
#include "client/treasure/DeployLayout.h"
#include "client/treasure/DeployMsg.h"
#include "client/treasure/DeployParts.h"
#include "client/treasure/DeployScreens.h"
#include "client/treasure/GrowthParts.h"
#include "client/treasure/TreasureRefresh.h"
#include "engine/core/Log.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr float kCardWidth = 552, kCardHeight = 559;
constexpr float kSlideStep = 50;
constexpr double kSlideInterval = 0.003;
constexpr const char* kSpareCardName = "memberNode_1";
constexpr const char* kReadyName = "readyEffect";
constexpr const char* kPowerEffectName = "powerEffect";
constexpr const char* kNameImageName = "nameImage";
constexpr const char* kSkillCellName = "skillCell";
constexpr const char* kSkillIconName = "skillIcon";
constexpr int kTopZ = 10;

// The name images by the formation's position in the list (1 to 9).
constexpr std::array<const char*, 9> kNameImages = {
    "zf_05_02.png", "zf_05_01.png", "zf_05_03.png", "zf_05_04.png", "zf_05_05.png",
    "zf_05_06.png", "zf_05_07.png", "zf_05_08.png", "zf_05_09.png"};

ScreenSlot& page() {
    static ScreenSlot slot(kDeployUpgradeLayout, deploySlotOptions(kDeployUpgradeLayout));
    return slot;
}

// Everything the open screen remembers. The record is not owned: it points into the manager's own
// list, and slide and refreshNameImage find the formation's position by comparing that address, so
// a pointer to a copy would not be found. A timer id of 0 means no slide in that direction.
// allInlaid is as fresh as the last UpdateUI_NewDeployUpgrade, and raise relies on it.
struct UpgradeState {
    Deploy_Data* record = nullptr;
    bool allInlaid = false;
    std::shared_ptr<CDeployCell1> skillCell;
    engine::Ref<engine::Layout> holder;
    engine::Ref<engine::Node> shown;
    engine::Ref<engine::Node> spare;
    int prevTimer = 0;
    int nextTimer = 0;
    engine::Vec2 upgradePos;
};

UpgradeState& state() {
    static UpgradeState s;
    static ReleaseHook hook([] { s = UpgradeState{}; });
    return s;
}

// At most one of the two ids is set at a time, because slide refuses to start while either is.
bool sliding() { return state().prevTimer != 0 || state().nextTimer != 0; }

void showTag(int tag, bool shown) {
    if (engine::Node* node = page().need(tag)) node->setVisible(shown);
}

// The next-level row's NeedLevel against the main role's level: the 47006 refusal with the word.
bool levelAllows(const DataRow& next, const char* word) {
    const int64_t need = next.integer("NeedLevel");
    // Reaching the required level exactly is enough: a NeedLevel of 30 admits a role of level 30
    // and refuses one of 29 with the message.
    if (deployRoleLevel() >= need) return true;
    deployMsgWith(kDeployUpgradeLevelMsg, {std::to_string(need), word});
    return false;
}

// Activation (level 0) and upgrade alike: every slot inlaid, a next level, its NeedLevel.
void raise(int emptyMsg, const char* word) {
    // The first failed condition decides the message: an empty slot is reported before the top
    // level, and that before a role level too low. When all hold, only the request is sent;
    // nothing on the screen changes here, and g_deploy_up_success does the redraw.
    const UpgradeState& s = state();
    if (!s.record) return;
    if (!s.allInlaid) return pushMsg(emptyMsg);
    const DataRow* next = deployNextRow(*s.record);
    if (!next) return pushMsg(kDeployTopLevelMsg);
    if (levelAllows(*next, word)) sendMsg_DeployUpdate(s.record->SdsID());
}

void preview() {
    Deploy_Data* record = state().record;
    if (!record) return;
    // A formation at level 0 has nothing to compare with yet, so it is refused before the
    // top-level check.
    if (record->Level() < 1) return pushMsg(kDeployPreviewInactiveMsg);
    if (!deployNextRow(*record)) return pushMsg(kDeployTopLevelMsg);
    PushUI(UI_DeployNextProperty(record));
}

// Slides to the neighbour one step away (-1 previous, +1 next), wrapping.
void slide(int step) {
    // Brings in the neighbour's card beside the shown one, moves both by timer, and swaps their
    // roles at the end. A tap during a running slide is ignored, since a second timer would move
    // the same two cards.
    UpgradeState& s = state();
    if (sliding() || !s.record || !DeployInfoManage || !s.shown || !s.holder) return;
    std::vector<Deploy_Data>& list = DeployInfoManage->getAllDeployList();
    int at = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        if (&list[i] == s.record) at = static_cast<int>(i);
    }
    if (at < 0) return;
    const int n = static_cast<int>(list.size());
    // Adding n keeps the left side of the remainder from going negative. With nine formations, -1
    // from index 0 gives (0 - 1 + 9) % 9 = 8, and +1 from index 8 gives 18 % 9 = 0.
    Deploy_Data* next = &list[static_cast<size_t>((at + step + n) % n)];
    // The second card is cloned on the first slide only. Later slides reuse it, since the swap at
    // the end leaves the outgoing card as the new spare.
    if (!s.spare) {
        s.spare = s.shown->clone();
        s.spare->setName(kSpareCardName);
        s.holder->addChild(s.spare.get());
    }
    engine::Ref<engine::Node> incoming = s.spare;
    // Passing the card also makes it the one the member-card module holds, so a later refresh
    // without a card argument reaches the incoming card, not the one sliding out.
    UpdateUI_DeployMember(next, incoming.get());
    // The next formation starts one card width to the right and moves left; the previous one
    // starts at -552 and moves right.
    incoming->setPosition(step * kCardWidth, 0);
    const float move = -step * kSlideStep;
    int& timer = step < 0 ? s.prevTimer : s.nextTimer;
    timer = page().timer(
        [step, move] {
            UpgradeState& st = state();
            if (!st.shown || !st.spare) return;
            // Both cards shift by the same amount, so they stay side by side. Their inlay buttons
            // are kept untouchable for as long as they move.
            st.shown->setPositionX(st.shown->getPositionX() + move);
            st.spare->setPositionX(st.spare->getPositionX() + move);
            setDeployInlayTouch(st.shown.get(), false);
            setDeployInlayTouch(st.spare.get(), false);
            const float x = st.spare->getPositionX();
            // The slide lasts until the incoming card reaches or passes 0. For +1 it starts at 552
            // and loses 50 per tick: 2 after eleven ticks, -48 after the twelfth, where it ends.
            if ((step < 0 && x < 0) || (step > 0 && x > 0)) return;
            // 552 is not a multiple of 50, so the last step overshoots and the card has to be put
            // exactly at 0.
            st.spare->setPositionX(0);
            int& id = step < 0 ? st.prevTimer : st.nextTimer;
            page().deleteTimer(id);
            // Clearing the id is what makes sliding() false again; left set, it would block every
            // further slide.
            id = 0;
            // From here the card at 0 is the shown one, to which the success effect is attached,
            // and the card that slid out waits as the spare.
            std::swap(st.shown, st.spare);
            setDeployInlayTouch(st.shown.get(), true);
            setDeployInlayTouch(st.spare.get(), true);
        },
        kSlideInterval, std::nullopt, "移动");
    // The record changes when the slide starts, not when it ends. The texts and buttons around the
    // card therefore already belong to the neighbour while the cards still move, and an upgrade
    // tapped then applies to that neighbour.
    s.record = next;
    UpdateUI_NewDeployUpgrade();
}

// Shows the power of all formations together, not of the one on view. The label is centred by hand
// after its text is set, because its width depends on the number: 80 wide in a parent of 200, it
// goes to x = 60.
void refreshPower() {
    auto* label = page().need<engine::Text>(kDeployUpPower);
    if (!label || !label->getParent()) return;
    label->setString(std::to_string(DeployInfoManage ? DeployInfoManage->getAllDeployFightV() : 0));
    label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    label->setPositionX((label->getParent()->getContentSize().width - label->getContentSize().width) / 2);
}

void refreshAttributes() {
    auto* list = page().need<engine::ListView>(kDeployUpAttrList);
    if (!list || !DeployInfoManage) return;
    // The lines are rebuilt at every refresh; without emptying the list first, each slide or
    // upgrade would append another set.
    list->removeAllItems();
    for (const auto& [code, value] : DeployInfoManage->getDeployAttr(*state().record)) {
        engine::Ref<engine::Text> line = engine::Text::create(deployAttrLine(code, value), "Arial", 20);
        line->setColor(g_color.PaleGold);
        list->pushBackCustomItem(line.get());
    }
    list->refreshView();
}

// The ready effect stands beside the activate and upgrade buttons, in their parent.
engine::Node* readyHost() {
    engine::Node* button = page().need(kDeployUpActivate);
    return button ? button->getParent() : nullptr;
}

void removeReadyEffect() { deployRemoveChild(readyHost(), kReadyName); }

// next is null at the top level. With a next row, level 0 shows activate and any higher level
// shows upgrade; without one, only the top-level button shows.
void refreshButtons(const DataRow* next) {
    const Deploy_Data& r = *state().record;
    const bool active = r.Level() >= 1;
    bool empty = true;
    // True only when every slot flag is 0. This is not the opposite of allInlaid: with some slots
    // filled and some not, both are false, so the hint disappears after the first inlay.
    for (int flag : r.itemPos) empty = empty && flag == 0;
    showTag(kDeployUpActivate, !active && next);
    showTag(kDeployUpUpgrade, active && next);
    showTag(kDeployUpTop, !next);
    showTag(kDeployUpHint, !active && empty);
    if (!next) removeReadyEffect();
}

// Shows the skill at the formation's level, or its level 1 row marked "(未激活)" while the formation
// is at level 0.
void refreshSkill() {
    UpgradeState& s = state();
    const Deploy_Data& r = *s.record;
    const int64_t skill = r.baseInfo->integer("SkillID");
    const int64_t level = r.Level();
    const DataRow* row = level == 0 ? FindSkillByIDandLevel(skill, 1) : FindSkillByIDandLevel(skill, level);
    // An active formation whose level has no skill row falls back to the skill's first row, and
    // the name then carries that row's level. At level 0 there is no such fallback: the cell is
    // hidden and the description emptied.
    if (!row && level > 0) row = firstSkillRowOf(skill);
    engine::Node* desc = page().need(kDeployUpSkillDesc);
    engine::Node* cell = s.skillCell ? s.skillCell->root() : nullptr;
    if (!row) {
        if (cell) cell->setVisible(false);
        deployRich(desc, "", "", 184);
        return;
    }
    if (cell) cell->setVisible(true);
    const std::string name = row->text("SkillNameID") +
                             (level == 0 ? std::string("(未激活)") : "LV" + std::to_string(row->integer("nSkillLev")));
    deployRich(desc, growthRun(g_rich_color.PaleGold, row->text("DescID"), 22), "", 184);
    if (!cell) return;
    deployRich(FindWidByTag(cell, kDeploySlotName, kDeploySlotLayout),
               deployRun(g_rich_color.Orange, name, 22), "居中", 150);
    // The cell uses the battle-slot layout, which includes a lock; it has no meaning here and is
    // hidden.
    if (engine::Node* lock = FindWidByTag(cell, kDeploySlotLock, kDeploySlotLayout)) lock->setVisible(false);
    deployImageIn(FindWidByTag(cell, kDeploySlotIcon, kDeploySlotLayout),
                  deploySkillIcon(*row, "Skillssmalliconnumber"), kSkillIconName);
}

// The layout's own widget stays hidden and only marks the place for the image. The previous image
// is removed by name first, so sliding does not pile them up. A formation beyond the ninth gets no
// image.
void refreshNameImage() {
    engine::Node* widget = page().need(kDeployUpName);
    if (!widget || !DeployInfoManage) return;
    widget->setVisible(false);
    deployRemoveChild(widget->getParent(), kNameImageName);
    const std::vector<Deploy_Data>& list = DeployInfoManage->getAllDeployList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (&list[i] != state().record) continue;
        if (i < kNameImages.size()) deployImageOver(widget, std::string(kDeployImageDir) + kNameImages[i], kNameImageName);
        return;
    }
}

// The effect shows while a next level exists and every slot is inlaid. If it is already present it
// is left running rather than loaded again, since this is called at every refresh.
void refreshReadyEffect(const DataRow* next) {
    const UpgradeState& s = state();
    if (!next || !s.allInlaid) {
        removeReadyEffect();
        return;
    }
    engine::Node* button = page().need(kDeployUpActivate);
    if (!button || !button->getParent() || button->getParent()->getChildByName(kReadyName)) return;
    if (engine::Ref<engine::Layout> effect =
            loadAnimation_Plus(kDeployReadyEffect, 0.5, 0.5, -1, {}, AnimationOwner(int64_t{1}))) {
        effect->setName(kReadyName);
        const engine::Size size = button->getContentSize();
        // One effect serves both activate and upgrade: it is centred with the upgrade button's
        // position, noted at opening, and the activate button's size.
        effect->setPosition(s.upgradePos.x + size.width / 2, s.upgradePos.y + size.height / 2);
        effect->setLocalZOrder(kTopZ);
        button->getParent()->addChild(effect.get());
    }
}

}  // namespace

engine::Node* UI_NewDeployUpgrade(Deploy_Data* record) {
    // A record without its base row is refused, as the refreshes read the skill id through it
    // unchecked.
    if (page().isOpen() || !record || !record->baseInfo) return nullptr;
    engine::Node* root = page().open("the formation upgrade screen does not open");
    if (!root) return nullptr;
    const ScreenSlot::Tap sound{.enableTouch = true, .sound = playButtonSound};
    page().onTap(kDeployUpClose, CloseUI_NewDeployUpgrade, sound);
    page().onTap(kDeployUpActivate, [] { raise(kDeployActivateEmptyMsg, "激活"); }, sound);
    page().onTap(kDeployUpUpgrade, [] { raise(kDeployUpgradeEmptyMsg, "升阶"); }, sound);
    page().onTap(kDeployUpTop, [] { pushMsg(kDeployTopLevelMsg); }, sound);
    page().onTap(kDeployUpPreview, preview, sound);
    page().onTap(kDeployUpBattle, [] { PushUI(UI_setDeploySkill()); });
    page().onTap(kDeployUpPrev, [] { slide(-1); });
    page().onTap(kDeployUpNext, [] { slide(+1); });
    // State left from an earlier opening is wiped before the record is set. The record must be in
    // place before the init call, which builds the member card from it, and the init must precede
    // the update, which needs the skill cell and the button position.
    state() = UpgradeState{};
    state().record = record;
    InitUI_NewDeployUpgrade();
    UpdateUI_NewDeployUpgrade();
    return root;
}

// Builds what the layout does not contain: the power effect, the skill cell and the holder of the
// member card. The effect and the cell are first removed if present, so that a repeated call does
// not stack them.
void InitUI_NewDeployUpgrade() {
    UpgradeState& s = state();
    if (!page().isOpen()) return;
    deployOpeningSound(page());
    if (auto* label = page().need(kDeployUpPower); label && label->getParent()) {
        engine::Node* parent = label->getParent();
        deployRemoveChild(parent, kPowerEffectName);
        if (engine::Ref<engine::Layout> effect =
                loadAnimation_Plus(kDeployPowerEffect, 0.5, 0.5, -1, {}, AnimationOwner(int64_t{1}))) {
            effect->setName(kPowerEffectName);
            const engine::Size box = parent->getContentSize();
            effect->setPosition(box.width / 2, box.height / 2);
            // One below the label, so that the number is drawn over the effect.
            effect->setLocalZOrder(label->getLocalZOrder() - 1);
            parent->addChild(effect.get());
        }
    }
    if (engine::Node* desc = page().need(kDeployUpSkillDesc); desc && desc->getParent()) {
        if (s.skillCell && s.skillCell->root()) s.skillCell->root()->removeFromParent();
        deployRemoveChild(desc->getParent(), kSkillCellName);
        s.skillCell = CDeployCell1::create();
        if (engine::Layout* cell = s.skillCell->root()) {
            cell->setName(kSkillCellName);
            const engine::Size size = cell->getContentSize();
            // Places the cell 10 to the left of the description. With the description at x = 300
            // and a cell 80 wide, the cell starts at 210.
            cell->setPosition(desc->getPositionX() - size.width - 10,
                              desc->getPositionY() - desc->getContentSize().height);
            desc->getParent()->addChild(cell);
        }
    }
    if (auto* list = page().need<engine::ListView>(kDeployUpCardList)) {
        list->setDirection(engine::ScrollDirection::Horizontal);
        list->setBounceEnabled(false);
        s.holder = engine::Layout::create();
        s.holder->setContentSize({kCardWidth, kCardHeight});
        // A slide starts with the incoming card a full width outside the holder; clipping hides
        // the parts of both cards that lie beyond its edges.
        s.holder->setClippingEnabled(true);
        // The holder parents the card and s.shown keeps its own reference. If no card is built,
        // s.shown stays null and slide does nothing.
        if (engine::Node* card = UI_DeployMember(s.record)) {
            s.shown = card;
            card->setPosition(0, 0);
            s.holder->addChild(card);
        }
        list->pushBackCustomItem(s.holder.get());
        list->refreshView();
    }
    if (engine::Node* button = page().need(kDeployUpUpgrade)) s.upgradePos = button->getPosition();
}

// Redraws everything around the member card but not the card itself, which goes through
// UpdateUI_DeployMember.
void UpdateUI_NewDeployUpgrade() {
    UpgradeState& s = state();
    if (!page().isOpen() || !s.record || !s.record->baseInfo) return;
    // Worked out before the refreshes because the ready effect reads it. A single slot with a flag
    // other than 1 makes it false, and raise then refuses.
    s.allInlaid = true;
    for (int flag : s.record->itemPos) s.allInlaid = s.allInlaid && flag == 1;
    const DataRow* next = deployNextRow(*s.record);
    refreshPower();
    refreshAttributes();
    refreshButtons(next);
    refreshSkill();
    refreshNameImage();
    refreshReadyEffect(next);
}

// Stops the slide timers first, as their callback moves the cards that are released next. The main
// screen is refreshed, the holder leaves the list, and the page closes last, after the state has
// let go of its nodes.
void CloseUI_NewDeployUpgrade() {
    if (!page().isOpen()) return;
    UpgradeState& s = state();
    page().deleteTimer(s.prevTimer);
    page().deleteTimer(s.nextTimer);
    s.prevTimer = s.nextTimer = 0;
    CloseUI_DeployMember();
    UpdateUI_DeployMain();
    if (s.holder) s.holder->removeFromParent();
    s = UpgradeState{};
    page().close();
}

void SetVisibleUI_NewDeployUpgrade(bool visible) { page().setVisible(visible); }

std::optional<bool> GetVisibleUI_NewDeployUpgrade() { return page().visible(); }

void g_update_deployMember() {
    UpgradeState& s = state();
    if (!page().isOpen() || !s.record || !DeployInfoManage) return;
    // Looks the formation up again by id, so that the screen moves to the manager's current record
    // if it is a different object. If the id is no longer found, record and card stay as they are.
    Deploy_Data* live = DeployInfoManage->find(s.record->SdsID());
    if (!live) return;
    s.record = live;
    UpdateUI_DeployMember(live);
}

// The member card comes first because that step also renews s.record, from which the second call
// then redraws the rest. The effect is a child of the shown card, so it moves along with it.
void g_deploy_up_success() {
    if (!page().isOpen()) return;
    g_update_deployMember();
    UpdateUI_NewDeployUpgrade();
    engine::Node* card = state().shown.get();
    if (!card) return;
    if (engine::Ref<engine::Layout> effect =
            loadAnimation_Plus(kDeploySuccessEffect, 0.5, 0.5, 0, {}, AnimationOwner(int64_t{1}))) {
        effect->setName("successEffect");
        effect->setPosition(card->getContentSize().width / 2, card->getContentSize().height / 2);
        effect->setLocalZOrder(kTopZ);
        card->addChild(effect.get());
    }
}

Deploy_Data* deployUpgradeRecord() { return page().isOpen() ? state().record : nullptr; }
engine::Node* deployShownCard() { return state().shown.get(); }
engine::Node* deploySpareCard() { return state().spare.get(); }
bool deploySlideRunning() { return sliding(); }

// Forgets the fields only; deleting timers, closing the member card and closing the page are done
// in CloseUI_NewDeployUpgrade.
void resetDeployUpgradeState() { state() = UpgradeState{}; }

}  // namespace client
