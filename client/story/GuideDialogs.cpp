#include "client/story/GuideDialogs.h"

namespace client {

void CloseUI_XiaoHuaTips() {}

}  // namespace client
