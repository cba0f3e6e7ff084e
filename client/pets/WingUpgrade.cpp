// The wing step-up panel ("翅膀界面07", rows "翅膀界面08"): the step's cost, the current and
// next skill, the attribute rows, the bless bar that eases to the wing's bless value and the
// success rate that pulses; its bless and step-up presses send 19-8 and the 19-9 result comes
// back through g_wing_up_success. The bless-card prompt ("翅膀界面09") asks whether a bless
// press spends a wing bless card. The handler of 19-29 stores the bless values. The older
// step-up panel ("翅膀界面06") stays buildable, though nothing opens it.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "about_pet.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/StringTools.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemBase.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetTables.h"
#include "client/pets/WingCommon.h"
#include "client/pets/WingScreens.h"
#include "client/skills/SkillTable.h"
#include "engine/action/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

// Opening the panel stores the wing's number, binds the buttons and starts a refresh that redraws
// the cost, skills, attribute rows, bless bar and rate. Refreshes and presses look the wing up
// again by that number, so no wing pointer is held between messages. A press records whether it
// was a bless or a step-up before it sends, and the result handler uses that record to choose
// between a refresh, a reset and a close. Two timers run beside this: one eases the bar and stops
// at rest, the other pulses the rate. Each screen has its own slot and static state.
constexpr const char* kTag = "wings";
constexpr const char* kLayout = "翅膀界面07";
constexpr const char* kRowLayout = "翅膀界面08";
constexpr const char* kPromptLayout = "翅膀界面09";
constexpr const char* kOldLayout = "翅膀界面06";
constexpr const char* kOldRowLayout = "宠物界面07";
constexpr int kClose = 45912, kBless = 26613, kStepUp = 46448, kMaterial = 50064, kCostHolder = 23104,
              kCostCount = 34852, kSkillIcon = 40597, kSkillLevel = 43354, kSkillName = 20479, kNextIcon = 23935,
              kNextLevel = 36532, kNextName = 22434, kAttrList = 24908, kBar = 38326, kBlessText = 40249,
              kCardLabel = 21657, kRateText = 18220, kHighlight = 22925;
constexpr int kRowName = 4435, kRowNext = 30698, kRowArrow = 59375;
constexpr int kPromptText = 31999, kPromptBox = 49029, kPromptTick = 37526, kPromptUse = 37797,
              kPromptCancel = 13697;
constexpr float kBarWidth = 344, kBarHeight = 19;
constexpr float kRowWidth = 406, kRowHeight = 23;
constexpr float kCellScale = 0.7f;
constexpr float kCostWrap = 86, kCardWrap = 138, kRateWrap = 125, kPromptWrap = 414;
constexpr size_t kHintsAbove = 3;
constexpr float kHintInset = 25;
constexpr float kArrowRise = 3, kArrowUpTime = 0.1f, kArrowDownTime = 0.5f;
// Each easing frame keeps nine tenths of the gap between the drawn width and the true one. The
// easing rests once the gap is within 0.01 of the full width, 3.44 of 344. The threshold is
// negative because the gap is negative while the bar grows.
constexpr double kEase = 0.9, kEaseDone = -0.01;
// The opacity follows the absolute sine, which repeats after pi, so 100 steps make one
// dim-bright-dim cycle with its brightest point halfway, at step 50.
constexpr double kPulseStep = std::numbers::pi / 100;
constexpr double kPulseEvery = 0.005;
// No MaxBless equals it, so the first easing step takes the wing's cap.
constexpr double kNoCap = -1;
// The tag under which fillSkill looks for an icon in its holder. putWingSkillIcon has to use the
// same tag, or a refresh would find no icon and add another on top.
constexpr int kIconTag = 1;
constexpr int kEffectZ = 3;
constexpr const char* kUpEffect = "Effect_Action/pet_jinjie";
constexpr const char* kCardText = "祝福+20%";

// Built on first use, so the slot depends on no order of static initialisation. It lives on while
// its page is closed, hence the isOpen checks in the functions that work on the page.
ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag});
    return slot;
}
ScreenSlot& prompt() {
    static ScreenSlot slot(kPromptLayout, {.logTag = kTag});
    return slot;
}
ScreenSlot& oldPage() {
    static ScreenSlot slot(kOldLayout, {.logTag = kTag});
    return slot;
}

struct UpgradeState {
    int64_t wingId = 0;
    // The row of the step the wing is working towards, as of the last refresh. g_wing_up_success
    // reads it to tell whether a success reached the last step.
    const DataRow* next = nullptr;
    int64_t costItem = 0, costCount = 0;
    // nowValue and maxValue are the bless value and cap the bar last took in. nowScaleX is the gap
    // still to ease away, as a share of the full width, so the drawn share is nowValue / maxValue
    // + nowScaleX. At 40 of 100 with a gap of -0.1 the bar stands at 0.3, a width of 103.2.
    double nowValue = 0, maxValue = kNoCap, nowScaleX = 0;
    int easeTimer = 0, pulseTimer = 0;
    // The nodes of the rate text as last laid out. They are handles that can turn up empty, so
    // pulseStep checks each before using it.
    std::vector<engine::NodeHandle> ratePieces;
    engine::NodeHandle upHint, downHint;
};

