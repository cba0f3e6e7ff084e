// The handler sweep: every server-message handler the wired client binds, driven with long
// lists, bursts and filled stores, with no screen open and with each screen open that the
// handler serves, each case from a fresh start of the server-message fuzzer's harness
// (fuzz/ServerMessages.h: the client wired as the program wires it, in the world on map 1001
// with the prelude delivered). Its programs each run one part (HandlerSweep.h); the judgement
// of what a case may cost and leave behind is benchmarks/SweepJudge.h's.
//
// What it sends, the command's well-formed message (every field set, numbers 1, a result code
// at success, a map id naming map 1001) grown:
//   one       the message itself, the baseline every other case of the handler, screen and
//             fill is held to, timed three times (the median) where it took over 0.5 ms;
//   list      every top-level repeated field grown at once to 1,000, 10,000 and 100,000
//             entries (halved until the body fits the socket's limit), entry k distinct as
//             message k of a distinct burst is;
//   again     the 10,000-entry list sent twice a frame apart, the second timed;
//   copies    a 10,000-entry list of copies of the one entry;
//   burst     the message 1,000 and 10,000 times in one read;
//   distinct  1,000 and 10,000 messages in one read, message k naming entry k: every integer
//             field whose name holds an id, a guid or a key k + 1 and every string field a
//             text of its own for k, in nested parts too (result codes and map ids as they
//             are); a message with neither kind of field has its first integer k + 1;
//   inner     each repeated field inside an entry or a part grown alone: 10 outer entries with
//             inner lists of 1,000, and 1 with 100,000 (halved to fit);
//   fill, absent, deepfill
//             a store filled first by a list command (pairs below) with 10,000 entries, then
//             1,000 and 10,000 distinct messages naming its entries, 10,000 naming entries it
//             lacks, and 10,000 on a fill of 100,000 (halved to fit).
// Each body is sized from a small one before it is built. Each timing is the read's dispatch
// and the frame after it, which runs the redraws deferred to the frame; the fill and the
// screen's opening come before it. A case over its bound is timed three times and its median
// counts.
//
// The pairs (list command, handler): a handler whose message names an entry (it has a field a
// distinct burst varies) with every command of its family whose message carries a top-level
// list; every handler that names an actor (after 10,000 distinct monsters of a template the
// tables hold, in view of the role) or an item (after 3-3's bag of 10,000); and the pairs of
// kCrossPairs, where one folder's handler reads another's store.
//
// What a case leaves behind, from its timed read to the end of the frame after it: the heap
// held (judged for a 10,000-message case on no store kept whole, kWholeStores), the log lines
// written (its folds' counts included), the tips waiting and the device-store writes that
// reached the file (at most one for each key the file holds before or after the case). After
// each handler's largest list and its 10,000-copy burst with no screen open, two minutes of
// frames at 0.25 s pass, and the timers the case started that still run, and the scene's nodes
// past those of a run without a message, are reported.
//
// The screens (fuzz/SweepScreens.h: every opener without arguments of the client's headers,
// and the screens opened on a state) a handler serves: a screen whose opening binds the
// command (or binds it anew), or whose folder the command's binding names; the screens on
// which one well-formed message of the command changes the screen's tree; and those a screen
// of the list names as served.
//
// The client's log lines below the error level go to <program>.client-lines.txt beside the
// results, its error lines and every reported error (a throw among them) to the program's
// output as [error] lines, with the case.
//
// The sanitizer tree builds the quick form (HANDLER_SWEEP_QUICK): lists, bursts and fills of
// 1,000, inner lists of 10 x 100, no store of 100,000, the pairs with no screen open and
// without a baseline, no bound of time judged and no heap; it
// judges the log, tip and write counts and fails on an error line, a reported error or a
// sanitizer report.
#include "benchmarks/HandlerSweep.h"

#include <fcntl.h>
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>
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
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <string>
#include <vector>

#include "benchmarks/SweepJudge.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/debug/TreeDump.h"
#include "engine/node/Node.h"
#include "engine/storage/KeyValueStore.h"
#include "fuzz/ServerMessages.h"
#include "fuzz/SweepScreens.h"
#include "native/Framing.h"
#include "native/GameDirector.h"
#include "native/Inbound.h"
#include "native/SocketEngine.h"
#include "proto/CommandTable.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_set_report_fd(void* fd);
#endif

namespace handlersweep {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

#ifdef HANDLER_SWEEP_QUICK
constexpr bool kQuick = true;
#else
constexpr bool kQuick = false;
#endif

constexpr int kShownUnder = 20;
// A baseline that took longer is timed three times.
constexpr double kSlowBaselineMs = 0.5;
constexpr int kShownLogLines = 20;
// The sizes: the quick form's are the smallest alone.
constexpr size_t kSmall = 1000;
constexpr size_t kMid = kQuick ? 1000 : 10000;
constexpr size_t kLarge = 100000;
constexpr size_t kInnerOuter = 10;
constexpr size_t kInner = kQuick ? 100 : 1000;
constexpr size_t kFill = kQuick ? 1000 : 10000;
constexpr size_t kDeepFill = 100000;

// --- What is sent --------------------------------------------------------------------------

std::string lowered(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return name;
}

bool isInteger(const FieldDescriptor* f) {
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
    case FieldDescriptor::CPPTYPE_INT64:
    case FieldDescriptor::CPPTYPE_UINT32:
    case FieldDescriptor::CPPTYPE_UINT64: return true;
    default: return false;
    }
}

void setInteger(Message& m, const FieldDescriptor* f, int64_t v) {
    const google::protobuf::Reflection* r = m.GetReflection();
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: r->SetInt32(&m, f, static_cast<int32_t>(v)); break;
    case FieldDescriptor::CPPTYPE_INT64: r->SetInt64(&m, f, v); break;
    case FieldDescriptor::CPPTYPE_UINT32: r->SetUInt32(&m, f, static_cast<uint32_t>(v)); break;
    case FieldDescriptor::CPPTYPE_UINT64: r->SetUInt64(&m, f, static_cast<uint64_t>(v)); break;
    default: break;
    }
}

