#pragma once
#include "display/Lifetime.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace billing {

// Named events delivered synchronously to listeners in the order they were added. Used by the
// application bus and by the native bridge. `Event` needs a `type` member naming the event.
//
// A listener may be tied to an owner: once the owner is gone it is never called again and is
// dropped. A listener added during a dispatch hears the next one; a listener removed during a
// dispatch is not called by it any more.
template <class Event> class EventSource {
  public:
    using Handler = std::function<void(const Event&)>;
    using ListenerId = std::uint64_t;

    ListenerId addEventListener(const std::string& type, Handler handler,
                                const display::Lifetime* owner = nullptr) {
        auto l = std::make_shared<Listener>();
        l->id = nextId_++;
        l->handler = std::move(handler);
        l->hasOwner = owner != nullptr;
        if (owner) l->owner = owner->token();
        auto& list = listeners_[type];
        prune(list);
        list.push_back(std::move(l));
        return nextId_ - 1;
    }

    void removeEventListener(const std::string& type, ListenerId id) {
        auto it = listeners_.find(type);
        if (it == listeners_.end()) return;
        for (auto& l : it->second)
            if (l->id == id) l->removed = true;
        prune(it->second);
    }

    // Live listeners of `type`.
    std::size_t listenerCount(const std::string& type) const {
        auto it = listeners_.find(type);
        if (it == listeners_.end()) return 0;
        std::size_t n = 0;
        for (auto& l : it->second)
            n += l->live();
        return n;
    }
    bool hasEventListener(const std::string& type) const { return listenerCount(type) > 0; }

    void dispatchEvent(const Event& e) {
        auto it = listeners_.find(e.type);
        if (it == listeners_.end()) return;
        prune(it->second);
        // A copy: handlers may add or remove listeners, dispatch again, or even drop this source.
        auto now = it->second;
        for (auto& l : now)
            if (l->live()) l->handler(e);
    }

  private:
    struct Listener {
        ListenerId id = 0;
        Handler handler;
        std::weak_ptr<void> owner;
        bool hasOwner = false;
        bool removed = false;
        bool live() const { return !removed && (!hasOwner || !owner.expired()); }
    };
    static void prune(std::vector<std::shared_ptr<Listener>>& list) {
        std::erase_if(list, [](const auto& l) { return !l->live(); });
    }

    std::map<std::string, std::vector<std::shared_ptr<Listener>>> listeners_;
    ListenerId nextId_ = 1;
};

} // namespace billing
