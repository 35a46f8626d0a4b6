/*
 * Turns the text of a scene data file into checked documents, and gives a position and size to
 * objects that the data left without. Reader takes the text line by line: a 'doc' line closes the
 * document before it and opens the next, which the lines below it fill. Names that may point
 * further down, such as shared objects and collection members, are checked when the document
 * closes. The first error throws DataError with the file and line. The layout is a separate, later
 * step, since it relies on the parents and hit areas that parsing has resolved.
 */
#include "SceneData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

namespace scenegen {
namespace {

constexpr int maxObjects = 255;  // the room refuses a document of 256 objects or more

// The casts to unsigned char are needed because a byte above 127 can be a negative char, which
// isalpha and isalnum must not be given.
bool isIdentifier(std::string_view s) {
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Good for one read(), which moves the documents out. The text is held as a view, so it must
// outlive the reader.
class Reader {
 public:
  Reader(std::string_view text, const std::string& fileName) : text_(text), file_(fileName) {}

  std::vector<Document> read() {
    std::size_t start = 0;
    // With <= an empty text still counts as one line, and so does the empty rest after a final
    // newline. A last line without a newline ends at the text's size, and start then steps past it
    // and ends the loop.
    while (start <= text_.size()) {
      const std::size_t end = std::min(text_.find('\n', start), text_.size());
      ++line_;
      readLine(text_.substr(start, end - start));
      start = end + 1;
    }
    // The last document has no 'doc' line after it to close it, so its checks and derived
    // collections are run here.
    finishDocument();
    if (documents_.empty()) fail("no document in the file", 1);
    return std::move(documents_);
  }

 private:
  [[noreturn]] void fail(const std::string& message, int line = 0) const {
    throw DataError(file_ + ":" + std::to_string(line ? line : line_) + ": " + message);
  }

  // Splits a line at blanks. Quotes may open inside a word and are dropped from it, so say="Red
  // key" becomes the single word: say=Red key.
  std::vector<std::string> tokens(std::string_view line) const {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (true) {
      while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
      // A # starts a comment only where a new word would begin; inside a word or a quoted run it
      // is kept as text.
      if (i == line.size() || line[i] == '#') return out;
      std::string token;
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
        if (line[i] != '"') {
          token += line[i++];
          continue;
        }
        for (++i;; ++i) {  // a quoted run may hold blanks; \" and \\ escape
          if (i >= line.size()) fail("unterminated quote");
          if (line[i] == '"') break;
          // The character after a backslash is taken as it is, whichever it is, so \n in quotes
          // gives the letter n and not a line break. A backslash that ends the line escapes
          // nothing, and the quote is then reported as unterminated.
          if (line[i] == '\\' && i + 1 < line.size()) ++i;
          token += line[i];
        }
        ++i;
      }
      out.push_back(std::move(token));
    }
  }

  void readLine(std::string_view line) {
    auto words = tokens(line);
    if (words.empty()) return;
    const std::string& head = words[0];
    if (head == "doc") return startDocument(words);
    if (!current_) fail("'" + head + "' before the first 'doc' line");
    if (head == "shared") {
      for (std::size_t i = 1; i < words.size(); ++i) {
        if (std::count(current_->shared.begin(), current_->shared.end(), words[i])) fail("shared object " + words[i] + " listed twice");
        current_->shared.push_back(words[i]);
        // Kept in step with the document's shared list: entry i is the line that named shared
        // object i, for the error raised when that name proves unknown.
        sharedLines_.push_back(line_);
      }
      return;
    }
    if (head == "collection") return readCollection(words);
    // An object line is known by its leading digit; readObject then checks that the whole word is
    // a number.
    if (std::isdigit(static_cast<unsigned char>(head[0]))) return readObject(words);
    fail("unknown line '" + head + "'");
  }

  void startDocument(const std::vector<std::string>& words) {
    // Must come before the push_back below: that may move the documents in memory, and current_
    // points at one of them. Closing the old document first sets current_ to null.
    finishDocument();
    if (words.size() < 2 || !isIdentifier(words[1])) fail("a 'doc' line needs a class name");
    for (const auto& d : documents_)
      if (d.className == words[1]) fail("document " + words[1] + " already defined on line " + std::to_string(d.line));
    Document doc;
    doc.line = line_;
    doc.className = doc.name = words[1];
    for (std::size_t i = 2; i < words.size(); ++i) {
      if (words[i].starts_with("name=") && words[i].size() > 5)
        doc.name = words[i].substr(5);
      else if (words[i].starts_with("say=") && words[i].size() > 4)
        doc.say = words[i].substr(4);
      else
        fail("unknown field '" + words[i] + "' of a document");
    }
    documents_.push_back(std::move(doc));
    current_ = &documents_.back();
  }

  double number(const std::string& field, std::string_view text) const {
    double v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must take up the whole text, so "12px" fails instead of being read as 12. An
    // empty text fails too.
    if (error != std::errc() || end != text.data() + text.size()) fail("bad number in '" + field + "'");
    return v;
  }

  Box box(const std::string& field, std::string_view text) const {
    double v[4];
    for (int i = 0; i < 4; ++i) {
      // The first three numbers end at a comma and the fourth takes all that is left. So "1,2,3"
      // fails for want of a comma, and "1,2,3,4,5" fails because "4,5" is not a number.
      const auto comma = i < 3 ? text.find(',') : text.size();
      if (comma == std::string_view::npos) fail("'" + field + "' needs four numbers X,Y,W,H");
      v[i] = number(field, text.substr(0, comma));
      // After the fourth number there is no comma to skip, and comma + 1 would pass the end of the
      // text; the min keeps remove_prefix within its bounds.
      text.remove_prefix(std::min(comma + 1, text.size()));
    }
    if (v[2] <= 0 || v[3] <= 0) fail("'" + field + "' needs a width and a height above 0");
    return {v[0], v[1], v[2], v[3]};
  }

  Point pair(const std::string& field, std::string_view text) const {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) fail("'" + field + "' needs two numbers X,Y");
    return {number(field, text.substr(0, comma)), number(field, text.substr(comma + 1))};
  }

