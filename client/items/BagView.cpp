#include "client/items/BagView.h"

namespace client {

engine::Node* getBagViewNode() { return nullptr; }
void CloseUI_BagView() {}

}  // namespace client