// What outlives the panel: the kind of the last press and the pulse phase.
struct LastingState {
    // The result reaches g_wing_up_success as a bare success flag, so this field is how it knows
    // which kind of press was answered. Both press handlers set it before they send.
    bool isBless = false;
    double phase = 0;
};

struct PromptState {
    BlessCallback callback;
    // Flipped by the prompt's tick box. While it is true, UI_BlessingCardUse opens nothing and
    // calls back at once with a bless that spends no card. A step-up result or the closing of the
    // step-up panel sets it back to false.
    bool skip = false;
};

struct OldState {
    int64_t wingId = 0;
    const DataRow* next = nullptr;
    engine::NodeHandle upHint, downHint;
};

UpgradeState& state() {
    static UpgradeState s;
    return s;
}
LastingState& lasting() {
    static LastingState s;
    return s;
}
PromptState& promptState() {
    static PromptState s;
    return s;
}
OldState& oldState() {
    static OldState s;
    return s;
}

// Gives null without the pet manager, so code that got its wing from here can use PetDataManage
// without a further check.
const Pet_Data* wingOf(int64_t id) { return PetDataManage ? PetDataManage->getPetById(id) : nullptr; }
const Pet_Data* shown() { return wingOf(state().wingId); }

template <class T = engine::Node>
T* widget(int tag) {
    return page().find<T>(tag);
}

// Writes the style mark that goes in front of a piece of text: font, size and colour. The texts
// below put a new mark wherever the colour or size changes.
std::string run(int font, int size, std::string_view colour) {
    return "</F" + std::to_string(font) + "," + std::to_string(size) + "," + std::string(colour) + ",noneF/>";
}

// A cap of 0 or less counts as an empty bar, which also avoids dividing by zero. kNoCap passes
// through here too and gives 0.
double ratio(double value, double cap) { return cap > 0 ? value / cap : 0; }

// Looks for the row with the same ID and a StepLevel one higher, so a wing at step 3 gets the row
// of step 4. Null means there is no step to go to, or no row or manager to look it up with; the
// callers must check for it.
const DataRow* nextRowOf(const Pet_Data& wing) {
    const DataRow* row = wing.petBaseInfo;
    if (!row || !PetDataManage) return nullptr;
    return PetDataManage->getPetBaseInfo(row->integer("ID"), row->integer("StepLevel") + 1);
}

// The two options of "[id,n|id,n]"; an option that does not read is left out (logged).
std::vector<PetItemNeed> costOptions(const DataRow& row) {
    std::vector<PetItemNeed> out;
    const std::string text = row.text("LevelUpClient");
    // An empty text has to stop here, since substr(1, ...) on it would throw.
    if (text.size() < 2) {
        engine::logWarn(kTag, "wing row ", row.id, ": LevelUpClient \"", text, "\" holds no cost");
        return out;
    }
    // Drops the first and last character, whatever they are, and splits the rest: "[101,5|102,3]"
    // gives "101,5" and "102,3", read as 5 of item 101 or 3 of item 102.
    const std::string inner = text.substr(1, text.size() - 2);
    for (const std::string& option : Split(inner, "|")) {
        const std::vector<std::string> parts = Split(option, ",");
        int64_t id = 0, n = 0;
        // int64_t is long on some platforms and long long on others, so the pointers are cast to
        // fit %lld. sscanf reads the leading number of a part and ignores what follows it.
        if (parts.size() == 2 && std::sscanf(parts[0].c_str(), "%lld", reinterpret_cast<long long*>(&id)) == 1 &&
            std::sscanf(parts[1].c_str(), "%lld", reinterpret_cast<long long*>(&n)) == 1) {
            out.push_back({id, n});
        } else {
            engine::logWarn(kTag, "wing row ", row.id, ": cost option \"", option, "\" does not read");
        }
    }
    if (out.size() == 1) engine::logInfo(kTag, "wing row ", row.id, ": one cost option only");
    return out;
}

// Serves both buttons: bless is 1 for a bless and 0 for a step-up, and usecard is 1 only from the
// prompt's use button. The parameters match BlessCallback, so pressBless can hand this function to
// the prompt as it is. With no wing to show, nothing is sent.
void sendBless(int bless, int usecard) {
    const Pet_Data* wing = shown();
    if (!wing) return;
    netData::stUpgradePetLevel body;
    body.set__petguid(wing->_I64Guid);
    body.set_iswing(1);
    body.set_bless(bless);
    body.set_usecard(usecard);
    send_msg(make_cmd(19, 8), body);
}

// Makes the next easing step start from an empty bar. With kNoCap the old share counts as 0, so a
// value that went from 80 to 0 through a step-up is not treated as a fall under the same cap.
void emptyEasing() {
    state().nowValue = 0;
    state().nowScaleX = 0;
    state().maxValue = kNoCap;
}