// Sets the first integer of the message (in field order, into nested messages depth first) to
// v; false when it holds none.
bool setFirstInteger(Message& m, int64_t v, int depth = 0) {
    const google::protobuf::Descriptor* type = m.GetDescriptor();
    const google::protobuf::Reflection* r = m.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        if (f->is_repeated() || !isInteger(f)) continue;
        setInteger(m, f, v);
        return true;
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
bool isResultCodeName(const std::string& original) {
    const std::string name = lowered(original);
    for (const char* n : {"errorcode", "nerrorcode", "bterrorcode", "errcode", "retcode", "thecode", "code",
                          "result", "ret", "err", "error"}) {
        if (name == n) return true;
    }
    return false;
}
// A map the message names is the start state's map, so that a map change takes its main road
// (a map the tables hold) rather than the refusal of an unknown one.
constexpr int64_t kStartMap = 1001;
bool isMapName(const std::string& original) {
    const std::string name = lowered(original);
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
                if (lowered(e->value(v)->name()).find("succ") != std::string::npos) {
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
        setInteger(m, f, v);
    }
}

// The message the sweep grows for the command; null for a command without a type.
std::unique_ptr<Message> sweptMessage(uint16_t cmd) {
    std::unique_ptr<Message> m = fuzzserver::wellFormed(cmd);
    if (m) atSuccess(*m);
    return m;
}

// Whether an integer field's name holds an id, a guid or a key (a word of its own: "dwTmpID",
// "i64ItemId", "itemID64", "gamesvr_id_type", "suitKeys"; not "valid", "idx" or "ridelev").
bool namesAnId(const std::string& original) {
    const std::string name = lowered(original);
    if (isMapName(original) || isResultCodeName(original)) return false;
    if (name.find("mapid") != std::string::npos) return false;
    for (const char* word : {"id", "ids", "guid", "key", "keys"}) {
        const size_t n = std::strlen(word);
        for (size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1)) {
            const size_t end = at + n;
            const bool endsWord = end == name.size() || name[end] == '_' || std::isdigit(static_cast<unsigned char>(name[end])) ||
                                  std::isupper(static_cast<unsigned char>(original[end]));
            // "valid", "avoid": a word that ends in "id" without naming one.
            const bool notOne = std::string_view(word) == "id" && at >= 2 && name.compare(at - 2, 2, "al") == 0;
            if (endsWord && !notOne) return true;
        }
    }
    return false;
}

// Makes the message name entry v: every integer field naming an id, a guid or a key v, every
// string field its own text for v ("ab" + v), in the parts and entries it holds; the number of
// fields it varied. A repeated scalar field stays as it is.
size_t varyFields(Message& m, int64_t v, int depth = 0) {
    const google::protobuf::Descriptor* type = m.GetDescriptor();
    const google::protobuf::Reflection* r = m.GetReflection();
    size_t varied = 0;
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (depth >= 4) continue;
            if (f->is_repeated()) {
                for (int k = 0; k < r->FieldSize(m, f); ++k) varied += varyFields(*r->MutableRepeatedMessage(&m, f, k), v, depth + 1);
            } else if (r->HasField(m, f)) {
                varied += varyFields(*r->MutableMessage(&m, f), v, depth + 1);
            }
            continue;
        }
        if (f->is_repeated()) continue;
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
            r->SetString(&m, f, "ab" + std::to_string(v));
            ++varied;
        } else if (isInteger(f) && namesAnId(f->name())) {
            setInteger(m, f, v);
            ++varied;
        }
    }
    return varied;
}

// The message naming entry v, as message v - 1 of a distinct burst is.
void makeDistinct(Message& m, int64_t v) {
    if (varyFields(m, v) == 0) setFirstInteger(m, v);
}

// Whether the message names an entry: it has a field a distinct burst varies.
bool namesEntry(const Message& wellFormed) {
    std::unique_ptr<Message> m(wellFormed.New());
    m->CopyFrom(wellFormed);
    return varyFields(*m, 1) > 0;
}

// The names of the fields a distinct burst varies, lowered, with their parts' names.
void variedNames(const Message& m, std::vector<std::string>& out, const std::string& prefix = "", int depth = 0) {
    const google::protobuf::Descriptor* type = m.GetDescriptor();
    const google::protobuf::Reflection* r = m.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        const std::string name = prefix + lowered(f->name());
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (depth >= 4) continue;
            if (f->is_repeated() ? r->FieldSize(m, f) > 0 : r->HasField(m, f)) {
                variedNames(f->is_repeated() ? r->GetRepeatedMessage(m, f, 0) : r->GetMessage(m, f), out, name + ".", depth + 1);
            }
            continue;
        }
        if (!f->is_repeated() && isInteger(f) && namesAnId(f->name())) out.push_back(name);
    }
}

bool anyNameHolds(const std::vector<std::string>& names, std::initializer_list<const char*> words) {
    for (const std::string& n : names) {
        for (const char* w : words) {
            if (n.find(w) != std::string::npos) return true;
        }
    }
    return false;
}
// A message naming an item of the bag, or an actor of the world, by the ids it varies.
bool namesItem(const Message& m) {
    std::vector<std::string> names;
    variedNames(m, names);
    return anyNameHolds(names, {"item", "i64", "equip", "godweapon"});
}
bool namesActor(const Message& m) {
    std::vector<std::string> names;
    variedNames(m, names);
    return anyNameHolds(names, {"tmpid", "onlyid", "only_id", "roleid", "playerid", "monsterid", "monid",
                                "targetid", "actor", "attacker", "masterid", "ownerid"});
}

// Whether the message has a top-level repeated field.
bool hasList(const Message& m) {
    const google::protobuf::Descriptor* type = m.GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
        if (type->field(i)->is_repeated()) return true;
    }
    return false;
}

// The repeated field of the message set to n entries after its first: distinct (entry k as
// message k of a distinct burst names it, a number k + 1, a text its own) or copies.
void growField(Message& m, const FieldDescriptor* f, size_t n, bool distinct) {
    const google::protobuf::Reflection* r = m.GetReflection();
    if (r->FieldSize(m, f) == 0) return;
    std::unique_ptr<Message> first;
    std::string firstText;
    bool firstBool = false;
    const google::protobuf::EnumValueDescriptor* firstEnum = nullptr;
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_MESSAGE:
        first.reset(r->GetRepeatedMessage(m, f, 0).New());
        first->CopyFrom(r->GetRepeatedMessage(m, f, 0));
        break;
    case FieldDescriptor::CPPTYPE_STRING: firstText = r->GetRepeatedString(m, f, 0); break;
    case FieldDescriptor::CPPTYPE_BOOL: firstBool = r->GetRepeatedBool(m, f, 0); break;
    case FieldDescriptor::CPPTYPE_ENUM: firstEnum = r->GetRepeatedEnum(m, f, 0); break;
    default: break;
    }
    r->ClearField(&m, f);
    for (size_t k = 0; k < n; ++k) {
        const auto v = static_cast<int64_t>(distinct ? k + 1 : 1);
        switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: r->AddInt32(&m, f, static_cast<int32_t>(v)); break;
        case FieldDescriptor::CPPTYPE_INT64: r->AddInt64(&m, f, v); break;
        case FieldDescriptor::CPPTYPE_UINT32: r->AddUInt32(&m, f, static_cast<uint32_t>(v)); break;
        case FieldDescriptor::CPPTYPE_UINT64: r->AddUInt64(&m, f, static_cast<uint64_t>(v)); break;
        case FieldDescriptor::CPPTYPE_DOUBLE: r->AddDouble(&m, f, static_cast<double>(v)); break;
        case FieldDescriptor::CPPTYPE_FLOAT: r->AddFloat(&m, f, static_cast<float>(v)); break;
        case FieldDescriptor::CPPTYPE_BOOL: r->AddBool(&m, f, firstBool); break;
        case FieldDescriptor::CPPTYPE_ENUM: r->AddEnum(&m, f, firstEnum); break;
        case FieldDescriptor::CPPTYPE_STRING: r->AddString(&m, f, firstText + (distinct ? std::to_string(v) : "")); break;
        case FieldDescriptor::CPPTYPE_MESSAGE: {
            Message* entry = r->AddMessage(&m, f);
            entry->CopyFrom(*first);
            if (distinct) makeDistinct(*entry, v);
            break;
        }
        }
    }
}

