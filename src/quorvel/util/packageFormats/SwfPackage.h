#pragma once
#include <map>
#include <memory>
#include <string>

#include "quorvel/util/packageFormats/IPackage.h"
#include "quorvel/util/packageFormats/PendingCompletion.h"

namespace quorvel::util::packageFormats {

// A room or menu resource file: a ZIP archive whose entries are pictures
// named by asset name with the ending ".png" or ".jpg". Only pictures are
// read from it; nothing in the file is ever run.
class SwfPackage : public IPackage {
 public:
  struct Options {
    Defer defer;                 // none: the runtime's next turn
    bool keepInMemory = true;    // the "AppStore" platform keeps loaded files for the whole run
    bool traceLoads = true;      // trace "Loaded PATH" (debugShowLoadMessages)
  };

  // Decoded pictures of one file, by entry name ("Room1Main_door.png").
  using Pictures = std::map<std::string, runtime::SharedPixels, std::less<>>;

  SwfPackage();
  explicit SwfPackage(Options options);

  // Reads the archive and decodes its pictures; a file loaded before (and
  // kept in memory) is not read again. `done` runs on the next turn.
  void load(const std::string& path, Done done) override;
  // The picture of name + ".png", else of name + ".jpg", else none.
  runtime::SharedPixels pixels(const std::string& name) const override;
  // Keeps the file in memory where the options say so, else releases it.
  void dispose() override;

  // Files kept in memory for the run, by path (swfRepositoryIOS).
  static std::map<std::string, std::shared_ptr<const Pictures>>& repository();

 private:
  Options options_;
  std::shared_ptr<const Pictures> pictures_;
  PendingCompletion completion_;
};

}  // namespace quorvel::util::packageFormats
