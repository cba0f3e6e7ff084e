// The include rules of the sources. Every #include "..." of a file of client/ keeps the layer
// table: a folder includes its own headers and those of the layers below it. Folders of one
// layer meet only through each other's public headers, and so do the features and the HUD
// above them: a feature includes the world, the item store and any other feature's or the
// HUD's public headers freely, the HUD includes the features' public headers, and no folder
// includes another folder's private header. publicHeaders() is the one list of what each folder
// offers (its calls: openers, refreshes, queries; and the records others read); everything else
// in a folder is its own. The world and the item store include no feature and no HUD header:
// what they ask of the features goes through hook structs of their own that the features
// install. A named exception below is for an include that neither a public header nor a hook
// can serve, with its reason. The schema's bare headers ("about_login.pb.h") count as proto/.
// The platform stand-ins know nothing of the game: engine/ includes only engine/, native/ and
// bridge/ only themselves and engine/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layers, lowest first: a folder may include its own headers and those of lower layers.
// The world (scene, actors, map runtime) and then the item store sit between the shared data
// and the other features.
enum class Layer { Platform, Frame, Kit, SharedData, World, Items, Features, Hud, App };

const std::map<std::string, Layer>& clientFolders() {
    static const std::map<std::string, Layer> folders = {
        {"frame", Layer::Frame},
        {"kit", Layer::Kit},
        {"effects", Layer::SharedData},
        {"mapgrid", Layer::SharedData},
        {"mapplace", Layer::SharedData},
        {"login", Layer::Features},
        {"world", Layer::World},
        {"skills", Layer::Features},
        {"items", Layer::Items},
        {"quests", Layer::Features},
        {"story", Layer::Features},
        {"equip", Layer::Features},
        {"gems", Layer::Features},
        {"pets", Layer::Features},
        {"treasure", Layer::Features},
        {"realm", Layer::Features},
        {"instances", Layer::Features},
        {"copies", Layer::Features},
        {"duels", Layer::Features},
        {"clan", Layer::Features},
        {"social", Layer::Features},
        {"shop", Layer::Features},
        {"events", Layer::Features},
        {"lottery", Layer::Features},
        {"activities", Layer::Features},
        {"ranks", Layer::Features},
        {"hud", Layer::Hud},
        {"app", Layer::App},
    };
    return folders;
}

using PublicHeaders = std::map<std::string, std::set<std::string>>;

// What each folder offers the folders of its layer (and the features the HUD, the HUD the
// features): the header file names of the folder that they may include. client/README.md
// shows the same list.
const PublicHeaders& publicHeaders() {
    static const PublicHeaders list = {
        {"hud", {"AutoFight.h", "FunctionMenu.h", "HudCalls.h", "HudTags.h"}},
        {"instances",
         {"InstanceCalls.h", "InstanceData.h", "InstanceHooks.h", "InstanceScreens.h"}},
        {"login", {"Channel.h", "LoginCalls.h"}},
        {"mapgrid", {"MapTableSet.h"}},
        {"quests",
         {"FlyTo.h", "MissionTrack.h", "QuestCalls.h", "QuestHud.h", "QuestScreenHooks.h",
          "QuestServices.h"}},
        {"skills", {"SkillBar.h", "SkillCalls.h", "SkillHooks.h", "SkillTable.h"}},
        {"story", {"GuideButtons.h", "StoryCalls.h", "StoryHooks.h", "StoryScreens.h"}},
        {"equip", {"EquipCalls.h", "RoleScreens.h", "EquipManager.h", "FvCalc.h", "TipText.h", "FvWidgets.h",
                   "EquipHooks.h"}},
        {"pets", {"PetCalls.h", "PetScreens.h", "PetDataManage.h", "MountsDataManage.h", "PetHudHooks.h"}},
        {"duels", {"DuelCalls.h", "DuelScreens.h", "TournamentCalls.h", "DuelPoints.h", "ArenaData.h"}},
        {"activities", {"ActivityCalls.h", "ActivityScreens.h", "ActivityHudHooks.h"}},
        {"shop", {"ShopScreens.h", "ShopRefresh.h", "ShopSale.h", "ShopGoods.h", "CommonShopManager.h"}},
        {"treasure", {"TreasureCalls.h", "TreasureRefresh.h", "WuXingData.h", "DeployInfo.h"}},
        {"realm", {"RealmScreens.h", "RealmData.h", "RealmHooks.h"}},
        {"ranks", {"RankScreens.h", "RankData.h", "TitleInfo.h", "TitleCell02.h"}},
        {"lottery", {"LotteryScreens.h", "LotteryHud.h"}},
        {"social", {"SocialCalls.h", "ChatFiling.h", "ChatHooks.h"}},
        {"gems", {"GemScreens.h", "SuperEquipData.h", "RuneWords.h"}},
        {"events", {"EventScreens.h", "EventOrders.h", "EventHooks.h", "OperatingDays.h"}},
        {"clan", {"ClanScreens.h", "ClanData.h"}},
        {"copies", {"CopyScreens.h"}},
    };
    return list;
}