  void readObject(const std::vector<std::string>& words) {
    Document& doc = *current_;
    Object o;
    o.line = line_;
    const std::string& indexText = words[0];
    const auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), o.index);
    if (error != std::errc() || end != indexText.data() + indexText.size()) fail("bad index '" + indexText + "'");
    // An object's index is thus also its position in doc.objects: the third object line of a
    // document must start with 2.
    if (o.index != int(doc.objects.size()))
      fail("index " + indexText + " out of order: expected " + std::to_string(doc.objects.size()));
    // Indexes count from 0, so 254 is the last one accepted.
    if (o.index >= maxObjects) fail("more than 255 objects in document " + doc.className);
    if (words.size() < 3) fail("an object needs an index, a kind and a name");
    static const std::map<std::string, Kind> kinds = {
        {"image", Kind::Image}, {"area", Kind::Area}, {"group", Kind::Group}, {"text", Kind::Text}};
    const auto kind = kinds.find(words[1]);
    if (kind == kinds.end()) fail("unknown kind '" + words[1] + "'");
    o.kind = kind->second;
    o.name = words[2];
    if (!isIdentifier(o.name)) fail("bad object name '" + o.name + "'");
    if (const Object* other = doc.find(o.name)) fail("duplicate name " + o.name + " (first on line " + std::to_string(other->line) + ")");

