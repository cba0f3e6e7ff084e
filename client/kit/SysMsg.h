// System messages: the table mydb_Sysmsg_tbl and pushMsg, the one call through which every
// screen, handler and manager tells the player something. The row of the message id, not the
// caller, decides how it is shown: a dialog box in one of four styles (MsgBox.h), a
// longitudinal tip at one of six screen positions that stays still, then rises and fades, the
// scrolling marquee, a line of the per-position stack (StackedTips.h), or nothing.
//
//     pushMsg(34000 + code);                        // the row's own text
//     pushMsg(32001, "出售成功，获得100金币");       // the caller formats the row's text
//
// Longitudinal tips wait in one queue per position; a pump on the engine scheduler shows at
// most one new tip per position per second, and only while fewer than the position's limit
// are in their still phase. A queue holds at most kSysMsgQueueLimit tips: a tip queued past it
// drops the oldest one waiting, and one log line for each frame says how many went.
//
// The table is res/config/mydb_Sysmsg_tbl.json: one JSON object from message id to row, the
// fields named as in SysMsgRow. A field that is absent takes its default; a field of the
// wrong type drops its row, with a log line naming the file, the row and the field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace client {

// One row of mydb_Sysmsg_tbl.
struct SysMsgRow {
    int id = 0;
    // The text (rich-text markup) shown when the caller gives none.
    std::string CONTENT;
    // Presentation kind 1..9 (ENUM_TIPS_TYPE); absent or out of range: row 101 stands in.
    std::optional<int> ENUM_TIPS_TYPE;
    // Screen position 1..6 (ENUM_TIPS_POS) of kinds 5, 8 and 9.
    int ENUM_TIPS_POS = 0;
    // Either one being false mutes the message; absent does not.
    std::optional<bool> Enabled;
    std::optional<bool> Enable;
    // Repeat window in seconds; 0 = none.
    double frequency = 0;
    // Dialog text alignment: 1 centred, 3 right, anything else left.
    int ALIGN = 0;
    // Dialog text width in pixels (box styles 1, 3 and 4).
    int ROW_WIDTH = 0;
    // Kind 5: text width in units of 20 px; kind 6: handed to the marquee.
    int MAX_CONTENT_CONST = 0;
    // Kind 5: tips of the position in their still phase at once; kinds 8 and 9: the line
    // count above which the oldest lines fade.
    int MAX_MSG = 0;
    // Kind 5 timings: still phase, rise duration, rise height (up is positive), fade.
    double RESIDENCE_TIME = 0;
    double MOVE = 0;
    double MOBILE_DISTANCE = 0;
    double OUT_OF_TIME = 0;
    // Kinds 8 and 9: the strip behind a line (0..3; absent counts as 0).
    std::optional<int> BACK_GROUND_TYPE;
    // Carried by the table; nothing shows them.
    double INTERVAL = 0;
    std::string msgstr1;
    int type = 0;
};

using SysMsgTable = std::map<int, SysMsgRow>;

// The table in memory.
const SysMsgTable& mydb_Sysmsg_tbl();
// The row of an id, or null.
const SysMsgRow* findSysMsgRow(int id);
// A row to change in place (the developer message-test screen retypes rows it fires), or null.
SysMsgRow* editSysMsgRow(int id);

// Reads a JSON text of rows into the table; `file` names it in log lines. Rows replace those
// of the same id. Returns how many rows it took; -1 (with a log line, the table unchanged)
// when the text is not a JSON object.
int loadSysMsgText(const std::string& text, const std::string& file);
// Loads the shipped table file (through the engine's file lookup, so an update replaces it).
// False, with a log line, when the file is missing or not a JSON object.
bool loadSysMsgTable(const std::string& path = "res/config/mydb_Sysmsg_tbl.json");
// Takes the rows from the table as the data tables loaded it (DataTables.h), without reading
// its text again. False, taking nothing, when a row does not read: loadSysMsgTable() then
// takes the others and names that row.
struct DataTable;
bool loadSysMsgRows(const DataTable& rows);
// Back to an empty table (tests).
void clearSysMsgTable();