// Where a folder includes a header it could not by the rule: the header is the other
// subsystem's service to it.
struct Exception {
    std::string from;
    std::string header;
    std::string reason;
};

const std::vector<Exception>& exceptions() {
    // Every folder meets the others through their public headers and the hooks of the lower
    // layers; no include needs an exception.
    static const std::vector<Exception> list = {};
    return list;
}

struct Include {
    std::string file;  // relative to the repository
    int line = 0;
    std::string header;
};

std::vector<Include> includesOf(const fs::path& root, const std::string& folder) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::smatch m;
            if (std::regex_search(text, m, include)) {
                out.push_back({fs::relative(entry.path(), root).string(), number, m[1]});
            }
        }
    }
    return out;
}

// The first folder of a path ("client/login/Roles.h" -> "client").
std::string top(const std::string& path) { return path.substr(0, path.find('/')); }

// The folder of client/ that holds a header or source, or "" outside client/.
std::string clientFolder(const std::string& path) {
    if (path.rfind("client/", 0) != 0) return {};
    const std::string rest = path.substr(7);
    const size_t slash = rest.find('/');
    return slash == std::string::npos ? std::string() : rest.substr(0, slash);
}

// The file name of a header of a folder ("client/login/Roles.h" -> "Roles.h").
std::string fileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool isSchemaHeader(const std::string& header) {
    return header.find('/') == std::string::npos && header.size() > 5 && header.ends_with(".pb.h");
}

// The tables the rule reads: the real ones, or a small set of a case.
struct Tables {
    const PublicHeaders& publicHeaders;
    const std::vector<Exception>& exceptions;
};

Tables clientTables() {
    return {publicHeaders(), exceptions()};
}

bool isPublic(const Tables& tables, const std::string& header) {
    auto listed = tables.publicHeaders.find(clientFolder(header));
    return listed != tables.publicHeaders.end() && listed->second.count(fileName(header)) > 0;
}

// Why an include of one folder of client/ of a header of another breaks the rule, leaving the
// named exceptions aside; nothing when it keeps it. Both folders have their layers.
std::optional<std::string> brokenWithoutExceptions(const Tables& tables, const std::string& from,
                                                   Layer own, const std::string& header,
                                                   Layer other) {
    const std::string to = clientFolder(header);
    const bool featuresAndHud = (own == Layer::Features || own == Layer::Hud) &&
                                (other == Layer::Features || other == Layer::Hud);
    if (own == Layer::App) return std::nullopt;
    if (other < own && !featuresAndHud) return std::nullopt;
    if (other == own || featuresAndHud) {
        if (isPublic(tables, header)) return std::nullopt;
        return "client/" + from + " meets client/" + to + " only through its public headers, and " +
               fileName(header) + " is not one of them";
    }
    return "client/" + to + " is of a higher layer than client/" + from;
}

// Whether a folder of the world or the item store includes a feature's or the HUD's header.
bool callsUpward(Layer own, Layer other) {
    return (own == Layer::World || own == Layer::Items) && (other == Layer::Features || other == Layer::Hud);
}

// Why an include of a file of client/ breaks the rules; nothing when it keeps them.
std::optional<std::string> ruleBroken(const Tables& tables, const Include& inc) {
    const std::string from = clientFolder(inc.file);
    const auto& folders = clientFolders();
    auto own = folders.find(from);
    if (own == folders.end()) return "client/" + from + " has no layer in the layer table";
    if (isSchemaHeader(inc.header)) return std::nullopt;
    const std::string platform = top(inc.header);
    if (platform == "engine" || platform == "native" || platform == "bridge" ||
        platform == "proto") {
        return std::nullopt;
    }
    if (platform != "client") return "includes " + inc.header + ", which is outside the layers";
    const std::string to = clientFolder(inc.header);
    if (to == from) return std::nullopt;
    auto other = folders.find(to);
    if (other == folders.end()) return "client/" + to + " has no layer in the layer table";
    auto broken = brokenWithoutExceptions(tables, from, own->second, inc.header, other->second);
    if (!broken) return std::nullopt;
    // What the world and the item store ask of a feature or the HUD always has a hook to go
    // through: no exception opens such an include.
    if (callsUpward(own->second, other->second)) return broken;
    for (const Exception& e : tables.exceptions) {
        if (e.from == from && e.header == inc.header) return std::nullopt;
    }
    return broken;
}

