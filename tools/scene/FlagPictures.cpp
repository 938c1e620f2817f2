/*
 * Draws small flags from filled bands and strokes and saves each as a PNG named after its
 * language. A single table pairs each language name with a drawing function; Names lists its keys
 * and Write runs its functions, so the two can't drift apart. Striped flags share one helper that
 * takes relative widths, while the English flag has a function of its own.
 */
#include "tools/scene/FlagPictures.h"

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/rendering/Texture.h"
#include "engine/rendering/VectorCanvas.h"

#include <array>
#include <functional>
#include <utility>

namespace Scenes
{

namespace
{

// Size of each flag in pixels, a ratio of 3 to 2.
constexpr int WIDTH = 96;
constexpr int HEIGHT = 64;

using Stripes = std::vector<std::pair<Engine::Color, float>>;

// Converts channels of 0 to 255 to the range 0 to 1 and makes the colour opaque: 51 becomes 0.2.
// Values outside the range are not clamped.
Engine::Color Rgb(int r, int g, int b)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1};
}

/// Stripes from the top down (horizontal) or from the left (vertical), each with its share of the flag.
void Stripe(Engine::VectorCanvas& canvas, const Stripes& stripes, bool horizontal)
{
    // The shares are relative, so they need not add up to anything particular. The Spanish shares
    // 1, 2 and 1 on 64 pixels give bands of 16, 32 and 16.
    float total = 0;
    for (const auto& [colour, share] : stripes)
        total += share;
    float at = 0;
    for (const auto& [colour, share] : stripes)
    {
        float length = share / total * static_cast<float>(horizontal ? HEIGHT : WIDTH);
        // y runs upwards, so a horizontal stripe is measured down from the top edge: the first
        // Spanish band covers y 48 to 64.
        Engine::Rect band = horizontal
                                ? Engine::Rect(0, static_cast<float>(HEIGHT) - at - length, WIDTH, length)
                                : Engine::Rect(at, 0, length, HEIGHT);
        canvas.FillRoundedRect(band, 0, colour);
        at += length;
    }
}

/// A blue field with a white-edged red cross.
void Cross(Engine::VectorCanvas& canvas)
{
    // Later shapes cover earlier ones, so the order is field, diagonals, upright cross, with white
    // under red each time.
    canvas.FillRoundedRect({0, 0, WIDTH, HEIGHT}, 0, Rgb(1, 33, 105));
    const float w = WIDTH, h = HEIGHT;
    canvas.StrokePath({{0, 0}, {w, h}}, 10, Rgb(255, 255, 255));
    canvas.StrokePath({{0, h}, {w, 0}}, 10, Rgb(255, 255, 255));
    canvas.StrokePath({{0, 0}, {w, h}}, 4, Rgb(200, 16, 46));
    canvas.StrokePath({{0, h}, {w, 0}}, 4, Rgb(200, 16, 46));
    // The white bar spans x 38 to 58 and the red one 42 to 54, which leaves a white edge of 4 on
    // each side.
    canvas.FillRoundedRect({w / 2 - 10, 0, 20, h}, 0, Rgb(255, 255, 255));
    canvas.FillRoundedRect({0, h / 2 - 10, w, 20}, 0, Rgb(255, 255, 255));
    canvas.FillRoundedRect({w / 2 - 6, 0, 12, h}, 0, Rgb(200, 16, 46));
    canvas.FillRoundedRect({0, h / 2 - 6, w, 12}, 0, Rgb(200, 16, 46));
}

// Built on the first call and kept for the whole run, so the returned reference stays valid. A
// vector keeps the order written here.
const std::vector<std::pair<std::string, std::function<void(Engine::VectorCanvas&)>>>& Flags()
{
    static const std::vector<std::pair<std::string, std::function<void(Engine::VectorCanvas&)>>> flags = {
        {"English", Cross},
        {"German",
         [](auto& c) {
             Stripe(c, {{Rgb(0, 0, 0), 1}, {Rgb(221, 0, 0), 1}, {Rgb(255, 206, 0), 1}}, true);
         }},
        {"French",
         [](auto& c) {
             Stripe(c, {{Rgb(0, 85, 164), 1}, {Rgb(255, 255, 255), 1}, {Rgb(239, 65, 53), 1}}, false);
         }},
        {"Italian",
         [](auto& c) {
             Stripe(c, {{Rgb(0, 146, 70), 1}, {Rgb(241, 242, 241), 1}, {Rgb(206, 43, 55), 1}}, false);
         }},
        {"Spanish",
         [](auto& c) {
             Stripe(c, {{Rgb(170, 21, 27), 1}, {Rgb(241, 191, 0), 2}, {Rgb(170, 21, 27), 1}}, true);
         }},
        {"Dutch",
         [](auto& c) {
             Stripe(c, {{Rgb(174, 28, 40), 1}, {Rgb(255, 255, 255), 1}, {Rgb(33, 70, 139), 1}}, true);
         }},
    };
    return flags;
}

} // namespace

std::vector<std::string> FlagPictures::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, draw] : Flags())
        names.push_back(name);
    return names;
}

Engine::Status FlagPictures::Write(const std::string& folder)
{
    for (const auto& [name, draw] : Flags())
    {
        // Each flag gets a fresh canvas, so nothing of the previous one shows through.
        Engine::VectorCanvas canvas(WIDTH, HEIGHT);
        draw(canvas);
        // The first failed save ends the run with its error; flags written before it stay in the
        // folder.
        if (Engine::Status saved = canvas.ToTexture(name)->Save(folder + "/" + name + ".png"); !saved)
            return saved;
    }
    return Engine::Status::Success();
}

} // namespace Scenes
