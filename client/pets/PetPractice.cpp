// The pet trial screen ("宠物历练01": the five fight pets with their trial state and, for the
// selected pet, its trial with the countdown and the start, reset, finish-at-once, claim, buy
// and preview buttons), the reward dialog ("宠物历练02") and the reward preview ("宠物历练03").
// Every state change comes from the server's trial replies; the screen only asks.
#include "client/kit/FullScreen.h"
#include "client/pets/PetPractice.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <cstdio>

#include "client/effects/Animation.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemIcons.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetGrowth.h"
#include "client/pets/PetHudHooks.h"
#include "client/pets/PetScreens.h"
#include "client/story/GuideButtons.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

// Takes a pet through its timed trial, from start to claimed reward, without changing the trial
// data itself. Taps send requests for the selected pet, some after a confirmation, and
// UpdateUI_PetPractice redraws slots, detail pane and dots from the pet data as it then stands. In
// between, a local countdown and dot timers run; their ids sit in the shared state so that a
// redraw can stop them first. Claiming captures the trial's combat and reward id, which the reward
// dialog reads through g_returnPetFight to choose its sentence. The preview popup takes its item
// ids as arguments.
constexpr const char* kTag = "pets";
constexpr const char* kLayout = "宠物历练01";
constexpr const char* kRewardLayout = "宠物历练02";
constexpr const char* kPreviewLayout = "宠物历练03";
constexpr const char* kCellLayout = "背包格子";
constexpr size_t kSlots = 5;
// Parallel tables of widget tags: index k in the heads, names, status texts, markers, tabs and
// dots is the same slot, and slot k shows the k-th pet of slotPets. A reordering has to be made in
// all of them.
constexpr int kHeads[] = {53426, 15476, 55117, 1354, 64942};
constexpr int kNames[] = {48530, 46382, 47607, 48032, 35449};
constexpr int kStatus[] = {40058, 32444, 20166, 55381, 24012};
constexpr int kMarkers[] = {17088, 11061, 60343, 18227, 65160};
constexpr int kTabs[] = {30308, 10408, 32745, 55731, 6385};
constexpr int kDots[kSlots][3] = {{2658, 51507, 15753}, {42689, 3322, 54239}, {21626, 59752, 27709},
                                  {47970, 5204, 25473}, {54012, 5316, 24655}};
constexpr int kKind = 4782, kTask = 20658, kTrialCount = 32735, kLeft = 58589, kBuy = 17426, kFreeReset = 47166,
              kIdle = 2436, kStart = 62425, kReset = 7213, kCountdown = 8940, kQuick = 36919, kFinished = 53978,
              kClaim = 5065, kPreview = 20443, kClose = 54154, kHidden = 61078;
constexpr int kRunning[] = {15433, 14744, 52075};
// The preview's slots have consecutive tags from the first one, so the eight of them are 11 to 18.
constexpr int kRewardList = 21118, kRewardClose = 55872, kPreviewClose = 31576, kPreviewFirstSlot = 11;
constexpr size_t kPreviewSlots = 8;
constexpr int kTrialFunction = 58;
constexpr int kMsgNoPet = 69006;
constexpr int64_t kDefaultPet = 10101;
constexpr const char* kDim = "res/UIEditor/zerarurezudare/Pet/ll_03_10.png";
constexpr const char* kFrame = "res/UIEditor/zerarurezudare/Pet/ll_01_4.png";
constexpr const char* kFinishedEffect = "Effect_Action/44067_start";
// The overlay is more opaque over a pet that is not recruited than over one that is out on a
// trial.
constexpr int kDimRunning = 100, kDimUnrecruited = 200;
constexpr const char* kFreeResetText =
    "任务共分初级历练、高级历练、史诗历练。重置后将放弃当前历练并随机获得上述三种历练之一，是否重置？";
constexpr const char* kPaidResetTail =
    "元宝重置当前历练，任务共分初级历练、高级历练、史诗历练。重置后将放弃当前历练并随机获得上述三种历练之一，是否重置？";
constexpr float kRowGap = 95, kRowX = 20, kRowHeight = 90, kGridWidth = 600;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag});
    return slot;
}
ScreenSlot& reward() {
    static ScreenSlot slot(kRewardLayout, {.logTag = kTag});
    return slot;
}
ScreenSlot& preview() {
    static ScreenSlot slot(kPreviewLayout, {.logTag = kTag});
    return slot;
}

