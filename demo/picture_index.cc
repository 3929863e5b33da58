/*
 * Writes an HTML index page. It is a fixed head, one section per entry-point run, a second
 * heading, one figure per other picture, and a fixed tail. Each run's section shows its outcome
 * JSON above a table: the columns are the run's steps in first-drawn order, the rows are light and
 * dark, and each cell holds every picture drawn for that appearance and step. Text taken from runs
 * and file paths goes through escaped() before it enters the markup.
 */
#include "demo/picture_index.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace dudaruv_demo {
namespace {

// Ends by opening the first main, into which each run's section flows. kOtherPictures closes that
// main and opens the second.
constexpr char kHead[] = R"(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Picker entry points</title>
<style>
  body { font-family: sans-serif; margin: 24px; background: #f4f5f7; color: #1d2230; }
  main { display: flex; flex-wrap: wrap; gap: 24px; }
  section { flex: 1 1 620px; background: #fff; border-radius: 12px; padding: 16px; }
  h2 { margin: 0 0 4px; font-size: 18px; }
  h2 small { font-weight: normal; color: #667; }
  pre { white-space: pre-wrap; word-break: break-all; font-size: 11px; background: #f0f1f4;
        padding: 8px; border-radius: 6px; }
  table { border-collapse: collapse; }
  th { font-size: 12px; font-weight: normal; color: #667; padding: 4px; text-align: left; }
  td { padding: 4px; vertical-align: top; }
  img { width: 188px; border: 1px solid #d8dbe2; border-radius: 6px; display: block; }
  figure { margin: 0; background: #fff; border-radius: 12px; padding: 12px; }
  figure img { width: auto; max-width: 360px; }
  figcaption { font-size: 12px; color: #667; margin-top: 6px; }
</style>
</head>
<body>
<h1>Picker entry points: open, search, pick, OK</h1>
<main>
)";

constexpr char kOtherPictures[] = "</main>\n<h1>Views, bars, rows and picker states</h1>\n<main>\n";

constexpr char kTail[] = "</main>\n</body>\n</html>\n";

// Replaces the four characters that could end element text or a double-quoted attribute; every
// other byte passes through. For example, a<b"c becomes a&lt;b&quot;c. Single quotes are left as
// they are, so results go only into text or double-quoted attributes.
std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The steps in the order the pictures were drawn, each once.
std::vector<std::string> steps(const EntryPointRun& run) {
  std::vector<std::string> names;
  for (const SessionPicture& picture : run.pictures) {
    bool seen = false;
    // A linear scan keeps first-seen order. For example, the steps open, search, open, pick give
    // open, search, pick.
    for (const std::string& name : names) seen = seen || name == picture.step;
    if (!seen) names.push_back(picture.step);
  }
  return names;
}

std::string block(const EntryPointRun& run) {
  const std::vector<std::string> columns = steps(run);
  std::string html = "<section>\n<h2>" + escaped(run.entryPoint) + " <small>" +
                     (run.presentation == "popup" ? "popup" : "full screen") + "</small></h2>\n";
  html += "<pre>" +
          escaped(run.outcome.dump(2, ' ', false, foundation::Json::error_handler_t::replace)) +
          "</pre>\n<table>\n<tr><th></th>";
  for (const std::string& step : columns) html += "<th>" + escaped(step) + "</th>";
  html += "</tr>\n";
  for (const char* appearance : {"light", "dark"}) {
    html += "<tr><th>" + std::string(appearance) + "</th>";
    for (const std::string& step : columns) {
      html += "<td>";
      // A cell may hold several pictures, or none when the run drew that step in only one
      // appearance.
      for (const SessionPicture& picture : run.pictures) {
        if (picture.appearance == appearance && picture.step == step) {
          html += "<img src=\"" + escaped(picture.file) + "\" alt=\"" + escaped(run.entryPoint) +
                  ", " + appearance + ", " + escaped(step) + "\">";
        }
      }
      html += "</td>";
    }
    html += "</tr>\n";
  }
  return html + "</table>\n</section>\n";
}

// One picture under its file name, linked relative to the page's folder.
std::string figure(const std::filesystem::path& directory, const std::string& picture) {
  const std::filesystem::path file(picture);
  // Both paths are made absolute against the current directory before one is related to the other,
  // so relative inputs resolve alike. For example, out/pics/a.png against out gives pics/a.png.
  // generic_string uses forward slashes, as a link needs.
  const std::string link = std::filesystem::absolute(file)
                               .lexically_relative(std::filesystem::absolute(directory))
                               .generic_string();
  const std::string name = escaped(file.filename().string());
  return "<figure><img src=\"" + escaped(link) + "\" alt=\"" + name + "\"><figcaption>" + name +
         "</figcaption></figure>\n";
}

}  // namespace

std::string writePictureIndex(const std::string& directory, const std::vector<EntryPointRun>& runs,
                              const std::vector<std::string>& otherPictures) {
  const std::string path = (std::filesystem::path(directory) / "index.html").string();
  // Truncates any earlier page.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << kHead;
  for (const EntryPointRun& run : runs) file << block(run);
  file << kOtherPictures;
  for (const std::string& picture : otherPictures) file << figure(directory, picture);
  file << kTail;
  // The stream is closed before it is tested, so a failed flush also counts. Any failure to open
  // or write returns empty text.
  file.close();
  return file ? path : std::string();
}

}  // namespace dudaruv_demo
