// The layout table UI_Layout_Config: every screen, dialog, panel and list item as a named
// list of widget records, read from JSON files under res/layout/. The table ships in two
// halves: the start-up half with the frame itself, before the update screen is built (the
// title story, the login screen, the one-button notice, the top layer), the main half with
// the first loader step (every other screen).
//
// The start-up half is every "*.json" file of res/layout/startup/, the main half every one of
// res/layout/main/ (an update folder that holds a file of the same name replaces the shipped
// one). A file holds one JSON object from layout name to layout entry, in the record form the
// layout editor writes:
//
//     { "岚渊纪": { "Mutex": 0, "ShowMode": 1, "StayMmr": 0, "SpriteCount": 3, "WithBg": 0,
//                   "Sprite": [ { "Type": 0, "Name": "Plan_Main", "Tag": 1, "SingleID": 1,
//                                 "Parent": 0, "Visible": "True", "Enable": "True",
//                                 "ImgPathA": "...", "ImgPathB": "", "ImgPathC": "",
//                                 "LayoutMode": 0, "ListViewMode": 0, "Text": " ",
//                                 "Width": 960, "Height": 640, "Zorder": 0,
//                                 "posX": 0, "posY": 0 }, ... ] } }
//
// Flags are the strings "True" and anything else; sizes and positions are numbers; records
// come in building order and name their parent by its SingleID. A malformed file is reported
// and adds nothing; a malformed entry field or record is reported with the file, the layout
// and the record number, and the layout keeps what can be read (a record with a field that
// cannot be read builds nothing, but still links its children to its parent).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace client {

// One widget record.
struct UI_Layout_Sprite {
    int Type = 0;  // 0 root, 1 image, 2 button, 3 list view, 4 digit label, 5 edit box, 6 text
    std::string Name;
    int Tag = 0;
    int SingleID = 0;
    int Parent = 0;  // SingleID of the parent record; 1 is the root, 0 for the root itself
    std::string Visible;
    std::string Enable;
    std::string ImgPathA;
    std::string ImgPathB;
    std::string ImgPathC;
    int LayoutMode = 0;
    int ListViewMode = 0;
    std::string Text;
    double Width = 0;
    double Height = 0;
    int Zorder = 0;
    double posX = 0;
    double posY = 0;

    // False when a field could not be read: the record then builds nothing.
    bool readable = true;
};

// One layout.
struct UI_Layout_Entry {
    int Mutex = 0;  // 0 full-screen, above 0 a part layout
    int ShowMode = 1;
    int StayMmr = 0;
    int SpriteCount = 0;
    int WithBg = 0;
    std::vector<UI_Layout_Sprite> Sprite;  // record n (counted from 1) is Sprite[n - 1]

    // The file the entry was read from, for log lines.
    std::string file;
};

// Entries are read-only once loaded, and shared by a reload of the same file.
using LayoutTable = std::unordered_map<std::string, std::shared_ptr<const UI_Layout_Entry>>;

// The whole table; read-only for everyone but the loaders below.
const LayoutTable& UI_Layout_Config();
// The entry of a layout name, or null.
const UI_Layout_Entry* findLayout(const std::string& name);

// Reads a JSON layout text; `file` names it in log lines. Entries replace those of the same
// name. Returns how many layouts it added; 0 (with a log line) for a malformed text.
int loadLayoutText(const std::string& text, const std::string& file);
// Reads one layout file (a path the engine's file lookup resolves, or an absolute one).
int loadLayoutFile(const std::string& path);
// Loads part 1 (res/layout/startup/) or part 2 (res/layout/main/) of the table. Returns how
// many layouts it added.
int loadLayoutPart(int part);

// The two parts as modules of the module registry: "res/UI_Layout_Config" (part 1, loaded
// before the update screen) and "res/UI_Layout_Config2" (part 2, loader step 1).
void defineLayoutModules();

// Back to an empty table (tests).
void clearLayoutTable();

}  // namespace client
