#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quorvel/util/packageFormats/IPackage.h"
#include "quorvel/util/packageFormats/PendingCompletion.h"

namespace quorvel::util::packageFormats {

// A room or menu resource file: a ZIP archive whose entries are pictures
// named by asset name with the ending ".png" or ".jpg". Only pictures are
// read from it; nothing in the file is ever run. The file is read and its
// pictures decoded on the background worker; the main thread only takes the
// finished pictures.
class SwfPackage : public IPackage {
 public:
  // A picture whose words the package leaves to the game, to be written in
  // the active language: the line key, the words to show when the language
  // has no line for it, and where on the picture they go in what colour
  // (the entry "Labels.txt" of the package lists them).
  struct Caption {
    std::string key, fallback;
    int x = 0, y = 0, width = 0, height = 0;
    std::uint32_t ink = 0;  // 0xRRGGBB
  };
  // Writes a caption onto a copy of the picture.
  using Letter = std::function<runtime::SharedPixels(const runtime::PixelData& picture, const Caption& caption)>;

  struct Options {
    Defer defer;                 // none: the runtime's next turn
    bool keepInMemory = true;    // the "AppStore" platform keeps loaded files for the whole run
    bool traceLoads = true;      // trace "Loaded PATH" (debugShowLoadMessages)
    Letter letter;               // none: captioned pictures show without their words
  };

  // Decoded pictures of one file, by entry name ("Room1Main_door.png").
  using Pictures = std::map<std::string, runtime::SharedPixels, std::less<>>;

  // As the game's settings say: files are kept on the "AppStore" platform,
  // and loads are traced when the configuration's debugShowLoadMessages is on.
  SwfPackage();
  // So, with the captioned pictures lettered by `letter`.
  explicit SwfPackage(Letter letter);
  explicit SwfPackage(Options options);

  // Reads the archive and decodes its pictures in the background; `done`
  // runs on the main thread once they are ready, the captioned ones lettered. A file kept in memory is
  // not read again (`done` runs on the next turn), nor one being read for
  // another package that keeps it (`done` runs when that read is done).
  void load(const std::string& path, Done done) override;
  // The picture of name + ".png", else of name + ".jpg", else none.
  runtime::SharedPixels pixels(const std::string& name) const override;
  // Keeps the file in memory where the options say so, else releases it.
  void dispose() override;

  // Files kept in memory for the session, by path (swfRepositoryIOS).
  static std::map<std::string, std::shared_ptr<const Pictures>>& repository();

  // The captions of a package's label list, by entry name.
  using Captions = std::map<std::string, Caption>;

  // Every picture entry of the archive, decoded, and its captions where asked
  // for; none when the archive itself can't be opened. Broken entries are
  // traced and left out. Any thread.
  static std::shared_ptr<Pictures> readArchive(const std::string& path, Captions* captions = nullptr);

 private:
  using Receiver = std::function<void(const std::shared_ptr<const Pictures>& pictures)>;
  // The packages waiting for a read under way of a file they keep, by path.
  static std::map<std::string, std::vector<Receiver>>& readsUnderWay();

  // Takes the pictures (none: the read failed) if this load still waits for them.
  Receiver receiver();

  Options options_;
  std::shared_ptr<const Pictures> pictures_;
  PendingCompletion completion_;
};

}  // namespace quorvel::util::packageFormats