// The well-formed message with every top-level repeated field grown to n entries.
std::string grownBody(const Message& wellFormed, size_t n, bool distinct) {
    std::unique_ptr<Message> m(wellFormed.New());
    m->CopyFrom(wellFormed);
    const google::protobuf::Descriptor* type = m->GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
        if (type->field(i)->is_repeated()) growField(*m, type->field(i), n, distinct);
    }
    return m->SerializeAsString();
}

uint32_t socketBodyLimit() { return native::SocketEngine::getInstance().settings().maxBodyBytes; }

// The count that fits the body limit, from the one asked halved, sized from bodies of one and
// two entries before the large one is built; and that body.
struct Fitted {
    size_t count = 0;
    std::string body;
};
Fitted fitted(const std::function<std::string(size_t)>& build, size_t asked) {
    const size_t limit = socketBodyLimit();
    const size_t one = build(1).size(), two = build(2).size();
    const size_t each = two > one ? two - one : 1;
    const size_t base = one > each ? one - each : 0;
    size_t n = asked;
    // The entries' numbers grow longer than the small bodies' as n does: a margin of an eighth.
    while (n > 1 && base + (each + each / 8 + 1) * n > limit) n /= 2;
    std::string body = build(n);
    while (body.size() > limit && n > 1) {
        n /= 2;
        body = build(n);
    }
    return {n, std::move(body)};
}

// A list as sent: the count that fits and its frame.
struct Grown {
    size_t count = 0;
    std::string frame;
};
Grown grownFrame(uint16_t cmd, const Message& wellFormed, size_t n, bool distinct) {
    Fitted f = fitted([&](size_t k) { return grownBody(wellFormed, k, distinct); }, n);
    return {f.count, native::framing::encode(cmd, f.body)};
}

std::string burstFrames(uint16_t cmd, const std::string& body, size_t copies) {
    const std::string one = native::framing::encode(cmd, body);
    std::string out;
    out.reserve(one.size() * copies);
    for (size_t i = 0; i < copies; ++i) out += one;
    return out;
}

// n distinct messages in one read, message k naming entry from + k.
std::string distinctFrames(uint16_t cmd, const Message& wellFormed, size_t n, int64_t from = 1,
                           const std::function<void(Message&)>& also = nullptr) {
    std::string out;
    std::unique_ptr<Message> m(wellFormed.New());
    for (size_t k = 0; k < n; ++k) {
        m->CopyFrom(wellFormed);
        makeDistinct(*m, from + static_cast<int64_t>(k));
        if (also) also(*m);
        out += native::framing::encode(cmd, m->SerializeAsString());
    }
    return out;
}

// --- Lists inside lists --------------------------------------------------------------------

// A repeated field inside an entry or a part of the message: the fields from the top down to
// it, and its name as the output gives it ("items.affix").
struct InnerPath {
    std::vector<const FieldDescriptor*> fields;
    std::string name;
};

void innerPaths(const Message& m, std::vector<const FieldDescriptor*>& at, std::vector<InnerPath>& out, int depth = 0) {
    const google::protobuf::Descriptor* type = m.GetDescriptor();
    const google::protobuf::Reflection* r = m.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        at.push_back(f);
        if (f->is_repeated() && depth > 0 && r->FieldSize(m, f) > 0) {
            InnerPath p{at, {}};
            for (const FieldDescriptor* part : at) p.name += (p.name.empty() ? "" : ".") + part->name();
            out.push_back(std::move(p));
        }
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && depth < 3) {
            if (f->is_repeated() ? r->FieldSize(m, f) > 0 : r->HasField(m, f)) {
                innerPaths(f->is_repeated() ? r->GetRepeatedMessage(m, f, 0) : r->GetMessage(m, f), at, out, depth + 1);
            }
        }
        at.pop_back();
    }
}

// Grows the path's last field to `inner` entries, its outermost repeated field on the way to
// `outer` distinct entries (each holding the grown list) and the others as they are.
void growPath(Message& m, const InnerPath& p, size_t i, size_t outer, size_t inner, bool outerTaken) {
    const FieldDescriptor* f = p.fields[i];
    const google::protobuf::Reflection* r = m.GetReflection();
    if (i + 1 == p.fields.size()) {
        growField(m, f, inner, true);
        return;
    }
    if (!f->is_repeated()) {
        growPath(*r->MutableMessage(&m, f), p, i + 1, outer, inner, outerTaken);
        return;
    }
    if (!outerTaken) growField(m, f, outer, true);
    for (int k = 0; k < r->FieldSize(m, f); ++k) growPath(*r->MutableRepeatedMessage(&m, f, k), p, i + 1, outer, inner, true);
}

// Whether an entry holds the path's field: the grown count of outer entries is 1 otherwise.
bool throughAList(const InnerPath& p) {
    for (size_t i = 0; i + 1 < p.fields.size(); ++i) {
        if (p.fields[i]->is_repeated()) return true;
    }
    return false;
}

std::string innerBody(const Message& wellFormed, const InnerPath& p, size_t outer, size_t inner) {
    std::unique_ptr<Message> m(wellFormed.New());
    m->CopyFrom(wellFormed);
    growPath(*m, p, 0, outer, inner, false);
    return m->SerializeAsString();
}

// --- The screens ---------------------------------------------------------------------------

// The screens the sweep opens: every opener without arguments of the client's headers and
// the screens opened on a state (fuzz/SweepScreens.h).
using Screen = fuzzserver::SweepScreen;

std::vector<Screen> allScreens() { return fuzzserver::sweepScreens(); }