void drawCost(const DataRow& row) {
    const std::vector<PetItemNeed> options = costOptions(row);
    // With no readable option the cost drawn earlier stays on the panel.
    if (options.empty()) return;
    // The first option stands unless the bag is short of it and covers the second. If 10 of the
    // first or 2 of the second are needed, holding 4 and 2 picks the second; holding 4 and 1 keeps
    // the first, whose count then shows red.
    PetItemNeed chosen = options[0];
    if (wingBagCount(options[0].id) < options[0].num && options.size() > 1 &&
        wingBagCount(options[1].id) >= options[1].num) {
        chosen = options[1];
    }
    state().costItem = chosen.id;
    state().costCount = chosen.num;
    putWingItemCell(widget(kCostHolder), chosen.id, kCellScale, true);
    const int64_t held = wingBagCount(chosen.id);
    if (auto* count = widget(kCostCount)) {
        MMR_EditRichText_Plus(count,
                              run(1, 22, held < chosen.num ? g_rich_color.Red : g_rich_color.ShiningGold) +
                                  std::to_string(held) + run(1, 22, g_rich_color.White) + "/" +
                                  std::to_string(chosen.num),
                              "居中", std::nullopt, std::nullopt, kCostWrap);
    }
}

// The row of a skill at a level; without it, while the step is above 0, the skill's first row.
const DataRow* currentSkill(const DataRow& row) {
    const std::optional<int64_t> id = bracketNumber(row, "SkillID");
    if (!id) return nullptr;
    // The wing's step doubles as the skill level to look up.
    const int64_t step = row.integer("StepLevel");
    if (const DataRow* found = FindSkillByIDandLevel(*id, step)) return found;
    return step > 0 ? firstSkillRowOf(*id) : nullptr;
}

// Icon, level and name of a skill row. The live panel (keepIcon) keeps an icon its holder
// already holds and cuts it round; the older panel puts a square icon anew at every refresh.
void fillSkill(const ScreenSlot& slot, int iconTag, int levelTag, int nameTag, const DataRow& skill, bool keepIcon) {
    if (engine::Node* holder = slot.find(iconTag)) {
        // Taking the old icon away is what makes the next line put a new one. With keepIcon the
        // first icon stays, and later refreshes change only the level and the name.
        if (!keepIcon) holder->removeChildByTag(kIconTag);
        if (!holder->getChildByTag(kIconTag)) putWingSkillIcon(holder, skill, keepIcon);
    }
    if (auto* level = slot.find<engine::Text>(levelTag)) level->setString(wingField(&skill, "nSkillLev"));
    if (auto* name = slot.find<engine::Text>(nameTag)) name->setString(skill.text("SkillNameID"));
}

void drawSkills(const DataRow& row, const DataRow& next) {
    const DataRow* current = currentSkill(row);
    // Without a current skill both sides are left as they are. When only the next step's skill row
    // is missing, the next side repeats the current skill instead of staying blank.
    if (!current) return;
    const DataRow* following = nullptr;
    if (const std::optional<int64_t> id = bracketNumber(next, "SkillID")) {
        following = FindSkillByIDandLevel(*id, next.integer("StepLevel"));
    }
    fillSkill(page(), kSkillIcon, kSkillLevel, kSkillName, *current, true);
    fillSkill(page(), kNextIcon, kNextLevel, kNextName, following ? *following : *current, true);
}

void bob(engine::Node* node) {
    if (!node) return;
    // Ends a bob that is already running, because two at once would add up their moves. The rise
    // of 3 in 0.1 s and the fall of 3 in 0.5 s cancel out, so the node does not drift.
    engine::stopAllActions(node);
    engine::runAction(node, engine::RepeatForever(engine::Sequence({engine::MoveBy(kArrowUpTime, {0, kArrowRise}),
                                                                    engine::MoveBy(kArrowDownTime, {0, -kArrowRise})})));
}

void setText(engine::Node* root, int tag, const std::string& text) {
    // A missing root, a missing tag or a widget that is no Text is passed over, so the callers
    // need no checks of their own.
    if (auto* t = dynamic_cast<engine::Text*>(root ? FindWidByTagEx(root, tag) : nullptr)) t->setString(text);
}

// The two scroll hints of a list made anew beside it when it holds more than three rows: the
// down hint shown, both bobbing like the row arrows, following the list's scrolling.
void placeHints(engine::ListView* list, size_t rows, engine::NodeHandle& up, engine::NodeHandle& down) {
    // The old hints go before the row count is tested, so a list that shrinks from four rows to
    // three loses them, and a refresh does not pile up new ones.
    for (engine::NodeHandle* hint : {&up, &down}) {
        if (engine::Node* n = hint->get()) n->removeFromParent();
        *hint = {};
    }
    engine::Node* parent = list->getParent();
    if (rows <= kHintsAbove || !parent) return;
    auto make = [&](const char* path, bool shownAtFirst) {
        engine::Ref<engine::ImageView> hint = engine::ImageView::create(path);
        // Both hints share this spot near the list's right edge and sit one z-order above the
        // list, so that the rows do not cover them.
        hint->setPosition(list->getPositionX() + list->getContentSize().width - kHintInset, list->getPositionY());
        hint->setVisible(shownAtFirst);
        parent->addChild(hint.get(), list->getLocalZOrder() + 1);
        bob(hint.get());
        return engine::NodeHandle(hint.get());
    };
    up = make(kWingArrowUp, false);
    down = make(kWingArrowDown, true);
    // Passes the addresses of the handles, not copies. Both callers give fields of a static state,
    // whose addresses stay valid even after that state is reset.
    followScrollEnds(list, &up, &down);
}

