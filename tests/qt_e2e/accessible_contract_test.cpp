// The Qt picture widget keeps the accessibility contract: the texts its interface answers, and
// the events Qt's accessibility sends where it is active (not under the offscreen platform, which
// has no bridge; the desktop suite hears them over AT-SPI).
#include "tests/support/accessible_contract.h"

#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/qt/qt_picture_widget.h"
#include "tests/support/recording_form.h"

namespace kovarine::test {
namespace {

std::vector<std::string>* recorded = nullptr;
QObject* watched = nullptr;

// Qt's accessibility events for the watched widget, in the contract's words.
void Record(QAccessibleEvent* event) {
  if (recorded == nullptr || event->object() != watched) return;
  switch (event->type()) {
    case QAccessible::NameChanged: recorded->push_back("name"); break;
    case QAccessible::DescriptionChanged: recorded->push_back("description"); break;
    case QAccessible::TextUpdated: recorded->push_back("value"); break;
    case QAccessible::StateChanged: recorded->push_back("state"); break;
    case QAccessible::Focus: recorded->push_back("focus"); break;
    default: break;
  }
}

TEST(QtAccessibleContract, AnnouncesWhatChangedOnceAndAnswersTheTexts) {
  RecordingForm form(platform::FormDesign{});
  QWidget window;
  platform::QtPictureWidget picture(test::Control(1, -1, 0, 0, 40, 20), 0, 1.0, form, &window);
  window.show();
  std::vector<std::string> events;
  recorded = &events;
  watched = &picture;
  QAccessible::installUpdateHandler(&Record);
  // The handler and what it writes to go with the test, however it ends.
  struct Uninstall {
    ~Uninstall() {
      QAccessible::installUpdateHandler(nullptr);
      recorded = nullptr;
      watched = nullptr;
    }
  } uninstall;
  QAccessible::setActive(true);
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&picture);
  ASSERT_NE(face, nullptr);

  std::function<std::vector<std::string>()> take;
  if (QAccessible::isActive()) take = [&events] { return std::exchange(events, {}); };
  AccessibleRig rig{picture, take,
                    [face] {
                      platform::AccessibleText read;
                      switch (face->role()) {
                        case QAccessible::Chart: read.role = platform::AccessibleRole::Chart; break;
                        case QAccessible::Graphic: read.role = platform::AccessibleRole::Graphic; break;
                        case QAccessible::Button: read.role = platform::AccessibleRole::Button; break;
                        case QAccessible::CheckBox: read.role = platform::AccessibleRole::Button; break;
                        case QAccessible::StaticText: read.role = platform::AccessibleRole::Text; break;
                        default: break;
                      }
                      read.name = face->text(QAccessible::Name).toStdString();
                      read.description = face->text(QAccessible::Description).toStdString();
                      // Read as the AT-SPI bridge reads it: the object's text.
                      QAccessibleTextInterface* text = face->textInterface();
                      read.value = text != nullptr ? text->text(0, text->characterCount()).toStdString() : "";
                      QAccessibleActionInterface* action = face->actionInterface();
                      const QStringList keys =
                          action != nullptr ? action->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                                            : QStringList();
                      read.shortcut = keys.isEmpty() ? "" : keys.front().toStdString();
                      read.checked = face->state().checked;
                      read.focused = face->state().focused;
                      return read;
                    }};
  CheckAccessibleContract(rig);
}

}  // namespace
}  // namespace kovarine::test
