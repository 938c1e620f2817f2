/*
 * Reads and writes whole files and returns system failures as Status or Result values.
 * WriteAllText and Copy both end in WriteAllBytes, which writes and syncs a temporary file beside
 * the target, renames it over the target and then syncs the folder. Someone opening the target
 * meanwhile finds the old content or the new, not a part of it.
 */
#include "engine/files/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace Engine
{
namespace
{

// Shared by all writes of the process and read without a lock, so it should be set while no write
// is running.
std::function<bool(const std::string&)> g_beforeReplace;

std::string SystemError()
{
    return std::strerror(errno);
}

std::string TemporaryPathFor(const std::filesystem::path& target)
{
    static std::mt19937 generator{std::random_device{}()};
    // The file lies in the target's folder because rename can't cross file systems. "save.json"
    // becomes ".save.json.tmp" plus a random number, which makes a clash with another write's
    // temporary file unlikely.
    return (target.parent_path() / ("." + target.filename().string() + ".tmp" + std::to_string(generator())))
        .string();
}

Status WriteAndSync(const std::string& path, const Bytes& bytes)
{
    int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return Status::Failure("can't create '" + path + "': " + SystemError());
    std::size_t done = 0;
    // write may take fewer bytes than asked: if it takes 6 of 10, the next call starts at byte 6
    // and asks for 4. Empty input skips the loop and leaves an empty file.
    while (done < bytes.size())
    {
        ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before anything was written, so the same range is tried
        // again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
        {
            // Taken before close, which may change errno.
            std::string error = SystemError();
            ::close(descriptor);
            return Status::Failure("can't write '" + path + "': " + error);
        }
        done += static_cast<std::size_t>(written);
    }
    // The content must be on disk before WriteAllBytes renames the file, or a crash could leave
    // the target's name on incomplete data.
    bool synced = ::fsync(descriptor) == 0;
    std::string error = synced ? std::string() : SystemError();
    ::close(descriptor);
    return synced ? Status::Success() : Status::Failure("can't flush '" + path + "': " + error);
}

} // namespace

bool FileSystem::Exists(const std::string& path)
{
    std::error_code error;
    // A path that can't be examined counts as missing, since this form returns false on an error.
    return std::filesystem::exists(path, error);
}

bool FileSystem::IsFolder(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

Result<Bytes> FileSystem::ReadAllBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Result<Bytes>::Failure("can't open '" + path + "': " + SystemError());
    Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return Result<Bytes>::Failure("can't read '" + path + "'");
    return bytes;
}

Result<std::string> FileSystem::ReadAllText(const std::string& path)
{
    Result<Bytes> bytes = ReadAllBytes(path);
    if (!bytes)
        return Result<std::string>::Failure(bytes.Error());
    return ToText(*bytes);
}

Status FileSystem::CreateFolder(const std::string& path)
{
    std::error_code error;
    // A folder that exists already is no error, so repeated calls succeed.
    std::filesystem::create_directories(path, error);
    if (error)
        return Status::Failure("can't create the folder '" + path + "': " + error.message());
    return Status::Success();
}

Status FileSystem::WriteAllBytes(const std::string& path, const Bytes& bytes)
{
    std::filesystem::path target(path);
    std::string temporary = TemporaryPathFor(target);
    Status written = WriteAndSync(temporary, bytes);
    if (!written)
    {
        std::remove(temporary.c_str());
        return written;
    }
    // Returns without removing the temporary file, as after a crash; the target still has its old
    // content.
    if (g_beforeReplace && !g_beforeReplace(path))
        return Status::Failure("the write of '" + path + "' was stopped before the file was replaced");
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        std::string error = SystemError();
        std::remove(temporary.c_str());
        return Status::Failure("can't replace '" + path + "': " + error);
    }
    // A bare file name has an empty parent path, which can't be opened, so the current folder
    // stands in.
    std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    // Syncing the folder makes the rename itself last through a power loss. Failure is ignored
    // here, because the target already has the new content.
    if (int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0)
    {
        ::fsync(descriptor);
        ::close(descriptor);
    }
    return Status::Success();
}

Status FileSystem::WriteAllText(const std::string& path, const std::string& text)
{
    return WriteAllBytes(path, ToBytes(text));
}

Status FileSystem::Copy(const std::string& source, const std::string& target)
{
    Result<Bytes> bytes = ReadAllBytes(source);
    if (!bytes)
        return Status::Failure(bytes.Error());
    return WriteAllBytes(target, *bytes);
}

Status FileSystem::Delete(const std::string& path)
{
    std::error_code error;
    // Removing a file that does not exist sets no error, so deleting it counts as success.
    std::filesystem::remove(path, error);
    if (error)
        return Status::Failure("can't delete '" + path + "': " + error.message());
    return Status::Success();
}

Status FileSystem::KeepAsDamaged(const std::string& path)
{
    std::string damaged = path + ".damaged";
    if (std::rename(path.c_str(), damaged.c_str()) != 0)
        return Status::Failure("can't keep '" + path + "' as '" + damaged + "': " + SystemError());
    return Status::Success();
}

void FileSystem::SetBeforeReplaceHook(std::function<bool(const std::string& target)> hook)
{
    g_beforeReplace = std::move(hook);
}

} // namespace Engine