// Whether the rule allows a folder's include of a header without the exception.
bool allowedWithoutException(const Tables& tables, const Exception& e) {
    const auto& folders = clientFolders();
    auto own = folders.find(e.from);
    auto other = folders.find(clientFolder(e.header));
    if (own == folders.end() || other == folders.end()) return false;
    if (own == other) return true;
    return !brokenWithoutExceptions(tables, e.from, own->second, e.header, other->second);
}

TEST(IncludeLayers, EveryIncludeOfTheClientKeepsTheLayerTable) {
    const fs::path root = CLIENT_SOURCE_DIR;
    const std::vector<Include> includes = includesOf(root, "client");
    ASSERT_GT(includes.size(), 500u) << "the sources of client/ were not found";
    const Tables tables = clientTables();
    std::set<std::string> used;
    for (const Include& inc : includes) {
        if (auto broken = ruleBroken(tables, inc)) {
            ADD_FAILURE() << inc.file << ":" << inc.line << ": #include \"" << inc.header
                          << "\": " << *broken;
        }
        used.insert(clientFolder(inc.file) + " " + inc.header);
    }
    // An exception that no include needs any more goes from the list, as does one for an
    // include the rule allows anyway.
    for (const Exception& e : exceptions()) {
        EXPECT_FALSE(allowedWithoutException(tables, e))
            << "client/" << e.from << " may include " << e.header
            << " by the rule; the exception is not needed";
        EXPECT_TRUE(used.count(e.from + " " + e.header))
            << "no file of client/" << e.from << " includes " << e.header
            << "; the exception is no longer needed";
    }
}

TEST(IncludeLayers, EveryPublicHeaderIsAHeaderOfItsFolder) {
    const fs::path root = CLIENT_SOURCE_DIR;
    const auto& folders = clientFolders();
    for (const auto& [folder, headers] : publicHeaders()) {
        EXPECT_TRUE(folders.count(folder)) << "client/" << folder << " has no layer";
        for (const std::string& name : headers) {
            EXPECT_TRUE(name.ends_with(".h") && name.find('/') == std::string::npos &&
                        fs::is_regular_file(root / "client" / folder / name))
                << "client/" << folder << "/" << name << " is not a header of client/" << folder;
        }
    }
    // The features and the HUD list their public headers.
    for (const auto& [folder, layer] : folders) {
        if (layer != Layer::Features && layer != Layer::Hud) continue;
        EXPECT_TRUE(publicHeaders().count(folder)) << "client/" << folder << " lists no public headers";
    }
}

