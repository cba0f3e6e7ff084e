/*
 * Draws the five biography layouts and answers their taps. Four are screens, each held by its own
 * slot; the fifth is the card the list repeats per biography. Opening follows one path: refuse
 * when the slot is already open, open it, store the id in g_screens, bind the taps, then draw from
 * the model and the quest tables. The draw functions read the id back from g_screens, so it has to
 * be stored before they run. Taps lead from a card to the quest detail or the story page, and from
 * the detail to Memoir_FlyToFun. The popup runs on its own, with a countdown that ends in the same
 * accept as its button.
 */
#include "client/quests/BiographyScreens.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "about_quest.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/kit/FullScreen.h"
#include "client/kit/RichText.h"
#include "client/kit/Tools.h"
#include "client/quests/BiographyData.h"
#include "client/quests/BiographyMsg.h"
#include "client/quests/NpcQuestDialog.h"
#include "client/quests/QuestTables.h"
#include "client/quests/TrackerActions.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {

namespace {

constexpr const char* kTag = "biography";
constexpr const char* kTaskFolder = "res/UIEditor/zerarurezudare/task/";
constexpr const char* kStoryQuestImage = "res/UIEditor/zerarurezudare/task/jqrw.png";
constexpr int kAcceptEffectTag = 8;
constexpr int kPopupZ = 18;
constexpr int kCountdownSeconds = 10;
constexpr float kQuestNameCentreX = 101;
constexpr float kProgressWrap = 190;
constexpr float kNpcNameCentreX = 115;
// Scale units per second, so a bubble going from 0 to 1 takes 1 / 10 = 0.1 s. kBubbleHold below is
// in seconds.
constexpr double kBubbleSpeed = 10;
constexpr double kBubbleHold = 4;
constexpr int64_t kStoryQuest = 137;
constexpr int64_t kAnimationOwner = 1;
constexpr const char* kCentred = "居中";

// This slot and the three after it are function-local statics: each is built on first use and
// stays for the rest of the program, so opening, drawing, timers and closing all work on the same
// object.
ScreenSlot& listSlot() {
    static ScreenSlot slot("传记01", {.logTag = kTag, .missing = SlotMissingLine::isMissing("biography list widget")});
    return slot;
}
ScreenSlot& questSlot() {
    static ScreenSlot slot("传记04", {.logTag = kTag, .missing = SlotMissingLine::isMissing("memoir quest widget")});
    return slot;
}
ScreenSlot& storySlot() {
    static ScreenSlot slot("传记05", {.logTag = kTag, .missing = SlotMissingLine::isMissing("biography story widget")});
    return slot;
}
ScreenSlot& popSlot() {
    static ScreenSlot slot("传记03", {.logTag = kTag, .missing = SlotMissingLine::isMissing("memoir popup widget")});
    return slot;
}

// State the screens share between calls. questId and storyId keep their last value after their
// screen closes, so they mean something only while the matching slot is open; popupQuestId is put
// back to 0 on closing and can be read at any time.
struct ScreenState {
    bool firstOpen = true;
    bool clickedAccept = false;
    int64_t questId = 0;      // of the quest detail
    int64_t storyId = 0;      // of the story page
    int64_t popupQuestId = 0;  // 0 while the popup is closed
};
ScreenState g_screens;

// A font run of the rich-text markup: style, size and one of the named colours.
std::string run(int style, int size, std::string_view colour, const std::string& text) {
    // The colour is turned into a std::string because a string and a string_view can't be joined
    // with +. The run has a head and no closing mark, so callers build a line of several colours
    // by adding runs together.
    return "</F" + std::to_string(style) + "," + std::to_string(size) + "," + std::string(colour) +
           ",noneF/>" + text;
}

// A text field that may hold a number or a text; "0", 0 and empty read as none.
std::string pictureName(const DataRow& row, const std::string& field) {
    // The row may give the picture as a number or as text: 12 and "12" both return "12", while a
    // missing field, 0, "0" or a value of another type returns an empty string, which drawStory
    // takes as no picture.
    const std::optional<DataValue> v = row.value(field);
    if (!v) return {};
    if (const auto* n = std::get_if<int64_t>(&*v)) return *n == 0 ? std::string() : std::to_string(*n);
    if (const auto* s = std::get_if<std::string>(&*v)) return *s == "0" ? std::string() : *s;
    return {};
}

// Finds a node below root by tag and casts it. The result is null both when the tag is absent and
// when the node is of another type, so callers test one pointer for both cases.
template <class T = engine::Node>
T* child(engine::Node* root, int tag) {
    return dynamic_cast<T*>(FindWidByTag(root, tag));
}

// --- the cards -------------------------------------------------------------------------

void initCell(engine::Widget* widget, int entry);

ListItemModule& cells() {
    static ListItemModule module("传记02", initCell);
    return module;
}

// The hint bubble of biography 3: grows in 0.1 s from its lower right corner, holds 4 s,
// shrinks away. Ends, leaving the bubble as it is, once the card or the list is gone.
void popBubble(engine::Node* bubble) {
    // A visible bubble is still in its run, so a tap on the hint button during those seconds is
    // ignored and no second timer starts on the same node.
    if (!bubble || bubble->isVisible() || !listSlot().isOpen()) return;
    // Scaling works around the anchor, so it is moved to the lower right corner first; the scale
    // is set to 0 before the bubble is shown, so it doesn't appear at full size for a moment.
    SetAnchor(bubble, 1, 0);
    bubble->setScale(0);
    bubble->setVisible(true);
    // The timer outlives this call and the card may go in the meantime, so the callback keeps a
    // handle and asks it for the node on each tick instead of holding the raw pointer.
    const engine::NodeHandle handle(bubble);
    struct Phase {
        int step = 0;  // 0 growing, 1 holding, 2 shrinking
        double held = 0;
    };
    // The callback can't change what it captures by value, so the phase is kept behind a shared
    // pointer and carries over from tick to tick.
    auto phase = std::make_shared<Phase>();
    listSlot().timer(
        [handle, phase](double dt) {
            engine::Node* b = handle.get();
            if (!b || !b->getParent() || !listSlot().isOpen()) return false;
            switch (phase->step) {
                case 0: {
                    // The clamp makes the last step land on exactly 1 however long the tick is:
                    // with ticks of 0.04 s the scale goes 0.4, 0.8, 1. The shrinking phase clamps
                    // at 0 in the same way, and that exact 0 is what ends the timer.
                    const double s = std::min(1.0, b->getScale() + kBubbleSpeed * dt);
                    b->setScale(static_cast<float>(s));
                    if (s >= 1) phase->step = 1;
                    return true;
                }
                case 1:
                    phase->held += dt;
                    if (phase->held >= kBubbleHold) phase->step = 2;
                    return true;
                default: {
                    const double s = std::max(0.0, b->getScale() - kBubbleSpeed * dt);
                    b->setScale(static_cast<float>(s));
                    if (s > 0) return true;
                    b->setVisible(false);
                    return false;
                }
            }
        },
        "传记提示气泡");
}

// Shows the hint button of a card and binds it to the bubble. The bubble also pops by itself the
// first time such a card is drawn, after which firstOpen is false and only a tap brings it up.
// Without both the button and the bubble nothing is changed and firstOpen stays set for a later
// drawing.
void setUpHint(engine::Widget* card) {
    auto* button = child<engine::Widget>(card, kBioCardHintTag);
    engine::Node* bubble = child(card, kBioCardBubbleTag);
    if (!button || !bubble) return;
    button->setVisible(true);
    bubble->setVisible(false);
    const engine::NodeHandle handle(bubble);
    ScreenSlot::bindTap(button, [handle] { popBubble(handle.get()); }, {.enableTouch = true});
    if (g_screens.firstOpen) {
        g_screens.firstOpen = false;
        popBubble(bubble);
    }
}

// "当前任务(n/m)": n the current quest's place among the biography's quests in id order, m
// their number (n is m when the current quest is not among them).
std::string progressLine(const Biography_Data& b) {
    // The ids are copied out and sorted because the place shown is the place in id order, not in
    // QuestList order. With quests 7, 5, 6 and current quest 6 the sorted list is 5, 6, 7 and the
    // line reads (2/3); with a current quest of 9 it reads (3/3), and with no quests (0/0).
    std::vector<int64_t> ids;
    for (const Biography_Quest_Data& q : b.QuestList) ids.push_back(q.nQuestID);
    std::sort(ids.begin(), ids.end());
    const size_t m = ids.size();
    const auto at = std::find(ids.begin(), ids.end(), b.currentQuestId);
    const size_t n = at == ids.end() ? m : static_cast<size_t>(at - ids.begin()) + 1;
    return run(0, 20, g_rich_color.PaleGold, "当前任务") +
           run(0, 20, g_rich_color.Green, "(" + std::to_string(n) + "/" + std::to_string(m) + ")");
}

// Draws one card for the state of its biography. The same widget can be drawn again after the
// state has changed, so each branch sets the visibility of the condition, the quest name and the
// progress line, as well as the portrait's touch, instead of relying on what the last drawing
// left. The portrait is the one part that must exist; the others are skipped when the layout lacks
// them.
void drawCell(engine::Widget* card, const Biography_Data& b) {
    auto* portrait = child<engine::ImageView>(card, kBioCardPortraitTag);
    engine::Node* finished = child(card, kBioCardFinishedTag);
    auto* name = child<engine::Text>(card, kBioCardQuestNameTag);
    engine::Node* progress = child(card, kBioCardProgressTag);
    engine::Node* condition = child(card, kBioCardConditionTag);
    if (!portrait) {
        engine::logError(kTag, "biography card has no portrait ", kBioCardPortraitTag);
        return;
    }
    portrait->loadTexture(kTaskFolder + b.baseInfo.text("NPCpicture") + ".png");
    if (finished) finished->setVisible(b.state == BiographyStatus::Status_Fin);
    // The tap handlers run long after this call, when b may no longer refer to a live record, so
    // they capture copies of the ids and not the reference.
    const int64_t id = b.id;
    switch (b.state) {
        case BiographyStatus::Status_Ing: {
            if (b.id == kHintBiography) setUpHint(card);
            if (condition) condition->setVisible(false);
            if (name) {
                if (const DataRow* row = questRow("mydb_MemoirQuest_tbl", b.currentQuestId)) {
                    name->setString(questString(row->integer("dwQuestName")));
                }
                // With the horizontal anchor at the middle, the x position set next is the centre
                // of the name, so names of different lengths stay centred on 101. The vertical
                // anchor is kept as it was.
                name->setAnchorPoint({0.5f, name->getAnchorPoint().y});
                name->setPositionX(kQuestNameCentreX);
                name->setTextHorizontalAlignment(engine::TextHAlignment::Center);
                name->setVisible(true);
            }
            if (progress) {
                progress->setVisible(true);
                MMR_EditRichText_Plus(progress, progressLine(b), kCentred, std::nullopt, std::nullopt,
                                      kProgressWrap);
            }
            const int64_t questId = b.currentQuestId;
            portrait->setTouchEnabled(true);
            ScreenSlot::bindTap(portrait, [questId] { PushUI(UI_BiographyQuest(questId)); });
            FUN_Shader_Close(portrait);
            break;
        }
        case BiographyStatus::Status_Fin:
            if (b.id == kHintBiography) {
                if (engine::Node* hint = child(card, kBioCardHintTag)) hint->setVisible(false);
            }
            // The cast gives the three pointers one common type, which a braced list in a
            // range-for needs; name is a Text pointer while the other two are Node pointers.
            for (engine::Node* n : {condition, static_cast<engine::Node*>(name), progress}) {
                if (n) n->setVisible(false);
            }
            portrait->setTouchEnabled(true);
            ScreenSlot::bindTap(portrait, [id] { PushUI(UI_BiographyStory(id)); });
            FUN_Shader_Close(portrait);
            break;
        // Any state other than under way and finished lands here: the card shows the condition
        // text from its table row and its portrait opens nothing.
        default:
            if (b.id == kHintBiography) setUpHint(card);
            if (condition) {
                condition->setVisible(true);
                MMR_EditRichText_Plus(condition, b.baseInfo.text("Condition"), kCentred);
            }
            if (name) name->setVisible(false);
            if (progress) progress->setVisible(false);
            portrait->setTouchEnabled(false);
            portrait->addTouchEventListener(nullptr);
            FUN_Shader_HD(portrait);
            break;
    }
}

// Called by the card module to fill a widget. Entries count from 1, so entry 1 reads ids[0], and
// an entry of 0 or past the end is ignored. The list data hold only ids, so the biography is
// looked up afresh at each drawing and the card shows the model's present state.
void initCell(engine::Widget* widget, int entry) {
    const std::vector<int64_t>* ids = cells().data().get<int64_t>();
    CBiographyData* model = BiographyInfoManage();
    if (!ids || entry < 1 || entry > static_cast<int>(ids->size()) || !model) return;
    const int64_t id = (*ids)[static_cast<size_t>(entry - 1)];
    if (const Biography_Data* b = model->getBiography(id)) {
        drawCell(widget, *b);
    } else {
        engine::logWarn(kTag, "biography ", id, " is no longer in the model; its card stays as drawn");
    }
}

// Takes the ids in the model's order, which becomes the order of the cards. Without a model the
// list is empty, not an error.
std::vector<int64_t> biographyIds() {
    std::vector<int64_t> ids;
    if (CBiographyData* model = BiographyInfoManage()) {
        for (const Biography_Data& b : model->getBiographyList()) ids.push_back(b.id);
    }
    return ids;
}

// --- the quest detail ------------------------------------------------------------------

void drawRewards(const DataRow& row) {
    const std::vector<RewardItem> items = parseRewardText(rewardText(row, "chItem"), RewardForm::Memoir);
    for (size_t i = 0; i < std::size(kBioQuestRewardTags); ++i) {
        engine::Node* slot = questSlot().find(kBioQuestRewardTags[i]);
        if (!slot) continue;
        if (i >= items.size()) {
            slot->setVisible(false);
            continue;
        }
        slot->setVisible(true);
        auto* cell = dynamic_cast<CBagCell*>(slot->getChildByName("sender"));
        if (!cell) continue;
        cell->setItem(items[i].itemId);
        cell->setLockVisible(false);
        cell->setTouchEvent();
        cell->setNumVisible(true);
        if (engine::Text* num = cell->num()) {
            num->setVisible(true);
            num->setString(std::to_string(items[i].count));
        }
    }
}

// Fills the open detail from g_screens.questId. It only sets texts, pictures and visibility on
// nodes that are already there, which is why UpdateUI_BiographyQuest can call it again at any time
// while the screen is open.
void drawQuest() {
    const int64_t q = g_screens.questId;
    const DataRow* row = questRow("mydb_MemoirQuest_tbl", q);
    if (!row) return;
    if (engine::Node* target = questSlot().need(kBioQuestTargetTag)) {
        MMR_EditRichText_Plus(target, run(1, 20, g_rich_color.Orange, questString(row->integer("dwQuestTarget"))));
    }
    if (engine::Node* desc = questSlot().need(kBioQuestDescTag)) {
        MMR_EditRichText_Plus(desc, run(1, 20, g_rich_color.PaleGold, questString(row->integer("dwQuestDesc"))));
    }
    if (const DataRow* b = questRow("mydb_zhuanji_tbl", row->integer("Attribution"))) {
        if (engine::Node* title = questSlot().need(kBioQuestTitleTag)) {
            MMR_EditRichText_Plus(title, run(1, 20, g_rich_color.PaleGold, "完成") +
                                             run(1, 20, g_rich_color.Green, b->text("BiographyName")) +
                                             run(1, 20, g_rich_color.PaleGold, "可获得称号:") +
                                             run(1, 20, g_rich_color.Orange, b->text("Award")));
        }
    }
    drawRewards(*row);
    const std::vector<Mission_Track_Data>& total = getMissionTotal();
    // Walks the tracked list from the back, so when a quest has several memoir entries the latest
    // one decides; the break after the first match keeps older entries from being looked at.
    for (auto it = total.rbegin(); it != total.rend(); ++it) {
        if (it->MissionCategory != MemoirLine || it->nQuestId != q) continue;
        // The picture is replaced only for a story quest that is not yet complete; in other cases
        // the one already in the widget stays.
        if (it->MissionState != MisionComplete && it->dwQuestType == kStoryQuest) {
            if (auto* image = questSlot().find<engine::ImageView>(kBioQuestImageTag)) image->loadTexture(kStoryQuestImage);
        }
        break;
    }
    CBiographyData* model = BiographyInfoManage();
    if (const Biography_Quest_Data* record = model ? model->getQuestDataById(q) : nullptr) {
        // Shows exactly one of the two buttons: accept while the model has the quest as not
        // accepted, go in any other state. When the model has no record of the quest, both buttons
        // stay as they are.
        const bool notAccepted = record->btQuestState == QuestStatus::Status_Non;
        if (engine::Node* accept = questSlot().find(kBioQuestAcceptTag)) accept->setVisible(notAccepted);
        if (engine::Node* go = questSlot().find(kBioQuestGoTag)) go->setVisible(!notAccepted);
    }
}

// Serves both the accept and the go button, so a tap on accept here sends no 9-21 but starts the
// quest's go action. The detail is closed first and then the list below it; the list's close does
// nothing when it isn't open.
void goToQuest() {
    const int64_t q = g_screens.questId;
    Memoir_FlyToFun(q);
    CloseUI_BiographyQuest();
    CloseUI_Biography();
}

// --- the story page --------------------------------------------------------------------

void drawStory() {
    const DataRow* b = questRow("mydb_zhuanji_tbl", g_screens.storyId);
    if (!b) return;
    if (engine::Node* text = storySlot().need(kBioStoryTextTag)) {
        MMR_EditRichText_Plus(text, questString(b->integer("Story")));
    }
    engine::Node* holder = storySlot().need(kBioStoryTitleTag);
    if (!holder) return;
    holder->setOpacity(0);
    const engine::Size size = holder->getContentSize();
    // The child is placed in the holder's own coordinates, so half its size is the middle: a
    // holder of 200 by 60 puts the picture at (100, 30).
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    engine::Ref<engine::Node> picture;
    // A still picture comes before an animation: Titlepicture is read only when Picture names
    // nothing. With neither, or when the chosen one can't be created, the page is left without a
    // title picture.
    if (const std::string image = pictureName(*b, "Picture"); !image.empty()) {
        picture = engine::ImageView::create("res/img/title/" + image + ".png");
        if (picture) picture->setAnchorPoint({0.5f, 0.5f});
    } else if (const std::string animation = pictureName(*b, "Titlepicture"); !animation.empty()) {
        picture = loadAnimation_Plus_s("Effect_Action/" + animation, 0.5, 0.5, -1, {},
                                       AnimationOwner(kAnimationOwner));
    }
    if (!picture) return;
    picture->setPosition(centre);
    holder->addChild(picture.get());
}

// --- the popup -------------------------------------------------------------------------

void countdownLine(const std::string& count) {
    if (engine::Node* line = popSlot().need(kBioPopCountdownTag)) {
        line->setVisible(true);
        MMR_EditRichText_Plus(line, run(1, 22, g_rich_color.Red, count) +
                                        run(1, 22, g_rich_color.PaleGold, "后自动接取任务"),
                              kCentred);
    }
}

// Accepts the offered quest, from the button or from the end of the countdown. The open check
// makes it harmless to call once the popup is gone, when there is no quest id left to send.
void acceptPopup() {
    if (!popSlot().isOpen()) return;
    // The mark is set before the request goes out, so it is already there when the 9-21 reply is
    // handled.
    setbClickJieQButton(true);
    netData::stRecMemoirQuest req;
    req.set_nquestid(static_cast<int32_t>(g_screens.popupQuestId));
    send_msg(make_cmd(9, 21), req);
    // Closing comes last because it sets popupQuestId to 0; closed any earlier, the request would
    // carry quest 0.
    CloseUI_Memori_PopAchieve();
}

// Fills the popup and starts its countdown. The countdown runs whether or not the quest has a row,
// so a popup showing only its layout still accepts by itself. Each call starts a countdown of its
// own, so this belongs to opening and not to a refresh.
void drawPopup() {
    const DataRow* row = questRow("mydb_MemoirQuest_tbl", g_screens.popupQuestId);
    if (!row) {
        engine::logWarn(kTag, "offered memoir quest ", g_screens.popupQuestId, " has no row; the popup shows its layout");
    } else {
        if (const DataRow* npc = questRow("mydb_npcgen_tbl", questNumber(*row, "dwBegNpcID"))) {
            if (auto* face = popSlot().find<engine::ImageView>(kBioPopFaceTag)) {
                face->loadTexture("res/img/Face/" + std::to_string(npc->integer("Body")) + ".png");
            }
            if (auto* name = popSlot().find<engine::Text>(kBioPopNameTag)) {
                const std::string full = npc->text("NpcName");
                // Only the part of the name before the first underscore is shown: "Guard_02"
                // becomes "Guard". Without an underscore find returns npos and substr keeps the
                // whole name.
                name->setString(full.substr(0, full.find('_')));
                name->setAnchorPoint({0.5f, name->getAnchorPoint().y});
                name->setPositionX(kNpcNameCentreX);
                name->setTextHorizontalAlignment(engine::TextHAlignment::Center);
            }
        }
        if (const DataRow* b = questRow("mydb_zhuanji_tbl", row->integer("Attribution"))) {
            if (auto* title = popSlot().find<engine::Text>(kBioPopTitleTag)) {
                title->setString("完成传记可获得称号:" + b->text("Award"));
            }
        }
        if (engine::Node* dialogue = popSlot().need(kBioPopDialogueTag)) {
            MMR_EditRichText_Plus(dialogue, questString(row->integer("dwQuestaccept")));
        }
    }
    // The dialogs' complete-button effect, once: a popup shown again keeps the one it has.
    if (engine::Node* accept = popSlot().find(kBioPopAcceptTag); accept && !accept->getChildByTag(kAcceptEffectTag)) {
        Add_Ani_CompleteButton(accept);
    }
    countdownLine(std::to_string(kCountdownSeconds) + "秒");
    // The count is shared with the timer callback, which can't change a plain captured int. It
    // starts at 10 and is lowered before it is drawn, so the ticks show 9, 8 and so on down to 0,
    // and the tenth one accepts the quest.
    auto counter = std::make_shared<int>(kCountdownSeconds);
    popSlot().timer(
        [counter](double) {
            // The player may have accepted or closed the popup since the last tick; ending here
            // keeps the countdown from drawing on a closed popup.
            if (!popSlot().isOpen()) return false;
            --*counter;
            countdownLine(std::to_string(*counter));
            if (*counter >= 1) return true;
            acceptPopup();
            return false;
        },
        1.0, std::nullopt, "传记弹窗倒计时");
}

}  // namespace

