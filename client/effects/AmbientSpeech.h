// The NPCs' ambient lines: at a time of day, when the main role comes near, or at a period, an
// NPC of the current map says a line in a speech bubble over its head; a line may have weighted
// variants and may lead to a next line, said when its bubble closes, by the same or another
// NPC. Triggers stand in mydb_npcduihuazhu_tbl, lines in mydb_npcduihuazi_tbl.
//
//     startTimerEasterEgg();     // at each map switch: the map's triggers, checked every 2 s
//     StartDialogue(12);         // line 12 said now by the first NPC that owns it
//
// The world installs speechWorld() when it registers; unset, no NPC stands anywhere.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/effects/ActorKey.h"
#include "engine/node/Node.h"

namespace client {

// One NPC as the speech sees it.
struct SpeechActor {
    ActorKey key{""};
    // The NPC template id the lines name (NpcID).
    int64_t templateId = 0;
    // The actor's cell.
    double cellX = 0;
    double cellY = 0;
    bool alive = true;
    // The actor's node, where the bubble goes (may be null).
    engine::Node* node = nullptr;
};

struct SpeechWorld {
    // The current map's id.
    std::function<int64_t()> mapId = [] { return int64_t{0}; };
    // The NPCs on the map, in the actor table's order.
    std::function<std::vector<SpeechActor>()> npcs = [] { return std::vector<SpeechActor>(); };
    // One actor by key, or nothing when it is gone.
    std::function<std::optional<SpeechActor>(const ActorKey&)> actor =
        [](const ActorKey&) { return std::optional<SpeechActor>(); };
    // The main role's cell, or nothing without a main role.
    std::function<std::optional<std::pair<double, double>>()> mainRoleCell = [] {
        return std::optional<std::pair<double, double>>();
    };
};
SpeechWorld& speechWorld();

// The tag of an actor's speech bubble, shared with the actors' own sayings.
inline constexpr int kSpeechBubbleTag = 2;
inline constexpr const char* kSpeechBubbleImage = "res/UIEditor/zerarurezudare/mainUI/duihua.png";

// One trigger of the current map.
struct SpeechTrigger {
    int64_t row = 0;
    int64_t type = 0;        // 0 time of day, 1 nearness, 2 period
    std::string time;        // "HH:MM", type 0
    double distance = 0;     // cells, type 1
    double interval = 0;     // seconds, types 1 and 2
    int64_t dialogue = 0;    // the line said
};

// Restarts the NPC chatter check of the current map: the old check timer goes, the check group
// is rebuilt, and a new 2-s check starts.
void startTimerEasterEgg();
// Rebuilds the check group from the trigger table for the current map and empties the trigger
// slots. A trigger of type 1 or 2 whose TimeInterval is 0 or less is left out with a log line.
void setCheckGroup();
// One check of all triggers; false (ending its timer) when the map has no trigger.
bool checkForEasterEgg(double dt = 0);
// Says line id by the first NPC on the map that owns it: true when said; false when no such
// NPC stands on the map or the line has no row (logged). Nothing happens for no id.
std::optional<bool> StartDialogue(std::optional<int64_t> id);
// The text of a line for a draw r from 1 to 10000: the content when chance is 0, else the
// first variant (content split at "|") whose cumulative threshold (chance split at "|") r does
// not pass; the last variant when r passes them all. row names the line in log lines.
std::string speechVariant(const std::string& content, const std::string& chance, int64_t r,
                          int64_t row = 0);
// Shows text over the actor in the speech bubble; the follow-up runs 5 s later.
void showSpeechBubble(const ActorKey& key, const std::string& text,
                      std::function<void()> followUp = nullptr);
// The same bubble over any actor, for `seconds`, closed by a timer of that comment; a bubble
// the actor shows already is replaced, and the replaced one's timer then closes nothing.
void showSpeechBubbleFor(const ActorKey& key, const std::string& text, double seconds,
                         const std::string& closeComment, std::function<void()> followUp = nullptr);

// The check group (for tests).
const std::vector<SpeechTrigger>& speechCheckGroup();
// The id of the 2-s check timer, or none.
std::optional<int> timerEasterEgg();
// Reads the two tables from these instead of the loaded ones (tests; the caller keeps them);
// two nulls go back to the loaded tables.
struct DataTable;
void useSpeechTables(const DataTable* triggers, const DataTable* lines);
// Drops the check timer, the group and the slots.
void resetAmbientSpeech();

}  // namespace client
