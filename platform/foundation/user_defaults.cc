#include "platform/foundation/user_defaults.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/foundation/json.h"
#include "platform/foundation/utf8.h"

namespace foundation {
namespace {

constexpr char kCorruptSuffix[] = ".corrupt";
constexpr char kTempSuffix[] = ".tmp-XXXXXX";

// One line on stderr; callers pass paths and error texts, never values.
void report(const std::string& line) { std::fprintf(stderr, "user defaults: %s\n", line.c_str()); }

std::string errorText(int error) { return std::strerror(error); }

// Reads the whole file; errno is kept for the caller on failure.
bool readFile(int fd, std::string& out) {
  char buffer[4096];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes a finished rename durable; a failure here loses no data already in
// the file system's cache, so it is not reported.
void syncDirectory(const std::filesystem::path& directory) {
  const int fd =
      ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

UserDefaults& UserDefaults::standard() {
  // Never destroyed: another thread may still write while the process exits.
  static UserDefaults* defaults = new UserDefaults(standardPath());
  return *defaults;
}

std::string UserDefaults::standardPath() {
  if (const char* path = ::getenv("QUOBA_DEFAULTS_PATH"); path != nullptr && *path != '\0') {
    return path;
  }
  // The XDG base directory rules ignore a relative XDG_CONFIG_HOME.
  if (const char* config = ::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
    return std::string(config) + "/quoba/defaults.json";
  }
  if (const char* home = ::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::string(home) + "/.config/quoba/defaults.json";
  }
  return "";
}

UserDefaults::UserDefaults(std::string path) : path_(std::move(path)) {}

std::optional<std::map<std::string, std::string>> UserDefaults::valuesFromText(
    std::string_view text) {
  // The parser rejects text that is not UTF-8.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_string()) return std::nullopt;
    values.emplace(key, value.get<std::string>());
  }
  return values;
}

std::string UserDefaults::textFromValues(const std::map<std::string, std::string>& values) {
  return Json(values).dump(2) + "\n";
}

std::optional<std::string> UserDefaults::string(const std::string& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  loadLocked();
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void UserDefaults::set(const std::string& value, const std::string& key) {
  if (!isValidUtf8(key) || !isValidUtf8(value)) {
    report("refused a key or value that is not UTF-8 for " + path_);
    return;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  loadLocked();
  values_[key] = value;
  writeLocked();
}

void UserDefaults::removeObject(const std::string& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  loadLocked();
  if (values_.erase(key) > 0) writeLocked();
}

bool UserDefaults::synchronize() {
  std::lock_guard<std::mutex> lock(mutex_);
  loadLocked();
  return writeLocked();
}

void UserDefaults::reload() {
  std::lock_guard<std::mutex> lock(mutex_);
  loaded_ = false;
}

void UserDefaults::loadLocked() {
  if (loaded_) return;
  loaded_ = true;
  writeBlocked_ = false;
  values_.clear();
  if (path_.empty()) return;

  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return;  // Nothing stored yet.
  std::string text;
  const bool readOk = fd >= 0 && readFile(fd, text);
  const int readError = errno;
  if (fd >= 0) ::close(fd);
  if (!readOk) {
    report("cannot read " + path_ + " (" + errorText(readError) +
           "); changes stay in memory and are not written");
    writeBlocked_ = true;
    return;
  }

  if (std::optional<std::map<std::string, std::string>> values = valuesFromText(text)) {
    values_ = std::move(*values);
    return;
  }
  moveAsideLocked();
}

void UserDefaults::moveAsideLocked() {
  const std::string aside = path_ + kCorruptSuffix;
  if (::rename(path_.c_str(), aside.c_str()) != 0) {
    report(path_ + " is not a JSON object of strings and cannot be moved aside (" +
           errorText(errno) + "); changes stay in memory and are not written");
    writeBlocked_ = true;
    return;
  }
  report(path_ + " is not a JSON object of strings; it reads as empty and was moved to " + aside);
}

bool UserDefaults::writeLocked() {
  if (path_.empty() || writeBlocked_) return false;

  const std::filesystem::path target(path_);
  const std::filesystem::path directory = target.parent_path();
  std::error_code error;
  if (!directory.empty()) std::filesystem::create_directories(directory, error);
  if (error) {
    report("cannot create the folder of " + path_ + " (" + error.message() + ")");
    return false;
  }

  const std::string text = textFromValues(values_);

  // mkostemp creates the file with mode 0600.
  std::string temp = path_ + kTempSuffix;
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    report("cannot write " + path_ + " (" + errorText(errno) + ")");
    return false;
  }
  bool written = writeAll(fd, text) && ::fsync(fd) == 0;
  int writeError = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    writeError = errno;
  }
  if (written && ::rename(temp.c_str(), path_.c_str()) != 0) {
    written = false;
    writeError = errno;
  }
  if (!written) {
    ::unlink(temp.c_str());
    report("cannot write " + path_ + " (" + errorText(writeError) + ")");
    return false;
  }
  syncDirectory(directory);
  return true;
}

}  // namespace foundation
