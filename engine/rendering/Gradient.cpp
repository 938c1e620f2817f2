/*
 * Evaluates colour gradients from two independent key lists. SetKeys sorts both lists by time, and
 * Evaluate relies on that order when it samples colour and alpha separately, under one shared
 * mode, and joins the results.
 */
#include "engine/rendering/Gradient.h"

#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// The value of sorted keys at time: blended between neighbours, or held from the key at or before it.
template <class Key, class Value, class Read>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Read read)
{
    if (keys.empty())
        return fallback;
    if (time <= keys.front().time)
        return read(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i)
    {
        // Finds the first key later than time. Past the front key, when several keys share a time
        // the last of them wins at that time, which gives a hard step.
        if (time >= keys[i].time)
            continue;
        const Key& before = keys[i - 1];
        if (mode == GradientMode::Fixed)
            return read(before);
        float span = keys[i].time - before.time;
        // Between value 0 at time 0 and value 1 at time 0.5, time 0.25 gives t = 0.5 and a result
        // of 0.5; Fixed would have returned 0.
        float t = span > 0 ? (time - before.time) / span : 1.0f;
        return read(before) + (read(keys[i]) - read(before)) * t;
    }
    return read(keys.back());
}

template <class Key>
void SortByTime(std::vector<Key>& keys)
{
    // Stable, so keys with equal times keep the order they were given in, which decides the two
    // sides of a hard step.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

} // namespace

void GradientColorKey::Describe(TypeBuilder<GradientColorKey>& type)
{
    type.Field("color", &GradientColorKey::color, {}, FieldAccess::Public)
        .Field("time", &GradientColorKey::time, {}, FieldAccess::Public);
}

void GradientAlphaKey::Describe(TypeBuilder<GradientAlphaKey>& type)
{
    type.Field("alpha", &GradientAlphaKey::alpha, {}, FieldAccess::Public)
        .Field("time", &GradientAlphaKey::time, {}, FieldAccess::Public);
}

Gradient::Gradient()
    : Gradient({{Color::White(), 0.0f}, {Color::White(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}})
{
}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
{
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::Describe(TypeBuilder<Gradient>& type)
{
    type.Field("colorKeys", &Gradient::m_colorKeys)
        .Field("alphaKeys", &Gradient::m_alphaKeys)
        .Field("mode", &Gradient::m_mode);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
{
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
    SortByTime(m_colorKeys);
    SortByTime(m_alphaKeys);
}

Color Gradient::Evaluate(float time) const
{
    time = Mathf::Clamp01(time);
    // The key's own alpha is dropped here and filled in from the alpha list below, whose keys may
    // lie at other times. With black to white over 0..1 and alpha 1 to 0 over 0..0.5, time 0.25
    // gives grey 0.25 at alpha 0.5.
    Color color = Sample(m_colorKeys, time, m_mode, Color::White(),
                         [](const GradientColorKey& key)
                         { return Color(key.color.r, key.color.g, key.color.b, 0.0f); });
    color.a = Sample(m_alphaKeys, time, m_mode, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; });
    return color;
}

} // namespace Engine
