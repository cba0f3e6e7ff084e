// The server-message fuzzer's harness: every input starts from the same state although what the
// client reads once is kept across its resets (one input run twice, and another input before
// and after it, leave the same log, the same sends and the same screen tree each time, and a
// start served from the kept data is the start that reads everything again), and
// its list of screen openers holds every opener that takes no argument of the public headers
// and of the world's and the item store's headers; the handler sweep's screens hold every such
// opener of every header of client/, or name it among those they leave out.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "client/frame/ReadOnce.h"
#include "engine/core/Log.h"
#include "engine/texture/TextureCache.h"
#include "fuzz/ServerMessages.h"
#include "fuzz/SweepScreens.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = CLIENT_SOURCE_DIR;

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct InputRun {
    // The main thread's lines in their order, then the other threads' (the HTTP worker's
    // answers), which fall between the main thread's wherever the worker is at the time, in
    // sorted order.
    std::vector<std::string> log;
    fuzzserver::Outcome outcome;
};

// A line as the comparison reads it: the time a failed connect took, which the HTTP library
// puts in its message ("after 5 ms"), depends on the machine, not on the input.
std::string comparable(std::string line) {
    static const std::regex took("after [0-9]+ ms");
    return std::regex_replace(line, took, "after some ms");
}

InputRun run(const std::string& input) {
    InputRun r;
    std::vector<std::string> others;
    std::mutex mutex;
    const std::thread::id main = std::this_thread::get_id();
    testsupport::LogCapture level;  // every line down to debug
    const int id = engine::addLogObserver(
        [&](engine::LogLevel, std::string_view tag, std::string_view text) {
            std::lock_guard lock(mutex);
            (std::this_thread::get_id() == main ? r.log : others)
                .push_back(comparable(std::string(tag) + ": " + std::string(text)));
        });
    fuzzserver::runInput(reinterpret_cast<const uint8_t*>(input.data()), input.size(), &r.outcome);
    engine::removeLogObserver(id);
    std::sort(others.begin(), others.end());
    r.log.insert(r.log.end(), others.begin(), others.end());
    return r;
}

void expectSame(const InputRun& a, const InputRun& b, const std::string& what) {
    // The first line where the logs part, rather than both logs whole.
    const size_t n = std::min(a.log.size(), b.log.size());
    size_t at = 0;
    while (at < n && a.log[at] == b.log[at]) ++at;
    if (at < n || a.log.size() != b.log.size()) {
        ADD_FAILURE() << what << ": the logs part at line " << at << " of " << a.log.size()
                      << " and " << b.log.size() << ":\n  "
                      << (at < a.log.size() ? a.log[at] : "(end)") << "\n  "
                      << (at < b.log.size() ? b.log[at] : "(end)");
    }
    EXPECT_EQ(a.outcome.sends, b.outcome.sends) << what << ": the sends";
    EXPECT_EQ(a.outcome.tree, b.outcome.tree) << what << ": the screen tree";
}

size_t openerNumber(const std::string& name) {
    const auto& openers = fuzzserver::screenOpeners();
    for (size_t i = 0; i < openers.size(); ++i) {
        if (openers[i].name == name) return i + 1;
    }
    ADD_FAILURE() << name << " is not in the list";
    return 0;
}

// Two kept cases of the fuzzer, the first with the mall open and the second with the chat;
// both empty when the kept cases are fewer than two.
std::pair<std::string, std::string> twoKeptInputs() {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(kSource / "tests/fuzz_corpus/fuzz_server_messages")) {
        if (fs::file_size(entry.path()) > 200) kept.push_back(entry.path());
    }
    std::sort(kept.begin(), kept.end());
    if (kept.size() < 2) {
        ADD_FAILURE() << "fewer than two kept cases of over 200 bytes";
        return {};
    }
    std::string a = readText(kept[0]);
    std::string b = readText(kept[1]);
    a[0] = static_cast<char>(openerNumber("UI_Shop"));
    b[0] = static_cast<char>(openerNumber("UI_Chat_Main"));
    return {a, b};
}

