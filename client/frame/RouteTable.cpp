/*
 * Turns compact constant tables into two route batches and binds each batch's commands to handlers
 * looked up by name. The tables are expanded once, on the first call of routeBatchA or
 * routeBatchB, and are constant afterwards; the registry is consulted only at bind time, so each
 * run picks up whatever handlers are registered at that moment. bindBatch does the direct bindings
 * first and then calls the registrars. A registrar can come back here through
 * bindRegistrarCommands, which reads the same expanded tables, so the command lists exist in one
 * place. Handlers and registrars therefore have to be registered before the batch that names them
 * runs.
 */
#include "client/frame/RouteTable.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "about_equip_2.pb.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Registry.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace client {
namespace {

// Direct bindings that share the family a; makeBatchB expands {4, {119, 121, 122}} to 4-119, 4-121
// and 4-122, in that order.
struct FamilyIds {
    int a;
    std::vector<int> ids;
};

// Overrides the derived handler name for one command; routeHandlerName looks here before it builds
// a name.
struct Exception {
    int a, b;
    const char* handler;
};

struct RegistrarText {
    const char* name;
    // Read by parseCommands; an empty string is allowed and gives a registrar that is still called
    // but has no commands listed.
    const char* commands;  // "a-b a-b ..."
};

// Batch A: these bindings, in this order, then its registrars.
const std::vector<std::pair<int, int>> kBatchABindings = {
    {2, 124}, {7, 73}, {18, 31}, {18, 32}, {28, 48}, {2, 59}, {2, 73},
    {2, 117}, {2, 79}, {10, 2},  {6, 151}, {6, 116}, {6, 36}, {2, 31},
};

// The names must match the registry's spelling exactly, since bindBatch finds the function by this
// text.
const RegistrarText kBatchARegistrars[] = {
    {"WuXing_RegisterMsg", "18-27 18-30 18-34 18-36 18-25 18-37 18-44 18-10 18-12 18-50 3-72"},
    {"Gem_RegisterMsg", "18-45 18-46 18-47 18-48"},
};

// Batch B: the bindings by family, then its registrars in call order.
const FamilyIds kBatchBBindings[] = {
    {2,
     {1,   2,   3,   5,   6,   7,   10,  11,  14,  15,  25,  26,  27,  29,  32,  33,  40,  41,  47,
      52,  53,  57,  58,  59,  62,  64,  65,  68,  69,  70,  74,  83,  87,  90,  101, 102, 105, 106,
      107, 111, 118, 120, 123, 127, 128, 130, 131, 147, 159, 160, 161, 164, 165, 169, 179, 252}},
    {4, {119, 121, 122}},
    {6, {1,  5,  8,  14, 18, 23, 25, 27,  29,  38,  49,  52,  54,  56,  58,  59, 61,
         62, 64, 67, 70, 71, 73, 75, 119, 123, 135, 136, 149, 156, 158, 160, 161}},
    {7, {1,  8,  9,  10, 11, 12, 14, 16, 17, 19, 20, 21, 26, 28, 30, 37, 39, 40, 42, 43,  48,
         50, 56, 59, 62, 64, 65, 67, 68, 69, 73, 75, 77, 82, 84, 87, 88, 89, 90, 91, 237, 238}},
    {8, {2, 4, 9, 12, 29}},
    {9, {2,  3,  4,  7,  12, 17, 19, 20, 21, 22, 23, 34, 35, 36, 39, 41, 46,
         47, 51, 53, 55, 57, 59, 61, 66, 67, 68, 80, 82, 85, 86, 95, 97, 98}},
    {10, {4, 5, 7, 8, 9, 11, 13, 15, 50, 51, 56}},
    {11, {5, 9, 11, 13, 17, 28, 41, 44}},
    {18, {1, 3, 13, 14, 15, 23}},
    {19, {26, 28}},
    {20, {2, 4, 5, 6, 7, 10, 12, 13, 14, 15, 17, 19, 25, 35, 37, 39, 43, 79, 80, 83}},
    {22, {5, 7, 12, 13}},
    {23, {3}},
    {26, {8}},
    {27, {2, 4}},
    {28,
     {7,   9,   11,  12,  13,  16,  30,  32,  33,  38,  45,  46,  47,  50,  51,  57,  59,  60,  63,
      65,  69,  70,  71,  72,  74,  85,  87,  88,  90,  92,  94,  97,  98,  99,  102, 103, 105, 106,
      108, 113, 115, 117, 128, 130, 132, 134, 135, 136, 137, 139, 144, 146, 149, 151, 154, 155, 165,
      166, 167, 168, 169, 170, 171, 172, 174, 176, 177, 178, 179, 180, 182, 184, 186, 188, 190, 191,
      193, 194, 195, 197, 198, 199, 201, 202, 204, 213, 214, 216, 218, 220, 221, 223, 235, 236}},
    {30, {2, 3, 5, 7, 8, 11, 17, 19, 21}},
};

const RegistrarText kBatchBRegistrars[] = {
    {"Mounts_RegisterMsg", "19-32 19-34 19-36 19-38 19-40 19-54 19-58"},
    {"Item_Msg_Register",
     "3-1 3-2 3-3 3-10 3-15 3-19 3-21 3-44 3-45 3-79 2-39 2-44 4-37 4-105 4-111 4-113"},
    {"SuperEquip_RegisterMsg", "19-60 19-62 19-64 19-65 19-67 19-69 19-71 19-73 19-75"},
    {"ShopInfoManager.shopMsgRegister", "4-41 4-60 4-64 4-66 4-101"},
    {"Pet_RegisterMsg",
     "19-2 19-3 19-5 19-7 19-9 19-11 19-13 19-14 19-15 19-19 19-21 19-22 19-25 19-29 19-31 "
     "19-42 19-44 19-46 19-48 19-50 19-51 19-52 19-56 2-255"},
    {"Deploy_RegisterMsg", "18-18 18-19 18-20 18-21 18-22"},
    {"Activity_RegisterMsg",
     "9-25 9-30 9-48 9-49 2-104 2-114 2-132 2-136 2-137 2-138 2-139 2-142 2-143 2-144 2-157"},
    {"Achieve_RegisterMsg", "9-74 9-75 9-76"},
    {"Title_RegisterMsg", "2-76 2-77 2-148 2-150 2-156"},
    {"g_ConsignBuyMsg", "11-7 11-38"},
    {"EquipEnchantInfo.registerMsg", "18-38 18-40 18-42"},
    {"Biography_RegisterMsg", ""},
    {"g_LuckyCatMsg", "28-230 28-232 28-234"},
    {"WareHouse_RegisterMsg", "3-11 3-12 3-20 3-37"},
};

// Rows whose handler is not named after the command. 7-8 resets every skill cooldown through
// the 7-7 handler; 7-7 itself is not bound.
const Exception kExceptions[] = {
    {2, 1, "CallBack_2_1_ChangeMapPos"},    {2, 2, "CallBack_2_2_MapCreate"},
    {2, 3, "CallBack_2_3_MapRemove"},       {2, 5, "CallBack_2_5_ChangeValue"},
    {2, 31, "CallBack_2_31_ErrorPos"},      {2, 40, "CallBack_2_40_ChangeFeature"},
    {2, 59, "CallBack_2_59_ChangeAbility"}, {7, 8, "CallBack_7_7"},
};
// Four rows of batch B name handlers that no feature defines: their bindings record the
// registration failure and the commands stay unbound.
const std::pair<int, int> kUndefined[] = {{6, 136}, {11, 44}, {28, 30}, {28, 65}};

// The exception table wins over the derived name: 7-8 gives "CallBack_7_7", while 9-2 has no row
// there and gives "CallBack_9_2". Only direct bindings go through here; registrar commands use
// handlerName alone, so an exception row has no effect on them.
std::string routeHandlerName(int a, int b) {
    for (const auto& e : kExceptions) {
        if (e.a == a && e.b == b) return e.handler;
    }
    return handlerName(make_cmd(a, b));
}

// Splits at whitespace and keeps the order of the text: "18-45 18-46" gives make_cmd(18, 45) and
// then make_cmd(18, 46). Both sides of the dash must be decimal numbers, as std::stoi throws on
// anything else, and that would surface at the first use of the batch.
std::vector<int> parseCommands(const char* text) {
    std::vector<int> out;
    std::istringstream in(text);
    std::string item;
    while (in >> item) {
        auto dash = item.find('-');
        out.push_back(make_cmd(std::stoi(item.substr(0, dash)), std::stoi(item.substr(dash + 1))));
    }
    return out;
}

// A template so that it takes the two registrar arrays, whose lengths differ, without a separate
// count.
template <class Range>
std::vector<RegistrarCall> makeRegistrars(const Range& texts) {
    std::vector<RegistrarCall> out;
    for (const auto& r : texts) out.push_back({r.name, parseCommands(r.commands)});
    return out;
}

RouteBinding makeBinding(int a, int b) {
    // A row listed in kUndefined keeps its handler name, so logs and labels can still show it, but
    // is marked as not to be looked up.
    const bool defined = std::ranges::find(kUndefined, std::pair{a, b}) == std::end(kUndefined);
    return {a, b, routeHandlerName(a, b), defined};
}

RouteBatch makeBatchA() {
    RouteBatch batch;
    for (auto [a, b] : kBatchABindings) batch.bindings.push_back(makeBinding(a, b));
    batch.registrars = makeRegistrars(kBatchARegistrars);
    return batch;
}

RouteBatch makeBatchB() {
    RouteBatch batch;
    for (const auto& family : kBatchBBindings) {
        for (int b : family.ids) batch.bindings.push_back(makeBinding(family.a, b));
    }
    batch.registrars = makeRegistrars(kBatchBRegistrars);
    return batch;
}

// `label` names the batch in the bindings' labels.
void bindBatch(const RouteBatch& batch, const char* which, const char* label) {
    // The bindings come before the registrars, so where a registrar binds a command that is also
    // listed directly, its binding is the later one.
    for (const auto& binding : batch.bindings) {
        // An undefined row gets an empty handler without asking the registry, so registering
        // something under that name does not bring the command to life.
        TypedHandler fn = binding.defined ? findHandler(binding.handler) : TypedHandler();
        if (!fn) engine::logDebug("routes", which, ": no handler ", binding.handler);
        // Called with an empty handler too: the failed registration is then recorded by the
        // dispatcher instead of the row silently vanishing.
        bindMsg(binding.a, binding.b, std::move(fn), {binding.handler, label});
    }
    for (const auto& call : batch.registrars) {
        Registrar fn = findRegistrar(call.name);
        if (!fn) {
            engine::logWarn("routes", which, ": registrar ", call.name,
                            " is not registered; skipped");
            continue;
        }
        engine::guarded(call.name.c_str(), fn);
    }
}

// When the last 18-31 arrived (wall-clock seconds), 0 before the first.
double g_testBegin = 0;

}  // namespace

