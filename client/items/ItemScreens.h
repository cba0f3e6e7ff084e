// The bag and item screens as the other subsystems reach them: each close function closes its
// screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// The bag.
void CloseUI_BagWnd();
// Item-source jumper.
void CloseUI_BagInfoJumper3();
// Item-source jumper, older form.
void CloseUI_BagInfoJumper2();

}  // namespace client
