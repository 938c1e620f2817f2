// The Gaussian blur against OpenCV's cv::GaussianBlur (same sigma, replicated border, all of OpenCV's
// threads) on RGBA images of 256, 1024 and 4096 pixels square at sigma 1, 4, 16 and 32. Each blur iteration
// also times, outside the measured time, one OpenCV blur and one plain copy of the image's bytes:
// "vsOpenCv" is OpenCV's time over ours (above 1: we are faster), "copyShare" the copy's time over ours
// (the share of the memory bandwidth limit reached, 1 being a blur as fast as copying the image once).
// Both blurs make a new image each time, as the framework's blur returns a new texture.
// Goals: our time flat in sigma; vsOpenCv >= 1 at sigma >= 4 on 1024 and 4096.

#include "framework/ui/effects/GaussianBlur.h"

#include "engine/math/Color32.h"
#include "engine/rendering/Texture.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

/// The same random picture as a texture and as an OpenCV matrix over the texture's bytes.
struct Picture
{
    explicit Picture(int side) : texture("Noise", side, side)
    {
        std::mt19937 random(side);
        std::vector<Engine::Color32> pixels(static_cast<std::size_t>(side) * side);
        for (Engine::Color32& pixel : pixels)
            pixel = Engine::Color32(random() % 256, random() % 256, random() % 256, random() % 256);
        texture.SetPixels(std::move(pixels));
        matrix = cv::Mat(side, side, CV_8UC4, const_cast<Engine::Color32*>(texture.Pixels().data()));
    }

    Engine::Texture texture;
    cv::Mat matrix;
};

Picture& PictureOf(int side)
{
    static std::map<int, std::unique_ptr<Picture>> pictures;
    std::unique_ptr<Picture>& picture = pictures[side];
    if (!picture)
        picture = std::make_unique<Picture>(side);
    return *picture;
}

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_GaussianBlur(benchmark::State& state)
{
    int side = static_cast<int>(state.range(0));
    int sigma = static_cast<int>(state.range(1));
    Picture& picture = PictureOf(side);
    std::size_t bytes = picture.matrix.total() * picture.matrix.elemSize();
    std::vector<unsigned char> copy(bytes);
    double ours = 0, openCv = 0, copying = 0;
    for (auto _ : state)
    {
        Clock::time_point start = Clock::now();
        std::unique_ptr<Engine::Texture> result =
            Zemu::GaussianBlur(&picture.texture, 0).Process(sigma, false);
        benchmark::DoNotOptimize(result.get());
        ours += SecondsSince(start);

        state.PauseTiming();
        start = Clock::now();
        cv::Mat blurred;
        cv::GaussianBlur(picture.matrix, blurred, cv::Size(0, 0), sigma, sigma, cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(blurred.data);
        openCv += SecondsSince(start);
        start = Clock::now();
        std::memcpy(copy.data(), picture.matrix.data, bytes);
        benchmark::DoNotOptimize(copy.data());
        copying += SecondsSince(start);
        state.ResumeTiming();
    }
    state.counters["vsOpenCv"] = openCv / ours;
    state.counters["copyShare"] = copying / ours;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

BENCHMARK(BM_GaussianBlur)
    ->ArgsProduct({{256, 1024, 4096}, {1, 4, 16, 32}})
    ->ArgNames({"side", "sigma"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
