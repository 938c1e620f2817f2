#pragma once

#include "framework/ui/colors/ColorLibrary.h"
#include "framework/ui/colors/ColorManager.h"
#include "framework/ui/colors/IndexedColor.h"

#include "engine/diagnostics/LogCapture.h"

#include "framework/ui/animation/AnimationFixture.h"

#include <vector>

namespace UiTests
{

/// A colour library of three palettes of two colours: "Dark" (black, red), "Light" (white, green) and
/// "Cold" (blue, cyan); palette 0 is current at start and again after the test.
class PaletteFixture : public AnimationFixture
{
protected:
    using Color = Engine::Color;
    using ColorManager = Zemu::Colors::ColorManager;
    using IndexedColor = Zemu::Colors::IndexedColor;

    PaletteFixture()
    {
        AddPalette("Dark", {Color::Black(), Color::Red()});
        AddPalette("Light", {Color::White(), Color::Green()});
        AddPalette("Cold", {Color::Blue(), Color::Cyan()});
    }
    ~PaletteFixture() override { ColorManager::SwitchPalette(0); }

    /// Keeps every colour colour reports.
    void Record(IndexedColor& colour)
    {
        colour.onColorChanged.Add([this](Color reported) { reports.push_back(reported); });
    }

    Engine::LogCapture capture;
    Zemu::Colors::ColorLibrary library{"Colors"};
    std::vector<Color> reports;

private:
    void AddPalette(const char* name, std::vector<Color> colours)
    {
        Zemu::Colors::ColorPalette& palette = library.Palettes().emplace_back();
        palette.name = name;
        for (Color colour : colours)
            palette.Colors().push_back({"", colour});
    }
};

} // namespace UiTests
