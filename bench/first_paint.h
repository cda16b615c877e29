// What the two whole-process start benchmarks share: once the first paint of any widget has been
// delivered and the event loop comes back, the program writes "painted" to standard output and
// ends at once, so that process_bench --first-line times the start to the first painted window.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>

#include <cstdio>
#include <unistd.h>

namespace kovarine::bench {

class FirstPaintExit final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Queued: the rest of this paint (the children, the flush to the screen) comes first.
      QMetaObject::invokeMethod(
          this,
          [] {
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            _exit(0);
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace kovarine::bench
