// The client's wiring: the one place that names every subsystem. wireClient sets the orders
// that span subsystems (the close-all names) and registers each subsystem with the frame and
// the kit, in the order of the subsystem list. The program calls it before anything else, and
// so does every test program that links the client; a second call does nothing.
#pragma once

namespace client {

void wireClient();

}  // namespace client
