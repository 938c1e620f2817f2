#pragma once

#include <vector>

namespace Zemu::InputManagement
{

/// Collects non-zero inputs and hands out their average once. T is a value type whose default is zero.
template <class T>
class InputBuffer
{
public:
    virtual ~InputBuffer() = default;

    /// Marks that input arrived; keeps it unless it is zero.
    void Add(T input)
    {
        m_hasReceivedInput = true;
        if (!(input == T{}))
            m_inputs.push_back(input);
    }
    /// The average of the kept inputs, which are then dropped (and the mark cleared); zero, changing
    /// nothing, when none are kept.
    T GetAverage()
    {
        if (m_inputs.empty())
            return T{};
        T average = CalculateAverage();
        m_inputs.clear();
        m_hasReceivedInput = false;
        return average;
    }
    bool HasReceivedInput() const { return m_hasReceivedInput; }

protected:
    /// The average of m_inputs, which holds at least one input.
    virtual T CalculateAverage() const = 0;

    std::vector<T> m_inputs;

private:
    bool m_hasReceivedInput = false;
};

} // namespace Zemu::InputManagement
