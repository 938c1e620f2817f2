#pragma once

#include "engine/rendering/Texture.h"

#include <memory>
#include <string>

namespace Engine
{

class RenderDevice;

/// A picture on the drawing device that frames and image effects draw into.
class RenderTexture
{
public:
    /// Engine: a picture of width x height pixels on device (the render system makes them).
    RenderTexture(const std::shared_ptr<RenderDevice>& device, int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// False when the device refused it or is gone.
    bool IsValid() const;
    /// A readable copy of its pixels; null when it is not valid.
    std::unique_ptr<Texture> ReadPixels(std::string name = "RenderTexture") const;

    // Engine
    /// Makes it the target of the following drawing; null when it is not valid.
    RenderDevice* Bind() const;
    /// The device's handle of the picture.
    int Handle() const { return m_handle; }

private:
    std::weak_ptr<RenderDevice> m_device;
    int m_width;
    int m_height;
    int m_handle;
};

} // namespace Engine
