// Server messages through the client's own handlers. The client is wired as the program wires
// it and started headless on the virtual clock (the build configuration, the game scene, the
// modules, the main module and its loader); for every input its state is reset and it enters
// the world again: both route batches bound, the world on the demo's map 1001 with its main
// role and HUD, and the demo's, the bag's and the quests' server messages after the entry
// (actors, a fight, items, quests, the HUD's values) delivered. Then the input's messages
// arrive through the real receive path (the connection's inbound decoder, its delivery, the
// game director's sink, the dispatcher), a frame of 1/60 s between them.
//
// Input: a run of messages, each two bytes that choose the command (an index into the
// commands the server sends, in the command table's order, or past their end a raw command
// number), a byte of length and the body (at most 255 bytes; the last message takes the
// rest). A handler that lets a throw out is a finding, as is every sanitizer report.
//
// With FUZZ_WRITE_SEEDS set to a folder, the target writes two kinds of inputs there and
// ends: the peer's scenarios (each scenario's game-server messages in order, a body that does
// not fit cut into the last message), and for every command that the wired client has bound
// once it is in the world, one well-formed message of the type the command table gives it
// (every field set, a repeated field with one entry, a nested message filled the same way,
// strings short and plain). The handlers' messages of one family share an input, in command
// order; a body the input's form cannot carry before another message (an empty one, or one
// past 255 bytes) gets an input of its own. Every input arrives after the world entry, so
// each of these starts inside its handler.
//
// With FUZZ_REACH set to a file, the target counts the bound handlers that the inputs it ran
// called, and at its end writes there "handlers reached: N of M" and the ones not reached.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/app/Wiring.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/RouteTable.h"
#include "client/frame/Startup.h"
#include "client/frame/StateReset.h"
#include "client/login/EnterGame.h"
#include "client/login/LoginSettings.h"
#include "client/world/Actors.h"
#include "client/world/World.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Error.h"
#include "engine/core/MainQueue.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"
#include "fuzz/FuzzSupport.h"
#include "native/Delivery.h"
#include "native/Framing.h"
#include "native/GameDirector.h"
#include "native/Inbound.h"
#include "native/SocketEngine.h"
#include "proto/CommandTable.h"
#include "tools/peer/Convert.h"
#include "tools/peer/Scenario.h"

using namespace client;
namespace fs = std::filesystem;

namespace {

constexpr int kMap = 1001, kCellX = 52, kCellY = 38;
constexpr uint32_t kRoleTmpId = 70001;
constexpr uint32_t kMaxBody = 1 << 20;
constexpr float kFrame = 1.0f / 60;
constexpr const char* kNoService = "http://127.0.0.1:9/";
// The entry's own answers, which the prelude leaves to the world built in place.
const char* const kEntryCommands[] = {"1-2", "1-4", "1-6", "1-8", "1-54", "2-1", "2-40"};

// The commands the server sends, ascending.
const std::vector<uint16_t>& serverCommands() {
    static const std::vector<uint16_t> out = [] {
        std::vector<uint16_t> cmds;
        for (uint16_t cmd : netdata_table::allCommands()) {
            if (!netdata_table::lookupCommand(cmd, netdata_table::Direction::ServerToClient)
                     .empty()) {
                cmds.push_back(cmd);
            }
        }
        return cmds;
    }();
    return out;
}

struct Sent {
    uint16_t cmd;
    std::string body;
};

// The game servers' messages of a scenario, in the order it lists them.
std::vector<Sent> scenarioMessages(const std::string& file) {
    std::vector<Sent> out;
    peer::Scenario scenario;
    std::string error;
    if (!peer::loadScenario(file, scenario, error)) {
        std::fprintf(stderr, "fuzz: %s\n", error.c_str());
        return out;
    }
    peer::Context context;
    context.bind = "127.0.0.1";
    context.alias = "127.0.0.2";
    context.ports = {{"http", 8080}, {"login", 8001}, {"game", 8002}, {"game2", 8003}};
    context.dryRun = true;
    auto add = [&](const peer::Action& a) {
        if (a.kind != peer::Action::Kind::Send) return;
        if (a.raw) {
            out.push_back({a.cmd, *a.raw});
            return;
        }
        std::string body;
        if (!a.type.empty()) {
            try {
                auto message = peer::newMessage(a.type);
                peer::fromJson(peer::resolve(a.body, context), *message);
                body = message->SerializeAsString();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "fuzz: %s: %s\n", file.c_str(), e.what());
                return;
            }
        }
        out.push_back({a.cmd, std::move(body)});
    };
    for (const peer::ServerScript* server : {&scenario.game, &scenario.game2}) {
        context.request = nullptr;
        for (const auto& a : server->onConnect) add(a);
        for (const auto& rule : server->rules) {
            // An answer's fields taken from its request read the request's defaults.
            std::unique_ptr<google::protobuf::Message> request;
            if (!rule.type.empty()) request = peer::newMessage(rule.type);
            context.request = request.get();
            for (const auto& a : rule.actions) add(a);
        }
    }
    return out;
}

