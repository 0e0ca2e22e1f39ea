// The outcome of a step that can fail: its value, or the failure with the
// line for the user (and the DOS error number where the machine gave one).
// One convention for the files' decoders, the statement readers and the
// commands.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace core {

struct Failure {
  int dosError = 0;     // 0: the message says it all
  std::string message;  // one line for the user; may be empty beside a DOS error
  std::string where;    // what failed (a file's name, a line), for callers that word it themselves
};

// A failure for Expected<T> to take: `return fail("bucat.dat is damaged");`
inline Failure fail(std::string message, int dosError = 0, std::string where = {}) {
  return {dosError, std::move(message), std::move(where)};
}
inline Failure failDos(int dosError, std::string message = {}, std::string where = {}) {
  return {dosError, std::move(message), std::move(where)};
}

template <class T>
class [[nodiscard]] Expected {
 public:
  Expected(T value) : state_(std::move(value)) {}
  Expected(Failure failure) : state_(std::move(failure)) {}

  explicit operator bool() const { return state_.index() == 0; }
  bool ok() const { return state_.index() == 0; }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(value()); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& value() {
    assert(ok());
    return std::get<0>(state_);
  }
  const T& value() const {
    assert(ok());
    return std::get<0>(state_);
  }
  const Failure& failure() const {
    assert(!ok());
    return std::get<1>(state_);
  }
  const std::string& message() const { return failure().message; }
  int dosError() const { return failure().dosError; }
  const std::string& where() const { return failure().where; }

 private:
  std::variant<T, Failure> state_;
};

// A step that gives no value: done, or its failure.
template <>
class [[nodiscard]] Expected<void> {
 public:
  Expected() = default;
  Expected(Failure failure) : failed_(true), failure_(std::move(failure)) {}

  explicit operator bool() const { return !failed_; }
  bool ok() const { return !failed_; }
  const Failure& failure() const {
    assert(failed_);
    return failure_;
  }
  const std::string& message() const { return failure().message; }
  int dosError() const { return failure().dosError; }
  const std::string& where() const { return failure().where; }

 private:
  bool failed_ = false;
  Failure failure_;
};

using Status = Expected<void>;

}  // namespace core
