// The Qt adapter's windows keep the input contract of form.h: releases only of keys pressed in
// the window, one double-click rule for every button.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_services.h"
#include "tests/support/input_contract.h"
#include "tests/support/recording_form.h"

namespace kovarine::platform {
namespace {

constexpr int kCanvas = 2;

Qt::Key QtKeyOf(int key) {
  switch (key) {
    case kKeyReturn: return Qt::Key_Return;
    case kKeySpace: return Qt::Key_Space;
    case kKeyLeft: return Qt::Key_Left;
    case kKeyRight: return Qt::Key_Right;
    default: return static_cast<Qt::Key>(Qt::Key_A + (key - 'A'));
  }
}

Qt::MouseButton QtButtonOf(int button) {
  switch (button) {
    case kMouseLeft: return Qt::LeftButton;
    case kMouseRight: return Qt::RightButton;
    default: return Qt::MiddleButton;
  }
}

// The key event as the window system delivers it; auto-repeat comes as a release and a press,
// both marked as repeated.
void SendKey(QWidget& window, QEvent::Type type, int key, bool autoRepeat) {
  QKeyEvent event(type, QtKeyOf(key), Qt::NoModifier, QString(), autoRepeat);
  QApplication::sendEvent(&window, &event);
}

TEST(QtInputContract, KeysAndButtonsKeepTheInputContract) {
  FormDesign design;
  design.caption = "input";
  design.clientWidth = 120;
  design.clientHeight = 60;
  design.controls = {test::Control(kCanvas, -1, 10, 10, 80, 40)};
  test::RecordingForm form(design);
  QtServices services;
  QtFormWindow window(form, services);
  ASSERT_TRUE(window.LoadForm());
  window.ShowAsPlaced();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWidget* canvas = window.picture(kCanvas);
  ASSERT_NE(canvas, nullptr);
  test::InputRig rig{
      [&](int key) { SendKey(window, QEvent::KeyPress, key, false); },
      [&](int key) {
        SendKey(window, QEvent::KeyRelease, key, true);
        SendKey(window, QEvent::KeyPress, key, true);
      },
      [&](int key) { SendKey(window, QEvent::KeyRelease, key, false); },
      [&](int, int button) { QTest::mouseClick(canvas, QtButtonOf(button), {}, QPoint(4, 4)); },
      // Widgets see a double-click's second press as the double-click event alone.
      [&](int, int button) {
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(4, 4), canvas->mapToGlobal(QPointF(4, 4)),
                           QtButtonOf(button), QtButtonOf(button), Qt::NoModifier);
        QApplication::sendEvent(canvas, &second);
        QTest::mouseRelease(canvas, QtButtonOf(button), {}, QPoint(4, 4));
      },
      [&] {
        std::vector<std::string> events;
        for (const std::string& event : form.Take()) {
          // Only the input events: a shown window also sees Resize and Paint.
          if (event.rfind("Key", 0) == 0 || event.rfind("Mouse", 0) == 0 || event.rfind("DoubleClick", 0) == 0) {
            events.push_back(test::WithoutPosition(event));
          }
        }
        return events;
      }};
  test::CheckInputContract(rig, kCanvas);
}

}  // namespace
}  // namespace kovarine::platform
