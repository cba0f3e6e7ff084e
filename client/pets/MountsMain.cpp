// The mount list ("战骑界面02"): a horizontal list of cards in display order and, above it, the
// selected mount's model, name and grade with the power and summed attributes of all owned
// mounts. Opening turns the cards over one by one and then raises the selected one.
#include "client/effects/ActorLooks.h"
#include "client/effects/Animation.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemDefs.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/MountsCell.h"
#include "client/pets/MountsMsg.h"
#include "client/pets/MountsScreens.h"
#include "client/pets/PetScreens.h"
#include "client/ranks/TitleCell02.h"
#include "engine/action/Action.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "mounts";
constexpr const char* kLayout = "战骑界面02";
constexpr int kClose = 55063, kListHolder = 30354, kModelArea = 64673, kNameImage = 62626,
              kGradeImage = 35675, kPowerLabel = 38584, kAttrList = 290;
constexpr int kModelTag = 11, kPowerEffectTag = 12, kLeftArrowTag = 13, kRightArrowTag = 14;
constexpr const char* kNamePrefix = "res/UIEditor/zerarurezudare/wing/";
constexpr const char* kLeftArrow = "res/UIEditor/zerarurezudare/beibao/13176_8.png";
constexpr const char* kRightArrow = "res/UIEditor/zerarurezudare/beibao/13176_7.png";
constexpr const char* kPowerEffect = "Effect_Action/44078_start";
constexpr float kModelScale = 1.3f, kHigherModel = 80, kArrowBob = 10, kArrowStep = 0.2f;
constexpr float kAttrGap = 5;
constexpr int64_t kHighMount = 700;
constexpr size_t kArrowsFrom = 5;
// A flip takes two halves of 0.25, so with a new one every 0.3 each card starts before the one
// ahead of it has finished.
constexpr double kFlipEvery = 0.3, kAutoSelectAfter = 0.45;
// The width at which the faces are swapped: the card is then almost a line, and the change is not
// seen.
constexpr float kFlipHalf = 0.25f, kFlipNarrow = 0.01f;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag});
    return slot;
}

struct MainState {
    std::vector<MountRecord> records;
    // -1 stands for no selection, both before a default is picked and after closing.
    int64_t selected = -1;
    AutoListViewHandler<MountRecord> list;
    int flipTimer = 0;
    size_t nextFlip = 0;
    // Set by a tap on a card's icon or once the automatic selection has been scheduled, so that it
    // is scheduled at most once per opening.
    bool chosen = false;
    bool powerEffect = false;
};

MainState& state() {
    static MainState s;
    return s;
}

// Gathers the cards afresh from the list view on each call, so no card pointers are kept between
// calls. The result is empty while there is no list view.
std::vector<CMountsCell1*> cards() {
    std::vector<CMountsCell1*> out;
    if (!state().list.list_view) return out;
    for (engine::Widget* w : state().list.list_view->getItems()) {
        if (auto* card = dynamic_cast<CMountsCell1*>(w)) out.push_back(card);
    }
    return out;
}

// Searches the records last read by readRecords; an id that is not among them gives null.
MountRecord recordOf(int64_t id) {
    for (const MountRecord& r : state().records) {
        if (r->rideid == id) return r;
    }
    return nullptr;
}

void readRecords() { state().records = MountsDataManage().getAllMountsData(); }

