/*
 * Turns the guide's JSON text into an immutable table and answers lookups by chapter and step
 * number from it. A load parses and checks the whole text first and only then swaps the shared
 * pointer behind every lookup, so a reader sees the old table or the new one, never a mixture.
 * Before the first load, and after a reset, that table is empty and lookups return null.
 */
#include "client/story/GuideSteps.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "client/frame/JsonRows.h"
#include "client/frame/Modules.h"
#include "client/frame/ReadOnce.h"
#include "engine/core/Error.h"

namespace client {
namespace {

// Shared with the read-once store while it keeps the file's table.
std::shared_ptr<const GuideStepTable>& shared() {
    // Starts as an empty table rather than a null pointer, because table() dereferences it without
    // a check.
    static std::shared_ptr<const GuideStepTable> t = std::make_shared<const GuideStepTable>();
    return t;
}

// The reference and the pointers handed out by the lookups belong to the current table, so don't
// hold them across a load or a reset.
const GuideStepTable& table() { return *shared(); }

// The tables of the texts read before, while read-once data is kept.
constexpr readonce::Kind kKeptTables{"guide step texts", 8};

// A whole number within 64 bits, as the table keys and maxcount are.
bool readWhole(const nlohmann::json& v, int64_t& out) { return jsonrows::wholeNumber(v, out); }

// An absent flag keeps out; a present one must be true or false.
bool flagField(const nlohmann::json& row, const char* field, bool& out) {
    auto it = row.find(field);
    if (it == row.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

// The first field of the step that does not read, or null.
const char* readStep(const nlohmann::json& row, Guide_Step_Data& s) {
    if (!jsonrows::textField(row, "PagesName", s.PagesName)) return "PagesName";
    if (!jsonrows::wholeField(row, "Tags", s.Tags)) return "Tags";
    if (!jsonrows::wholeField(row, "ClickEvent", s.ClickEvent)) return "ClickEvent";
    if (!jsonrows::textField(row, "Tips", s.Tips)) return "Tips";
    if (!jsonrows::wholeField(row, "FacePos", s.FacePos)) return "FacePos";
    if (!flagField(row, "ForceBtn", s.ForceBtn)) return "ForceBtn";
    // A negative wait is refused like a wrong type; the type is checked first, so the comparison
    // sees a value that was read.
    if (!jsonrows::wholeField(row, "autoJumpTime", s.autoJumpTime) || s.autoJumpTime < 0) {
        return "autoJumpTime";
    }
    if (!flagField(row, "ableCilck", s.ableCilck)) return "ableCilck";
    return nullptr;
}

// Throws from inside the reader, before shared() is assigned, which is how a failed load leaves
// the previous table in place.
[[noreturn]] void refuse(const std::string& file, const std::string& where) {
    throw engine::ScriptError(file + ": " + where + " does not read");
}

}  // namespace

const GuideStepTable& freshmeat() { return table(); }

const Guide_Chapter* guideChapter(int64_t chapter) {
    auto it = table().find(chapter);
    return it == table().end() ? nullptr : &it->second;
}

const Guide_Step_Data* guideStep(int64_t chapter, int64_t step) {
    const Guide_Chapter* c = guideChapter(chapter);
    if (!c) return nullptr;
    auto it = c->steps.find(step);
    return it == c->steps.end() ? nullptr : &it->second;
}

void loadNoobsHelpText(const std::string& text, const std::string& file) {
    shared() = readonce::once<GuideStepTable>(kKeptTables, readonce::Inputs(file).text(text), [&] {
        // With exceptions turned off, malformed JSON yields a discarded value, which is not an
        // object, so syntax errors end in the same refusal as a wrong top level.
        const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        if (!doc.is_object()) refuse(file, "the table");
        GuideStepTable read;
        for (const auto& [chapterKey, chapterRow] : doc.items()) {
            const std::string where = "chapter \"" + chapterKey + "\"";
            int64_t number = 0;
            if (!jsonrows::parseId(chapterKey, number) || !chapterRow.is_object()) {
                refuse(file, where);
            }
            Guide_Chapter chapter;
            auto max = chapterRow.find("maxcount");
            // maxcount is required but is not compared with the steps actually present; guideStep
            // returns null for a number without a row.
            if (max == chapterRow.end() || !readWhole(*max, chapter.maxcount)) {
                refuse(file, where + " field maxcount");
            }
            for (const auto& [stepKey, stepRow] : chapterRow.items()) {
                // maxcount sits among the step keys, and would be refused as a step number if it
                // were not skipped here.
                if (stepKey == "maxcount") continue;
                const std::string at = where + " step \"" + stepKey + "\"";
                int64_t step = 0;
                if (!jsonrows::parseId(stepKey, step) || !stepRow.is_object()) refuse(file, at);
                Guide_Step_Data s;
                if (const char* bad = readStep(stepRow, s)) refuse(file, at + " field " + bad);
                // emplace keeps the first entry if two keys parse to the same number.
                chapter.steps.emplace(step, std::move(s));
            }
            read.emplace(number, std::move(chapter));
        }
        return std::make_shared<const GuideStepTable>(std::move(read));
    });
}

void loadNoobsHelp() { loadNoobsHelpText(readConfigText(kNoobsHelpFile), kNoobsHelpFile); }

void resetGuideSteps() { shared() = std::make_shared<const GuideStepTable>(); }

}  // namespace client
