#pragma once

#include <string_view>

namespace orvane {

// Writes `text` as UTF-8, then CR LF, to standard output. On a terminal the line is flushed at
// once; when output is redirected it stays buffered until the buffer fills or shut-down flushes it.
// Raises ConversionException, writing nothing, when `text` is not well-formed UTF-16.
void printLine(std::u16string_view text);

// Reads and discards one line of standard input, up to its line feed; returns at once at the end
// of input.
void waitForLine();

// Writes out whatever the console holds; shut-down calls it.
void flushConsole() noexcept;

} // namespace orvane
