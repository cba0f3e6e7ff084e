// The friends and mail screens' pictures: the friends window's frame, tabs, sub-tabs, badge,
// default pane, contact row with its highlight, unread dot and system mark, the two menu
// buttons of a row, the relation tag and the window's buttons; the frames of the search, request,
// confirm, signature and delete dialogs, their rows, buttons, check box and ticks, and the
// menus' entry plate; the mailbox's frame, mail row, envelope icons (unread and read),
// attachment mark, goods slot, buttons and claim captions (goods waiting, goods taken). The
// scroll bars and the menus' panels are shown at several sizes and stay undrawn.
#pragma once

#include <filesystem>

#include "BagScreens.h"
#include "Cells.h"
#include "Consign.h"
#include "Draw.h"

namespace drawkit {

// A tick mark of the colour over a clear picture.
inline Image tickMark(int size, Color4B c) {
    Image image(size, size);
    const int stroke = size / 8 + 1;
    for (int i = 0; i < size / 3; ++i) fill(image, size / 6 + i, size / 2 + i - stroke, stroke, stroke, c);
    for (int i = 0; i < size / 2; ++i) fill(image, size / 2 + i, size * 5 / 6 - i - stroke, stroke, stroke, c);
    return image;
}

// A close button: a red plate with a light cross.
inline Image closeCross(int size) {
    Image image = rimPlate(size, size, {160, 40, 32, 255}, {230, 190, 120, 255});
    const int stroke = size / 10 + 1;
    for (int i = size / 4; i < size * 3 / 4; ++i) {
        fill(image, i, i, stroke, stroke, {250, 240, 220, 255});
        fill(image, size - i - stroke, i, stroke, stroke, {250, 240, 220, 255});
    }
    return image;
}

// An envelope: a plate with the two lines of its flap.
inline Image envelope(int size, Color4B paper, Color4B line) {
    Image image = rimPlate(size, size, paper, line);
    for (int x = 0; x < size / 2; ++x) {
        fill(image, x, x * 3 / 4, 2, 2, line);
        fill(image, size - x - 2, x * 3 / 4, 2, 2, line);
    }
    return image;
}

inline bool drawFriendsPictures(const std::filesystem::path& res) {
    const std::filesystem::path ui = res / "UIEditor/zerarurezudare";
    const std::filesystem::path fe = ui / "friends", hy = ui / "haoyou", mail = ui / "mail";
    const Color4B panel{44, 40, 52, 245}, rim{170, 140, 90, 255}, button{96, 70, 44, 255}, light{220, 190, 130, 255};
    const Color4B row{58, 54, 70, 255}, rowRim{110, 100, 120, 255};
    const struct {
        std::filesystem::path path;
        Image image;
    } pictures[] = {
        {fe / "fe_10.png", rimPlate(140, 50, button, light)},
        {fe / "fe_11.png", rimPlate(140, 50, button, light)},
        {fe / "fe_13.png", rimPlate(104, 40, {150, 110, 60, 255}, {240, 210, 140, 255})},
        {fe / "fe_13_2.png", rimPlate(104, 40, {70, 60, 60, 255}, {130, 120, 110, 255})},
        {fe / "fe_badge.png", cellDisc(30, {210, 40, 40, 255})},
        {fe / "fe_default.png", rimPlate(500, 520, {52, 48, 60, 255}, {90, 84, 100, 255})},
        {fe / "fe_row.png", rimPlate(320, 90, row, rowRim)},
        {fe / "fe_row_on.png", selectionFrame(320, 90, {250, 210, 80, 255})},
        {fe / "fe_dot.png", cellDisc(20, {230, 40, 40, 255})},
        {fe / "fe_sys.png", rimPlate(60, 60, {170, 60, 40, 255}, light)},
        {fe / "fe_01_3.png", rimPlate(50, 50, {70, 110, 80, 255}, light)},
        {fe / "fe_01_4.png", rimPlate(50, 50, {80, 90, 140, 255}, light)},
        {fe / "fe_tag.png", rimPlate(58, 24, {90, 70, 110, 255}, {150, 130, 170, 255})},
        {fe / "fe_btn_item.png", rimPlate(60, 44, button, light)},
        {fe / "fe_btn_pos.png", rimPlate(60, 44, button, light)},
        {fe / "fe_btn_emot.png", rimPlate(60, 44, button, light)},
        {fe / "fe_btn_send.png", rimPlate(100, 44, {150, 100, 40, 255}, light)},
        {fe / "fe_btn_go.png", rimPlate(100, 44, button, light)},
        {fe / "fe_btn_hunt.png", rimPlate(100, 44, {150, 50, 40, 255}, light)},
        {fe / "fe_btn_refresh.png", rimPlate(100, 44, button, light)},
        {fe / "fe_btn_track.png", rimPlate(100, 44, button, light)},
        {fe / "fe_btn_search.png", rimPlate(60, 44, button, light)},
        {fe / "fe_btn_chat.png", rimPlate(60, 44, button, light)},
        {fe / "fe_btn_chat2.png", rimPlate(60, 44, button, light)},
        {fe / "fe_btn_default.png", rimPlate(60, 44, button, light)},
        {fe / "fe_btn_idle.png", rimPlate(60, 44, {80, 76, 76, 255}, {130, 124, 120, 255})},
        {fe / "fe_btn_idle2.png", rimPlate(60, 44, {80, 76, 76, 255}, {130, 124, 120, 255})},
        {hy / "hy_di_01.png", rimPlate(900, 600, panel, rim)},
        {hy / "hy_di_04.png", rimPlate(400, 240, panel, rim)},
        {hy / "hy_di_05.png", rimPlate(400, 240, panel, rim)},
        {hy / "hy_di_09.png", rimPlate(520, 440, panel, rim)},
        {hy / "hy_di_12.png", rimPlate(440, 260, panel, rim)},
        {hy / "hy_di_15.png", rimPlate(520, 440, panel, rim)},
        {hy / "hy_di_10.png", rimPlate(440, 70, row, rowRim)},
        {hy / "hy_di_16.png", rimPlate(440, 60, row, rowRim)},
        {hy / "hy_btn_close.png", closeCross(60)},
        {hy / "hy_btn_ok.png", rimPlate(130, 50, {150, 100, 40, 255}, light)},
        {hy / "hy_btn_cancel.png", rimPlate(130, 50, button, light)},
        {hy / "hy_btn_menu.png", rimPlate(180, 44, button, light)},
        {hy / "hy_btn_search.png", rimPlate(90, 44, button, light)},
        {hy / "hy_btn_search2.png", rimPlate(90, 44, button, light)},
        {hy / "hy_btn_add.png", rimPlate(90, 44, {60, 110, 60, 255}, light)},
        {hy / "hy_yisq.png", rimPlate(90, 44, {90, 88, 86, 255}, {140, 140, 140, 255})},
        {hy / "hy_btn_tyqb.png", rimPlate(110, 44, {60, 110, 60, 255}, light)},
        {hy / "hy_btn_jjqb.png", rimPlate(110, 44, {130, 50, 40, 255}, light)},
        {hy / "hy_btn_ty.png", rimPlate(70, 40, {60, 110, 60, 255}, light)},
        {hy / "hy_btn_jj.png", rimPlate(70, 40, {130, 50, 40, 255}, light)},
        {hy / "hy_kuang.png", rimPlate(40, 40, {30, 28, 34, 255}, light)},
        {hy / "hy_gou.png", tickMark(40, {120, 230, 90, 255})},
        {hy / "hy_box.png", rimPlate(30, 30, {30, 28, 34, 255}, light)},
        {hy / "hy_tick.png", tickMark(30, {120, 230, 90, 255})},
        {mail / "mail_di_01.png", rimPlate(900, 600, panel, rim)},
        {mail / "mail_row.png", rimPlate(360, 90, row, rowRim)},
        {mail / "mail_06.png", envelope(60, {240, 220, 160, 255}, {150, 100, 40, 255})},
        {mail / "mail_05.png", envelope(60, {150, 146, 140, 255}, {90, 86, 80, 255})},
        {mail / "mail_acc.png", rimPlate(30, 30, {200, 160, 60, 255}, {250, 230, 160, 255})},
        {mail / "mail_slot.png", rimPlate(80, 80, {30, 28, 34, 255}, rowRim)},
        {mail / "mail_btn.png", rimPlate(140, 50, {150, 100, 40, 255}, light)},
        {mail / "mail_btn_all.png", rimPlate(140, 50, button, light)},
        {mail / "mail_08.png", wordPlate(100, 30, {250, 230, 170, 255}, 2)},
        {mail / "mail_08_2.png", wordPlate(100, 30, {150, 146, 140, 255}, 3)},
    };
    for (const auto& p : pictures) {
        if (!writeAtomically(p.image, p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
