/*
 * Keeps a process-wide table of callable forms, keyed by class and method name and then by type
 * argument. The header's templates wrap typed callables into forms taking a void pointer, store
 * them here, and later fetch one to run on an object. Registration has to come before the call,
 * and the latest registration of a name decides whether it counts as generic.
 */
#include "framework/core/helpers/GenericsHelper.h"

#include "engine/diagnostics/Log.h"

#include <map>
#include <unordered_map>

namespace Zemu::Helpers
{
namespace
{

using StoredForm =
    std::function<GenericsHelper::Result(void* obj, const GenericsHelper::Parameters& parameters)>;

/// One registered method: plain, or generic with its forms by type argument.
struct MethodEntry
{
    bool generic = false;
    // StoredForm spells out the same type as GenericsHelper::Form, which is private and cannot be
    // named here; FindForm relies on the two being identical.
    std::unordered_map<std::type_index, StoredForm> forms;
};

/// Registered methods by class and name.
std::map<std::pair<std::type_index, std::string>, MethodEntry>& Methods()
{
    // Built on first use, so registrations made during static initialization find it ready.
    static std::map<std::pair<std::type_index, std::string>, MethodEntry> methods;
    return methods;
}

} // namespace

void GenericsHelper::AddForm(std::type_index owner, const std::string& methodName,
                             std::type_index genericType, Form form)
{
    MethodEntry& entry = Methods()[{owner, methodName}];
    entry.generic = true;
    entry.forms[genericType] = std::move(form);
}

void GenericsHelper::MarkNonGeneric(std::type_index owner, const std::string& methodName)
{
    MethodEntry& entry = Methods()[{owner, methodName}];
    entry.generic = false;
    // Dropping the forms also invalidates pointers FindForm returned for this method.
    entry.forms.clear();
}

const GenericsHelper::Form* GenericsHelper::FindForm(std::type_index owner, const std::string& ownerName,
                                                     const std::string& methodName,
                                                     std::type_index genericType)
{
    // Uses find rather than the index operator, so a failed lookup leaves no empty entry behind.
    auto found = Methods().find({owner, methodName});
    if (found == Methods().end())
    {
        Engine::Log::Error("Could not find generic method '" + methodName + "' in class '" + ownerName +
                           "'.");
        return nullptr;
    }
    if (!found->second.generic)
    {
        Engine::Log::Error("Method '" + methodName + "' in class '" + ownerName + "' is not generic!");
        return nullptr;
    }
    auto form = found->second.forms.find(genericType);
    if (form == found->second.forms.end())
    {
        Engine::Log::Error("Generic method '" + methodName + "' in class '" + ownerName +
                           "' has no form for type '" + Engine::TypeName::Of(genericType) + "'.");
        return nullptr;
    }
    return &form->second;
}

void GenericsHelper::ReportNoRoutine(const std::string& ownerName, const std::string& methodName)
{
    Engine::Log::Error("Could not find routine method '" + methodName + "' in class '" + ownerName + "'.");
}

} // namespace Zemu::Helpers
