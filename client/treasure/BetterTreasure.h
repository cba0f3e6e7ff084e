// The better-treasure prompts: a bag treasure stronger than the one worn in its element (or
// for an empty slot) becomes a candidate, one per element, posted to the HUD's treasure
// reminder "新至宝"; the reminder's tap opens the replace popup "获得至宝02" (or the empty-slot
// popup "获得至宝01"), whose wear button wears it at once. Every trigger schedules a full
// rescan of the bag a second later. Candidates and popups keep item ids and powers, never
// records.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "client/treasure/TreasureCalls.h"
#include "engine/node/Node.h"

namespace client {

// Layouts and tags of the two popups.
inline constexpr const char* kReplacePopupLayout = "获得至宝02";
inline constexpr int kReplaceFrame = 50201;
inline constexpr int kReplaceDeco = 50202;
inline constexpr int kReplaceNewHead = 50203;
inline constexpr int kReplaceNewCell = 50204;
inline constexpr int kReplaceNewName = 50205;
inline constexpr int kReplaceNewPower = 50206;
inline constexpr int kReplaceWornHead = 50207;
inline constexpr int kReplaceWornCell = 50208;
inline constexpr int kReplaceWornName = 50209;
inline constexpr int kReplaceWornPower = 50210;
inline constexpr int kReplaceWear = 50211;
inline constexpr int kReplaceClose = 50212;
inline constexpr const char* kEmptyPopupLayout = "获得至宝01";
inline constexpr int kEmptyFrame = 50221;
inline constexpr int kEmptyDeco = 50222;
inline constexpr int kEmptyCell = 50223;
inline constexpr int kEmptyName = 50224;
inline constexpr int kEmptyPower = 50225;
inline constexpr int kEmptyWear = 50226;
inline constexpr int kEmptyClose = 50227;

// With a popup open for the item: it leaves the candidates, the others are posted again and
// the popup closes. Nothing otherwise.
void zhiBaoTipsDelWid(int64_t itemId);

// One open popup.
struct BetterTreasurePopup {
    engine::Node* _uEquipItem = nullptr;  // the replace popup's root
    engine::Node* _bEquipItem = nullptr;  // the empty-slot popup's root
    int64_t id = 0;
    int nEquipPos = 0;                    // the element
    int64_t nThisCombatNumber = 0;        // the power when it opened
};
// The candidates (ids by element) and the open popups (tests).
std::vector<int64_t> betterTreasureCandidates();
std::vector<BetterTreasurePopup> betterTreasurePopups();
void resetBetterTreasure();

}  // namespace client
