// The forced guide's step table freshmeat, the data module "src/tools/NoobsHelp": one JSON
// object from chapter number to chapter, each chapter holding `maxcount` (the number of its
// last step) and its steps under their numbers:
//
//     { "3": { "maxcount": 2,
//              "1": { "PagesName": "主界面_主角头像", "Tags": 55103, "ClickEvent": 0,
//                     "Tips": "点这里_CUT_装备强化03_31702", "FacePos": 0, "ForceBtn": true,
//                     "autoJumpTime": 0, "ableCilck": false },
//              "2": { ... } } }
//
// The table is data, never code: every field is checked for its type when the file loads,
// and a file that does not read is refused whole, naming the file, the chapter, the step and
// the field (a downloaded replacement goes through the same reader). Chapters and steps are
// only ever looked up by their numbers.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace client {

inline constexpr const char* kNoobsHelpModule = "src/tools/NoobsHelp";
inline constexpr const char* kNoobsHelpFile = "res/config/NoobsHelp.json";

// One step.
struct Guide_Step_Data {
    std::string PagesName;  // layout of the control to press; key of the rules and the gate
    int Tags = 0;           // that control's tag in the layout
    int ClickEvent = 0;     // tag the handler is registered under; 0: Tags
    std::string Tips;       // the speaker's text; "EPT" none; "text_CUT_layout_key" a clone tip
    int FacePos = 0;        // 0 the left speaker panel, otherwise the mirrored right one
    bool ForceBtn = true;   // false: a talk step
    int autoJumpTime = 0;   // talk steps: 0 waits for a tap, n > 0 ends after n seconds
    bool ableCilck = false; // counted talk steps: a tap ends them early
};

struct Guide_Chapter {
    int64_t maxcount = 0;
    std::map<int64_t, Guide_Step_Data> steps;
};

using GuideStepTable = std::map<int64_t, Guide_Chapter>;

const GuideStepTable& freshmeat();
// The chapter or the step, or null.
const Guide_Chapter* guideChapter(int64_t chapter);
const Guide_Step_Data* guideStep(int64_t chapter, int64_t step);

// Reads a step table text; on success it replaces the table. Throws engine::ScriptError
// naming the file, the chapter, the step and the field that does not read; the table then
// keeps what it held.
void loadNoobsHelpText(const std::string& text, const std::string& file);
// What the data module does: reads the shipped (or updated) file.
void loadNoobsHelp();
void resetGuideSteps();

}  // namespace client
