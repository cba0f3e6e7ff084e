// The widget tags of the HUD layout "主界面_主角头像": a contract with every feature that finds
// a HUD widget through getPlayerHeadNode() and FindWidByTag, or lights a HUD button's red dot
// by its tag.
#pragma once

#include <array>

namespace client::hudtag {

// The head panel.
inline constexpr int kPortraitHolder = 64832;  // the portrait is its child 100
inline constexpr int kPortrait = 100;
inline constexpr int kPortraitDot = 104;  // child of the portrait
inline constexpr int kName = 9403;
inline constexpr int kLevel = 29661;
inline constexpr int kHpBar = 64071;
inline constexpr int kHpEnd = 64290;
inline constexpr int kMpBar = 17811;
inline constexpr int kMpEnd = 36678;
inline constexpr int kVipDigits = 1056;
inline constexpr int kVipMark = 41049;
inline constexpr int kVipBadge = 3556;
inline constexpr int kFightValue = 62831;  // child 101 the touch area, 778899 the digits
inline constexpr int kFightTouch = 101;
inline constexpr int kFightDigits = 778899;
inline constexpr int kMapName = 55531;

// The frame.
inline constexpr int kMapButton = 44519;  // also carries the buff strip "buffView"
inline constexpr int kChatHolder = 7929;
inline constexpr int kBuffCount = 6810;
inline constexpr int kRowToggle = 41663;
inline constexpr int kRowOpenMark = 52842;
inline constexpr int kRowShutMark = 46777;
inline constexpr int kClear = 54143;
inline constexpr int kFunctionMenuPanel = 21691;
inline constexpr int kFunctionMenuArrow = 41640;
inline constexpr int kPreviewCaption = 16339;
inline constexpr int kTournamentCaption = 7474;
inline constexpr int kFriendApplyCount = 22929;
inline constexpr int kLuckyStarCaption = 64698;
inline constexpr int kLuckyStar2Caption = 7095;
inline constexpr int kKfZoneCaption = 20373;
inline constexpr std::array<int, 8> kReminderFrames = {970,  30904, 20993, 18875,
                                                       5388, 39015, 37,    48909};

// The function menu: line 1, then line 2.
inline constexpr int kSkills = 11387;
inline constexpr int kClan = 29076;
inline constexpr int kWuXing = 46950;
inline constexpr int kGodWeapon = 42267;
inline constexpr int kWarMount = 53107;
inline constexpr int kEquipment = 55103;
inline constexpr int kPets = 20449;
inline constexpr int kFormations = 58184;
inline constexpr int kWings = 27387;
inline constexpr int kRealm = 18315;
inline constexpr std::array<int, 10> kFunctionMenuButtons = {
    kSkills, kClan, kWuXing, kGodWeapon, kWarMount, kEquipment, kPets, kFormations, kWings, kRealm};

// The top row in slot order; the mall is the row's own widget, the others its children.
inline constexpr int kMall = 49143;
inline constexpr int kRecharge = 5805;
inline constexpr int kWelfare = 52087;
inline constexpr int kShanHai = 3478;
inline constexpr int kOperating = 54914;
inline constexpr int kOpenServer = 30694;
inline constexpr int kFirstPay = 41460;
inline constexpr int kComment = 17591;
inline constexpr int kKfZone = 3719;
inline constexpr int kMerged = 20119;
inline constexpr int kLuckyStar = 61359;
inline constexpr int kLuckyDial = 22003;
inline constexpr int kFestival = 60214;
inline constexpr int kLotteryEvents = 11630;
inline constexpr int kRankSpend = 62675;
inline constexpr int kRankCharge = 37325;
inline constexpr int kLuckyStar2 = 64464;
inline constexpr int kBoardGame = 25359;
inline constexpr int kServerRankCharge = 40802;
inline constexpr int kServerRankSpend = 29480;
inline constexpr std::array<int, 20> kTopRow = {
    kMall,       kRecharge,   kWelfare,   kShanHai,          kOperating,
    kOpenServer, kFirstPay,   kComment,   kKfZone,           kMerged,
    kLuckyStar,  kLuckyDial,  kFestival,  kLotteryEvents,    kRankSpend,
    kRankCharge, kLuckyStar2, kBoardGame, kServerRankCharge, kServerRankSpend};
// The first-charge button's looping animation child.
inline constexpr int kFirstPayAnimation = 22222222;

// Other buttons.
inline constexpr int kFunctionMenu = 12397;
inline constexpr int kSecondRow = 39233;
inline constexpr int kBag = 30573;
inline constexpr int kDaily = 9427;
inline constexpr int kChat = 49742;
inline constexpr int kPkMode = 27090;
inline constexpr int kPotion = 22497;
inline constexpr int kBuffs = 43791;
inline constexpr int kRanking = 11549;
inline constexpr int kFriendApply = 37925;
inline constexpr int kConsign = 43775;
inline constexpr int kTreasureDig = 24465;
inline constexpr int kClanHelp = 38623;
inline constexpr int kTournament = 26765;
inline constexpr int kBattleServer = 63675;
inline constexpr int kBattleServer2 = 30158;
inline constexpr int kBattleServer3 = 30159;
inline constexpr int kPreview = 62325;
inline constexpr std::array<int, 4> kReminderSlots = {46902, 53982, 31301, 5455};
inline constexpr int kPrologueExit = 50454;
inline constexpr int kDownload = 14327;
inline constexpr int kUnfinished = 43049;
inline constexpr int kSpare = 2791;

}  // namespace client::hudtag
