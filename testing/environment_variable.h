// EnvironmentVariable: sets or clears one environment variable for a test
// and puts its old value back when it goes out of scope (RAII).
//
// The environment is the process's: use it on the test's thread, while no
// other thread of the test reads the variable.
#ifndef TESTING_ENVIRONMENT_VARIABLE_H_
#define TESTING_ENVIRONMENT_VARIABLE_H_

#include <stdlib.h>

#include <optional>
#include <string>

namespace quoba::testing {

class EnvironmentVariable {
 public:
  explicit EnvironmentVariable(const char* name) : name_(name) {
    if (const char* value = ::getenv(name)) saved_ = value;
  }
  ~EnvironmentVariable() { set(saved_ ? saved_->c_str() : nullptr); }

  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

  // Sets the variable to `value`; null clears it.
  void set(const char* value) {
    if (value) {
      ::setenv(name_, value, 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

}  // namespace quoba::testing

#endif  // TESTING_ENVIRONMENT_VARIABLE_H_
