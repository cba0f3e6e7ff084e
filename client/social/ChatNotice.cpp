/*
 * Turns a server notice into a system message, a system chat line or both. The text is looked up
 * by the notice's kind, two pet kinds get a pet's name filled in, and the level then picks the
 * outputs. It keeps no state between notices.
 */
#include "client/social/ChatNotice.h"

#include "about_logic_2.pb.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/social/SocialCalls.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "social";
constexpr int kPetNoticeA = 13;
constexpr int kPetNoticeB = 15;

// The Name of the step-1 pet-table row whose ID is the pet id; empty, logged, without one.
std::string petName(int64_t petId) {
    // The table is scanned for the first row that matches both fields, because one pet id may have
    // a row for each step.
    if (const DataTable* pets = findDataTable("mydb_chongwu_tbl")) {
        for (const auto& [key, row] : pets->rows) {
            if (row.integer("ID") == petId && row.integer("StepLevel") == 1) return row.text("Name");
        }
    }
    engine::logWarn(kTag, "2-255 names pet ", petId, ", which the pet table lacks");
    return {};
}

}  // namespace

void CallBack_2_255(const netData::stChatNotice& notice) {
    const int kind = notice.btboardtype();
    const SysMsgRow* row = findSysMsgRow(kind);
    std::string text = row ? row->CONTENT : std::string();
    if (kind == kPetNoticeA || kind == kPetNoticeB) {
        // The name is escaped before it goes in, so that markup characters in it show as plain
        // text.
        text = fillPlaceholders(text, {RichText_Escape(petName(notice.monid()))});
    }
    const int level = notice.btchatlevel();
    if (level == 1 || level == 2) pushMsg(kind, text);
    if (level == 1 || level == 3) {
        Chat_Msg_Data line;
        line.szChatMsg = text;
        add_new_msg_Sys_p(line);
    }
}

void registerChatNotice() { registerHandler("CallBack_2_255", CallBack_2_255); }

}  // namespace client
