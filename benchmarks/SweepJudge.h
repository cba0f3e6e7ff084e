// The handler sweep's judgement (benchmarks/HandlerSweep.cpp): what a case may cost and leave
// behind, the counts of cases over each bound, and the error reports that fail a run. Built by
// the sweep's programs and by the test tree, which feeds it cases made to fail each way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace handlersweep {

// --- The bounds ----------------------------------------------------------------------------

// One 60 Hz frame: what a burst or a long list may cost over its single message.
inline constexpr double kFrameMs = 1000.0 / 60;
// How much the cost per entry (per message) may grow from the smaller case to the larger.
inline constexpr double kGrowthBound = 1.5;
// A case that took longer is not grown further; its larger size counts as grown.
inline constexpr double kTooSlowMs = 1000;
// The log lines a case may write, whatever its list length or burst size.
inline constexpr size_t kLogLinesBound = 64;
// The heap a 10,000-message burst may leave held (1.6 KB a message).
inline constexpr int64_t kHeapBoundPerMessage = (16 << 20) / 10000;

// What a case is: its style names the bounds it is held to.
//   one       the single message, the baseline of its handler, screen and fill;
//   list      every top-level list grown (10,000 entries bounded, the largest judged for growth);
//   again     the 10,000-entry list sent twice a frame apart, the second timed;
//   copies    a 10,000-entry list of copies of one entry;
//   burst     copies of the message in one read (1,000 bounded, 10,000 judged for growth);
//   distinct  messages each naming another entry in one read (the same bounds as a burst);
//   fill      distinct messages on a store filled first (1,000 bounded, 10,000 for growth);
//   absent    distinct messages naming entries the filled store lacks (judged for growth);
//   deepfill  the 10,000 of `fill` on a store ten times as large (judged against `fill`);
//   inner     a list inside an entry or a part grown (10 x 1,000 bounded, 1 x 100,000 growth).
struct Case {
    uint16_t cmd = 0;
    std::string screen;  // "" for none
    std::string fill;    // the store filled first: "6-27 10000"; "" for none
    std::string style;
    std::string field;   // the inner list grown: "items.affix"
    size_t count = 0;    // entries or messages sent
    double ms = 0;
    double baseline = 0;  // the same handler's one message on the same screen and fill
    // Over a bound of time: what it breaks; empty when within them.
    std::string bound;
    // The kind the over case counts under (lists, bursts, list_growth, ...).
    std::string kind;
    // What it left behind over their bounds, by kind (log_lines, tips, writes, heap).
    std::map<std::string, std::string> volumes;
};

// The case as the output names it.
std::string caseText(const Case& c);

// A bounded case more than a frame over its baseline: its kind and text go on the case.
// Returns whether it is over.
bool judgeFrame(Case& c, const std::string& kind, const std::string& text);

// The cost per entry (per message) of the larger case against the smaller, where the larger
// costs over a frame: over when it grew past kGrowthBound. The text names the factor.
bool growthOver(const Case& small, const Case& large);
void markGrowth(Case& large, const Case& small, const std::string& kind, const char* per);
// A larger case not sent because the smaller took over kTooSlowMs: it counts as grown.
void markNotSent(Case& c, const std::string& kind, const std::string& smaller);

// What a case left behind from its timed read to the end of the frame after it. A count not
// measured in a build stays at its `unknown` value and is not judged.
struct Volume {
    static constexpr int64_t kUnknown = -1;
    int64_t logLines = kUnknown;
    // The tip queues' lengths at each position (the first for position 1), and their limit.
    std::vector<int64_t> tipQueues;
    int64_t tipLimit = kUnknown;
    // The device store's writes that reached the file, and the frames they came in.
    int64_t fileWrites = kUnknown;
    int64_t writeKeys = kUnknown;  // the keys written in the case
    int64_t frames = 1;
    int64_t heapBytes = kUnknown;
    // Whether the heap is judged: a burst of 10,000 messages on no store that the client keeps
    // whole or as the server sends it.
    bool judgeHeap = false;
};
// Notes on the case each volume over its bound; true when any is.
bool judgeVolume(Case& c, const Volume& v);

// --- The counts ----------------------------------------------------------------------------

// The kinds of over cases, in the order the output and the table give them.
const std::vector<std::string>& overKinds();
// The over cases counted by kind (every kind of overKinds() present, 0 when none).
std::map<std::string, size_t> countOver(const std::vector<Case>& cases);

// --- Errors --------------------------------------------------------------------------------

// Reported errors (a throw caught at an error boundary among them) and error lines, written
// as `[error]` lines on the program's own output with the case they came in, so that the run
// fails on them: each different line once, with the case it first came in, then counted.
class ErrorReports {
public:
    explicit ErrorReports(std::function<void(const std::string&)> write = nullptr);
    // The case being run, named in the lines written.
    std::string running;
    // A reported error: always written.
    void reported(const std::string& message);
    // An error line the client logged.
    void logged(const std::string& tag, const std::string& text);
    size_t reports() const { return reports_; }
    size_t errorLines() const { return errorLines_; }
    // Each different error line (its numbers folded) with the case it first came in (and the
    // line as it came) and how often it came.
    const std::map<std::string, std::pair<std::string, size_t>>& lines() const { return lines_; }

private:
    std::function<void(const std::string&)> write_;
    size_t reports_ = 0, errorLines_ = 0;
    std::map<std::string, std::pair<std::string, size_t>> lines_;
};

// The text with each run of digits as one '#': lines that differ in their numbers alone read
// as one ("3-44: gift # is not in the bag").
std::string foldNumbers(const std::string& text);

// The error handler the sweep installs (engine::setErrorHandler): every report a line.
void installErrorReports(ErrorReports& reports);

// Whether the run fails: a case over any bound, or an error reported or logged.
bool failed(const std::vector<Case>& cases, const ErrorReports& errors);

}  // namespace handlersweep
