/*
 * Copies the given addresses into the process-wide host settings that later requests and logins
 * read. The two halves are independent: an unset one leaves its settings untouched, and only the
 * HTTP half is turned into a URL.
 */
#include "client/login/LocalServices.h"

#include "client/frame/BuildConfig.h"
#include "client/frame/ScreenStack.h"
#include "client/login/LoginSettings.h"
#include "engine/core/Log.h"

namespace client {

std::string serviceUrl(const ServiceAddress& address) {
    // A colon marks an IPv6 address, since names and IPv4 addresses have none. A host already in
    // brackets would get a second pair.
    const bool v6 = address.host.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + address.host + "]" : address.host) + ":" +
           std::to_string(address.port) + "/";
}

void useLocalServices(const LocalServices& services) {
    if (services.http) {
        const std::string url = serviceUrl(*services.http);
        setServiceHost(url);
        setIosServiceHost(url);
        setResourceHost(url);
        loginSettings().lanTestHost = url;
        engine::logInfo("client", "the local HTTP services are at ", url);
    }
    if (services.login) {
        LoginSettings& settings = loginSettings();
        settings.localLoginHost = services.login->host;
        settings.localLoginPort = services.login->port;
        settings.builtInServerIp = services.login->host;
        engine::logInfo("client", "the local login server is at ", services.login->host, ":",
                        services.login->port);
    }
}

}  // namespace client
