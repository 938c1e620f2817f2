#pragma once

#include "engine/base/FieldAttribute.h"

#include <string>

namespace Zemu::Attributes
{

/// Editor hint: a list field drawn with a header, drag handles and add and remove buttons. The argument is
/// the header.
class OrderableListAttribute : public Engine::FieldAttribute
{
public:
    explicit OrderableListAttribute(std::string listHeader = {}, bool isDraggable = true, bool showAdd = true,
                                    bool showRemove = true)
        : Engine::FieldAttribute{"OrderableList", listHeader}, header(std::move(listHeader)),
          draggable(isDraggable), displayAdd(showAdd), displayRemove(showRemove)
    {
    }

    std::string header;
    bool draggable;
    bool displayAdd;
    bool displayRemove;
};

} // namespace Zemu::Attributes
