// The siege gates of map 8800: once a second, while the map is current, each gate cell of
// mydb_CannotWalkFromMonster_tbl is blocked while its gate monster stands and freed when it
// falls, with the gate's decoration image and portal following it.
// Least form: the check is not started; the gate cells stay as shipped.
#pragma once

namespace client {

// Starts the gate check unless it runs already; every map switch calls it.
void Sep_Story_Map_WCZB();

}  // namespace client
