/*
 * Turns the argument words into options in one left-to-right pass, starting from the defaults; a
 * repeated option overwrites its earlier value. The first word it can't use ends the pass with
 * error filled and no options.
 */
#include "app/AppOptions.h"

#include <charconv>

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& arguments, std::string& error)
{
    AppOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& argument = arguments[i];
        // A value option given last, such as a closing --frames, matches no branch and ends in the
        // error below. The following word is taken whatever it looks like: --scene --headless asks
        // for a scene named --headless.
        bool hasValue = i + 1 < arguments.size();
        if (argument == "--headless")
            options.headless = true;
        else if (argument == "--developer")
            options.developer = true;
        else if (argument == "--frames" && hasValue)
        {
            const std::string& text = arguments[++i];
            int frames = 0;
            auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), frames);
            // from_chars stops at the first non-digit, so 12x gives 12 with end before the x.
            if (failure != std::errc() || end != text.data() + text.size() || frames < 1)
            {
                error = "--frames needs a whole number of at least 1, not '" + text + "'";
                return std::nullopt;
            }
            options.frames = frames;
        }
        else if (argument == "--screenshot" && hasValue)
            options.screenshot = arguments[++i];
        else if (argument == "--scene" && hasValue)
            options.scene = arguments[++i];
        else if (argument == "--script" && hasValue)
            options.script = arguments[++i];
        else
        {
            error = "unknown or incomplete argument '" + argument + "'";
            return std::nullopt;
        }
    }
    return options;
}

const char* AppOptions::Usage()
{
    return "usage: brindlet [--headless] [--frames N] [--screenshot FILE] [--scene NAME] [--script FILE] "
           "[--developer]";
}
