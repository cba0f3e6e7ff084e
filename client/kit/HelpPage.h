// The help page (layout "攻略"): the help text of one topic, laid out as rich text in a
// scrolling list. The instance and realm screens open it for their topics ("通天塔副本",
// "境界副本", "个人副本").
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

// The help texts by topic name, each a rich text. Read on first use from
// "res/config/Help.json", a JSON object from topic to text; a topic whose value is not a text
// is reported and left out.
using HelpTexts = std::map<std::string, std::string>;
const HelpTexts& Help_Data_UI_Config_GongLue();
// Reads the texts from JSON text, `file` naming it in log lines; false (and no texts) when the
// text is not a JSON object.
bool loadHelpTexts(const std::string& jsonText, const std::string& file);
// Replaces the texts (tests).
void setHelpTexts(HelpTexts texts);

// Builds the page with the topic's text and returns its root for PushUI; null when the page
// is open already (the open page stays as it is).
engine::Node* UI_GongLue(const std::string& topic);
// Lays the topic's text out into the page's list; nothing when the page is closed or the topic
// has no text.
void InitUI_GongLue(const std::string& topic);
void UpdateUI_GongLue();
void CloseUI_GongLue();
void SetVisibleUI_GongLue(bool visible);
std::optional<bool> GetVisibleUI_GongLue();

// The page closed and the texts forgotten (tests).
void resetHelpPage();

}  // namespace client
