// Bundle: a folder of resources, found by its path, by a loaded library
// that lives in it, or as the folder of the running program.
//
// Resources are named by a plain file name: pathForResource() refuses a name
// or type that holds "/", "\", "..", or a NUL byte, and an empty or "." name, so a
// name taken from outside can never lead out of the folder. Paths are
// absolute. A value; safe on any thread.
#ifndef PLATFORM_FOUNDATION_BUNDLE_H_
#define PLATFORM_FOUNDATION_BUNDLE_H_

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

class Bundle {
 public:
  // The folder at `path`; none when it is not a folder.
  static std::optional<Bundle> atPath(const std::string& path);
  // The folder of the loaded library (or program) whose code or data holds
  // `symbol`; none when no loaded file holds that address.
  static std::optional<Bundle> forLibraryContaining(const void* symbol);
  // The folder of the running program.
  static Bundle mainBundle();

  const std::string& bundlePath() const { return path_; }

  // "<bundle>/<name>.<type>" (just "<name>" for an empty type) when that file
  // or folder exists; none otherwise or when the name or type is refused.
  std::optional<std::string> pathForResource(std::string_view name, std::string_view type) const;

  bool operator==(const Bundle&) const = default;

 private:
  explicit Bundle(std::string path) : path_(std::move(path)) {}

  std::string path_;
};

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_BUNDLE_H_
