// Bundle: a folder of resources, found by its path, by a loaded library
// that lives in it, or as the folder of the running program.
//
// Resources are named by a plain file name: pathForResource() refuses a name
// or type that holds "/", "\", "..", or a NUL byte, and an empty or "." name, so a
// name taken from outside can never lead out of the folder. Paths are
// absolute.
//
// A bundle's files are taken as fixed while the program runs, so what is
// found in them is kept process-wide: the bundles opened by path and by
// library file, the paths that pathForResource() found, and every JSON file
// read (strings tables included, one per language folder). Only what a
// bundle holds is kept: a name or language the bundle lacks is looked for
// again on the next call and adds nothing, so lookups of arbitrary names
// cannot grow memory. Each cache also holds a bounded number of entries, the
// least recently used going first. The preferred languages are read on
// every localizedString() call, so a change of them takes effect at once.
//
// A value; every member is safe on any thread.
#ifndef PLATFORM_FOUNDATION_BUNDLE_H_
#define PLATFORM_FOUNDATION_BUNDLE_H_

#include <cstddef>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// The type of json.h; declared here so that users of bundles that read no
// JSON do not compile the JSON library.
using Json = nlohmann::json;

class Bundle {
 public:
  // A JSON file larger than this is not read.
  static constexpr std::size_t kMaxJsonBytes = 1024 * 1024;

  // The folder at `path`; none when it is not a folder.
  static std::optional<Bundle> atPath(const std::string& path);
  // The folder of the loaded library (or program) whose code or data holds
  // `symbol`; none when no loaded file holds that address.
  static std::optional<Bundle> forLibraryContaining(const void* symbol);
  // The folder of the running program.
  static Bundle mainBundle();

  // True when `name` is a plain file name that pathForResource() takes: not
  // empty, not ".", without "/", "\", ".." or NUL.
  static bool isResourceName(std::string_view name);

  const std::string& bundlePath() const { return path_; }

  // "<bundle>/<name>.<type>" (just "<name>" for an empty type) when that file
  // or folder exists; none otherwise or when the name or type is refused.
  std::optional<std::string> pathForResource(std::string_view name, std::string_view type) const;

  // The JSON object in the file "<name>.<type>"; null when the name or type
  // is refused, or the file is missing, larger than kMaxJsonBytes or not a
  // JSON object. Read once, then the same object is shared by every caller.
  std::shared_ptr<const Json> jsonObjectForResource(std::string_view name,
                                                    std::string_view type) const;

  // The text of `key` in strings table `table`: the JSON object in
  // "<language>.lproj/<table>.json" of the first preferred language (see
  // Locale) that has one, else of "en". The key itself when no table is
  // found, the table has no text for the key, or the table name is refused.
  std::string localizedString(std::string_view key, std::string_view table) const;

  bool operator==(const Bundle&) const = default;

 private:
  explicit Bundle(std::string path) : path_(std::move(path)) {}

  std::string path_;
};

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_BUNDLE_H_