void drawRows(const Pet_Data& wing, const DataRow& next) {
    auto* list = widget<engine::ListView>(kAttrList);
    if (!list) return;
    list->removeAllItems();
    const std::optional<AttrMap> nextAttrs = PetDataManage->getPetAttr(&next);
    for (const auto& [code, value] : wing.AttrList) {
        int64_t nextValue = 0;
        // The iterator may be compared with end() only when the map exists. Without a map a
        // default-made iterator fills the place, and the test on nextAttrs keeps it from being
        // compared.
        if (auto it = nextAttrs ? nextAttrs->find(code) : AttrMap::const_iterator(); nextAttrs && it != nextAttrs->end()) {
            nextValue = it->second;
        } else {
            engine::logWarn(kTag, "wing ", wing._Petnumber, ": the next step lacks attribute ", code, "; shown as 0");
        }
        // The box goes into the list even when the row layout does not load. That keeps one item
        // per attribute, in line with the count given to placeHints.
        engine::Ref<engine::Layout> box = engine::Layout::create({kRowWidth, kRowHeight});
        if (engine::Ref<engine::Layout> row = LoadUI(kRowLayout)) {
            row->setPosition(0, 0);
            box->addChild(row.get());
            setText(row.get(), kRowName, wingAttrName(code) + ":" + wingAttrValue(code, value));
            setText(row.get(), kRowNext, " " + wingAttrValue(code, nextValue));
            bob(FindWidByTagEx(row.get(), kRowArrow));
        }
        list->pushBackCustomItem(box.get());
    }
    placeHints(list, wing.AttrList.size(), state().upHint, state().downHint);
}

void setBar(float width) {
    if (auto* bar = widget(kBar)) bar->setContentSize({width, kBarHeight});
}

// One frame of the bar's easing; false once it rests.
bool easeStep() {
    // The wing is read afresh on each frame, so a bless value that changes during the easing is
    // taken in without a new timer.
    const Pet_Data* wing = shown();
    if (!page().isOpen() || !wing || !wing->petBaseInfo) return false;
    UpgradeState& s = state();
    const double bless = static_cast<double>(wing->blessValue);
    const double cap = wing->petBaseInfo->number("MaxBless");
    // Turns a change of value or cap into a gap. Opened at 40 of 100, the old share is 0 and the
    // new one 0.4, so the gap becomes -0.4. Below the cap this block runs on each frame, but with
    // an unchanged value the two shares are equal and the gap stays as it was.
    if (s.maxValue != cap || s.nowValue != s.maxValue) {
        const double before = ratio(s.nowValue, s.maxValue);
        const double after = ratio(bless, cap);
        // A fall that no step-up reset explains puts the bar straight on the new value.
        if (after < before && s.maxValue == cap) {
            s.nowScaleX = 0;
        } else {
            // Adds to whatever gap is still open, so a second bless during the easing goes on from
            // the drawn width without a jump. A rise from 40 to 60 of 100 adds -0.2.
            s.nowScaleX = s.nowScaleX + before - after;
        }
        s.nowValue = bless;
        s.maxValue = cap;
    }
    // From a gap of -0.4 at 40 of 100, the first frame leaves -0.36 and draws 13.76, the second
    // leaves -0.324 and draws 26.144. The gap comes inside the threshold on the 36th frame.
    s.nowScaleX *= kEase;
    // A value at the cap is not eased: the bar goes to its full width at once and the easing ends.
    if (s.nowValue >= s.maxValue) {
        setBar(kBarWidth);
        return false;
    }
    setBar(static_cast<float>((ratio(s.nowValue, s.maxValue) + s.nowScaleX) * kBarWidth));
    return s.nowScaleX < kEaseDone;
}

void pulseStep() {
    LastingState& l = lasting();
    // The phase lives outside the panel's own state, so a reopened panel carries on with the pulse
    // where it stopped.
    l.phase += kPulseStep;
    // The absolute sine lies between 0 and 1, so the product fits into a byte.
    const auto opacity = static_cast<uint8_t>(std::abs(std::sin(l.phase)) * 255);
    if (auto* light = widget(kHighlight)) light->setOpacity(opacity);
    for (const engine::NodeHandle& piece : state().ratePieces) {
        if (engine::Node* n = piece.get()) n->setOpacity(opacity);
    }
}

