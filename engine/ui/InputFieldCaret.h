#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/MaskableGraphic.h"

namespace Engine
{

class InputField;

/// Draws an input field's selection and blinking caret over the rectangle of its text component; the input
/// field makes it (a sibling before its text component) and keeps it up to date.
class InputFieldCaret : public MaskableGraphic
{
public:
    static void Describe(TypeBuilder<InputFieldCaret>& type);

    void SetOwner(InputField* owner) { m_owner = owner; }

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    Ref<InputField> m_owner;
};

} // namespace Engine
