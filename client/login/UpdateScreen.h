// The update phase between the start-up logo and the module loader, and its screen "热更新".
//
// The screen shows two splash images; the second waits 1.5 s, fades out over 1 s and starts
// the check (a tap on it, or on the start button, starts it at once; a tap on the first one
// starts the wait again). The check starts at most once per opening, on the next frame:
//   - on an iPhone or iPad it asks the review-state service whether this build is under store
//     review; in review mode the hot update is skipped and the client loads at once;
//   - elsewhere it lets the resource downloader unpack the packs shipped with the app (its
//     "uncompress" events), and then asks the hot-update manager for the version check.
// The check's result opens a dialog (a new version to download, a base package too old, an
// error; their buttons leave the game but for the download confirmation) or hands over to the
// module loader (runFunctionMain), which closes the screen after its last step.
//
// Packs and updates carry data and resources only: nothing downloaded is ever run. A failed
// unpack of the shipped packs is reported as a line on the info text; the version check runs
// all the same and the shipped packs do not count as installed.
//
// The screen's root is kept by the update view (UpdateView.h), which the loader closes.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace native::update {
class CurAssetsManager;
}

namespace client {

inline constexpr const char* kUpdateLayout = "热更新";
inline constexpr const char* kUpdateMsgBoxLayout = "更新02";

// Widgets of "热更新".
inline constexpr int kUpdateBackgroundTag = 40116;
inline constexpr int kUpdateSplash1Tag = 48009;
inline constexpr int kUpdateSplash2Tag = 37406;
inline constexpr int kUpdateStartTag = 963;
inline constexpr int kUpdateCheckingTag = 19690;
inline constexpr int kUpdateInfoTag = 47866;
inline constexpr int kUpdateInfoBackTag = 3508;
inline constexpr int kUpdateLoadingTag = 15015;
inline constexpr int kUpdateSpinner1Tag = 44575;
inline constexpr int kUpdateSpinner2Tag = 5225;
// Widgets of "更新02".
inline constexpr int kMsgBoxTextTag = 53676;
inline constexpr int kMsgBoxWarningTag = 42110;
inline constexpr int kMsgBoxConfirmTag = 15511;
inline constexpr int kMsgBoxCancelTag = 33432;
// The name of the label that draws the message box's text beside its placeholder.
inline constexpr const char* kMsgBoxTextName = "updateMsgText";

// The review-state service, under the iOS service host.
inline constexpr const char* kReviewStatePath = "apple_apiln/chenkstate.php";

// Unpack progress of the shipped packs: files unpacked and to unpack, from the last unpack
// event that carried counts (-1 before any), and whether an unpack run of this start has
// reported all its files in place (the full content counts as installed then).
extern int g_updateResourceNum;
extern int g_updatedResourceTotal;
extern bool isupdateOver;

// Closes an open update screen, builds a new one and returns its root for PushUI; null (a
// log line) without the layout.
engine::Node* createUpdateGameView();
// Each does nothing while the screen is closed. The info text goes with widget 3508.
void updateGameView_checkingVisible(bool shown);
void updateGameView_infoVisible(bool shown);
void updateGameView_loadingVisible(bool shown);
void updateGameView_setDetail(const std::string& text);

// The resource downloader's events: "uncompress" here, "download" for the full-content
// download screen.
void DownloadRes_onEvent(const std::string& kind, int code, int count, int total,
                         const std::string& extra);
// What loading the module src/DownloadResourceFiles does: every progress figure back to its
// start, and the download reward's handlers registered.
void loadDownloadResourceFiles();

// The size of an update as the new-version dialog says it: kilobytes below 1024 as "500K",
// else whole megabytes ("1M" for 1536).
std::string updateSizeText(long long kilobytes);
// The text of a hot-update error code; nothing for code 2 (no new version), which shows
// nothing.
std::optional<std::string> updateErrorText(int code);
// The key of this build in the review-state answer: IOS_APP_ID in decimal, "-", IOS_APPVerID.
std::string reviewBuildKey();
// Review mode from a review-state answer: true when a record's values, joined by "-" in their
// order ("-1" for a record without values), give the build key; false when the answer has
// records and none matches; nothing for an empty or undecodable answer.
std::optional<bool> reviewModeFromAnswer(const std::string& body);

// The hot-update manager made by GameUpdateTool::init, or null.
native::update::CurAssetsManager* updateManager();
// The open update message box, or null.
engine::Node* updateMsgBox();
void closeUpdateMsgBox();
// The line an unpack failure left on the info text; empty when none.
const std::string& unpackFailureLine();

// Back to no manager, no box, no screen state and the progress figures at their start
// (tests).
void resetUpdateScreen();

}  // namespace client
