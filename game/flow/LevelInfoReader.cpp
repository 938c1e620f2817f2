/*
 * Turns the text resource "LevelInfo" into a table of move limits indexed by part and level. Read
 * loads the text and hands it to Parse, which walks the root's elements and has ReadPart collect
 * each part's limits. No state is kept between calls. A missing resource and malformed XML both
 * give an empty table, while smaller faults are logged and worked around.
 */
#include "game/flow/LevelInfoReader.h"

#include "engine/diagnostics/Log.h"
#include "engine/files/Resources.h"
#include "engine/files/TextAsset.h"
#include "engine/xml/XmlDocument.h"
#include "framework/core/extensions/InvariantText.h"
#include "game/flow/GameController.h"

using Zemu::Extensions::InvariantText;

namespace
{

/// The limits of one part element; a limit that is no integer is logged and counts as 0.
std::vector<int> ReadPart(const Engine::XmlElement& part)
{
    std::vector<int> limits;
    for (const Engine::XmlElement& level : part.Elements())
    {
        std::optional<int> limit = InvariantText::ParseInteger<int>(level.Value());
        if (!limit)
            Engine::Log::Error("LevelInfo: the move limit '" + level.Value() + "' of " + part.Name() + "/" +
                               level.Name() + " is not an integer; the limit is 0.");
        // A bad limit still takes its place in the list, so that later levels keep their index:
        // "12", "x", "8" give {12, 0, 8}.
        limits.push_back(limit.value_or(0));
    }
    return limits;
}

} // namespace

std::vector<std::vector<int>> LevelInfoReader::Read()
{
    auto* resource = Engine::Resources::Load<Engine::TextAsset>("LevelInfo");
    if (!resource)
        return {};
    return Parse(resource->Text());
}

std::vector<std::vector<int>> LevelInfoReader::Parse(const std::string& text)
{
    Engine::Result<Engine::XmlDocument> document = Engine::XmlDocument::Parse(text);
    if (!document)
    {
        Engine::Log::Error("LevelInfo can't be read (" + document.Error() + "); there are no levels.");
        return {};
    }
    std::vector<std::vector<int>> parts;
    // The result never has more parts than TROPHY_REQUIREMENTS has entries, so a part index valid
    // here is valid in that table too.
    const std::size_t maxParts = GameController::TROPHY_REQUIREMENTS.size();
    for (const Engine::XmlElement& element : document->Root().Elements())
    {
        // The substring may stand anywhere in the name. A skipped element uses up no part index,
        // so the next real part follows directly on the previous one.
        if (element.Name().find(GameController::PART_SUBSTRING) == std::string::npos)
        {
            Engine::Log::Error("LevelInfo: the element '" + element.Name() +
                               "' is no part (its name lacks \"Part_\") and is skipped.");
            continue;
        }
        // Tested after the name, so that only a surplus part, not a stray element, sets off the
        // message. Leaving the loop here logs it once, however many parts follow.
        if (parts.size() == maxParts)
        {
            Engine::Log::Error("LevelInfo holds more than " + std::to_string(maxParts) +
                               " parts; only the first " + std::to_string(maxParts) + " are played.");
            break;
        }
        parts.push_back(ReadPart(element));
    }
    return parts;
}
