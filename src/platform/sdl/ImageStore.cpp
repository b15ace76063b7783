/*
 * Turns atlas images and whole image files into ARGB pixels, on worker threads ahead of need or on
 * the calling thread. prefetch puts an image into queue_ when the byte budget allows it and into
 * waiting_ otherwise; a worker decodes it into its entry in entries_, and takeAhead or
 * takeOldestReady moves the pixels out. Taking or expiring entries lowers ahead_ and lets waiting
 * images in through admit. One mutex guards the queues, the entries and the table cache, while
 * decoding itself runs outside it.
 */
#include "platform/sdl/ImageStore.h"

#include "display/Trace.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform::sdl {

static_assert(std::endian::native == std::endian::little,
              "atlas pixels are little-endian ARGB8888 words");

// Threads that SDL cannot start are left out; with none at all, prefetch does nothing and images
// are decoded when they are taken.
ImageStore::ImageStore(int workers, std::size_t aheadBudget) : budget_(aheadBudget) {
    for (int i = 0; i < workers; ++i)
        if (SDL_Thread* t = SDL_CreateThread(&ImageStore::workerMain, "MRDecode", this))
            workers_.push_back(t);
}

ImageStore::~ImageStore() {
    {
        // stopping_ is set under the lock, so a worker between its test and its wait cannot miss
        // the wake-up.
        std::lock_guard lock(mu_);
        stopping_ = true;
        queue_.clear();
        waiting_.clear();
    }
    wake_.notify_all();
    for (SDL_Thread* t : workers_)
        SDL_WaitThread(t, nullptr);
}

int ImageStore::workerMain(void* self) {
    static_cast<ImageStore*>(self)->work();
    return 0;
}

void ImageStore::work() {
    std::unique_lock lock(mu_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Key key = std::move(queue_.front());
        queue_.pop_front();
        auto it = entries_.find(key);
        // takeAhead erases a queued entry but leaves its key in queue_, so a key may come up with
        // no entry, or with one already handled through an earlier copy of the key. settle may be
        // waiting for the queue to empty, hence the notify.
        if (it == entries_.end() || it->second.state != State::Queued) {
            done_.notify_all();
            continue;
        }
        it->second.state = State::Decoding;
        ++busy_;
        // Decoding runs without the lock, so other images can be taken and prefetched meanwhile.
        lock.unlock();
        std::unique_ptr<ImagePixels> px = decode(key);
        lock.lock();
        --busy_;
        // The entry may have been dropped meanwhile; then the pixels go.
        if (auto e = entries_.find(key);
            e != entries_.end() && e->second.state == State::Decoding) {
            // Swaps the expected size for the real one: expected 1000 and held 1200 raises ahead_
            // by 200. A failed decode counts as 0.
            ahead_ -= e->second.bytes;
            e->second.bytes = px ? px->bytes() : 0;
            ahead_ += e->second.bytes;
            e->second.pixels = std::move(px);
            e->second.state = State::Done;
            e->second.done = std::chrono::steady_clock::now();
        }
        done_.notify_all();
    }
}

std::shared_ptr<const display::AtlasFile> ImageStore::table(const std::string& file,
                                                            std::string& error) {
    {
        std::lock_guard lock(mu_);
        if (auto it = tables_.find(file); it != tables_.end()) return it->second;
    }
    auto a = display::AtlasFile::open(file, error);
    if (!a) return nullptr;
    auto shared = std::make_shared<const display::AtlasFile>(std::move(*a));
    std::lock_guard lock(mu_);
    // Two threads may open the same file at once; the first table stored wins and both get that
    // one.
    return tables_.try_emplace(file, std::move(shared)).first->second;
}

std::optional<ImageStore::Info> ImageStore::info(const std::string& file, int image) {
    if (image < 0) return std::nullopt;
    std::string error;
    auto t = table(file, error);
    if (!t || static_cast<std::size_t>(image) >= t->images.size()) return std::nullopt;
    const display::AtlasImage& i = t->images[static_cast<std::size_t>(image)];
    return Info{i.w, i.h, i.opaque};
}

std::unique_ptr<ImagePixels> ImageStore::decode(const Key& key) {
    const auto& [file, image] = key;
    auto out = std::make_unique<ImagePixels>();
    std::string error;
    if (image >= 0) {
        auto t = table(file, error);
        if (t && t->decode(static_cast<std::size_t>(image), out->px, error)) {
            const display::AtlasImage& info = t->images[static_cast<std::size_t>(image)];
            out->w = info.w;
            out->h = info.h;
            out->opaque = info.opaque;
            ++decodes_;
            return out;
        }
        display::trace("Cannot load atlas " + file + ": " + error);
        return nullptr;
    }
    // A whole image file, as the tests and older art have them.
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* s =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!s) {
        display::trace("Cannot load atlas " + file + ": " + IMG_GetError());
        return nullptr;
    }
    out->w = s->w;
    out->h = s->h;
    out->px.resize(std::size_t(s->w) * std::size_t(s->h));
    // Copied row by row because SDL may pad the rows of a surface: pitch can exceed w * 4.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out->px[std::size_t(y) * std::size_t(s->w)],
                    static_cast<const std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch,
                    std::size_t(s->w) * 4);
    SDL_FreeSurface(s);
    ++decodes_;
    return out;
}

std::unique_ptr<ImagePixels> ImageStore::take(const std::filesystem::path& file, int image) {
    if (auto px = takeAhead(file, image)) return px;
    ++onCall_;
    return decode({file.string(), image});
}

