/*
 * Keeps whole files in one directory. write fills a temporary file and renames it over the target,
 * while writeLater only puts the data in pending_, from where the worker thread takes it in
 * batches and calls write. The mutex guards pending_, busy_, quit_ and written_, and is not held
 * while files are written. The destructor flushes, stops the worker and then gives up the
 * directory lock. Call lock before the first write, since it deletes temporary files, including
 * one still being written.
 */
#include "platform/Storage.h"

#include "display/Trace.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {
// Not owned: the caller of setMain keeps the object alive, and its destructor resets this pointer.
Storage* gMain = nullptr;

// Accepts a single path component only, as separators or ".." could lead out of the directory.
// path does not check this itself.
bool safeName(const std::string& n) {
    return !n.empty() && n.find_first_of("/\\") == std::string::npos && n != "." && n != "..";
}

// A temporary name no other writer uses: this process, and a count within it.
std::string tempName(const std::string& name) {
    // Shared by all threads and Storage objects: "save" in process 812 becomes ".save.812.0.tmp",
    // then ".save.812.1.tmp". isTemp must keep recognising this pattern.
    static std::atomic<unsigned long> n{0};
    return "." + name + "." + std::to_string(::getpid()) + "." + std::to_string(n++) + ".tmp";
}

bool isTemp(const std::string& file) {
    return file.size() > 5 && file[0] == '.' && file.compare(file.size() - 4, 4, ".tmp") == 0;
}

bool writeAll(int fd, const std::string& data) {
    std::size_t off = 0;
    while (off < data.size()) {
        // May take fewer bytes than offered: if 4 of 10 are taken, the next round offers the other
        // 6.
        ssize_t n = ::write(fd, data.data() + off, data.size() - off);
        if (n < 0) return false;
        off += static_cast<std::size_t>(n);
    }
    return true;
}
} // namespace

Storage::Storage(std::filesystem::path dir) : dir_(std::move(dir)) {
    std::error_code ec;
    // An error is not reported here; lock notices a missing directory and gives the reason.
    std::filesystem::create_directories(dir_, ec);
    worker_ = std::thread([this] { run(); });
}

Storage::~Storage() {
    flush();
    {
        std::lock_guard lock(mu_);
        quit_ = true;
    }
    cv_.notify_all();
    worker_.join();
    // Released only after the worker has ended, so its last writes still happen under the claim.
    if (lockFd_ >= 0) ::close(lockFd_);
    if (gMain == this) gMain = nullptr;
}

Storage& Storage::main() {
    return *gMain;
}
void Storage::setMain(Storage* s) {
    gMain = s;
}

std::filesystem::path Storage::path(const std::string& name) const {
    return dir_ / name;
}

bool Storage::exists(const std::string& name) const {
    return safeName(name) && std::filesystem::exists(path(name));
}

std::optional<std::string> Storage::read(const std::string& name, std::uintmax_t maxBytes) const {
    if (!safeName(name)) return std::nullopt;
    std::ifstream in(path(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::string out;
    char buf[65536];
    // The last block usually falls short and fails the stream, but gcount shows that bytes still
    // came.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        out.append(buf, static_cast<std::size_t>(in.gcount()));
        if (out.size() > maxBytes) return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    return out;
}

std::optional<std::uintmax_t> Storage::size(const std::string& name) const {
    if (!safeName(name)) return std::nullopt;
    std::error_code ec;
    auto n = std::filesystem::file_size(path(name), ec);
    if (ec) return std::nullopt;
    return n;
}

bool Storage::keepCopy(const std::string& name, const std::string& copyName) {
    if (!safeName(name) || !safeName(copyName)) return false;
    // Copied under a temporary name first, so an older copy stays whole until the rename replaces
    // it.
    auto tmp = path(tempName(copyName));
    std::error_code ec;
    std::filesystem::copy_file(path(name), tmp, std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (!ec) std::filesystem::rename(tmp, path(copyName), ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

bool Storage::touch(const std::string& name) {
    if (!safeName(name)) return false;
    // Opening an existing file for output would empty it.
    if (exists(name)) return true;
    std::ofstream out(path(name), std::ios::binary);
    return static_cast<bool>(out);
}

bool Storage::write(const std::string& name, const std::string& data) {
    if (!safeName(name)) return false;
    auto final = path(name);
    auto tmp = path(tempName(name));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        display::trace("Storage: cannot write " + final.string());
        return false;
    }
    // Synced before the rename, or a power cut could leave the new name on incomplete data.
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), final.c_str()) != 0) {
        std::remove(tmp.c_str());
        display::trace("Storage: write failed for " + final.string());
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void Storage::writeLater(const std::string& name, std::string data) {
    {
        std::lock_guard lock(mu_);
        // Replaces data still waiting under this name; a batch the worker already took is not
        // changed.
        pending_[name] = std::move(data);
    }
    cv_.notify_all();
}

void Storage::flush() {
    std::unique_lock lock(mu_);
    // Both tests are needed: pending_ is already empty while the worker still writes the batch it
    // took.
    idle_.wait(lock, [this] { return pending_.empty() && !busy_; });
}

std::size_t Storage::writesDone() const {
    std::lock_guard lock(mu_);
    return written_;
}

bool Storage::lock(std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir_, ec)) {
        error = dir_.string() + " is not a folder" +
                (std::filesystem::exists(dir_, ec) ? "" : " and cannot be made");
        return false;
    }
    int fd = ::open(path(kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot write in " + dir_.string() + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved because close may change errno.
        int e = errno;
        ::close(fd);
        error = e == EWOULDBLOCK ? dir_.string() + " is in use by another instance of the game"
                                 : "cannot lock " + dir_.string() + ": " + std::strerror(e);
        return false;
    }
    // Writable, not only openable: a read-only folder may still let the lock file open.
    if (::access(dir_.c_str(), W_OK) != 0) {
        int e = errno;
        ::close(fd);
        error = "cannot write in " + dir_.string() + ": " + std::strerror(e);
        return false;
    }
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = fd;
    // Nobody else writes here now: a temporary file is what a killed writer left behind.
    for (auto& e : std::filesystem::directory_iterator(dir_, ec))
        if (isTemp(e.path().filename().string())) std::filesystem::remove(e.path(), ec);
    return true;
}

void Storage::run() {
    std::unique_lock lock(mu_);
    for (;;) {
        cv_.wait(lock, [this] { return quit_ || !pending_.empty(); });
        // Quitting waits until nothing is pending.
        if (pending_.empty() && quit_) return;
        auto job = std::move(pending_);
        pending_.clear();
        // Set before the mutex is released, so flush cannot slip through between taking the batch
        // and writing it.
        busy_ = true;
        lock.unlock();
        for (auto& [name, data] : job)
            write(name, data);
        lock.lock();
        written_ += job.size();
        busy_ = false;
        idle_.notify_all();
    }
}

} // namespace platform
