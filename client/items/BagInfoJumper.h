// Where a resource is gained: the resource kinds every cost display names (g_BagInfoType), the
// jump that opens the source dialog of a kind, and the three source dialogs, one per range of
// kinds: currencies 1 to 7 ("背包新03"), instance tickets 101 to 107 ("副本门票出处01") and
// materials 202 and up ("材料出处01"). Each dialog shows the title image of its kind and the
// kind's source panel, whose buttons close the dialog and open the source screen.
//
// The caller hands its own screen's close function as onClose: a close with runOnClose true
// runs it once, before the dialog goes, so a jump from a panel also closes the calling screen.
// Titles and panels are chosen from the shipped tables by kind only; a kind without a panel
// shows its title and an empty list, a kind without a title image leaves the layout's.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "client/world/NpcClick.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

struct BagInfoKind {
    std::string_view name;
    int value;
};
// The 51 resource kinds in their three ranges, in number order, by name.
extern const std::array<BagInfoKind, 51> kBagInfoKinds;
// The same kinds as named constants (g_BagInfoType.Gold, ...).
inline constexpr struct {
    int Gold = 1, YuanBao = 2, BindYuanBao = 3, Soul = 4, Honor = 5, Family = 6, LingShi = 7;
    int BattleSingle = 101, BattlePet = 102, BattleSoul = 103, BattleField = 104,
        BattleFaBao = 105, BattleExp = 106, BattleGold = 107;
    int PetTrain = 202, PetUpgrade = 203, WingGet = 204, WingUpgrade = 205, EquipUpgrade = 206,
        EquipImprove = 207, Skill = 208, DeployUpgrade = 209, WuXingLingYun = 210,
        SkillUpgrade = 211, PetTrainG = 212, Pet_10101 = 213, Pet_10103 = 214, Pet_10104 = 215,
        Pet_10108 = 216, Pet_10110 = 217, Pet_10103_1 = 219, Pet_10104_1 = 220,
        Pet_10108_1 = 221, Pet_10110_1 = 222, Mounts_100 = 223, Mounts_200 = 224,
        Mounts_300 = 225, Mounts_400 = 226, Mounts_500 = 227, Mounts_600 = 228,
        MountsUPLev = 229, MountsExp = 230, WingYuHua = 231, MountsFly = 232,
        MountsSupFly = 233, WingGet_2 = 234, Mounts_700 = 235, SuperEquip = 236,
        SuperEquip_SuperMan = 246, WuXing_Crys = 247, ZhuanShengYin = 248;
} g_BagInfoType{};
// The number of a kind's name; nothing for a name not in the table.
std::optional<int> bagInfoType(std::string_view name);
inline constexpr int kBagInfoFirstTicket = 101;    // BattleSingle
inline constexpr int kBagInfoFirstMaterial = 202;  // PetTrain
inline constexpr int kBagInfoPetUpgrade = 203;

// The dialog a kind goes to: 1 currency (below 101), 2 ticket (below 202), 3 material.
int resourceDialogOf(int kind);
// The source dialog of a kind, pushed on the running screen: below 101 the currency dialog,
// below 202 the ticket dialog (which alone takes lock), else the material dialog.
void g_resourceEnterJumper(int kind, std::function<void()> onClose = {},
                           std::optional<bool> lock = std::nullopt);

// One kind's panel class and title image number (0: no title image).
struct BagJumperKindRow {
    int kind;
    std::string_view panel;  // empty: no panel
    int title;
};
// The row of a kind; null for a number outside the table.
const BagJumperKindRow* bagJumperKindRow(int kind);
// The title picture of a title image number: "res/UIEditor/zerarurezudare/beibao/bbn_07_NN.png".
std::string bagJumperTitleImage(int title);

// Layouts and widget tags of the three dialogs.
inline constexpr const char* kBagInfoJumperLayout = "背包新03";
inline constexpr const char* kBagInfoJumper2Layout = "副本门票出处01";
inline constexpr const char* kBagInfoJumper3Layout = "材料出处01";
struct BagJumperDialogTags {
    int close, title, list, container;
};
inline constexpr BagJumperDialogTags kBagInfoJumperTags{58008, 26301, 25352, 47215};
inline constexpr BagJumperDialogTags kBagInfoJumper2Tags{30008, 51432, 60055, 15417};
inline constexpr BagJumperDialogTags kBagInfoJumper3Tags{61565, 32866, 13309, 32722};
// The tab column: holders, select and inert buttons, in kind order (currency 1..6, ticket
// 101..107, material 202..209).
inline constexpr std::array<int, 6> kBagInfoJumperHolders{55695, 63507, 55436, 12829, 59841, 16506};
inline constexpr std::array<int, 6> kBagInfoJumperSelects{63958, 13664, 33427, 24779, 58783, 19343};
inline constexpr std::array<int, 6> kBagInfoJumperInerts{45116, 5321, 11708, 6554, 25819, 36679};
inline constexpr std::array<int, 7> kBagInfoJumper2Holders{112, 57952, 46331, 25349, 48412, 33429, 26039};
inline constexpr std::array<int, 7> kBagInfoJumper2Selects{25685, 24475, 13318, 7259, 11265, 25782, 22320};
inline constexpr std::array<int, 7> kBagInfoJumper2Inerts{63659, 35447, 126, 59169, 30299, 27513, 40272};
inline constexpr std::array<int, 8> kBagInfoJumper3Holders{2898, 3082, 53662, 51715, 4316, 4221, 54801, 23407};
inline constexpr std::array<int, 8> kBagInfoJumper3Selects{8988, 27678, 2063, 24801, 14478, 31100, 40213, 5669};
inline constexpr std::array<int, 8> kBagInfoJumper3Inerts{29225, 25763, 55177, 36205, 23286, 43338, 19791, 108};
inline constexpr float kBagJumperContainerShift = 70;
// A source panel's extent in its dialog's list (its layout is built on the design size).
inline constexpr float kBagJumperPanelWidth = 560, kBagJumperPanelHeight = 380;