// The most longitudinal tips that wait at one position: half a minute of them at the pump's
// pace, more than any one reply of the server queues at once. A flood of tips (a list that
// shows one per entry) keeps the newest this many.
inline constexpr size_t kSysMsgQueueLimit = 30;

// Presentation kinds.
inline constexpr struct {
    int BUTTONBOX = 1;        // box style 1: confirm and close
    int YESNOBOX = 2;         // box style 2: yes, no and close
    int YESCHECKBOX = 3;      // box style 4: confirm, close and a check box
    int YESNOCHECKBOX = 4;    // box style 3: yes, no, close and a check box
    int LONGITUDINALBOX = 5;  // a tip at the row's position
    int TRANSVERSE = 6;       // the scrolling marquee
    int ANIMATION = 7;        // nothing
    int STOP = 8;             // a stacked line, replaced in place
    int REPLACE = 9;          // a stacked line, stacking upward
} ENUM_TIPS_TYPE;

// Screen positions.
inline constexpr struct {
    int TOP = 1;
    int CENTERED = 2;
    int CENTERED_DOWN = 3;
    int DOWN = 4;
    int RIGHT_TOP = 5;
    int RIGHT_DOWN = 6;
} ENUM_TIPS_POS;

// The anchor point of a position in the 960 x 640 design frame of the top layer; nothing for
// a value outside 1..6. Fixed design points: they do not follow the visible size.
std::optional<engine::Vec2> tipsPosPoint(int position);

// What a dialog box reports when the player touches one of its controls: the control's result
// code and, for the check-box styles, the check state (nothing for the other styles).
using SysTipsCallback = std::function<void(int result, std::optional<bool> checked)>;

// Shows system message id. text (rich-text markup) replaces the row's CONTENT; an empty text
// shows an empty text. callback and ticked matter for the dialog kinds 1 to 4 only: the box
// calls callback once, after it has closed; the check-box kinds start ticked when ticked is
// true. Nothing is shown, and the callback never runs, on the prologue map, for an id without
// a row (a debug-log line), for a muted row, or for a repeat inside the row's window.
void pushMsg(std::optional<int> id, std::optional<std::string> text = std::nullopt,
             SysTipsCallback callback = nullptr, bool ticked = false);

// The system message id that a reply's result code selects: a base fixed per reply plus the
// code (a negative offset for the replies counted down from their base). A server code whose
// sum is no int gives nothing and a warning: no row can have that id.
std::optional<int> sysMsgIdOfCode(int base, int64_t offset);

// What the module keeps, for diagnostics and tests.
struct SysMsgRecent {
    int _nMsgId = 0;
    std::optional<std::string> _sMsg;
    double nLastTime = 0;  // wall-clock seconds when the pair was last let through
    double frequency = 0;  // the row's window when it was let through
};
struct SysMsg_QueueEntry {
    int nMsgId = 0;
    std::optional<std::string> sMsg;
};
// The pairs inside their repeat window.
const std::vector<SysMsgRecent>& sysMsgRecentList();
// Waiting tips of a position 1..6, oldest first, at most kSysMsgQueueLimit (empty for any
// other value).
std::vector<SysMsg_QueueEntry> sysMsgQueue(int position);
// A position's limit of tips in their still phase, and how many are in it now (0 outside 1..6).
int sysMsgMaxCount(int position);
int sysMsgShowCount(int position);
bool sysMsgPumpRunning();
// The line manager of a position, or null before its first kind-8 or kind-9 message.
class MsgBoxManager;
MsgBoxManager* sysMsgLineManager(int position);

// Back to the state at load: empty queues with limit 3, no recent pairs, no pump, no line
// managers (tests; the module's state otherwise lasts the run).
void resetSysMsg();

}  // namespace client
