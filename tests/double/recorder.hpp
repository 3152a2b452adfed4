#pragma once

// The recording double of the C library: every C function logs its call with its arguments and
// answers what the test scripted (or a neutral default).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace rec {

struct Call {
    std::string function;
    std::vector<std::string> arguments;
    // "sfPacket_Append(0x1010, 0x7ffd..., 3)"
    std::string text() const;
};

// Forgets every call and every scripted answer and starts the fake handles anew.
void reset();
std::vector<Call> calls();
// The names of the calls, in order (test markers from `note` included).
std::vector<std::string> functions();
std::size_t count(std::string_view function);
// The last call of `function`; fails the test when there is none.
Call last(std::string_view function);
// Puts a marker of the test's own into the log, to show where a callback ran among the C calls.
void note(std::string marker);

// A fake native object: distinct, never dereferenced, shown as its address ("0x1010").
std::uintptr_t nextHandle();
template <class T>
T* handle() {
    return reinterpret_cast<T*>(nextHandle());
}

// Tests over the double derive from this: every test starts with an empty log and no scripts.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
};

// How an argument appears in the log: numbers in decimal, pointers as addresses or "null", enums as
// their value, records as their bytes in hex.
std::string show(const void* pointer);
std::string show(std::nullptr_t);
std::string show(double value);
template <class T>
std::string show(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return show(static_cast<double>(value));
    } else if constexpr (std::is_pointer_v<T>) {
        return show(static_cast<const void*>(value));
    } else {
        static_assert(std::is_trivially_copyable_v<T>, "records are shown by their bytes");
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        std::string out;
        char digits[3];
        for (unsigned char b : bytes) {
            std::snprintf(digits, sizeof digits, "%02x", b);
            out += digits;
        }
        return out;
    }
}
// Text arguments are shown quoted; the double uses this where a C function takes NUL-ended text.
std::string text(const char* value);
std::string text(const char16_t* value);

namespace detail {
template <class F>
struct Signature;
template <class R, class... A>
struct Signature<R (*)(A...)> {
    using type = R(A...);
};

void log(Call call);
void onReset(void (*clear)());

template <auto Fn>
struct Slot {
    static inline std::function<typename Signature<decltype(Fn)>::type> hook;
    static void clear() { hook = nullptr; }
};
} // namespace detail

// Scripts the body of C function `Fn` for this test: the hook receives the call's arguments and
// its answer is the call's answer.
template <auto Fn, class F>
void answer(F&& hook) {
    detail::Slot<Fn>::hook = std::forward<F>(hook);
    detail::onReset(&detail::Slot<Fn>::clear);
}

// Scripts a constant answer.
template <auto Fn, class R>
void returns(R value) {
    answer<Fn>([value](auto&&...) { return value; });
}

// The arguments as the log shows them, for the calls whose arguments are shown by hand.
template <class... S>
std::vector<std::string> args(S&&... shown) {
    return {std::string(std::forward<S>(shown))...};
}

// Inside the double: log the call with the arguments as `shown`, then run the scripted hook or
// answer `fallback`. Reached through the macros below, which name the call after the function.
template <auto Fn, class R, class... A>
R callShown(const char* name, std::vector<std::string> shown, R fallback, A... args) {
    detail::log(Call{name, std::move(shown)});
    if (auto& hook = detail::Slot<Fn>::hook)
        return hook(args...);
    return fallback;
}

template <auto Fn, class... A>
void callVoidShown(const char* name, std::vector<std::string> shown, A... args) {
    detail::log(Call{name, std::move(shown)});
    if (auto& hook = detail::Slot<Fn>::hook)
        hook(args...);
}

template <auto Fn, class R, class... A>
R call(const char* name, R fallback, A... args) {
    return callShown<Fn>(name, {show(args)...}, fallback, args...);
}

template <auto Fn, class... A>
void callVoid(const char* name, A... args) {
    callVoidShown<Fn>(name, {show(args)...}, args...);
}

} // namespace rec

// In the double's definitions: a call whose arguments are shown by their types; `fallback` answers
// an unscripted call.
#define REC_CALL(fn, fallback, ...) ::rec::call<&fn>(#fn, fallback __VA_OPT__(, ) __VA_ARGS__)
#define REC_VOID(fn, ...) ::rec::callVoid<&fn>(#fn __VA_OPT__(, ) __VA_ARGS__)
// The same with the arguments shown by hand: `shown` is rec::args(...), e.g. with rec::text(name).
#define REC_CALL_SHOWN(fn, shown, fallback, ...) ::rec::callShown<&fn>(#fn, shown, fallback __VA_OPT__(, ) __VA_ARGS__)
#define REC_VOID_SHOWN(fn, shown, ...) ::rec::callVoidShown<&fn>(#fn, shown __VA_OPT__(, ) __VA_ARGS__)
