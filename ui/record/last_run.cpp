#include "ui/record/last_run.h"

namespace rivantix {

void LastRun::Begin(const FormView& form) {
  running_ = true;
  notices_.clear();
  leading_ = FirstFilledFlowField(form);
}

void LastRun::Noticed(const std::string& text) {
  if (running_) notices_.push_back(text);
}

void LastRun::End(const FormView& form, const std::string& pipe) {
  running_ = false;
  fields_ = FormSnapshot::Of(form);
  pipe_ = pipe;
  time_ = QDateTime::currentDateTime();
}

}  // namespace rivantix