void drawBless(const Pet_Data& wing) {
    // Ends the easing of an earlier refresh first. With two timers running, the gap would shrink
    // twice per frame. The values in state() are kept, so the new easing starts from the width
    // drawn so far.
    page().deleteTimer(state().easeTimer);
    state().easeTimer = 0;
    const int64_t cap = wing.petBaseInfo ? wing.petBaseInfo->integer("MaxBless") : 0;
    if (auto* text = widget<engine::Text>(kBlessText)) {
        text->setString(std::to_string(wing.blessValue) + "/" + std::to_string(cap));
        text->setColor(g_color.PaleGold);
    }
    if (auto* label = widget(kCardLabel)) {
        MMR_EditRichText_Plus(label,
                              run(1, 20, g_rich_color.LightRed) + (wing.isUseBlessCard == 1 ? kCardText : " "),
                              "居中", std::nullopt, std::nullopt, kCardWrap);
    }
    state().easeTimer = page().timer([] { return easeStep(); }, "翅膀祝福进度");
}

void drawRate(const Pet_Data& wing) {
    const int64_t cap = wing.petBaseInfo ? wing.petBaseInfo->integer("MaxBless") : 0;
    const WingRate rate = wingSuccessRate(wing.blessValue, cap);
    // Cleared before anything can return early, so the pulse keeps no pieces of the earlier text
    // even if the new one is not laid out.
    state().ratePieces.clear();
    auto* text = widget(kRateText);
    if (!text) return;
    const std::optional<RichTextLayout> laid =
        MMR_EditRichText_Plus(text,
                              run(0, 19, g_rich_color.PaleGold) + "成功率:" + run(0, rate.size, rate.colour) +
                                  rate.number + "%",
                              "居中", std::nullopt, std::nullopt, kRateWrap);
    if (!laid) return;
    for (const auto& node : laid->nodes) state().ratePieces.emplace_back(node.get());
}

void pressBless() {
    lasting().isBless = true;
    const Pet_Data* wing = shown();
    if (!wing) return;
    // The prompt appears only when there is a choice to make. With a card already in effect, or
    // none in the bag, the bless goes out at once without spending one.
    if (wing->isUseBlessCard == 1 || wingBagCount(kWingBlessCard) < 1) {
        sendBless(1, 0);
        return;
    }
    PushUI(UI_BlessingCardUse(sendBless));
}

void pressStepUp() {
    lasting().isBless = false;
    sendBless(0, 0);
}

void playUpEffect() {
    // The effect hangs on the running scene and not on the panel, so it can play on when a success
    // at the last step closes the panel right after.
    engine::Node* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    if (engine::Ref<engine::Node> effect =
            loadAnimation_Plus_s(kUpEffect, 0.5, 0.5, 0, {}, AnimationOwner(int64_t{1}))) {
        effect->setPosition(visibleSize.width / 2, visibleSize.height / 2);
        scene->addChild(effect.get(), kEffectZ);
    }
}

}  // namespace

WingRate wingSuccessRate(int64_t bless, int64_t maxBless) {
    WingRate out;
    out.rate = maxBless > 0 ? static_cast<double>(bless) / static_cast<double>(maxBless) * 100 : 0;
    const double r = out.rate;
    // Each band includes its upper end: a rate of 30 is red, 60 is orange, 80 is purple and 100 is
    // green. A rate outside 0 to 100 turns white and one size larger.
    if (r >= 0 && r <= 30) {
        out.colour = g_rich_color.Red;
    } else if (r > 30 && r <= 60) {
        out.colour = g_rich_color.BightOrange;
    } else if (r > 60 && r <= 80) {
        out.colour = g_rich_color.Purple;
    } else if (r > 80 && r <= 100) {
        out.colour = g_rich_color.Green;
    } else {
        out.colour = g_rich_color.White;
        out.size = 20;
    }
    const double whole = std::floor(r);
    // Leaves out the decimal when it would be less than a tenth: 45 of 100 gives "45", 1 of 8
    // gives "12.5", and 1201 of 4000, a rate of 30.025, gives "30".
    if (r - whole < 0.1) {
        out.number = std::to_string(static_cast<int64_t>(whole));
    } else {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", r);
        out.number = buf;
    }
    return out;
}

engine::Node* UI_WingUpgradeNew(const Pet_Data* wing) {
    if (page().isOpen() || !wing) return nullptr;
    // Looked up before the page opens, so a wing at its last step leaves nothing to close again.
    const DataRow* next = nextRowOf(*wing);
    if (!next) {
        engine::logInfo(kTag, "wing ", wing->_Petnumber, " has no next step; the step-up panel does not open");
        return nullptr;
    }
    engine::Layout* root = page().open("the wing step-up panel does not open");
    if (!root) return nullptr;
    // The state has to be filled before InitUI_WingUpgradeNew runs, because the refresh in there
    // finds the wing through state().wingId.
    state() = UpgradeState();
    state().wingId = wing->_Petnumber;
    state().next = next;
    const ScreenSlot::Tap sound{.enableTouch = true, .sound = playButtonSound};
    page().onTap(kClose, CloseUI_WingUpgradeNew, sound);
    page().onTap(kBless, pressBless, sound);
    page().onTap(kStepUp, pressStepUp, sound);
    page().onTap(kMaterial, [] { g_resourceEnterJumper(g_BagInfoType.WingUpgrade, CloseUI_WingDetail); }, sound);
    emptyEasing();
    InitUI_WingUpgradeNew();
    return root;
}