void showSelected() {
    MountRecord record = recordOf(state().selected);
    // An unknown id leaves the previous display as it is.
    if (!record) return;
    if (auto* area = page().find<engine::Node>(kModelArea)) {
        area->removeChildByTag(kModelTag);
        // The holder carries the tag, scale and position, so the model inside needs none of them.
        // It is added even when no model loads, and the old model is gone either way.
        engine::Ref<engine::Node> holder = engine::Node::create();
        holder->setScale(kModelScale);
        const engine::Size size = area->getContentSize();
        holder->setPosition(size.width / 2, size.height / 2 + (record->rideid == kHighMount ? kHigherModel : 0));
        holder->setTag(kModelTag);
        // The model number is the rideid plus 2, so mount 700 asks for 702.
        if (engine::Ref<engine::Node> model = Effect_Get_ZhanQi(static_cast<int>(record->rideid + 2))) {
            holder->addChild(model.get());
        }
        area->addChild(holder.get());
    }
    if (auto* name = page().find<engine::ImageView>(kNameImage)) {
        name->loadTexture(kNamePrefix + record->mountsFlyInfos->_NamePic + ".png");
    }
    if (auto* grade = page().find<engine::ImageView>(kGradeImage)) {
        const int64_t g = record->mountsBaseInfos->_GradeNum;
        // Only grades 1 to 10 have a picture: grade 1 loads 10052.png and grade 10 loads
        // 10061.png. For any other grade the image is hidden, so that the last mount's grade does
        // not stay on show.
        grade->setVisible(g >= 1 && g <= 10);
        if (g >= 1 && g <= 10) {
            grade->loadTexture("res/UIEditor/zerarurezudare/Pet/" + std::to_string(10051 + g) + ".png");
        }
    }
    if (auto* power = page().find<engine::Text>(kPowerLabel)) {
        power->setString(std::to_string(MountsDataManage().getTotalFight()));
        power->setTextHorizontalAlignment(engine::TextHAlignment::Center);
        engine::Node* parent = power->getParent();
        // This function runs on every change of selection, and the flag keeps the effects from
        // piling up. It is set before loading, so a failed load is not tried again until the next
        // opening.
        if (!state().powerEffect && parent) {
            state().powerEffect = true;
            if (engine::Ref<engine::Node> effect =
                    loadAnimation_Plus_s(kPowerEffect, 0.5, 0.5, -1, {}, AnimationOwner(int64_t{1}))) {
                effect->setPosition(power->getPositionX() + power->getContentSize().width / 2,
                                    power->getPositionY() - power->getContentSize().height / 2);
                effect->setTag(kPowerEffectTag);
                parent->addChild(effect.get(), power->getLocalZOrder());
                // The effect takes the label's old order and the label moves up one, which keeps
                // the number in front.
                power->setLocalZOrder(power->getLocalZOrder() + 1);
            }
        }
    }
    if (auto* list = page().find<engine::ListView>(kAttrList)) {
        list->removeAllItems();
        for (const auto& [code, value] : MountsDataManage().getAllMountsAttr()) {
            // A code without a known name still gets its line, with only the colon and the value.
            auto name = AffixexToAttrTypeStr.find(code);
            engine::Ref<CTitleCell02> line = CTitleCell02::create();
            line->setAttrString((name == AffixexToAttrTypeStr.end() ? std::string() : name->second) + "：" +
                                mountsAttrValueText(code, value));
            list->pushBackCustomItem(line.get());
        }
    }
}

// A tap on a card's icon.
void choose(CMountsCell1* card) {
    // A tap during the flip-in calls off the automatic selection, so the player's choice is not
    // replaced.
    state().chosen = true;
    const int64_t id = card->mountsData ? card->mountsData->rideid : -1;
    // A second tap on the selected card only turns its raised state on or off; the selection and
    // the display above stay.
    if (id == state().selected) {
        card->setSelect(card->getSelect() != 1);
        return;
    }
    // Checked before any card is changed, so a card without a known record leaves the current
    // selection whole.
    if (!recordOf(id)) return;
    for (CMountsCell1* other : cards()) {
        if (other != card) other->setSelect(false);
    }
    card->setSelect(true);
    state().selected = id;
    showSelected();
}

