#pragma once

#include <memory>

namespace Engine
{

class RenderDevice;

/// Where frames go: a window or an off-screen picture. The render system draws through its device.
class RenderTarget
{
public:
    virtual ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// The drawing area in pixels (0 when the target could not be made).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Shows the frame drawn into the output.
    virtual void Present() = 0;

    /// False when the device could not be made (the reason was logged).
    bool IsValid() const { return m_device != nullptr; }
    /// Engine: the device drawing here, shared with the pictures made on it; null when not valid.
    const std::shared_ptr<RenderDevice>& Device() const { return m_device; }
    /// Expires when the target is destroyed; observers keep a weak copy.
    std::weak_ptr<const void> Lifetime() const { return m_lifetime; }

protected:
    RenderTarget() = default;
    void SetDevice(std::shared_ptr<RenderDevice> device) { m_device = std::move(device); }
    /// Frees the device (before the window or surface under it goes).
    void ReleaseDevice() { m_device.reset(); }

private:
    std::shared_ptr<RenderDevice> m_device;
    std::shared_ptr<const int> m_lifetime = std::make_shared<const int>(0);
};

} // namespace Engine
