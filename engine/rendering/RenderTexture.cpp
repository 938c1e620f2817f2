/*
 * Creates, binds, reads back and destroys one picture on a drawing device. The device is held only
 * weakly, so a picture never keeps it alive, and each use locks it first. Handle 0 stands for no
 * picture.
 */
#include "engine/rendering/RenderTexture.h"

#include "engine/rendering/RenderDevice.h"

#include <algorithm>

namespace Engine
{

// The handle is initialised last because it uses the clamped sizes: 0 x 50 asks the device for 1 x
// 50.
RenderTexture::RenderTexture(const std::shared_ptr<RenderDevice>& device, int width, int height)
    : m_device(device), m_width(std::max(width, 1)), m_height(std::max(height, 1)),
      m_handle(device ? device->CreateTarget(m_width, m_height) : 0)
{
}

RenderTexture::~RenderTexture()
{
    if (std::shared_ptr<RenderDevice> device = m_device.lock())
        device->DestroyTarget(m_handle);
}

bool RenderTexture::IsValid() const
{
    return m_handle != 0 && !m_device.expired();
}

std::unique_ptr<Texture> RenderTexture::ReadPixels(std::string name) const
{
    // Binding comes first so that the read follows SetTarget; the picture stays the target
    // afterwards.
    RenderDevice* device = Bind();
    if (!device)
        return nullptr;
    std::vector<Color32> pixels = device->ReadPixels(m_width, m_height);
    if (pixels.empty())
        return nullptr;
    auto texture = std::make_unique<Texture>(std::move(name), m_width, m_height);
    texture->SetPixels(std::move(pixels));
    return texture;
}

RenderDevice* RenderTexture::Bind() const
{
    std::shared_ptr<RenderDevice> device = m_device.lock();
    if (!device || m_handle == 0)
        return nullptr;
    device->SetTarget(m_handle);
    // The raw pointer holds no ownership, so it is usable only while someone else keeps the
    // device.
    return device.get();
}

} // namespace Engine
