#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeInfo.h"

#include <string>

namespace Zemu::Collections
{

/// A stored holder of one value of seven kinds. The field in use follows the type of the member it feeds:
/// bool b, integer or enum i, float f, text s, 3D vector v3, colour col, engine object obj.
class SerializationWrapper
{
public:
    static void Describe(Engine::TypeBuilder<SerializationWrapper>& type);

    bool b = false;
    int i = 0;
    float f = 0;
    /// Empty stands for no text.
    std::string s;
    Engine::Vector3 v3;
    Engine::Color col;
    Engine::Ref<Engine::Object> obj;
};

} // namespace Zemu::Collections