void InitUI_WingUpgradeNew() {
    if (!page().isOpen()) return;
    if (auto* bar = widget<engine::Widget>(kBar)) bar->setTouchEnabled(false);
    setBar(0);
    UpdateUI_WingUpgradeNew();
    // The refresh closes the panel when the wing has no next step, so the page is checked again
    // before it gets a timer. The pulse starts here and not in the refresh, which would add
    // another timer on each call.
    if (!page().isOpen()) return;
    state().pulseTimer = page().timer([] { pulseStep(); }, kPulseEvery, std::nullopt, "翅膀成功率闪烁");
}

void UpdateUI_WingUpgradeNew() {
    if (!page().isOpen()) return;
    const Pet_Data* wing = shown();
    const DataRow* next = wing ? nextRowOf(*wing) : nullptr;
    // The draw functions below need the wing and both rows, so a missing one has to end the
    // refresh here.
    if (!wing || !wing->petBaseInfo || !next) {
        engine::logInfo(kTag, "wing ", state().wingId, " has no next step; the step-up panel closes");
        CloseUI_WingUpgradeNew();
        return;
    }
    state().next = next;
    drawCost(*wing->petBaseInfo);
    drawSkills(*wing->petBaseInfo, *next);
    drawRows(*wing, *next);
    drawBless(*wing);
    drawRate(*wing);
}

void CloseUI_WingUpgradeNew() {
    if (!page().isOpen()) return;
    // A tick in the prompt counts only until the panel closes; the next visit asks about the card
    // again.
    g_setUI_BlessingUseHid(false);
    page().close();
    state() = UpgradeState();
}

