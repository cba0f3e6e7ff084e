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
        {"hud", {"AutoFight.h", "FunctionMenu.h", "HudCalls.h"}},
        {"instances",
         {"InstanceCalls.h", "InstanceData.h", "InstanceHooks.h", "InstanceScreens.h"}},
        {"login", {"Channel.h", "LoginCalls.h"}},
        {"mapgrid", {"MapTableSet.h"}},
        {"quests",
         {"FlyTo.h", "MissionTrack.h", "QuestCalls.h", "QuestHud.h", "QuestScreenHooks.h",
          "QuestServices.h"}},
        {"skills",
         {"SkillBar.h", "SkillButtonHooks.h", "SkillCalls.h", "SkillGrowthHooks.h",
          "SkillOverviewHooks.h", "SkillTable.h"}},
        {"story", {"GuideButtons.h", "StoryCalls.h", "StoryHooks.h", "StoryScreens.h"}},
    };
    return list;
}

// The feature folders whose public headers are not listed yet: the HUD still includes any of
// their headers, and the other features reach them through named exceptions. Listing a folder's
// public headers strikes it here.
const std::set<std::string>& foldersWithoutPublicHeaders() {
    static const std::set<std::string> list = {
        "equip", "gems", "pets",
        "treasure", "realm", "copies", "duels", "clan", "social",
        "shop", "events", "lottery", "activities", "ranks",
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
        {"login", "client/social/FriendsList.h", "entering the world asks for the relation lists"},
        {"login", "client/shop/ShopScreens.h", "a re-entry closes the VIP screen it leaves stale"},
        // The features among themselves.
        {"lottery", "client/treasure/TreasureRefresh.h",
         "the talisman lottery's watch refreshes the formation button's red dot, and its closing the "
         "formation screen"},
        {"lottery", "client/duels/DuelCalls.h", "a gold draw short of yuanbao shows the not-enough-yuanbao tip"},
        {"lottery", "client/shop/PayUi.h",
         "the tribute's recharge question, the board shop's and the wheels' recharge buttons open the recharge "
         "screen"},
        {"lottery", "client/events/EventOrders.h",
         "the prize-pool wheel and lucky star 2 ask their row's detail and claim through the family requests"},
        {"skills", "client/pets/PetCalls.h",
         "the quick-switch bar lists the pets to call out and sends the summon and the bond-skill "
         "choice"},
        {"skills", "client/equip/FvCalc.h", "the stars' fight value is the fight-value formula's"},
        {"skills", "client/shop/ConvenienceBuy.h", "the star-up screen's buy button opens the buy dialog"},
        {"skills", "client/pets/BondSkillReply.h",
         "the bond-skill upgrade's reply releases the star-up screen"},
        {"copies", "client/duels/DaoHuInfo.h",
         "the multiplayer rules popup sets the help list switch the duel help defines"},
        {"instances", "client/copies/NewMultiplyTimes.h",
         "the instance status reply hands each new copy's used entries to the copies"},
        {"instances", "client/shop/ShopRefresh.h",
         "the daily reset offers the VIP screen when no reset is left"},
        {"instances", "client/equip/FvWidgets.h", "the gold instance's HUD rolls its total in a GoldNum"},
        {"instances", "client/ranks/RankScreens.h", "the war-god tower's button opens its leaderboard"},
        {"instances", "client/copies/NewMultiplyInfo.h", "the war-god tower's rules open in the rules popup"},
        {"duels", "client/activities/BeastHunt.h", "the daily counts fill the beast hunt's challenges"},
        {"duels", "client/activities/SignMakeUp.h", "the daily counts hand the sign-in make-ups their month's counts"},
        {"duels", "client/ranks/RankScreens.h", "the duel's leaderboard button opens the duel-points ranking"},
        {"copies", "client/duels/ActionPlayer.h",
         "the room screen's member cards stand the duel showcase's role models"},
        {"copies", "client/activities/ActivityCalls.h",
         "the idle countdown hands the time left to the daily activities' idle row"},
        {"copies", "client/social/ChatFiling.h", "the loot rolls' reports are local lines of the near chat"},
        // A feature and the HUD above it.
        {"events", "client/equip/EquipHub.h", "the function jumps open the equipment hub on its tabs"},
        {"events", "client/realm/RealmScreens.h", "the function jump 13 opens the realm screen"},
        {"events", "client/clan/ClanScreens.h", "the function jump 20 opens the clan or the clan list"},
        {"events", "client/lottery/PrizePool.h",
         "the event families open, feed and close the prize-pool wheel (family 6), which the daily reset closes"},
        {"events", "client/lottery/LuckyStar.h", "the event families open, feed and close the lucky star 2 (family 9)"},
        {"events", "client/lottery/Zillionaire.h", "a family snapshot without the board game closes its screen"},
        {"events", "client/lottery/LotteryScreens.h",
         "the function jump 31 opens the talisman lottery"},
        {"events", "client/activities/ActivityScreens.h",
         "the function jumps 19, 28, 29 and 994 open the daily activities, the world events and the welfare hall"},
        {"events", "client/activities/WelfareHall.h", "the daily reset closes the welfare hall"},
        {"events", "client/gems/SuperEquipData.h", "a ranking's fashion preview shows the fashion's fight value"},
        {"events", "client/gems/SuperEquipScreens.h", "a ranking's fashion preview shows the fashion's flag picture"},
        {"events", "client/ranks/TitleInfo.h", "a ranking's title preview shows the title's picture and power"},
        {"events", "client/activities/TreasureMap.h", "the function jump 995 opens the treasure map unless a dig runs"},
        {"events", "client/duels/ArenaMain.h", "the function jump 30 opens the arena"},
        {"events", "client/ranks/RankScreens.h", "the function jumps 23 and 997 open the titles and the achievements"},
        {"events", "client/shop/PayUi.h",
         "the function jump 996, the recharge lines, the festival's rebate list and the merged-server lines and "
         "discount question open the recharge screen"},
        {"events", "client/shop/ShopScreens.h", "the function jump 998 opens the mall on a tab"},
        {"realm", "client/equip/FvCalc.h", "the realm power is the fight-value formula of a record"},
        {"realm", "client/equip/EquipHub.h",
         "the reincarnation cost screen's item source closes the equipment hub"},
        {"realm", "client/equip/RoleScreens.h",
         "a reincarnation refreshes the role's attribute page"},
        {"equip", "client/treasure/TreasureScreens.h",
         "a worn treasure refreshes the treasure-slot screen"},
        {"equip", "client/treasure/BetterTreasure.h",
         "a worn treasure asks the better-treasure reminder to scan the bag again"},
        {"equip", "client/treasure/TreasureTabs.h",
         "the equipment tip's put-in and replace buttons choose in the sublimation quick bag"},
        {"equip", "client/treasure/WuXingMsg.h", "the equipment tip's take-off button sends 3-71"},
        {"equip", "client/treasure/WuXingData.h",
         "the wear reply hands worn treasures to the treasure data; the tip reads a treasure's "
         "level row, possession skill and value and its buttons reach the treasure screens"},
        {"equip", "client/pets/PetDataManage.h",
         "the tip values treasures and talismans by the attribute-list power"},
        {"equip", "client/realm/WuHunLock.h", "the tip locks and unlocks items against smelting"},
        {"equip", "client/shop/ShopSale.h", "the tip's sell button sells to the shop"},
        {"equip", "client/events/FunctionJump.h", "the growth guide's ways jump to the screens of their functions"},
        {"equip", "client/pets/PetScreens.h", "the older growth list opens the pet and wing screens"},
        {"equip", "client/pets/MountsDataManage.h", "the growth guide rates the mounts' fight value"},
        {"equip", "client/realm/RealmScreens.h", "the older growth list opens the realm screen"},
        {"equip", "client/realm/RealmFight.h",
         "the growth guide rates the martial soul's and the realm's fight value"},
        {"equip", "client/activities/ActivityScreens.h",
         "the older growth list opens the daily activities and the world-event screens"},
        {"equip", "client/duels/DuelScreens.h",
         "the older growth list counts the ranking-duel tries and opens the arena"},
        {"equip", "client/treasure/DeployInfo.h", "the growth guide rates the formations' fight value"},
        {"equip", "client/realm/RealmScreens.h",
         "the equipment hub embeds the martial-soul and reincarnation screens as its pages"},
        {"equip", "client/ranks/RankScreens.h",
         "the role panel's titles and achievements buttons open their screens and show their "
         "red dots"},
        {"equip", "client/gems/GemScreens.h",
         "the equipment hub embeds the gem screen; the role panel asks for the fashions and "
         "opens the fashion screen"},
        {"gems", "client/equip/FvCalc.h",
         "the gem list, the gem tip and the god-weapon screens value items and attribute pairs by "
         "the fight value formula"},
        {"gems", "client/equip/TipText.h",
         "the gem and god-weapon screens write their runs, numbers and attribute names as the "
         "equipment tips do, and their tips stand on the same layer with its scroll arrow"},
        {"gems", "client/equip/EquipTip.h", "the gem tip's score is as wide as its digits (utf8len)"},
        {"gems", "client/equip/EquipHub.h", "the gem tip's use button opens the hub on its gem tab"},
        {"gems", "client/pets/PetDataManage.h", "gem attribute lists are weighed by the attribute-list power"},
        {"gems", "client/shop/ShopSale.h", "the gem and god-weapon tips sell to the shop"},
        {"gems", "client/equip/EquipManager.h", "the god-weapon tip's wear button sends the wear request"},
        {"gems", "client/equip/BagViewRole.h",
         "the fashions' can-activate answer puts the dot on the role panel's fashion button"},
        {"gems", "client/activities/ActivityScreens.h",
         "the fashion screen sends the first fashions' source to the total-activeness screen"},
        {"gems", "client/shop/CommonShopManager.h", "the rune shop's purchase goes through the shop relay"},
        {"shop", "client/gems/RuneWords.h", "the shop relay's reply refills the rune shop, bag and page"},
        {"activities", "client/shop/PayUi.h",
         "the welfare hall's daily-charge and continuous-charge pages lead to the recharge screen"},
        {"activities", "client/duels/DuelCalls.h",
         "the sign-in make-up short of yuanbao opens the not-enough-yuanbao dialog"},
        {"activities", "client/pets/PetDataManage.h",
         "the activeness level's fight value is the pet power formula over its attributes"},
        {"activities", "client/gems/SuperEquipData.h",
         "a fashion display level of the activeness carousel shows the fashion's picture"},
        {"treasure", "client/equip/EquipManager.h",
         "a worn treasure's record is the one the wear request kept"},
        {"treasure", "client/pets/PetDataManage.h",
         "a treasure's base value is weighed by the attribute-list power"},
        {"treasure", "client/shop/ConvenienceBuy.h", "the spirit-stone shop's buy button opens the shared buy dialog"},
        {"treasure", "client/shop/ShopRefresh.h", "the treasure gift popup opens the recharge screen"},
        {"treasure", "client/shop/ShopGoods.h", "the spirit-stone shop lists the mall goods state"},
        {"treasure", "client/duels/DuelCalls.h", "the spirit-stone shop short of yuanbao shows the duels' buy tip"},
        {"treasure", "client/activities/ActivityScreens.h",
         "the spirit-stone shop short of spirit stones opens the timed activities"},
        {"realm", "client/pets/PetDataManage.h",
         "the dreamland's scene choice names the opening realm by the spirit-level names"},
        {"shop", "client/treasure/TreasureRefresh.h", "the mall goods state refreshes the spirit-stone shop"},
        {"shop", "client/treasure/WuXingData.h", "the VIP blessing reads its status's attributes from the treasure data"},
        {"shop", "client/activities/ActivityScreens.h", "a purchase short of spirit stones opens the timed activities"},
        {"shop", "client/duels/DuelCalls.h", "the buy dialog short of yuanbao shows the duels' buy tip"},
        {"shop", "client/equip/EquipTip.h", "the portable shop shows a sold equipment piece in the equipment tip"},
        {"shop", "client/gems/GemScreens.h", "the portable shop shows a sold god weapon in the god-weapon tip"},
        {"quests", "client/activities/ActivityCalls.h",
         "the bounty loop refreshes the daily-activity list's ring counter"},
        {"quests", "client/equip/EquipHub.h",
         "the equipment guide quests open the development hub on their page and slot"},
        {"quests", "client/pets/PetScreens.h", "the pet guide quest opens the pet list"},
        {"quests", "client/pets/PetCalls.h",
         "the pet guide quests choose the recruited pet with the highest number"},
        {"quests", "client/pets/PetDataManage.h",
         "the pet guide quest opens the detail screen on the chosen pet's record"},
        {"quests", "client/realm/RealmScreens.h", "the realm guide quests open the realm screen"},
        {"quests", "client/realm/WuHunScreen.h",
         "the martial-soul guide quest outlines its control on the martial-soul screen"},
        {"realm", "client/equip/EquipHub.h",
         "the martial-soul screen's get-more dialog closes the equipment hub on a jump"},
        {"realm", "client/equip/EquipManager.h",
         "the smelting page reads the highest order of the worn equipment"},
        {"realm", "client/equip/EquipTip.h", "a smelting cell opens its item's equipment tip"},
        {"quests", "client/treasure/TreasureScreens.h",
         "the formation and treasure guide quests open their screens"},
        {"quests", "client/activities/ActivityScreens.h",
         "the beast-hunt and spirit-stone guide quests open the activity list's timed tab"},
        {"quests", "client/activities/ActivityScreens.h",
         "the tracker's level-locked buttons open the daily activities"},
        {"quests", "client/activities/TreasureDig.h",
         "a landed treasure teleport asks for the dig"},
        // The bag and the shop, both ways: the bag sells through the shop, whose reply to the
        // sale reads the item store and redraws the bag window.
        // The clan's screens and what they reach in the other features.
        {"clan", "client/social/SocialCalls.h", "the member menu shows the viewed member's details"},
        {"clan", "client/social/Relations.h",
         "the member menu sends a friend request and opens the private talk"},
        {"clan", "client/activities/ActivityScreens.h",
         "the info tab's daily-activities button opens the daily activities"},
        {"clan", "client/duels/SiegeMain.h",
         "the info tab's siege button opens the city siege and counts down to its opening"},
        {"clan", "client/treasure/WuXingData.h",
         "the boss inspiration reads the buff's attributes from the treasure manager's status rows"},
        // The chat and its announcements.
        {"social", "client/duels/DuelScreens.h",
         "the chat window offers only the near tab in the cross-server mode"},
        {"social", "client/duels/TournamentCalls.h",
         "the tournament's announcements ask for the join state and open its end-of-day prompt"},
        {"social", "client/equip/EquipLookups.h",
         "a refine announcement names the worn piece and its refine slot"},
        {"social", "client/equip/EquipTip.h",
         "a listing's icon opens the equipment tip of an outside record and the market's search "
         "box counts and cuts its text by UTF-8 character"},
        {"social", "client/clan/ItemColor.h",
         "the listing dialog names the item in the colour of its quality"},
        {"social", "client/realm/RealmData.h",
         "the enemy's tracking panel names its realm by the realm table"},
        {"social", "client/equip/EquipHub.h",
         "a viewed player's details open on the development hub's role page"},
        {"pets", "client/shop/ShopSale.h",
         "a completed mall purchase refreshes the pet detail and the step-up panels"},
        {"pets", "client/social/FriendsAsk.h",
         "the wing ascension asks its confirmation through the friends' confirmation dialog"},
        {"pets", "client/duels/DuelCalls.h",
         "the wing ascension shows the duels' not-enough-yuanbao tip"},
        {"pets", "client/ranks/TitleCell02.h",
         "the wing and mount screens list their attributes as title lines"},
        {"pets", "client/events/EventScreens.h",
         "the wing list calls the open-service refresh hook as it closes"},
        {"events", "client/pets/PetScreens.h",
         "the go-to-feature jumps of functions 3, 4, 18 and 57 open the pet, wing and mount lists"},
        {"duels", "client/shop/ShopRefresh.h", "the not-enough-yuanbao tip opens the recharge screen"},
        {"duels", "client/activities/ActivityCalls.h", "the arena's result and give-up leave the day activity"},
        {"duels", "client/activities/ActivityScreens.h", "the arena's give-up closes the activity fight view"},
        {"duels", "client/ranks/RankScreens.h", "the arena's ranking button opens the leaderboard on arena merit"},
        {"duels", "client/clan/JiaZuSure.h", "the siege's quit asks through the clan's confirmation"},
        {"duels", "client/clan/JiaZuMain.h", "the siege's enter closes the clan's main window"},
        // The treasures stand on the wear side, the power formula and the status table.
        {"treasure", "client/equip/EquipManager.h",
         "a worn treasure's record comes from the wear side, which also wears it"},
        {"treasure", "client/equip/EquipTip.h", "a worn treasure's cell opens its equipment tip"},
        {"treasure", "client/pets/PetDataManage.h",
         "every treasure power is the pet manager's one power formula"},
        {"treasure", "client/lottery/FaBaoLottery.h",
         "the formation red dot also shows a free talisman draw"},
        {"treasure", "client/lottery/LotteryScreens.h",
         "the formation main screen's lottery button opens the talisman lottery"},
        {"treasure", "client/events/EventScreens.h",
         "the formation main screen calls the open-service refresh hook as it closes"},
        {"ranks", "client/treasure/TreasureScreens.h",
         "the leaderboard's formation and five-element go-tos open the formation and treasure main screens"},
        {"ranks", "client/duels/DuelPoints.h",
         "the leaderboard shows the points title of the own points and of each duel-points row"},
        {"ranks", "client/duels/ArenaMain.h", "the leaderboard's arena-merit go-to opens the arena"},
        {"ranks", "client/duels/ArenaData.h", "the older leaderboard's arena page names the grade of the merit"},
        {"ranks", "client/equip/Strengthen.h",
         "the leaderboard's own values are the system fight values, and its fight-score go-to opens the growth guide"},
        {"ranks", "client/pets/PetScreens.h", "the leaderboard's pet and wing go-tos open the pet and wing screens"},
        {"ranks", "client/social/RoleMenu.h", "a leaderboard row opens the player's context menu"},
        {"ranks", "client/events/EventScreens.h",
         "the ranking answers of the recharge, spending and mid-autumn types redraw the event rankings, and "
         "the title window calls the open-service refresh hook as it closes"},
        {"ranks", "client/lottery/LuckyDial.h", "every lucky-wheel ranking answer goes to the wheel"},
        {"events", "client/ranks/RankData.h", "the event rankings and the mid-autumn ranking draw the ranking store's rows"},
        {"events", "client/treasure/TreasureScreens.h",
         "the go-to-feature jumps open the treasure screen on a tab"},
        {"story", "client/activities/ActivityScreens.h",
         "the guide's gate reads today's sign-in, and its rules sign in and open and close the "
         "activity lists"},
        {"story", "client/equip/EquipXiLian.h",
         "the guide's rules place the refine dialog's copies at its live buttons"},
        {"story", "client/pets/PetCalls.h", "a guide rule recruits the guide's pet"},
        {"story", "client/pets/PetDataManage.h", "a guide rule opens the guide pet's detail"},
        {"story", "client/pets/PetScreens.h", "a guide rule opens the guide pet's detail"},
        {"story", "client/pets/MountsScreens.h",
         "the guide's rules activate the guide's mount and open its detail"},
        {"story", "client/pets/MountsDataManage.h", "a guide rule opens the guide mount's detail"},
        {"story", "client/pets/MountsMsg.h", "a guide rule activates the guide's mount"},
        {"instances", "client/equip/Strengthen.h",
         "the personal entry screen compares the fight score with the recommended one"},
        {"instances", "client/pets/PetScreens.h", "entering a personal instance closes the pet screens"},
        {"instances", "client/shop/ConvenienceBuy.h",
         "the personal entry and sweep screens offer the ticket in the buy dialog"},
        // The daily activities send the player on to the features they list and set the
        // siege state that the clan screen shows.
        {"activities", "client/clan/JiaZuInfo.h",
         "the day-activity state sets the clan screen's siege badge"},
        {"activities", "client/duels/DuelCalls.h",
         "a closing siege notice asks the siege data again"},
        {"activities", "client/copies/NewCopyList.h", "the go-to of the new copies opens their list or room"},
        {"activities", "client/copies/RoomList.h", "the go-to of the soul-banner copy opens its room list"},
        {"activities", "client/copies/RoomScreen.h", "the go-to of the soul-banner copy opens the player's room"},
        {"activities", "client/duels/ArenaMain.h", "the go-to of the arena opens its main screen"},
        {"activities", "client/duels/SiegeMain.h", "the go-to of the city siege opens its screen"},
        {"activities", "client/pets/PetScreens.h", "the go-to of the pets opens the pet screen"},
        {"activities", "client/realm/DreamlandScreens.h", "the go-to of the dreamland opens it"},
        {"activities", "client/copies/CopyHud.h", "the daily list's idle row reads the idle time left"},
        {"activities", "client/duels/ArenaData.h", "the daily list's arena row counts the day's bouts"},
        {"activities", "client/duels/DailyCounts.h", "the daily list's duel row counts the day's duels"},
        {"activities", "client/clan/JiaZuSure.h", "the world-battle panel's siege exit asks through the clan's confirmation"},
        {"activities", "client/duels/ArenaBout.h", "the world-battle panel's exit gives an arena bout up"},
        {"activities", "client/duels/SiegeFight.h", "the world-battle panel's exit knows a running siege fight"},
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
