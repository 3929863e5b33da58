// LanguageScope: the bundle's texts in one language, whatever the machine's
// locale is, for the life of the guard. It sets QUOBA_LANGUAGES (the
// preferred languages the resource lookup reads) and puts the earlier value
// back when it ends. Main thread only.
#ifndef DEMO_LANGUAGE_SCOPE_H_
#define DEMO_LANGUAGE_SCOPE_H_

#include <stdlib.h>

#include <optional>
#include <string>

namespace dudaruv_demo {

class LanguageScope {
 public:
  explicit LanguageScope(const char* languages) {
    if (const char* old = ::getenv(kVariable)) previous_ = old;
    ::setenv(kVariable, languages, 1);
  }
  ~LanguageScope() {
    if (previous_) {
      ::setenv(kVariable, previous_->c_str(), 1);
    } else {
      ::unsetenv(kVariable);
    }
  }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

 private:
  static constexpr char kVariable[] = "QUOBA_LANGUAGES";
  std::optional<std::string> previous_;
};

}  // namespace dudaruv_demo

#endif  // DEMO_LANGUAGE_SCOPE_H_