// Begins afresh with each opening, which also puts the selection back on the default pet. The
// timer ids are kept here to be deleted before a redraw starts new ones; 0 stands for no
// countdown. The three time fields are the remaining time as shown.
struct PracticeState {
    int64_t selected = kDefaultPet;
    std::string kindNames[3];
    std::vector<int> dotTimers;
    int countdownTimer = 0;
    int64_t hours = 0, minutes = 0, seconds = 0;
};

// What outlives the screen: the captures of the last claim.
struct Captures {
    int64_t combat = 0;
    int64_t rewardid = 0;
};

PracticeState& state() {
    static PracticeState s;
    return s;
}
Captures& captures() {
    static Captures c;
    return c;
}

const Pet_Data* petOf(int64_t id) { return PetDataManage ? PetDataManage->getPetById(id) : nullptr; }
std::string nameOf(const Pet_Data& pet) { return pet.petBaseInfo ? pet.petBaseInfo->text("Name") : std::string(); }

void rich(engine::Node* node, const std::string& text, const char* align, float wrap) {
    if (node) MMR_EditRichText_Plus(node, text, align, std::nullopt, std::nullopt, wrap);
}

void show(int tag, bool visible) {
    if (engine::Node* n = page().find(tag)) n->setVisible(visible);
}

std::string paleGold(const std::string& text) { return growthRun(1, 20, g_rich_color.PaleGold) + text; }

void confirm(const std::string& text, std::function<void()> onOk) {
    PushUI(UI_FuBen_Trips(paleGold(text), std::move(onOk), nullptr));
}

// Null when there is no pet or the pet has no trial. The result points into the pet's own data, so
// it should not be kept beyond the call at hand.
const PetPracticeInfo* trialOf(const Pet_Data* pet) {
    if (!pet || !pet->praInfo) return nullptr;
    return &*pet->praInfo;
}

// A trial counts as running once it has an end time and until the finished flag is set. A
// countdown at zero therefore still counts as running while the flag is missing.
bool running(const PetPracticeInfo* trial) { return trial && trial->endtime > 0 && !trial->bfinish; }

// ---- countdown ----

void drawCountdown() {
    // Two digits are the minimum, not a limit: 1 hour, 2 minutes and 5 seconds give 01:02:05, and
    // 120 hours show as 120:00:00.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(state().hours),
                  static_cast<long long>(state().minutes), static_cast<long long>(state().seconds));
    rich(page().find(kCountdown), growthRun(1, 20, g_rich_color.Green) + buf, "居中", 150);
}

// Takes one second off the shown time and tells whether there is more to count. It changes the
// display alone; the trial stays as it is in the pet data.
bool tickCountdown() {
    PracticeState& s = state();
    // At zero it draws once more, forgets the timer id and returns false. The tick that goes from
    // 00:00:01 to 00:00:00 still returns true, so this branch is reached one second later.
    if (s.hours == 0 && s.minutes == 0 && s.seconds == 0) {
        drawCountdown();
        s.countdownTimer = 0;
        return false;
    }
    if (s.seconds > 0) {
        --s.seconds;
    } else if (s.minutes > 0) {
        // Borrows from the next larger unit: 00:05:00 becomes 00:04:59 and 01:00:00 becomes
        // 00:59:59. The zero check above guarantees that there is something left to borrow from.
        --s.minutes;
        s.seconds = 59;
    } else {
        --s.hours;
        s.minutes = 59;
        s.seconds = 59;
    }
    drawCountdown();
    return true;
}

void stopCountdown() {
    page().deleteTimer(state().countdownTimer);
    state().countdownTimer = 0;
}

void startCountdown(int64_t endtime) {
    // 64 bits throughout: a trial of any length shows its hours in full.
    const int64_t left = endtime - engine::clock().epochSeconds();
    PracticeState& s = state();
    // 3725 seconds left split into 1 hour, 62 % 60 = 2 minutes and 5 seconds. An end time already
    // past gives zeros and not negative fields.
    s.hours = left > 0 ? left / 3600 : 0;
    s.minutes = left > 0 ? left / 60 % 60 : 0;
    s.seconds = left > 0 ? left % 60 : 0;
    drawCountdown();
    s.countdownTimer = page().timer([](double) { return tickCountdown(); }, 1.0, std::nullopt, "历练倒计时");
}

// ---- the detail pane ----