// --- the list --------------------------------------------------------------------------

engine::Node* UI_Biography() {
    if (listSlot().isOpen()) return nullptr;
    engine::Node* root = listSlot().open("no biography list");
    if (!root) return nullptr;
    listSlot().onTap(kBioListCloseTag, CloseUI_Biography);
    listSlot().onTap(kBioListQuestLogTag, [] {
        pushMainMission();
        CloseUI_Biography();
    });
    listSlot().onTap(kBioListIdleTag, [] {});
    InitUI_Biography();
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

void InitUI_Biography() {
    auto* list = listSlot().need<engine::Widget>(kBioListViewTag);
    if (!list) return;
    MMR_ListView_Plus(list, ListView_BiographyCell, 0, ListData(biographyIds()), 0, 1, 0.0f,
                      listSlot().find(kBioListScrollTag));
}

// Hands the existing list a fresh set of ids, where InitUI_Biography builds it. Does nothing when
// the list widget isn't found.
void UpdateUI_Biography() {
    if (auto* list = listSlot().find<engine::Widget>(kBioListViewTag)) {
        MMR_ListView_Update(list, ListData(biographyIds()));
    }
}

void CloseUI_Biography() {
    // Leaving early when the list isn't open also keeps the full-screen mode untouched, so a stray
    // close can't switch it off for another screen.
    if (!listSlot().isOpen()) return;
    // The list view is cleared while the slot is still open, since the widget is found through the
    // slot.
    if (auto* list = listSlot().find<engine::Widget>(kBioListViewTag)) Cls_MMR_ListView(list);
    listSlot().close();
    Set_FULLSCREEN_UI_OPEN_MODE(false);
}

engine::Node* getBiographyMainNode() { return listSlot().root(); }

bool getbFirstOpenUI() { return g_screens.firstOpen; }

// Setting this to true makes the bubble pop by itself again the next time the hint card is drawn
// in a state other than finished.
void setbFirstOpenUI(bool on) { g_screens.firstOpen = on; }

void SetVisibleUI_Biography(bool visible) { listSlot().setVisible(visible); }

std::optional<bool> GetVisibleUI_Biography() { return listSlot().visible(); }

ListView_ItemFUNs ListView_BiographyCell() { return cells().functions(); }

engine::Widget* UI_BiographyCell(int index, bool circular) { return cells().create(index, circular); }

bool UpdateUI_BiographyCell(int index) { return cells().update(index); }

void SetDataUI_BiographyCell(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                             std::optional<float> spacing) {
    cells().setData(data, mode, perRow, spacing);
}

void CloseUI_BiographyCell() { cells().close(); }

// --- the quest detail ------------------------------------------------------------------

engine::Node* UI_BiographyQuest(int64_t questId) {
    if (questSlot().isOpen()) return nullptr;
    if (!questRow("mydb_MemoirQuest_tbl", questId)) {
        cclog("error: 任务不存在: " + std::to_string(questId));
        return nullptr;
    }
    engine::Node* root = questSlot().open("no memoir quest detail");
    if (!root) return nullptr;
    g_screens.questId = questId;
    questSlot().onTap(kBioQuestAcceptTag, goToQuest);
    questSlot().onTap(kBioQuestGoTag, goToQuest);
    questSlot().onTap(kBioQuestCloseTag, CloseUI_BiographyQuest);
    // The bag cells are created once per opening and before drawQuest, which expects to find them
    // in the slots.
    for (int tag : kBioQuestRewardTags) {
        if (engine::Node* slot = questSlot().need(tag)) {
            engine::Ref<CBagCell> cell = CBagCell::create();
            slot->addChild(cell.get());
        }
    }
    drawQuest();
    return root;
}

void UpdateUI_BiographyQuest() {
    if (questSlot().isOpen()) drawQuest();
}

void CloseUI_BiographyQuest() { questSlot().close(); }

void SetVisibleUI_BiographyQuest(bool visible) { questSlot().setVisible(visible); }

std::optional<bool> GetVisibleUI_BiographyQuest() { return questSlot().visible(); }

// --- the story page --------------------------------------------------------------------

engine::Node* UI_BiographyStory(int64_t biographyId) {
    if (storySlot().isOpen()) return nullptr;
    if (!questRow("mydb_zhuanji_tbl", biographyId)) {
        cclog("error: UI_BiographyStory传记id不存在: " + std::to_string(biographyId));
        return nullptr;
    }
    engine::Node* root = storySlot().open("no biography story page");
    if (!root) return nullptr;
    g_screens.storyId = biographyId;
    storySlot().onTap(kBioStoryCloseTag, CloseUI_BiographyStory);
    drawStory();
    return root;
}

void UpdateUI_BiographyStory() {}

void CloseUI_BiographyStory() { storySlot().close(); }

void SetVisibleUI_BiographyStory(bool visible) { storySlot().setVisible(visible); }

std::optional<bool> GetVisibleUI_BiographyStory() { return storySlot().visible(); }

// --- the popup -------------------------------------------------------------------------

engine::Node* UI_Memori_PopAchieve(const Mission_Track_Data& entry) {
    if (popSlot().isOpen()) return nullptr;
    engine::Node* root = popSlot().open("no memoir quest popup");
    if (!root) return nullptr;
    g_screens.popupQuestId = entry.nQuestId;
    popSlot().onTap(kBioPopAcceptTag, acceptPopup);
    popSlot().onTap(kBioPopCloseTag, CloseUI_Memori_PopAchieve);
    root->setLocalZOrder(kPopupZ);
    drawPopup();
    return root;
}

void UpdateUI_Memori_PopAchieve() {}

// Also called at the end of acceptPopup. The id returns to 0 here, so popAchieveQuestId reports an
// offer only while the popup is open.
void CloseUI_Memori_PopAchieve() {
    if (!popSlot().isOpen()) return;
    g_screens.popupQuestId = 0;
    popSlot().close();
}

void SetVisibleUI_Memori_PopAchieve(bool visible) { popSlot().setVisible(visible); }

std::optional<bool> GetVisibleUI_Memori_PopAchieve() { return popSlot().visible(); }

bool getbClickJieQButton() { return g_screens.clickedAccept; }

void setbClickJieQButton(bool on) { g_screens.clickedAccept = on; }

int64_t popAchieveQuestId() { return g_screens.popupQuestId; }

// Releases the four slots, closes the card module and puts the shared state back to its initial
// values, which sets firstOpen to true again, so the hint bubble will pop once more by itself.
void resetBiographyScreens() {
    for (ScreenSlot* s : {&listSlot(), &questSlot(), &storySlot(), &popSlot()}) s->release();
    cells().close();
    g_screens = {};
}

}  // namespace client
