/*
 * Looks up the cipher key of one file in a packed JSON resource and checks it step by step. Each
 * failing step returns its own error text, so a caller can report which part is wrong.
 */
#include "game/persistence/CipherSettings.h"

#include "engine/crypto/Aes256.h"
#include "engine/files/Resources.h"
#include "engine/files/TextAsset.h"
#include "engine/text/Json.h"

Engine::Result<Engine::Bytes> CipherSettings::KeyFor(const std::string& file)
{
    using Failure = Engine::Result<Engine::Bytes>;
    auto* resource = Engine::Resources::Load<Engine::TextAsset>("CipherSettings");
    if (!resource)
        return Failure::Failure("the resource 'CipherSettings' is missing");
    Engine::Result<Engine::Json> settings = Engine::JsonText::Parse(resource->Text());
    if (!settings || !settings->is_object())
        return Failure::Failure("the resource 'CipherSettings' is not a JSON object");
    auto entry = settings->find(file);
    // The type is tested before the value is read as a string, so a number or null in the entry
    // ends in this error.
    if (entry == settings->end() || !entry->is_string())
        return Failure::Failure("'CipherSettings' has no key for '" + file + "'");
    Engine::Bytes key = Engine::ToBytes(entry->get<std::string>());
    // The length is checked here so that the error names the file; a key of 31 characters is
    // refused before any cipher call sees it.
    if (key.size() != Engine::Aes256::KEY_SIZE)
        return Failure::Failure("the key for '" + file + "' in 'CipherSettings' is not 32 characters long");
    return key;
}
