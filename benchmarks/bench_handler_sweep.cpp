// The handler sweep: every server-message handler the wired client binds, driven with long
// lists and bursts, once with no screen open and once with each screen open that the handler
// serves, each case from a fresh start of the server-message fuzzer's harness
// (fuzz/ServerMessages.h: the client wired as the program wires it, in the world on map 1001
// with the prelude delivered).
//
// What it sends, the command's well-formed message (every field set, numbers 1) grown:
//   one      the message itself, the baseline every other case of the handler and screen is
//            held to;
//   list     every top-level repeated field grown at once to 1,000, 10,000 and 100,000
//            entries (halved until the body fits the socket's limit), entry k's first integer
//            k + 1 (a repeated number is k + 1 itself);
//   again    the 10,000-entry list sent twice a frame apart, the second timed;
//   copies   a 10,000-entry list of copies of the one entry;
//   burst    the message 1,000 and 10,000 times in one read.
// Each timing is the read's dispatch and the frame after it, which runs the redraws deferred
// to the frame. A case over its bound is timed three times and its median counts.
//
// The bounds (60 Hz frames): a 10,000-entry list (list, again, copies) at most one frame over
// the baseline; 1,000 copies in one read at most one frame over one; the cost per entry at the
// largest list sent at most 1.5 times that at 10,000 entries, and per copy from 1,000 to
// 10,000 copies likewise, where the larger case costs more than a frame. The counters count
// the cases over them; every case over is named with its figure and baseline, and the 20
// costliest of each style under them are listed, so that a regression names itself.
//
// After each handler's largest list and its 10,000-copy burst with no screen open, two minutes
// of frames at 0.25 s pass, and the timers the case started that still run are listed by
// their comments (a report: a timer kept alive by a long list shows there).
//
// The screens a handler serves: an opener of fuzz/ScreenOpeners.cpp that binds the command
// (or binds it anew), or whose folder the command's binding names; the screens on which one
// well-formed message of the command changes the screen's tree; and the screens that no
// opener without arguments reaches, opened by this program's own list (kOwnScreens).
//
// The sanitizer tree builds the quick form (HANDLER_SWEEP_QUICK): the smallest sizes only,
// 1,000 entries and 1,000 copies, no bounds judged, no timers reported; it fails as any
// benchmark there does, on an error line, a sanitizer report or a throw.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/activities/ActivityScreens.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/pets/PetScreens.h"
#include "client/social/MailMain.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/debug/TreeDump.h"
#include "engine/node/Node.h"
#include "fuzz/ServerMessages.h"
#include "native/Framing.h"
#include "native/Inbound.h"
#include "native/SocketEngine.h"
#include "proto/CommandTable.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

#ifdef HANDLER_SWEEP_QUICK
constexpr bool kQuick = true;
#else
constexpr bool kQuick = false;
#endif

constexpr double kFrameMs = 1000.0 / 60;
constexpr double kGrowthBound = 1.5;
// A case that took longer is not grown further.
constexpr double kTooSlowMs = 1000;
constexpr int kShownUnder = 20;

// --- What is sent --------------------------------------------------------------------------

// Sets the first integer of the message (in field order, into nested messages depth first) to
// v; false when it holds none.
bool setFirstInteger(Message& m, int64_t v, int depth = 0) {
    const google::protobuf::Descriptor* type = m.GetDescriptor();
    const google::protobuf::Reflection* r = m.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        if (f->is_repeated()) continue;
        switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: r->SetInt32(&m, f, static_cast<int32_t>(v)); return true;
        case FieldDescriptor::CPPTYPE_INT64: r->SetInt64(&m, f, v); return true;
        case FieldDescriptor::CPPTYPE_UINT32: r->SetUInt32(&m, f, static_cast<uint32_t>(v)); return true;
        case FieldDescriptor::CPPTYPE_UINT64: r->SetUInt64(&m, f, static_cast<uint64_t>(v)); return true;
        default: break;
        }
    }
    if (depth >= 4) return false;
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        if (f->is_repeated() || f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (setFirstInteger(*r->MutableMessage(&m, f), v, depth + 1)) return true;
    }
    return false;
}

