#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

// The application's private directory: whole-file reads and writes. Writes are atomic (a
// temporary file of the writer's own in the same directory, flushed to disk, renamed over the old
// one), so a file is always either its old or its new content, also with two writers at once.
// writeLater hands the write to a background thread and coalesces: only the last content given
// for a file is written.
class Storage {
  public:
    explicit Storage(std::filesystem::path dir);
    ~Storage(); // flushes
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    static Storage& main();
    static void setMain(Storage* s);

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path path(const std::string& name) const;
    bool exists(const std::string& name) const;
    // The whole file; nothing when it is missing, cannot be read or is longer than maxBytes.
    std::optional<std::string> read(const std::string& name,
                                    std::uintmax_t maxBytes = UINTMAX_MAX) const;
    std::optional<std::uintmax_t> size(const std::string& name) const;
    // Copies the file to `copyName`, replacing an older copy; false when that fails.
    bool keepCopy(const std::string& name, const std::string& copyName);
    // Creates the file empty if it does not exist; false when that fails.
    bool touch(const std::string& name);
    bool write(const std::string& name, const std::string& data);
    void writeLater(const std::string& name, std::string data);
    // Blocks until every pending write is on disk.
    void flush();
    std::size_t writesDone() const;

    // Claims the directory for this process: a lock file in it that the system releases when
    // the process ends, however it ends. False, with the reason, when the directory cannot be
    // used or another process holds it. Temporary files a killed writer left are removed then.
    bool lock(std::string& error);
    static constexpr const char* kLockName = ".lock";

  private:
    void run();
    std::filesystem::path dir_;
    mutable std::mutex mu_;
    std::condition_variable cv_, idle_;
    std::map<std::string, std::string> pending_;
    bool busy_ = false, quit_ = false;
    std::size_t written_ = 0;
    int lockFd_ = -1;
    std::thread worker_;
};

} // namespace platform
