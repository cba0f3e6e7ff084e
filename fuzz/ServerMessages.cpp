// The server-message fuzzer's harness (fuzz/ServerMessages.h).
#include "fuzz/ServerMessages.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "client/app/Wiring.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Modules.h"
#include "client/frame/ReadOnce.h"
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
#include "engine/debug/TreeDump.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/texture/TextureCache.h"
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

void writeScenarioSeeds(const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(scenarioFolder())) {
        if (entry.path().extension() != ".json") continue;
        const std::vector<Sent> sent = scenarioMessages(entry.path().string());
        if (sent.empty()) continue;
        std::string input(1, '\0');  // no screen
        for (size_t i = 0; i < sent.size(); ++i) {
            input += inputMessage(sent[i].cmd, sent[i].body, i + 1 == sent.size());
        }
        fuzzsupport::writeFile(folder / ("scenario-" + entry.path().stem().string()), input);
    }
}

// A number as a field of the type holds it: a signed field takes the nearest it can hold, an
// unsigned one the number's bits (so -1 is its largest).
template <class T>
T numberAs(int64_t v) {
    if constexpr (std::is_signed_v<T>) {
        return static_cast<T>(std::clamp<int64_t>(v, std::numeric_limits<T>::min(),
                                                  std::numeric_limits<T>::max()));
    } else {
        return static_cast<T>(static_cast<uint64_t>(v));
    }
}

