/*
 * Lets NPCs say table lines in speech bubbles, unprompted. startTimerEasterEgg gathers the current
 * map's triggers and starts a repeating check, which tests each trigger by clock time, nearness to
 * the main role or a fixed period. A trigger that fires goes through StartDialogue, which finds
 * the line and its speaker and puts up a bubble; when the bubble closes, the next line of the
 * chain starts the same way. The shared state holds the trigger group and the slots that keep
 * fired triggers quiet. Map, actors and main role are read through speechWorld().
 */
#include "client/effects/AmbientSpeech.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <utility>

#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "client/kit/RichText.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/node/Scale9Sprite.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"

namespace client {

namespace {

constexpr const char* kTag = "speech";
constexpr const char* kTriggerTable = "mydb_npcduihuazhu_tbl";
constexpr const char* kLineTable = "mydb_npcduihuazi_tbl";
constexpr double kCheckInterval = 2.0;
constexpr double kBubbleSeconds = 5.0;
constexpr double kPopGrowEnd = 0.15;
constexpr double kPopSettleEnd = 0.2;
constexpr int kBubbleOrder = 999999;

// checkTimer is 0 while no check runs. triggers and lines count only while tablesSet is true;
// otherwise the tables are looked up by name at each use.
struct State {
    int checkTimer = 0;
    std::vector<SpeechTrigger> group;
    // Trigger key (place in the group) to the timer holding it; a taken slot keeps it quiet.
    std::map<size_t, int> slots;
    const DataTable* triggers = nullptr;
    const DataTable* lines = nullptr;
    bool tablesSet = false;
};

State& state() {
    static State s;
    return s;
}

const DataTable* triggerTable() {
    State& s = state();
    return s.tablesSet ? s.triggers : findDataTable(kTriggerTable);
}

const DataTable* lineTable() {
    State& s = state();
    return s.tablesSet ? s.lines : findDataTable(kLineTable);
}

// A field that holds either a number or a text of numbers, as text.
std::string fieldText(const DataRow& row, const std::string& field) {
    const std::optional<DataValue> v = row.value(field);
    if (!v) return {};
    if (const auto* s = std::get_if<std::string>(&*v)) return *s;
    if (const auto* i = std::get_if<int64_t>(&*v)) return std::to_string(*i);
    // The fraction is cut off, so 5000.0 reads as "5000" and can pass wholeNumber.
    if (const auto* d = std::get_if<double>(&*v)) return std::to_string(static_cast<int64_t>(*d));
    return {};
}

std::optional<int64_t> wholeNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const long long n = std::strtoll(text.c_str(), &end, 10);
    // Text left over after the digits rejects the whole field: "50a" gives nothing, not 50.
    if (*end != '\0') return std::nullopt;
    return n;
}

// The first NPC of the list with the template id.
std::optional<SpeechActor> firstNpc(const std::vector<SpeechActor>& npcs, int64_t templateId) {
    for (const SpeechActor& a : npcs) {
        if (a.templateId == templateId) return a;
    }
    return std::nullopt;
}

// What one check reads once for all its triggers: the NPCs on the map and the local time.
struct CheckView {
    std::vector<SpeechActor> npcs;
    std::string hourMinute;
};

// The template id of the line's speaker, or nothing when the line has no row.
std::optional<int64_t> lineSpeaker(int64_t id) {
    const DataTable* t = lineTable();
    const DataRow* row = t ? t->row(id) : nullptr;
    if (!row) return std::nullopt;
    return row->integer("NpcID");
}

// Hours and minutes are padded to two digits and compared as text, so a trigger time has to be
// written "08:05"; "8:05" would never match.
std::string localHourMinute() {
    const std::time_t now = static_cast<std::time_t>(engine::clock().epochSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char buf[8];
    std::strftime(buf, sizeof buf, "%H:%M", &local);
    return buf;
}

std::string chooseText(const DataRow& row) {
    const std::string chance = fieldText(row, "Chance");
    if (chance.empty() || chance == "0") return row.text("Content");
    // The draw includes both ends, so a first threshold of 2500 is met in a quarter of the draws.
    return speechVariant(row.text("Content"), chance, engine::randomSource().uniformInt(1, 10000),
                         row.id);
}

void deleteSlots() {
    State& s = state();
    for (const auto& [key, timer] : s.slots) Timer_Delete(timer);
    s.slots.clear();
}

bool slotTaken(size_t key) { return state().slots.count(key) != 0; }

// Speaks once in the matching minute: the first check that finds the speaker takes the slot, and
// the slot is freed by the first check at which the minute differs. With a check every 2 s, the
// other checks of that minute, up to about 29, end at the taken slot.
void checkTimeOfDay(size_t key, const SpeechTrigger& t, const CheckView& view) {
    State& s = state();
    if (view.hourMinute != t.time) {
        if (auto it = s.slots.find(key); it != s.slots.end()) {
            Timer_Delete(it->second);
            s.slots.erase(it);
        }
        return;
    }
    if (slotTaken(key)) return;
    const std::optional<int64_t> speaker = lineSpeaker(t.dialogue);
    if (!speaker) return;
    const std::optional<SpeechActor> npc = firstNpc(view.npcs, *speaker);
    // No slot is taken without a speaker, so an NPC that appears later in the same minute still
    // gets its line.
    if (!npc) return;
    // The key and line are captured by value, because the trigger and the view belong to the
    // running check and are gone when the timer fires. The actor is looked up again for the same
    // reason: it may have left by then.
    s.slots[key] = Timer_Create(
        [who = npc->key, line = t.dialogue] {
            if (speechWorld().actor(who)) StartDialogue(line);
        },
        std::nullopt, 0, "NPC时间对话");
}

// Speaks when an NPC of the speaker's template stands within the trigger's distance of the main
// role, then stays quiet for the interval. The slot's own timer frees it.
void checkNearness(size_t key, const SpeechTrigger& t, const CheckView& view) {
    if (slotTaken(key)) return;
    const std::optional<int64_t> speaker = lineSpeaker(t.dialogue);
    const auto role = speechWorld().mainRoleCell();
    if (!speaker || !role) return;
    for (const SpeechActor& a : view.npcs) {
        if (a.templateId != *speaker) continue;
        // Straight-line distance in cells, limit included: 3 cells across and 4 down make 5, which
        // still fires at a distance of 5.
        const double d = std::hypot(a.cellX - role->first, a.cellY - role->second);
        if (d > t.distance) continue;
        StartDialogue(t.dialogue);
        state().slots[key] = Timer_Create(
            [key] {
                state().slots.erase(key);
                return false;
            },
            t.interval, 0, "NPC靠近对话间隔");
        return;
    }
}

// The first line is said by the check itself; only when that gives true does a repeating timer
// take the slot. While the speaker is absent, each check tries again. Once taken, the slot stays
// until deleteSlots.
void checkPeriod(size_t key, const SpeechTrigger& t) {
    if (slotTaken(key)) return;
    if (StartDialogue(t.dialogue) != true) return;
    state().slots[key] =
        Timer_Create([line = t.dialogue] { StartDialogue(line); }, t.interval, -1, "NPC定时对话");
}

// Shared by the pop-in timers and the close timer of one bubble. t is the pop-in time in seconds
// and runs on through both phases; node keeps the frame alive until the close timer lets it go.
struct Bubble {
    ActorKey key{""};
    engine::Ref<engine::Node> node;
    bool closed = false;
    double t = 0;
};

// Whether the pop-in of the bubble may go on: the actor, its node and the bubble in it remain.
bool bubbleShown(const Bubble& b) {
    if (b.closed || !b.node) return false;
    const std::optional<SpeechActor> a = speechWorld().actor(b.key);
    // A newer bubble on the same actor carries the same tag, so the node itself is compared; the
    // replaced bubble's pop-in then ends.
    return a && a->node && a->node->getChildByTag(kSpeechBubbleTag) == b.node.get();
}

}  // namespace

// Thresholds are cumulative upper limits for r. With content "A|B|C", chance "3000|7000|10000" and
// r = 5000, 3000 is too low and 7000 holds, so B is chosen. When no threshold reaches r, the last
// variant is taken.
std::string speechVariant(const std::string& content, const std::string& chance, int64_t r,
                          int64_t row) {
    if (chance.empty() || chance == "0") return content;
    const std::vector<std::string> variants = Split(content, "|");
    const std::vector<std::string> thresholds = Split(chance, "|");
    for (size_t i = 0; i < variants.size() && i < thresholds.size(); ++i) {
        const std::optional<int64_t> limit = wholeNumber(thresholds[i]);
        if (!limit) {
            engine::logWarn(kTag, kLineTable, " row ", row, " field Chance: \"", thresholds[i],
                            "\" is not a whole number");
            // Only this variant is passed over; the thresholds after it are still tried.
            continue;
        }
        if (r <= *limit) return variants[i];
    }
    return variants.back();
}

SpeechWorld& speechWorld() {
    static SpeechWorld w;
    return w;
}

// One table given is enough to switch the lookup by name off for both, and the other then counts
// as missing. Two nulls switch it back on.
void useSpeechTables(const DataTable* triggers, const DataTable* lines) {
    State& s = state();
    s.tablesSet = triggers || lines;
    s.triggers = triggers;
    s.lines = lines;
}

void startTimerEasterEgg() {
    State& s = state();
    // The old timer goes first, so a restart never leaves two checks running. The group is filled
    // before the new timer starts, because a check that finds it empty ends itself.
    Timer_Delete(s.checkTimer);
    s.checkTimer = 0;
    setCheckGroup();
    s.checkTimer = Timer_Create([](double dt) { return checkForEasterEgg(dt); }, kCheckInterval,
                                -1, "NPC对话检查");
}

// Reads the map id once, so a change of map needs another call. It does not start the check: after
// an empty group has ended the timer, startTimerEasterEgg is needed.
void setCheckGroup() {
    State& s = state();
    s.group.clear();
    // Slot keys are places in the group; a slot kept from the old group would silence whichever
    // new trigger has the same place.
    deleteSlots();
    const DataTable* table = triggerTable();
    if (!table) return;
    const int64_t map = speechWorld().mapId();
    for (const auto& [id, row] : table->rows) {
        if (row.integer("MapID") != map) continue;
        SpeechTrigger t{.row = id,
                        .type = row.integer("TriggerType"),
                        .time = row.text("Time"),
                        .distance = row.number("Distance"),
                        .interval = row.number("TimeInterval"),
                        .dialogue = row.integer("DialogueID")};
        // A pause or period of no time would speak at every check or every frame.
        if ((t.type == 1 || t.type == 2) && t.interval <= 0) {
            engine::logWarn(kTag, table->file, " row ", id, " field TimeInterval: ", t.interval,
                            " is not above 0; the trigger is left out");
            continue;
        }
        s.group.push_back(std::move(t));
    }
}

bool checkForEasterEgg(double) {
    State& s = state();
    if (s.group.empty()) {
        s.checkTimer = 0;
        return false;
    }
    // A copy: a line said here may not change the group, but keep the loop safe if it does.
    const std::vector<SpeechTrigger> group = s.group;
    // Taken once, so that all triggers of a check see the same minute and the same NPCs.
    const CheckView view{speechWorld().npcs(), localHourMinute()};
    for (size_t k = 0; k < group.size(); ++k) {
        switch (group[k].type) {
            case 0: checkTimeOfDay(k, group[k], view); break;
            case 1: checkNearness(k, group[k], view); break;
            case 2: checkPeriod(k, group[k]); break;
            default: break;
        }
    }
    return true;
}

// Gives nothing without an id, false when the line has no row or its speaker is not on the map,
// and true once the speaker is found. True does not promise a bubble: an actor without a node
// shows none, and the chain ends there.
std::optional<bool> StartDialogue(std::optional<int64_t> id) {
    if (!id) return std::nullopt;
    const DataTable* t = lineTable();
    const DataRow* row = t ? t->row(*id) : nullptr;
    if (!row) {
        engine::logWarn(kTag, kLineTable, ": no line ", *id);
        return false;
    }
    const int64_t next = row->integer("NextID");
    std::function<void()> followUp;
    // A NextID of 0 ends the chain. Each following line looks up its own speaker, so a chain can
    // pass between NPCs.
    if (next != 0) followUp = [next] { StartDialogue(next); };
    const std::optional<SpeechActor> npc = firstNpc(speechWorld().npcs(), row->integer("NpcID"));
    if (!npc) return false;
    showSpeechBubble(npc->key, chooseText(*row), std::move(followUp));
    return true;
}

void showSpeechBubble(const ActorKey& key, const std::string& text,
                      std::function<void()> followUp) {
    showSpeechBubbleFor(key, text, kBubbleSeconds, "NPC对话关闭", std::move(followUp));
}

void showSpeechBubbleFor(const ActorKey& key, const std::string& text, double seconds,
                         const std::string& closeComment, std::function<void()> followUp) {
    const std::optional<SpeechActor> actor = speechWorld().actor(key);
    if (!actor || !actor->node) return;
    engine::Node* host = actor->node;
    // Only the old node goes; its close timer still runs and still starts the old bubble's
    // follow-up.
    if (engine::Node* old = host->getChildByTag(kSpeechBubbleTag)) old->removeFromParent();

    engine::Ref<engine::Text> label = engine::Text::create("0", "Arial", 18);
    label->setAnchorPoint({0, 1});
    const engine::Size labelSize{160, 50};
    label->setContentSize(labelSize);
    const std::string markup =
        std::string("</F01,18,") + std::string(g_rich_color.LightRed) + " ,noneF/>" + text;
    // The lines hang from the label's top edge, where the label is placed: the label keeps its
    // size, so a container left at its bottom would sit the label's height too low.
    const std::optional<RichTextLayout> layout = MMR_EditRichText_Plus(
        label.get(), markup, "左对齐", std::nullopt, labelSize.height, 150.0f);
    const float h = layout ? layout->height : 0;

    engine::Ref<engine::Scale9Sprite> frame = engine::Scale9Sprite::create(kSpeechBubbleImage);
    // The frame grows with the text. At h = 40 it is 76 high and the label's top sits at 67, which
    // leaves 9 above the text and 27 below. Across, 10 of margin and the label's 160 fill the 170.
    frame->setPreferredSize({170, h + 36});
    frame->setAnchorPoint({0, 0});
    label->setPosition({10, h + 27});
    frame->addChild(label.get());
    frame->setPosition({0, actor->alive ? 150.0f : 50.0f});
    frame->setScale(0);
    host->addChild(frame.get(), kBubbleOrder, kSpeechBubbleTag);

    auto bubble = std::make_shared<Bubble>();
    bubble->key = key;
    bubble->node = frame;
    Timer_Create(
        [bubble](double dt) {
            if (!bubbleShown(*bubble)) return false;
            // Time is capped at the phase's end, so a long frame cannot overshoot: the scale
            // reaches 8 x 0.15 = 1.2 at most.
            bubble->t = std::min(bubble->t + dt, kPopGrowEnd);
            bubble->node->setScale(static_cast<float>(8 * bubble->t));
            if (bubble->t < kPopGrowEnd) return true;
            Timer_Create(
                [bubble](double dt2) {
                    if (!bubbleShown(*bubble)) return false;
                    bubble->t = std::min(bubble->t + dt2, kPopSettleEnd);
                    // Starts where the growth ended, 1 - (0.15 - 0.2) x 4 = 1.2, and settles at
                    // exactly 1 when t reaches 0.2.
                    bubble->node->setScale(
                        static_cast<float>(1 - (bubble->t - kPopSettleEnd) * 4));
                    return bubble->t < kPopSettleEnd;
                },
                "NPC对话弹出");
            return false;
        },
        "NPC对话弹出");
    Timer_Create(
        [bubble, followUp = std::move(followUp)] {
            // Set first, so that a pop-in still running stops. The parent is checked because a
            // newer bubble may have taken this one off already, and the follow-up comes last, when
            // this bubble is gone.
            bubble->closed = true;
            if (bubble->node && bubble->node->getParent()) bubble->node->removeFromParent();
            bubble->node = nullptr;
            if (followUp) followUp();
            return false;
        },
        seconds, 0, closeComment);
}

const std::vector<SpeechTrigger>& speechCheckGroup() { return state().group; }
std::optional<int> timerEasterEgg() {
    const int id = state().checkTimer;
    return id != 0 ? std::optional<int>(id) : std::nullopt;
}

// Bubbles already shown are not part of the state: their timers run on, follow-ups included.
void resetAmbientSpeech() {
    State& s = state();
    Timer_Delete(s.checkTimer);
    s.checkTimer = 0;
    deleteSlots();
    s.group.clear();
    s.tablesSet = false;
    s.triggers = nullptr;
    s.lines = nullptr;
}

}  // namespace client
