#pragma once

#include <memory>
#include <utility>

namespace Services::Http {

/// Makes completions (of a transport, of a listener) that do nothing once
/// their owner is gone. The owner and the completions live on the main
/// thread, so the check cannot race the owner's destruction.
class LifetimeToken {
public:
    template <class Function>
    auto Guard(Function function) const {
        return [alive = std::weak_ptr<const int>(token_), function = std::move(function)](auto&&... args) mutable {
            if (!alive.expired()) {
                function(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

} // namespace Services::Http
