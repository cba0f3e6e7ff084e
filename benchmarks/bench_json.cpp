// The JSON readers side by side on the same text: the main half of the layout table at the
// full game's size (ScaleData.h, about 12 MB). Each reader goes through every value:
// nlohmann's tree, nlohmann's event interface with a handler that keeps nothing (what any
// handler building records costs at least), and simdjson's tree and its on-demand reader.
// MB_per_s is the reading speed; the start-up reads its layouts with the fastest.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "benchmarks/ScaleData.h"

namespace {

// Reads each generated layout file whole into its own string. The source directory comes from
// CLIENT_RES, or is "res" when that variable is unset.
std::vector<std::string> layoutTexts() {
    static benchdata::Cleanup cleanup;
    const char* res = std::getenv("CLIENT_RES");
    const benchdata::Generated& data = benchdata::generate(res ? res : "res");
    std::vector<std::string> out;
    for (const auto& item :
         std::filesystem::directory_iterator(data.root / "res" / "layout" / "main")) {
        // rfind with position 0 can match only at the start, so this is a prefix test:
        // bench_1.json is kept, while old_bench_1.json gives npos and is passed over.
        if (item.path().filename().string().rfind("bench_", 0) != 0) continue;
        std::ifstream in(item.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        out.push_back(text.str());
    }
    return out;
}

// The static is filled on the first call and kept for the rest of the run, so all four readers get
// the same strings.
const std::vector<std::string>& texts() {
    static const std::vector<std::string> t = layoutTexts();
    return t;
}

// Size of one pass over all texts, in units of 1,048,576 bytes: 12,582,912 bytes give 12.0.
double megabytes() {
    size_t bytes = 0;
    for (const std::string& t : texts()) bytes += t.size();
    return static_cast<double>(bytes) / (1 << 20);
}

// Both arguments describe a single pass. The rate flag multiplies by the iteration count and
// divides by the measured time, so 12 MB over 10 iterations in 2 s shows as 60.
void report(benchmark::State& state, size_t values) {
    state.counters["values"] = static_cast<double>(values);
    state.counters["MB_per_s"] =
        benchmark::Counter(megabytes(), benchmark::Counter::kIsIterationInvariantRate);
}

// Counts the value itself plus everything below it, but not object keys: {"a":[1,2]} gives 4, for
// the object, the array and two numbers. The other readers count by the same rule, which keeps
// their "values" counters comparable.
size_t countTree(const nlohmann::json& v) {
    size_t n = 1;
    if (v.is_structured()) {
        for (const auto& child : v) n += countTree(child);
    }
    return n;
}

void BM_LayoutJsonNlohmannTree(benchmark::State& state) {
    size_t values = 0;
    for (auto _ : state) {
        // Starts again on each iteration, so the counter doesn't grow with the number of
        // iterations.
        values = 0;
        for (const std::string& t : texts()) values += countTree(nlohmann::json::parse(t));
    }
    report(state, values);
}
BENCHMARK(BM_LayoutJsonNlohmannTree)->Unit(benchmark::kMillisecond);

// Counts the values and keeps nothing.
struct CountingSax : nlohmann::json_sax<nlohmann::json> {
    size_t n = 0;
    // The result doubles as the "go on" answer to the parser. The increment must come first: n++
    // would return 0 on the first event and stop the parse.
    bool null() override { return ++n; }
    bool boolean(bool) override { return ++n; }
    bool number_integer(number_integer_t) override { return ++n; }
    bool number_unsigned(number_unsigned_t) override { return ++n; }
    bool number_float(number_float_t, const string_t&) override { return ++n; }
    bool string(string_t&) override { return ++n; }
    bool binary(binary_t&) override { return ++n; }
    bool start_object(std::size_t) override { return ++n; }
    // Keys and closing brackets go uncounted, to agree with countTree.
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return ++n; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }
};

void BM_LayoutJsonNlohmannEvents(benchmark::State& state) {
    size_t values = 0;
    for (auto _ : state) {
        values = 0;
        for (const std::string& t : texts()) {
            CountingSax sax;
            nlohmann::json::sax_parse(t, &sax);
            values += sax.n;
        }
    }
    report(state, values);
}
BENCHMARK(BM_LayoutJsonNlohmannEvents)->Unit(benchmark::kMillisecond);

// value_unsafe skips the error check, which the type test just before each call has already
// settled.
size_t countDom(simdjson::dom::element v) {
    size_t n = 1;
    if (v.is_object()) {
        const simdjson::dom::object object = v.get_object().value_unsafe();
        for (auto field : object) n += countDom(field.value);
    } else if (v.is_array()) {
        const simdjson::dom::array array = v.get_array().value_unsafe();
        for (auto child : array) n += countDom(child);
    }
    return n;
}

void BM_LayoutJsonSimdjsonTree(benchmark::State& state) {
    // One parser serves all texts and reuses its buffers. The elements point into it, so each root
    // must be counted before the next parse.
    simdjson::dom::parser parser;
    size_t values = 0;
    for (auto _ : state) {
        values = 0;
        for (const std::string& t : texts()) {
            simdjson::dom::element root;
            if (parser.parse(t).get(root)) {
                state.SkipWithError("simdjson refused the text");
                return;
            }
            values += countDom(root);
        }
    }
    report(state, values);
}
BENCHMARK(BM_LayoutJsonSimdjsonTree)->Unit(benchmark::kMillisecond);

// On-demand values are read forward and once, straight from the text. Strings and numbers are
// converted only when asked for, so they are fetched here to make the work comparable with the
// tree readers.
size_t countOnDemand(simdjson::ondemand::value v) {
    size_t n = 1;
    switch (v.type().value_unsafe()) {
        // The object and the array are held by name: a range over the result's temporary
        // would outlive it.
        case simdjson::ondemand::json_type::object: {
            simdjson::ondemand::object object = v.get_object().value_unsafe();
            for (auto field : object) n += countOnDemand(field.value());
            break;
        }
        case simdjson::ondemand::json_type::array: {
            simdjson::ondemand::array array = v.get_array().value_unsafe();
            for (auto child : array) n += countOnDemand(child.value());
            break;
        }
        case simdjson::ondemand::json_type::string:
            benchmark::DoNotOptimize(v.get_string().value_unsafe());
            break;
        case simdjson::ondemand::json_type::number:
            // Integers are read as doubles too.
            benchmark::DoNotOptimize(v.get_double().value_unsafe());
            break;
        default: v.raw_json_token(); break;
    }
    return n;
}

void BM_LayoutJsonSimdjsonOnDemand(benchmark::State& state) {
    simdjson::ondemand::parser parser;
    // The on-demand reader needs spare bytes after the text's end. The padded copies are made
    // before the loop, so copying isn't timed.
    std::vector<simdjson::padded_string> padded;
    for (const std::string& t : texts()) padded.emplace_back(t);
    size_t values = 0;
    for (auto _ : state) {
        values = 0;
        for (const simdjson::padded_string& t : padded) {
            simdjson::ondemand::document doc = parser.iterate(t);
            // get_value accepts only an object or array at the root; a lone scalar makes this
            // conversion throw.
            simdjson::ondemand::value root = doc.get_value();
            values += countOnDemand(root);
        }
    }
    report(state, values);
}
BENCHMARK(BM_LayoutJsonSimdjsonOnDemand)->Unit(benchmark::kMillisecond);

}  // namespace
