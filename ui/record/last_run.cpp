#include "ui/record/last_run.h"

namespace rivantix {

void LastRun::Begin(std::optional<Field> leading) {
  running_ = true;
  notices_.clear();
  leading_ = leading;
}

void LastRun::Noticed(const std::string& text) {
  if (running_) notices_.push_back(text);
}

void LastRun::End(const FormView& form, bool refused, const std::string& pipe) {
  running_ = false;
  refused_ = refused;
  fields_ = FormSnapshot::Of(form);
  pipe_ = pipe;
  time_ = QDateTime::currentDateTime();
}

}  // namespace rivantix
