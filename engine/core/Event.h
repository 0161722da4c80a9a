#pragma once
// An event with handlers added and removed at run time. Handlers added during
// an invoke are not called by it; handlers removed during it are not called
// once removed. Copying an event copies its handlers (templates carry them).

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::int64_t;

    Id add_listener(Handler h) {
        Id id = ++next_id_;
        handlers_.push_back({id, std::move(h), false});
        return id;
    }
    void remove_listener(Id id) {
        for (auto& e : handlers_)
            if (e.id == id) e.removed = true;
        compact();
    }
    void remove_all_listeners() {
        for (auto& e : handlers_) e.removed = true;
        compact();
    }
    int listener_count() const {
        int n = 0;
        for (const auto& e : handlers_)
            if (!e.removed) ++n;
        return n;
    }
    void invoke(Args... args) {
        ++depth_;
        std::size_t n = handlers_.size();
        for (std::size_t i = 0; i < n && i < handlers_.size(); ++i) {
            if (handlers_[i].removed || !handlers_[i].fn) continue;
            auto fn = handlers_[i].fn;  // the handler may remove itself
            fn(args...);
        }
        --depth_;
        compact();
    }
    void operator()(Args... args) { invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        Id id;
        Handler fn;
        bool removed;
    };
    void compact() {
        if (depth_ > 0) return;
        std::erase_if(handlers_, [](const Entry& e) { return e.removed; });
    }
    std::vector<Entry> handlers_;
    Id next_id_ = 0;
    int depth_ = 0;
};

} // namespace engine
