#pragma once

#include "LayerRules.h"
#include "LayerViolation.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace LayerCheck
{

/// Reads every C++ file below a root and reports includes that run against the layer rules: a layer
/// including one that is not below it, a folder of the stacked folder including a later one, or a
/// public header of the stacked folder including a private library.
class Checker
{
public:
    explicit Checker(LayerRules rules);

    /// Checks every .h, .hpp and .cpp file in the layers' folders below root (and their test folders);
    /// violations in path and line order.
    std::vector<LayerViolation> Check(const std::filesystem::path& root);
    /// What the last Check found in one layer.
    struct LayerReport
    {
        int files = 0;
        int violations = 0;
    };
    /// The last Check's findings per layer folder.
    const std::map<std::string, LayerReport>& Reports() const { return m_reports; }

private:
    struct Include
    {
        int line;
        std::string name;
        bool angled;
    };

    static std::vector<Include> ReadIncludes(const std::filesystem::path& file);
    /// The layer a path (relative to the root) belongs to, or null.
    const Layer* LayerOf(const std::string& path) const;
    /// The stack position of path's folder below the stacked folder; -1 outside it, -2 for an unknown folder.
    int StackRank(const std::string& path) const;
    void CheckFile(const std::string& path, const std::filesystem::path& file,
                   std::vector<LayerViolation>& out);
    void CheckLayer(const std::string& path, const Layer& layer, const Include& include,
                    std::vector<LayerViolation>& out) const;
    void CheckStack(const std::string& path, const Include& include, std::vector<LayerViolation>& out) const;

    LayerRules m_rules;
    std::map<std::string, LayerReport> m_reports;
};

} // namespace LayerCheck