void SetVisibleUI_WingUpgradeNew(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_WingUpgradeNew() { return page().visible(); }

void g_wing_up_success(bool success) {
    if (!page().isOpen()) return;
    const bool bless = lasting().isBless;
    const DataRow* before = state().next;
    // A step-up result, success or not, starts the bless over: the bar is emptied, the card
    // question returns and the stored bless values are zeroed. A bless result skips all this and
    // only refreshes.
    if (!bless) {
        if (success) playUpEffect();
        emptyEasing();
        g_setUI_BlessingUseHid(false);
        if (PetDataManage) {
            // Builds the same message that 19-29 brings, so the zeros take the same way into the
            // pet data as values from the server. This must come before the refresh below, which
            // draws from the wing's bless value.
            netData::stWingBlessInfo reset;
            netData::stDBWingBless* info = reset.add_infos();
            info->set_bless(0);
            info->set_card(0);
            info->set_wingid(static_cast<int32_t>(state().wingId));
            PetDataManage->setBlessInfo(&reset.infos());
        }
    }
    // The row saved in before is the step that was aimed at. With a MaxStepLevel of 5, a success
    // from step 4 finds step 5 there and closes the panel. Otherwise the refresh below draws the
    // wing and looks up a new next row.
    if (!bless && success && before && before->integer("StepLevel") == before->integer("MaxStepLevel")) {
        CloseUI_WingUpgradeNew();
        return;
    }
    UpdateUI_WingUpgradeNew();
}

// Drops the result of easeStep, since there is no timer here for it to end.
void wingUpgradeFrame() {
    if (!page().isOpen()) return;
    easeStep();
    pulseStep();
}

float wingBlessBarWidth() {
    auto* bar = widget(kBar);
    return bar ? bar->getContentSize().width : 0;
}

engine::Node* UI_BlessingCardUse(BlessCallback callback) {
    if (prompt().isOpen()) return nullptr;
    // Stored ahead of the skip test because the skip path calls it at once. The caller then gets
    // null, as it does when the prompt is already open or does not open.
    promptState().callback = std::move(callback);
    if (promptState().skip) {
        if (promptState().callback) promptState().callback(1, 0);
        return nullptr;
    }
    engine::Layout* root = prompt().open("the bless-card prompt does not open");
    if (!root) return nullptr;
    const ScreenSlot::Tap sound{.enableTouch = true, .sound = playButtonSound};
    prompt().onTap(kPromptBox,
                   [] {
                       // Flips skip first, then lets the tick show the new value. The choice holds
                       // from this moment, even if the prompt is then cancelled.
                       g_setUI_BlessingUseHid(!promptState().skip);
                       if (auto* tick = prompt().find(kPromptTick)) tick->setVisible(promptState().skip);
                   },
                   sound);
    prompt().onTap(kPromptUse,
                   [] {
                       // Calls a copy, so the function stays alive even if the call leads to
                       // another callback being stored in promptState().
                       BlessCallback use = promptState().callback;
                       if (use) use(1, 1);
                       CloseUI_BlessingCardUse();
                   },
                   sound);
    prompt().onTap(kPromptCancel, CloseUI_BlessingCardUse, sound);
    InitUI_BlessingCardUse();
    return root;
}

void InitUI_BlessingCardUse() {
    if (!prompt().isOpen()) return;
    const Item_Base_Data* card = findItemBase(kWingBlessCard);
    // A card missing from the item table is treated as quality 0, and a quality without a colour
    // of its own falls back to white.
    const std::string_view grade =
        g_rich_quality_color[card ? static_cast<int>(card->dwMaterialType) : 0].value_or(g_rich_color.White);
    const std::string gold = run(1, 22, g_rich_color.PaleGold);
    if (auto* text = prompt().find(kPromptText)) {
        MMR_EditRichText_Plus(text,
                              gold + "包裹中拥有提升当前祝福值的道具" + run(1, 22, grade) + "【翅膀祝福卡】\n" + gold +
                                  "使用后本次翅膀升阶祝福值收益增加" + run(1, 22, g_rich_color.Green) + "20%\n" + gold +
                                  "是否进行使用？",
                              "居中", std::nullopt, std::nullopt, kPromptWrap);
    }
    // The prompt opens only while skip is false, so a hidden tick agrees with the state.
    if (auto* tick = prompt().find(kPromptTick)) tick->setVisible(false);
}

void UpdateUI_BlessingCardUse() {}
// Leaves skip as it is, because it has to outlast the prompt: it decides whether the next one
// opens at all.
void CloseUI_BlessingCardUse() { prompt().close(); }
void SetVisibleUI_BlessingCardUse(bool visible) { prompt().setVisible(visible); }
std::optional<bool> GetVisibleUI_BlessingCardUse() { return prompt().visible(); }
void g_setUI_BlessingUseHid(bool flag) { promptState().skip = flag; }
bool blessingUseHid() { return promptState().skip; }

void CallBack_19_29(const netData::stWingBlessInfo& msg) {
    // Values that arrive this early are dropped with a log line and not kept for later.
    if (!PetDataManage) {
        engine::logWarn(kTag, "19-29 arrived before the pet manager exists");
        return;
    }
    PetDataManage->setBlessInfo(&msg.infos());
}

// The older panel.
namespace {

constexpr int kOldClose = 19121, kOldStepUp = 10159, kOldMaterial = 61796, kOldImage = 39947, kOldNextImage = 26130,
              kOldStep = 28904, kOldNextStep = 3946, kOldSkillIcon = 25716, kOldSkillLevel = 12346,
              kOldSkillName = 49583, kOldNextIcon = 12516, kOldNextLevel = 53808, kOldNextName = 19689,
              kOldList = 27608, kOldCostIcon = 60904, kOldCostText = 17241;
constexpr int kOldRowName = 56782, kOldRowNext = 156782, kOldRowGain = 156783, kOldRowArrow = 43691;
constexpr float kOldRowHeight = 37;
constexpr int kMsgShort = 38015;

const Pet_Data* oldShown() { return wingOf(oldState().wingId); }

// Tries the bare form first, where "101,5" reads as 5 of item 101. In "[101,5]" the first part
// begins with a bracket, so sscanf reads no number and parseBracketItem gets the whole text
// instead.
std::optional<PetItemNeed> oldCost(const DataRow& row) {
    const std::string text = row.text("LevelUpClient");
    const std::vector<std::string> parts = Split(text, ",");
    int64_t id = 0, n = 0;
    if (parts.size() == 2 && std::sscanf(parts[0].c_str(), "%lld", reinterpret_cast<long long*>(&id)) == 1 &&
        std::sscanf(parts[1].c_str(), "%lld", reinterpret_cast<long long*>(&n)) == 1) {
        return PetItemNeed{id, n};
    }
    return parseBracketItem(text, {kPetTable, row.id, "LevelUpClient"});
}

void oldStepUp() {
    const Pet_Data* wing = oldShown();
    if (!wing || !wing->petBaseInfo) return;
    const std::optional<PetItemNeed> cost = oldCost(*wing->petBaseInfo);
    // Only a cost that was read and is not covered by the bag stops the press, with a message in
    // place of the send.
    if (cost && wingBagCount(cost->id) < cost->num) {
        pushMsg(kMsgShort);
        return;
    }
    sendMsg_UpgradePet(wing->_I64Guid);
}

}  // namespace

engine::Node* UI_WingUpgrade(const Pet_Data* wing) {
    if (oldPage().isOpen() || !wing || !nextRowOf(*wing)) return nullptr;
    engine::Layout* root = oldPage().open("the older wing step-up panel does not open");
    if (!root) return nullptr;
    oldState() = OldState();
    oldState().wingId = wing->_Petnumber;
    const ScreenSlot::Tap sound{.enableTouch = true, .sound = playButtonSound};
    oldPage().onTap(kOldClose, CloseUI_WingUpgrade, sound);
    oldPage().onTap(kOldStepUp, oldStepUp, sound);
    oldPage().onTap(kOldMaterial, [] { g_resourceEnterJumper(g_BagInfoType.WingUpgrade, CloseUI_WingMain); }, sound);
    InitUI_WingUpgrade();
    return root;
}

void InitUI_WingUpgrade() {
    if (!oldPage().isOpen()) return;
    oldPage().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "延时播放音效", ScreenSlot::TimerEnd::NextTick);
    UpdateUI_WingUpgrade();
}

