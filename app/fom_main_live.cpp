// fomMain following the billing file and the calendar while the window is open: a watch on the
// file's folder, a quiet period that lets a burst of writes settle into one refresh, and a slow
// look at the file's key and at the date for file systems that send no notifications.
#include "app/fom_main.h"

#include "platform/services.h"

namespace kovarine {
namespace {

// A burst of notifications makes one refresh once the folder has been quiet this long,
constexpr int kSettleMilliseconds = 300;
// or this long after the burst's first notification, for a folder that is never quiet (another
// file beside the billing file written again and again).
constexpr int kLongestWaitMilliseconds = 1000;
// The slow look at the billing file's time stamp and continuation count, and at the date.
constexpr int kLookMilliseconds = 5000;

}  // namespace

void fomMain::StartLive() {
  platform::Services& services = host_->services();
  settleTimer_ = services.CreateTimer([this] { Refresh(); });
  burstTimer_ = services.CreateTimer([this] { Refresh(); });
  lookTimer_ = services.CreateTimer([this] { LookAgain(); });
  WatchFile();
  lookTimer_->Start(kLookMilliseconds);
}

// Without a watch (no folder yet, no notifications) the slow look follows the file and tries
// again to make the watch, so that a billing folder made after the start is soon followed as
// closely as one that was there.
void fomMain::WatchFile() {
  // One watch of the folder serves the file and every continuation file beside it, however many
  // (platform/file_watch.h: a write to any file of the folder is a change).
  if (!watch_ && !state_.billingPath.empty()) {
    watch_ = host_->services().Watch(state_.billingPath, [this] { FileChanged(); });
  }
}

void fomMain::StopLive() {
  watch_.reset();
  if (settleTimer_) settleTimer_->Stop();
  if (burstTimer_) burstTimer_->Stop();
  if (lookTimer_) lookTimer_->Stop();
  state_.live.refreshPending = false;
}

Date fomMain::Today() const { return clock_ != nullptr ? clock_->Now() : now_; }

// Every notification starts the quiet period again, so a burst of writes settles once; the
// burst's first one also sets the longest wait.
void fomMain::FileChanged() {
  if (!Running() || !settleTimer_) return;
  settleTimer_->Start(kSettleMilliseconds);
  if (!burstTimer_->IsActive()) burstTimer_->Start(kLongestWaitMilliseconds);
}

void fomMain::LookAgain() {
  if (!Running()) return;
  lookTimer_->Start(kLookMilliseconds);
  if (!watch_) WatchFile();
  // A refresh that is settling comes soon anyway.
  if (settleTimer_->IsActive()) return;
  Refresh();
}

void fomMain::Refresh() {
  if (!Running() || !reader_) return;
  // This refresh ends the burst, whichever timer ran out.
  if (settleTimer_) settleTimer_->Stop();
  if (burstTimer_) burstTimer_->Stop();
  LiveState& live = state_.live;
  if (live.nestedLoops > 0) {
    live.refreshPending = true;
    return;
  }
  live.refreshPending = false;

  GraphState& graph = state_.graph;
  const Date today = Today();
  const std::optional<Date> moved = CalendarMove(graph.ViewMode, graph.ViewDate, live.today, today);
  // Files as they were when the view was loaded: nothing to reload.
  const FileKey now = CurrentFileKey(state_.billingPath, files_, *reader_);
  if (!moved && now == live.shownKey) {
    live.today = today;
    return;
  }
  // The watch or the look asked: the cache's own key (the main file's time stamp, the number of
  // continuation files) may be unchanged although a file is not.
  if (now.present) reader_->Revalidate(now.stamps);

  const Date keptDate = graph.ViewDate;
  const RecordTable keptTable = graph.table;
  if (moved) graph.ViewDate = *moved;
  readerMessages_.quiet = true;
  const Status status = GetDat();
  readerMessages_.quiet = false;
  if (status < 0) {
    // The view stays as drawn, with the records it was drawn from; the present is not taken, so
    // that a calendar move is tried again too.
    graph.ViewDate = keptDate;
    graph.table = keptTable;
    return;
  }
  AfterLoad();
  live.today = today;
  GrafView();
}

fomMain::NestedLoop::NestedLoop(fomMain& form) : form_(form) { ++form_.state_.live.nestedLoops; }

fomMain::NestedLoop::~NestedLoop() {
  LiveState& live = form_.state_.live;
  --live.nestedLoops;
  // The refresh that fell due runs on its own, after the handler that ran the loop has returned.
  if (live.nestedLoops == 0 && live.refreshPending && form_.Running() && form_.settleTimer_) {
    form_.settleTimer_->Start(0);
  }
}

void fomMain::ReaderMessages::ShowMessage(std::string_view text, platform::MessageIcon icon) {
  if (quiet || form_.host_ == nullptr) return;
  const NestedLoop messageLoop(form_);
  form_.host_->services().ShowMessage(text, icon);
}

}  // namespace kovarine