// The well-formed message on its handler's main road: a result code reads success, so that the
// handler takes the list it is sent rather than its refusal. An enumeration with a value named
// as success takes it (EC_SUCC), an integer named as a result code takes 0, and one named as a
// map id the start state's map.
bool isResultCodeName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    for (const char* n : {"errorcode", "nerrorcode", "bterrorcode", "errcode", "retcode", "thecode", "code",
                          "result", "ret", "err", "error"}) {
        if (name == n) return true;
    }
    return false;
}
// A map the message names is the start state's map, so that a map change takes its main road
// (a map the tables hold) rather than the refusal of an unknown one.
constexpr int64_t kStartMap = 1001;
bool isMapName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    for (const char* n : {"mapid", "dwmapid", "nmapid", "dstmapid"}) {
        if (name == n) return true;
    }
    return false;
}

void atSuccess(Message& m, int depth = 0) {
    const google::protobuf::Descriptor* type = m.GetDescriptor();
    const google::protobuf::Reflection* r = m.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (depth >= 4) continue;
            if (f->is_repeated()) {
                for (int k = 0; k < r->FieldSize(m, f); ++k) atSuccess(*r->MutableRepeatedMessage(&m, f, k), depth + 1);
            } else if (r->HasField(m, f)) {
                atSuccess(*r->MutableMessage(&m, f), depth + 1);
            }
            continue;
        }
        if (f->is_repeated()) continue;
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_ENUM) {
            const google::protobuf::EnumDescriptor* e = f->enum_type();
            for (int v = 0; v < e->value_count(); ++v) {
                std::string name = e->value(v)->name();
                std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
                if (name.find("succ") != std::string::npos) {
                    r->SetEnum(&m, f, e->value(v));
                    break;
                }
            }
            continue;
        }
        int64_t v = 0;
        if (isMapName(f->name())) {
            v = kStartMap;
        } else if (!isResultCodeName(f->name())) {
            continue;
        }
        switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: r->SetInt32(&m, f, static_cast<int32_t>(v)); break;
        case FieldDescriptor::CPPTYPE_INT64: r->SetInt64(&m, f, v); break;
        case FieldDescriptor::CPPTYPE_UINT32: r->SetUInt32(&m, f, static_cast<uint32_t>(v)); break;
        case FieldDescriptor::CPPTYPE_UINT64: r->SetUInt64(&m, f, static_cast<uint64_t>(v)); break;
        default: break;
        }
    }
}

// The message the sweep grows for the command; null for a command without a type.
std::unique_ptr<Message> sweptMessage(uint16_t cmd) {
    std::unique_ptr<Message> m = fuzzserver::wellFormed(cmd);
    if (m) atSuccess(*m);
    return m;
}

// Whether the message has a top-level repeated field.
bool hasList(const Message& m) {
    const google::protobuf::Descriptor* type = m.GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
        if (type->field(i)->is_repeated()) return true;
    }
    return false;
}

// The well-formed message with every top-level repeated field grown to n entries: distinct
// (entry k's first integer k + 1) or copies of the one entry.
std::string grownBody(const Message& wellFormed, size_t n, bool distinct) {
    std::unique_ptr<Message> m(wellFormed.New());
    m->CopyFrom(wellFormed);
    const google::protobuf::Descriptor* type = m->GetDescriptor();
    const google::protobuf::Reflection* r = m->GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        if (!f->is_repeated() || r->FieldSize(wellFormed, f) == 0) continue;
        r->ClearField(m.get(), f);
        for (size_t k = 0; k < n; ++k) {
            const auto v = static_cast<int64_t>(distinct ? k + 1 : 1);
            switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32: r->AddInt32(m.get(), f, static_cast<int32_t>(v)); break;
            case FieldDescriptor::CPPTYPE_INT64: r->AddInt64(m.get(), f, v); break;
            case FieldDescriptor::CPPTYPE_UINT32: r->AddUInt32(m.get(), f, static_cast<uint32_t>(v)); break;
            case FieldDescriptor::CPPTYPE_UINT64: r->AddUInt64(m.get(), f, static_cast<uint64_t>(v)); break;
            case FieldDescriptor::CPPTYPE_DOUBLE: r->AddDouble(m.get(), f, static_cast<double>(v)); break;
            case FieldDescriptor::CPPTYPE_FLOAT: r->AddFloat(m.get(), f, static_cast<float>(v)); break;
            case FieldDescriptor::CPPTYPE_BOOL: r->AddBool(m.get(), f, r->GetRepeatedBool(wellFormed, f, 0)); break;
            case FieldDescriptor::CPPTYPE_ENUM: r->AddEnum(m.get(), f, r->GetRepeatedEnum(wellFormed, f, 0)); break;
            case FieldDescriptor::CPPTYPE_STRING:
                r->AddString(m.get(), f,
                             r->GetRepeatedString(wellFormed, f, 0) + (distinct ? std::to_string(v) : ""));
                break;
            case FieldDescriptor::CPPTYPE_MESSAGE: {
                Message* entry = r->AddMessage(m.get(), f);
                entry->CopyFrom(r->GetRepeatedMessage(wellFormed, f, 0));
                if (distinct) setFirstInteger(*entry, v);
                break;
            }
            }
        }
    }
    return m->SerializeAsString();
}