void UpdateUI_WingUpgrade() {
    if (!oldPage().isOpen()) return;
    const Pet_Data* wing = oldShown();
    const DataRow* next = wing ? nextRowOf(*wing) : nullptr;
    // Unlike the live panel, this one stays open with what it last drew when there is no next
    // step; g_wing_success does the closing.
    if (!wing || !wing->petBaseInfo || !next) return;
    const DataRow& row = *wing->petBaseInfo;
    oldState().next = next;
    auto image = [](int tag, const DataRow& r) {
        if (auto* i = oldPage().find<engine::ImageView>(tag)) i->loadTexture(kWingImageDir + wingField(&r, "UIModelID") + ".png");
    };
    image(kOldImage, row);
    image(kOldNextImage, *next);
    if (auto* t = oldPage().find<engine::Text>(kOldStep)) t->setString("[" + wingField(&row, "StepLevel") + "阶]");
    if (auto* t = oldPage().find<engine::Text>(kOldNextStep)) t->setString("[" + wingField(next, "StepLevel") + "阶]");
    if (const DataRow* current = currentSkill(row)) {
        const DataRow* following = nullptr;
        if (const std::optional<int64_t> id = bracketNumber(*next, "SkillID")) {
            following = FindSkillByIDandLevel(*id, next->integer("StepLevel"));
        }
        fillSkill(oldPage(), kOldSkillIcon, kOldSkillLevel, kOldSkillName, *current, false);
        fillSkill(oldPage(), kOldNextIcon, kOldNextLevel, kOldNextName, following ? *following : *current, false);
    }
    if (auto* list = oldPage().find<engine::ListView>(kOldList)) {
        list->removeAllItems();
        const std::optional<AttrMap> nextAttrs = PetDataManage->getPetAttr(next);
        for (const auto& [code, value] : wing->AttrList) {
            int64_t nextValue = 0;
            if (nextAttrs) {
                if (auto it = nextAttrs->find(code); it != nextAttrs->end()) nextValue = it->second;
            }
            engine::Ref<engine::Layout> box = engine::Layout::create({kRowWidth, kOldRowHeight});
            if (engine::Ref<engine::Layout> r = LoadUI(kOldRowLayout)) {
                box->addChild(r.get());
                setText(r.get(), kOldRowName, wingAttrName(code) + ":" + wingAttrValue(code, value));
                setText(r.get(), kOldRowNext, " " + wingAttrValue(code, nextValue));
                // The gain is the next value less the current one: 120 now and 150 next passes 30
                // on for display.
                setText(r.get(), kOldRowGain, " " + wingAttrValue(code, nextValue - value));
                bob(FindWidByTagEx(r.get(), kOldRowArrow));
            }
            list->pushBackCustomItem(box.get());
        }
        placeHints(list, wing->AttrList.size(), oldState().upHint, oldState().downHint);
    }
    if (const std::optional<PetItemNeed> cost = oldCost(row)) {
        if (auto* holder = oldPage().find<engine::ImageView>(kOldCostIcon)) {
            const Item_Base_Data* item = findItemBase(cost->id);
            // An item missing from the table loads the picture numbered 0.
            holder->loadTexture("res/img/icon/" + std::to_string(item ? item->IconID : 0) + ".png");
        }
        const int64_t held = wingBagCount(cost->id);
        if (auto* text = oldPage().find(kOldCostText)) {
            MMR_EditRichText_Plus(text,
                                  run(1, 22, g_rich_color.PaleGold) + "消耗羽翼之心:" +
                                      run(1, 22, held < cost->num ? g_rich_color.Red : g_rich_color.Green) +
                                      std::to_string(held) + run(1, 22, g_rich_color.White) + "/" +
                                      std::to_string(cost->num));
        }
    }
}

void CloseUI_WingUpgrade() {
    oldPage().close();
    oldState() = OldState();
}
void SetVisibleUI_WingUpgrade(bool visible) { oldPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_WingUpgrade() { return oldPage().visible(); }

void g_wing_success() {
    if (!oldPage().isOpen()) return;
    playUpEffect();
    const Pet_Data* wing = oldShown();
    const DataRow* row = wing ? wing->petBaseInfo : nullptr;
    // Tests the wing's current row, where g_wing_up_success tests the saved next one. The pet data
    // must therefore hold the new step before this call, or the panel stays open at the last step.
    if (!row || row->integer("StepLevel") >= row->integer("MaxStepLevel")) {
        CloseUI_WingUpgrade();
        return;
    }
    UpdateUI_WingUpgrade();
}

// Clears all four states, including the press kind, pulse phase and tick that outlive a close. It
// closes no page itself.
void resetWingUpgrade() {
    state() = UpgradeState();
    lasting() = LastingState();
    promptState() = PromptState();
    oldState() = OldState();
}

}  // namespace client
