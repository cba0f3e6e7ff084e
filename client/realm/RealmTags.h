// The widget tags of the realm levels' layouts, as the screens and their tests find them.
#pragma once

namespace client::realmtag {

// "境界界面04", the realm main screen.
inline constexpr int kMainClose = 63101;
inline constexpr int kMainHelp = 63102;
inline constexpr int kMainTalent = 63103;
inline constexpr int kMainChallenge = 63133;
inline constexpr int kMainBreak = 63104;
inline constexpr int kMainBack = 63105;
inline constexpr int kMainBrowserArea = 63106;
inline constexpr int kMainPageArea = 63107;
inline constexpr int kMainPageTitle = 63108;
inline constexpr int kMainRealmTitle = 63109;
inline constexpr int kMainFrame = 63110;
inline constexpr int kMainBadge = 63111;
inline constexpr int kMainStepKind = 63112;
inline constexpr int kMainName = 63113;
// The seven value lines: life, defence, attack, hit, dodge, critical, critical resistance.
inline constexpr int kMainValueFirst = 63120;
inline constexpr int kMainPowerPanel = 63128;
inline constexpr int kMainPower = 63127;
inline constexpr int kMainStarBand = 63129;
inline constexpr int kMainEffectArea = 63130;

// The stage pages: node n is the button 100 + n.
inline constexpr int kPageNodeBase = 100;

// "境界新01", the realm browser.
inline constexpr int kBrowserImage = 7911;
inline constexpr int kBrowserPrevious = 7912;
inline constexpr int kBrowserNext = 7913;
inline constexpr int kBrowserLockCover = 7914;
inline constexpr int kBrowserLockImage = 7915;
inline constexpr int kBrowserPicture = 7916;
inline constexpr int kBrowserLevelLine = 7917;
inline constexpr int kBrowserRealmLine = 7918;
// Marker R is 100 + R.
inline constexpr int kBrowserMarkerBase = 100;

// "境界界面05", the older seven-realm browser: button 100 + R, lock cover 200 + R.
inline constexpr int kOldBrowserButtonBase = 100;
inline constexpr int kOldBrowserLockBase = 200;

// "境界提示框", the node tip.
inline constexpr int kTipTitle = 7931;
inline constexpr int kTipStatus = 7932;
inline constexpr int kTipBlock = 7933;

// "境界界面06", the trial HUD.
inline constexpr int kTrialLeave = 64001;
inline constexpr int kTrialPower = 64002;
inline constexpr int kTrialDamage = 64003;
inline constexpr int kTrialDps = 64004;
inline constexpr int kTrialCountdown = 64005;
// The picture the dreamland's fight HUD, which shares the layout, sets.
inline constexpr int kTrialPicture = 64006;

// "突破境界", the break-through popup, and its row "突破境界02".
inline constexpr int kLvUpRing = 64101;
inline constexpr int kLvUpEffect1 = 64102;
inline constexpr int kLvUpEffect2 = 64103;
inline constexpr int kLvUpTalent = 64104;
inline constexpr int kLvUpReincarnation = 64105;
inline constexpr int kLvUpPower = 64106;
inline constexpr int kLvUpList = 64107;
inline constexpr int kLvUpCountdown = 64108;
inline constexpr int kLvUpRowText = 64111;
inline constexpr int kLvUpRowSecond = 64112;
inline constexpr int kLvUpRowThird = 64113;

// "境界界面02", the no-talent-point prompt.
inline constexpr int kPromptClose1 = 64201;
inline constexpr int kPromptClose2 = 64202;
inline constexpr int kPromptGo = 64203;

// "境界界面01", the talent screen.
inline constexpr int kTalentSwordAdd = 64301;
inline constexpr int kTalentStaffAdd = 64302;
inline constexpr int kTalentReset = 64303;
inline constexpr int kTalentClose = 64304;
inline constexpr int kTalentSwordPoints = 64305;
inline constexpr int kTalentSwordPercent = 64306;
inline constexpr int kTalentStaffPoints = 64307;
inline constexpr int kTalentStaffPercent = 64308;
inline constexpr int kTalentUnspent = 64309;

// "境界界面03", the talent reset screen.
inline constexpr int kResetCost = 64401;
inline constexpr int kResetClose = 64402;
inline constexpr int kResetConfirm = 64403;
inline constexpr int kResetCancel = 64404;

}  // namespace client::realmtag

namespace client::realmtag {

// "转生01", the reincarnation page.
inline constexpr int kRebornLeft = 65001;
inline constexpr int kRebornNeed = 65002;
inline constexpr int kRebornName = 65003;
inline constexpr int kRebornCurrentPanel = 65004;
inline constexpr int kRebornCurrentText = 65005;
inline constexpr int kRebornNextPanel = 65006;
inline constexpr int kRebornNextText = 65007;
inline constexpr int kRebornButton = 65008;

// "转生03", the reincarnation cost screen.
inline constexpr int kCostItem = 65101;
inline constexpr int kCostCount = 65102;
inline constexpr int kCostExpNeed = 65103;
inline constexpr int kCostExpHave = 65104;
inline constexpr int kCostRate = 65105;
inline constexpr int kCostBless = 65106;
inline constexpr int kCostBar = 65107;
inline constexpr int kCostReincarnate = 65108;
inline constexpr int kCostClose = 65109;
inline constexpr int kCostSource = 65110;

}  // namespace client::realmtag
