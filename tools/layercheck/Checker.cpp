/*
 * Collects the source files of the layers' folders and turns their includes into a list of
 * violations. Check gathers and orders the files, then CheckFile finds a file's layer, reads its
 * includes and hands the quoted ones to CheckLayer and, for files in the stacked folder, to
 * CheckStack. These methods append to one shared list, and its growth during a file is what the
 * layer's report counts. Folder tests compare text, so paths are relative to the root with forward
 * slashes, and quoted include names are matched as written.
 */
#include "Checker.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace LayerCheck
{
namespace
{

bool StartsWith(const std::string& text, const std::string& prefix)
{
    // compare cuts the range at the end of text, so a text shorter than prefix is simply unequal.
    return text.compare(0, prefix.size(), prefix) == 0;
}

/// True when path lies in folder (or is folder itself).
bool InFolder(const std::string& path, const std::string& folder)
{
    // The added slash keeps out siblings that share a beginning: "engineering/a.h" is not in
    // "engine".
    return path == folder || StartsWith(path, folder + "/");
}

bool IsSource(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp";
}

/// The first folder below stacked in path, or empty.
std::string StackFolder(const std::string& path, const std::string& stacked)
{
    // With stacked "engine", "engine/math/Random.h" gives "math", while a file directly in
    // "engine" has no further slash and gives an empty name.
    if (!StartsWith(path, stacked + "/"))
        return {};
    std::string rest = path.substr(stacked.size() + 1);
    std::size_t slash = rest.find('/');
    return slash == std::string::npos ? std::string() : rest.substr(0, slash);
}

} // namespace

Checker::Checker(LayerRules rules) : m_rules(std::move(rules)) {}

std::vector<LayerViolation> Checker::Check(const std::filesystem::path& root)
{
    m_reports.clear();
    std::vector<LayerViolation> violations;
    std::vector<std::filesystem::path> files;
    for (const Layer& layer : m_rules.layers)
        for (const std::filesystem::path& folder :
             {root / layer.folder, root / m_rules.testsFolder / layer.folder})
            if (std::filesystem::is_directory(folder))
                for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
                    if (entry.is_regular_file() && IsSource(entry.path()))
                        files.push_back(entry.path());
    // Layer folders may nest, so a file can be collected twice. Sorting puts the copies side by
    // side, which unique needs, and makes the output independent of the directory order.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    for (const auto& file : files)
        CheckFile(std::filesystem::relative(file, root).generic_string(), file, violations);
    return violations;
}

std::vector<Checker::Include> Checker::ReadIncludes(const std::filesystem::path& file)
{
    // Group 1 is the opening bracket, which tells angled from quoted, and group 2 is the name
    // between the brackets.
    static const std::regex pattern(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line)
        if (std::smatch match; std::regex_search(text, match, pattern))
            includes.push_back({line, match[2].str(), match[1].str() == "<"});
    return includes;
}

const Layer* Checker::LayerOf(const std::string& path) const
{
    std::string subject = path;
    // "tests/engine/x.cpp" becomes "engine/x.cpp". When path is the tests folder itself, min keeps
    // substr from starting beyond the end, which would throw.
    if (InFolder(path, m_rules.testsFolder))
        subject = path.substr(std::min(path.size(), m_rules.testsFolder.size() + 1));
    const Layer* found = nullptr;
    // The longest matching folder wins, so the order of the layers in the rules doesn't matter.
    for (const Layer& layer : m_rules.layers)
        if (InFolder(subject, layer.folder) && (!found || layer.folder.size() > found->folder.size()))
            found = &layer;
    return found;
}

int Checker::StackRank(const std::string& path) const
{
    std::string folder = StackFolder(path, m_rules.stackedFolder);
    if (folder.empty())
        return -1;
    auto position = std::find(m_rules.stack.begin(), m_rules.stack.end(), folder);
    return position == m_rules.stack.end() ? -2 : static_cast<int>(position - m_rules.stack.begin());
}

void Checker::CheckFile(const std::string& path, const std::filesystem::path& file,
                        std::vector<LayerViolation>& out)
{
    const Layer* layer = LayerOf(path);
    if (!layer)
        return;
    // This creates the layer's entry on its first file, so a layer without files has no report.
    LayerReport& report = m_reports[layer->folder];
    ++report.files;
    std::size_t before = out.size();
    // The path still carries its tests prefix here, so with the default folders
    // "tests/engine/x.cpp" is held to the layer rules but not to the stack.
    bool inStack = InFolder(path, m_rules.stackedFolder);
    if (inStack && StackRank(path) == -2)
        out.push_back({path, 0, StackFolder(path, m_rules.stackedFolder),
                       "is a folder missing from the " + m_rules.stackedFolder + " stack"});
    bool publicHeader = inStack && std::filesystem::path(path).extension() != ".cpp";
    for (const Include& include : ReadIncludes(file))
    {
        if (include.angled)
        {
            if (publicHeader)
                for (const std::string& library : m_rules.privateLibraries)
                    if (StartsWith(include.name, library))
                        out.push_back({path, include.line, include.name,
                                       "is a private library named in a public header"});
            continue;
        }
        CheckLayer(path, *layer, include, out);
        if (inStack)
            CheckStack(path, include, out);
    }
    report.violations += static_cast<int>(out.size() - before);
}

void Checker::CheckLayer(const std::string& path, const Layer& layer, const Include& include,
                         std::vector<LayerViolation>& out) const
{
    const Layer* target = nullptr;
    for (const Layer& candidate : m_rules.layers)
        if (InFolder(include.name, candidate.folder) &&
            (!target || candidate.folder.size() > target->folder.size()))
            target = &candidate;
    // Comparing addresses works because both point into m_rules.layers; a copied Layer would no
    // longer count as the file's own.
    if (!target || target == &layer)
        return;
    if (std::find(layer.mayInclude.begin(), layer.mayInclude.end(), target->folder) != layer.mayInclude.end())
        return;
    out.push_back({path, include.line, include.name,
                   "belongs to " + target->folder + ", which " + layer.folder + " may not include"});
}

void Checker::CheckStack(const std::string& path, const Include& include,
                         std::vector<LayerViolation>& out) const
{
    int own = StackRank(path);
    int target = StackRank(include.name);
    // A file without a rank can't be compared, and CheckFile has already reported an unknown
    // folder. A target of -1 lies outside the stack or directly in the stacked folder.
    if (own < 0 || target == -1)
        return;
    if (target == -2)
    {
        out.push_back({path, include.line, include.name,
                       "is in a folder missing from the " + m_rules.stackedFolder + " stack"});
        return;
    }
    // Ranks count from the bottom: rank 0 including rank 2 is reported, while an equal or lower
    // target passes.
    if (target > own)
        out.push_back({path, include.line, include.name,
                       "runs back up the " + m_rules.stackedFolder + " stack (" + m_rules.stack[target] +
                           " is above " + m_rules.stack[own] + ")"});
}

} // namespace LayerCheck