uint32_t socketBodyLimit() { return native::SocketEngine::getInstance().settings().maxBodyBytes; }

// A list as sent: the count that fits the body limit (halved from the one asked) and its frame.
struct Grown {
    size_t count = 0;
    std::string frame;
};
Grown grownFrame(uint16_t cmd, const Message& wellFormed, size_t n, bool distinct) {
    for (;;) {
        std::string body = grownBody(wellFormed, n, distinct);
        if (body.size() <= socketBodyLimit() || n <= 1) return {n, native::framing::encode(cmd, body)};
        n /= 2;
    }
}

std::string burstFrames(uint16_t cmd, const std::string& body, size_t copies) {
    const std::string one = native::framing::encode(cmd, body);
    std::string out;
    out.reserve(one.size() * copies);
    for (size_t i = 0; i < copies; ++i) out += one;
    return out;
}

// --- The screens ---------------------------------------------------------------------------

// A screen the sweep opens: an opener of the harness's list, or one of its own.
struct Screen {
    std::string name;
    std::string folder;
    const fuzzserver::ScreenOpener* opener = nullptr;
    std::function<engine::Node*(native::Inbound&)> open;
    // The commands the screen serves besides those the rules find.
    std::vector<int> serves = {};
};

// The screens no opener without arguments reaches from the start state, and how each opens.
std::vector<Screen> ownScreens() {
    using namespace client;
    std::vector<Screen> out;
    // The world-battle panel as a map of its event kind shows it: the demon turmoil's damage
    // ranking (2-104) and the spirit-stone contest's points (28-60).
    for (const auto& [kind, cmd] : {std::pair{static_cast<int>(ActivityCategory::kDemonTurtoil), make_cmd(2, 104)},
                                    std::pair{static_cast<int>(ActivityCategory::kJSBattle), make_cmd(28, 60)}}) {
        out.push_back({"UI_ActBattleView/" + std::to_string(kind), "activities", nullptr,
                       [kind](native::Inbound&) { return UI_ActBattleView(kind); }, {cmd}});
    }
    // The mailbox over a mail list (the start state holds none, and the mailbox opens on mail).
    out.push_back({"UI_Mail_Main", "social", nullptr, [](native::Inbound& inbound) {
                       const uint16_t cmd = static_cast<uint16_t>(make_cmd(8, 2));
                       if (auto m = sweptMessage(cmd)) {
                           fuzzserver::deliver(inbound, native::framing::encode(cmd, m->SerializeAsString()));
                           fuzzserver::runFrames(1);
                       }
                       return UI_Mail_Main();
                   },
                   {make_cmd(8, 2), make_cmd(8, 4)}});
    out.push_back({"UI_PetMain", "pets", nullptr,
                   [](native::Inbound&) { return UI_PetMain(std::nullopt, nullptr); }});
    return out;
}

std::vector<Screen> allScreens() {
    std::vector<Screen> out;
    for (const fuzzserver::ScreenOpener& o : fuzzserver::screenOpeners()) {
        out.push_back({o.name, o.folder, &o, nullptr});
    }
    for (Screen& s : ownScreens()) out.push_back(std::move(s));
    return out;
}

