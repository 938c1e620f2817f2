#include "framework/services/databinding/BindingDataHelper.h"

namespace Zemu::DataBinding
{

std::shared_ptr<BindingData<Engine::RichTextLabel, std::string>>
BindingDataHelper::CreateForLabelText(Engine::RichTextLabel& label)
{
    return std::make_shared<BindingData<Engine::RichTextLabel, std::string>>(label, std::string("text"));
}

} // namespace Zemu::DataBinding
