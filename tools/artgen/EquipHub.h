// The development hub's and the role panel's pictures: the hub's backdrop, panels, tabs with
// their labels, slot frames and marks, buttons and the grade frames of the orders; the role
// panel's backdrop, figures, buttons and words, the attribute page's plates and bars, and the
// help panel (the lock, the selection frame, the explanation panel and the plus are the
// bag's and the cells' pictures, the empty slot frame the biography's and the chat's).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "BagScreens.h"
#include "Cells.h"
#include "Draw.h"

namespace drawkit {

inline bool drawEquipHubPictures(const std::filesystem::path& res) {
    const std::filesystem::path bag = res / "UIEditor/zerarurezudare/beibao";
    const std::filesystem::path main = res / "UIEditor/zerarurezudare/mainUI";
    const Color4B dark{34, 28, 24, 235}, panel{52, 40, 32, 240}, rim{170, 130, 80, 255};
    const Color4B pale{246, 208, 162, 255}, red{200, 50, 40, 255}, green{40, 170, 70, 255};
    struct Picture {
        std::filesystem::path path;
        Image image;
    };
    std::vector<Picture> pictures = {
        {bag / "qh_di.png", rimPlate(960, 640, {24, 20, 18, 255}, rim)},
        {bag / "qh_slot_di.png", rimPlate(420, 560, panel, rim)},
        {bag / "qh_panel.png", rimPlate(400, 560, panel, rim)},
        {bag / "qh_top.png", rimPlate(320, 200, dark, {230, 180, 60, 255})},
        {bag / "qh_cailiao.png", rimPlate(360, 130, dark, rim)},
        {bag / "qh_kuang.png", rimPlate(82, 82, dark, pale)},
        {bag / "qh_tishi.png", headerBar(280, 60, {90, 70, 50, 255})},
        {bag / "qh_jiantou.png", cellArrow(true, green)},
        {bag / "qh_new.png", headerBar(32, 26, red)},
        {bag / "jiaose_02.png", wordPlate(200, 50, pale, 2)},
        {bag / "jiaose_03.png", wordPlate(200, 50, pale, 4)},
        {bag / "men.png", rimPlate(200, 330, {60, 70, 90, 200}, {120, 140, 170, 255})},
        {bag / "women.png", rimPlate(200, 330, {90, 60, 80, 200}, {170, 120, 150, 255})},
        {bag / "qh_06.png", rimPlate(600, 500, dark, pale)},
        {bag / "word_chakabeibao.png", wordPlate(64, 28, pale, 4)},
        {bag / "word_shuxing.png", wordPlate(64, 28, pale, 2)},
        {bag / "rw_di.png", rimPlate(850, 560, panel, rim)},
        {bag / "sx_di.png", rimPlate(427, 557, dark, rim)},
        {bag / "sx_zhanli.png", headerBar(360, 40, {120, 60, 30, 255})},
        {bag / "sx_kuang.png", rimPlate(367, 175, {40, 32, 26, 200}, {110, 90, 60, 255})},
        {bag / "sx_biaoti.png", headerBar(367, 4, rim)},
        {bag / "sx_hp.png", headerBar(234, 21, red)},
        {bag / "sx_mp.png", headerBar(234, 21, {50, 90, 200, 255})},
        {main / "FB_ready.png", cellBadge(30, 24, green)},
    };
    // Buttons with their pressed looks, and the tabs' labels.
    const struct {
        const char* name;
        int w, h;
    } buttons[] = {{"qh_guanbi", 60, 60}, {"qh_jia", 34, 34},      {"qh_wenhao", 40, 40},
                   {"qh_btn", 140, 60},   {"qh_btn_yj", 140, 60},  {"qh_btn_jj", 140, 60},
                   {"rw_chenghao", 60, 60}, {"rw_chengjiu", 60, 60}, {"rw_yijian", 60, 60},
                   {"rw_shizhuang", 60, 50}, {"rw_shuxing", 80, 50}, {"sx_wenhao", 36, 36}};
    for (const auto& b : buttons) {
        pictures.push_back({bag / (std::string(b.name) + ".png"), rimPlate(b.w, b.h, {120, 70, 40, 255}, pale)});
        pictures.push_back({bag / (std::string(b.name) + "_p.png"), rimPlate(b.w, b.h, {80, 46, 26, 255}, pale)});
    }
    for (const char* tab : {"js", "qh", "xl", "wh", "fm", "bs", "zs", "yp"}) {
        const std::string base = std::string("qh_tab_") + tab;
        pictures.push_back({bag / (base + ".png"), rimPlate(90, 56, {90, 60, 40, 255}, rim)});
        pictures.push_back({bag / (base + "_p.png"), rimPlate(90, 56, {60, 40, 28, 255}, rim)});
        pictures.push_back({bag / (base + "_z.png"), wordPlate(70, 40, pale, 2)});
    }
    // The grade frames: order 1, then one per order with as many marks.
    pictures.push_back({bag / "qh_02.png", wordPlate(100, 36, {230, 180, 60, 255}, 1)});
    for (int order = 2; order <= 8; ++order) {
        pictures.push_back({bag / ("qh_02_" + std::to_string(order) + ".png"),
                            wordPlate(100, 36, {230, 180, 60, 255}, order)});
    }
    for (const Picture& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