void drawPane() {
    // Stopped before the checks that may return early. Otherwise the countdown of the pet shown
    // before would go on writing its time into the pane.
    stopCountdown();
    const Pet_Data* pet = petOf(state().selected);
    const PetPracticeInfo* trial = trialOf(pet);
    if (!trial || trial->rewardid == 0) return;
    const std::optional<ExperRewardRecord> row = experReward(trial->rewardid);
    if (!row) return;
    // The kind is 1 to 3 while kindNames starts at 0, hence the minus one. A kind outside that
    // range is logged and its text blanked, so the name of another trial does not remain.
    if (row->nType >= 1 && row->nType <= 3) {
        rich(page().find(kKind), state().kindNames[row->nType - 1], "居中", 104);
    } else {
        engine::logWarn(kTag, "trial ", trial->rewardid, " has kind ", row->nType, " outside 1 to 3; no kind name");
        rich(page().find(kKind), "", "居中", 104);
    }
    rich(page().find(kTask), row->experDesc, "左对齐", 382);
    const std::string green = growthRun(1, 20, g_rich_color.Green);
    rich(page().find(kTrialCount), green + std::to_string(pet->totalPetPra) + "/2", "左对齐", 150);
    rich(page().find(kLeft), green + std::to_string(pet->lefttimes), "居中", 50);
    rich(page().find(kFreeReset), green + "今日剩余免费重置次数:" + std::to_string(pet->resettimes), "居中", 300);
    // Finished wins over the end time, and what is left is idle or running, so exactly one of the
    // three is true. The widget groups below are switched by these flags both ways, which clears
    // what the previous pet had shown.
    const bool finished = trial->bfinish;
    const bool idle = !finished && trial->endtime == 0;
    const bool run = !finished && !idle;
    for (int tag : {kIdle, kStart, kReset, kFreeReset}) show(tag, idle);
    for (int tag : {kCountdown, kQuick}) show(tag, run);
    for (int tag : kRunning) show(tag, run);
    show(kFinished, finished);
    show(kClaim, finished);
    if (finished) {
        // The pet's name is escaped before it fills the placeholder, because the result is parsed
        // as rich text.
        rich(page().find(kFinished),
             growthRun(1, 20, g_rich_color.PaleGold) + fillPlaceholders(row->finishExperDesc, {RichText_Escape(nameOf(*pet))}),
             "居中", 387);
    }
    // Comes last, when the countdown label has been made visible; the old timer was stopped at the
    // top, so one countdown runs at a time.
    if (run) startCountdown(trial->endtime);
}

// ---- the slots ----

void putFrame(engine::Node* head) {
    if (!head) return;
    engine::Ref<engine::ImageView> frame = engine::ImageView::create(kFrame);
    frame->setName("select_frame");
    frame->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = head->getContentSize();
    frame->setPosition(size.width / 2, size.height / 2);
    head->addChild(frame.get(), 2);
}

// Lays a darkening picture over a head, on layer 1. The selection frame goes on 2 and the finished
// effect on 3, so both stay visible above it.
void dim(engine::Node* head, int opacity) {
    engine::Ref<engine::ImageView> overlay = engine::ImageView::create(kDim);
    overlay->setName("dim");
    overlay->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = head->getContentSize();
    overlay->setPosition(size.width / 2, size.height / 2);
    overlay->setOpacity(opacity);
    head->addChild(overlay.get(), 1);
}

// Draws one slot as not recruited, running, finished or ready, tested in that order. The pet's
// name takes the colour of the state: grey, red, and green for the last two.
void drawSlot(size_t k, const Pet_Data& pet) {
    engine::Node* head = page().find(kHeads[k]);
    if (!head) return;
    // The head carries its pet's number as its name, and tapHead reads the number back from there.
    head->setName(std::to_string(pet._Petnumber));
    // Overlay and effect of the last draw are removed by name, so a repeated update does not stack
    // them. The selection frame is left in place.
    head->removeChildByName("dim");
    head->removeChildByName("finish");
    const PetPracticeInfo* trial = trialOf(&pet);
    std::string_view colour = g_rich_color.Green;
    auto* status = dynamic_cast<engine::Text*>(page().find(kStatus[k]));
    // Shown again by default, because the running state hides it and the slot may have left that
    // state since.
    if (status) status->setVisible(true);
    show(kMarkers[k], !pet.isEmployed);
    if (!pet.isEmployed) {
        dim(head, kDimUnrecruited);
        growthLabel(status, "(未招募)", g_color.Gray);
        colour = g_rich_color.Gray;
    } else if (running(trial)) {
        dim(head, kDimRunning);
        if (status) status->setVisible(false);
        colour = g_rich_color.Red;
    } else if (trial && trial->bfinish) {
        growthLabel(status, "(历练完成)", g_color.Green);
        if (engine::Ref<engine::Layout> effect =
                loadAnimation_Plus(kFinishedEffect, 0.5, 0.5, -1, {}, AnimationOwner(int64_t{1}))) {
            effect->setName("finish");
            const engine::Size size = head->getContentSize();
            effect->setPosition(size.width / 2, size.height / 2);
            head->addChild(effect.get(), 3);
        }
    } else {
        growthLabel(status, "(可历练)", g_color.Green);
    }
    rich(page().find(kNames[k]), growthRun(1, 20, colour) + RichText_Escape(nameOf(pet)), "居中", 100);
}