std::string scenarioFolder() { return std::string(CLIENT_SOURCE_DIR) + "/tools/peer/scenarios"; }

// The messages after the entry that every input starts from.
const std::vector<Sent>& prelude() {
    static const std::vector<Sent> out = [] {
        std::vector<Sent> all;
        for (const char* name : {"demo.json", "bag.json", "quests.json", "hud.json"}) {
            for (Sent& s : scenarioMessages(scenarioFolder() + "/" + name)) {
                bool entry = false;
                for (const char* c : kEntryCommands) entry |= s.cmd == peer::parseCommand(c);
                if (!entry) all.push_back(std::move(s));
            }
        }
        return all;
    }();
    return out;
}

// One message in the input's form.
std::string inputMessage(uint16_t cmd, std::string_view body, bool last) {
    const auto& cmds = serverCommands();
    size_t selector = cmd;
    for (size_t i = 0; i < cmds.size(); ++i) {
        if (cmds[i] == cmd) selector = i;
    }
    std::string out;
    out += static_cast<char>(selector >> 8);
    out += static_cast<char>(selector & 0xff);
    if (!last && body.size() > 255) body = body.substr(0, 255);
    out += static_cast<char>(last ? 0 : body.size());
    out += body;
    return out;
}

void writeSeeds(const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(scenarioFolder())) {
        if (entry.path().extension() != ".json") continue;
        const std::vector<Sent> sent = scenarioMessages(entry.path().string());
        if (sent.empty()) continue;
        std::string input;
        for (size_t i = 0; i < sent.size(); ++i) {
            input += inputMessage(sent[i].cmd, sent[i].body, i + 1 == sent.size());
        }
        fuzzsupport::writeFile(folder / ("scenario-" + entry.path().stem().string()), input);
    }
}

// Every field of the message set: numbers 1, truth, an enumeration's second value where it
// has one (the first is what an unset field reads), strings and bytes short and plain, one
// entry in a repeated field, and nested messages filled the same way down to a depth where a
// type that holds itself ends.
void fillMessage(google::protobuf::Message& message, int depth) {
    using google::protobuf::FieldDescriptor;
    const google::protobuf::Descriptor* type = message.GetDescriptor();
    const google::protobuf::Reflection* r = message.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        const bool many = f->is_repeated();
        switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            many ? r->AddInt32(&message, f, 1) : r->SetInt32(&message, f, 1);
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            many ? r->AddInt64(&message, f, 1) : r->SetInt64(&message, f, 1);
            break;
        case FieldDescriptor::CPPTYPE_UINT32:
            many ? r->AddUInt32(&message, f, 1) : r->SetUInt32(&message, f, 1);
            break;
        case FieldDescriptor::CPPTYPE_UINT64:
            many ? r->AddUInt64(&message, f, 1) : r->SetUInt64(&message, f, 1);
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            many ? r->AddDouble(&message, f, 1) : r->SetDouble(&message, f, 1);
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            many ? r->AddFloat(&message, f, 1) : r->SetFloat(&message, f, 1);
            break;
        case FieldDescriptor::CPPTYPE_BOOL:
            many ? r->AddBool(&message, f, true) : r->SetBool(&message, f, true);
            break;
        case FieldDescriptor::CPPTYPE_ENUM: {
            const google::protobuf::EnumDescriptor* e = f->enum_type();
            const google::protobuf::EnumValueDescriptor* v = e->value(e->value_count() > 1 ? 1 : 0);
            many ? r->AddEnum(&message, f, v) : r->SetEnum(&message, f, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_STRING:
            many ? r->AddString(&message, f, "ab") : r->SetString(&message, f, "ab");
            break;
        case FieldDescriptor::CPPTYPE_MESSAGE:
            if (depth >= 4) break;
            fillMessage(many ? *r->AddMessage(&message, f) : *r->MutableMessage(&message, f),
                        depth + 1);
            break;
        }
    }
}

// The bound handlers that the inputs called (FUZZ_REACH).
struct Reach {
    std::set<int> bound;
    std::set<int> reached;
    std::map<int, std::string> names;
    // The watching handler installed on each command, held so that its address stays its own.
    std::map<int, std::shared_ptr<const MsgHandler>> watchers;
};

