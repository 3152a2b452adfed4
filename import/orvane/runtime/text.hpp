#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Text on its way into the C library, NUL-terminated: the view itself when its last unit is
// already NUL, a NUL-terminated copy otherwise, and the null pointer for the null view.
template <class Char>
class CText {
public:
    explicit CText(std::basic_string_view<Char> text) {
        if (text.data() == nullptr)
            return;
        if (!text.empty() && text.back() == Char{}) {
            pointer_ = text.data();
        } else {
            copy_.assign(text);
            pointer_ = copy_.c_str();
        }
    }
    CText(const CText&) = delete;
    CText& operator=(const CText&) = delete;

    const Char* get() const noexcept { return pointer_; }

private:
    std::basic_string<Char> copy_;
    const Char* pointer_ = nullptr;
};

CText(std::string_view) -> CText<char>;
CText(std::u16string_view) -> CText<char16_t>;

} // namespace orvane
