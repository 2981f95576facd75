// OpenSSL's libcrypto, opened when the game first asks for random bytes or
// a digest (a sign-in) instead of when the process starts: 3 MB of a run's
// memory that a run without a sign-in has no use for. Without the library
// the forwarders fail as OpenSSL does: no random bytes, no digest.
//
// An OpenSSL function the game starts calling needs its forwarder here (the
// link fails until it has one).
#include "platform/engine/LateLibrary.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

const Engine::LateLibrary& LibCrypto() {
    static const Engine::LateLibrary library("libcrypto.so.3");
    return library;
}

} // namespace

extern "C" {

int RAND_bytes(unsigned char* bytes, int count) {
    static const auto function = LibCrypto().Find<decltype(RAND_bytes)>("RAND_bytes");
    return function ? function(bytes, count) : 0;
}

int EVP_Digest(const void* data, size_t count, unsigned char* digest, unsigned int* size, const EVP_MD* type,
               ENGINE* engine) {
    static const auto function = LibCrypto().Find<decltype(EVP_Digest)>("EVP_Digest");
    return function ? function(data, count, digest, size, type, engine) : 0;
}

const EVP_MD* EVP_sha256(void) {
    static const auto function = LibCrypto().Find<decltype(EVP_sha256)>("EVP_sha256");
    return function ? function() : nullptr;
}

} // extern "C"
