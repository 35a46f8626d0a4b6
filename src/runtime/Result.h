#pragma once
#include <string>
#include <utility>
#include <variant>

namespace runtime {

// The outcome of an operation that may fail: a value, or an error text fit
// for a trace. Failures are values, never exceptions.
template <class T>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  static Result failure(std::string error) { return Result(Error{std::move(error)}); }

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(state_); }
  const T& value() const { return std::get<0>(state_); }
  const std::string& error() const { return std::get<1>(state_).text; }

 private:
  struct Error {
    std::string text;
  };
  explicit Result(Error error) : state_(std::move(error)) {}
  std::variant<T, Error> state_;
};

// The outcome of an operation that gives nothing back but may fail.
template <>
class Result<void> {
 public:
  Result() = default;
  static Result failure(std::string error) { return Result(std::move(error), 0); }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

 private:
  Result(std::string error, int) : failed_(true), error_(std::move(error)) {}
  bool failed_ = false;
  std::string error_;
};

}  // namespace runtime
