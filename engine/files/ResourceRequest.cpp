#include "engine/files/ResourceRequest.h"

#include "engine/files/Resources.h"

namespace Engine
{

ResourceRequest ResourceRequest::Start(const std::string& path, std::type_index type)
{
    ResourceRequest request;
    request.m_state = std::make_shared<State>();
    request.m_state->path = path;
    Resources::LoadAsync(path, type,
                         [state = request.m_state](Asset* asset)
                         {
                             state->asset = asset;
                             state->done = true;
                         });
    return request;
}

} // namespace Engine