// Never destroyed: the report is written at exit, after the statics are gone.
Reach& reach() {
    static Reach* r = new Reach;
    return *r;
}

// Puts a watcher before every handler bound now that is not watched yet: it notes the
// command and calls the handler.
void watchHandlers() {
    LuaDirector& director = LuaDirector::get_instance();
    Reach& r = reach();
    std::vector<std::pair<int, std::shared_ptr<const MsgHandler>>> unwatched;
    for (const auto& [cmd, fn] : director.msg_handler_map()) {
        auto watched = r.watchers.find(cmd);
        if (watched == r.watchers.end() || watched->second != fn) unwatched.emplace_back(cmd, fn);
    }
    for (const auto& entry : unwatched) {
        const int cmd = entry.first;
        const std::shared_ptr<const MsgHandler> fn = entry.second;
        r.bound.insert(cmd);
        BindingLabel label;
        if (auto l = director.binding_labels().find(cmd); l != director.binding_labels().end()) {
            label = l->second;
        }
        r.names[cmd] = label.handler;
        director.register_lua_msg(
            cmd,
            [cmd, fn](const MSG& message) {
                reach().reached.insert(cmd);
                (*fn)(message);
            },
            label);
        r.watchers[cmd] = director.msg_handler_map().at(cmd);
    }
}

void writeReach() {
    const char* file = std::getenv("FUZZ_REACH");
    if (!file) return;
    const Reach& r = reach();
    std::ofstream out(file, std::ios::trunc);
    size_t reached = 0;
    for (int cmd : r.bound) reached += r.reached.count(cmd);
    out << "handlers reached: " << reached << " of " << r.bound.size() << "\n";
    for (int cmd : r.bound) {
        if (r.reached.count(cmd)) continue;
        auto name = r.names.find(cmd);
        out << "not reached: " << netdata_table::commandText(static_cast<uint16_t>(cmd));
        if (name != r.names.end() && !name->second.empty()) out << " (" << name->second << ")";
        out << "\n";
    }
}


struct Client {
    engine::VirtualClock clock;
    std::shared_ptr<native::MainSide> side = std::make_shared<native::MainSide>();
    uint64_t generation = 0;
};

Client& theClient() {
    static Client c;
    return c;
}

void frames(int n) { engine::Director::instance().runFrames(n, kFrame, &theClient().clock); }

// The messages given arrive on a connection as one read.
void arrive(native::Inbound& inbound, const std::string& frames) {
    if (!inbound.read(frames)) std::abort();  // the bodies are within the limit
}

void startClient() {
    engine::keyValueStore().close();
    const fs::path dir = fuzzsupport::freshFolder("client");
    fs::create_directories(dir / "update");
    engine::keyValueStore().setPath((dir / "device.sqlite").string());
    engine::files().setResourceRoot(fuzzsupport::resourceRoot());
    engine::files().setUpdateFolder((dir / "update").string());
    engine::setTargetPlatform(engine::TargetPlatform::Android);
    applyBuildConfiguration(thisBuild());
    setDeveloperFeatures(false);
    // What the client sends goes nowhere, and its HTTP requests to a port where nothing
    // listens: no server is asked.
    setSendHook([](const native::SMessage&) {});
    // Nor a server that a message names (a server switch, a reconnection).
    native::SocketSettings socket = native::SocketEngine::getInstance().settings();
    socket.allowServer = [](const std::string&, int) { return false; };
    native::SocketEngine::getInstance().setSettings(socket);
    setServiceHost(kNoService);
    setIosServiceHost(kNoService);
    loginSettings().lanTestHost = kNoService;

    auto& director = native::GameDirector::getInstance();
    director.reset();
    director.create_game_scene();
    director.run_game_scene();
    LuaDirector::get_instance().init();
    loadGlobals();
    defineClientModules();
    if (!require(kPerLoadModule)) std::abort();
    runFunctionMain();
    engine::Director::instance().runFrames(19, 0.1f, &theClient().clock);
    if (loaderNextStep() != 19) {
        std::fprintf(stderr, "fuzz: the loader did not finish\n");
        std::abort();
    }
}

// The world entered as the entry's 2-40 enters it, on the prelude's map with its main role.
void enterWorld() {
    Res_Msg_RegisterBatchA();
    Res_Msg_RegisterBatchB();
    const ActorKey key = playerActorKey(kRoleTmpId);
    engine::Node* layer = createWorld(kMap, kCellX, kCellY, key);
    if (!layer) {
        std::fprintf(stderr, "fuzz: the world on map %d was not built\n", kMap);
        std::abort();
    }
    native::GameDirector::getInstance().get_game_scene()->setBackGroup(layer);
    if (Actor_Data* role = Player_GetPlayers(key)) role->Name = "云中君";
    wait_entergame(true);
}