// Makes an empty card and binds its taps; fillCard puts the record in. The taps keep a handle and
// look the card up when they fire, because the list may have dropped it by then, and they read the
// record it holds at that moment.
engine::Ref<engine::Widget> createCard(const MountRecord& record) {
    engine::Ref<CMountsCell1> card = CMountsCell1::create();
    card->setMount(record->rideid);
    engine::NodeHandle handle(card.get());
    if (card->imgIcon) {
        ScreenSlot::bindTap(card->imgIcon, [handle] {
            if (auto* c = dynamic_cast<CMountsCell1*>(handle.get())) choose(c);
        });
    }
    if (card->btnCheck) {
        ScreenSlot::bindTap(card->btnCheck, [handle] {
            auto* c = dynamic_cast<CMountsCell1*>(handle.get());
            if (!c || !c->mountsData) return;
            // The record is copied out first, since closing the list below releases the cards.
            MountRecord shown = c->mountsData;
            if (engine::Node* detail = UI_Mounts_Detail(shown)) PushUI(detail);
            CloseUI_Mounts_Main();
        }, {.sound = playButtonSound});
    }
    if (card->btnEmploy) {
        ScreenSlot::bindTap(card->btnEmploy, [handle] {
            auto* c = dynamic_cast<CMountsCell1*>(handle.get());
            if (c && c->mountsData) g_sendMsgGetMounts(c->mountsData->rideid);
        }, {.sound = playButtonSound});
    }
    return card;
}

// Puts a record into a card made by createCard, and is used for first filling and refreshing
// alike. A row of another type is returned untouched.
engine::Widget* fillCard(engine::Widget* row, const MountRecord& record) {
    auto* card = dynamic_cast<CMountsCell1*>(row);
    if (!card) return row;
    card->setMountsInfo(record);
    if (card->tips_show) card->tips_show->setVisible(MountsDataManage().isOneNeedAddRedPoint(*record));
    card->setStars(*record);
    return row;
}

// The arrows go into the holder's parent, so they stay in place while the list scrolls. A holder
// at x 100 with width 600 gets them at 100 and 700.
void addArrows(engine::Widget* holder) {
    engine::Node* parent = holder->getParent();
    if (!parent) return;
    const engine::Vec2 at = holder->getPosition();
    const engine::Size size = holder->getContentSize();
    const struct {
        const char* file;
        int tag;
        float x;
        float out;
    } arrows[] = {{kLeftArrow, kLeftArrowTag, at.x, -kArrowBob},
                  {kRightArrow, kRightArrowTag, at.x + size.width, kArrowBob}};
    for (const auto& a : arrows) {
        engine::Ref<engine::ImageView> arrow = engine::ImageView::create(a.file);
        arrow->setRotation(-90);
        arrow->setPosition(a.x, at.y + size.height / 2);
        arrow->setTag(a.tag);
        parent->addChild(arrow.get(), holder->getLocalZOrder() + 2);
        // Each arrow moves 10 outward and the same way back, so it ends every round where it began
        // and does not drift.
        engine::runAction(arrow.get(), engine::RepeatForever(engine::Sequence(
                                           {engine::MoveBy(kArrowStep, {a.out, 0}),
                                            engine::MoveBy(kArrowStep, {-a.out, 0})})));
    }
}

// Exactly one side is meant to show: the content layer or the cover.
void showFace(CMountsCell1* card, bool face) {
    if (card->cellLayer) card->cellLayer->setVisible(face);
    if (card->cover) card->cover->setVisible(!face);
}

// The automatic selection at the end of the flip-in.
void autoSelect() {
    std::vector<CMountsCell1*> all = cards();
    if (all.empty()) return;
    // The first card is the fallback when no card holds the selected id.
    CMountsCell1* target = all.front();
    for (CMountsCell1* c : all) {
        // Goes by the current selection, so a tap made during the delay before this call is kept.
        if (c->mountsData && c->mountsData->rideid == state().selected) target = c;
    }
    if (target->mountsData) state().selected = target->mountsData->rideid;
    for (CMountsCell1* other : all) {
        if (other != target) other->setSelect(false);
    }
    target->setSelect(true);
    showSelected();
}

