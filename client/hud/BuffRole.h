// The buff list window: the main role's buffs as rows of icon, name, description and time
// left, padded to five rows with "没有Buff", opened from the HUD's buff button; a tap outside
// the list closes it. The main role's buff strip refreshes it every second while it is open.
//
//     if (engine::Node* root = UI_BuffRole()) PushUI(root);   // nothing without buffs
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace engine {
class ImageView;
class Text;
}  // namespace engine

namespace client {

inline constexpr const char* kBuffRoleLayout = "增益BUFF01";
inline constexpr const char* kBuffRoleRowLayout = "增益BUFF02";
inline constexpr int kBuffRoleListTag = 9829;
inline constexpr int kBuffRoleRows = 5;
// The row's widgets.
inline constexpr int kBuffRowIconTag = 48541;
inline constexpr int kBuffRowNameTag = 7932;
inline constexpr int kBuffRowTimeTag = 21019;
inline constexpr int kBuffRowDetailTag = 2471;
// The key of a padding row.
inline constexpr int64_t kNoBuffRow = -1;

// One row of the window over a root built from the row layout (the row widget owns the cell).
class CBuffRoleCell {
public:
    explicit CBuffRoleCell(engine::Node* root);
    engine::Node* root() const { return root_.get(); }
    // Fills the row for a buff key of the main role, or the padding row for -1; a key without
    // a status row leaves the row as it was.
    void setBuffData(int64_t key);

    engine::ImageView* icon() const;
    engine::Text* lblName() const;
    engine::Text* lblTime() const;
    engine::Text* lblDetail() const;

private:
    engine::NodeHandle root_;
    engine::NodeHandle icon_, name_, time_, detail_;
};

// The window's root for the HUD to push; nothing while open or when the main role has no
// buffs.
engine::Node* UI_BuffRole();
void InitUI_BuffRole();
// The rows again from the main role's buffs; nothing while closed.
void UpdateUI_BuffRole();
// Every row again from the key in its name.
void UpdateUI_BuffRole_Time();
void CloseUI_BuffRole();
void SetVisibleUI_BuffRole(bool visible);
std::optional<bool> GetVisibleUI_BuffRole();
// The row showing entry index (from 1), or nothing (tests and pictures).
const CBuffRoleCell* buffRoleRow(int index);

}  // namespace client
