// The festival-family screens' pictures: the panels and pages of the festival, merged-server,
// mid-autumn and server-ranking layouts, their buttons, tab and title images, day buttons,
// claim glows and marks, the progress bars, the mid-autumn banner, the card back and the card
// marks.
#pragma once

#include <filesystem>
#include <vector>

#include "BagScreens.h"
#include "Draw.h"
#include "Treasures.h"

namespace drawkit {

// Renders a fixed table of interface pictures and writes each one as a file under the given
// resource root. Each table row gives a relative path, a pixel size and a look; the loop turns the
// look into a plate, word plate or ring and hands the result straight to writeAtomically. Only one
// image is held at a time, since the table stores sizes and not pixels. The first failed write
// ends the run with false, leaving the files already written in place and the later rows
// untouched.
inline bool drawFestivalEventPictures(const std::filesystem::path& res) {
    // A look picks the drawing helper and its colours, not the picture's role on screen: the
    // zq_06_tab pictures, for instance, use Button and not Tab. No number or text of the row's own
    // is drawn, so two rows with the same look and size, such as ld_btn_41 and ld_btn_42, give
    // identical pixels under different names.
    enum class Look { Panel, Button, Tab, Title, Glow, Mark, Bar, Card };
    struct Picture {
        // Relative to UIEditor/zerarurezudare, with its subfolder included. It must not start with
        // a slash, because joining an absolute path would drop the resource root.
        const char* path;
        // Size in pixels. Every look except Glow passes both values on unchanged.
        int w, h;
        Look look;
    };
    // Rows are written in this order, and the array takes its length from them, so adding a
    // picture needs only a new row. Most go to huodong, the folder drawEventPictures also writes
    // to, so names must stay distinct across both functions or the two would write to the same
    // path.
    const Picture pictures[] = {
        {"huodong/hd_banner.png", 860, 90, Look::Title},
        {"huodong/hd_days_bar.png", 480, 16, Look::Bar},
        {"huodong/hd_bar_bg.png", 480, 16, Look::Panel},
        {"huodong/hd_bg.png", 900, 600, Look::Panel},
        {"huodong/hd_claim.png", 120, 50, Look::Button},
        {"huodong/hd_claim_text.png", 80, 30, Look::Button},
        {"huodong/hd_day.png", 80, 80, Look::Tab},
        {"huodong/hd_day1.png", 60, 24, Look::Tab},
        {"huodong/hd_day2.png", 60, 24, Look::Tab},
        {"huodong/hd_day3.png", 60, 24, Look::Tab},
        {"huodong/hd_day4.png", 60, 24, Look::Tab},
        {"huodong/hd_day5.png", 60, 24, Look::Tab},
        {"huodong/hd_days_bg.png", 600, 300, Look::Panel},
        {"huodong/hd_exchange_text.png", 80, 30, Look::Button},
        {"huodong/hd_glow.png", 140, 70, Look::Glow},
        {"huodong/hd_go.png", 160, 60, Look::Button},
        {"huodong/hd_page.png", 640, 330, Look::Panel},
        {"huodong/hd_page41.png", 640, 330, Look::Panel},
        {"huodong/hd_page42.png", 640, 330, Look::Panel},
        {"huodong/hd_page44.png", 640, 330, Look::Panel},
        {"huodong/hd_page48.png", 640, 330, Look::Panel},
        {"huodong/hd_page49.png", 640, 330, Look::Panel},
        {"huodong/hd_page50.png", 640, 330, Look::Panel},
        {"huodong/hd_title.png", 640, 60, Look::Title},
        {"huodong/hf_bg.png", 900, 600, Look::Panel},
        {"huodong/hf_btn_27.png", 120, 44, Look::Tab},
        {"huodong/hf_btn_28.png", 120, 44, Look::Tab},
        {"huodong/hf_btn_29.png", 120, 44, Look::Tab},
        {"huodong/hf_btn_30.png", 120, 44, Look::Tab},
        {"huodong/hf_btn_31.png", 120, 44, Look::Tab},
        {"huodong/hf_btn_97.png", 120, 44, Look::Tab},
        {"huodong/hf_login_bg.png", 640, 370, Look::Panel},
        {"huodong/hf_title.png", 640, 60, Look::Title},
        {"huodong/hf_title_27.png", 640, 60, Look::Title},
        {"huodong/hf_title_28.png", 640, 60, Look::Title},
        {"huodong/hf_title_29.png", 640, 60, Look::Title},
        {"huodong/hf_title_30.png", 640, 60, Look::Title},
        {"huodong/hf_title_31.png", 640, 60, Look::Title},
        {"huodong/hf_title_97.png", 640, 60, Look::Title},
        {"huodong/ld_btn_3.png", 120, 44, Look::Tab},
        {"huodong/ld_btn_41.png", 120, 44, Look::Tab},
        {"huodong/ld_btn_42.png", 120, 44, Look::Tab},
        {"huodong/ld_btn_43.png", 120, 44, Look::Tab},
        {"huodong/ld_btn_44.png", 120, 44, Look::Tab},
        {"huodong/ld_btn_48.png", 120, 44, Look::Tab},
        {"huodong/ld_btn_49.png", 120, 44, Look::Tab},
        {"huodong/ld_btn_50.png", 120, 44, Look::Tab},
        {"huodong/ld_btn_51.png", 120, 44, Look::Tab},
        {"huodong/ld_btn_99.png", 120, 44, Look::Tab},
        {"huodong/ld_title_3.png", 640, 60, Look::Title},
        {"huodong/ld_title_41.png", 640, 60, Look::Title},
        {"huodong/ld_title_42.png", 640, 60, Look::Title},
        {"huodong/ld_title_43.png", 640, 60, Look::Title},
        {"huodong/ld_title_44.png", 640, 60, Look::Title},
        {"huodong/ld_title_48.png", 640, 60, Look::Title},
        {"huodong/ld_title_49.png", 640, 60, Look::Title},
        {"huodong/ld_title_50.png", 640, 60, Look::Title},
        {"huodong/ld_title_51.png", 640, 60, Look::Title},
        {"huodong/ld_title_99.png", 640, 60, Look::Title},
        {"huodong/qf_02_bg.png", 400, 120, Look::Panel},
        {"huodong/qf_02_cells.png", 380, 84, Look::Button},
        {"huodong/qf_03_bg.png", 400, 40, Look::Panel},
        {"huodong/qf_bg.png", 900, 600, Look::Panel},
        {"huodong/qf_btn_12.png", 120, 44, Look::Tab},
        {"huodong/qf_btn_13.png", 120, 44, Look::Tab},
        {"huodong/qf_title_12.png", 640, 60, Look::Title},
        {"huodong/qf_title_13.png", 640, 60, Look::Title},
        {"huodong/zp_05_1.png", 548, 30, Look::Title},
        {"huodong/zp_05_2.png", 548, 30, Look::Title},
        {"huodong/zp_05_3.png", 548, 30, Look::Title},
        {"huodong/zq_01_bg.png", 620, 110, Look::Panel},
        {"huodong/zq_01_equal.png", 40, 40, Look::Button},
        {"huodong/zq_01_exchange.png", 120, 50, Look::Button},
        {"huodong/zq_02_bg.png", 640, 330, Look::Panel},
        {"huodong/zq_02_go.png", 160, 60, Look::Button},
        {"huodong/zq_03_bg.png", 760, 520, Look::Panel},
        {"huodong/zq_05_bg.png", 548, 100, Look::Panel},
        {"huodong/zq_05_buy.png", 120, 50, Look::Button},
        {"huodong/zq_05_buy_text.png", 80, 30, Look::Button},
        {"huodong/zq_06_bg.png", 640, 330, Look::Panel},
        {"huodong/zq_06_empty.png", 200, 60, Look::Mark},
        {"huodong/zq_06_tab1.png", 120, 44, Look::Button},
        {"huodong/zq_06_tab2.png", 120, 44, Look::Button},
        {"huodong/zq_06_tab3.png", 120, 44, Look::Button},
        {"huodong/zq_07_bg.png", 548, 40, Look::Panel},
        {"huodong/zq_08_bg.png", 640, 330, Look::Panel},
        {"huodong/zq_08_bindyb.png", 140, 56, Look::Button},
        {"huodong/zq_08_yb.png", 140, 56, Look::Button},
        {"huodong/zq_10.png", 860, 90, Look::Title},
        {"huodong/zq_11_1.png", 120, 60, Look::Mark},
        {"huodong/zq_11_2.png", 120, 60, Look::Mark},
        {"huodong/zq_btn_69.png", 120, 44, Look::Tab},
        {"huodong/zq_btn_70.png", 120, 44, Look::Tab},
        {"huodong/zq_btn_71.png", 120, 44, Look::Tab},
        {"huodong/zq_btn_72.png", 120, 44, Look::Tab},
        {"huodong/zq_btn_73.png", 120, 44, Look::Tab},
        {"huodong/zq_btn_96.png", 120, 44, Look::Tab},
        {"huodong/zq_day2.png", 60, 24, Look::Tab},
        {"huodong/zq_day3.png", 60, 24, Look::Tab},
        {"huodong/zq_title_69.png", 640, 60, Look::Title},
        {"huodong/zq_title_70.png", 640, 60, Look::Title},
        {"huodong/zq_title_71.png", 640, 60, Look::Title},
        {"huodong/zq_title_72.png", 640, 60, Look::Title},
        {"huodong/zq_title_73.png", 640, 60, Look::Title},
        {"huodong/zq_title_96.png", 640, 60, Look::Title},
        {"mission/hj_02_03.png", 180, 260, Look::Card},
    };
    // Panel and rim serve the Panel look alone, while gold edges the Button, Tab, Mark and Card
    // looks. The fourth number is alpha, so panels at 245 stay very slightly see-through.
    const Color4B panel{44, 30, 30, 245}, rim{200, 150, 90, 255}, gold{235, 195, 95, 255};
    for (const Picture& p : pictures) {
        // Starts as an empty picture of the row's size and is replaced in the switch. There is no
        // default case: a look added to the enum without a case here would write this empty
        // picture and still count as success.
        Image image(p.w, p.h);
        switch (p.look) {
            case Look::Panel: image = rimPlate(p.w, p.h, panel, rim); break;
            case Look::Button: image = rimPlate(p.w, p.h, {170, 60, 40, 255}, gold); break;
            case Look::Tab: image = rimPlate(p.w, p.h, {120, 70, 50, 255}, gold); break;
            // The last argument is the number of marks on the plate. The titles in the table are
            // 548 pixels wide or more, so they get 8; a title of 300 or less would get 4.
            case Look::Title: image = wordPlate(p.w, p.h, {230, 190, 110, 255}, p.w > 300 ? 8 : 4); break;
            // The ring is fitted to the shorter side, less a margin of 2: the 140 by 70 row passes
            // 70 as the size, 70 / 2 - 2 = 33 as the radius and 6 as the thickness. The picture is
            // therefore square and does not keep the row's width. Alpha 170 lets about a third of
            // what lies behind show through.
            case Look::Glow: image = ring(std::min(p.w, p.h), std::min(p.w, p.h) / 2 - 2, 6, {255, 230, 120, 170}); break;
            case Look::Mark: image = rimPlate(p.w, p.h, {200, 50, 40, 230}, gold); break;
            // The one row with this look, hd_days_bar, has the same 480 by 16 size as hd_bar_bg,
            // which is drawn as a Panel. Change the two sizes together if the fill is to keep
            // covering its background.
            case Look::Bar: image = rimPlate(p.w, p.h, {90, 200, 90, 255}, {40, 120, 40, 255}); break;
            case Look::Card: image = rimPlate(p.w, p.h, {90, 40, 110, 255}, gold); break;
        }
        if (!writeAtomically(image, res / "UIEditor/zerarurezudare" / p.path)) return false;
    }
    return true;
}

}  // namespace drawkit