// The pets that have a slot: the first five of the pet list, or fewer if there are fewer. The
// order decides which slot a pet gets.
std::vector<Pet_Data*> slotPets() {
    std::vector<Pet_Data*> pets = PetDataManage ? PetDataManage->getAllPetData() : std::vector<Pet_Data*>();
    if (pets.size() > kSlots) pets.resize(kSlots);
    return pets;
}

// Restarts the moving dots of the running trials. The old timers are deleted first, otherwise each
// update would add another set that drives the same dots.
void drawDots() {
    for (int id : state().dotTimers) page().deleteTimer(id);
    state().dotTimers.clear();
    const std::vector<Pet_Data*> pets = slotPets();
    for (size_t k = 0; k < kSlots; ++k) {
        // Hidden by default, so a slot that is empty or no longer running loses its dots; the
        // running ones are shown again below.
        show(kTabs[k], false);
        if (k >= pets.size() || !pets[k]->isEmployed || !running(trialOf(pets[k]))) continue;
        show(kTabs[k], true);
        // The counter is shared between the copies of the step function, so the call made at once
        // and the later timer ticks continue one count. Each slot has its own counter.
        auto shown = std::make_shared<int>(0);
        // Lights one, two, then three dots and starts over with one: from 0 the count goes 1, 2,
        // 3, 1, as 3 % 3 + 1 is 1.
        auto step = [k, shown] {
            *shown = *shown % 3 + 1;
            for (int d = 0; d < 3; ++d) show(kDots[k][d], d < *shown);
        };
        step();
        state().dotTimers.push_back(page().timer([step](double) { step(); }, 1.0, std::nullopt, "飘动"));
    }
}

// Selects the pet of the tapped head. The checks come before the frame moves, so a refused tap
// leaves the selection and its frame where they were.
void tapHead(size_t k) {
    engine::Node* head = page().find(kHeads[k]);
    // drawSlot stores the pet number as the name. A head whose name is not a number has no pet,
    // and the tap is ignored.
    const std::optional<double> id = head ? tonumber(head->getName()) : std::nullopt;
    if (!id) return;
    const int64_t petId = static_cast<int64_t>(*id);
    if (petId == state().selected) return;
    const Pet_Data* pet = petOf(petId);
    if (!pet || !pet->isEmployed) {
        pushMsg(kMsgNoPet, "尚未招募");
        return;
    }
    for (int tag : kHeads) {
        if (engine::Node* h = page().find(tag)) h->removeChildByName("select_frame");
    }
    // The selection is set before the pane is drawn, because drawPane looks the pet up through it.
    putFrame(head);
    state().selected = petId;
    drawPane();
}

// ---- the requests ----

const Pet_Data* selectedPet() { return petOf(state().selected); }

// Asks for confirmation with the price of the pet's own trial. Without a trial or a reward row
// there is no price to name, so no question appears.
void quickFinish() {
    const PetPracticeInfo* trial = trialOf(selectedPet());
    const std::optional<ExperRewardRecord> row = trial ? experReward(trial->rewardid) : std::nullopt;
    if (!row) return;
    // The id is copied for the callback, so the request goes to the pet that the question was
    // about, even if another is selected by the time it is confirmed.
    const int64_t pet = state().selected;
    confirm("是否花费" + std::to_string(row->finishCostGold) + "元宝快速完成历练？", [pet] { sendMsg_PracticeQuick(pet); });
}