// Opens the screen on the fresh start; its node, or nothing when it built none.
engine::NodeHandle openOn(const Screen& screen, native::Inbound& inbound) {
    engine::Node* node = screen.opener ? fuzzserver::callScreenOpener(*screen.opener) : screen.open(inbound);
    if (!node) return {};
    // An opener that pushes its own screen hands back the root it pushed.
    if (!(screen.opener && screen.opener->pushesItself)) client::PushUI(node);
    fuzzserver::runFrames(1);
    return engine::NodeHandle(node);
}

// What a screen shows, as the tree rule compares it: each node's dump line without its place
// and opacity (which fades and moving pictures change frame by frame), with the node's id, so
// that a redraw that builds the same rows anew counts as a change; the untagged sprites that
// particles and animations add and remove are left out.
void shapeOf(const engine::Node& node, std::string& out) {
    std::string line = engine::describeNode(node);
    if (line.rfind("Sprite \"\" tag=-1 ", 0) == 0) return;
    for (const char* key : {" pos=(", " opacity="}) {
        const size_t from = line.find(key);
        if (from == std::string::npos) continue;
        const size_t to = line.find(' ', from + 1);
        line.erase(from, to == std::string::npos ? std::string::npos : to - from);
    }
    out += line;
    out += " #" + std::to_string(node.id()) + "\n";
    for (const auto& child : node.getChildren()) shapeOf(*child, out);
}

std::string treeShape(const engine::Node* root) {
    std::string out;
    if (root) shapeOf(*root, out);
    return out;
}

bool isOpen(const engine::NodeHandle& h) {
    engine::Node* n = h.get();
    return n && n->isRunning();
}

// --- The log -------------------------------------------------------------------------------

// Counts the warning and error lines, and keeps each error line once with the first case
// that logged it and how often it came.
struct LogCount {
    size_t warnings = 0, errors = 0, reports = 0;
    std::string running;  // the case being run: "8-2 list 10000 on UI_Mail_Main"
    std::map<std::string, std::pair<std::string, size_t>> errorLines;
};
LogCount& logCount() {
    static LogCount c;
    return c;
}

// --- Timing --------------------------------------------------------------------------------

double millisOf(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// One case: what to send before the timed read (nothing, or a read a frame before) and the
// timed read itself.
struct Send {
    std::string before;
    std::string timed;
};

// The timed read on a fresh start with the screen open (none: no screen); the dispatch and
// the frame after it. Optionally reports the timers the case started that still run after two
// minutes of frames at 0.25 s.
double timeCase(const Screen* screen, const Send& send, std::vector<std::string>* timersLeft = nullptr) {
    auto inbound = fuzzserver::startInWorld(socketBodyLimit());
    if (screen) openOn(*screen, *inbound);
    if (!send.before.empty()) {
        fuzzserver::deliver(*inbound, send.before);
        fuzzserver::runFrames(1);
    }
    int lastTimer = 0;
    if (timersLeft) {
        const client::TimerTable& timers = client::Timer_GetAllInfo();
        if (!timers.empty()) lastTimer = timers.rbegin()->first;
    }
    const double ms = millisOf([&] {
        if (!fuzzserver::deliver(*inbound, send.timed)) {
            engine::logError("sweep", "the connection refused the case's read");
        }
        fuzzserver::runFrames(1);
    });
    if (timersLeft) {
        fuzzserver::runFrames(480, 0.25f);
        for (const auto& [id, timer] : client::Timer_GetAllInfo()) {
            if (id > lastTimer) timersLeft->push_back(timer.cinfo);
        }
    }
    fuzzserver::endInput();
    return ms;
}

double median3(double a, double b, double c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); }

// --- The sweep -----------------------------------------------------------------------------

struct Case {
    uint16_t cmd;
    std::string screen;  // "" for none
    std::string style;   // one, list, again, copies, burst
    size_t count;        // entries or copies sent
    double ms;
    double baseline;     // the same handler and screen's one message
    std::string bound;   // what it breaks, empty when within its bounds
};