// The currency dialog: null when it is open (the open one keeps its kind and onClose) or its
// layout is missing. A currency dialog without a kind shows an empty list (logged).
engine::Node* UI_BagInfoJumper(std::optional<int> kind, std::function<void()> onClose = {});
void InitUI_BagInfoJumper();
void UpdateUI_BagInfoJumper();
void CloseUI_BagInfoJumper(bool runOnClose = false);
void SetVisibleUI_BagInfoJumper(bool shown);
std::optional<bool> GetVisibleUI_BagInfoJumper();
// The ticket dialog (no kind: BattleSingle): an open one is closed first, without its onClose.
engine::Node* UI_BagInfoJumper2(std::optional<int> kind, std::function<void()> onClose = {},
                                std::optional<bool> lock = std::nullopt);
void InitUI_BagInfoJumper2();
void UpdateUI_BagInfoJumper2();
void CloseUI_BagInfoJumper2(bool runOnClose = false);
void SetVisibleUI_BagInfoJumper2(bool shown);
std::optional<bool> GetVisibleUI_BagInfoJumper2();
// The material dialog (no kind: PetUpgrade): null when it is open.
engine::Node* UI_BagInfoJumper3(std::optional<int> kind, std::function<void()> onClose = {});
void InitUI_BagInfoJumper3();
void UpdateUI_BagInfoJumper3();
void CloseUI_BagInfoJumper3(bool runOnClose = false);
void SetVisibleUI_BagInfoJumper3(bool shown);
std::optional<bool> GetVisibleUI_BagInfoJumper3();

// The open dialogs' roots and kinds (null, nothing while closed): 1 currency, 2 ticket,
// 3 material.
engine::Node* bagInfoJumperRoot(int dialog);
std::optional<int> bagInfoJumperKind(int dialog);

// Where the source panels lead. A panel button plays the button sound, closes its dialog as
// the panel's rule says and then opens its target through this route, with the target's key
// ("act", "mall", "buy", "welfare", "entry", "hub", "tower", "recharge", "firstPay", "vip",
// "lottery", "biography"; "bountyNpc" for the teleport to the bounty NPC and the click on
// arrival, "clanList", "mergeEvents" with the event row, "rechargeRank") and its argument
// ("副本", 20016, ...). The wiring installs the route to the target screens; before it does,
// the route logs the target and opens nothing.
using BagJumperTargetRoute = std::function<void(std::string_view target, std::string_view arg)>;
BagJumperTargetRoute& bagJumperTargetRoute();
// The route before the wiring installs one (what tests put back).
BagJumperTargetRoute leastTargetRoute();

// What the panels with conditions ask of other subsystems; the wiring installs them. An entry
// left unset counts the function as open and the events as closed.
struct BagJumperServices {
    // The lock message of a function that is still locked; nothing when it is open.
    std::function<std::optional<int>(int functionId)> lockedMessage;
    // The main role's clan (0: none).
    std::function<int64_t()> clanId;
    std::function<bool()> mergeEventsOpen;
    // Opens the festival events and answers true; false, opening nothing, when they are closed.
    std::function<bool()> openFestival;
    std::function<bool()> rankShoppingOpen;
};
BagJumperServices& bagJumperServices();
inline constexpr int kBountyFunction = 25;
inline constexpr int kNoClanMsg = 380003;
inline constexpr int kEventNotOpenMsg = 380138;
inline constexpr int kFestivalClosedMsg = 380201;
inline constexpr int kRankClosedMsg = 380222;

// A fresh source panel of a class of the panel table (its layout with its buttons bound);
// null for an unknown class or a missing layout (logged).
engine::Ref<engine::Widget> newBagJumperPanel(std::string_view panelClass);
// The mall goods of a panel's purchase button as the panel keeps it (panels 12 and 14);
// nothing for the others.
std::optional<int64_t> bagJumperPanelItemId(std::string_view panelClass);
// The layout of a panel class; empty for an unknown class.
std::string_view bagJumperPanelLayout(std::string_view panelClass);

// Every dialog closed without its onClose (the state reset); the route and the services, which
// the wiring installs once, stay.
void resetBagInfoJumpers();

}  // namespace client
