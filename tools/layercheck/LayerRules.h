#pragma once

#include <string>
#include <vector>

namespace LayerCheck
{

/// A layer of the source tree: its folder and the folders of other layers it may include.
struct Layer
{
    /// Relative to the repository root, e.g. "framework/core".
    std::string folder;
    /// Layers below it; its own folder is always allowed.
    std::vector<std::string> mayInclude;
};

/// What the check enforces on a source tree.
struct LayerRules
{
    /// The subsystem layers; a file belongs to the layer whose folder is the longest prefix of its path.
    std::vector<Layer> layers;
    /// Test folders mirror the layers: "tests/engine/x.cpp" is held to the engine layer's includes.
    std::string testsFolder = "tests";
    /// The folder whose subfolders form a stack, bottom first, and whose headers are public.
    std::string stackedFolder = "engine";
    /// Every subfolder of stackedFolder, bottom first: a folder includes only itself and those before it.
    std::vector<std::string> stack;
    /// Angle-bracket include prefixes no public header may name (the libraries behind the engine).
    std::vector<std::string> privateLibraries;
};

} // namespace LayerCheck
