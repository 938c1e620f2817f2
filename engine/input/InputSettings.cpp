/*
 * Turns the JSON text of the input settings into a list of InputAxis bindings. Load fetches the
 * text resource and hands it to Parse, which runs one AxisReader over each entry of the "axes"
 * list. The reader checks each field it knows and stops at the first fault, whose text travels up
 * through the Result to the log in Load. Reading is all or nothing: one faulty binding rejects the
 * whole list.
 */
#include "engine/input/InputSettings.h"

#include "engine/diagnostics/Log.h"
#include "engine/files/Resources.h"
#include "engine/files/TextAsset.h"
#include "engine/text/Json.h"

#include <optional>

namespace Engine
{
namespace
{

/// Reads one binding; the reason of the first fault it finds goes to error.
class AxisReader
{
public:
    // The entry is held by reference and must outlive the reader; the label is a copy because Read
    // extends it.
    AxisReader(const Json& entry, std::string where) : m_entry(entry), m_where(std::move(where)) {}

    // Call it once per reader, since every run that finds a name appends it to the label again.
    std::optional<InputAxis> Read()
    {
        if (!m_entry.is_object())
            return Fail("is no object");
        InputAxis axis;
        if (!m_entry.contains("name") || !m_entry["name"].is_string() ||
            m_entry["name"].get<std::string>().empty())
            return Fail("has no \"name\"");
        axis.name = m_entry["name"].get<std::string>();
        // From here on errors carry the name too, for example: axes[2] ("Fire") "dead" is no
        // number.
        m_where += " (\"" + axis.name + "\")";
        // The type has to be read before the sensitivity, because the default of 1 for mouse and
        // joystick depends on it. A "sensitivity" in the entry still overrides that default in the
        // chain below.
        bool ok = ReadType(axis.type);
        if (axis.type != InputAxisType::KeyOrMouseButton)
            axis.sensitivity = 1.0f;
        // The && chain stops at the first field that fails, so m_error keeps the reason of that
        // field and is not overwritten by a later one.
        ok = ok && ReadKey("negativeButton", axis.negativeButton) &&
             ReadKey("positiveButton", axis.positiveButton) &&
             ReadKey("altNegativeButton", axis.altNegativeButton) &&
             ReadKey("altPositiveButton", axis.altPositiveButton) && ReadNumber("gravity", axis.gravity) &&
             ReadNumber("dead", axis.dead) && ReadNumber("sensitivity", axis.sensitivity) &&
             ReadFlag("snap", axis.snap) && ReadFlag("invert", axis.invert) &&
             ReadWhole("axis", axis.axis, 1) && ReadWhole("joyNum", axis.joyNum, 0);
        if (!ok)
            return std::nullopt;
        return axis;
    }

    const std::string& Error() const { return m_error; }

private:
    // Returning nullopt_t lets Read hand the result straight back as its empty optional.
    std::nullopt_t Fail(const std::string& reason)
    {
        m_error = m_where + " " + reason;
        return std::nullopt;
    }
    // Always returns false, so a field reader can report a fault and end the chain in Read with
    // one statement.
    bool FailField(const char* field, const std::string& reason)
    {
        Fail(std::string("\"") + field + "\" " + reason);
        return false;
    }

    bool ReadType(InputAxisType& type)
    {
        if (!m_entry.contains("type"))
            return true;
        const Json& value = m_entry["type"];
        // A value that is not text takes the same empty result as an unknown name, so both end in
        // the one error below.
        std::optional<InputAxisType> parsed =
            value.is_string() ? EnumInfo::Parse<InputAxisType>(value.get<std::string>(), true) : std::nullopt;
        if (!parsed)
            return FailField("type", "is none of KeyOrMouseButton, MouseMovement, JoystickAxis");
        type = *parsed;
        return true;
    }
    bool ReadKey(const char* field, KeyCode& key)
    {
        if (!m_entry.contains(field))
            return true;
        const Json& value = m_entry[field];
        if (!value.is_string())
            return FailField(field, "is no text");
        std::string name = value.get<std::string>();
        // An empty name counts as no binding and leaves the key at the default it came with,
        // KeyCode::None.
        if (name.empty())
            return true;
        std::optional<KeyCode> parsed = EnumInfo::Parse<KeyCode>(name, true);
        if (!parsed)
            return FailField(field, "names no key: \"" + name + "\"");
        key = *parsed;
        return true;
    }
    bool ReadNumber(const char* field, float& number)
    {
        if (!m_entry.contains(field))
            return true;
        // Whole numbers pass as well, so a gravity of 3 is read as 3.0.
        if (!m_entry[field].is_number())
            return FailField(field, "is no number");
        number = m_entry[field].get<float>();
        return true;
    }
    bool ReadFlag(const char* field, bool& flag)
    {
        if (!m_entry.contains(field))
            return true;
        if (!m_entry[field].is_boolean())
            return FailField(field, "is no true or false");
        flag = m_entry[field].get<bool>();
        return true;
    }
    bool ReadWhole(const char* field, int& number, int minimum)
    {
        if (!m_entry.contains(field))
            return true;
        // With a minimum of 1 an "axis" of 0 is refused, while "joyNum" passes 0 as its minimum
        // and accepts it. A number written as 1.0 is refused too, since JSON parsing makes it a
        // floating-point value.
        if (!m_entry[field].is_number_integer() || m_entry[field].get<long long>() < minimum)
            return FailField(field, "is no whole number from " + std::to_string(minimum));
        number = m_entry[field].get<int>();
        return true;
    }

    const Json& m_entry;
    std::string m_where;
    std::string m_error;
};

} // namespace

Result<InputSettings> InputSettings::Parse(std::string_view jsonText)
{
    Result<Json> document = JsonText::Parse(jsonText);
    if (!document)
        return Result<InputSettings>::Failure(document.Error());
    // The checks run from the outside in: the list can be looked up only once the document is
    // known to be an object that contains it.
    if (!document->is_object() || !document->contains("axes") || !(*document)["axes"].is_array())
        return Result<InputSettings>::Failure("the text holds no \"axes\" list");
    std::vector<InputAxis> axes;
    const Json& entries = (*document)["axes"];
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        // The index in the label counts from 0, so the third binding is reported as axes[2].
        AxisReader reader(entries[i], "axes[" + std::to_string(i) + "]");
        std::optional<InputAxis> axis = reader.Read();
        if (!axis)
            return Result<InputSettings>::Failure(reader.Error());
        // Bindings keep the order of the file, and repeated names are kept, since several bindings
        // may share one.
        axes.push_back(std::move(*axis));
    }
    return InputSettings(std::move(axes));
}

InputSettings InputSettings::Load(const std::string& path)
{
    auto* text = Resources::Load<TextAsset>(path);
    if (!text)
        return InputSettings();
    Result<InputSettings> settings = Parse(text->Text());
    if (!settings)
    {
        Log::Error("The input settings \"" + path + "\" are malformed (" + settings.Error() +
                   "); named axes and buttons read 0 until the file is mended.");
        return InputSettings();
    }
    return std::move(settings).Value();
}

} // namespace Engine
