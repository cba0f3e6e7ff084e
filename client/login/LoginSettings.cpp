/*
 * Keeps the login secrets and the login settings in two function-local statics, each created on
 * first use. Replacement secrets pass a form check before they are stored, and their digest key is
 * then handed to the native layer, so the stored copy and the native key change together. The
 * plain settings are handed out by mutable reference and have no check.
 */
#include "client/login/LoginSettings.h"

#include <cctype>

#include "client/login/LoginSecrets.h"
#include "engine/core/Log.h"
#include "native/Settings.h"
#include "native/UtilsForLua.h"

namespace client {

int Client_ver = 1002;

namespace {

constexpr const char* kTag = "login";

// Upper-case A to F is refused too: only digits and a to f pass, and the length must be exactly
// 32.
bool isApiKey(const std::string& key) {
    if (key.size() != 32) return false;
    for (char c : key) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
    }
    return true;
}

// "YYYY-MM-DD hh:mm:ss".
bool isCheckTime(const std::string& text) {
    static const std::string form = "0000-00-00 00:00:00";
    if (text.size() != form.size()) return false;
    for (size_t i = 0; i < form.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        // A '0' in the form stands for any digit and every other character must match exactly.
        // Ranges are not looked at, so a month of 99 passes.
        if (form[i] == '0' ? !digit : text[i] != form[i]) return false;
    }
    return true;
}

void applyDigestKey(const LoginSecrets& s) {
    native::setDigestKey(s.digestKey.empty() ? native::settings::kDevelopmentDigestKey
                                             : s.digestKey);
}

// The build's values until replaced; the digest key goes to the native layer at first use.
LoginSecrets& secrets() {
    static LoginSecrets s = [] {
        LoginSecrets b = buildLoginSecrets();
        applyDigestKey(b);
        return b;
    }();
    return s;
}

LoginSettings& settings() {
    static LoginSettings s;
    return s;
}

}  // namespace

LoginSecrets buildLoginSecrets() {
    LoginSecrets s;
    s.apiKey = build_login::kApiKey;
    s.checkTime = build_login::kCheckTime;
    s.digestKey = build_login::kDigestKey;
    s.clientCheckCode = build_login::kClientCheckCode;
    return s;
}

const LoginSecrets& loginSecrets() { return secrets(); }

bool setLoginSecrets(const LoginSecrets& next) {
    // The values themselves never reach a log line.
    if (!isApiKey(next.apiKey)) {
        engine::logError(kTag, "login check key refused: not 32 lower-case hexadecimal digits");
        return false;
    }
    if (!isCheckTime(next.checkTime)) {
        engine::logError(kTag, "login check time refused: not in the form YYYY-MM-DD hh:mm:ss");
        return false;
    }
    secrets() = next;
    // Must follow the assignment above: if that was the first call of secrets(), its initialiser
    // has just applied the build's digest key, and this call puts the new one over it.
    applyDigestKey(next);
    return true;
}

void applyBuildLoginSecrets() {
    if (!setLoginSecrets(buildLoginSecrets())) {
        engine::logError(kTag, "the build's login secrets are malformed; the login will fail");
        // A refusal has changed nothing, so values from an earlier replacement could still be in
        // use. The build's values are stored here without the form check, to keep the result the
        // same as on success.
        secrets() = buildLoginSecrets();
        applyDigestKey(secrets());
    }
}

LoginSettings& loginSettings() { return settings(); }

// Assigns into the same object, so references obtained earlier from loginSettings() stay valid and
// see the defaults.
void resetLoginSettings() { settings() = LoginSettings{}; }

}  // namespace client
