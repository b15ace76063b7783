#pragma once
// Atlas images decoded to pixels, on worker threads ahead of need or at once when drawn. This is
// where compiled art becomes pixels; the renderer turns them into textures and lets them go.
#include "display/AtlasFile.h"
#include "display/Prefetch.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct SDL_Thread;

namespace platform::sdl {

// One decoded image: w x h straight-alpha ARGB8888 pixels, row after row.
struct ImagePixels {
    int w = 0, h = 0;
    bool opaque = false; // known to have no transparent pixel
    std::vector<std::uint32_t> px;
    std::size_t bytes() const { return px.size() * 4; }
};

class ImageStore : public display::ImagePrefetcher {
  public:
    // Decoded-ahead pixels are kept up to `aheadBudget` bytes; later prefetches wait for room.
    explicit ImageStore(int workers = 2, std::size_t aheadBudget = std::size_t(64) << 20);
    ~ImageStore() override;
    ImageStore(const ImageStore&) = delete;
    ImageStore& operator=(const ImageStore&) = delete;

    // The pixels of image `image` of `file` (-1: the whole file is one image, PNG or the like),
    // handed over to the caller: ready ones at once, one being decoded when it is done, others
    // decoded here. Null when the file cannot be read (the reason is traced).
    std::unique_ptr<ImagePixels> take(const std::filesystem::path& file, int image);
    // The pixels decoded ahead (waiting for one being decoded); otherwise null, and the image
    // is no longer decoded ahead: the caller decodes it.
    std::unique_ptr<ImagePixels> takeAhead(const std::filesystem::path& file, int image);
    // Decodes image `image` of an atlas file here, into `count` (= w * h) pixels the caller
    // holds. False when it cannot be read (the reason is traced).
    bool decodeInto(const std::string& file, int image, std::uint32_t* out, std::size_t count);
    void prefetch(const std::filesystem::path& file, int image, std::size_t bytes) override;
    // The size and opacity of image `image` of an atlas file, from its table alone (nothing is
    // decoded); nullopt for image files and unreadable ones.
    struct Info {
        int w = 0, h = 0;
        bool opaque = false;
    };
    std::optional<Info> info(const std::string& file, int image);
    // Hands over the image decoded ahead longest ago, if any: the renderer makes textures of
    // them between frames. readyBytes() says how large it is (0: none is ready).
    struct Ready {
        std::string file;
        int image;
        std::unique_ptr<ImagePixels> pixels;
    };
    std::optional<Ready> takeOldestReady();
    std::size_t readyBytes() const;

    void setAheadBudget(std::size_t bytes);
    // Forgets what was decoded ahead and not taken, and what waits to be.
    void dropAhead();
    // Forgets what was decoded ahead more than `ms` ago and not taken since: a room's code may
    // change what it shows before its first frame.
    void expire(double ms);
    std::size_t aheadBytes() const;
    std::size_t pending() const;
    std::uint64_t decodes() const { return decodes_; }
    // How many images were decoded on the caller's thread, not ahead.
    std::uint64_t decodesOnCall() const { return onCall_; }
    // Blocks until no decode is queued or running (for benchmarks and tests).
    void settle();

  private:
    using Key = std::pair<std::string, int>;
    enum class State { Queued, Decoding, Done };
    struct Entry {
        State state = State::Queued;
        std::size_t bytes = 0; // expected, then held
        std::unique_ptr<ImagePixels> pixels;
        std::chrono::steady_clock::time_point done;
    };

    static int workerMain(void* self);
    void work();
    std::unique_ptr<ImagePixels> decode(const Key& key);
    std::shared_ptr<const display::AtlasFile> table(const std::string& file, std::string& error);
    // Queues waiting prefetches that fit the budget now (the lock held); how many it queued.
    std::size_t admit();
    // The entry decoded ahead longest ago and not taken (the lock held); end() when none.
    std::map<Key, Entry>::const_iterator oldestReady() const;

    mutable std::mutex mu_;
    std::condition_variable wake_, done_;
    std::deque<Key> queue_;
    // Prefetches past the budget, oldest first: queued as taken images make room.
    std::deque<std::pair<Key, std::size_t>> waiting_;
    std::map<Key, Entry> entries_;
    std::size_t ahead_ = 0; // bytes held or expected by entries
    std::size_t budget_;
    bool stopping_ = false;
    int busy_ = 0;
    std::atomic<std::uint64_t> decodes_{0}, onCall_{0};
    std::map<std::string, std::shared_ptr<const display::AtlasFile>> tables_;
    std::vector<SDL_Thread*> workers_;
};

} // namespace platform::sdl
