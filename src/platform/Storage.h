#pragma once
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

// The application's private directory: whole-file reads and writes. Writes are atomic (a
// temporary file in the same directory, flushed to disk, renamed over the old one), so a file
// is always either its old or its new content. writeLater hands the write to a background
// thread and coalesces: only the last content given for a file is written.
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
    std::optional<std::string> read(const std::string& name) const;
    // Creates the file empty if it does not exist; false when that fails.
    bool touch(const std::string& name);
    bool write(const std::string& name, const std::string& data);
    void writeLater(const std::string& name, std::string data);
    // Blocks until every pending write is on disk.
    void flush();
    std::size_t writesDone() const;

  private:
    void run();
    std::filesystem::path dir_;
    mutable std::mutex mu_;
    std::condition_variable cv_, idle_;
    std::map<std::string, std::string> pending_;
    bool busy_ = false, quit_ = false;
    std::size_t written_ = 0;
    std::thread worker_;
};

} // namespace platform