std::string caseText(const Case& c) {
    char figures[160];
    std::snprintf(figures, sizeof figures, " %s %zu: %.2f ms (baseline %.2f ms)", c.style.c_str(),
                  c.count, c.ms, c.baseline);
    return netdata_table::commandText(c.cmd) + " on " + (c.screen.empty() ? "no screen" : c.screen) +
           figures + (c.bound.empty() ? "" : " [" + c.bound + "]");
}

struct Sweep {
    std::vector<Screen> screens;
    // The commands bound in the world, and those each screen's opening binds.
    std::set<int> world;
    std::map<int, std::set<std::string>> servedBy;  // command -> screens it serves
    std::set<int> handlers;                           // every command bound in world or under a screen
    std::set<std::string> opened;                     // screens that built a node
    std::vector<Case> cases;
    std::map<std::string, std::vector<std::string>> timers;  // "8-2 list 100000" -> comments
    std::map<std::string, int> timerControl;                  // comment -> timers without a message
    size_t swept = 0;

    void discover();
    void sweepHandler(int cmd, const Screen* screen);
    void report(benchmark::State& state);
};

void Sweep::discover() {
    logCount().running = "the discovery of the screens";
    {
        auto inbound = fuzzserver::startInWorld(socketBodyLimit());
        for (int cmd : fuzzserver::boundInWorld()) world.insert(cmd);
        fuzzserver::endInput();
    }
    // The timers that two minutes of frames start without any message (the world's and the
    // HUD's own): a case's report leaves them out.
    if (!kQuick) {
        std::vector<std::string> own;
        timeCase(nullptr, {}, &own);
        for (const std::string& comment : own) ++timerControl[comment];
    }
    handlers = world;
    client::LuaDirector& director = client::LuaDirector::get_instance();
    // The opener's rule: what opening the screen binds or binds anew, and what the screen's
    // folder bound.
    for (const Screen& screen : screens) {
        auto inbound = fuzzserver::startInWorld(socketBodyLimit());
        const auto before = director.msg_handler_map();
        const engine::NodeHandle node = openOn(screen, *inbound);
        if (node.get()) opened.insert(screen.name);
        for (int cmd : screen.serves) {
            if (node.get()) servedBy[cmd].insert(screen.name);
        }
        for (const auto& [cmd, fn] : director.msg_handler_map()) {
            auto was = before.find(cmd);
            const bool anew = was == before.end() || was->second != fn;
            auto label = director.binding_labels().find(cmd);
            const bool folder = label != director.binding_labels().end() && label->second.by == screen.folder;
            if (anew) handlers.insert(cmd);
            if (node.get() && (anew || folder)) servedBy[cmd].insert(screen.name);
        }
        fuzzserver::endInput();
    }
    // The tree's rule: one start a screen, its commands in turn, each message's change of the
    // screen's tree; the screen opened again when a message closed it. The quick form keeps
    // to the opener's rule.
    if (kQuick) return;
    for (const Screen& screen : screens) {
        if (!opened.count(screen.name)) continue;
        auto inbound = fuzzserver::startInWorld(socketBodyLimit());
        engine::NodeHandle node = openOn(screen, *inbound);
        std::vector<int> commands(handlers.begin(), handlers.end());
        std::string still;
        for (int cmd : commands) {
            if (!isOpen(node)) {
                node = openOn(screen, *inbound);
                still.clear();
            }
            if (!isOpen(node)) break;
            if (!director.has_registerd(cmd)) continue;
            const auto c = static_cast<uint16_t>(cmd);
            logCount().running = "the search for screens, " + netdata_table::commandText(c) + " on " + screen.name;
            auto m = sweptMessage(c);
            // A frame without a message first: a screen whose tree changes by itself (a fade,
            // a moving picture) is not taken for one the message changed.
            if (still.empty()) still = treeShape(node.get());
            fuzzserver::runFrames(1);
            if (!isOpen(node)) continue;
            const std::string before = treeShape(node.get());
            fuzzserver::deliver(*inbound, native::framing::encode(c, m ? m->SerializeAsString() : std::string()));
            fuzzserver::runFrames(1);
            if (!isOpen(node)) continue;
            std::string after = treeShape(node.get());
            if (still == before && after != before) servedBy[cmd].insert(screen.name);
            still = std::move(after);
        }
        fuzzserver::endInput();
    }
}