const RouteBatch& routeBatchA() {
    // Built on the first call and kept for the whole run, so references into it, such as those
    // registrarCommands returns, stay valid.
    static const RouteBatch batch = makeBatchA();
    return batch;
}

const RouteBatch& routeBatchB() {
    static const RouteBatch batch = makeBatchB();
    return batch;
}

std::vector<int> batchCommands(const RouteBatch& batch) {
    // The set both removes duplicates and sorts, so a command listed directly and by a registrar
    // counts once.
    std::set<int> out;
    for (const auto& binding : batch.bindings) out.insert(binding.cmd());
    for (const auto& call : batch.registrars)
        out.insert(call.commands.begin(), call.commands.end());
    return {out.begin(), out.end()};
}

const std::vector<int>& registrarCommands(const std::string& name) {
    // Gives unknown names an empty list to refer to, since the function returns a reference.
    static const std::vector<int> none;
    // Batch A is searched first, which agrees with the label bindRegistrarCommands chooses.
    for (const RouteBatch* batch : {&routeBatchA(), &routeBatchB()}) {
        for (const auto& call : batch->registrars) {
            if (call.name == name) return call.commands;
        }
    }
    return none;
}

void bindRegistrarCommands(const std::string& name) {
    const bool inBatchA = std::ranges::any_of(
        routeBatchA().registrars, [&](const RegistrarCall& c) { return c.name == name; });
    // A name in neither batch also gets "B", but its command list is empty, so nothing is bound
    // under that label.
    const char* batch = inBatchA ? "A" : "B";
    for (int cmd : registrarCommands(name)) {
        // Labels the binding with batch and registrar, for example "A:Gem_RegisterMsg", where a
        // direct binding carries the bare "A" or "B".
        bindMsg(cmd_family(cmd), cmd_index(cmd), findHandler(handlerName(cmd)),
                {handlerName(cmd), batch + (":" + name)});
    }
}

// Undoes make_cmd through cmd_family and cmd_index, so the name follows from the command number
// alone.
std::string handlerName(int cmd) {
    return "CallBack_" + std::to_string(cmd_family(cmd)) + "_" + std::to_string(cmd_index(cmd));
}

void Res_Msg_RegisterBatchA() { bindBatch(routeBatchA(), "batch A", "A"); }

void Res_Msg_RegisterBatchB() { bindBatch(routeBatchB(), "batch B", "B"); }

void CallBack_18_31(const netData::stBeginTest&) { g_testBegin = engine::nowSeconds(); }

// Leaves the start time in place, so a second 18-32 measures from the same 18-31; one that comes
// before any 18-31 measures from 0.
void CallBack_18_32(const netData::stEndTest&) {
    cclog("error:【测试】 18-31 ~ 18-32 所耗时间为 " + logText(engine::nowSeconds() - g_testBegin));
}

// Has to run before batch A is bound, because 18-31 and 18-32 are direct bindings of that batch
// and are looked up by these names. Loading again also forgets an unfinished measurement.
void loadRouteTable() {
    g_testBegin = 0;
    registerHandler("CallBack_18_31", CallBack_18_31);
    registerHandler("CallBack_18_32", CallBack_18_32);
}

}  // namespace client