void setUp() {
    fuzzsupport::quietEngine();
    wireClient();
    engine::setClock(&theClient().clock);
    // A throw that reaches an error boundary is a finding.
    engine::setErrorHandler([](const std::string& message, const std::string& trace) {
        std::fprintf(stderr, "fuzz: a handler threw: %s\n%s\n", message.c_str(), trace.c_str());
        std::abort();
    });
    prelude();
}

// The world entered and the prelude delivered: the state every input starts from.
void enterWithPrelude(native::Inbound& inbound) {
    startClient();
    enterWorld();
    std::string run;
    for (const Sent& s : prelude()) run += native::framing::encode(s.cmd, s.body);
    arrive(inbound, run);
    frames(2);
}

// One input a message for every command bound in the world.
void writeHandlerSeeds(const fs::path& folder) {
    resetClientState();
    engine::mainQueue().drain();
    Client& c = theClient();
    c.side->liveGeneration = ++c.generation;
    c.side->sink.set(&native::GameDirector::receive, &native::GameDirector::getInstance());
    native::Inbound inbound(kMaxBody, c.generation, c.side,
                            [](std::function<void()> work, size_t) { work(); });
    enterWithPrelude(inbound);
    std::vector<int> bound;
    for (const auto& entry : LuaDirector::get_instance().msg_handler_map()) {
        bound.push_back(entry.first);
    }
    std::sort(bound.begin(), bound.end(), [](int x, int y) {
        return cmd_family(x) != cmd_family(y) ? cmd_family(x) < cmd_family(y)
                                              : cmd_index(x) < cmd_index(y);
    });
    std::map<int, std::vector<Sent>> families;
    for (int cmd : bound) {
        const auto c = static_cast<uint16_t>(cmd);
        std::string body;
        const auto rows = netdata_table::lookupCommand(c, netdata_table::Direction::ServerToClient);
        if (!rows.empty() && !rows.front()->type.empty()) {
            std::unique_ptr<google::protobuf::Message> message = peer::newMessage(rows.front()->type);
            fillMessage(*message, 0);
            body = message->SerializeAsString();
        }
        if (body.empty() || body.size() > 255) {
            fuzzsupport::writeFile(folder / ("handler-" + netdata_table::commandText(c)),
                                   inputMessage(c, body, true));
        } else {
            families[cmd_family(cmd)].push_back({c, std::move(body)});
        }
    }
    for (const auto& [family, sent] : families) {
        std::string input;
        for (size_t i = 0; i < sent.size(); ++i) {
            input += inputMessage(sent[i].cmd, sent[i].body, i + 1 == sent.size());
        }
        fuzzsupport::writeFile(folder / ("handlers-family-" + std::to_string(family)), input);
    }
    c.side->sink.set(nullptr, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* seeds = std::getenv("FUZZ_WRITE_SEEDS")) {
        writeSeeds(seeds);
        setUp();
        writeHandlerSeeds(seeds);
        std::_Exit(0);  // before the fuzzer runs: nothing of it to end
    }
    if (std::getenv("FUZZ_REACH")) std::atexit(writeReach);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (setUp(), true);
    (void)ready;
    Client& c = theClient();

    resetClientState();
    engine::mainQueue().drain();
    // The connection of this input: the director's sink behind it.
    c.side->liveGeneration = ++c.generation;
    c.side->sink.set(&native::GameDirector::receive, &native::GameDirector::getInstance());
    native::Inbound inbound(kMaxBody, c.generation, c.side,
                            [](std::function<void()> work, size_t) { work(); });
    enterWithPrelude(inbound);
    if (std::getenv("FUZZ_REACH")) watchHandlers();

    const auto& cmds = serverCommands();
    size_t at = 0;
    while (at + 3 <= size) {
        const size_t selector = size_t{data[at]} << 8 | data[at + 1];
        const uint16_t cmd = selector < cmds.size() ? cmds[selector] : static_cast<uint16_t>(selector);
        size_t length = data[at + 2];
        at += 3;
        if (length == 0 || length > size - at) length = size - at;
        arrive(inbound, native::framing::encode(
                            cmd, std::string_view(reinterpret_cast<const char*>(data) + at, length)));
        at += length;
        frames(1);
    }
    frames(30);
    c.side->sink.set(nullptr, nullptr);
    // Requests of this input end before the reset.
    engine::http().waitIdle();
    engine::mainQueue().drain();
    // What the input left open is let go now, not held by a module's static until the
    // process ends (where the leak check would take a screen still held for a leak).
    resetClientState();
    engine::mainQueue().drain();
    return 0;
}
