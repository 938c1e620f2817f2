/*
 * Scans a field's attributes in order to settle how its list cells are split.
 */
#include "framework/services/csv/CSVArrayAttribute.h"

namespace Zemu::CSV
{

char CSVArrayAttribute::SeparatorOf(const std::vector<Engine::FieldAttribute>& attributes)
{
    // The first one-character argument wins; an empty or longer one is passed over.
    for (const Engine::FieldAttribute& attribute : attributes)
        if (attribute.name == NAME && attribute.argument.size() == 1)
            return attribute.argument[0];
    return ',';
}

} // namespace Zemu::CSV
