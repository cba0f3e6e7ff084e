// The boss challenges' pictures: the field-boss list's frame, model area and entry strip and
// the faces of its sample bosses (the fallback 50505 among them); the boss-room panel's body,
// toggle, portrait frames, drop place, skills anchor and highlight; the wasteland panel's frame,
// zone buttons, marker, rows, faces, scroll bar, effect area and side-list rows; the war-god
// tower's frame, floor buttons, lock, reward marks, rows, its screen's buttons and the random
// skills' frame. Each picture is drawn at the one size its widget has, so the widgets keep
// their laid-out sizes; the faces at the size of the frames that show them (the list's cells,
// the wasteland rows; the side list scales its faces to fit). The boss-room panel's big
// portraits, the skills box's stretchable frame and the popup's sweep title are left undrawn.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "BagScreens.h"
#include "Draw.h"
#include "Realms.h"

namespace drawkit {

inline bool drawBossChallengePictures(const std::filesystem::path& res) {
    const std::filesystem::path b = res / "UIEditor/zerarurezudare/boss";
    const std::filesystem::path y = res / "UIEditor/zerarurezudare/yaozhong";
    const std::filesystem::path z = res / "UIEditor/zerarurezudare/zhanshenta";
    const std::filesystem::path face = res / "img/Face";
    const Color4B panel{30, 26, 34, 240}, rim{170, 140, 200, 255}, dark{22, 20, 26, 230};
    const Color4B gold{230, 190, 110, 255}, stone{70, 64, 80, 255};
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    auto facePlate = [](int value, Color4B inside) { return numberPlate(70, 70, value % 100, inside, {230, 220, 200, 255}); };
    std::vector<Picture> pictures = {
        // The field-boss list.
        {b / "boss_bg.png", rimPlate(880, 560, panel, rim)},
        {b / "boss_model_bg.png", rimPlate(320, 320, dark, rim)},
        {b / "boss_entry_bg.png", rimPlate(320, 70, dark, rim)},
        {face / "3601.png", facePlate(1, {150, 60, 40, 255})},
        {face / "3602.png", facePlate(2, {40, 90, 150, 255})},
        {face / "3604.png", facePlate(4, {80, 40, 110, 255})},
        {face / "50505.png", facePlate(0, {90, 90, 90, 255})},
        // The boss-room panel.
        {b / "boss_info_bg.png", rimPlate(260, 380, panel, rim)},
        {b / "boss_info_toggle.png", rimPlate(40, 80, stone, gold)},
        {b / "boss_face_frame.png", frameRim(100, 100, rim)},
        {b / "boss_drops_place.png", rimPlate(240, 60, dark, rim)},
        {b / "boss_skills_anchor.png", Image(2, 2)},
        {b / "boss_skills_light.png", rimPlate(110, 42, {255, 240, 180, 60}, gold)},
        // The wasteland.
        {y / "yz_bg.png", rimPlate(880, 560, panel, rim)},
        {y / "yz_zone_1.png", numberPlate(150, 50, 1, stone, gold)},
        {y / "yz_zone_2.png", numberPlate(150, 50, 2, stone, gold)},
        {y / "yz_zone_3.png", numberPlate(150, 50, 3, stone, gold)},
        {y / "yz_mark.png", rimPlate(30, 30, {230, 80, 60, 255}, gold)},
        {y / "yz_row.png", rimPlate(500, 88, dark, rim)},
        {y / "yz_face_frame.png", frameRim(70, 70, rim)},
        {y / "yz_scroll.png", rimPlate(8, 400, stone, rim)},
        {y / "yz_effect_area.png", Image(300, 210)},
        {y / "yz_side_row.png", rimPlate(240, 70, dark, rim)},
        {y / "yz_side_frame.png", frameRim(60, 60, rim)},
        // The side row's button lies over the whole row and shows nothing itself.
        {y / "yz_side_button.png", Image(240, 70)},
        {face / "423601.png", facePlate(1, {120, 40, 40, 255})},
        {face / "423602.png", facePlate(2, {40, 100, 60, 255})},
        {face / "423603.png", facePlate(3, {110, 70, 30, 255})},
        {face / "423604.png", facePlate(4, {60, 60, 120, 255})},
        // The war-god tower.
        {z / "zs_bg.png", rimPlate(880, 580, panel, rim)},
        {z / "zs_row.png", frameRim(320, 124, {90, 80, 110, 255})},
        {z / "zs_02.png", rimPlate(200, 110, {60, 56, 66, 255}, {120, 110, 130, 255})},
        {z / "zs_03.png", rimPlate(200, 110, {120, 80, 40, 255}, gold)},
        {z / "zs_14.png", rimPlate(200, 110, {160, 100, 40, 255}, {255, 230, 150, 255})},
        {z / "zs_lock.png", rimPlate(30, 36, stone, {200, 200, 200, 255})},
        {z / "zs_award_claimed.png", rimPlate(50, 50, {90, 90, 90, 255}, {160, 160, 160, 255})},
        {z / "zs_award_open.png", rimPlate(50, 50, {200, 150, 50, 255}, gold)},
        {z / "zs_skill.png", rimPlate(60, 60, {80, 40, 110, 255}, gold)},
        {z / "zs_floor_award.png", rimPlate(70, 70, {150, 100, 40, 255}, gold)},
        {z / "zs_rank_award.png", rimPlate(70, 70, {40, 100, 150, 255}, gold)},
        {z / "zs_ranking.png", rimPlate(70, 70, {60, 120, 70, 255}, gold)},
        {z / "zs_rules.png", rimPlate(50, 50, stone, gold)},
        {z / "zs_skill_bg.png", rimPlate(560, 420, panel, rim)},
    };
    for (const Picture& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
