// Digests and signatures of the update services: SHA-256 of files and Ed25519 signatures of
// version files, through OpenSSL's EVP interface.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace native::update {

// Lower-case hex of bytes, and back (false on an odd length or a character that is no hex).
std::string toHex(std::string_view bytes);
bool fromHex(std::string_view hex, std::string& bytes);

// A running SHA-256.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    void update(std::string_view data);
    // The digest as 64 lower-case hex digits; the digest of nothing when OpenSSL failed.
    std::string hex();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

std::string sha256Hex(std::string_view data);

// True when signature (64 bytes) is a valid Ed25519 signature of message under the raw
// 32-byte public key.
bool ed25519Verify(std::string_view publicKey, std::string_view message,
                   std::string_view signature);

// Signs message with the Ed25519 private key in PEM form (PKCS#8, as "openssl genpkey
// -algorithm ed25519" writes it). False with the reason in error.
bool ed25519Sign(const std::string& privateKeyPem, std::string_view message, std::string& signature,
                 std::string& error);

}  // namespace native::update
