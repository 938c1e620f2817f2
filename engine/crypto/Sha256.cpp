/*
 * Computes the digest in one OpenSSL call and sizes the result to the length that call reports.
 */
#include "engine/crypto/Sha256.h"

#include <openssl/evp.h>

namespace Engine
{

Bytes Sha256::Hash(const Bytes& data)
{
    Bytes digest(DIGEST_SIZE);
    unsigned int size = 0;
    EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha256(), nullptr);
    digest.resize(size);
    return digest;
}

} // namespace Engine
