/*
 * Holds the single shared set of services, built on first use.
 */
#include "client/frame/FrameServices.h"

namespace client {

FrameServices& frameServices() {
    static FrameServices services;
    return services;
}

}  // namespace client