// The cases of one handler on one screen (none: no screen open).
void Sweep::sweepHandler(int cmd, const Screen* screen) {
    const auto c = static_cast<uint16_t>(cmd);
    const std::unique_ptr<Message> m = sweptMessage(c);
    const std::string body = m ? m->SerializeAsString() : std::string();
    const std::string one = native::framing::encode(c, body);
    const std::string screenName = screen ? screen->name : std::string();
    const bool reportTimers = !kQuick && !screen;

    auto running = [&](const std::string& style, size_t count) {
        logCount().running = netdata_table::commandText(c) + " " + style + " " + std::to_string(count) +
                             " on " + (screen ? screen->name : std::string("no screen"));
    };
    running("one", 1);
    const double baseline = timeCase(screen, {{}, one});
    cases.push_back({c, screenName, "one", 1, baseline, baseline, {}});

    // Times a case; one over its bound is timed twice more and its median counts, unless it is
    // over by ten frames or more, which no one slow frame explains.
    const auto overFrame = [&](double ms) { return ms - baseline > kFrameMs; };
    auto measure = [&](const Send& send, bool bounded, std::vector<std::string>* timersLeft) {
        double ms = timeCase(screen, send, timersLeft);
        if (!kQuick && bounded && overFrame(ms) && ms - baseline < 10 * kFrameMs) {
            ms = median3(ms, timeCase(screen, send), timeCase(screen, send));
        }
        return ms;
    };
    // A timed case and where it stands in `cases`, for the growth judged between two of them.
    struct Timed {
        Send send;
        size_t count = 0;
        double ms = 0;
        size_t at = 0;
    };
    // Runs and records one case. A bounded case (the 10,000-entry lists, the 1,000-copy burst)
    // over a frame above the baseline is named with `overText`; the timers it leaves are kept
    // under its name when asked for.
    auto run = [&](const std::string& style, Send send, size_t count, bool bounded, const char* overText,
                   bool reportItsTimers) {
        running(style, count);
        std::vector<std::string> left;
        const double ms = measure(send, bounded, reportItsTimers ? &left : nullptr);
        if (!left.empty()) timers[netdata_table::commandText(c) + " " + style + " " + std::to_string(count)] = left;
        cases.push_back({c, screenName, style, count, ms, baseline,
                         !kQuick && bounded && overFrame(ms) ? overText : ""});
        return Timed{std::move(send), count, ms, cases.size() - 1};
    };
    // A case not sent because its smaller size took over a second: it counts as grown.
    auto notSent = [&](const std::string& style, size_t count, const std::string& smaller) {
        cases.push_back({c, screenName, style, count, 0, baseline,
                         "not sent: " + smaller + " took over a second"});
    };
    // The cost per entry (per copy) of the larger case against the smaller, where the larger
    // costs over a frame; both are timed three times before a growth past the bound counts.
    auto judgeGrowth = [&](const Timed& small, const Timed& large, const char* per) {
        if (kQuick || large.ms <= kFrameMs) return;
        const auto each = [](double ms, size_t n) { return ms / static_cast<double>(n); };
        double perSmall = each(small.ms, small.count), perLarge = each(large.ms, large.count);
        if (perLarge > kGrowthBound * perSmall && large.ms - kGrowthBound * perSmall * static_cast<double>(large.count) < 10 * kFrameMs) {
            perLarge = each(median3(large.ms, timeCase(screen, large.send), timeCase(screen, large.send)), large.count);
            perSmall = each(median3(small.ms, timeCase(screen, small.send), timeCase(screen, small.send)), small.count);
        }
        if (perLarge <= kGrowthBound * perSmall) return;
        char text[96];
        std::snprintf(text, sizeof text, "per %s %.2fx that at %zu", per, perLarge / perSmall, small.count);
        cases[large.at].bound = text;
    };

    if (m && hasList(*m)) {
        const size_t mid = kQuick ? 1000 : 10000;
        const Grown g1 = grownFrame(c, *m, 1000, true);
        run("list", {{}, g1.frame}, g1.count, false, "", false);
        if (!kQuick) {
            const Grown g10 = grownFrame(c, *m, 10000, true);
            const Timed list10 = run("list", {{}, g10.frame}, g10.count, true, "list over a frame", false);
            if (list10.ms > kTooSlowMs) {
                // Ten times as many entries would keep the sweep past its time.
                notSent("list", 100000, "10000 entries");
            } else {
                const Grown gMax = grownFrame(c, *m, 100000, true);
                const Timed listMax = run("list", {{}, gMax.frame}, gMax.count, false, "", reportTimers);
                // The largest list is 100,000 entries, or the halved count when that is 20,000 or more.
                if (gMax.count >= 20000 && gMax.count > list10.count) judgeGrowth(list10, listMax, "entry");
            }
        }
        const Grown g = grownFrame(c, *m, mid, true);
        run("again", {g.frame, g.frame}, g.count, true, "second list over a frame", false);
        const Grown copies = grownFrame(c, *m, mid, false);
        run("copies", {{}, copies.frame}, copies.count, true, "copies over a frame", false);
    }

    const Timed burst1 = run("burst", {{}, burstFrames(c, body, 1000)}, 1000, true, "burst over a frame", false);
    if (kQuick) return;
    if (burst1.ms > kTooSlowMs) {
        notSent("burst", 10000, "1000 copies");
        return;
    }
    const Timed burst10 = run("burst", {{}, burstFrames(c, body, 10000)}, 10000, false, "", reportTimers);
    judgeGrowth(burst1, burst10, "copy");
}

