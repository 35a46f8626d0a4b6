/*
 * Maps dotted gameplay messages to sound ids. defineSounds expands a pattern into combinations,
 * each a list of parsed part expressions with its sounds; match compares a message with them part
 * by part, and pick draws one id from the match. Clip registration is separate and goes through a
 * callback kept in the session.
 */
#include "quorvel/export/ExporterSupportSound.h"

#include <algorithm>

#include "quorvel/core/Session.h"
#include "quorvel/language/Language.h"

namespace quorvel::export_ {

namespace {

struct Registration {
  ExporterSupportSound::ClipRegistrar registrar;
};

ExporterSupportSound::ClipRegistrar& clipRegistrar() { return core::Session::get<Registration>().registrar; }

// Empty parts are kept: "a..b" gives "a", "" and "b", and an empty text gives one empty part. The
// views point into `text`, which must outlive them.
std::vector<std::string_view> splitParts(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('.', start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

// "!safe$" becomes negated with prefix "safe" and an empty suffix. Only the first '$' is a
// wildcard; a later one is a literal part of the suffix.
ExporterSupportSound::Expression ExporterSupportSound::Expression::parse(std::string_view part) {
  Expression expression;
  if (part.starts_with('!')) {
    expression.negated = true;
    part.remove_prefix(1);
  }
  const std::size_t dollar = part.find('$');
  expression.wildcard = dollar != std::string_view::npos;
  expression.prefix = part.substr(0, dollar);
  if (expression.wildcard) expression.suffix = part.substr(dollar + 1);
  return expression;
}

bool ExporterSupportSound::Expression::passes(std::string_view text) const {
  // The size test stops prefix and suffix from sharing characters: "ab$ba" must not match "aba".
  const bool matched = wildcard ? text.size() >= prefix.size() + suffix.size() && text.starts_with(prefix) &&
                                      text.ends_with(suffix)
                                : text == prefix;
  return matched != negated;
}

bool ExporterSupportSound::Combination::matches(std::string_view message) const {
  const std::vector<std::string_view> messageParts = splitParts(message);
  if (messageParts.size() != parts.size()) return false;
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (!parts[i].passes(messageParts[i])) return false;
  return true;
}

// The earliest defined match wins, so specific patterns must be defined before broad ones. The
// pointer leads into combinations_; do not keep it across defineSounds.
const std::vector<std::string>* ExporterSupportSound::match(std::string_view message) const {
  for (const Combination& combination : combinations_)
    if (combination.matches(message)) return &combination.soundIds;
  return nullptr;
}

std::optional<std::string> ExporterSupportSound::pick(std::string_view message,
                                                      const std::function<double()>& random) const {
  const std::vector<std::string>* ids = match(message);
  // A first match with no sounds means silence; later combinations are not tried.
  if (!ids || ids->empty()) return std::nullopt;
  const double draw = std::clamp(random(), 0.0, 1.0);
  // With 3 ids a draw of 0.5 gives index 1; a draw of 1 would give 3 and is capped at 2.
  const auto index = std::min(static_cast<std::size_t>(draw * static_cast<double>(ids->size())), ids->size() - 1);
  return (*ids)[index];
}

void ExporterSupportSound::setClipRegistrar(ClipRegistrar registrar) { clipRegistrar() = std::move(registrar); }

void ExporterSupportSound::registerSounds(const std::vector<std::string>& clipIds) {
  // Without a registrar the ids are dropped, not kept for later, so it must be set first.
  if (!clipRegistrar()) return;
  for (const std::string& id : clipIds) clipRegistrar()(id);
}

void ExporterSupportSound::defineSounds(std::string_view pattern, const std::vector<std::string>& soundIds) {
  for (const std::string& combination : language::Language::getLineCombinations(pattern)) {
    Combination entry{{}, soundIds};
    for (std::string_view part : splitParts(combination)) entry.parts.push_back(Expression::parse(part));
    combinations_.push_back(std::move(entry));
  }
}

}  // namespace quorvel::export_
