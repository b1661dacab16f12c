#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace rt {

/// The diagnostic channel. Without a sink it formats nothing.
class Log {
 public:
  std::function<void(std::string_view line)> sink;

  bool on() const { return static_cast<bool>(sink); }

  template <typename... Values>
  void operator()(fmt::format_string<Values...> pattern, Values&&... values) const {
    if (on()) sink(fmt::format(pattern, std::forward<Values>(values)...));
  }
};

}  // namespace rt
