#pragma once

#include "framework/services/databinding/IBindable.h"

#include "engine/reflection/BoxedValue.h"
#include "engine/reflection/Instance.h"
#include "engine/reflection/MemberInfo.h"
#include "engine/base/TypeName.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace Zemu::DataBinding
{

class BindingDataList;

/// Reads and writes one field or property of one object, converts what is written into the member's
/// type, and tells its subscribers of every change. The object must outlive the binding.
/// (C++ gives a class and a class template no common name: this non-generic binding is BindingData<>.)
template <>
class BindingData<> : public IBindable
{
public:
    /// An empty binding: no object, no member.
    BindingData();
    /// Binds member, which the object's own run-time type must declare (an inherited one is refused with
    /// an error and the binding stays without member).
    BindingData(Engine::Instance obj, const Engine::MemberInfo& member);
    /// Binds the member of that name (see Engine::MemberInfo::Find), under the same rule.
    BindingData(Engine::Instance obj, const std::string& memberName);
    BindingData(const BindingData&) = delete;
    BindingData& operator=(const BindingData&) = delete;
    ~BindingData() override = default;

    // Change notification
    BindingDataChanged& OnBindingDataChanged() override { return m_onBindingDataChanged; }
    void SetOnBindingDataChanged(BindingDataChanged subscribers) override;

    // Description
    Engine::Instance BoundObject() const { return m_boundObject; }
    /// Empty without member.
    std::string MemberName() const;
    /// The member's type name ("Int32"); none without member.
    std::optional<std::string> MemberType() const;
    /// The bound member (none when binding failed).
    const Engine::MemberInfo& Member() const { return m_member; }

    // Values
    /// The member's current value; nothing (with an error) without member.
    Engine::BoxedValue Get() const;
    /// The value as TField: TField's default without a value, and with a warning for a value of another
    /// type.
    template <class TField>
    TField Get() const
    {
        Engine::BoxedValue value = Get();
        if (value.IsNothing())
            return TField();
        if (const TField* held = value.TryGet<TField>())
            return *held;
        WarnCast(value, Engine::TypeName::Of<TField>());
        return TField();
    }
    /// Empty for no value; else toDisplayString of the value when set, or the value's own text.
    std::string GetDisplayString() const;
    /// Converts value into the member's type and writes it when it differs from the current value, then
    /// tells the subscribers. Text is parsed for plain member types (a failed parse writes the default);
    /// throws std::invalid_argument when a plain value cannot become a member of another type.
    void Set(const Engine::BoxedValue& value);
    /// Reads the member and tells the subscribers; for objects changed by other means.
    void Update();

    /// An optional display text of a value; none unless the owner sets it.
    std::function<std::string(const Engine::BoxedValue&)> toDisplayString;

protected:
    /// Binds a new object, keeping the member.
    void SetBoundObject(Engine::Instance obj) { m_boundObject = obj; }

private:
    friend class BindingDataList;
    template <class TObject, class TField>
    friend class BindingData;
    /// Binds element index of the list that member holds, named "{member}[{index}]".
    BindingData(Engine::Instance obj, const Engine::MemberInfo& member, std::size_t index);

    /// The member's type, or of the list element for an element binding.
    const Engine::ValueOps* TargetOps() const;
    Engine::BoxedValue Convert(const Engine::BoxedValue& value) const;
    void Write(const Engine::BoxedValue& value);
    /// False (with the error) for a member that the bound object's own type does not declare.
    bool DeclaredByOwnType(const Engine::MemberInfo& member) const;
    void LogMissingMember() const;
    void WarnCast(const Engine::BoxedValue& value, const std::string& typeName) const;
    std::string Prefix() const;

    const Engine::TypeInfo* m_type = nullptr;
    Engine::MemberInfo m_member;
    std::optional<std::size_t> m_element;
    Engine::Instance m_boundObject;
    BindingDataChanged m_onBindingDataChanged;
};

/// A binding with typed access to its object and value; TObject is the bound object's class.
template <class TObject, class TField>
class BindingData : public BindingData<>
{
public:
    BindingData(TObject& obj, const Engine::MemberInfo& member)
        : BindingData<>(Engine::Instance::Of(obj), member)
    {
    }
    BindingData(TObject& obj, const std::string& memberName)
        : BindingData<>(Engine::Instance::Of(obj), memberName)
    {
    }

    /// The bound object as TObject, or null when it is none.
    TObject* BoundObject() const { return BindingData<>::BoundObject().template As<TObject>(); }
    /// Binds another object, keeping the member.
    void SetBoundObject(TObject& obj) { BindingData<>::SetBoundObject(Engine::Instance::Of(obj)); }
    TField Value() const { return Get<TField>(); }
    void SetValue(const TField& value) { Set(value); }
    using BindingData<>::Set;
    void Set(const TField& value) { BindingData<>::Set(Engine::BoxedValue(value)); }
};

} // namespace Zemu::DataBinding