    // The kind must be set before this loop, since readField decides by it which fields apply.
    // When a field is given twice, the later one wins.
    for (std::size_t i = 3; i < words.size(); ++i) readField(o, words[i]);
    if (o.kind == Kind::Text && o.font.empty()) fail("a text needs a font");
    doc.objects.push_back(std::move(o));
  }

  void readField(Object& o, const std::string& word) {
    const bool isGroup = o.kind == Kind::Group, isArea = o.kind == Kind::Area, isText = o.kind == Kind::Text;
    // Refuses a field that the object's kind has no use for, naming it by the part before the '='.
    auto only = [&](bool allowed) {
      if (!allowed) fail("'" + word.substr(0, word.find('=')) + "' does not apply to this kind of object");
    };
    if (word == "hidden") {
      o.shown = false;
    } else if (word == "notap") {
      only(!isGroup);  // a group always takes taps while shown
      o.tap = false;
    } else if (word == "correct") {
      only(!isGroup);
      o.correct = true;
    } else if (word == "kids") {
      only(isGroup);
      o.kids = true;
    } else if (word == "frame") {
      only(o.kind == Kind::Image);
      o.frame = true;
    } else if (word == "flipped") {
      only(o.kind == Kind::Image);
      // The word is split at its first '=', so a value may hold more of them: text=a=b gives the
      // text "a=b". An empty value counts as an unknown field.
      o.flipped = true;
    } else if (const auto eq = word.find('='); eq != std::string::npos && eq + 1 < word.size()) {
      const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
      if (key == "in") {
        // Only objects on earlier lines are found here, so a group must be listed before its
        // members. That also rules out an object that is its own parent, and loops of groups.
        const Object* parent = current_->find(value);
        if (!parent) fail("unknown parent " + value);
        if (parent->kind != Kind::Group) fail("parent " + value + " is not a group");
        o.parent = value;
      } else if (key == "at") {
        o.at = pair(word, value);
      } else if (key == "size") {
        only(!isGroup);
        o.size = pair(word, value);
      } else if (key == "pivot") {
        only(!isGroup);
        o.pivot = pair(word, value);
      } else if (key == "alpha") {
        only(!isGroup && !isArea);
        o.alpha = number(word, value);
        if (o.alpha < 0 || o.alpha > 1) fail("alpha must lie from 0 to 1");
      } else if (key == "blend") {
        only(!isGroup && !isArea);
        if (value != "normal" && value != "add" && value != "multiply") fail("unknown blend mode '" + value + "'");
        o.blend = value;
      } else if (key == "asset") {
        only(o.kind == Kind::Image);
        o.asset = value;
      } else if (key == "field") {
        // Whether another object takes the same field name is checked when the document closes, as
        // that object may still follow.
        if (!isIdentifier(value)) fail("bad field name '" + value + "'");
        o.field = value;
      } else if (key == "text") {
        only(isText);
        o.text = value;
      } else if (key == "font") {
        only(isText);
        o.font = value;
      } else if (key == "say") {
        only(!isText);  // a text says its own words
        o.say = value;
      } else if (key == "colour") {
        only(!isText);
        o.colour = value;
      } else if (key == "caption") {
        only(o.kind == Kind::Image);
        o.caption = value;
      } else if (key == "clue") {
        only(o.kind == Kind::Image);
        o.clue = value;
      } else if (key == "cluebox") {
        only(o.kind == Kind::Image);
        o.clueBox = box(word, value);
      } else if (key == "dial") {
        only(o.kind == Kind::Image);
        const double n = number(word, value);
        // The range is tested before the conversion, because int(n) is undefined for a number too
        // large for an int. The last test turns away fractions: 12.5 becomes 12, which differs.
        if (n < 2 || n > 60 || n != double(int(n))) fail("a dial has a whole number of 2 to 60 numbers");
        o.dial = int(n);
      } else if (key == "saybox") {
        only(o.kind == Kind::Image);
        o.sayBox = box(word, value);
      } else {
        fail("unknown field '" + word + "'");
      }
    } else {
      fail("unknown field '" + word + "'");
    }
  }

  void readCollection(const std::vector<std::string>& words) {
    if (words.size() < 3 || !isIdentifier(words[1])) fail("a collection needs a name and members");
    if (current_->find(words[1])) fail("collection " + words[1] + " has the name of an object");
    if (listed_.count(words[1])) fail("collection " + words[1] + " listed twice");
    // The line is kept for errors found at the close. The entry also stops deriveCollections from
    // making a collection of this name.
    listed_[words[1]] = line_;
    current_->collections.push_back({words[1], {words.begin() + 2, words.end()}});
  }

  // Members of listed collections may be derived collections: checked last.
  void checkListedCollections(Document& doc) {
    for (Collection& c : doc.collections) {
      const auto listed = listed_.find(c.name);
      if (listed == listed_.end()) continue;
      // The first member settles whether this is a list of objects or of collections, and the
      // others must match it. There is always a first member, since readCollection refuses a line
      // without one.
      c.ofCollections = doc.findCollection(c.members[0]) != nullptr;
      for (const auto& m : c.members) {
        const bool isCollection = doc.findCollection(m) != nullptr;
        if (!isCollection && !doc.find(m)) fail("unknown member " + m + " of collection " + c.name, listed->second);
        if (isCollection != c.ofCollections) fail("collection " + c.name + " mixes objects and collections", listed->second);
        if (isCollection && doc.findCollection(m)->ofCollections)
          fail("collection " + c.name + " holds a collection of collections", listed->second);
      }
    }
  }

  // Does nothing when no document is open, as at the first 'doc' line.
  void finishDocument() {
    if (!current_) return;
    Document& doc = *current_;
    if (doc.objects.empty()) fail("document " + doc.className + " has no objects", doc.line);
    for (std::size_t i = 0; i < doc.shared.size(); ++i)
      if (!doc.find(doc.shared[i])) fail("unknown shared object " + doc.shared[i], sharedLines_[i]);
    for (Object& area : doc.objects) {
      if (area.kind != Kind::Area || !area.name.ends_with("_area")) continue;
      // Cuts the five characters of "_area": door_area becomes the hit area of door. The owner may
      // stand before or after its area.
      const std::string ownerName = area.name.substr(0, area.name.size() - 5);
      auto owner = std::find_if(doc.objects.begin(), doc.objects.end(), [&](const Object& o) { return o.name == ownerName; });
      if (owner == doc.objects.end()) fail("unknown owner " + ownerName + " of " + area.name, area.line);
      if (owner->kind != Kind::Image && owner->kind != Kind::Group)
        fail("owner " + ownerName + " of " + area.name + " is neither an image nor a group", area.line);
      owner->hitArea = area.name;
    }
    for (const Object& o : doc.objects) {
      if (o.field.empty()) continue;
      // A field name must differ from the names of the other objects as well as from their fields,
      // even if the object of that name has a field of its own. Repeating the object's own name is
      // allowed.
      for (const Object& other : doc.objects)
        if (&other != &o && (other.name == o.field || other.field == o.field))
          fail("field " + o.field + " of " + o.name + " is taken by " + other.name + " (line " + std::to_string(other.line) + ")", o.line);
    }
    // Has to run before the check of listed collections, whose members may be collections that are
    // derived here.
    deriveCollections(doc);
    checkListedCollections(doc);
    // Lists of objects first: the lists of lists are made from them.
    std::stable_sort(doc.collections.begin(), doc.collections.end(),
                     [](const Collection& a, const Collection& b) { return !a.ofCollections && b.ofCollections; });
    sharedLines_.clear();
    listed_.clear();
    current_ = nullptr;
  }

  // The naming rule: lock1, lock2 ... make lockCollection; lock1_s1,
  // lock1_s2 ... make lock1_sCollection; and those lists, by the number of
  // their member, make lockCollection_sCollection. Listed collections win.
  void deriveCollections(Document& doc) {
    struct Numbered {
      long number;
      std::string name;
    };
    std::map<std::string, std::vector<Numbered>> byStem;
    for (const Object& o : doc.objects) {
      // The position where the trailing digits start: 4 for lock12, which gives the stem "lock"
      // and the number 12. Names without trailing digits are passed over, and so are those with
      // more than nine, which keeps the number within a 32-bit long for stol.
      const auto digits = o.name.find_last_not_of("0123456789") + 1;
      if (digits == 0 || digits == o.name.size() || o.name.size() - digits > 9) continue;
      byStem[o.name.substr(0, digits)].push_back({std::stol(o.name.substr(digits)), o.name});
    }
    auto add = [&](const std::string& name, std::vector<Numbered> members, bool ofCollections) {
      if (listed_.count(name)) return;
      if (doc.find(name)) fail("derived collection " + name + " has the name of an object", doc.line);
      // Sorted by value, so lock10 comes after lock2. Equal numbers, as in lock1 and lock01, keep
      // the order of their objects.
      std::stable_sort(members.begin(), members.end(), [](const Numbered& a, const Numbered& b) { return a.number < b.number; });
      Collection c{name, {}, ofCollections};
      for (auto& m : members) c.members.push_back(std::move(m.name));
      doc.collections.push_back(std::move(c));
    };
    // The stem of every numbered object, and the stem it is a member of.
    std::map<std::string, std::pair<std::string, long>> memberOf;
    // Filled for all stems before the next loop, which looks up the outer object of a stem here.
    for (const auto& [stem, members] : byStem)
      for (const auto& m : members) memberOf[m.name] = {stem, m.number};
    std::map<std::string, std::vector<Numbered>> nested;
    for (const auto& [stem, members] : byStem) {
      add(stem + "Collection", members, false);
      // For the stem lock1_s the part before the last underscore is lock1, member 1 of "lock". So
      // lock1_sCollection goes into lockCollection_sCollection under number 1. Without an object
      // named lock1 there is no outer list, and a stem that ends in an underscore, as from lock_1,
      // is not nested either.
      const auto underscore = stem.rfind('_');
      if (underscore == std::string::npos || underscore + 1 == stem.size()) continue;
      const auto outer = memberOf.find(stem.substr(0, underscore));
      if (outer == memberOf.end()) continue;
      nested[outer->second.first + "Collection_" + stem.substr(underscore + 1) + "Collection"].push_back(
          {outer->second.second, stem + "Collection"});
    }
    for (auto& [name, members] : nested) add(name, std::move(members), true);
  }

  std::string_view text_;
  std::string file_;
  int line_ = 0;
  std::vector<Document> documents_;
  // Points into documents_, and is null while no document is open.
  Document* current_ = nullptr;
  std::vector<int> sharedLines_;
  std::map<std::string, int> listed_;  // listed collections and their lines
};

}  // namespace