TEST(FuzzServerMessagesTest, EveryInputStartsFromTheSameStateWithReadOnceDataKept) {
    fuzzserver::setUp();
    const auto [a, b] = twoKeptInputs();
    ASSERT_FALSE(a.empty());

    const InputRun b1 = run(b);
    const InputRun a1 = run(a);
    const InputRun a2 = run(a);
    const InputRun b2 = run(b);
    ASSERT_FALSE(a1.log.empty());
    ASSERT_FALSE(a1.outcome.tree.empty());
    EXPECT_NE(a1.outcome.tree, b1.outcome.tree);
    expectSame(a1, a2, "one input run twice");
    expectSame(b1, b2, "an input before and after another");
}

// A whole start (the loader's steps, the world entry and its messages) that takes what it reads
// from the kept data logs, sends and shows what one that reads and builds it all does.
TEST(FuzzServerMessagesTest, AStartFromKeptDataIsTheStartThatReadsEverything) {
    fuzzserver::setUp();
    const std::string start(1, '\0');  // no screen, no messages
    run(start);                         // what the start reads is kept now
    const client::ReadOnceCounts before = client::readOnceCounts();
    const InputRun kept = run(start);
    EXPECT_GT(client::readOnceCounts().taken, before.taken) << "the start took nothing kept";
    client::keepReadOnceData(false);
    const InputRun read = run(start);
    client::keepReadOnceData(true);
    ASSERT_FALSE(kept.log.empty());
    ASSERT_FALSE(kept.outcome.sends.empty());
    ASSERT_FALSE(kept.outcome.tree.empty());
    expectSame(kept, read, "a start from kept data and one without");
}

// What an input loaded and nothing holds is gone when it ends, as in a fresh run: the next
// input neither finds those textures ready nor frees them.
TEST(FuzzServerMessagesTest, AnInputLeavesNoTextureThatNothingHolds) {
    fuzzserver::setUp();
    // The mall's opener, then the messages of the peer's first scenario.
    std::string input = readText(kSource / "tests/fuzz_corpus/fuzz_server_messages" /
                                 "01c9c7a881cb1606796a1082a64171d27c809102");
    ASSERT_GT(input.size(), 3u);
    input[0] = static_cast<char>(openerNumber("UI_Shop"));
    ASSERT_FALSE(run(input).outcome.tree.empty());
    for (const std::string& key : engine::textureCache().keys()) {
        // The cache's own reference and this one.
        EXPECT_GT(engine::textureCache().find(key).use_count(), 2) << key;
    }
}

// The beast's challenge dialog, whose opener shows it itself and returns nothing, opens from the
// input's first byte as the screens that the harness shows do.
TEST(FuzzServerMessagesTest, AScreenWhoseOpenerShowsItOpensFromTheFirstByte) {
    fuzzserver::setUp();
    const InputRun none = run(std::string(1, '\0'));
    const InputRun dialog = run(std::string(1, static_cast<char>(openerNumber("UI_QiShou_Dia"))));
    EXPECT_NE(dialog.outcome.tree, none.outcome.tree) << "the dialog did not open";
}

// The map screen opened from the start state, on the start map 1001, finds the small-map
// picture the build draws for it and marks the role on it: no error line.
TEST(FuzzServerMessagesTest, TheMapScreenOpensOnTheStartMapWithItsSmallMapPicture) {
    fuzzserver::setUp();
    const InputRun map = run(std::string(1, static_cast<char>(openerNumber("UI_Map_Current"))));
    for (const std::string& line : map.log) {
        EXPECT_EQ(line.find("has no small-map picture"), std::string::npos) << line;
    }
    EXPECT_FALSE(map.log.empty());
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FUZZING_TESTS_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FUZZING_TESTS_ASAN 1
#endif

#ifdef FUZZING_TESTS_ASAN
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*malloc_hook)(const volatile void*, size_t), void (*free_hook)(const volatile void*));

