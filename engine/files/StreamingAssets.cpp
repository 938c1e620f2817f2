#include "engine/files/StreamingAssets.h"

#include "engine/core/Runtime.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/AssetPath.h"
#include "engine/files/FileSystem.h"

#include <thread>

namespace Engine
{

AssetRead StreamingAssets::Read(const std::string& path)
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
    if (!FileSystem::Exists(*resolved))
    {
        read.status = AssetRead::Status::NotFound;
        read.error = "no file at '" + *resolved + "'";
        return read;
    }
    Result<Bytes> bytes = FileSystem::ReadAllBytes(*resolved);
    if (!bytes)
    {
        read.status = AssetRead::Status::ReadError;
        read.error = bytes.Error();
        return read;
    }
    read.data = std::move(bytes).Value();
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
    std::shared_ptr<MainThreadQueue> mainThread = runtime->MainThread();
    std::thread(
        [path, completion = std::move(completion), mainThread]() mutable
        {
            auto read = std::make_shared<AssetRead>(Read(path));
            mainThread->Post(
                [read, completion = std::move(completion)]
                {
                    if (completion)
                        completion(*read);
                });
        })
        .detach();
}

} // namespace Engine