// Remembers the trial's combat and reward id before asking, since the dialog needs them to word
// its result and the pet's trial may have changed by then. Without a trial both are 0.
void claim() {
    const PetPracticeInfo* trial = trialOf(selectedPet());
    captures().combat = trial ? trial->combat : 0;
    captures().rewardid = trial ? trial->rewardid : 0;
    sendMsg_PracticeGetReward(state().selected);
}

// The price goes by the selected pet's purchase count, but the request itself names no pet.
void buy() {
    const Pet_Data* pet = selectedPet();
    const std::optional<ExperResetCostRecord> price = experResetCost(pet ? pet->buyPraTimes : 0);
    if (!price) return;
    confirm("是否花费" + std::to_string(price->dwTimeCost) + "元宝购买一次历练次数？今日未消耗完的次数，第二天将被重置。",
            [] { sendMsg_BuyPracticeTimes(); });
}

// Free resets are used up before paid ones. Both ways send the same request after the
// confirmation; they differ in the question, and the paid one needs a price row.
void resetTrial() {
    const Pet_Data* pet = selectedPet();
    if (!pet) return;
    const int64_t id = state().selected;
    if (pet->resettimes > 0) {
        confirm(kFreeResetText, [id] { sendMsg_PracticeTimesRep(id); });
        return;
    }
    const std::optional<ExperResetCostRecord> price = experResetCost(pet->buyPraRepTimes);
    if (!price) return;
    confirm("花费" + std::to_string(price->dwCost) + kPaidResetTail, [id] { sendMsg_PracticeTimesRep(id); });
}

void openPreview() {
    const PetPracticeInfo* trial = trialOf(selectedPet());
    const std::optional<ExperRewardRecord> row = trial ? experReward(trial->rewardid) : std::nullopt;
    if (!row) return;
    // The preview field is a list of item ids separated by bars, handed over in pieces;
    // UI_PetRewardShow turns them into numbers.
    PushUI(UI_PetRewardShow(Split(row->rewardPreview, "|")));
}

}  // namespace

// Names the type of each field that experReward and experResetCost read below. A field added there
// needs its entry here as well.
void declareTrialTables() {
    using F = FieldType;
    declareTableFields(kExperRewardTable, {{"nType", F::Integer},
                                           {"experDesc", F::Text},
                                           {"finishExperDesc", F::Text},
                                           {"finishCostGold", F::Integer},
                                           {"rewardPreview", F::Text},
                                           {"dwCombat", F::Integer},
                                           {"fightEnoughDesc", F::Text},
                                           {"fightLessDesc", F::Text}});
    declareTableFields(kExperResetCostTable, {{"dwTimeCost", F::Integer}, {"dwCost", F::Integer}});
}

// Copies a reward row into a record, so callers do not depend on the table afterwards. A missing
// table or row is logged and gives nothing; this includes id 0 if the table has no such row.
std::optional<ExperRewardRecord> experReward(int64_t rewardId) {
    const DataTable* table = findDataTable(kExperRewardTable);
    const DataRow* row = table ? table->row(rewardId) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "trial reward ", rewardId, " has no row in ", kExperRewardTable);
        return std::nullopt;
    }
    ExperRewardRecord r;
    r.nType = row->integer("nType");
    r.experDesc = row->text("experDesc");
    r.finishExperDesc = row->text("finishExperDesc");
    r.finishCostGold = row->integer("finishCostGold");
    r.rewardPreview = row->text("rewardPreview");
    r.dwCombat = row->integer("dwCombat");
    r.fightEnoughDesc = row->text("fightEnoughDesc");
    r.fightLessDesc = row->text("fightLessDesc");
    return r;
}

// Finds the price for a number of purchases already made. The rows are counted from 1 up to the
// first gap, so the keys must be consecutive.
std::optional<ExperResetCostRecord> experResetCost(int64_t n) {
    const DataTable* table = findDataTable(kExperResetCostTable);
    int64_t length = 0;
    while (table && table->row(length + 1)) ++length;
    // Counts beyond the table keep the last price: with rows 1 to 5, a count of 3 reads row 3 and
    // a count of 7 reads row 5. A count of 0 asks for row 0.
    const int64_t key = n < length ? n : length;
    const DataRow* row = table ? table->row(key) : nullptr;
    if (!row) {
        engine::logWarn(kTag, kExperResetCostTable, " has no price row ", key, " for ", n,
                        " purchases; nothing is asked");
        return std::nullopt;
    }
    return ExperResetCostRecord{row->integer("dwTimeCost"), row->integer("dwCost")};
}