void Sweep::report(benchmark::State& state) {
    std::map<std::string, size_t> over;
    for (const Case& c : cases) {
        if (c.bound.empty()) continue;
        const bool grown = c.bound.rfind("per ", 0) == 0 || c.bound.rfind("not sent", 0) == 0;
        std::string kind = c.style == "burst" ? (grown ? "burst_growth" : "bursts")
                                              : (grown ? "list_growth" : "lists");
        ++over[kind];
    }
    std::printf("\nhandler sweep: %zu cases\n", cases.size());
    std::printf("cases over their bounds: %zu\n",
                static_cast<size_t>(std::count_if(cases.begin(), cases.end(), [](const Case& c) { return !c.bound.empty(); })));
    for (const Case& c : cases) {
        if (!c.bound.empty()) std::printf("  over: %s\n", caseText(c).c_str());
    }
    for (const char* style : {"list", "again", "copies", "burst"}) {
        std::vector<const Case*> under;
        for (const Case& c : cases) {
            if (c.style == style && c.bound.empty()) under.push_back(&c);
        }
        std::sort(under.begin(), under.end(), [](const Case* a, const Case* b) { return a->ms - a->baseline > b->ms - b->baseline; });
        std::printf("the costliest %s cases under their bounds:\n", style);
        for (size_t i = 0; i < under.size() && i < static_cast<size_t>(kShownUnder); ++i) {
            std::printf("  %s\n", caseText(*under[i]).c_str());
        }
    }
    if (!kQuick) {
        std::printf("timers still running two minutes after a case with no screen open (beside "
                    "those two minutes start without a message):\n");
        size_t shown = 0;
        for (const auto& [key, comments] : timers) {
            std::map<std::string, int> counted;
            for (const std::string& comment : comments) ++counted[comment];
            for (auto& [comment, n] : counted) {
                if (auto c = timerControl.find(comment); c != timerControl.end()) n -= c->second;
                if (n <= 0) continue;
                ++shown;
                std::printf("  %s: %s%s\n", key.c_str(), comment.c_str(),
                            n > 1 ? (" (" + std::to_string(n) + " timers)").c_str() : "");
            }
        }
        if (shown == 0) std::printf("  none\n");
    }
    std::printf("handlers swept: %zu of %zu\n", swept, handlers.size());
    std::printf("screens: %zu of %zu\n", opened.size(), screens.size());
    for (const Screen& s : screens) {
        if (!opened.count(s.name)) std::printf("  opens nothing from the start state: %s\n", s.name.c_str());
    }
    std::printf("log lines: %zu warnings, %zu errors, %zu errors reported\n", logCount().warnings,
                logCount().errors, logCount().reports);
    for (const auto& [line, first] : logCount().errorLines) {
        std::printf("  error line (%zu times, first in %s): %s\n", first.second, first.first.c_str(), line.c_str());
    }
    std::fflush(stdout);
    state.counters["lists_over"] = static_cast<double>(over["lists"]);
    state.counters["bursts_over"] = static_cast<double>(over["bursts"]);
    state.counters["list_growth_over"] = static_cast<double>(over["list_growth"]);
    state.counters["burst_growth_over"] = static_cast<double>(over["burst_growth"]);
    state.counters["handlers_swept"] = static_cast<double>(swept);
    state.counters["handlers_bound"] = static_cast<double>(handlers.size());
    state.counters["screens_opened"] = static_cast<double>(opened.size());
    state.counters["screens"] = static_cast<double>(screens.size());
    state.counters["cases"] = static_cast<double>(cases.size());
}

