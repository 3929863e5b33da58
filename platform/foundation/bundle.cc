#include "platform/foundation/bundle.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace foundation {
namespace {

namespace fs = std::filesystem;

// A single path component that stays inside the folder.
bool isSafeComponent(std::string_view part) {
  return part.find('/') == std::string_view::npos && part.find('\\') == std::string_view::npos &&
         part.find("..") == std::string_view::npos && part.find('\0') == std::string_view::npos;
}

std::optional<Bundle> folderOfFile(const fs::path& file) {
  std::error_code error;
  const fs::path resolved = fs::canonical(file, error);
  if (error) return std::nullopt;
  return Bundle::atPath(resolved.parent_path().string());
}

}  // namespace

std::optional<Bundle> Bundle::atPath(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  if (error || !fs::is_directory(absolute, error)) return std::nullopt;
  fs::path normal = absolute.lexically_normal();
  if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
  return Bundle(normal.string());
}

std::optional<Bundle> Bundle::forLibraryContaining(const void* symbol) {
  Dl_info info{};
  if (symbol == nullptr || dladdr(symbol, &info) == 0 || info.dli_fname == nullptr ||
      info.dli_fname[0] == '\0') {
    return std::nullopt;
  }
  return folderOfFile(info.dli_fname);
}

Bundle Bundle::mainBundle() {
  if (std::optional<Bundle> bundle = folderOfFile("/proc/self/exe")) return *std::move(bundle);
  // Without /proc, the working folder is the best guess there is.
  std::error_code error;
  return Bundle(fs::current_path(error).string());
}

std::optional<std::string> Bundle::pathForResource(std::string_view name,
                                                   std::string_view type) const {
  if (name.empty() || name == "." || !isSafeComponent(name) || !isSafeComponent(type)) {
    return std::nullopt;
  }
  std::string file(name);
  if (!type.empty()) {
    file += '.';
    file += type;
  }
  const fs::path path = fs::path(path_) / file;
  std::error_code error;
  if (!fs::exists(path, error)) return std::nullopt;
  return path.string();
}

}  // namespace foundation
