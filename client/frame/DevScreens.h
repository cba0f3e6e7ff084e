// The two developer screens of the debug log: the log page LogTest (layout "LogTest"), which
// the main HUD opens on the windows platform and which records lines in pages of 16 while
// recording is on, and the error-report viewer NoobsDlg (layout "新手引导对话框"), which shows
// the stored error ring. Each screen function does nothing while its screen is closed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace client {

// The log page; null when it is open already.
engine::Node* UI_LogTest();
void InitUI_LogTest();
void UpdateUI_LogTest();
void CloseUI_LogTest();
void SetVisibleUI_LogTest(bool visible);
std::optional<bool> GetVisibleUI_LogTest();
// Records one line; nothing unless recording is on and the page is open.
void Set_LogTest(const std::string& text);

// What the log page keeps for the run, also across closing and reopening.
struct LogTestState {
    bool recording = false;
    std::vector<std::vector<std::string>> pages;  // each at most 16 lines
    int page = 0;                                 // the page shown, counted from 1; 0: none
    int slot = 100;                               // the label tag of the next line, 100 to 115
};
const LogTestState& logTestState();

// The error-report viewer; null when it is open already.
engine::Node* UI_NoobsDlg();
void InitUI_NoobsDlg();
void UpdateUI_NoobsDlg();
void CloseUI_NoobsDlg();
void SetVisibleUI_NoobsDlg(bool visible);
std::optional<bool> GetVisibleUI_NoobsDlg();

// Both closed and the log page's state back to the start of a run (tests).
void resetDevScreens();

}  // namespace client
