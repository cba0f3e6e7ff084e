// The system messages the code names have rows in the shipped message table. A message id
// given to pushMsg (a number, or a named constant) must be a row; a base that a reply's code is
// added to (sysMsgIdOfCode, or a file's own showCode) must have rows where its codes land, at
// least one of the base itself and the ids next to it. An id without a row shows nothing but a
// log line, so a typo in a constant or a row left out of the table would pass unseen.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<long long> tableIds(const fs::path& table) {
    const std::string text = readAll(table);
    static const std::regex key(R"re("(-?\d+)"\s*:\s*\{)re");
    std::set<long long> ids;
    for (std::sregex_iterator it(text.begin(), text.end(), key), end; it != end; ++it)
        ids.insert(std::stoll((*it)[1]));
    return ids;
}

struct Source {
    std::string file;  // relative to the repository
    std::string text;
};

std::vector<Source> clientSources(const fs::path& root) {
    std::vector<Source> out;
    for (const auto& entry : fs::recursive_directory_iterator(root / "client")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        out.push_back({fs::relative(entry.path(), root).string(), readAll(entry.path())});
    }
    return out;
}

// The integer constants each file defines (`constexpr int kName = 123;`).
std::map<std::string, std::map<std::string, long long>> constantsByFile(const std::vector<Source>& sources) {
    static const std::regex constant(R"re(constexpr\s+(?:int|int32_t|int64_t)\s+(k\w+)\s*=\s*(-?\d+)\s*;)re");
    std::map<std::string, std::map<std::string, long long>> out;
    for (const Source& s : sources) {
        for (std::sregex_iterator it(s.text.begin(), s.text.end(), constant), end; it != end; ++it)
            out[s.file][(*it)[1]] = std::stoll((*it)[2]);
    }
    return out;
}

// A constant as the file sees it: its own, else the one header of its folder or of another
// folder that defines it (a name defined with two values elsewhere stays unresolved).
std::optional<long long> resolve(const std::string& name, const std::string& file,
                                 const std::map<std::string, std::map<std::string, long long>>& constants) {
    if (auto own = constants.find(file); own != constants.end()) {
        if (auto it = own->second.find(name); it != own->second.end()) return it->second;
    }
    std::set<long long> values;
    for (const auto& [other, names] : constants) {
        if (other.ends_with(".h")) {
            if (auto it = names.find(name); it != names.end()) values.insert(it->second);
        }
    }
    if (values.size() == 1) return *values.begin();
    return std::nullopt;
}

TEST(MessageIds, EveryMessageTheCodeNamesHasARowInTheShippedTable) {
    const fs::path root = CLIENT_SOURCE_DIR;
    const std::set<long long> ids = tableIds(root / "res/config/mydb_Sysmsg_tbl.json");
    ASSERT_GT(ids.size(), 500u) << "the message table was not read";
    const std::vector<Source> sources = clientSources(root);
    const auto constants = constantsByFile(sources);

    static const std::regex shown(R"re(\bpushMsg\(\s*(\d+|k\w+)\s*[,)])re");
    static const std::regex based(R"re(\b(?:sysMsgIdOfCode|showCode)\(\s*(\d+|k\w+)\s*,)re");
    size_t checked = 0;
    for (const Source& s : sources) {
        auto valueOf = [&](const std::string& token) -> std::optional<long long> {
            if (std::isdigit(static_cast<unsigned char>(token[0]))) return std::stoll(token);
            return resolve(token, s.file, constants);
        };
        for (std::sregex_iterator it(s.text.begin(), s.text.end(), shown), end; it != end; ++it) {
            const std::optional<long long> id = valueOf((*it)[1]);
            if (!id) continue;
            ++checked;
            EXPECT_TRUE(ids.count(*id)) << s.file << ": pushMsg(" << (*it)[1] << ") shows " << *id
                                        << ", which has no row";
        }
        for (std::sregex_iterator it(s.text.begin(), s.text.end(), based), end; it != end; ++it) {
            const std::optional<long long> base = valueOf((*it)[1]);
            if (!base) continue;
            ++checked;
            const bool rows = ids.count(*base - 1) || ids.count(*base) || ids.count(*base + 1) || ids.count(*base + 2);
            EXPECT_TRUE(rows) << s.file << ": the codes added to " << (*it)[1] << " (" << *base
                              << ") land on no row";
        }
    }
    EXPECT_GT(checked, 300u) << "the scan found too few messages to mean anything";
}

}  // namespace
