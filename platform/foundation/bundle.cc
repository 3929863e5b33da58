#include "platform/foundation/bundle.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/foundation/json.h"
#include "platform/foundation/locale.h"
#include "platform/foundation/memory_cache.h"

namespace foundation {
namespace {

namespace fs = std::filesystem;

// A program opens a handful of bundles and finds a few dozen files in each.
constexpr std::size_t kMaxCachedBundles = 64;
constexpr std::size_t kMaxCachedPaths = 256;
constexpr std::size_t kMaxCachedJsonFiles = 32;
constexpr char kLanguageFolderType[] = "lproj";
constexpr char kJsonType[] = "json";
// The language whose table is used when no preferred language has one.
constexpr char kDevelopmentLanguage[] = "en";

// Opened bundles by the path asked for, and by the file of a loaded library.
MemoryCache<std::string, Bundle>& bundlesByPath() {
  static auto* const cache = new MemoryCache<std::string, Bundle>(kMaxCachedBundles);
  return *cache;
}

MemoryCache<std::string, Bundle>& bundlesByLibraryFile() {
  static auto* const cache = new MemoryCache<std::string, Bundle>(kMaxCachedBundles);
  return *cache;
}

// Paths that pathForResource() found to exist; the value is unused.
MemoryCache<std::string, bool>& foundPaths() {
  static auto* const cache = new MemoryCache<std::string, bool>(kMaxCachedPaths);
  return *cache;
}

// Parsed JSON files by path; null for a file that is there but unusable.
MemoryCache<std::string, std::shared_ptr<const Json>>& jsonFiles() {
  static auto* const cache =
      new MemoryCache<std::string, std::shared_ptr<const Json>>(kMaxCachedJsonFiles);
  return *cache;
}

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

std::shared_ptr<const Json> readJsonObject(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return nullptr;
  std::string text(Bundle::kMaxJsonBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (file.bad()) return nullptr;
  text.resize(static_cast<std::size_t>(file.gcount()));
  if (text.size() > Bundle::kMaxJsonBytes) return nullptr;
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return nullptr;
  return std::make_shared<const Json>(std::move(json));
}

}  // namespace

std::optional<Bundle> Bundle::atPath(const std::string& path) {
  if (path.empty()) return std::nullopt;
  if (std::optional<Bundle> cached = bundlesByPath().object(path)) return cached;
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  if (error || !fs::is_directory(absolute, error)) return std::nullopt;
  fs::path normal = absolute.lexically_normal();
  if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
  Bundle bundle(normal.string());
  // A relative path names another folder once the working folder changes.
  if (path.front() == '/') bundlesByPath().setObject(bundle, path);
  return bundle;
}

std::optional<Bundle> Bundle::forLibraryContaining(const void* symbol) {
  // Unlike dladdr(), this finds the loaded file without searching its
  // symbols, so resolving a library's bundle on every lookup stays cheap.
  dl_find_object object{};
  if (symbol == nullptr || _dl_find_object(const_cast<void*>(symbol), &object) != 0 ||
      object.dlfo_link_map == nullptr || object.dlfo_link_map->l_name == nullptr) {
    return std::nullopt;
  }
  const std::string file(object.dlfo_link_map->l_name);
  // The program itself is loaded without a file name.
  if (file.empty()) return mainBundle();
  if (std::optional<Bundle> cached = bundlesByLibraryFile().object(file)) return cached;
  std::optional<Bundle> bundle = folderOfFile(file);
  if (bundle) bundlesByLibraryFile().setObject(*bundle, file);
  return bundle;
}

Bundle Bundle::mainBundle() {
  static const Bundle* const bundle = [] {
    if (std::optional<Bundle> program = folderOfFile("/proc/self/exe")) {
      return new Bundle(*std::move(program));
    }
    // Without /proc, the working folder is the best guess there is.
    std::error_code error;
    return new Bundle(fs::current_path(error).string());
  }();
  return *bundle;
}

bool Bundle::isResourceName(std::string_view name) {
  return !name.empty() && name != "." && isSafeComponent(name);
}

std::optional<std::string> Bundle::pathForResource(std::string_view name,
                                                   std::string_view type) const {
  if (!isResourceName(name) || !isSafeComponent(type)) return std::nullopt;
  std::string file(name);
  if (!type.empty()) {
    file += '.';
    file += type;
  }
  // path_ is normal: it ends in "/" only when it is the root.
  std::string path = path_;
  if (!path.empty() && path.back() != '/') path += '/';
  path += file;
  if (foundPaths().object(path)) return path;
  std::error_code error;
  if (!fs::exists(path, error)) return std::nullopt;
  foundPaths().setObject(true, path);
  return path;
}

// Two threads that miss at once both read the file; either result is kept.
std::shared_ptr<const Json> Bundle::jsonObjectForResource(std::string_view name,
                                                          std::string_view type) const {
  const std::optional<std::string> path = pathForResource(name, type);
  if (!path) return nullptr;
  if (std::optional<std::shared_ptr<const Json>> cached = jsonFiles().object(*path)) {
    return *std::move(cached);
  }
  std::shared_ptr<const Json> json = readJsonObject(*path);
  jsonFiles().setObject(json, *path);
  return json;
}

std::string Bundle::localizedString(std::string_view key, std::string_view table) const {
  std::string text(key);
  std::vector<std::string> languages = Locale::preferredLanguages();
  languages.push_back(kDevelopmentLanguage);
  for (const std::string& language : languages) {
    const std::optional<std::string> folder = pathForResource(language, kLanguageFolderType);
    if (!folder) continue;
    const std::optional<Bundle> localization = atPath(*folder);
    if (!localization) continue;
    const std::shared_ptr<const Json> strings =
        localization->jsonObjectForResource(table, kJsonType);
    if (!strings) continue;
    const auto entry = strings->find(text);
    if (entry != strings->end() && entry->is_string()) return entry->get<std::string>();
    return text;
  }
  return text;
}

}  // namespace foundation
