/*
 * Wraps OpenSSL for hex text, running SHA-256 digests and Ed25519 signatures. Failures come back
 * as an empty digest or false, not as exceptions. Each function frees the OpenSSL objects it
 * creates on every path. OpenSSL keeps its errors in a queue per thread, so verification empties
 * that queue and signing turns its oldest entry into the error text.
 */
#include "native/update/Crypto.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace native::update {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

const unsigned char* bytesOf(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Takes the oldest queued error, usually nearest the cause, and drops the rest so they can't turn
// up in a later message.
std::string openSslError() {
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "unknown OpenSSL error";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

}  // namespace

std::string toHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Read as unsigned char: 0xe9 gives 14 and 9, so "e9". As a signed char it would be negative,
    // and so would the index.
    for (unsigned char c : bytes) {
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 0xf]);
    }
    return out;
}

// All or nothing: a bad digit leaves bytes empty, not half filled. "4a" gives 4 * 16 + 10 = 74;
// empty input succeeds with no bytes.
bool fromHex(std::string_view hex, std::string& bytes) {
    bytes.clear();
    if (hex.size() % 2 != 0) return false;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = hexValue(hex[i]);
        int lo = hexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            bytes.clear();
            return false;
        }
        bytes.push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

// The order of the members matters: ok is initialised from ctx. Once ok is false it stays false,
// and both update() and hex() then do nothing more. Freeing a null ctx is allowed.
struct Sha256::Impl {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1;
    ~Impl() { EVP_MD_CTX_free(ctx); }
};

Sha256::Sha256() : impl_(std::make_unique<Impl>()) {}
Sha256::~Sha256() = default;

void Sha256::update(std::string_view data) {
    if (impl_->ok && !data.empty()) {
        impl_->ok = EVP_DigestUpdate(impl_->ctx, data.data(), data.size()) == 1;
    }
}

std::string Sha256::hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!impl_->ok || EVP_DigestFinal_ex(impl_->ctx, digest, &length) != 1) {
        impl_->ok = false;
        return {};
    }
    impl_->ok = false;  // finished; a second hex() gives nothing
    return toHex(std::string_view(reinterpret_cast<const char*>(digest), length));
}

std::string sha256Hex(std::string_view data) {
    Sha256 sha;
    sha.update(data);
    return sha.hex();
}

bool ed25519Verify(std::string_view publicKey, std::string_view message,
                   std::string_view signature) {
    // The raw-key call below is told to read 32 bytes, so the length must be checked first.
    if (publicKey.size() != 32 || signature.size() != 64) return false;
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytesOf(publicKey), 32);
    if (!key) {
        ERR_clear_error();
        return false;
    }
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // Ed25519 hashes internally, hence the null digest and the one-shot call. The result is
    // compared with 1 because OpenSSL may return a negative value on error, which would otherwise
    // count as true.
    bool ok = ctx && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key) == 1 &&
              EVP_DigestVerify(ctx, bytesOf(signature), signature.size(), bytesOf(message),
                               message.size()) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    ERR_clear_error();
    return ok;
}

bool ed25519Sign(const std::string& privateKeyPem, std::string_view message, std::string& signature,
                 std::string& error) {
    signature.clear();
    // The BIO reads straight from the string without copying it; the parsed key does not depend on
    // it, so the BIO can be freed at once.
    BIO* bio = BIO_new_mem_buf(privateKeyPem.data(), static_cast<int>(privateKeyPem.size()));
    EVP_PKEY* key = bio ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    if (!key) {
        error = "cannot read the private key: " + openSslError();
        return false;
    }
    // PEM reading accepts other key types too, such as RSA, so the type is checked before signing.
    if (EVP_PKEY_get_id(key) != EVP_PKEY_ED25519) {
        EVP_PKEY_free(key);
        error = "the private key is not an Ed25519 key";
        return false;
    }
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    unsigned char out[64];
    // Goes in as the room in out and comes back as the signature's length, 64 for Ed25519.
    size_t length = sizeof out;
    bool ok = ctx && EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key) == 1 &&
              EVP_DigestSign(ctx, out, &length, bytesOf(message), message.size()) == 1;
    if (ok) {
        signature.assign(reinterpret_cast<const char*>(out), length);
    } else {
        error = "signing failed: " + openSslError();
    }
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return ok;
}

}  // namespace native::update