// Opens the screen, provided the function is unlocked and a pet with a slot is recruited. These
// checks come before the layout opens, so a refusal shows its message and leaves the earlier state
// untouched.
engine::Node* UI_PetPractice() {
    notePetScreenCall("UI_PetPractice");
    if (page().isOpen()) return nullptr;
    if (std::optional<int> locked = petHudHooks().lockedFunctionMessage(kTrialFunction)) {
        pushMsg(*locked);
        return nullptr;
    }
    bool anyRecruited = false;
    for (const Pet_Data* pet : slotPets()) anyRecruited = anyRecruited || pet->isEmployed;
    if (!anyRecruited) {
        pushMsg(kMsgNoPet, "尚未招募任何宠物");
        return nullptr;
    }
    engine::Layout* root = page().open("the pet trial screen does not open");
    if (!root) return nullptr;
    // Reset before the taps and kind names are set up. Done any later, it would wipe the names
    // that drawPane needs during the init step.
    state() = PracticeState();
    const ScreenSlot::Tap sound{.enableTouch = true, .sound = playButtonSound};
    page().onTap(kStart, [] { sendMsg_Practice(state().selected); }, sound);
    page().onTap(kReset, resetTrial, sound);
    page().onTap(kQuick, quickFinish, sound);
    page().onTap(kClaim, claim, sound);
    page().onTap(kBuy, buy, sound);
    page().onTap(kPreview, openPreview, sound);
    page().onTap(kClose, CloseUI_PetPractice, sound);
    state().kindNames[0] = growthRun(1, 20, g_rich_color.Blue) + "初级历练";
    state().kindNames[1] = growthRun(1, 20, g_rich_color.Purple) + "高级历练";
    state().kindNames[2] = growthRun(1, 20, g_rich_color.Orange) + "史诗历练";
    for (size_t k = 0; k < kSlots; ++k) page().onTap(kHeads[k], [k] { tapHead(k); }, {.enableTouch = true});
    InitUI_PetPractice();
    return root;
}

// Sets the head pictures, which later updates leave alone, and then runs the first full update.
// The screen must be open and kindNames filled.
void InitUI_PetPractice() {
    if (!page().isOpen()) return;
    const std::vector<Pet_Data*> pets = slotPets();
    for (size_t k = 0; k < pets.size(); ++k) {
        auto* head = page().find<engine::Button>(kHeads[k]);
        if (head && pets[k]->petBaseInfo) head->loadTextureNormal(growthFace(pets[k]->petBaseInfo->integer("HeadID")));
    }
    show(kHidden, false);
    UpdateUI_PetPractice();
}

// Redraws the whole screen from the present pet data. The slots come first, as they give the heads
// the names that taps rely on; the pane and the dots then restart their own timers.
void UpdateUI_PetPractice() {
    notePetScreenCall("UpdateUI_PetPractice");
    if (!page().isOpen()) return;
    const std::vector<Pet_Data*> pets = slotPets();
    for (size_t k = 0; k < pets.size(); ++k) drawSlot(k, *pets[k]);
    // Places the frame when nobody has tapped yet: the default selection is framed on the first
    // head. For another selection the frame from tapHead is still there, since drawSlot does not
    // remove it.
    if (state().selected == kDefaultPet) {
        for (int tag : kHeads) {
            if (engine::Node* h = page().find(tag)) h->removeChildByName("select_frame");
        }
        putFrame(page().find(kHeads[0]));
    }
    drawPane();
    drawDots();
}

// Forgets the timer ids along with the page. The selection and the captures stay, because the
// reward dialog may still ask for them through g_returnPetFight.
void CloseUI_PetPractice() {
    if (!page().isOpen()) return;
    page().close();
    state().dotTimers.clear();
    state().countdownTimer = 0;
}