// SWEEP_ONLY=8-2,6-119 sweeps those commands alone (after the whole discovery, so that their
// screens are the same).
std::set<int> onlyCommands() {
    std::set<int> out;
    const char* only = std::getenv("SWEEP_ONLY");
    if (!only) return out;
    std::string text = only;
    size_t at = 0;
    while (at <= text.size()) {
        const size_t comma = std::min(text.find(',', at), text.size());
        const std::string item = text.substr(at, comma - at);
        int a = 0, b = 0;
        if (std::sscanf(item.c_str(), "%d-%d", &a, &b) == 2) out.insert(client::make_cmd(a, b));
        at = comma + 1;
    }
    return out;
}

// The heap keeps the pages it has touched: a list of 100,000 entries meets a heap that earlier
// cases grew, as a long-running client's does, rather than paying for fresh pages from the
// system in every case, which would read as growth per entry that no handler makes.
void keepHeapWarm() {
    mallopt(M_MMAP_THRESHOLD, 512 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
    constexpr size_t kWarm = 256u << 20;
    std::vector<char*> blocks;
    for (size_t done = 0; done < kWarm; done += 1 << 16) {
        char* b = static_cast<char*>(std::malloc(1 << 16));
        if (!b) break;
        std::memset(b, 1, 1 << 16);
        blocks.push_back(b);
    }
    for (char* b : blocks) std::free(b);
}

void BM_HandlerSweep(benchmark::State& state) {
    keepHeapWarm();
    fuzzserver::setUp(false);
    engine::setLogLevel(engine::LogLevel::Warn);
    // A reported error (a throw caught at an error boundary among them) ends nothing here: its
    // line is logged and counted, and the sweep goes on.
    engine::setErrorHandler([](const std::string&, const std::string&) { ++logCount().reports; });
    const int observer = engine::addLogObserver([](engine::LogLevel level, std::string_view tag, std::string_view text) {
        if (level == engine::LogLevel::Error) {
            ++logCount().errors;
            auto& line = logCount().errorLines[std::string(tag) + ": " + std::string(text)];
            if (line.second++ == 0) line.first = logCount().running;
        } else if (level == engine::LogLevel::Warn) {
            ++logCount().warnings;
        }
    });
    for (auto _ : state) {
        Sweep sweep;
        sweep.screens = allScreens();
        const double discovery = millisOf([&] { sweep.discover(); });
        std::printf("handler sweep: the screens found in %.1f s\n", discovery / 1000);
        std::fflush(stdout);
        std::map<std::string, const Screen*> byName;
        for (const Screen& s : sweep.screens) byName[s.name] = &s;
        const std::set<int> only = onlyCommands();
        for (int cmd : sweep.handlers) {
            if (!only.empty() && !only.count(cmd)) continue;
            sweep.sweepHandler(cmd, nullptr);
            for (const std::string& name : sweep.servedBy[cmd]) sweep.sweepHandler(cmd, byName.at(name));
            ++sweep.swept;
            if (sweep.swept % 50 == 0) {
                std::printf("handler sweep: %zu of %zu handlers swept\n", sweep.swept, sweep.handlers.size());
                std::fflush(stdout);
            }
        }
        sweep.report(state);
    }
    engine::removeLogObserver(observer);
}
// One run whatever ./bench asks of the others: the sweep is its own repetition.
BENCHMARK(BM_HandlerSweep)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace
