// Golden files: what a test produces, compared line by line with a file kept under
// tests/client/integration/golden/. They pin behaviour that must not change while code moves.
//
// To write the files from this run instead of comparing (after a change that is meant to
// change them), run the tests with UPDATE_GOLDEN=1, for instance
//   UPDATE_GOLDEN=1 build/test/tests/integration_tests --gtest_filter='Golden*'
// and review the difference before committing it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

inline std::string goldenFile(const std::string& name) {
    return std::string(CLIENT_SOURCE_DIR) + "/tests/client/integration/golden/" + name;
}

inline bool updatingGoldenFiles() {
    const char* env = std::getenv("UPDATE_GOLDEN");
    return env && std::string_view(env) == "1";
}

inline std::vector<std::string> goldenLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

// Compares the lines with the golden file `name`, or writes them there under UPDATE_GOLDEN=1.
// A difference is reported at its first line, with the lines around it.
inline void expectGolden(const std::string& name, const std::vector<std::string>& lines) {
    const std::string path = goldenFile(name);
    if (updatingGoldenFiles()) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) out << line << '\n';
        ASSERT_TRUE(out.good()) << "could not write " << path;
        std::printf("golden file %s written (%zu lines)\n", name.c_str(), lines.size());
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << name << " (UPDATE_GOLDEN=1 writes it)";
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<std::string> expected = goldenLines(text.str());
    size_t i = 0;
    while (i < expected.size() && i < lines.size() && expected[i] == lines[i]) ++i;
    if (i == expected.size() && i == lines.size()) return;
    std::ostringstream report;
    report << name << " differs at line " << i + 1 << " (golden " << expected.size()
           << " lines, this run " << lines.size() << "):\n";
    const size_t from = i < 3 ? 0 : i - 3;
    for (size_t k = from; k < i + 4; ++k) {
        if (k < expected.size()) report << "  golden " << k + 1 << ": " << expected[k] << '\n';
        if (k < lines.size()) report << "  now    " << k + 1 << ": " << lines[k] << '\n';
    }
    ADD_FAILURE() << report.str();
}

}  // namespace testsupport
