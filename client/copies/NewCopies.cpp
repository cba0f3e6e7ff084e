#include "client/copies/NewCopies.h"

namespace client {

engine::Node* getNewMultiFuBen() { return nullptr; }
engine::Node* getNewMultiplayerNode() { return nullptr; }
engine::Node* getNewMultiFightNode() { return nullptr; }

}  // namespace client
