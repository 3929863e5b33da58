// User defaults: a small persistent store of string values by key, kept in one
// JSON object file.
//
// The file is UserDefaults::standard()'s: the path in the environment variable
// QUOBA_DEFAULTS_PATH, else $XDG_CONFIG_HOME/quoba/defaults.json (when that
// variable holds an absolute path), else ~/.config/quoba/defaults.json. With
// none of these there is no file: values live in memory only and
// synchronize() reports false.
//
// The file is read once, on first use; each instance then keeps its own copy
// (reload() reads again). Every write (set, removeObject that removes
// something, synchronize) replaces the file atomically: a temporary file
// beside it is written and flushed, then renamed over it; missing parent
// directories are created. The file is private to the user (mode 0600).
//
// A file that is not a JSON object of UTF-8 strings reads as empty; it is
// kept aside as "<path>.corrupt" rather than silently overwritten, and one
// line naming the path (never a value) goes to stderr. A file that exists but
// cannot be read, or cannot be moved aside, is never overwritten: the
// instance keeps changes in memory and synchronize() reports false until a
// reload() succeeds. Keys and values must be UTF-8; set() refuses others.
//
// Thread-safe: any thread may call any member.
#ifndef PLATFORM_FOUNDATION_USER_DEFAULTS_H_
#define PLATFORM_FOUNDATION_USER_DEFAULTS_H_

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

class UserDefaults {
 public:
  // The process-wide store at the standard path, created on first use and
  // never destroyed.
  static UserDefaults& standard();
  // The standard path as the environment gives it now; "" when there is none.
  static std::string standardPath();

  // path "" keeps values in memory only.
  explicit UserDefaults(std::string path);

  UserDefaults(const UserDefaults&) = delete;
  UserDefaults& operator=(const UserDefaults&) = delete;

  std::optional<std::string> string(const std::string& key);
  // Stores value under key and writes the file. A key or value that is not
  // UTF-8 is refused (one line on stderr) and the store is left unchanged.
  void set(const std::string& value, const std::string& key);
  void removeObject(const std::string& key);
  // Writes the values to disk now; true when the file is in step.
  bool synchronize();

  // The values of a defaults file's text: a JSON object whose every value is
  // a string; none for any other text, text that is not UTF-8 included.
  // Never throws.
  static std::optional<std::map<std::string, std::string>> valuesFromText(std::string_view text);
  // The file text of `values`, whose keys and values must be UTF-8 (set()
  // sees to it); valuesFromText() reads it back to the same values.
  static std::string textFromValues(const std::map<std::string, std::string>& values);

  const std::string& path() const { return path_; }
  // Forgets what was read so the next access reads the file again. For tests
  // that swap the file underneath.
  void reload();

 private:
  void loadLocked();
  // Moves an unparsable file to "<path>.corrupt"; blocks writes if it can't.
  void moveAsideLocked();
  bool writeLocked();

  const std::string path_;
  std::mutex mutex_;
  bool loaded_ = false;
  // The file exists but its content could not be read or moved aside:
  // writing would destroy it, so writes are refused until a reload.
  bool writeBlocked_ = false;
  std::map<std::string, std::string> values_;
};

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_USER_DEFAULTS_H_