// Opens the screen on the fresh start; its node, or nothing when it built none.
engine::NodeHandle openOn(const Screen& screen, native::Inbound& inbound) {
    engine::Node* node = screen.open(inbound);
    if (!node) return {};
    // An opener that shows its own screen hands back the root it showed.
    if (!screen.pushed) client::PushUI(node);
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

// --- The stores the client keeps ---------------------------------------------------------------

// The stores that the client keeps whole or as the server sends them, by the commands that grow
// them: a case of one of these (as its handler or its fill) is judged on time alone, since what
// it holds is what the client is meant to hold.
struct KeptStore {
    const char* command;
    const char* why;
};
constexpr KeptStore kWholeStores[] = {
    {"3-3", "the bag keeps every item the server lists, whatever the tables hold"},
    {"3-2", "an added item joins the bag, which keeps every item"},
    {"8-2", "the mailbox keeps every mail of the list until it is read and emptied"},
    {"8-4", "a new mail joins the mailbox, which keeps every mail"},
    {"6-119", "the clan log keeps every line the server sends"},
    {"19-2", "the pet list keeps every owned pet and wing"},
    {"10-2", "a relation list is kept as the server sends it"},
    {"10-8", "a relation entry joins its list as the server sends it"},
    {"6-27", "the clan's members are kept as the server sends them"},
    {"6-38", "a member joins the clan's members as the server sends it"},
    {"6-8", "the pending applications are kept as the server sends them"},
    {"2-169", "the details of every player looked at are kept for the whole run"},
    {"2-213", "a drop the server shows stays in the world, with its actor, until the server takes it away"},
};
int commandOf(const char* text);
bool keptWhole(int cmd) {
    for (const KeptStore& s : kWholeStores) {
        if (commandOf(s.command) == cmd) return true;
    }
    return false;
}

// The pairs where one folder's handler reads a store that another family's messages fill.
struct CrossPair {
    const char* fill;
    int family;           // the handlers of this family naming an entry follow the fill
    const char* handler;  // or this one alone
    const char* why;
};
constexpr CrossPair kCrossPairs[] = {
    {"2-57", 10, nullptr, "private chat lines add their senders to the relation store that 10-x reads"},
    {"10-2", 2, "2-57", "a private line looks its sender up in the relation lists"},
    {"6-27", 2, "2-57", "a clan line reads the clan's members"},
};
int commandOf(const char* text) {
    int a = 0, b = 0;
    return text && std::sscanf(text, "%d-%d", &a, &b) == 2 ? client::make_cmd(a, b) : 0;
}

// --- The log -------------------------------------------------------------------------------

// The warning lines counted, and the most frequent kept by their text with its numbers folded
// ("the item # has no row"), each with the first line it stood for.
struct LogCount {
    size_t warnings = 0;
    std::map<std::string, std::pair<size_t, std::string>> frequent;
};
LogCount& logCount() {
    static LogCount c;
    return c;
}
ErrorReports& errors() {
    static ErrorReports r;
    return r;
}

// --- Timing --------------------------------------------------------------------------------

double millisOf(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

int64_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

// The keys the device store's file holds now, read through a connection of its own.
std::set<std::string> keysInFile() {
    std::set<std::string> out;
    const std::string& path = engine::keyValueStore().path();
    sqlite3* db = nullptr;
    if (path.empty() || sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key FROM kv", -1, &rows, nullptr) == SQLITE_OK) {
        while (sqlite3_step(rows) == SQLITE_ROW) out.insert(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return out;
}

int64_t nodesUnder(const engine::Node* node) {
    if (!node) return 0;
    int64_t n = 1;
    for (const auto& child : node->getChildren()) n += nodesUnder(child.get());
    return n;
}

// One case: a store filled before the screen opens, what to send a frame before the timed
// read, and the timed read itself.
struct Send {
    std::string fill;
    std::string before;
    std::string timed;
};

// What a case left after two minutes of frames: the timers it started that still run, and the
// scene's nodes.
struct Left {
    std::vector<std::string> timers;
    int64_t nodes = 0;
};

struct Timing {
    double ms = 0;
    Volume volume;
};

void deliverOrLog(native::Inbound& inbound, const std::string& frames) {
    if (!fuzzserver::deliver(inbound, frames)) engine::logError("sweep", "the connection refused the case's read");
}

// The timed read on a fresh start with the store filled and the screen open (none: no
// screen); the dispatch and the frame after it, and what it left.
Timing timeCase(const Screen* screen, const Send& send, Left* left = nullptr) {
    auto inbound = fuzzserver::startInWorld(socketBodyLimit());
    if (!send.fill.empty()) {
        deliverOrLog(*inbound, send.fill);
        fuzzserver::runFrames(1);
    }
    if (screen) openOn(*screen, *inbound);
    if (!send.before.empty()) {
        deliverOrLog(*inbound, send.before);
        fuzzserver::runFrames(1);
    }
    fuzzserver::watchReached();
    int lastTimer = 0;
    if (left) {
        const client::TimerTable& timers = client::Timer_GetAllInfo();
        if (!timers.empty()) lastTimer = timers.rbegin()->first;
    }
    Timing t;
    // The folds' pending counts of what came before are written now, so that the case inherits
    // none; its own are written at its end and count as its lines.
    engine::flushLog();
    const uint64_t linesBefore = engine::logLinesWritten();
    std::set<std::string> keys = keysInFile();
    const uint64_t writesBefore = engine::keyValueStore().fileWrites();
    const int64_t heapBefore = kQuick ? 0 : heapInUse();
    t.ms = millisOf([&] {
        deliverOrLog(*inbound, send.timed);
        fuzzserver::runFrames(1);
    });
    if (!kQuick) t.volume.heapBytes = heapInUse() - heapBefore;
    engine::flushLog();
    t.volume.logLines = static_cast<int64_t>(engine::logLinesWritten() - linesBefore);
    // The writes that reached the file in the case's frame, against the keys the file held
    // before or after it: at most one a key.
    t.volume.fileWrites = static_cast<int64_t>(engine::keyValueStore().fileWrites() - writesBefore);
    keys.merge(keysInFile());
    // The tips waiting at each position when the case ends.
    for (int position = 1; position <= 6; ++position) {
        t.volume.tipQueues.push_back(static_cast<int64_t>(client::sysMsgQueue(position).size()));
    }
    t.volume.tipLimit = static_cast<int64_t>(client::kSysMsgQueueLimit);
    t.volume.writeKeys = static_cast<int64_t>(keys.size());
    t.volume.frames = 1;
    if (left) {
        fuzzserver::runFrames(480, 0.25f);
        for (const auto& [id, timer] : client::Timer_GetAllInfo()) {
            if (id > lastTimer) left->timers.push_back(timer.cinfo);
        }
        left->nodes = nodesUnder(native::GameDirector::getInstance().get_game_scene());
    }
    fuzzserver::endInput();
    return t;
}

double median3(double a, double b, double c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); }

// --- The sweep -----------------------------------------------------------------------------

// A store filled before a case: by a list command's list of n distinct entries, by n distinct
// messages of a command in one read, or by n distinct monsters in view of the role.
struct Fill {
    enum class By { List, Messages, Actors };
    int cmd = 0;
    By by = By::List;
    std::string name() const { return netdata_table::commandText(static_cast<uint16_t>(cmd)); }
};
bool operator<(const Fill& a, const Fill& b) { return std::tie(a.cmd, a.by) < std::tie(b.cmd, b.by); }

struct Pair {
    Fill fill;
    int handler = 0;
};

struct Sweep {
    Program program;
    std::vector<Screen> screens;
    std::set<int> world;
    std::map<int, std::set<std::string>> servedBy;  // command -> screens it serves
    std::set<int> handlers;                           // every command bound in world or under a screen
    std::set<std::string> opened;                     // screens that built a node
    std::set<int> swept;                              // the handlers this part sends to
    std::vector<Case> cases;
    std::map<std::string, std::vector<std::string>> timers;  // "8-2 list 100000" -> comments
    std::map<std::string, int64_t> nodes;                    // "8-2 list 100000" -> nodes left
    std::map<std::string, int> timerControl;                  // comment -> timers without a message
    int64_t nodeControl = 0;
    // The handler and folder each command's binding names.
    std::unordered_map<int, client::BindingLabel> labels;
    // The fills built, by fill and count asked: the count sent and the frames.
    std::map<std::pair<Fill, size_t>, std::pair<size_t, std::string>> fills;

    void discover(bool treeRule);
    std::vector<Pair> pairs();
    void sweepHandler(int cmd, const Screen* screen);
    void sweepPair(const Pair& pair, const Screen* screen);
    const std::pair<size_t, std::string>& fillFrames(const Fill& fill, size_t n);
    void report(benchmark::State& state);
};

void Sweep::discover(bool treeRule) {
    errors().running = "the discovery of the screens";
    {
        auto inbound = fuzzserver::startInWorld(socketBodyLimit());
        for (int cmd : fuzzserver::boundInWorld()) world.insert(cmd);
        labels = client::LuaDirector::get_instance().binding_labels();
        fuzzserver::endInput();
    }
    // The timers that two minutes of frames start without any message (the world's and the
    // HUD's own): a case's report leaves them out.
    if (!kQuick) {
        Left own;
        timeCase(nullptr, {}, &own);
        for (const std::string& comment : own.timers) ++timerControl[comment];
        nodeControl = own.nodes;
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
            if (anew && label != director.binding_labels().end()) labels.emplace(cmd, label->second);
            if (node.get() && (anew || folder)) servedBy[cmd].insert(screen.name);
        }
        fuzzserver::endInput();
    }
    // The tree's rule: one start a screen, its commands in turn, each message's change of the
    // screen's tree; the screen opened again when a message closed it. The quick form, and a
    // part that sends to no screen, keep to the opener's rule.
    if (kQuick || !treeRule) return;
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
            errors().running = "the search for screens, " + netdata_table::commandText(c) + " on " + screen.name;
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

// Runs one kind of case of a handler on one screen (none: no screen) after one fill (none):
// its baseline, the one message there timed three times, and the cases measured against it.
struct Runner {
    Sweep& sweep;
    uint16_t cmd;
    const Screen* screen;
    std::string fill;  // the fill's frames
    std::string fillName;
    double baseline = 0;

    Runner(Sweep& s, int c, const Screen* sc, std::string fillFrames, std::string name)
        : sweep(s), cmd(static_cast<uint16_t>(c)), screen(sc), fill(std::move(fillFrames)), fillName(std::move(name)) {}

    void running(const std::string& style, size_t count, const std::string& field = "") {
        errors().running = netdata_table::commandText(cmd) + " " + style + (field.empty() ? "" : " " + field) + " " +
                           std::to_string(count) + " on " + (screen ? screen->name : std::string("no screen")) +
                           (fillName.empty() ? "" : " after " + fillName);
    }

    Case make(const std::string& style, size_t count, double ms) {
        Case c;
        c.cmd = cmd;
        c.screen = screen ? screen->name : std::string();
        c.fill = fillName;
        c.style = style;
        c.count = count;
        c.ms = ms;
        c.baseline = baseline;
        return c;
    }

    double timeOnce(const std::string& before, const std::string& timed, Volume* v = nullptr, Left* left = nullptr) {
        Timing t = timeCase(screen, {fill, before, timed}, left);
        if (v) *v = t.volume;
        return t.ms;
    }

    // The baseline: timed again twice, and the median taken, when it costs enough to loosen
    // a bound (kSlowBaselineMs); a cheaper one loosens none by more than that.
    void measureBaseline(const std::string& one) {
        running("one", 1);
        baseline = timeOnce({}, one);
        if (!kQuick && baseline > kSlowBaselineMs) baseline = median3(baseline, timeOnce({}, one), timeOnce({}, one));
        sweep.cases.push_back(make("one", 1, baseline));
    }

    // A timed case recorded: a bounded one over a frame above the baseline (and not over by
    // ten frames, which no one slow frame explains) is timed twice more and its median counts.
    // Its volumes are judged; its index in the sweep's cases is returned.
    size_t run(const std::string& style, const std::string& before, const std::string& timed, size_t count,
               const std::string& overKind, const std::string& overText, bool judgeHeap, const char* leftKey = nullptr,
               const std::string& field = "") {
        running(style, count, field);
        Volume v;
        Left left;
        double ms = timeOnce(before, timed, &v, leftKey ? &left : nullptr);
        const bool bounded = !overKind.empty();
        if (!kQuick && bounded && ms - baseline > kFrameMs && ms - baseline < 10 * kFrameMs) {
            ms = median3(ms, timeOnce(before, timed), timeOnce(before, timed));
        }
        Case c = make(style, count, ms);
        c.field = field;
        if (!kQuick && bounded) judgeFrame(c, overKind, overText);
        v.judgeHeap = judgeHeap && count >= 10000 && !keptWhole(cmd) && !fillKeptWhole;
        judgeVolume(c, v);
        if (leftKey) {
            const std::string key = netdata_table::commandText(cmd) + " " + leftKey + " " + std::to_string(count);
            if (!left.timers.empty()) sweep.timers[key] = left.timers;
            sweep.nodes[key] = left.nodes;
        }
        sweep.cases.push_back(std::move(c));
        return sweep.cases.size() - 1;
    }

    // The growth from the smaller case to the larger, both timed three times before it counts.
    void growth(size_t small, size_t large, const std::string& kind, const char* per, const std::string& smallBefore,
                const std::string& smallTimed, const std::string& largeBefore, const std::string& largeTimed) {
        if (kQuick) return;
        Case& l = sweep.cases[large];
        Case& s = sweep.cases[small];
        if (growthOver(s, l) &&
            l.ms - kGrowthBound * s.ms / static_cast<double>(s.count) * static_cast<double>(l.count) < 10 * kFrameMs) {
            l.ms = median3(l.ms, timeOnce(largeBefore, largeTimed), timeOnce(largeBefore, largeTimed));
            s.ms = median3(s.ms, timeOnce(smallBefore, smallTimed), timeOnce(smallBefore, smallTimed));
        }
        markGrowth(sweep.cases[large], sweep.cases[small], kind, per);
    }

    void notSent(const std::string& style, size_t count, const std::string& kind, const std::string& smaller) {
        Case c = make(style, count, 0);
        markNotSent(c, kind, smaller);
        sweep.cases.push_back(std::move(c));
    }

    bool fillKeptWhole = false;
};

void Sweep::sweepHandler(int cmd, const Screen* screen) {
    const auto c = static_cast<uint16_t>(cmd);
    const std::unique_ptr<Message> m = sweptMessage(c);
    const std::string body = m ? m->SerializeAsString() : std::string();
    const std::string one = native::framing::encode(c, body);
    const bool lists = program.part == Part::Lists || program.part == Part::Screens;
    const bool distinct = program.part == Part::Distinct || program.part == Part::Screens;
    const bool report = !kQuick && !screen;
    Runner r(*this, cmd, screen, {}, {});
    r.measureBaseline(one);

    if (lists && m && hasList(*m)) {
        const Grown g1 = grownFrame(c, *m, kSmall, true);
        r.run("list", {}, g1.frame, g1.count, {}, {}, false);
        if (!kQuick) {
            const Grown g10 = grownFrame(c, *m, 10000, true);
            const size_t list10 = r.run("list", {}, g10.frame, g10.count, "lists", "list over a frame", false);
            if (cases[list10].ms > kTooSlowMs) {
                r.notSent("list", kLarge, "list_growth", "10000 entries");
            } else {
                const Grown gMax = grownFrame(c, *m, kLarge, true);
                const size_t listMax = r.run("list", {}, gMax.frame, gMax.count, {}, {}, false, report ? "list" : nullptr);
                // The largest list is 100,000 entries, or the halved count when that is 20,000 or more.
                if (gMax.count >= 20000 && gMax.count > g10.count) r.growth(list10, listMax, "list_growth", "entry", {}, g10.frame, {}, gMax.frame);
            }
        }
        const Grown g = grownFrame(c, *m, kMid, true);
        r.run("again", g.frame, g.frame, g.count, "lists", "second list over a frame", false);
        const Grown copies = grownFrame(c, *m, kMid, false);
        r.run("copies", {}, copies.frame, copies.count, "lists", "copies over a frame", false);
    }

    if (lists && m) {
        std::vector<const FieldDescriptor*> at;
        std::vector<InnerPath> paths;
        innerPaths(*m, at, paths);
        for (const InnerPath& p : paths) {
            const size_t outer = throughAList(p) ? kInnerOuter : 1;
            const Fitted small = fitted([&](size_t n) { return innerBody(*m, p, outer, n); }, kInner);
            const std::string smallFrame = native::framing::encode(c, small.body);
            const size_t s = r.run("inner", {}, smallFrame, outer * small.count, "inner", "inner list over a frame", false, nullptr, p.name);
            if (kQuick) continue;
            if (cases[s].ms > kTooSlowMs) {
                r.notSent("inner", kLarge, "inner_growth", std::to_string(outer * small.count) + " inner entries");
                continue;
            }
            const Fitted large = fitted([&](size_t n) { return innerBody(*m, p, 1, n); }, kLarge);
            const std::string largeFrame = native::framing::encode(c, large.body);
            const size_t l = r.run("inner", {}, largeFrame, large.count, {}, {}, false, nullptr, p.name);
            if (large.count >= 20000 && large.count > outer * small.count) {
                r.growth(s, l, "inner_growth", "inner entry", {}, smallFrame, {}, largeFrame);
            }
        }
    }

    if (lists) {
        const std::string b1 = burstFrames(c, body, kSmall);
        const size_t burst1 = r.run("burst", {}, b1, kSmall, "bursts", "burst over a frame", false);
        if (!kQuick) {
            if (cases[burst1].ms > kTooSlowMs) {
                r.notSent("burst", 10000, "burst_growth", "1000 copies");
            } else {
                const std::string b10 = burstFrames(c, body, 10000);
                const size_t burst10 = r.run("burst", {}, b10, 10000, {}, {}, true, report ? "burst" : nullptr);
                r.growth(burst1, burst10, "burst_growth", "copy", {}, b1, {}, b10);
            }
        }
    }

    if (distinct && m) {
        const std::string d1 = distinctFrames(c, *m, kSmall);
        const size_t small = r.run("distinct", {}, d1, kSmall, "distinct", "distinct burst over a frame", false);
        if (!kQuick) {
            if (cases[small].ms > kTooSlowMs) {
                r.notSent("distinct", 10000, "distinct_growth", "1000 messages");
            } else {
                const std::string d10 = distinctFrames(c, *m, 10000);
                const size_t large = r.run("distinct", {}, d10, 10000, {}, {}, true, report ? "distinct" : nullptr);
                r.growth(small, large, "distinct_growth", "message", {}, d1, {}, d10);
            }
        }
    }
}

// The first monster template of the tables: the actors' fill is made of it.
int64_t aMonsterTemplate() {
    const client::DataTable* monsters = client::findDataTable(client::kMonsterTable);
    return monsters && !monsters->rows.empty() ? monsters->rows.begin()->first : 0;
}

const std::pair<size_t, std::string>& Sweep::fillFrames(const Fill& fill, size_t n) {
    auto key = std::make_pair(fill, n);
    auto at = fills.find(key);
    if (at != fills.end()) return at->second;
    // The pairs come fill by fill: only the current fill's frames are kept.
    if (!fills.empty() && fills.begin()->first.first.cmd != fill.cmd) fills.clear();
    const auto c = static_cast<uint16_t>(fill.cmd);
    const std::unique_ptr<Message> m = sweptMessage(c);
    std::pair<size_t, std::string> out{0, {}};
    if (m) {
        switch (fill.by) {
        case Fill::By::List: {
            Grown g = grownFrame(c, *m, n, true);
            out = {g.count, std::move(g.frame)};
            break;
        }
        case Fill::By::Messages: out = {n, distinctFrames(c, *m, n)}; break;
        case Fill::By::Actors: {
            // Monsters of a template the tables hold, on the cells about the role's (52, 38).
            const int64_t tmpl = aMonsterTemplate();
            int64_t k = 0;
            out = {n, distinctFrames(c, *m, n, 1, [&](Message& actor) {
                       const google::protobuf::Descriptor* type = actor.GetDescriptor();
                       const google::protobuf::Reflection* r = actor.GetReflection();
                       if (const FieldDescriptor* x = type->FindFieldByName("ncurx")) setInteger(actor, x, 52 + k % 7 - 3);
                       if (const FieldDescriptor* y = type->FindFieldByName("ncury")) setInteger(actor, y, 38 + (k / 7) % 7 - 3);
                       if (const FieldDescriptor* f = type->FindFieldByName("feature")) {
                           Message* feature = r->MutableMessage(&actor, f);
                           const google::protobuf::Descriptor* ft = feature->GetDescriptor();
                           if (const FieldDescriptor* kind = ft->FindFieldByName("btCretType")) setInteger(*feature, kind, client::kActorMonster);
                           if (const FieldDescriptor* t = ft->FindFieldByName("crettypeid")) setInteger(*feature, t, tmpl);
                       }
                       ++k;
                   })};
            break;
        }
        }
    }
    return fills.emplace(key, std::move(out)).first->second;
}

// The pairs of the part's families: each handler naming an entry after every list command of
// its family, after the actors' and the bag's fill where it names an actor or an item, and
// after the fills of kCrossPairs.
std::vector<Pair> Sweep::pairs() {
    std::map<int, std::vector<int>> listsOf;  // family -> its list commands
    for (int cmd : handlers) {
        auto m = sweptMessage(static_cast<uint16_t>(cmd));
        if (m && hasList(*m)) listsOf[client::cmd_family(cmd)].push_back(cmd);
    }
    const int bag = client::make_cmd(3, 3), actor = client::make_cmd(2, 2);
    std::vector<Pair> out;
    for (int cmd : handlers) {
        const int family = client::cmd_family(cmd);
        if (family < program.firstFamily || family > program.lastFamily) continue;
        auto m = sweptMessage(static_cast<uint16_t>(cmd));
        if (!m || !namesEntry(*m)) continue;
        std::set<Fill> fillsOf;
        for (int list : listsOf[family]) fillsOf.insert({list, Fill::By::List});
        if (namesItem(*m) && handlers.count(bag)) fillsOf.insert({bag, Fill::By::List});
        if (namesActor(*m) && handlers.count(actor)) fillsOf.insert({actor, Fill::By::Actors});
        for (const CrossPair& x : kCrossPairs) {
            if (x.family != family || (x.handler && commandOf(x.handler) != cmd)) continue;
            const int fill = commandOf(x.fill);
            if (!handlers.count(fill)) continue;
            auto fm = sweptMessage(static_cast<uint16_t>(fill));
            fillsOf.insert({fill, fm && hasList(*fm) ? Fill::By::List : Fill::By::Messages});
        }
        for (const Fill& f : fillsOf) out.push_back({f, cmd});
    }
    std::stable_sort(out.begin(), out.end(), [](const Pair& a, const Pair& b) { return a.fill < b.fill; });
    return out;
}

void Sweep::sweepPair(const Pair& pair, const Screen* screen) {
    const auto c = static_cast<uint16_t>(pair.handler);
    const std::unique_ptr<Message> m = sweptMessage(c);
    if (!m) return;
    const auto& [filled, fillFrame] = fillFrames(pair.fill, kFill);
    if (filled == 0) return;
    Runner r(*this, pair.handler, screen, fillFrame, pair.fill.name() + " " + std::to_string(filled));
    r.fillKeptWhole = keptWhole(pair.fill.cmd);
    // Message k names the fill's entry k; the baseline names its first. The quick form, which
    // judges no time, sends no baseline.
    if (!kQuick) {
        std::unique_ptr<Message> first(m->New());
        first->CopyFrom(*m);
        makeDistinct(*first, 1);
        r.measureBaseline(native::framing::encode(c, first->SerializeAsString()));
    }
    const std::string d1 = distinctFrames(c, *m, kSmall);
    const size_t small = r.run("fill", {}, d1, kSmall, "fill", "burst on the filled store over a frame", false);
    const std::string absent = distinctFrames(c, *m, kMid, static_cast<int64_t>(filled) + 1);
    const size_t gone = r.run("absent", {}, absent, kMid, {}, {}, true);
    if (kQuick) return;
    r.growth(small, gone, "fill_growth", "message", {}, d1, {}, absent);
    if (cases[small].ms > kTooSlowMs) {
        r.notSent("fill", 10000, "fill_growth", "1000 messages");
        return;
    }
    const std::string d10 = distinctFrames(c, *m, 10000);
    const size_t large = r.run("fill", {}, d10, 10000, {}, {}, true);
    r.growth(small, large, "fill_growth", "message", {}, d1, {}, d10);
    if (cases[large].ms > kTooSlowMs) {
        r.notSent("deepfill", 10000, "store_growth", "10000 messages on the smaller store");
        return;
    }
    // The same 10,000 on a store ten times as large: the burst may cost at most 1.5 times as
    // much where it costs over a frame (an index makes the two equal).
    const auto& [deep, deepFrame] = fillFrames(pair.fill, kDeepFill);
    if (deep < 2 * filled) return;
    Runner rd(*this, pair.handler, screen, deepFrame, pair.fill.name() + " " + std::to_string(deep));
    rd.fillKeptWhole = r.fillKeptWhole;
    rd.baseline = r.baseline;
    const size_t deeper = rd.run("deepfill", {}, d10, 10000, {}, {}, true);
    Case& onDeep = cases[deeper];
    const Case& onFill = cases[large];
    if (onDeep.ms > kFrameMs && onDeep.ms > kGrowthBound * onFill.ms &&
        onDeep.ms - kGrowthBound * onFill.ms < 10 * kFrameMs) {
        onDeep.ms = median3(onDeep.ms, rd.timeOnce({}, d10), rd.timeOnce({}, d10));
    }
    if (cases[deeper].ms > kFrameMs && cases[deeper].ms > kGrowthBound * cases[large].ms) {
        char text[128];
        std::snprintf(text, sizeof text, "%.2fx the burst on %zu entries", cases[deeper].ms / cases[large].ms, filled);
        cases[deeper].bound = text;
        cases[deeper].kind = "store_growth";
    }
}

// The client's lines below the error level go to a file of the program's own beside the
// results: the process's standard error, where the log writes every line, is sent there, and
// its error lines reach the program's output through the error reports.
std::string& clientLinesFile() {
    static std::string path;
    return path;
}
int sendLogToFile(const std::string& program) {
    namespace fs = std::filesystem;
    const fs::path folder = SWEEP_RESULTS_DIR;
    std::error_code ec;
    fs::create_directories(folder, ec);
    clientLinesFile() = (folder / (program + ".client-lines.txt")).string();
    std::fflush(stderr);
    const int saved = dup(2);
    const int file = open(clientLinesFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) return saved;
    dup2(file, 2);
    close(file);
#if defined(__SANITIZE_ADDRESS__)
    // A sanitizer report still reaches the program's output.
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<intptr_t>(saved)));
#endif
    return saved;
}
void restoreStandardError(int saved) {
    if (saved < 0) return;
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
}

const char* partName(const Program& p) {
    switch (p.part) {
    case Part::Lists: return "lists and bursts";
    case Part::Distinct: return "distinct bursts";
    case Part::Screens: return "screens";
    case Part::Pairs: return "filled stores";
    }
    return "";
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

void Sweep::report(benchmark::State& state) {
    const std::map<std::string, size_t> over = countOver(cases);
    size_t overCases = 0;
    for (const Case& c : cases) overCases += !c.bound.empty() || !c.volumes.empty();
    std::printf("\nhandler sweep: %zu cases\n", cases.size());
    std::printf("cases over their bounds: %zu\n", overCases);
    for (const Case& c : cases) {
        if (!c.bound.empty() || !c.volumes.empty()) std::printf("  over: %s\n", caseText(c).c_str());
    }
    // The over cases by handler, the costliest first, with the handler and folder its binding
    // names: where the mends go.
    std::map<uint16_t, std::pair<size_t, double>> byHandler;
    for (const Case& c : cases) {
        if (c.bound.empty() && c.volumes.empty()) continue;
        auto& h = byHandler[c.cmd];
        ++h.first;
        h.second = std::max(h.second, c.ms);
    }
    std::vector<std::pair<double, uint16_t>> costliest;
    for (const auto& [cmd, h] : byHandler) costliest.push_back({h.second, cmd});
    std::sort(costliest.rbegin(), costliest.rend());
    if (!costliest.empty()) std::printf("over cases by handler, the costliest first:\n");
    for (const auto& [ms, cmd] : costliest) {
        auto label = labels.find(cmd);
        const std::string where = label == labels.end() ? std::string("no label")
                                                        : label->second.handler + " in " + label->second.by;
        std::printf("  %s (%s): %zu cases, up to %.1f ms\n", netdata_table::commandText(cmd).c_str(), where.c_str(),
                    byHandler[cmd].first, ms);
    }
    std::set<std::string> styles;
    for (const Case& c : cases) styles.insert(c.style);
    for (const std::string& style : styles) {
        if (style == "one") continue;
        std::vector<const Case*> under;
        for (const Case& c : cases) {
            if (c.style == style && c.bound.empty() && c.volumes.empty()) under.push_back(&c);
        }
        std::sort(under.begin(), under.end(), [](const Case* a, const Case* b) { return a->ms - a->baseline > b->ms - b->baseline; });
        std::printf("the costliest %s cases under their bounds:\n", style.c_str());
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
        std::vector<std::pair<int64_t, std::string>> byNodes;
        for (const auto& [key, n] : nodes) {
            if (n > nodeControl) byNodes.push_back({n - nodeControl, key});
        }
        std::sort(byNodes.rbegin(), byNodes.rend());
        std::printf("scene nodes left two minutes after a case with no screen open, past the %lld of a run "
                    "without a message (the %d most):\n",
                    static_cast<long long>(nodeControl), kShownUnder);
        for (size_t i = 0; i < byNodes.size() && i < static_cast<size_t>(kShownUnder); ++i) {
            std::printf("  %s: %lld nodes\n", byNodes[i].second.c_str(), static_cast<long long>(byNodes[i].first));
        }
        if (byNodes.empty()) std::printf("  none\n");
    }
    // The handlers the watchers saw called, of those the part sends to.
    const std::set<int> reached = fuzzserver::reachedCommands();
    size_t sweptReached = 0;
    for (int cmd : swept) sweptReached += reached.count(cmd);
    std::printf("handlers swept: %zu of %zu\n", sweptReached, swept.size());
    for (int cmd : swept) {
        if (!reached.count(cmd)) std::printf("  not reached: %s\n", netdata_table::commandText(static_cast<uint16_t>(cmd)).c_str());
    }
    std::printf("screens: %zu of %zu\n", opened.size(), screens.size());
    for (const Screen& s : screens) {
        if (!opened.count(s.name)) std::printf("  opens nothing from the start state: %s\n", s.name.c_str());
    }
    std::printf("logged: %zu warnings, %zu errors, %zu errors reported (the lines below the error level, "
                "folded as the log writes them, in %s)\n",
                logCount().warnings, errors().errorLines(), errors().reports(), clientLinesFile().c_str());
    std::vector<std::pair<size_t, std::string>> frequent;
    for (const auto& [line, seen] : logCount().frequent) frequent.push_back({seen.first, seen.second});
    std::sort(frequent.rbegin(), frequent.rend());
    std::printf("the %d most frequent log lines (their numbers aside):\n", kShownLogLines);
    for (size_t i = 0; i < frequent.size() && i < static_cast<size_t>(kShownLogLines); ++i) {
        std::printf("  %zu times: %s\n", frequent[i].first, frequent[i].second.c_str());
    }
    for (const auto& [line, first] : errors().lines()) {
        std::printf("  error line (%zu times, first in %s)\n", first.second, first.first.c_str());
    }
    std::fflush(stdout);
    for (const auto& [kind, n] : over) state.counters[kind + "_over"] = static_cast<double>(n);
    state.counters["errors_reported"] = static_cast<double>(errors().reports());
    state.counters["handlers_swept"] = static_cast<double>(sweptReached);
    state.counters["handlers"] = static_cast<double>(swept.size());
    state.counters["screens_opened"] = static_cast<double>(opened.size());
    state.counters["screens"] = static_cast<double>(screens.size());
    state.counters["cases"] = static_cast<double>(cases.size());
}

}  // namespace

void run(benchmark::State& state, const Program& program) {
    const int savedError = sendLogToFile(program.name);
    keepHeapWarm();
    fuzzserver::setUp(false);
    engine::setLogLevel(engine::LogLevel::Warn);
    // A reported error (a throw caught at an error boundary among them) is an [error] line on
    // the program's output with its case, and the run goes on.
    installErrorReports(errors());
    const int observer = engine::addLogObserver([](engine::LogLevel level, std::string_view tag, std::string_view text) {
        if (level == engine::LogLevel::Error) {
            errors().logged(std::string(tag), std::string(text));
        } else if (level == engine::LogLevel::Warn) {
            ++logCount().warnings;
            auto& seen = logCount().frequent[foldNumbers(std::string(tag) + ": " + std::string(text))];
            if (seen.first++ == 0) seen.second = std::string(tag) + ": " + std::string(text);
        }
    });
    for (auto _ : state) {
        Sweep sweep;
        sweep.program = program;
        sweep.screens = allScreens();
        const bool onScreens = program.part == Part::Screens || program.part == Part::Pairs;
        const double discovery = millisOf([&] { sweep.discover(onScreens); });
        std::printf("handler sweep (%s): the screens found in %.1f s\n", partName(program), discovery / 1000);
        std::fflush(stdout);
        std::map<std::string, const Screen*> byName;
        for (const Screen& s : sweep.screens) byName[s.name] = &s;
        const std::set<int> only = onlyCommands();
        const auto chosen = [&](int cmd) { return only.empty() || only.count(cmd); };
        size_t done = 0;
        if (program.part == Part::Pairs) {
            const std::vector<Pair> pairs = sweep.pairs();
            size_t withScreens = 0;
            for (const Pair& p : pairs) withScreens += 1 + sweep.servedBy[p.handler].size();
            std::printf("handler sweep: %zu pairs, %zu with their screens\n", pairs.size(), withScreens);
            for (const Pair& p : pairs) {
                if (!chosen(p.handler)) continue;
                sweep.swept.insert(p.handler);
                // The quick form sends the pairs with no screen open alone (a handler that only
                // a screen binds on the first such screen): their screens are the optimised
                // tree's to time.
                const std::set<std::string>& served = sweep.servedBy[p.handler];
                if (kQuick) {
                    const bool screenOnly = !sweep.world.count(p.handler) && !served.empty();
                    sweep.sweepPair(p, screenOnly ? byName.at(*served.begin()) : nullptr);
                } else {
                    sweep.sweepPair(p, nullptr);
                    for (const std::string& s : served) sweep.sweepPair(p, byName.at(s));
                }
                if (++done % 200 == 0) {
                    std::printf("handler sweep: %zu of %zu pairs\n", done, pairs.size());
                    std::fflush(stdout);
                }
            }
        } else {
            for (int cmd : sweep.handlers) {
                if (!chosen(cmd)) continue;
                if (program.part == Part::Screens) {
                    if (sweep.servedBy[cmd].empty()) continue;
                    sweep.swept.insert(cmd);
                    for (const std::string& s : sweep.servedBy[cmd]) sweep.sweepHandler(cmd, byName.at(s));
                } else {
                    // A handler that only a screen binds is swept on the first screen binding it.
                    const Screen* on = nullptr;
                    if (!sweep.world.count(cmd) && !sweep.servedBy[cmd].empty()) on = byName.at(*sweep.servedBy[cmd].begin());
                    sweep.swept.insert(cmd);
                    sweep.sweepHandler(cmd, on);
                }
                if (++done % 100 == 0) {
                    std::printf("handler sweep: %zu of %zu handlers\n", done, sweep.handlers.size());
                    std::fflush(stdout);
                }
            }
        }
        sweep.report(state);
    }
    engine::removeLogObserver(observer);
    engine::setErrorHandler(nullptr);
    restoreStandardError(savedError);
}

}  // namespace handlersweep