// The allocations and frees of every thread while counting is on, as libFuzzer counts them.
struct AllocationCount {
    static inline std::atomic<bool> on{false};
    static inline std::atomic<long> allocations{0};
    static inline std::atomic<long> frees{0};
    static void allocated(const volatile void*, size_t) {
        if (on) ++allocations;
    }
    static void freed(const volatile void* p) {
        if (on && p) ++frees;
    }
};
#endif

// libFuzzer runs an input a second time, and then looks for leaks, whenever the input's
// allocations outnumber its frees. An input run after another frees what it took (its device
// store, what its start and its messages built) and nothing the input before it left.
TEST(FuzzServerMessagesTest, AnInputFreesWhatItAllocatesWhateverRanBeforeIt) {
#ifndef FUZZING_TESTS_ASAN
    GTEST_SKIP() << "counts the address sanitizer's allocations";
#else
    static const bool hooked =
        __sanitizer_install_malloc_and_free_hooks(AllocationCount::allocated, AllocationCount::freed) != 0;
    ASSERT_TRUE(hooked);
    fuzzserver::setUp();
    const auto [a, b] = twoKeptInputs();
    ASSERT_FALSE(a.empty());
    auto runOnce = [](const std::string& input) {
        fuzzserver::runInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    };
    // What each reads for the first time (the kept layouts, the file lookups) is read.
    runOnce(a);
    runOnce(b);
    for (const auto& [input, before] : {std::pair{&a, "b"}, std::pair{&b, "a"}, std::pair{&a, "b"}}) {
        AllocationCount::allocations = 0;
        AllocationCount::frees = 0;
        AllocationCount::on = true;
        runOnce(*input);
        AllocationCount::on = false;
        EXPECT_GT(AllocationCount::allocations.load(), 0);
        EXPECT_EQ(AllocationCount::allocations.load(), AllocationCount::frees.load())
            << "the input run after " << before;
    }
#endif
}

// The headers the features may include, by folder: the public headers of the layer test's list,
// and every header of the world and of the item store, which sit below the features.
std::vector<std::pair<std::string, fs::path>> openerHeaders() {
    const std::string layers = readText(kSource / "tests/client/integration/test_include_layers.cpp");
    const size_t from = layers.find("const PublicHeaders& publicHeaders()");
    const size_t to = layers.find("};", from);
    EXPECT_NE(from, std::string::npos) << "the layer test's list of public headers";
    const std::string list = layers.substr(from, to - from);
    std::vector<std::pair<std::string, fs::path>> out;
    const std::regex folderEntry(R"re(\{"(\w+)",\s*\{([^}]*)\})re");
    const std::regex headerName(R"re("([\w.]+)")re");
    for (std::sregex_iterator f(list.begin(), list.end(), folderEntry), end; f != end; ++f) {
        const std::string folder = (*f)[1];
        const std::string headers = (*f)[2];
        for (std::sregex_iterator h(headers.begin(), headers.end(), headerName); h != end; ++h) {
            out.emplace_back(folder, kSource / "client" / folder / (*h)[1].str());
        }
    }
    for (const char* folder : {"items", "world"}) {
        std::vector<fs::path> headers;
        for (const auto& entry : fs::directory_iterator(kSource / "client" / folder)) {
            if (entry.path().extension() == ".h") headers.push_back(entry.path());
        }
        std::sort(headers.begin(), headers.end());
        EXPECT_FALSE(headers.empty()) << "client/" << folder;
        for (const fs::path& h : headers) out.emplace_back(folder, h);
    }
    return out;
}

// Whether the text before a name on its line is a declaration's return type and specifiers
// ("engine::Node*", "void", "inline std::optional<int>"), not a statement that calls it.
bool declaresReturnType(std::string before) {
    static const std::regex type(R"(\s*(\[\[\w+\]\]\s*)?[\w:<>,*& ]*[\w>*&]\s*)");
    static const std::regex statement(R"(\s*(return|else|case|co_return|throw)\b.*)");
    return std::regex_match(before, type) && !std::regex_match(before, statement);
}

