#pragma once

#include <QDateTime>
#include <optional>
#include <string>
#include <vector>

#include "core/form.h"
#include "core/form_snapshot.h"

namespace rivantix {

// What the last calculation run had and left: the fields, options and digits setting when it
// ended, the leading flow field it started from, the messages it showed and when it ran.
class LastRun {
 public:
  explicit LastRun(char decimalSeparator) : fields_(decimalSeparator) {}

  // Around a run: Begin takes the leading field, End the form as the run left it and the pipe
  // its diameter was taken from (empty for none).
  void Begin(const FormView& form);
  void End(const FormView& form, const std::string& pipe);
  // A message shown while a run is going on belongs to that run.
  void Noticed(const std::string& text);

  bool Exists() const { return time_.isValid(); }
  const FormSnapshot& Fields() const { return fields_; }
  const std::string& Pipe() const { return pipe_; }
  // The first flow field that held a text when the run started; none when all six were empty.
  std::optional<Field> LeadingField() const { return leading_; }
  const std::vector<std::string>& Notices() const { return notices_; }
  const QDateTime& Time() const { return time_; }

  // Whether a field's text, an option or the digits setting differs from the end of the run.
  bool ChangedIn(const FormView& form) const { return !fields_.SameAs(form); }

 private:
  bool running_ = false;
  FormSnapshot fields_;
  std::string pipe_;
  std::optional<Field> leading_;
  std::vector<std::string> notices_;
  QDateTime time_;
};

}  // namespace rivantix
