// The buff strip: a row of up to ten buff icons of one actor (absent: the main role), each with
// the time left under it, counted on the server clock once a second. The HUD holds one for the
// main role beside its map button, the target frame one for the selected actor.
//
//     auto strip = std::make_unique<CBuffView>();
//     auto [root, offset] = strip->create(std::nullopt);   // the main role's strip
//     parent->addChild(root.get());                        // its root leaving the scene closes it
//     strip->update();                                     // the main role's buffs changed
//
// The strip reads the buff store (BuffInfoManage) and never the actors. A tap on an icon opens
// the buff tip (BuffTips.h) under it; a second tap while a tip is open only closes that tip.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"
#include "engine/node/Node.h"

namespace engine {
class ImageView;
class Text;
}  // namespace engine

namespace client {

inline constexpr const char* kBuffStripLayout = "主界面_BUFF";
inline constexpr int kBuffSlots = 10;
// The layout tags of slots 1 to 10.
inline constexpr std::array<int, kBuffSlots> kBuffSlotTags = {55323, 39042, 11417, 18236, 62909,
                                                              24524, 43678, 63234, 1313,  15154};
inline constexpr int64_t kNoSelectedBuff = -1000;
inline constexpr int kBuffTimeFontSize = 18;

class CBuffView {
public:
    struct Created {
        // Held until the caller adds it somewhere.
        engine::Ref<engine::Node> root;
        // Main role: the width of five icons; an actor: the height of one icon.
        float offset = 0;
    };

    CBuffView() = default;
    // Closes the strip (its per-second function goes); its root stays where it is.
    ~CBuffView();
    CBuffView(const CBuffView&) = delete;
    CBuffView& operator=(const CBuffView&) = delete;

    // Builds the strip for the actor (absent: the main role); a root of nothing when the
    // layout is missing. A strip already built is closed first.
    Created create(const std::optional<ActorKey>& actorKey);
    // Reloads the list; the key is not used.
    void update(const std::optional<ActorKey>& key = std::nullopt);
    // Follows another actor; with no buffs every icon hides. Nothing without a root.
    void setPlayerId(const std::optional<ActorKey>& actorKey);
    // "exit" closes the strip.
    void onNodeEvent(const std::string& event);
    // Forgets the root and takes the per-second function off the server clock.
    void close();
    void loadBuffList();
    // The per-second tick: times, pulses, expiries and (main role) the count and placement.
    void BufferScheduler();
    // 45秒, 1分, 1小时, 1天.
    static std::string getTimeStr(int64_t seconds);
    // Drops the buff from the strip's actor in the store; the buffs behind move up one slot.
    void removeBuff(int64_t buffKey);
    // Stops slot's pulse at full opacity.
    void closeShine(int slot);

    // Readers (slots count from 1).
    engine::Node* root() const { return Main_Node.get(); }
    engine::ImageView* icon(int slot) const;
    engine::Text* timeLabel(int slot) const;
    std::optional<int64_t> buffAt(int slot) const;
    bool shining(int slot) const;
    float layoutX(int slot) const;
    const std::optional<ActorKey>& playerId() const { return playerId_; }
    int64_t selectBuff = kNoSelectedBuff;

    // Calls update on every main-role strip that is open (the world's buff handling).
    static void updateMainRoleStrips();

private:
    static bool validSlot(int slot) { return slot >= 1 && slot <= kBuffSlots; }
    void onIconTap(int slot);
    void placeMainRoleIcons(int filled);

    engine::NodeHandle Main_Node;
    // The child of the root that reports its leaving the scene.
    engine::NodeHandle watch_;
    std::array<engine::NodeHandle, kBuffSlots> iconList{};
    std::array<engine::NodeHandle, kBuffSlots> lblList{};
    std::array<float, kBuffSlots> posXList{};
    std::array<std::optional<int64_t>, kBuffSlots> buffList{};
    std::array<bool, kBuffSlots> shineOffset{};
    std::optional<ActorKey> playerId_;
    std::string schedulerKey_;
};

// The buff key an icon or row is named with; nothing for a name that is no whole number.
std::optional<int64_t> buffKeyInName(const std::string& name);
// The height of a time label, shared by every strip (tips stand that far below an icon).
float buffTimeLabelHeight();
// Back to no strips known (the state reset).
void resetBuffViews();

}  // namespace client
