#pragma once

#include "engine/crypto/Bytes.h"

#include <functional>
#include <string>

namespace Engine
{

/// The outcome of an asynchronous asset read.
struct AssetRead
{
    enum class Status
    {
        Success,
        /// No file at the path.
        NotFound,
        /// The file exists but could not be read.
        ReadError,
        /// The path leaves the asset folder.
        Refused,
    };

    Status status = Status::Success;
    Bytes data;
    /// Why the read failed; empty on success.
    std::string error;
    /// The full path read.
    std::string path;

    bool Succeeded() const { return status == Status::Success; }
    std::string Text() const { return ToText(data); }
};

/// Reads files of the read-only asset folder on a background thread; the completion runs on the main
/// thread at the start of a later frame of the current runtime.
class StreamingAssets
{
public:
    using Completion = std::function<void(const AssetRead& read)>;

    /// Starts reading path (relative to the folder). Without a runtime the completion runs at once.
    static void ReadAsync(const std::string& path, Completion completion);
    /// Reads at once, on the calling thread.
    static AssetRead Read(const std::string& path);
};

} // namespace Engine
