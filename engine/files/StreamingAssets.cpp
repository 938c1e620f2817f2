#include "engine/files/StreamingAssets.h"

#include "engine/core/Runtime.h"
#include "engine/files/AssetFolders.h"
#include "engine/core/WorkerPool.h"
#include "engine/files/AssetPath.h"
#include "engine/files/FileSystem.h"

namespace Engine
{

namespace
{

/// The read of path with its full path found, or refused; the file itself is not touched yet.
AssetRead Resolve(const std::string& path)
{
    AssetRead read;
    std::optional<std::string> resolved = AssetPath::Resolve(AssetFolders::StreamingAssets(), path);
    if (!resolved)
    {
        read.status = AssetRead::Status::Refused;
        read.path = path;
        read.error = "the path '" + path + "' leaves the asset folder";
        return read;
    }
    read.path = *resolved;
    return read;
}

/// Reads the file of a resolved read; touches nothing but the file, so it may run on any thread.
void Load(AssetRead& read)
{
    if (read.status != AssetRead::Status::Success)
        return;
    if (!FileSystem::Exists(read.path))
    {
        read.status = AssetRead::Status::NotFound;
        read.error = "no file at '" + read.path + "'";
        return;
    }
    Result<Bytes> bytes = FileSystem::ReadAllBytes(read.path);
    if (!bytes)
    {
        read.status = AssetRead::Status::ReadError;
        read.error = bytes.Error();
        return;
    }
    read.data = std::move(bytes).Value();
}

} // namespace

AssetRead StreamingAssets::Read(const std::string& path)
{
    AssetRead read = Resolve(path);
    Load(read);
    return read;
}

void StreamingAssets::ReadAsync(const std::string& path, Completion completion)
{
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime)
    {
        if (completion)
            completion(Read(path));
        return;
    }
    auto read = std::make_shared<AssetRead>(Resolve(path));
    std::shared_ptr<MainThreadQueue> mainThread = runtime->MainThread();
    runtime->Workers().Run(
        [read, completion = std::move(completion), mainThread]() mutable
        {
            Load(*read);
            mainThread->Post(
                [read, completion = std::move(completion)]
                {
                    if (completion)
                        completion(*read);
                });
        });
}

} // namespace Engine