// Every field of the message set: the numbers (integers and floating ones) from `number`, one
// call a field in field order, truth, an enumeration's second value where it has one (the
// first is what an unset field reads), strings and bytes short and plain, one entry in a
// repeated field, and nested messages filled the same way down to a depth where a type that
// holds itself ends.
void fillFields(google::protobuf::Message& message, int depth,
                const std::function<int64_t()>& number) {
    using google::protobuf::FieldDescriptor;
    const google::protobuf::Descriptor* type = message.GetDescriptor();
    const google::protobuf::Reflection* r = message.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        const bool many = f->is_repeated();
        switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: {
            const int32_t v = numberAs<int32_t>(number());
            many ? r->AddInt32(&message, f, v) : r->SetInt32(&message, f, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_INT64: {
            const int64_t v = number();
            many ? r->AddInt64(&message, f, v) : r->SetInt64(&message, f, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_UINT32: {
            const uint32_t v = numberAs<uint32_t>(number());
            many ? r->AddUInt32(&message, f, v) : r->SetUInt32(&message, f, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_UINT64: {
            const uint64_t v = numberAs<uint64_t>(number());
            many ? r->AddUInt64(&message, f, v) : r->SetUInt64(&message, f, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_DOUBLE: {
            const double v = static_cast<double>(number());
            many ? r->AddDouble(&message, f, v) : r->SetDouble(&message, f, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_FLOAT: {
            const float v = static_cast<float>(number());
            many ? r->AddFloat(&message, f, v) : r->SetFloat(&message, f, v);
            break;
        }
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
            fillFields(many ? *r->AddMessage(&message, f) : *r->MutableMessage(&message, f),
                       depth + 1, number);
            break;
        }
    }
}

// Every field set, the numbers 1.
void fillMessage(google::protobuf::Message& message) {
    fillFields(message, 0, [] { return int64_t{1}; });
}

// The bound handlers that the inputs called (FUZZ_REACH). What an input notes takes no memory
// that it does not give back: the marks are made in room set aside at the start, so that the
// input frees as much as it takes (a run whose allocations outnumber its frees is run again
// for a leak check).
struct Reach {
    // By command number, marked 1: bound, and reached.
    std::vector<char> bound = std::vector<char>(1 << 16);
    std::vector<char> reached = std::vector<char>(1 << 16);
    // The handler's name, noted once when its command is first bound.
    std::map<int, std::string> names;
    // The watching handler installed on each command during the input, held so that its
    // address stays its own; let go of at the input's end.
    std::map<int, std::shared_ptr<const MsgHandler>> watchers;
    // The screen openers (by their place in the list) that built a screen.
    std::vector<char> opened;
    std::string file;
    bool on = false;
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
        BindingLabel label;
        if (auto l = director.binding_labels().find(cmd); l != director.binding_labels().end()) {
            label = l->second;
        }
        if (!r.bound[static_cast<uint16_t>(cmd)]) r.names[cmd] = label.handler;
        r.bound[static_cast<uint16_t>(cmd)] = 1;
        director.register_lua_msg(
            cmd,
            [cmd, fn](const MSG& message) {
                reach().reached[static_cast<uint16_t>(cmd)] = 1;
                (*fn)(message);
            },
            label);
        r.watchers[cmd] = director.msg_handler_map().at(cmd);
    }
}

void writeReach() {
    const Reach& r = reach();
    if (!r.on) return;
    std::ofstream out(r.file, std::ios::trunc);
    size_t bound = 0, reached = 0;
    for (size_t cmd = 0; cmd < r.bound.size(); ++cmd) {
        bound += r.bound[cmd] != 0;
        reached += r.bound[cmd] && r.reached[cmd];
    }
    out << "handlers reached: " << reached << " of " << bound << "\n";
    const auto& openers = fuzzserver::screenOpeners();
    out << "screens opened: " << std::count(r.opened.begin(), r.opened.end(), 1) << " of "
        << openers.size() << "\n";
    for (size_t cmd = 0; cmd < r.bound.size(); ++cmd) {
        if (!r.bound[cmd] || r.reached[cmd]) continue;
        auto name = r.names.find(static_cast<int>(cmd));
        out << "not reached: " << netdata_table::commandText(static_cast<uint16_t>(cmd));
        if (name != r.names.end() && !name->second.empty()) out << " (" << name->second << ")";
        out << "\n";
    }
    for (size_t i = 0; i < openers.size(); ++i) {
        if (!r.opened[i]) out << "not opened: " << openers[i].name << "\n";
    }
}

// A sent message as the tests compare them: its command and its body in hex.
std::string sendText(const native::SMessage& m) {
    static const char* const kDigits = "0123456789abcdef";
    std::string out = netdata_table::commandText(m.get_msg_id()) + " ";
    for (unsigned char b : m.get_the_data()) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

constexpr double kStartTime = 1700000000.0;

struct Client {
    engine::VirtualClock clock{kStartTime};
    // The messages the client sent during the input, when asked for.
    std::vector<std::string>* sends = nullptr;
    std::shared_ptr<native::MainSide> side = std::make_shared<native::MainSide>();
    uint64_t generation = 0;
};

Client& theClient() {
    static Client c;
    return c;
}

// Frames of the given length, one at a time. The client's HTTP requests (to a port where
// nothing listens) and its image loads are answered on workers: each frame waits for them, so
// that their answers reach the main thread in the frame after the request, and not in
// whichever frame a worker happens to finish in.
void frames(int n, float seconds = kFrame) {
    for (int i = 0; i < n; ++i) {
        engine::Director::instance().runFrames(1, seconds, &theClient().clock);
        engine::http().waitIdle();
        engine::textureCache().waitIdle();
    }
}

// The messages given arrive on a connection as one read.
void arrive(native::Inbound& inbound, const std::string& frames) {
    if (!inbound.read(frames)) std::abort();  // the bodies are within the limit
}

void startClient() {
    engine::keyValueStore().close();
    const fs::path dir = fuzzsupport::freshFolder("client");
    fs::create_directories(dir / "update");
    engine::keyValueStore().setPath((dir / "device.sqlite").string());
    engine::setTargetPlatform(engine::TargetPlatform::Android);
    applyBuildConfiguration(thisBuild());
    setDeveloperFeatures(false);
    // What the client sends goes nowhere, and its HTTP requests to a port where nothing
    // listens: no server is asked.
    setSendHook([](const native::SMessage& m) {
        if (std::vector<std::string>* sends = theClient().sends) sends->push_back(sendText(m));
    });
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
    frames(19, 0.1f);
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

void prepare(bool quiet) {
    if (quiet) fuzzsupport::quietEngine();
    wireClient();
    // The layouts and tables are parsed for the first input only.
    keepReadOnceData(true);
    // The search paths are set once: what the file lookup resolved (the images' paths among
    // it) holds until they change. The update folder is emptied for every input.
    engine::files().setResourceRoot(fuzzsupport::resourceRoot());
    engine::files().setUpdateFolder((fuzzsupport::scratch() / "client" / "update").string());
    engine::setClock(&theClient().clock);
    // A throw that reaches an error boundary is a finding.
    engine::setErrorHandler([](const std::string& message, const std::string& trace) {
        std::fprintf(stderr, "fuzz: a handler threw: %s\n%s\n", message.c_str(), trace.c_str());
        std::abort();
    });
    prelude();
}

// The role's level after the prelude, high enough for every screen's level gate.
constexpr int kRoleLevel = 105;

// The message of the command with the integer field set, the rest as body reads.
std::string withField(uint16_t cmd, const std::string& body, const char* field, int64_t value) {
    const auto rows = netdata_table::lookupCommand(cmd, netdata_table::Direction::ServerToClient);
    if (rows.empty() || rows.front()->type.empty()) std::abort();
    std::unique_ptr<google::protobuf::Message> message = peer::newMessage(rows.front()->type);
    if (!message->ParseFromString(body)) std::abort();
    const google::protobuf::FieldDescriptor* f = message->GetDescriptor()->FindFieldByName(field);
    if (!f) std::abort();
    const google::protobuf::Reflection* r = message->GetReflection();
    switch (f->cpp_type()) {
    case google::protobuf::FieldDescriptor::CPPTYPE_INT32:
        f->is_repeated() ? r->AddInt32(message.get(), f, static_cast<int32_t>(value))
                         : r->SetInt32(message.get(), f, static_cast<int32_t>(value));
        break;
    case google::protobuf::FieldDescriptor::CPPTYPE_UINT32:
        f->is_repeated() ? r->AddUInt32(message.get(), f, static_cast<uint32_t>(value))
                         : r->SetUInt32(message.get(), f, static_cast<uint32_t>(value));
        break;
    case google::protobuf::FieldDescriptor::CPPTYPE_INT64:
        f->is_repeated() ? r->AddInt64(message.get(), f, value) : r->SetInt64(message.get(), f, value);
        break;
    case google::protobuf::FieldDescriptor::CPPTYPE_UINT64:
        f->is_repeated() ? r->AddUInt64(message.get(), f, static_cast<uint64_t>(value))
                         : r->SetUInt64(message.get(), f, static_cast<uint64_t>(value));
        break;
    default:
        std::abort();
    }
    return message->SerializeAsString();
}

// After the scenarios' messages, what lets the screens open: the role at a level past every
// screen's gate (the base values 2-64 again), every function of the unlock table open (9-12,
// the login's list of open functions), and the siege's record (7-37).
std::string openingMessages() {
    std::string run;
    const uint16_t baseValues = peer::parseCommand("2-64");
    for (const Sent& s : prelude()) {
        if (s.cmd != baseValues) continue;
        run += native::framing::encode(baseValues, withField(baseValues, s.body, "dwLevel", kRoleLevel));
        break;
    }
    const uint16_t openList = peer::parseCommand("9-12");
    std::string functions;
    if (const DataTable* table = findDataTable("FUNCTION_LIMIT")) {
        for (const auto& [id, row] : table->rows) functions = withField(openList, functions, "FuncID", id);
    }
    run += native::framing::encode(openList, functions);
    // The siege's record as the siege's scenario answers it last (7-37: the next opening to
    // come). Its handler's own call of the siege screen is the first, which builds nothing, so
    // the screen's opener then builds it from the record.
    const uint16_t siege = peer::parseCommand("7-37");
    const std::vector<Sent> siegeScenario = scenarioMessages(scenarioFolder() + "/arena-siege.json");
    if (auto s = std::find_if(siegeScenario.rbegin(), siegeScenario.rend(),
                              [&](const Sent& m) { return m.cmd == siege; });
        s != siegeScenario.rend()) {
        run += native::framing::encode(s->cmd, s->body);
    }
    return run;
}

// The world entered and the prelude delivered: the state every input starts from.
void enterWithPrelude(native::Inbound& inbound) {
    startClient();
    enterWorld();
    // Built once, when the first client has loaded the unlock table: the messages and the
    // tables they are made from are the same for every input.
    static const std::string run = [] {
        std::string out;
        for (const Sent& s : prelude()) out += native::framing::encode(s.cmd, s.body);
        return out + openingMessages();
    }();
    arrive(inbound, run);
    frames(2);
}

// The client back to its state before any input, and a connection for the next one: the
// director's sink behind it.
std::unique_ptr<native::Inbound> freshStart(uint32_t maxBody = kMaxBody) {
    Client& c = theClient();
    resetClientState();
    engine::mainQueue().drain();
    c.clock.set(kStartTime);
    c.side->liveGeneration = ++c.generation;
    c.side->sink.set(&native::GameDirector::receive, &native::GameDirector::getInstance());
    return std::make_unique<native::Inbound>(maxBody, c.generation, c.side,
                                             [](std::function<void()> work, size_t) { work(); });
}

// What the input left let go of, now rather than at the process's end (where the leak check
// would take a screen that a module's static still holds for a leak), and within the input
// that took it rather than in the next one's start: libFuzzer runs an input again, and then
// checks for leaks, whenever its allocations outnumber its frees, so an input that left its
// device store open or its watchers held for the next to free (or freed the last one's) would
// be run twice.
void finish() {
    Client& c = theClient();
    c.side->sink.set(nullptr, nullptr);
    // Requests and image loads of this input end before the reset.
    engine::http().waitIdle();
    engine::textureCache().waitIdle();
    engine::mainQueue().drain();
    resetClientState();
    engine::mainQueue().drain();
    // The game scene and what is left on it go now, and with them the actions and scheduler
    // entries still running (a floating number's fade, a screen's timer), which would otherwise
    // live on into the next input and run in its frames. A fresh run starts with none.
    native::GameDirector::getInstance().reset();
    engine::Director::instance().reset();
    engine::mainQueue().drain();
    reach().watchers.clear();
    engine::keyValueStore().close();
}

// What the opener builds, after the close of a screen the HUD shows already.
engine::Node* callOpener(const fuzzserver::ScreenOpener& opener) {
    if (opener.closeFirst) {
        opener.closeFirst();
        frames(1);
    }
    return opener.open();
}

// Opens the screen of the opener numbered by the input's first byte (1 for the first); false
// when the byte names none or the opener built nothing.
bool openScreen(uint8_t selector) {
    const auto& openers = fuzzserver::screenOpeners();
    if (selector == 0 || selector > openers.size()) return false;
    engine::Node* screen = callOpener(openers[selector - 1]);
    if (!screen) return false;
    if (!openers[selector - 1].pushesItself) PushUI(screen);
    frames(1);
    if (reach().on) reach().opened[selector - 1] = 1;
    return true;
}

// A well-formed message of the command's type, every field set as fillMessage sets it; null for
// a command without a type.
std::unique_ptr<google::protobuf::Message> wellFormedMessage(uint16_t cmd) {
    const auto rows = netdata_table::lookupCommand(cmd, netdata_table::Direction::ServerToClient);
    if (rows.empty() || rows.front()->type.empty()) return nullptr;
    std::unique_ptr<google::protobuf::Message> message = peer::newMessage(rows.front()->type);
    fillMessage(*message);
    return message;
}

// Its body; empty for a command without a type.
std::string wellFormedBody(uint16_t cmd) {
    const std::unique_ptr<google::protobuf::Message> message = wellFormedMessage(cmd);
    return message ? message->SerializeAsString() : std::string();
}

// The numbers a sum or a product done in too narrow a type breaks on.
constexpr int64_t kBoundaries[] = {INT32_MAX, INT32_MIN, INT64_MAX, -1, 0};
constexpr size_t kBoundaryCount = std::size(kBoundaries);

// The five boundary bodies of the command, one for each turn; nothing for a command without a
// type or without a number in it.
std::vector<std::string> boundaryBodies(uint16_t cmd) {
    const auto rows = netdata_table::lookupCommand(cmd, netdata_table::Direction::ServerToClient);
    if (rows.empty() || rows.front()->type.empty()) return {};
    std::vector<std::string> out;
    for (size_t turn = 0; turn < kBoundaryCount; ++turn) {
        std::unique_ptr<google::protobuf::Message> message = peer::newMessage(rows.front()->type);
        // The integers (and the floating numbers) take the boundary numbers in turn: the n-th
        // number field of the message the one `turn` places on.
        size_t n = 0;
        fillFields(*message, 0, [turn, &n] { return kBoundaries[(turn + n++) % kBoundaryCount]; });
        if (n == 0) return {};
        out.push_back(message->SerializeAsString());
    }
    return out;
}

// Writes the messages as inputs after the screen byte: as many in one input as its form can
// carry before the last (a body of at most 255 bytes, not empty), the others each in an input
// of their own, named name, name-2, name-3, ...
void writeInputs(const fs::path& folder, const std::string& name, uint8_t screen,
                 const std::vector<Sent>& sent) {
    std::vector<const Sent*> together;
    std::vector<std::vector<const Sent*>> inputs;
    for (const Sent& s : sent) {
        if (s.body.empty() || s.body.size() > 255) {
            inputs.push_back({&s});
        } else {
            together.push_back(&s);
        }
    }
    // A screen's input opens it even when it has no message to send.
    if (!together.empty() || inputs.empty()) inputs.insert(inputs.begin(), together);
    for (size_t n = 0; n < inputs.size(); ++n) {
        std::string bytes(1, static_cast<char>(screen));
        for (size_t i = 0; i < inputs[n].size(); ++i) {
            bytes += inputMessage(inputs[n][i]->cmd, inputs[n][i]->body, i + 1 == inputs[n].size());
        }
        fuzzsupport::writeFile(folder / (n == 0 ? name : name + "-" + std::to_string(n + 1)), bytes);
    }
}

// The commands bound in the world, by family and then by number.
std::vector<int> boundCommands() {
    std::vector<int> bound;
    for (const auto& entry : LuaDirector::get_instance().msg_handler_map()) {
        bound.push_back(entry.first);
    }
    std::sort(bound.begin(), bound.end(), [](int x, int y) {
        return cmd_family(x) != cmd_family(y) ? cmd_family(x) < cmd_family(y)
                                              : cmd_index(x) < cmd_index(y);
    });
    return bound;
}

// For every command bound in the world a well-formed message, the handlers of one family in
// one input; and for every command its boundary messages in an input of their own.
void writeHandlerSeeds(const fs::path& folder) {
    auto inbound = freshStart();
    enterWithPrelude(*inbound);
    std::map<int, std::vector<Sent>> families;
    for (int cmd : boundCommands()) {
        const auto c = static_cast<uint16_t>(cmd);
        std::string body = wellFormedBody(c);
        if (body.empty() || body.size() > 255) {
            writeInputs(folder, "handler-" + netdata_table::commandText(c), 0, {{c, body}});
        } else {
            families[cmd_family(cmd)].push_back({c, std::move(body)});
        }
        std::vector<Sent> boundaries;
        for (std::string& b : boundaryBodies(c)) boundaries.push_back({c, std::move(b)});
        if (!boundaries.empty()) {
            writeInputs(folder, "boundary-" + netdata_table::commandText(c), 0, boundaries);
        }
    }
    for (const auto& [family, sent] : families) {
        writeInputs(folder, "handlers-family-" + std::to_string(family), 0, sent);
    }
    finish();
}

// For every screen opener, an input that opens it and then sends, well formed, each command
// that its screen's handlers bind: those that opening it bound or bound anew, and those that
// its folder bound.
void writeScreenSeeds(const fs::path& folder) {
    const auto& openers = fuzzserver::screenOpeners();
    for (size_t i = 0; i < openers.size(); ++i) {
        auto inbound = freshStart();
        enterWithPrelude(*inbound);
        LuaDirector& director = LuaDirector::get_instance();
        const auto before = director.msg_handler_map();
        engine::Node* screen = callOpener(openers[i]);
        if (screen && !openers[i].pushesItself) PushUI(screen);
        frames(1);
        std::set<int> commands;
        for (const auto& [cmd, fn] : director.msg_handler_map()) {
            auto was = before.find(cmd);
            if (was == before.end() || was->second != fn) commands.insert(cmd);
            auto label = director.binding_labels().find(cmd);
            if (label != director.binding_labels().end() && label->second.by == openers[i].folder) {
                commands.insert(cmd);
            }
        }
        std::vector<Sent> sent;
        for (int cmd : commands) {
            const auto c = static_cast<uint16_t>(cmd);
            sent.push_back({c, wellFormedBody(c)});
        }
        writeInputs(folder, std::string("screen-") + openers[i].name, static_cast<uint8_t>(i + 1),
                    sent);
        finish();
    }
}

}  // namespace

namespace fuzzserver {

void setUp(bool quiet) {
    static const bool ready = (prepare(quiet), true);
    (void)ready;
}

void runInput(const uint8_t* data, size_t size, Outcome* outcome) {
    setUp();
    Client& c = theClient();
    auto inbound = freshStart();
    if (outcome) c.sends = &outcome->sends;
    enterWithPrelude(*inbound);
    if (reach().on) watchHandlers();
    if (size > 0) {
        openScreen(data[0]);
        if (reach().on) watchHandlers();
    }
    const auto& cmds = serverCommands();
    size_t at = 1;
    while (at + 3 <= size) {
        const size_t selector = size_t{data[at]} << 8 | data[at + 1];
        const uint16_t cmd = selector < cmds.size() ? cmds[selector] : static_cast<uint16_t>(selector);
        size_t length = data[at + 2];
        at += 3;
        if (length == 0 || length > size - at) length = size - at;
        arrive(*inbound, native::framing::encode(
                             cmd, std::string_view(reinterpret_cast<const char*>(data) + at, length)));
        at += length;
        frames(1);
    }
    frames(30);
    if (outcome) {
        outcome->tree = engine::dumpTree(native::GameDirector::getInstance().get_game_scene());
    }
    c.sends = nullptr;
    finish();
}

void writeSeeds(const fs::path& folder) {
    writeScenarioSeeds(folder);
    setUp();
    writeHandlerSeeds(folder);
    writeScreenSeeds(folder);
}

std::unique_ptr<native::Inbound> startInWorld(uint32_t maxBody) {
    setUp();
    auto inbound = freshStart(maxBody);
    enterWithPrelude(*inbound);
    return inbound;
}

bool deliver(native::Inbound& inbound, std::string_view frames) { return inbound.read(frames); }

void runFrames(int n, float seconds) { frames(n, seconds); }

void endInput() { finish(); }

engine::Node* callScreenOpener(const ScreenOpener& opener) {
    setUp();
    return callOpener(opener);
}

std::unique_ptr<google::protobuf::Message> wellFormed(uint16_t cmd) { return wellFormedMessage(cmd); }

std::vector<int> boundInWorld() { return boundCommands(); }

void watchReached() { watchHandlers(); }

std::set<int> reachedCommands() {
    std::set<int> out;
    const Reach& r = reach();
    for (size_t cmd = 0; cmd < r.reached.size(); ++cmd) {
        if (r.reached[cmd]) out.insert(static_cast<int>(cmd));
    }
    return out;
}

void countReach(const std::string& file) {
    if (reach().on) return;
    reach().on = true;
    reach().file = file;
    reach().opened.assign(screenOpeners().size(), 0);
    std::atexit(writeReach);
}

}  // namespace fuzzserver
