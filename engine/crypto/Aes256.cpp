/*
 * Enciphers and deciphers whole buffers with AES-256 through OpenSSL's EVP interface. The public
 * methods share one helper, which checks sizes, runs the cipher and turns failures into error
 * results. ECB leaves the padding to OpenSSL; CBC switches that off and adds its own before the
 * helper call, or strips it afterwards.
 */
#include "engine/crypto/Aes256.h"

#include "engine/crypto/SecureRandom.h"

#include <openssl/evp.h>

#include <memory>

namespace Engine
{
namespace
{

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

/// One whole-buffer cipher operation; padding by OpenSSL (PKCS7) or none.
Result<Bytes> Run(const EVP_CIPHER* cipher, const Bytes& key, const Bytes* iv, const Bytes& input,
                  bool encrypt, bool pkcs7)
{
    if (key.size() != Aes256::KEY_SIZE)
        return Result<Bytes>::Failure("the key must be 32 bytes, not " + std::to_string(key.size()));
    if (iv && iv->size() != Aes256::BLOCK_SIZE)
        return Result<Bytes>::Failure("the initialisation vector must be 16 bytes, not " +
                                      std::to_string(iv->size()));
    // Padding is applied before enciphering, so valid cipher text comes in whole 16-byte blocks;
    // plain text may have any length.
    if (!encrypt && input.size() % Aes256::BLOCK_SIZE != 0)
        return Result<Bytes>::Failure("the cipher text is not a whole number of blocks");
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv ? iv->data() : nullptr,
                                      encrypt ? 1 : 0) != 1)
        return Result<Bytes>::Failure("the cipher could not be set up");
    EVP_CIPHER_CTX_set_padding(context.get(), pkcs7 ? 1 : 0);
    // Leaves room for one more block, since PKCS7 adds 1 to 16 bytes: 16 bytes of input give 32 of
    // output.
    Bytes output(input.size() + Aes256::BLOCK_SIZE);
    int written = 0;
    int finalWritten = 0;
    // The final call writes behind what the update produced; with PKCS7 on, deciphering also
    // checks and removes the padding there, so a wrong key usually shows up at this point.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1)
        return Result<Bytes>::Failure(encrypt
                                          ? "the data could not be enciphered"
                                          : "the data could not be deciphered (wrong key or damaged bytes)");
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

} // namespace

Result<Bytes> Aes256::EncryptEcb(const Bytes& key, const Bytes& plain)
{
    return Run(EVP_aes_256_ecb(), key, nullptr, plain, true, true);
}

Result<Bytes> Aes256::DecryptEcb(const Bytes& key, const Bytes& cipher)
{
    return Run(EVP_aes_256_ecb(), key, nullptr, cipher, false, true);
}

Result<Bytes> Aes256::EncryptCbc(const Bytes& key, const Bytes& iv, const Bytes& plain)
{
    // Between 1 and 16, never 0: 20 bytes get 12 more (11 random ones, then the value 12), and 16
    // bytes get a whole extra block.
    std::size_t padding = BLOCK_SIZE - plain.size() % BLOCK_SIZE;
    Bytes padded = plain;
    Bytes filler = SecureRandom::RandomBytes(padding - 1);
    padded.insert(padded.end(), filler.begin(), filler.end());
    padded.push_back(static_cast<std::uint8_t>(padding));
    return Run(EVP_aes_256_cbc(), key, &iv, padded, true, false);
}

Result<Bytes> Aes256::DecryptCbc(const Bytes& key, const Bytes& iv, const Bytes& cipher)
{
    // Needed for back() below, as an empty buffer passes the whole-block check in Run.
    if (cipher.empty())
        return Result<Bytes>::Failure("the cipher text is empty");
    Result<Bytes> padded = Run(EVP_aes_256_cbc(), key, &iv, cipher, false, false);
    if (!padded)
        return padded;
    Bytes plain = std::move(padded).Value();
    std::size_t padding = plain.back();
    // Only the length byte is tested, because the filler before it is random and gives nothing to
    // compare.
    if (padding == 0 || padding > BLOCK_SIZE || padding > plain.size())
        return Result<Bytes>::Failure(
            "the data could not be deciphered (bad padding: wrong key or damaged bytes)");
    plain.resize(plain.size() - padding);
    return plain;
}

} // namespace Engine
