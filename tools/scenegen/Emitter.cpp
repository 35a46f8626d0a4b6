#include "Emitter.h"

#include <charconv>
#include <set>
#include <sstream>

namespace scenegen {
namespace {

std::string literal(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\%03o", c);
      out += escaped;
    } else {
      out += char(c);
    }
  }
  return out + "\"";
}

std::string num(double v) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

const char* flag(bool v) { return v ? "true" : "false"; }

std::string member(const Document& d, const std::string& objectName) { return fieldName(d.memberName(objectName)); }

std::string parentOf(const Document& d, const Object& o) { return o.parent.empty() ? "*this" : "*" + member(d, o.parent); }

std::string fieldType(const Object& o) { return o.kind == Kind::Text ? "Text" : "Object"; }

// The builder call that makes one object (placeholder layout already applied).
std::string builderCall(const Document& d, const Object& o) {
  const Point at = o.at.value_or(Point{}), size = o.size.value_or(Point{}), pivot = o.pivot.value_or(Point{});
  const std::string head = "doc, " + std::to_string(o.index);
  const std::string name = literal(o.name);
  switch (o.kind) {
    case Kind::Image:
      return "S::addSpriteFromSWF(" + head + ", packageBacking.get(), " + parentOf(d, o) + ", " + name + ", " +
             literal(o.asset.empty() ? d.name + "_" + o.name : o.asset) + ", " + literal(o.blend) + ", " + num(at.x) +
             ", " + num(at.y) + ", " + num(pivot.x) + ", " + num(pivot.y) + ", " + num(o.alpha) + ", " + flag(o.shown) +
             ", " + flag(o.tap) + ", " + flag(o.correct) + ")";
    case Kind::Area:
      return "S::addQuad(" + head + ", " + parentOf(d, o) + ", " + name + ", " + num(at.x) + ", " + num(at.y) + ", " +
             num(size.x) + ", " + num(size.y) + ", " + num(pivot.x) + ", " + num(pivot.y) + ", " + flag(o.shown) + ", " +
             flag(o.tap) + ", " + flag(o.correct) + ")";
    case Kind::Group:
      return "S::addDummy(" + head + ", " + parentOf(d, o) + ", " + name + ", " + flag(o.shown) + ", " + num(at.x) + ", " +
             num(at.y) + ", " + flag(o.kids) + ")";
    case Kind::Text:
      return "S::addText(" + head + ", " + parentOf(d, o) + ", " + name + ", " + literal(o.text) + ", " + literal(o.font) +
             ", " + num(at.x) + ", " + num(at.y) + ", " + num(size.x) + ", " + num(size.y) + ", " + num(pivot.x) + ", " +
             num(pivot.y) + ", " + literal(o.blend) + ", " + num(o.alpha) + ", " + flag(o.shown) + ", " + flag(o.tap) +
             ", " + flag(o.correct) + ")";
  }
  return {};
}

bool isTapRegion(const Object& o) { return o.kind == Kind::Area && o.name.ends_with("_area"); }

std::string list(const Document& d, const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + member(d, n);
  return out;
}

}  // namespace

std::string fieldName(const std::string& objectName) {
  static const std::set<std::string> keywords = {
      "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
      "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
      "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
      "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
      "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
      "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
      "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
      "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
      "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
      // members every document has
      "doc", "S", "Object", "Text", "allObjects", "packageBacking", "create", "build", "sharedSprites", "update"};
  return keywords.count(objectName) ? objectName + "_" : objectName;
}

std::string emitLayout(const std::vector<Document>& documents) {
  std::set<std::string> seen;
  std::string out;
  for (const Document& d : documents)
    for (const Object& o : d.objects) {
      const std::string asset = o.asset.empty() ? d.name + "_" + o.name : o.asset;
      if (o.kind != Kind::Image || !seen.insert(asset).second) continue;
      const Point size = o.size.value_or(Point{});
      out += asset + " " + num(size.x) + " " + num(size.y) + " " + d.name + " " + o.name + "\n";
    }
  return out;
}

GeneratedFiles emitDocument(const Document& d, const std::string& nameSpace, const std::string& includeDir,
                            const std::string& sourceName) {
  const std::string& cls = d.className;
  const std::string banner = "// Generated by scenegen from " + sourceName + ". Do not edit: change the data file.\n";
  std::ostringstream h;
  h << banner << "#pragma once\n#include <memory>\n#include <vector>\n\n#include \"quorvel/export/SceneDocument.h\"\n\n"
    << "namespace " << nameSpace << " {\n\n"
    << "class " << cls << " : public quorvel::export_::SceneDocument {\n public:\n"
    << "  static std::shared_ptr<" << cls << "> create(std::shared_ptr<quorvel::util::packageFormats::IPackage> package = nullptr);\n"
    << "  std::vector<Object> sharedSprites() const override;\n\n";
  for (const Object& o : d.objects)
    if (!isTapRegion(o)) h << "  " << fieldType(o) << " " << member(d, o.name) << ";\n";
  if (!d.collections.empty()) h << "\n";
  for (const Collection& c : d.collections)
    h << "  std::vector<" << (c.ofCollections ? "std::vector<Object>" : "Object") << "> " << fieldName(c.name) << ";\n";
  h << "\n private:\n  using SceneDocument::SceneDocument;\n  void build();\n";
  for (const Object& o : d.objects)
    if (isTapRegion(o)) h << "  Object " << member(d, o.name) << ";\n";
  h << "};\n\n}  // namespace " << nameSpace << "\n";

  std::ostringstream s;
  s << banner << "#include \"" << includeDir << "/" << cls << ".h\"\n\n#include \"quorvel/export/ExporterSupport.h\"\n\n"
    << "namespace " << nameSpace << " {\n\n"
    << "std::shared_ptr<" << cls << "> " << cls << "::create(std::shared_ptr<quorvel::util::packageFormats::IPackage> package) {\n"
    << "  std::shared_ptr<" << cls << "> document(new " << cls << "(" << literal(d.name) << ", std::move(package)));\n"
    << "  document->build();\n  return document;\n}\n\n"
    << "void " << cls << "::build() {\n  using S = quorvel::export_::ExporterSupport;\n"
    << "  const std::string doc = " << literal(d.name) << ";\n";
  for (const Object& o : d.objects) s << "  " << member(d, o.name) << " = " << builderCall(d, o) << ";\n";
  std::vector<std::string> names;
  for (const Object& o : d.objects) names.push_back(o.name);
  s << "\n  allObjects = {" << list(d, names) << "};\n";
  for (const Object& o : d.objects)
    if (!o.hitArea.empty()) s << "  assignHitArea(*" << member(d, o.name) << ", " << member(d, o.hitArea) << ");\n";
  for (const Collection& c : d.collections) s << "  " << fieldName(c.name) << " = {" << list(d, c.members) << "};\n";
  s << "}\n\nstd::vector<" << cls << "::Object> " << cls << "::sharedSprites() const { return {" << list(d, d.shared)
    << "}; }\n\n}  // namespace " << nameSpace << "\n";
  return {h.str(), s.str()};
}

}  // namespace scenegen
