#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Keeps handlers subscribed for as long as it lives. It may outlive the events, and they it. Declare it
// after the members that its handlers use.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    template <typename Source, typename Handler>
    void On(Source& event, Handler&& handler) {
        mHandlers.push_back(event.Subscribe(std::forward<Handler>(handler)));
    }

    // Raises `target` with the same arguments whenever `source` is raised.
    template <typename Source, typename Target>
    void Relay(Source& source, Target& target) {
        On(source, [&target](auto&&... arguments) { target(arguments...); });
    }

    void Clear() { mHandlers.clear(); }

private:
    std::vector<std::shared_ptr<void>> mHandlers;
};

// A synchronous notification, raised by calling it. Handlers run in the order of their subscription and
// may raise, subscribe or unsubscribe in turn; a handler's exception reaches the raiser.
template <typename... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void operator()(Args... arguments) const {
        const std::shared_ptr<const Handlers> handlers = mHandlers;
        if (!handlers)
            return;
        for (const auto& entry : *handlers) {
            if (const auto handler = entry.lock())
                (*handler)(arguments...);
        }
    }

private:
    friend class Subscriptions;
    using Handler = std::function<void(Args...)>;
    using Handlers = std::vector<std::weak_ptr<Handler>>;

    // The list is replaced, never changed, so that a raise under way keeps the one it began with.
    std::shared_ptr<void> Subscribe(Handler handler) {
        auto handlers = mHandlers ? std::make_shared<Handlers>(*mHandlers) : std::make_shared<Handlers>();
        std::erase_if(*handlers, [](const auto& entry) { return entry.expired(); });
        auto held = std::make_shared<Handler>(std::move(handler));
        handlers->push_back(held);
        mHandlers = std::move(handlers);
        return held;
    }

    std::shared_ptr<const Handlers> mHandlers;
};

} // namespace platform
