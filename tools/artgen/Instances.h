// The instance screens' pictures: the hub's frame, tabs, cards, plates, badges and bar; the
// entry dialog's frame, buttons and tower frames; the in-instance HUD's exit button, countdown
// frames and info panels by kind, its badge icons, side panel and the gold pop's coin; the end
// panel's body, columns, rays, bar, claims and title words; the pavilion prompt; the win and
// fail layers. Each picture is drawn at the one size its widget has, so the widgets keep their
// laid-out sizes. The card's and the dialog's main pictures, the close button, the pavilion's
// result pictures and the gold pop's frame are shown at other sizes by other screens and stay
// undrawn; the start countdown comes with the realm's art.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "BagScreens.h"
#include "Draw.h"
#include "Realms.h"
#include "Treasures.h"

namespace drawkit {

inline bool drawInstancePictures(const std::filesystem::path& res) {
    const std::filesystem::path m = res / "UIEditor/zerarurezudare/mission";
    const std::filesystem::path hu = res / "UIEditor/zerarurezudare/daohu";
    const Color4B panel{34, 28, 24, 240}, rim{190, 150, 90, 255}, button{110, 70, 30, 255};
    const Color4B pale{240, 210, 150, 255};
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    auto btn = [&](int w, int h) { return rimPlate(w, h, button, pale); };
    std::vector<Picture> pictures = {
        // The hub.
        {m / "FB_01.png", rimPlate(900, 580, panel, rim)},
        {m / "FB_03.png", rimPlate(200, 50, {70, 40, 20, 255}, pale)},
        {m / "FB_bar.png", rimPlate(840, 8, {60, 50, 40, 255}, rim)},
        {m / "FB_card.png", rimPlate(250, 390, {48, 38, 30, 240}, rim)},
        {m / "FB_touch.png", Image(230, 330)},
        {m / "FB_lock.png", rimPlate(60, 60, {30, 30, 30, 220}, {150, 150, 150, 255})},
        {m / "FB_new.png", ring(40, 18, 18, {230, 60, 40, 255})},
        {m / "FB_counts.png", rimPlate(200, 60, {30, 24, 20, 200}, rim)},
        {m / "hongdian.png", ring(20, 9, 9, {240, 40, 30, 255})},
        {m / "TTT_21.png", numberPlate(60, 60, 1, {90, 60, 20, 255}, pale)},
        {m / "TTT_21_2.png", numberPlate(60, 60, 2, {90, 60, 20, 255}, pale)},
        {m / "TTT_21_3.png", numberPlate(60, 60, 3, {90, 60, 20, 255}, pale)},
        {m / "TTT_21_4.png", numberPlate(60, 60, 4, {90, 60, 20, 255}, pale)},
        {m / "TTT_21_5.png", numberPlate(60, 60, 5, {90, 60, 20, 255}, pale)},
        // The entry dialog.
        {m / "FB02_01.png", rimPlate(760, 520, panel, rim)},
        {m / "FB02_02.png", rimPlate(340, 110, {40, 30, 26, 230}, rim)},
        {m / "FB02_03.png", rimPlate(340, 80, {40, 30, 26, 230}, rim)},
        {m / "FB02_06.png", rimPlate(220, 36, {40, 30, 26, 230}, rim)},
        {m / "FB_enter.png", btn(150, 56)},
        {m / "FB_getmore.png", plusIcon(40)},
        {m / "FB_gonglue.png", btn(100, 40)},
        {m / "FB_reset.png", btn(120, 50)},
        {m / "FB_reset2.png", btn(120, 50)},
        {m / "FB_rewards.png", btn(100, 40)},
        {m / "FB_sweep.png", btn(120, 50)},
        {m / "TTT_05.png", rimPlate(120, 60, {60, 40, 20, 240}, pale)},
        {m / "TTT_cleared.png", rimPlate(100, 60, {30, 90, 40, 240}, pale)},
        {m / "pm_18_1.png", rimPlate(120, 30, {80, 50, 20, 255}, pale)},
        {m / "pm_18_2.png", rimPlate(120, 30, {60, 70, 20, 255}, pale)},
        {m / "pm_18_3.png", rimPlate(120, 30, {40, 60, 80, 255}, pale)},
        {m / "FB_13.png", rimPlate(180, 44, {70, 50, 30, 230}, rim)},
        {m / "FB_14.png", rimPlate(180, 44, {50, 60, 30, 230}, rim)},
        {m / "FB_15.png", rimPlate(180, 44, {30, 50, 70, 230}, rim)},
        {m / "FB_16.png", rimPlate(180, 44, {70, 30, 50, 230}, rim)},
        {m / "FB_17.png", rimPlate(180, 44, {60, 60, 60, 230}, rim)},
        {m / "pm_01.png", rimPlate(180, 44, {80, 60, 20, 230}, rim)},
        // The in-instance HUD.
        {m / "FB01_02_2_05.png", ring(80, 38, 8, {200, 160, 90, 255})},
        {m / "FB01_02_2_side.png", rimPlate(252, 200, {20, 18, 16, 200}, rim)},
        {res / "img/icon/19101.png", ring(24, 11, 11, {240, 200, 60, 255})},
        // The end panel.
        {m / "FB05_01.png", rimPlate(800, 420, panel, rim)},
        {m / "FB05_bar.png", rimPlate(700, 20, {120, 80, 30, 255}, pale)},
        {m / "FB05_claim.png", btn(153, 50)},
        {m / "FB05_col.png", rimPlate(170, 330, {50, 40, 32, 240}, rim)},
        {m / "FB05_decor.png", rimPlate(100, 40, {90, 70, 40, 200}, rim)},
        {m / "FB05_group.png", rimPlate(200, 40, {60, 46, 30, 220}, pale)},
        {m / "FB05_lock.png", rimPlate(40, 40, {40, 40, 40, 230}, {160, 160, 160, 255})},
        {m / "FB05_ray.png", ring(300, 140, 20, {250, 220, 140, 90})},
        {m / "yb.png", ring(30, 14, 14, {240, 190, 60, 255})},
        // The pavilion prompt.
        {hu / "hu_12.png", rimPlate(560, 360, panel, rim)},
        {hu / "hu_14.png", ring(120, 56, 6, {250, 220, 120, 200})},
        {hu / "hu_again.png", btn(140, 50)},
        {hu / "hu_leave.png", btn(140, 50)},
        // The win and fail layers.
        {m / "gk_win_bg.png", rimPlate(600, 360, panel, rim)},
        {m / "gk_win.png", rimPlate(300, 100, {120, 80, 20, 255}, pale)},
        {m / "gk_fail.png", rimPlate(500, 300, {50, 30, 30, 240}, {150, 80, 70, 255})},
        {m / "gk_continue.png", btn(140, 50)},
        {m / "gk_quit.png", btn(140, 50)},
    };
    // The HUD's countdown frames, info panels and badges, at the laid-out sizes of the frame,
    // the panel and the badge icon.
    for (const char* name : {"FB01_02_2_1.png", "FB01_02_2_1_cw.png", "FB01_02_2_2.png"})
        pictures.push_back({m / name, rimPlate(200, 50, {30, 26, 22, 220}, rim)});
    pictures.push_back({m / "FB01_02_2_07.png", rimPlate(200, 50, {30, 70, 30, 220}, pale)});
    for (const char* name : {"FB01_02_2_02.png", "FB01_02_2_02_2.png", "FB01_02_2_08.png", "FB01_02_2_09.png",
                             "FB01_02_2_06_2.png", "FB01_02_2_06.png"})
        pictures.push_back({m / name, rimPlate(200, 160, {24, 20, 18, 200}, hue(name))});
    for (const char* name : {"FB01_02_2_10.png", "FB01_02_2_10_2.png", "FB01_02_2_10_3.png", "FB01_02_2_10_4.png",
                             "FB01_02_2_11.png", "FB01_02_2_12.png", "FB01_02_2_13.png", "FB01_02_2_14.png",
                             "FB01_02_2_15.png"})
        pictures.push_back({m / name, rimPlate(40, 30, hue(name), pale)});
    for (int k = 1; k <= 4; ++k)
        pictures.push_back({m / ("Words/0" + std::to_string(k) + ".png"), numberPlate(60, 60, k, {120, 40, 20, 255}, pale)});
    for (int k = 1; k <= 4; ++k)
        pictures.push_back({m / ("gk_power" + std::to_string(k) + ".png"), numberPlate(90, 90, k, button, pale)});
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit

namespace drawkit {

// The sky tower's and the forbidden area's pictures: the tower's floor button, next-floor
// button, floor reward view, reward list with its reached-floor row, the sweep's screen, frame,
// empty state and buttons, the trader question, the toggle's box; the forbidden area's stage
// screen with its arrows, stage titles 1 to 14 and cleared mark, the fight HUD's panel and
// preview button, the claim screen with its turning light and buttons, and the preview. Each at
// the one size its widget has; the sweep's floor box, which the loop shortens, stays undrawn.
inline bool drawSoloPictures(const std::filesystem::path& res) {
    const std::filesystem::path m = res / "UIEditor/zerarurezudare/mission";
    const std::filesystem::path hd = res / "UIEditor/zerarurezudare/huodong";
    const std::filesystem::path bb = res / "UIEditor/zerarurezudare/beibao";
    const Color4B panel{34, 28, 24, 240}, rim{190, 150, 90, 255}, button{110, 70, 30, 255};
    const Color4B pale{240, 210, 150, 255};
    auto btn = [&](int w, int h) { return rimPlate(w, h, button, pale); };
    // A triangle pointing left or right on a clear picture.
    auto sideArrow = [&](int w, int h, bool left) {
        Image image(w, h);
        for (int y = 0; y < h; ++y) {
            const double half = (h / 2.0) * (1 - std::abs(y + 0.5 - h / 2.0) / (h / 2.0));
            for (int x = 0; x < w; ++x) {
                const double reach = left ? w - 1 - x : x;
                if (reach * (h / 2.0) / w <= half) image.set(x, y, pale);
            }
        }
        return image;
    };
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    std::vector<Picture> pictures = {
        // The tower's floor panel, floor reward view and reward list.
        {m / "TTT_reward.png", rimPlate(60, 60, {90, 60, 20, 255}, pale)},
        {m / "TTT_next.png", btn(140, 50)},
        {m / "TTT_floor_bg.png", rimPlate(560, 380, panel, rim)},
        {m / "TTT_list_bg.png", rimPlate(640, 520, panel, rim)},
        {m / "TTT_12.png", rimPlate(600, 100, {60, 46, 30, 230}, rim)},
        // The tower sweep and its trader question.
        {m / "TTT_sweep_bg.png", rimPlate(700, 500, panel, rim)},
        {m / "TTT_sweep_frame.png", rimPlate(640, 360, {24, 20, 18, 200}, rim)},
        {m / "TTT_sweep_empty.png", rimPlate(300, 200, {30, 26, 22, 160}, {120, 100, 70, 255})},
        {m / "TTT_sweep_close.png", btn(140, 50)},
        {m / "TTT_sweep_start.png", btn(140, 50)},
        {m / "TTT_sweep_stop.png", rimPlate(140, 50, {120, 40, 30, 255}, pale)},
        {m / "TTT_trader_bg.png", rimPlate(460, 260, panel, rim)},
        {m / "TTT_trader_enter.png", btn(140, 50)},
        {m / "TTT_trader_sweep.png", btn(140, 50)},
        {bb / "gou_bg.png", rimPlate(30, 30, {30, 24, 20, 220}, pale)},
        // The turning light of the first-clear panel and the claim screen.
        {m / "pm_light.png", ring(300, 140, 20, {250, 220, 140, 90})},
        // The forbidden area.
        {hd / "kffb_bg.png", rimPlate(900, 560, panel, rim)},
        {hd / "kffb_left.png", sideArrow(50, 80, true)},
        {hd / "kffb_right.png", sideArrow(50, 80, false)},
        {hd / "kffb_challenge.png", btn(140, 50)},
        {hd / "kffb_cleared.png", rimPlate(120, 80, {30, 90, 40, 240}, pale)},
        {hd / "kffb_hud.png", rimPlate(220, 170, {24, 20, 18, 200}, rim)},
        {hd / "kffb_preview.png", rimPlate(60, 60, {90, 60, 20, 255}, pale)},
        {hd / "kffb_complete_bg.png", rimPlate(600, 400, panel, rim)},
        {hd / "kffb_claim.png", btn(140, 50)},
        {hd / "kffb_share.png", btn(80, 40)},
        {hd / "kffb_preview_bg.png", rimPlate(640, 400, panel, rim)},
        {hd / "kffb_goto.png", btn(140, 50)},
    };
    for (int stage = 1; stage <= 14; ++stage) {
        const std::string name = std::string("kffb_05_") + (stage < 10 ? "0" : "") + std::to_string(stage) + ".png";
        pictures.push_back({hd / name, numberPlate(240, 60, stage, {80, 40, 30, 240}, pale)});
    }
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
