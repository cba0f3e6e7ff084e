// The formation screens' layouts and the tags they bind (res/layout/main/formations.json).
#pragma once

namespace client {

// The main screen "阵法面板01".
inline constexpr const char* kDeployMainLayout = "阵法面板01";
// Tags in this file are built from the layout's number: 9551xx belongs to layout 01, 9552xx to 02,
// up to 9559xx for 09. Layout 10 breaks the row with 9510xx, so its tags can't be worked out by
// adding to those of 09.
inline constexpr int kDeployMainClose = 955102;
// Wears the shine shader while the screen is open: InitUI_DeployMain puts it on and
// CloseUI_DeployMain takes it off.
inline constexpr int kDeployMainShine = 955103;
inline constexpr int kDeployMainStrip = 955104;
inline constexpr int kDeployMainBack = 955105;
inline constexpr int kDeployMainForward = 955106;
inline constexpr int kDeployMainAttrList = 955107;
// Visible only while no formation gives an attribute, in place of lines in the list above.
inline constexpr int kDeployMainAttrEmpty = 955108;
inline constexpr int kDeployMainPower = 955109;
// The three slots take 955111 to 955113 and the lottery button follows at 955114, so a fourth slot
// would need new tags first.
inline constexpr int kDeployMainSlot = 955111;  // slots 0 to 2: + index
inline constexpr int kDeployMainLottery = 955114;
inline constexpr int kDeployMainBattle = 955115;

// The upgrade screen "阵法面板02".
inline constexpr const char* kDeployUpgradeLayout = "阵法面板02";
inline constexpr int kDeployUpClose = 955202;
inline constexpr int kDeployUpName = 955203;
inline constexpr int kDeployUpCardList = 955204;
inline constexpr int kDeployUpAttrList = 955205;
inline constexpr int kDeployUpPower = 955206;
inline constexpr int kDeployUpSkillDesc = 955207;
inline constexpr int kDeployUpActivate = 955208;
inline constexpr int kDeployUpUpgrade = 955209;
inline constexpr int kDeployUpTop = 955210;
inline constexpr int kDeployUpPreview = 955211;
inline constexpr int kDeployUpBattle = 955212;
inline constexpr int kDeployUpPrev = 955213;
inline constexpr int kDeployUpNext = 955214;
inline constexpr int kDeployUpHint = 955215;

// The skill slot cell "阵法面板03".
inline constexpr const char* kDeploySlotLayout = "阵法面板03";
// The holder of the icon, not the picture itself: CDeployCell1 puts the image and its touch layer
// inside it as named children.
inline constexpr int kDeploySlotIcon = 955301;
inline constexpr int kDeploySlotName = 955302;
// Shown by setLock alone; setInfo and setInfoEmpty both hide it.
inline constexpr int kDeploySlotLock = 955303;

// The attribute line "阵法面板04".
inline constexpr const char* kDeployLineLayout = "阵法面板04";
inline constexpr int kDeployLineText = 955401;

// The setup screen "阵法面板05" and its row "阵法面板06".
inline constexpr const char* kDeploySetupLayout = "阵法面板05";
inline constexpr int kDeploySetupClose = 955502;
// The list's rows use the separate layout 06, so the 9556xx tags below are looked up in a row and
// not on this screen.
inline constexpr int kDeploySetupList = 955503;
inline constexpr int kDeploySetupBar = 955504;
inline constexpr int kDeploySetupSlots = 955505;
inline constexpr const char* kDeployRowLayout = "阵法面板06";
inline constexpr int kDeployRowIcon = 955602;
inline constexpr int kDeployRowName = 955603;
inline constexpr int kDeployRowDesc = 955604;
inline constexpr int kDeployRowSet = 955605;
inline constexpr int kDeployRowTakeOff = 955606;
inline constexpr int kDeployRowNotActive = 955607;
inline constexpr int kDeployRowNotActiveLabel = 955608;

// The next-level preview "阵法面板08".
inline constexpr const char* kDeployPreviewLayout = "阵法面板08";
inline constexpr int kDeployPreviewPanel = 955801;
inline constexpr int kDeployPreviewClose = 955802;
inline constexpr int kDeployPreviewSkillName = 955803;
inline constexpr int kDeployPreviewSkillDesc = 955804;
inline constexpr int kDeployPreviewSkillCell = 955805;

// The formation cell "阵法面板09".
inline constexpr const char* kDeployCellLayout = "阵法面板09";
inline constexpr int kDeployCellButton = 955901;
inline constexpr int kDeployCellName = 955902;
// The formation's picture, drawn grey and darkened while its level is 0.
inline constexpr int kDeployCellFlag = 955903;
inline constexpr int kDeployCellNotActive = 955904;
inline constexpr int kDeployCellDot = 955905;

// The member card "阵法面板10".
inline constexpr const char* kDeployMemberLayout = "阵法面板10";
inline constexpr int kDeployMemberPicture = 951001;
inline constexpr int kDeployMemberBadge = 951002;
inline constexpr int kDeployMemberRing1 = 951003;
inline constexpr int kDeployMemberRing2 = 951004;
inline constexpr int kDeployMemberTop = 951005;
// The base itself is no slot: n starts at 1, so the frames are 951011 to 951015.
inline constexpr int kDeployMemberSlot = 951010;  // slot frames 1 to 5: + n
// Counted the same way, 951021 to 951025. Both ranges must keep five free numbers after the base,
// one for each of kDeploySlots.
inline constexpr int kDeployMemberName = 951020;  // name labels 1 to 5: + n

// Images and effects.
inline constexpr const char* kDeployImageDir = "res/UIEditor/zerarurezudare/zhenfa/";
// Spells out the directory of kDeployImageDir again, so moving the images means changing both.
inline constexpr const char* kDeployLockImage = "res/UIEditor/zerarurezudare/zhenfa/suo.png";
inline constexpr const char* kDeployInlayImage = "res/UIEditor/zerarurezudare/mainUI/10128.png";
// Played behind the total power on the main screen and started anew at each refresh.
inline constexpr const char* kDeployPowerEffect = "Effect_Action/44078_start";
inline constexpr const char* kDeployReadyEffect = "Effect_Action/44072";
inline constexpr const char* kDeploySuccessEffect = "Effect_Action/zf_01";

}  // namespace client
