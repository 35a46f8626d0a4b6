// scenegen: writes one C++ class (header and source) per scene document of
// the given data files.
//   scenegen --out DIR [--namespace NS] [--include-dir PATH] [--layout FILE] FILE...
// --layout writes the pictures the documents need and their sizes, for the
// placeholder art.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "Emitter.h"
#include "SceneData.h"
#include "WholeFile.h"

namespace {

// Leaves an unchanged file alone, so that nothing is rebuilt for nothing.
bool writeIfChanged(const std::filesystem::path& path, const std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (in && std::string(std::istreambuf_iterator<char>(in), {}) == text) return true;
  in.close();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return bool(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, layout, nameSpace = "quorvel::scenes", includeDir = "quorvel/scenes";
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--out" || arg == "--namespace" || arg == "--include-dir" || arg == "--layout") && i + 1 < argc) {
      (arg == "--out" ? out : arg == "--namespace" ? nameSpace : arg == "--layout" ? layout : includeDir) = argv[++i];
    } else if (arg.starts_with("--")) {
      std::cerr << "scenegen: unknown option " << arg << "\n";
      return 2;
    } else {
      files.push_back(arg);
    }
  }
  if (out.empty() || files.empty()) {
    std::cerr << "usage: scenegen --out DIR [--namespace NS] [--include-dir PATH] [--layout FILE] FILE...\n";
    return 2;
  }
  std::error_code error;
  const std::filesystem::path outDir = out;
  std::filesystem::create_directories(outDir, error);
  std::vector<scenegen::Document> all;
  for (const auto& file : files) {
    const auto text = common::readWholeFile(file, std::cerr);
    if (!text) return 1;
    try {
      for (auto& document : scenegen::parseScenes(*text, file)) {
        scenegen::applyPlaceholderLayout(document);
        const auto generated = scenegen::emitDocument(document, nameSpace, includeDir,
                                                      std::filesystem::path(file).filename().string());
        if (!writeIfChanged(outDir / (document.className + ".h"), generated.header) ||
            !writeIfChanged(outDir / (document.className + ".cpp"), generated.source)) {
          std::cerr << "scenegen: can't write " << (outDir / document.className).string() << "\n";
          return 1;
        }
        all.push_back(std::move(document));
      }
    } catch (const scenegen::DataError& e) {
      std::cerr << e.what() << "\n";
      return 1;
    }
  }
  if (!layout.empty() && !writeIfChanged(layout, scenegen::emitLayout(all))) {
    std::cerr << "scenegen: can't write " << layout << "\n";
    return 1;
  }
  return 0;
}