// One timer tick: turns over the next card, or ends the flip-in when none is left. With three
// cards the ticks fall at about 0.3, 0.6 and 0.9, and the automatic selection follows at about
// 1.35.
void flipNext() {
    std::vector<CMountsCell1*> all = cards();
    // An empty list ends here on the first tick, and autoSelect then finds no card and returns.
    if (state().nextFlip >= all.size()) {
        page().deleteTimer(state().flipTimer);
        state().flipTimer = 0;
        if (!state().chosen) {
            state().chosen = true;
            page().timer([] { autoSelect(); return false; }, kAutoSelectAfter, 1, "战骑自动选择");
        }
        return;
    }
    CMountsCell1* card = all[state().nextFlip++];
    engine::NodeHandle handle(card);
    // The height is read first and passed to both halves, so only the width changes.
    const float scaleY = card->getScaleY();
    engine::runAction(card, engine::Sequence({
        engine::ScaleTo(kFlipHalf, kFlipNarrow, scaleY),
        engine::CallFunc([handle] {
            if (auto* c = dynamic_cast<CMountsCell1*>(handle.get())) showFace(c, true);
        }),
        engine::ScaleTo(kFlipHalf, 1, scaleY),
    }));
    // After the last card the closing branch runs at once instead of one tick later. The call goes
    // no deeper, because nextFlip has already reached the end.
    if (state().nextFlip >= all.size()) flipNext();
}

// Needs the cards that InitUI_Mounts_Main creates, so it has to run after it. Every card is
// covered before the first one turns.
void startFlip() {
    for (CMountsCell1* card : cards()) showFace(card, false);
    state().nextFlip = 0;
    state().flipTimer = page().timer([] { flipNext(); }, kFlipEvery, std::nullopt, "战骑翻牌");
}

}  // namespace

engine::Node* UI_Mounts_Main(std::optional<int64_t> rideid) {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the mount list does not open");
    if (!root) return nullptr;
    page().onTap(kClose, CloseUI_Mounts_Main);
    // These fields must be set before InitUI_Mounts_Main: it picks a default only when selected is
    // -1, and showSelected adds the effect only when powerEffect is false.
    state().chosen = false;
    state().powerEffect = false;
    state().selected = rideid.value_or(-1);
    MountsDataManage().setCanEmployMounts();
    InitUI_Mounts_Main();
    startFlip();
    return root;
}

void InitUI_Mounts_Main() {
    if (!page().isOpen()) return;
    readRecords();
    // A rideid given by the caller is kept. Otherwise the first record with a state other than 0
    // wins: states 0, 0, 2 select the third, and if all are 0 the first one stays.
    if (state().selected == -1 && !state().records.empty()) {
        state().selected = state().records.front()->rideid;
        for (const MountRecord& r : state().records) {
            if (r->state != 0) {
                state().selected = r->rideid;
                break;
            }
        }
    }
    // Works from the records alone, so it can run before the list has any cards.
    showSelected();
    if (auto* holder = page().need<engine::Widget>(kListHolder)) {
        state().list.init(holder, engine::ScrollDirection::Horizontal, fillCard, createCard, state().records);
        if (state().list.list_view) state().list.list_view->setBounceEnabled(false);
        if (state().records.size() >= kArrowsFrom) addArrows(holder);
    }
    if (auto* attrs = page().find<engine::ListView>(kAttrList)) {
        attrs->setBounceEnabled(false);
        attrs->setItemsMargin(kAttrGap);
    }
}

// The records are read first because both the list and showSelected draw from them. The selection
// is kept, and the cards do not turn over again.
void UpdateUI_Mounts_Main() {
    if (!page().isOpen()) return;
    readRecords();
    state().list.refresh_all_item(state().records);
    showSelected();
}

void CloseUI_Mounts_Main() {
    if (!page().isOpen()) return;
    // The timer goes first because flipNext reads the list's cards, and the list is released while
    // the page that holds it is still open.
    page().deleteTimer(state().flipTimer);
    state().flipTimer = 0;
    state().list.release();
    state().selected = -1;
    page().close();
}

void SetVisibleUI_Mounts_Main(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Mounts_Main() { return page().visible(); }
// -1 is returned both for a closed page and for an open one with no selection.
int64_t mountsMainSelected() { return page().isOpen() ? state().selected : -1; }

// Unlike closing, this also empties the records and puts the flip position and both flags back to
// their starting values.
void resetMountsScreens() {
    MainState& s = state();
    s.list.release();
    s.records.clear();
    s.selected = -1;
    s.flipTimer = 0;
    s.nextFlip = 0;
    s.chosen = false;
    s.powerEffect = false;
}

}  // namespace client