// client/README.md shows the public headers of each folder as a table of rows
// "| `folder/` | `A.h`, `B.h` |" under the heading row "| folder | public headers |".
PublicHeaders readmePublicHeaders(const fs::path& readme) {
    std::ifstream in(readme);
    PublicHeaders out;
    std::string line;
    bool inTable = false;
    static const std::regex row(R"re(^\| `([a-z]+)/` \| (.*) \|$)re");
    static const std::regex name(R"re(`([^`]+)`)re");
    while (std::getline(in, line)) {
        if (line == "| folder | public headers |") {
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        if (line.empty() || line[0] != '|') break;
        std::smatch m;
        if (!std::regex_match(line, m, row)) continue;
        std::set<std::string>& headers = out[m[1]];
        const std::string names = m[2];
        for (auto it = std::sregex_iterator(names.begin(), names.end(), name);
             it != std::sregex_iterator(); ++it) {
            headers.insert((*it)[1]);
        }
    }
    return out;
}

TEST(IncludeLayers, TheReadmeShowsThePublicHeadersOfEachFolder) {
    const PublicHeaders shown = readmePublicHeaders(fs::path(CLIENT_SOURCE_DIR) / "client/README.md");
    EXPECT_EQ(shown, publicHeaders()) << "client/README.md's table of public headers differs "
                                         "from the layer test's";
}

TEST(IncludeLayers, ThePlatformStandInsKnowNothingOfTheGame) {
    const fs::path root = CLIENT_SOURCE_DIR;
    const std::map<std::string, std::set<std::string>> allowed = {
        {"engine", {"engine"}},
        {"native", {"engine", "native"}},
        {"bridge", {"engine", "bridge"}},
    };
    for (const auto& [folder, may] : allowed) {
        for (const Include& inc : includesOf(root, folder)) {
            EXPECT_TRUE(may.count(top(inc.header)))
                << inc.file << ":" << inc.line << ": #include \"" << inc.header << "\"";
        }
    }
}

TEST(IncludeLayers, TheRulesCatchWhatTheyForbid) {
    // A small set of tables: duels, hud and mapgrid list their public headers, pets lists none.
    const PublicHeaders offered = {
        {"duels", {"DuelCalls.h"}},
        {"hud", {"HudCalls.h"}},
        {"mapgrid", {"MapTableSet.h"}},
    };
    const std::vector<Exception> named = {
        {"world", "client/duels/DuelScreens.h", "a hook that is not there yet"},
        {"duels", "client/pets/PetScreens.h", "a header no public one can stand for"},
    };
    const Tables tables{offered, named};
    struct Case {
        const char* file;
        const char* header;
        bool allowed;
    };
    const Case cases[] = {
        {"client/kit/RichText.cpp", "client/frame/Timer.h", true},
        {"client/kit/RichText.cpp", "about_login.pb.h", true},
        {"client/frame/Timer.cpp", "client/kit/Dialogs.h", false},
        {"client/frame/Timer.cpp", "client/world/Actors.h", false},
        {"client/kit/RichText.cpp", "client/effects/Animation.h", false},
        {"client/effects/Fades.cpp", "client/kit/Tools.h", true},
        {"client/effects/Animation.h", "client/world/Actors.h", false},
        {"client/world/PlayerMsg.cpp", "client/login/EnterGame.h", false},
        {"client/login/EnterGame.cpp", "client/world/World.h", true},
        {"client/login/EnterGame.cpp", "client/world/WaySearch.h", true},
        {"client/quests/MainLineMsg.cpp", "client/items/ItemStore.h", true},
        {"client/items/ItemStore.cpp", "client/world/Actors.h", true},
        {"client/world/Actors.cpp", "client/items/ItemStore.h", false},
        {"client/world/Actors.cpp", "client/quests/MissionRows.h", false},
        {"client/items/ItemStore.cpp", "client/quests/QuestHud.h", false},
        {"client/login/EnterGame.cpp", "client/skills/SkillBar.h", false},
        {"client/hud/MainHud.cpp", "client/items/BagCell.h", true},
        {"client/items/BagCell.cpp", "client/hud/Settings.h", false},
        {"client/app/Wiring.cpp", "client/hud/Register.h", true},
        {"client/app/Wiring.cpp", "client/duels/DuelScreens.h", true},
        {"client/frame/Timer.cpp", "tools/peer/Peer.h", false},
        {"client/newfolder/A.cpp", "client/frame/Timer.h", false},
        // A feature includes another feature's and the HUD's public headers, never their
        // private ones; the HUD includes the features' public headers.
        {"client/lottery/Draw.cpp", "client/duels/DuelCalls.h", true},
        {"client/lottery/Draw.cpp", "client/duels/DuelScreens.h", false},
        {"client/lottery/Draw.cpp", "client/hud/HudCalls.h", true},
        {"client/lottery/Draw.cpp", "client/hud/MainHud.h", false},
        {"client/hud/MainHud.cpp", "client/duels/DuelCalls.h", true},
        {"client/hud/MainHud.cpp", "client/duels/DuelScreens.h", false},
        // A header of the same name in another folder is not public.
        {"client/lottery/Draw.cpp", "client/shop/DuelCalls.h", false},
        // The world and the item store include no public header either.
        {"client/world/Actors.cpp", "client/duels/DuelCalls.h", false},
        {"client/items/BagCell.cpp", "client/hud/HudCalls.h", false},
        // Folders of one layer below the features meet through public headers too.
        {"client/mapplace/Spawns.cpp", "client/mapgrid/MapTableSet.h", true},
        {"client/mapplace/Spawns.cpp", "client/mapgrid/WalkGrid.h", false},
        {"client/world/Map.cpp", "client/mapgrid/WalkGrid.h", true},
        // A named exception opens its one include, but never one of the world or the item
        // store into a feature or the HUD: those go through hooks.
        {"client/world/Map.cpp", "client/duels/DuelScreens.h", false},
        {"client/items/Bag.cpp", "client/duels/DuelScreens.h", false},
        {"client/duels/Arena.cpp", "client/pets/PetScreens.h", true},
        {"client/duels/Arena.cpp", "client/pets/PetCalls.h", false},
        {"client/hud/MainHud.cpp", "client/pets/PetScreens.h", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!ruleBroken(tables, {c.file, 1, c.header}), c.allowed) << c.file << " " << c.header;
    }
    // An exception the rule allows anyway is refused as not needed.
    EXPECT_TRUE(allowedWithoutException(tables, {"lottery", "client/duels/DuelCalls.h", ""}));
    EXPECT_FALSE(allowedWithoutException(tables, {"hud", "client/pets/PetScreens.h", ""}));
    EXPECT_FALSE(allowedWithoutException(tables, {"world", "client/duels/DuelCalls.h", ""}));
    EXPECT_FALSE(allowedWithoutException(tables, {"lottery", "client/duels/DuelScreens.h", ""}));
}

}  // namespace
