// The handler sweep's judgement (benchmarks/SweepJudge.h).
#include "benchmarks/SweepJudge.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Error.h"
#include "proto/CommandTable.h"

namespace handlersweep {

// Writes the verdicts on measured cases onto the cases themselves, and decides from those notes
// whether the run fails. A time judge sets a case's bound and kind, a later verdict replacing an
// earlier one, while judgeVolume adds up to four notes keyed by kind. countOver reads nothing but
// these notes, so cases must be judged before they are counted. ErrorReports gathers errors apart
// from the cases, and failed joins the two: one note or one error is enough.
std::string caseText(const Case& c) {
    std::string out = netdata_table::commandText(c.cmd) + " on " + (c.screen.empty() ? "no screen" : c.screen);
    if (!c.fill.empty()) out += " after " + c.fill;
    char figures[160];
    std::snprintf(figures, sizeof figures, " %s%s%s %zu: %.2f ms (baseline %.2f ms)", c.style.c_str(),
                  c.field.empty() ? "" : " ", c.field.c_str(), c.count, c.ms, c.baseline);
    out += figures;
    if (!c.bound.empty()) out += " [" + c.bound + "]";
    for (const auto& [kind, text] : c.volumes) out += " [" + text + "]";
    return out;
}

bool judgeFrame(Case& c, const std::string& kind, const std::string& text) {
    // Exactly one frame over still passes: with a baseline of 2 ms a case may take about 18.67 ms.
    // Within the bound nothing is written, so an earlier verdict stays.
    if (c.ms - c.baseline <= kFrameMs) return false;
    c.bound = text;
    c.kind = kind;
    return true;
}

namespace {
double perEntry(const Case& c) { return c.count ? c.ms / static_cast<double>(c.count) : 0; }
}  // namespace

bool growthOver(const Case& small, const Case& large) {
    // A larger case within one frame is never grown, however steep its ratio. Above that, 1,000
    // entries in 10 ms against 10,000 in 160 ms is 0.010 to 0.016 ms each, 1.6 times and over; 140
    // ms would be 1.4 times and pass.
    if (large.ms <= kFrameMs || small.count == 0 || large.count == 0) return false;
    return perEntry(large) > kGrowthBound * perEntry(small);
}

void markGrowth(Case& large, const Case& small, const std::string& kind, const char* per) {
    if (!growthOver(small, large)) return;
    char text[128];
    std::snprintf(text, sizeof text, "per %s %.2fx that at %zu", per, perEntry(large) / perEntry(small), small.count);
    large.bound = text;
    large.kind = kind;
}

void markNotSent(Case& c, const std::string& kind, const std::string& smaller) {
    // No time is checked here: the caller decides, and the non-empty bound makes countOver count a
    // case that was not timed.
    c.bound = "not sent: " + smaller + " took over a second";
    c.kind = kind;
}

bool judgeVolume(Case& c, const Volume& v) {
    bool over = false;
    char text[160];
    if (v.logLines != Volume::kUnknown && v.logLines > static_cast<int64_t>(kLogLinesBound)) {
        std::snprintf(text, sizeof text, "%lld log lines, over %zu", static_cast<long long>(v.logLines), kLogLinesBound);
        c.volumes["log_lines"] = text;
        over = true;
    }
    if (v.tipLimit != Volume::kUnknown) {
        // The first position over the limit gives the only note: a limit of 20 and queues of 3, 25
        // and 40 report 25 tips at position 2.
        for (size_t at = 0; at < v.tipQueues.size(); ++at) {
            if (v.tipQueues[at] <= v.tipLimit) continue;
            std::snprintf(text, sizeof text, "%lld tips waiting at position %zu, over %lld",
                          static_cast<long long>(v.tipQueues[at]), at + 1, static_cast<long long>(v.tipLimit));
            c.volumes["tips"] = text;
            over = true;
            break;
        }
    }
    // One write per key per frame is allowed, and zero frames count as one: 3 keys in 2 frames
    // allow 6 writes, and the seventh is over.
    if (v.fileWrites != Volume::kUnknown && v.writeKeys != Volume::kUnknown &&
        v.fileWrites > v.writeKeys * std::max<int64_t>(v.frames, 1)) {
        std::snprintf(text, sizeof text, "%lld device-store writes for %lld keys in %lld frames",
                      static_cast<long long>(v.fileWrites), static_cast<long long>(v.writeKeys),
                      static_cast<long long>(v.frames));
        c.volumes["writes"] = text;
        over = true;
    }
    // The bound scales with the messages sent. Its share per message is whole bytes, 1,677, so
    // 10,000 messages allow 16,770,000 bytes, printed as 16.0 MB.
    if (v.judgeHeap && v.heapBytes != Volume::kUnknown &&
        v.heapBytes > kHeapBoundPerMessage * static_cast<int64_t>(c.count)) {
        std::snprintf(text, sizeof text, "%.1f MB of heap held, over %.1f MB", static_cast<double>(v.heapBytes) / (1 << 20),
                      static_cast<double>(kHeapBoundPerMessage * static_cast<int64_t>(c.count)) / (1 << 20));
        c.volumes["heap"] = text;
        over = true;
    }
    return over;
}

const std::vector<std::string>& overKinds() {
    static const std::vector<std::string> kinds = {
        "lists",    "bursts",          "list_growth", "burst_growth", "distinct",  "distinct_growth",
        "fill",     "fill_growth",     "store_growth", "inner",        "inner_growth", "log_lines",
        "tips",     "writes",          "heap"};
    return kinds;
}

std::map<std::string, size_t> countOver(const std::vector<Case>& cases) {
    std::map<std::string, size_t> out;
    for (const std::string& kind : overKinds()) out[kind] = 0;
    for (const Case& c : cases) {
        if (!c.bound.empty()) ++out[c.kind];
        for (const auto& [kind, text] : c.volumes) ++out[kind];
    }
    return out;
}

ErrorReports::ErrorReports(std::function<void(const std::string&)> write) : write_(std::move(write)) {
    if (!write_) {
        write_ = [](const std::string& line) {
            std::fputs(line.c_str(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        };
    }
}

void ErrorReports::reported(const std::string& message) {
    ++reports_;
    std::string first = message.substr(0, message.find('\n'));
    write_("[error] sweep: an error was reported in " + running + ": " + first);
}

void ErrorReports::logged(const std::string& tag, const std::string& text) {
    ++errorLines_;
    auto& line = lines_[foldNumbers(tag + ": " + text)];
    // The key leaves out the running case, so a line repeated in a later case is counted but not
    // written again.
    if (line.second++ == 0) {
        line.first = running + ": " + tag + ": " + text;
        write_("[error] " + tag + ": " + text + " (in " + running + ")");
    }
}

std::string foldNumbers(const std::string& text) {
    std::string out;
    bool inNumber = false;
    for (char ch : text) {
        const bool digit = ch >= '0' && ch <= '9';
        // Only the first digit of a run writes the '#', so "a12b3" becomes "a#b#" and "1.50"
        // becomes "#.#".
        if (digit && !inNumber) out += '#';
        if (!digit) out += ch;
        inNumber = digit;
    }
    return out;
}

void installErrorReports(ErrorReports& reports) {
    // The handler keeps a reference, so reports must outlive the time it stays installed.
    engine::setErrorHandler([&reports](const std::string& message, const std::string&) { reports.reported(message); });
}

bool failed(const std::vector<Case>& cases, const ErrorReports& errors) {
    if (errors.reports() || errors.errorLines()) return true;
    for (const auto& [kind, n] : countOver(cases)) {
        if (n) return true;
    }
    return false;
}

}  // namespace handlersweep
