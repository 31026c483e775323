// xcb hands its replies and events over as malloc'ed blocks that the caller frees; Reply<T> owns
// one and frees it.
#pragma once

#include <cstdlib>
#include <memory>

namespace tambrit::window {

struct FreeXcbReply {
    void operator()(void* reply) const { std::free(reply); }
};

template <typename T>
using Reply = std::unique_ptr<T, FreeXcbReply>;

}  // namespace tambrit::window
