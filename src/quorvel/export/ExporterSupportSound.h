#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::export_ {

// Base of every sound table: maps gameplay-message patterns to the clips one
// of which plays for a matching message.
//
// A pattern is cut at "." into parts and matched part by part against a
// message with the same number of parts. In a part, the first "$" stands for
// any run of characters (also none); a leading "!" negates the part; brace
// groups "{a|b}" stand for each alternative. Everything else is literal and
// case-sensitive.
class ExporterSupportSound {
 public:
  // Registers a clip id with the sound library.
  using ClipRegistrar = std::function<void(const std::string& clipId)>;

  // One part of a pattern: literal text around an optional wildcard.
  struct Expression {
    std::string prefix;
    std::string suffix;
    bool wildcard = false;
    bool negated = false;

    static Expression parse(std::string_view part);
    // Whether the part passes for `text` (negation included).
    bool passes(std::string_view text) const;
  };

  // One expanded pattern with the clips it plays.
  struct Combination {
    std::vector<Expression> parts;
    std::vector<std::string> soundIds;

    bool matches(std::string_view message) const;
  };

  virtual ~ExporterSupportSound() = default;

  // The clip ids of the first pattern, in definition order, that matches.
  const std::vector<std::string>* match(std::string_view message) const;
  // One clip of the first matching pattern, chosen by `random` in [0, 1).
  std::optional<std::string> pick(std::string_view message, const std::function<double()>& random) const;

  // Where every table registers its clips when it is built; start-up points
  // it at the sound library.
  static void setClipRegistrar(ClipRegistrar registrar);

 protected:
  ExporterSupportSound() = default;
  void registerSounds(const std::vector<std::string>& clipIds);
  void defineSounds(std::string_view pattern, const std::vector<std::string>& soundIds);

 private:
  std::vector<Combination> combinations_;
};

}  // namespace quorvel::export_
