#include "client/kit/Register.h"

#include <optional>
#include <utility>

#include "client/frame/FrameServices.h"
#include "client/kit/Dialogs.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"

namespace client {

void registerKit() {
    FrameServices& frame = frameServices();
    frame.richText = [](engine::Node* widget, const std::string& text, const std::string& align,
                        float wrapWidth) {
        MMR_EditRichText_Plus(widget, text, align, std::nullopt, std::nullopt, wrapWidth);
    };
    frame.escapeRichText = RichText_Escape;
    frame.singleOkNotice = [](const std::string& text, std::function<void()> onOk) {
        return UI_Tips_SingleOK(text, std::move(onOk));
    };
    frame.closeSingleOkNotice = CloseUI_Tips_SingleOK;
}

}  // namespace client