void SetVisibleUI_PetPractice(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_PetPractice() { return page().visible(); }

// What the reward dialog needs to know about the fight: the pet is the present selection, while
// combat and reward id are those of the last claim.
PetFightCapture g_returnPetFight() { return {state().selected, captures().combat, captures().rewardid}; }

namespace {

// The reward grid holds a cell for every entry in rows of five, but makes the cells only of
// the rows the list shows and one more on each side: the rows the list scrolls to are made as
// they come in and those it leaves go, so that a reward of any length costs what the dialog
// shows.
struct RewardGrid {
    std::vector<std::pair<int64_t, int64_t>> items;
    int64_t rows = 0;
    engine::Ref<engine::Layout> grid;
    std::map<int64_t, std::vector<engine::Ref<engine::Layout>>> made;  // row (from 1) -> its cells
};

RewardGrid& rewardGrid() {
    static RewardGrid g;
    return g;
}

// Makes the cells of one row, counted from 1. Row 3 starts at entry 10 and ends at 14, or earlier
// if the entries run out.
void makeRewardRow(RewardGrid& g, int64_t row) {
    // The entry is created even if no cell follows, so the row counts as made and is not tried
    // again until it has scrolled out of the band.
    std::vector<engine::Ref<engine::Layout>>& cells = g.made[row];
    const size_t first = static_cast<size_t>(row - 1) * 5;
    for (size_t i = first; i < std::min(first + 5, g.items.size()); ++i) {
        const int64_t place = static_cast<int64_t>(i) % 5 + 1;
        engine::Ref<engine::Layout> frame = LoadUI(kCellLayout);
        if (!frame) continue;
        // Places 1 to 5 sit at x 20, 115, 210, 305 and 400. Height is counted from the bottom, so
        // with 3 rows the first is at 180 and the last at 0.
        frame->setPosition(static_cast<float>(place - 1) * kRowGap + kRowX,
                           static_cast<float>(g.rows - row) * kRowHeight);
        const auto& [id, count] = g.items[i];
        if (engine::Ref<engine::ImageView> cell = Item_GetSender_ModelID(id, id == kGoldItemID, count)) {
            frame->addChild(cell.get());
        }
        g.grid->addChild(frame.get());
        // Also kept in the map, since showRewardRows needs the cells to take them off the grid
        // again.
        cells.push_back(frame);
    }
}

// Makes the rows that the list shows now (and one on each side) and lets the others go.
void showRewardRows(engine::ListView& list) {
    RewardGrid& g = rewardGrid();
    // Skipped unless the grid hangs in this very list, because the positions below make sense only
    // within its container.
    if (!g.grid || g.grid->getParent() != list.getInnerContainer()) return;
    // The band of the grid the list shows, in the grid's own coordinates; row r lies from
    // (rows - r) x the row height upward.
    const double low = -list.getInnerContainerPosition().y - g.grid->getPositionY();
    const double high = low + list.getContentSize().height;
    // Rounding outward gives the extra row at either end. With 10 rows and a band from 180 to 450,
    // first is 10 - 5 = 5 and last is 11 - 2 = 9: rows 6 to 8 fill the band, 5 and 9 are the
    // spares.
    const int64_t first = std::max<int64_t>(1, static_cast<int64_t>(std::floor(g.rows - high / kRowHeight)));
    const int64_t last = std::min<int64_t>(g.rows, static_cast<int64_t>(std::ceil(g.rows + 1 - low / kRowHeight)));
    // Rows outside the band go first. Erasing returns the next position, so the loop steps forward
    // itself only for rows that stay.
    for (auto it = g.made.begin(); it != g.made.end();) {
        if (it->first >= first && it->first <= last) {
            ++it;
            continue;
        }
        for (const engine::Ref<engine::Layout>& cell : it->second) cell->removeFromParent();
        it = g.made.erase(it);
    }
    for (int64_t row = first; row <= last; ++row) {
        // Rows already made are left alone, so small scroll steps cost nothing beyond the check.
        if (!g.made.count(row)) makeRewardRow(g, row);
    }
}

}  // namespace

// Opens the dialog with a sentence about the fight followed by the item grid. If the list is
// absent or there are no items, the dialog still opens, with less in it.
engine::Node* UI_PetPracticeReward(const std::vector<std::pair<int64_t, int64_t>>& items) {
    std::string text;
    for (const auto& [id, n] : items) text += (text.empty() ? "" : ",") + std::to_string(id) + "x" + std::to_string(n);
    notePetScreenCall("UI_PetPracticeReward(" + text + ")");
    if (reward().isOpen()) return nullptr;
    engine::Layout* root = reward().open("the trial reward dialog does not open");
    if (!root) return nullptr;
    reward().onTap(kRewardClose, CloseUI_PetPracticeReward, {.enableTouch = true, .sound = playButtonSound});
    auto* list = reward().need<engine::ListView>(kRewardList);
    if (!list) return root;
    const PetFightCapture fight = g_returnPetFight();
    if (const std::optional<ExperRewardRecord> row = experReward(fight.rewardid)) {
        const Pet_Data* pet = petOf(fight.petId);
        // The required combat itself is enough: with 5000 needed, 4999 gets the text for too
        // little and 5000 the other one.
        const std::string& format = fight.combat < row->dwCombat ? row->fightLessDesc : row->fightEnoughDesc;
        engine::Ref<engine::Layout> line = engine::Layout::create({200, 25});
        line->setPosition(100, 270);
        rich(line.get(), growthRun(1, 20, g_rich_color.PaleGold) +
                             fillPlaceholders(format, {RichText_Escape(pet ? nameOf(*pet) : std::string())}),
             "居中", 500);
        list->pushBackCustomItem(line.get());
    }
    if (items.empty()) return root;
    RewardGrid& g = rewardGrid();
    // Drops the grid and cells of an earlier dialog before the new entries go in.
    g = RewardGrid();
    g.items = items;
    // Rounds up to whole rows of five: 10 entries make 2 rows and 11 make 3.
    g.rows = (static_cast<int64_t>(items.size()) + 4) / 5;
    // The grid has its full height from the start, one row more than needed, so the list can
    // scroll over rows whose cells do not exist yet.
    g.grid = engine::Layout::create({kGridWidth, static_cast<float>(g.rows + 1) * kRowHeight});
    g.grid->setPosition(100, 0);
    list->pushBackCustomItem(g.grid.get());
    // Laid out at once, so that the rows the list shows are known before the first frame.
    list->refreshView();
    showRewardRows(*list);
    // Checks the rows again while the list scrolls. The first set was made just above, since no
    // scroll event has come yet at that point.
    list->addEventListener([](engine::Widget* sender, engine::ScrollEvent event) {
        if (event != engine::ScrollEvent::Scrolling) return;
        if (auto* view = dynamic_cast<engine::ListView*>(sender)) showRewardRows(*view);
    });
    return root;
}

void InitUI_PetPracticeReward() {}
void UpdateUI_PetPracticeReward() {}
// Resets the grid with the dialog, because its references would otherwise keep the grid and its
// cells alive.
void CloseUI_PetPracticeReward() {
    reward().close();
    rewardGrid() = RewardGrid();
}
void SetVisibleUI_PetPracticeReward(bool visible) { reward().setVisible(visible); }
std::optional<bool> GetVisibleUI_PetPracticeReward() { return reward().visible(); }

// Shows up to eight items from their ids as text; further ids are ignored. An id that is no number
// is logged and its slot stays empty, while later ids keep their own slots.
engine::Node* UI_PetRewardShow(const std::vector<std::string>& ids) {
    if (preview().isOpen()) return nullptr;
    engine::Layout* root = preview().open("the trial reward preview does not open");
    if (!root) return nullptr;
    preview().onTap(kPreviewClose, CloseUI_PetRewardShow, {.enableTouch = true, .sound = playButtonSound});
    for (size_t k = 0; k < ids.size() && k < kPreviewSlots; ++k) {
        engine::Node* slot = preview().need(kPreviewFirstSlot + static_cast<int>(k));
        const std::optional<double> id = tonumber(ids[k]);
        if (!slot || !id) {
            if (!id) engine::logWarn(kTag, "trial preview: \"", ids[k], "\" names no item");
            continue;
        }
        if (engine::Ref<engine::ImageView> cell = Item_GetSender_ModelID(static_cast<int64_t>(*id))) slot->addChild(cell.get());
    }
    return root;
}

void InitUI_PetRewardShow() {}
void UpdateUI_PetRewardShow() {}
void CloseUI_PetRewardShow() { preview().close(); }
void SetVisibleUI_PetRewardShow(bool visible) { preview().setVisible(visible); }
std::optional<bool> GetVisibleUI_PetRewardShow() { return preview().visible(); }

// Lets the guide press start and close by layout and tag. Start reads the selection when it is
// pressed, as the button's own tap does.
void registerPetPracticeGuide() {
    Res_Btns_CallFuns(kLayout, kStart, [](engine::Widget*, int) { sendMsg_Practice(state().selected); });
    Res_Btns_CallFuns(kLayout, kClose, [](engine::Widget*, int) { CloseUI_PetPractice(); });
}

// Clears the selection, the captures of the last claim and the reward grid, without closing the
// three layouts.
void resetPetPractice() {
    state() = PracticeState();
    captures() = Captures();
    rewardGrid() = RewardGrid();
}

}  // namespace client
