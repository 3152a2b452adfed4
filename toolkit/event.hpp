#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace toolkit {

struct EventArgs {
    virtual ~EventArgs() = default;
};

// The part of a control to draw, in control pixels.
struct PaintEventArgs : EventArgs {
    int x = 0, y = 0, width = 0, height = 0;
};

// The pointer's place in control pixels.
struct MouseEventArgs : EventArgs {
    int x = 0, y = 0;
};

// Handlers called one after another, in the order they were added.
template <class Sender, class Args>
class Event {
public:
    using Handler = std::function<void(Sender& sender, Args& args)>;

    void add(Handler handler) { handlers_.push_back(std::move(handler)); }
    Event& operator+=(Handler handler) {
        add(std::move(handler));
        return *this;
    }
    void raise(Sender& sender, Args& args) const {
        for (const auto& handler : handlers_)
            handler(sender, args);
    }

private:
    std::vector<Handler> handlers_;
};

} // namespace toolkit
