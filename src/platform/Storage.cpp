#include "platform/Storage.h"

#include "display/Trace.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace platform {

namespace {
Storage* gMain = nullptr;

bool safeName(const std::string& n) {
    return !n.empty() && n.find_first_of("/\\") == std::string::npos && n != "." && n != "..";
}

bool writeAll(int fd, const std::string& data) {
    std::size_t off = 0;
    while (off < data.size()) {
        ssize_t n = ::write(fd, data.data() + off, data.size() - off);
        if (n < 0) return false;
        off += static_cast<std::size_t>(n);
    }
    return true;
}
} // namespace

Storage::Storage(std::filesystem::path dir) : dir_(std::move(dir)) {
    std::error_code ec;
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

std::optional<std::string> Storage::read(const std::string& name) const {
    if (!safeName(name)) return std::nullopt;
    std::ifstream in(path(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool Storage::touch(const std::string& name) {
    if (!safeName(name)) return false;
    if (exists(name)) return true;
    std::ofstream out(path(name), std::ios::binary);
    return static_cast<bool>(out);
}

bool Storage::write(const std::string& name, const std::string& data) {
    if (!safeName(name)) return false;
    auto final = path(name);
    auto tmp = path("." + name + ".tmp");
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        display::trace("Storage: cannot write " + final.string());
        return false;
    }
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
        pending_[name] = std::move(data);
    }
    cv_.notify_all();
}

void Storage::flush() {
    std::unique_lock lock(mu_);
    idle_.wait(lock, [this] { return pending_.empty() && !busy_; });
}

std::size_t Storage::writesDone() const {
    std::lock_guard lock(mu_);
    return written_;
}

void Storage::run() {
    std::unique_lock lock(mu_);
    for (;;) {
        cv_.wait(lock, [this] { return quit_ || !pending_.empty(); });
        if (pending_.empty() && quit_) return;
        auto job = std::move(pending_);
        pending_.clear();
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