// Every header of every client folder, by folder.
std::vector<std::pair<std::string, fs::path>> clientHeaders() {
    std::vector<std::pair<std::string, fs::path>> out;
    for (const auto& folder : fs::directory_iterator(kSource / "client")) {
        if (!folder.is_directory()) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            if (entry.path().extension() == ".h") out.emplace_back(folder.path().filename().string(), entry.path());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Every UI_* opener declared in the headers, of any return type, whose parameters all have
// defaults, by name and folder.
std::map<std::string, std::string> declaredOpeners(const std::vector<std::pair<std::string, fs::path>>& headers) {
    std::map<std::string, std::string> out;
    const std::regex opener(R"((^|[^\w])(UI_\w+)\s*\()");
    for (const auto& [folder, header] : headers) {
        std::string text = readText(header);
        EXPECT_FALSE(text.empty()) << header;
        text = std::regex_replace(text, std::regex("//[^\n]*"), "");
        for (std::sregex_iterator o(text.begin(), text.end(), opener), end; o != end; ++o) {
            const size_t name = static_cast<size_t>(o->position(2));
            const size_t line = text.rfind('\n', name) == std::string::npos ? 0 : text.rfind('\n', name) + 1;
            if (!declaresReturnType(text.substr(line, name - line))) continue;
            // The parameters, up to the bracket that closes them.
            size_t at = static_cast<size_t>(o->position() + o->length());
            int depth = 1;
            std::string params;
            for (; at < text.size() && depth > 0; ++at) {
                depth += text[at] == '(' ? 1 : text[at] == ')' ? -1 : 0;
                if (depth > 0) params += text[at];
            }
            // Split at the commas outside brackets; every part must have a default.
            bool callable = true;
            std::string part;
            int nest = 0;
            auto endPart = [&] {
                if (part.find_first_not_of(" \n\t") != std::string::npos &&
                    part.find('=') == std::string::npos) {
                    callable = false;
                }
                part.clear();
            };
            for (char c : params) {
                if (c == '(' || c == '<' || c == '{') ++nest;
                if (c == ')' || c == '>' || c == '}') --nest;
                if (c == ',' && nest == 0) {
                    endPart();
                } else {
                    part += c;
                }
            }
            endPart();
            if (callable) out.emplace((*o)[2], folder);
        }
    }
    return out;
}

// The declaration forms the reading above takes and leaves: a return type of any kind before
// the name, and nothing that only calls it.
TEST(FuzzServerMessagesTest, AnOpenerIsADeclarationOfAnyReturnType) {
    EXPECT_TRUE(declaresReturnType("engine::Node* "));
    EXPECT_TRUE(declaresReturnType("void "));
    EXPECT_TRUE(declaresReturnType("    inline std::optional<std::pair<int, bool>> "));
    EXPECT_TRUE(declaresReturnType("[[nodiscard]] engine::Ref<engine::Node> "));
    EXPECT_FALSE(declaresReturnType(""));
    EXPECT_FALSE(declaresReturnType("    "));
    EXPECT_FALSE(declaresReturnType("    return "));
    EXPECT_FALSE(declaresReturnType("    PushUI("));
    EXPECT_FALSE(declaresReturnType("    auto* root = "));
    EXPECT_FALSE(declaresReturnType("    node->"));
}

TEST(FuzzServerMessagesTest, TheScreenListHoldsEveryNoArgumentOpenerOfThePublicHeaders) {
    const std::map<std::string, std::string> declared = declaredOpeners(openerHeaders());
    ASSERT_GT(declared.size(), 40u);
    // One of each kind the reading must take: an opener that returns nothing, and one of the
    // item store's and one of the world's.
    EXPECT_EQ(declared.count("UI_QiShou_Dia"), 1u);
    EXPECT_EQ(declared.count("UI_BagWnd"), 1u);
    EXPECT_EQ(declared.count("UI_WorldMap"), 1u);
    std::map<std::string, std::string> listed;
    for (const auto& o : fuzzserver::screenOpeners()) {
        EXPECT_TRUE(listed.emplace(o.name, o.folder).second) << o.name << " is listed twice";
    }
    for (const auto& [name, folder] : declared) {
        auto it = listed.find(name);
        if (it == listed.end()) {
            ADD_FAILURE() << name << " (client/" << folder
                          << ") is missing from the fuzzer's screen openers (fuzz/ScreenOpeners.cpp)";
        } else {
            EXPECT_EQ(it->second, folder) << name;
        }
    }
    for (const auto& [name, folder] : listed) {
        EXPECT_TRUE(declared.count(name)) << name << " is listed but no public header of client/"
                                          << folder << " declares it without arguments";
    }
    // The input's first byte names one: the list stays within a byte.
    EXPECT_LT(fuzzserver::screenOpeners().size(), 256u);
}

// The handler sweep's screens hold every opener without arguments of every header of client/,
// each in its folder, unless the list of those it leaves out names it with a reason; they
// start with the fuzzer's list in its order.
TEST(FuzzServerMessagesTest, TheSweepHoldsEveryNoArgumentOpenerOfEveryHeader) {
    const std::map<std::string, std::string> declared = declaredOpeners(clientHeaders());
    ASSERT_GT(declared.size(), declaredOpeners(openerHeaders()).size());
    // One of each kind the reading must take beyond the public headers: a frame's and a
    // kit's opener, and one of a feature's inner header.
    EXPECT_EQ(declared.count("UI_Reconnect"), 1u);
    EXPECT_EQ(declared.count("UI_Waiting"), 1u);
    EXPECT_EQ(declared.count("UI_JiaZu_Menber"), 1u);

    const auto& screens = fuzzserver::sweepScreens();
    const auto& openers = fuzzserver::screenOpeners();
    ASSERT_GE(screens.size(), openers.size());
    for (size_t i = 0; i < openers.size(); ++i) {
        EXPECT_EQ(screens[i].name, openers[i].name) << "the fuzzer's list comes first, in its order";
        EXPECT_EQ(screens[i].pushed, openers[i].pushesItself) << openers[i].name;
    }
    // A screen opened on a state is named after its opener, with what it is opened on after "/".
    std::set<std::string> names;
    std::map<std::string, std::string> swept;
    for (const fuzzserver::SweepScreen& s : screens) {
        EXPECT_TRUE(names.insert(s.name).second) << s.name << " is in the sweep twice";
        EXPECT_TRUE(s.open) << s.name;
        swept.emplace(s.name.substr(0, s.name.find('/')), s.folder);
    }
    std::map<std::string, std::string> leftOut;
    for (const fuzzserver::LeftOutScreen& l : fuzzserver::sweepScreensLeftOut()) {
        EXPECT_TRUE(leftOut.emplace(l.name, l.why).second) << l.name << " is left out twice";
        EXPECT_GT(std::string(l.why).size(), 10u) << l.name << " is left out without a reason";
        EXPECT_TRUE(declared.count(l.name)) << l.name << " is left out but no header of client/ declares it "
                                            << "without arguments";
        EXPECT_FALSE(swept.count(l.name)) << l.name << " is both swept and left out";
    }
    for (const auto& [name, folder] : declared) {
        if (leftOut.count(name)) continue;
        auto it = swept.find(name);
        if (it == swept.end()) {
            ADD_FAILURE() << name << " (client/" << folder << ") is neither in the sweep's screens nor left out "
                          << "with a reason (fuzz/SweepScreens.cpp)";
        } else {
            EXPECT_EQ(it->second, folder) << name;
        }
    }
}

}  // namespace