// Returns null for an unknown name. The pointer goes stale when objects are added to the document.
const Object* Document::find(std::string_view objectName) const {
  for (const Object& o : objects)
    if (o.name == objectName) return &o;
  return nullptr;
}

// A name that belongs to no object comes back unchanged, so the name of a collection inside
// another collection can be passed too.
std::string Document::memberName(const std::string& objectName) const {
  const Object* o = find(objectName);
  return o && !o->field.empty() ? o->field : objectName;
}

const Collection* Document::findCollection(std::string_view collectionName) const {
  for (const Collection& c : collections)
    if (c.name == collectionName) return &c;
  return nullptr;
}

// Fills in only what is unset, so positions and sizes from the data stay, and a second call
// changes nothing.
void applyPlaceholderLayout(Document& document) {
  // The background covers the whole content area; the room shows its part
  // from (88, 80), 860 wide and 560 high above the ad strip, so the cells of
  // the other objects stay inside that window.
  constexpr double cell = 96, pitch = 104, margin = 16, left = 88, top = 80;
  auto place = [&](Object& o) {
    if (o.name == "background" && o.parent.empty()) {
      if (!o.at) o.at = Point{0, 0};
      if (!o.size) o.size = Point{1036, 720};
    }
    // The states and bounds of a group share the cell of the group's index.
    const int cellIndex = o.parent.empty() ? o.index : document.find(o.parent)->index;
    // Eight cells to a row and five rows: index 10 falls in column 2 of row 1, at x = 88 + 16 +
    // 208 = 312 and y = 80 + 16 + 104 = 200. From index 40 on the cells are used again from the
    // first.
    if (!o.at)
      o.at = Point{left + margin + (cellIndex % 8) * pitch, top + margin + (cellIndex / 8 % 5) * pitch};
    if (!o.size) o.size = Point{cell, cell};
  };
  std::map<std::string, Object*> areaOfImage;  // tap areas that cover their owner's picture
  for (Object& o : document.objects)
    if (o.kind == Kind::Image && !o.hitArea.empty()) areaOfImage[o.hitArea] = &o;
  for (Object& o : document.objects)
    if (o.kind != Kind::Group && !areaOfImage.count(o.name)) place(o);  // a group stands at 0, 0 unless told
  // Runs after the loop above because the owners must have their places before their areas can
  // copy them.
  for (auto& [areaName, owner] : areaOfImage) {
    Object& area = *std::find_if(document.objects.begin(), document.objects.end(),
                                 [&name = areaName](const Object& o) { return o.name == name; });
    // An area with neither value takes its owner's rectangle. If the data gives one of the two,
    // the other comes from place() below instead.
    if (!area.at && !area.size) {
      area.at = owner->at;
      area.size = owner->size;
    }
    place(area);
  }
}

// The documents come back with unset positions and sizes still unset; applyPlaceholderLayout fills
// those for one document at a time.
std::vector<Document> parseScenes(std::string_view text, const std::string& fileName) {
  return Reader(text, fileName).read();
}

}  // namespace scenegen
