#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Callbacks run in the order they were added.
template <class... Args>
class Listeners {
public:
    // Adds a listener; the returned number removes it.
    std::uint64_t AddListener(std::function<void(Args...)> listener) {
        m_listeners.emplace_back(m_next, std::move(listener));
        return m_next++;
    }
    void RemoveListener(std::uint64_t id) {
        std::erase_if(m_listeners, [&](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    void Invoke(Args... args) const {
        const auto listeners = m_listeners;  // a listener may add or remove listeners
        for (const auto& listener : listeners) {
            listener.second(args...);
        }
    }
    std::size_t count() const { return m_listeners.size(); }

private:
    std::vector<std::pair<std::uint64_t, std::function<void(Args...)>>> m_listeners;
    std::uint64_t m_next = 1;
};

}  // namespace engine
