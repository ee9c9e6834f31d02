#pragma once

#include <optional>
#include <string>

#include "core/form/form.h"
#include "pipes/pipe_tables.h"

namespace rivantix {

// A pipe as the pipe dialog gives it: a size and wall of a standard's table, or an outside
// diameter and wall the user typed ("Eigene Maße").
struct PipeChoice {
  const PipeTable* table = nullptr;  // none for the user's own dimensions
  const PipeSize* size = nullptr;    // none for the user's own dimensions
  double outside = 0.0;              // mm
  double wall = 0.0;                 // mm
  const char* series = nullptr;      // the wall's series in the table, if it names one

  double Inner() const { return InnerDiameter(outside, wall); }
  // A pipe with a bore: both dimensions above 0 and the wall less than half the outside diameter.
  bool HasBore() const { return outside > 0.0 && wall > 0.0 && Inner() > 0.0; }
};

// What the record and a file call a pipe of the user's own dimensions.
inline constexpr const char* kOwnDimensions = "eigene Maße";

// The pipe of a standard's table with that outside diameter and wall; none where the table has no
// such size or no such wall for it.
std::optional<PipeChoice> PipeOfTable(const PipeTable& table, double outside, double wall);
// A pipe of the user's own dimensions; none where they give no bore.
std::optional<PipeChoice> OwnPipe(double outside, double wall);
// Whether two choices are the same pipe.
bool SamePipe(const PipeChoice& a, const PipeChoice& b);

// How the record, the copy and the status line name the pipe, with the user's decimal separator:
// "EN 10220, 114,3 × 3,6 mm, DN 100", "ASME B36.10M, 60,3 × 3,91 mm, DN 50 (2"), Sch 40 / STD",
// "EN 1057, 54 × 2 mm", "eigene Maße, 60 × 2 mm".
std::string PipeDescription(const PipeChoice& pipe, char decimalSeparator);
// The pipe's inner diameter as the diameter field takes it from the pipe: as a typed number reads.
std::string InnerDiameterText(const PipeChoice& pipe, char decimalSeparator);

// The pipe the diameter field was written from, for as long as the field holds that text. A
// user's edit of the field forgets it, even one that types the same text again.
class RememberedPipe {
 public:
  // Writes the pipe's inner diameter into txtDurchmesser as a typed number would read, and
  // remembers the pipe; the text written.
  std::string Take(Form& form, const PipeChoice& pipe, char decimalSeparator);
  // Remembers a pipe as if taken, without writing the field, as opening a file does: it counts
  // while txtDurchmesser holds the inner diameter as Take writes it.
  void Restore(const PipeChoice& pipe, char decimalSeparator);
  void Forget();
  // The pipe's description while txtDurchmesser holds the text written; empty otherwise.
  std::string Description(const FormView& form) const;
  // The pipe while txtDurchmesser holds the text written; none otherwise.
  std::optional<PipeChoice> Choice(const FormView& form) const;

 private:
  std::optional<PipeChoice> pipe_;
  std::string description_;
  std::string written_;
};

}  // namespace rivantix
