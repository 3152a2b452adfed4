# The C++20 features the code uses that some compilers called C++20 still lack (Clang 14:
# std::source_location, a lambda capturing a structured binding): stop here, with one message,
# rather than with pages of errors in the middle of the build.
include(CheckCXXSourceCompiles)

function(orvane_check_compiler)
  set(CMAKE_CXX_STANDARD 20)
  set(CMAKE_CXX_STANDARD_REQUIRED ON)
  set(CMAKE_CXX_EXTENSIONS OFF)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles([[
    #include <source_location>
    #include <utility>
    int main() {
        const std::source_location where = std::source_location::current();
        auto [first, second] = std::pair<int, int>(1, 2);
        auto sum = [first, &second] { return first + second; };
        return sum() == 3 && where.line() > 0 ? 0 : 1;
    }
  ]] ORVANE_CXX20_FEATURES)
  if(NOT ORVANE_CXX20_FEATURES)
    unset(ORVANE_CXX20_FEATURES CACHE)
    message(FATAL_ERROR
      "orvane needs a C++20 compiler with std::source_location and lambdas that capture structured "
      "bindings (GCC 12 has both); ${CMAKE_CXX_COMPILER} (${CMAKE_CXX_COMPILER_ID} "
      "${CMAKE_CXX_COMPILER_VERSION}) lacks at least one. Choose another with -DCMAKE_CXX_COMPILER "
      "in a new build directory.")
  endif()
endfunction()

orvane_check_compiler()
