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
        {"hud", {"HudCalls.h", "AutoFight.h"}},
        {"mapgrid", {"MapTableSet.h"}},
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

// The feature folders whose public headers are not listed yet: the HUD still includes any of
// their headers, and the other features reach them through named exceptions. Listing a folder's
// public headers strikes it here.
const std::set<std::string>& foldersWithoutPublicHeaders() {
    static const std::set<std::string> list = {
        "login", "skills", "quests", "story", "instances",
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
    static const std::vector<Exception> list = {
        // Entering the game: the login road hands over to the HUD and the features.
        {"login", "client/hud/BasicSetting.h",
         "the accepted login applies the player's display settings"},
        {"login", "client/hud/MainHud.h",
         "the full-content download refreshes the HUD's download button"},
        {"login", "client/skills/AutoFightButton.h",
         "entering the game shows or hides the skill bar's auto-fight button"},
        {"login", "client/instances/InstanceScreens.h",
         "a re-entry closes the boss screens it leaves stale"},
        // The features among themselves.
        {"lottery", "client/instances/InstanceCalls.h",
         "a tribute short of the day's recharge, a spin after the wheel's event ended and the prize-pool "
         "wheel's draw ask in the confirm dialog"},
        {"lottery", "client/quests/NpcQuestDialog.h", "the board shop writes the money texts with Change_Num"},
        {"skills", "client/story/GuideButtons.h",
         "the breakthrough overview registers its star-up button and its clone with the guide"},
        {"skills", "client/story/StoryCalls.h",
         "no cast request leaves the story instance; the skill bar's prologue steps and pointer "
         "and the story instance's own weapon switch read the story map and the prologue scene"},
        {"skills", "client/instances/YZBossEntry.h", "the side panel's boss rows are the wasteland's rows"},
        {"skills", "client/story/GuideButtons.h",
         "the star-up screen registers its buttons with the guide"},
        {"quests", "client/story/StoryCalls.h",
         "an NPC quest dialog hides and waits while a guide step shows"},
        {"quests", "client/instances/InstanceCalls.h",
         "the default NPC dialog's service button opens the instance screens"},
        {"instances", "client/story/GuideButtons.h",
         "the hub's cards and the entry dialog's enter button register their guide actions"},
        {"instances", "client/quests/QuestHud.h",
         "the instance HUD and the boss-room panel hide the quest tracker while they show"},
        {"instances", "client/story/StoryHud.h", "the instance HUD starts the story chains of its map"},
        {"instances", "client/story/StoryTalk.h", "the instance HUD waits for a story that plays on its map"},
        {"duels", "client/instances/InstanceData.h",
         "the daily counts write the resets used into the instance records"},
        {"duels", "client/instances/SingleFuBen.h",
         "the daily counts hand the personal instances their extra entries"},
        {"duels", "client/quests/NpcQuestDialog.h", "the duel result's points cell is laid out as a quest reward slot"},
        {"copies", "client/instances/InstanceCalls.h",
         "the room screen's kick and start questions ask through the instances' confirmation"},
        {"copies", "client/quests/FlyTo.h",
         "the room call's teleport sets the quests' map-fly mark before its fly request"},
        // A feature and the HUD above it.
        {"events", "client/instances/InstanceCalls.h",
         "the function jumps open the instance hub and the entry dialogs; the festival's gift-pack question is the "
         "shared two-button dialog, which the mid-autumn screen closes"},
        {"events", "client/skills/Breakthrough.h", "the function jump 8 opens the skill breakthrough overview"},
        {"events", "client/quests/QuestArrival.h", "the function jump 25 teleports to the bounty NPC and clicks it"},
        {"events", "client/quests/OfferReward.h", "the function jump 53 opens the daily bounty"},
        {"events", "client/quests/MissionMain.h", "the function jump 992 opens the quest log"},
        {"events", "client/quests/BiographyScreens.h", "the function jump 991 opens the biography list"},
        {"realm", "client/instances/InstanceCalls.h",
         "an underpowered trial challenge confirms through the instances' two-button dialog"},
        {"realm", "client/instances/DaoJiShi.h",
         "the trial HUD starts and ends the instances' start countdown"},
        {"realm", "client/story/GuideButtons.h",
         "the realm screen's challenge and the browser's picture register with the novice guide"},
        {"equip", "client/story/GuideButtons.h",
         "the refine page and its roll dialog register their controls with the novice guide"},
        {"equip", "client/instances/InstanceCalls.h",
         "the enchant roll dialog confirms through the instances' two-button dialog; the older "
         "growth list counts the personal instances' entries and opens the instance screens"},
        {"equip", "client/quests/MissionMain.h", "the older growth list opens the quest log"},
        {"equip", "client/skills/Breakthrough.h", "the older growth list opens the skill overview"},
        {"equip", "client/skills/SkillGrowth.h", "the growth guide rates the skill stars' fight value"},
        {"equip", "client/hud/PlayerHead.h", "a new fight score shows on the HUD head first"},
        {"equip", "client/story/GuideButtons.h",
         "the equipment hub and the upgrade page register their buttons with the guide"},
        {"gems", "client/instances/InstanceCalls.h",
         "an unbound gem's inlay asks its confirmation in the instances' two-button dialog"},
        {"gems", "client/skills/SkillUpgradeDialog.h", "the rune currency is the soulblood of the player record"},
        {"activities", "client/instances/InstanceCalls.h", "buying a fund asks through the shared confirm dialog"},
        {"activities", "client/quests/FlyTo.h",
         "the treasure map's fly asks the quests' teleport and leaves them the spots to walk to "
         "on a refusal"},
        {"activities", "client/quests/MissionItem.h", "the treasure map's fly arrives to dig"},
        {"activities", "client/story/GuideButtons.h",
         "the calendar's sign button is the guide's target for signing in"},
        {"treasure", "client/instances/InstanceCalls.h",
         "the sublimation and its locks ask their confirmations in the instances' two-button dialog"},
        {"realm", "client/skills/SkillBarPanel.h",
         "the dreamland's replies show and hide the skill bar's dreamland icon"},
        {"realm", "client/instances/InstanceCalls.h",
         "the dreamland asks its confirmations through the instances' two-button dialog"},
        {"shop", "client/instances/InstanceCalls.h", "the recharge screen reports a failed payment in the instances' confirm dialog"},
        {"shop", "client/login/ChannelPay.h", "a recharge tier hands its price to the channel's payment"},
        {"shop", "client/login/Channel.h", "the web charge page names the role the channel bridge knows"},
        {"shop", "client/login/ServerSelect.h", "the iOS payments name the account, the selected server and its page"},
        {"shop", "client/skills/SkillTable.h", "the VIP blessing reads its status row's damage bonuses"},
        {"shop", "client/quests/NpcQuestDialog.h", "the mystery shop writes its currencies as the short numbers"},
        {"quests", "client/hud/ChatStrip.h",
         "a new main-line quest flags the tracker's row and queues its toast"},
        {"quests", "client/hud/ReminderSlots.h",
         "the branch quest list adds and removes the HUD's guide-quest reminders"},
        {"quests", "client/skills/SkillBar.h",
         "the first-login walk hides the skill bar's skills and NPC button"},
        {"quests", "client/skills/SkillGrowth.h",
         "the skill guide quest opens the star-up screen and outlines its button"},
        {"quests", "client/skills/Breakthrough.h",
         "the specialization guide quests open the breakthrough dialogs"},
        {"realm", "client/story/GuideButtons.h",
         "the martial-soul screen registers its upgrade and get-more buttons with the guide"},
        {"quests", "client/instances/InstanceCalls.h",
         "the tower and personal-instance guide quests open the instance hub on their page"},
        {"quests", "client/instances/FieldBoss.h",
         "a memoir kill quest at a field boss opens the boss panel"},
        {"quests", "client/instances/InstanceCalls.h",
         "a memoir kill quest in the sky tower or a personal instance opens its instance screen"},
        {"quests", "client/hud/FunctionMenu.h",
         "the tracker hides its daily bounty button while that function is locked"},
        {"quests", "client/hud/ChatStrip.h",
         "the tracker rows play the accept effect the HUD's new-quest toast marked"},
        {"quests", "client/hud/IdleExp.h", "the tracker's level-locked buttons open the idle maps"},
        {"quests", "client/instances/InstanceCalls.h",
         "a sky-tower quest row opens the instance hub on its page"},
        {"quests", "client/instances/FieldBoss.h", "a biography boss row opens the boss panel"},
        {"quests", "client/instances/Wasteland.h",
         "the default NPC dialog's service button opens the wasteland panel"},
        {"quests", "client/story/GuideButtons.h",
         "the tracker registers its single row and teleport button with the guide"},
        {"quests", "client/skills/SkillBar.h",
         "the quest fight after a teleport hides the NPC talk button and redraws the skill bar"},
        {"quests", "client/instances/FieldBoss.h",
         "a memoir boss quest's walk opens the field-boss list"},
        {"quests", "client/instances/InstanceCalls.h",
         "a memoir sky-tower quest's walk opens the instance hub"},
        // The bag and the shop, both ways: the bag sells through the shop, whose reply to the
        // sale reads the item store and redraws the bag window.
        // The clan's screens and what they reach in the other features.
        {"clan", "client/skills/SkillTable.h",
         "the fortune buff tips and the power information read the status rows"},
        {"clan", "client/quests/QuestHud.h",
         "an activity report brings the clan quest entry in line with the clan"},
        // The chat and its announcements.
        {"social", "client/instances/InstanceCalls.h",
         "the chat's spam warning asks through the instances' confirm dialog"},
        {"social", "client/skills/SkillTable.h", "a status announcement names the status level"},
        {"social", "client/login/ServerSelect.h",
         "the market opens only where the entered server's feature switch allows it"},
        {"social", "client/quests/TrackerAnims.h", "the mailbox keeps the tracker's mail mark in step"},
        {"social", "client/quests/MissionList.h", "the mailbox installs the tracker's mail button"},
        {"pets", "client/skills/SkillBarPanel.h",
         "a stored trial turns the skill bar's trial icon on while any trial is finished"},
        {"pets", "client/skills/BondSkill.h",
         "a chosen bond skill redraws the skill bar's bond skill button"},
        {"pets", "client/story/GuideButtons.h",
         "the pet detail registers its step-up and close buttons with the guide"},
        {"pets", "client/skills/SkillTable.h",
         "the condition lines, the wing skills and the bond skill reply name skills by their rows"},
        {"pets", "client/instances/InstanceCalls.h",
         "the pet trials ask their confirmations through the instances' confirm dialog"},
        {"duels", "client/hud/FunctionMenu.h", "the arena stays shut while its function is locked"},
        {"duels", "client/quests/QuestHud.h", "the siege fight HUD hides the quest tracker"},
        {"duels", "client/hud/RedDots.h", "the siege record refreshes the daily-activity button's red dot"},
        {"duels", "client/hud/Tournament.h",
         "the tournament's messages keep the HUD head's stage copies and redraw its button; its prompts leave the battle server"},
        // The treasures stand on the wear side, the power formula and the status table.
        {"treasure", "client/skills/SkillTable.h",
         "the attach skills and the bagua status are rows of the status table"},
        {"treasure", "client/skills/SkillPopups.h",
         "the formation skill slots open the skill detail popup"},
        {"ranks", "client/instances/InstanceCalls.h", "the leaderboard's level go-to opens the experience instance's entry"},
        {"ranks", "client/instances/InstanceScreens.h", "the leaderboard's tower go-to opens the war-god tower"},
        {"ranks", "client/instances/MarsTower.h", "the leaderboard's tower line shows the best floor and its time"},
        {"story", "client/skills/SkillBar.h",
         "the prologue hides, shows and refreshes the skill bar's buttons and teaches its skills"},
        {"story", "client/skills/SkillTable.h",
         "the prologue's own fights read the rows of the skills they resolve"},
        {"story", "client/skills/ActiveWeapon.h",
         "leaving the prologue switches the sword back to the staff"},
        {"story", "client/quests/QuestHud.h", "the prologue hides the quest tracker panel"},
        {"story", "client/quests/MissionList.h",
         "the story HUD hides the quest tracker's root while it is open"},
        {"story", "client/instances/InstanceScreens.h",
         "a story talk hides and shows the instance HUD with the other HUD panels"},
        {"story", "client/skills/QuickSwitch.h",
         "the end of single mode shows the quick-switch bar when it exists"},
        {"story", "client/quests/MainLineMsg.h",
         "the end of single mode runs the first-login walk of the main-line quest"},
        {"story", "client/quests/TrackerAnims.h",
         "the first-guide popup and the guide's tracker step press the tracker's single row and "
         "show its clone words"},
        {"story", "client/instances/InstanceCalls.h",
         "the guide's skip asks through the instances' confirmation, and its rules open the "
         "instance hub and entries"},
        {"duels", "client/instances/SingleFuBen.h",
         "the daily counts hand the personal extra entries to the personal instances"},
        // The daily activities send the player on to the features they list and read their
        // counts.
        {"activities", "client/instances/InstanceCalls.h",
         "the go-to of the instances opens the hub and the entry dialogs"},
        {"activities", "client/instances/InstanceScreens.h", "the go-to of the war-god tower opens it"},
        {"activities", "client/quests/ClanQuests.h", "the go-to of the clan quest sends the player to its NPC"},
        {"activities", "client/quests/FlyTo.h", "the go-to of the daily bounty flies to its NPC"},
        {"activities", "client/quests/QuestArrival.h", "the go-to of the daily bounty clicks its NPC on arrival"},
        {"activities", "client/instances/InstanceData.h",
         "the daily list's instance rows read the instance pages, counts and VIP allowances"},
        {"activities", "client/instances/MarsTower.h", "the daily list's tower row counts the challenges left"},
        {"activities", "client/instances/SingleFBOpen.h",
         "the daily list's dots show a personal instance not looked at yet"},
        {"activities", "client/instances/SingleFuBen.h", "the daily list's personal row sums the day's entries"},
        {"activities", "client/quests/BountyQuests.h", "the daily list's bounty row reads the ring"},
        {"activities", "client/quests/QuestServices.h", "the daily list's clan-quest row reads its ring"},
        {"activities", "client/quests/QuestHud.h", "the world-battle panel hides the quest tracker"},
    };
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
    const std::set<std::string>& withoutPublicHeaders;
    const std::vector<Exception>& exceptions;
};

Tables clientTables() {
    return {publicHeaders(), foldersWithoutPublicHeaders(), exceptions()};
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
        // Until a feature lists its public headers, the HUD above it includes any of them.
        if (own == Layer::Hud && tables.withoutPublicHeaders.count(to)) return std::nullopt;
        return "client/" + from + " meets client/" + to + " only through its public headers, and " +
               fileName(header) + " is not one of them";
    }
    return "client/" + to + " is of a higher layer than client/" + from;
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
        EXPECT_FALSE(foldersWithoutPublicHeaders().count(folder))
            << "client/" << folder << " lists its public headers; strike it from the waiting list";
        for (const std::string& name : headers) {
            EXPECT_TRUE(name.ends_with(".h") && name.find('/') == std::string::npos &&
                        fs::is_regular_file(root / "client" / folder / name))
                << "client/" << folder << "/" << name << " is not a header of client/" << folder;
        }
    }
    // The features and the HUD list their public headers, or wait to.
    for (const auto& [folder, layer] : folders) {
        if (layer != Layer::Features && layer != Layer::Hud) continue;
        EXPECT_TRUE(publicHeaders().count(folder) || foldersWithoutPublicHeaders().count(folder))
            << "client/" << folder << " lists no public headers";
    }
    for (const std::string& folder : foldersWithoutPublicHeaders()) {
        EXPECT_TRUE(folders.count(folder)) << "client/" << folder << " has no layer";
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
    // A small set of tables: duels and hud list their public headers, pets does not yet.
    const PublicHeaders offered = {
        {"duels", {"DuelCalls.h"}},
        {"hud", {"HudCalls.h"}},
        {"mapgrid", {"MapTableSet.h"}},
    };
    const std::set<std::string> waiting = {"pets"};
    const std::vector<Exception> named = {
        {"world", "client/duels/DuelScreens.h", "a hook that is not there yet"},
        {"duels", "client/pets/PetScreens.h", "a folder without public headers"},
    };
    const Tables tables{offered, waiting, named};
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
        // A named exception opens its one include; a folder still without public headers is
        // open to the HUD and to the features only through exceptions.
        {"client/world/Map.cpp", "client/duels/DuelScreens.h", true},
        {"client/items/Bag.cpp", "client/duels/DuelScreens.h", false},
        {"client/duels/Arena.cpp", "client/pets/PetScreens.h", true},
        {"client/duels/Arena.cpp", "client/pets/PetCalls.h", false},
        {"client/hud/MainHud.cpp", "client/pets/PetScreens.h", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!ruleBroken(tables, {c.file, 1, c.header}), c.allowed) << c.file << " " << c.header;
    }
    // An exception the rule allows anyway is refused as not needed.
    EXPECT_TRUE(allowedWithoutException(tables, {"lottery", "client/duels/DuelCalls.h", ""}));
    EXPECT_TRUE(allowedWithoutException(tables, {"hud", "client/pets/PetScreens.h", ""}));
    EXPECT_FALSE(allowedWithoutException(tables, {"world", "client/duels/DuelCalls.h", ""}));
    EXPECT_FALSE(allowedWithoutException(tables, {"lottery", "client/duels/DuelScreens.h", ""}));
}

}  // namespace