bool ImageStore::decodeInto(const std::string& file, int image, std::uint32_t* out,
                            std::size_t count) {
    ++onCall_;
    std::string error;
    auto t = image >= 0 ? table(file, error) : nullptr;
    if (t && t->decode(static_cast<std::size_t>(image), out, count, error)) {
        ++decodes_;
        return true;
    }
    display::trace("Cannot load atlas " + file + ": " + error);
    return false;
}

std::unique_ptr<ImagePixels> ImageStore::takeAhead(const std::filesystem::path& file, int image) {
    Key key{file.string(), image};
    std::unique_lock lock(mu_);
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second.state == State::Decoding) {
        // Waits for the worker instead of decoding the same image twice. The entry is looked up
        // again afterwards, since the map may have changed while the lock was released.
        done_.wait(lock, [&] {
            auto e = entries_.find(key);
            return e == entries_.end() || e->second.state != State::Decoding;
        });
        it = entries_.find(key);
    }
    std::erase_if(waiting_, [&](const auto& w) { return w.first == key; }); // decoded here now
    if (it != entries_.end() && it->second.state == State::Done) {
        std::unique_ptr<ImagePixels> px = std::move(it->second.pixels);
        ahead_ -= it->second.bytes;
        entries_.erase(it);
        if (admit()) wake_.notify_all();
        // Null when it failed on the worker (traced there): the caller tries once more.
        return px;
    }
    if (it != entries_.end()) {
        ahead_ -= it->second.bytes; // queued: the caller decodes it instead
        entries_.erase(it);
        if (admit()) wake_.notify_all();
    }
    return nullptr;
}

void ImageStore::prefetch(const std::filesystem::path& file, int image, std::size_t bytes) {
    Key key{file.string(), image};
    {
        std::lock_guard lock(mu_);
        if (workers_.empty() || entries_.count(key)) return;
        // Earlier waiting prefetches go first: a new one joins the end even when it would fit by
        // itself.
        if (ahead_ + bytes > budget_ || !waiting_.empty()) {
            if (std::none_of(waiting_.begin(), waiting_.end(),
                             [&](const auto& w) { return w.first == key; }))
                waiting_.emplace_back(std::move(key), bytes);
            if (!admit()) return;
        } else {
            entries_[key].bytes = bytes;
            ahead_ += bytes;
            queue_.push_back(std::move(key));
        }
    }
    wake_.notify_all();
}

// Works strictly in order: with a budget of 100 and 80 held, a front item of 30 stops the loop
// even if a later one of 10 would fit. Callers hold mu_ and notify wake_ when something was
// queued.
std::size_t ImageStore::admit() {
    std::size_t n = 0;
    while (!waiting_.empty()) {
        auto& [key, bytes] = waiting_.front();
        if (entries_.count(key)) {
            waiting_.pop_front();
            continue;
        }
        // One at a time past the budget when nothing is held, so a large image still comes.
        if (ahead_ + bytes > budget_ && ahead_ > 0) break;
        entries_[key].bytes = bytes;
        ahead_ += bytes;
        queue_.push_back(std::move(key));
        waiting_.pop_front();
        ++n;
    }
    return n;
}

void ImageStore::setAheadBudget(std::size_t bytes) {
    std::lock_guard lock(mu_);
    budget_ = bytes;
    if (admit()) wake_.notify_all();
}

void ImageStore::dropAhead() {
    std::lock_guard lock(mu_);
    queue_.clear();
    waiting_.clear();
    // An entry being decoded stays, with its bytes counted, because its worker will still fill it
    // and takeAhead may be waiting for it.
    std::erase_if(entries_, [this](auto& kv) {
        if (kv.second.state == State::Decoding) return false;
        ahead_ -= kv.second.bytes;
        return true;
    });
    done_.notify_all();
}

// Failed decodes are Done without pixels and are passed over here; they stay until taken, expired
// or dropped.
std::map<ImageStore::Key, ImageStore::Entry>::const_iterator ImageStore::oldestReady() const {
    auto first = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.state == State::Done && it->second.pixels &&
            (first == entries_.end() || it->second.done < first->second.done))
            first = it;
    return first;
}

std::optional<ImageStore::Ready> ImageStore::takeOldestReady() {
    std::lock_guard lock(mu_);
    auto oldest = oldestReady();
    if (oldest == entries_.end()) return std::nullopt;
    // oldestReady gives a const iterator, so the entry is looked up again to be changed.
    auto it = entries_.find(oldest->first);
    Ready out{it->first.first, it->first.second, std::move(it->second.pixels)};
    ahead_ -= it->second.bytes;
    entries_.erase(it);
    if (admit()) wake_.notify_all();
    return out;
}

std::size_t ImageStore::readyBytes() const {
    std::lock_guard lock(mu_);
    auto oldest = oldestReady();
    return oldest == entries_.end() ? 0 : oldest->second.bytes;
}

void ImageStore::expire(double ms) {
    auto limit = std::chrono::steady_clock::now() -
                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                     std::chrono::duration<double, std::milli>(ms));
    std::lock_guard lock(mu_);
    std::erase_if(entries_, [&](auto& kv) {
        if (kv.second.state != State::Done || kv.second.done > limit) return false;
        ahead_ -= kv.second.bytes;
        return true;
    });
    if (admit()) wake_.notify_all();
}

std::size_t ImageStore::aheadBytes() const {
    std::lock_guard lock(mu_);
    return ahead_;
}

std::size_t ImageStore::pending() const {
    std::lock_guard lock(mu_);
    // Keys that takeAhead left behind in queue_ count until a worker pops them.
    return queue_.size() + waiting_.size() + static_cast<std::size_t>(busy_);
}

void ImageStore::settle() {
    std::unique_lock lock(mu_);
    // waiting_ is not part of the test, so prefetches held back by the budget may remain.
    done_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

} // namespace platform::sdl
