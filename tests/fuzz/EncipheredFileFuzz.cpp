#include "framework/services/io/TextCrypt.h"
#include "game/persistence/XmlEncryptor.h"
#include "tests/fuzz/QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::QuietLog();
    return 0;
}

// Any bytes as the two enciphered files: the save and settings documents (AES-256-ECB) and the
// framework's enciphered JSON files (AES-256-CBC): a text or an error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const XmlEncryptor documents(Engine::Bytes(32, 0x42));
    static const Zemu::IO::TextCrypt texts("fuzzing");
    Engine::Bytes bytes(data, data + size);
    (void)documents.Decrypt(bytes);
    try
    {
        (void)texts.Decrypt(bytes);
    }
    catch (const std::runtime_error&)
    {
        // Undecipherable bytes are reported this way by design.
    }
    return 0;
}
