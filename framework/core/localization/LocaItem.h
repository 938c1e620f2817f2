#pragma once

#include "engine/events/Event.h"
#include "framework/core/localization/ILocaUpdate.h"

#include <optional>
#include <string>

namespace Zemu::Localization
{

/// A text bound to a localization key: resolved through Loca on first read, kept, and re-read after
/// every language load.
class LocaItem : public ILocaUpdate
{
public:
    LocaItem() = default;
    /// A copy keeps the text but none of the original's listeners.
    LocaItem(const LocaItem& other);
    LocaItem& operator=(const LocaItem& other);
    ~LocaItem() override = default;

    /// Raised at the end of every Update.
    Engine::Event<> onUpdate;

    /// The text, resolved first when it never was; none without a key or a live Loca.
    const std::optional<std::string>& Value();
    /// False for an empty key; otherwise whether the resolved text is non-empty.
    bool HasValue();
    virtual std::string ToString();
    virtual std::string Key() const = 0;
    /// Re-reads the text from Loca, then raises onUpdate.
    void Update() override;

protected:
    void SetValue(std::optional<std::string> value) { m_value = std::move(value); }

private:
    std::optional<std::string> m_value;
    bool m_initializedValue = false;
};

} // namespace Zemu::Localization
