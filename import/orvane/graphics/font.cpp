#include "orvane/graphics/font.hpp"

#include "orvane/runtime/text.hpp"

namespace orvane {
namespace {

// An empty set is handed over without a copy, as an empty NUL-terminated text, even when the
// caller's view points at something else; any other set follows the text rule.
class Charset {
public:
    explicit Charset(std::u16string_view set)
        : text_(set.empty() ? std::u16string_view() : set),
          pointer_(set.data() == nullptr ? nullptr : set.empty() ? &empty : text_.get()) {}
    const char16_t* get() const noexcept { return pointer_; }

private:
    static constexpr char16_t empty = u'\0';
    CText<char16_t> text_;
    const char16_t* pointer_;
};

} // namespace

Font::Font() : handle_(::sfFont_Create()), ownsHandle_(true) {}

Font::Font(sfFont* borrowed) noexcept : handle_(borrowed), ownsHandle_(false) {}

Font::~Font() {
    if (handle_ && ownsHandle_)
        ::sfFont_Destroy(handle_);
}

// The loads replace handle_ without destroying the font held before (see the class comment).

bool Font::loadFromFile(std::string_view file, std::uint32_t charSize, std::u16string_view charset) {
    handle_ = ::sfFont_CreateFromFile(CText(file).get(), charSize, Charset(charset).get());
    return handle_ != nullptr;
}

bool Font::loadFromMemory(std::span<const std::byte> data, std::uint32_t charSize, std::u16string_view charset) {
    handle_ = ::sfFont_CreateFromMemory(data.data(), data.size(), charSize, Charset(charset).get());
    return handle_ != nullptr;
}

sfFont* Font::getHandle() const noexcept {
    return handle_;
}

} // namespace orvane
